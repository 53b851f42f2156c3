#pragma once
// The event ghost's order bubble: two parts ("OrderFrame0", "OrderFrame1"),
// each with its own food row, praise mark and patience bar. A part shows at
// most six icons at a time; as dishes are served the next unshown dishes of
// the order take the free places, in whichever part has room. Dishes of the
// first half of the order start in the first part, the rest in the second.
// There is no flash, smile, food link or mirror image.
#include <functional>
#include <vector>

#include "level/customers/OrderFrameController.h"

namespace Corvane {

// One part of the two-part bubble.
struct CommonElement {
  engine::Ref<engine::GameObject> Root;
  engine::Image* GreenBar = nullptr;
  engine::Image* YellowBar = nullptr;
  engine::Image* RedBar = nullptr;
  engine::Ref<engine::GameObject> PraiseTS;
};

class SuperOrderFrameController : public OrderFrameController {
 public:
  static constexpr int OrderFrameCount = 2;
  static constexpr int MaxFoodOnFrame = 6;
  // A served icon's time on show.
  static constexpr float kSuperCheckedShowSeconds = 0.1f;

  void PreloadOrderFood(LevelCollection* level) override;
  void Init(const Config::TimelineCustomerInfo& entry, LevelCollection* level, Corvane::Customer* customer) override;
  void RefreshOrderFrame() override;
  void ShowFoodChecked(Node* node, int foodId, bool link) override;
  void ProvideFood(int foodId, int slot, bool extra) override;
  std::vector<FoodConfigPtr> GetCanProvideFoods() const override;
  bool IsFoodAllShowOnFrame() const override;
  bool IsProvideAll(bool fromUI = false) const override;
  // Does nothing; the callback is not run.
  void SplashSmallFood(std::function<void()> callback) override;
  void SetProgress(float ratio) override;
  void SetStage(PatienceStageEnum stage) override;

  std::vector<CommonElement> _elements;
  // The second part's food row (FoodFrame is the first part's).
  NodeRef FoodFrame1;

 private:
  // Icons shown and not served under `row`.
  int CountShownUnserved(Node* row) const;
  void BindElements();
};

}  // namespace Corvane
