#pragma once
// The album reward pop-up "Common/PublicGetAward" (arguments: the reward row,
// the stage from 1, an optional close action) and the reward tip bubble. Both
// fill their reward slots from one stage of a reward row.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"
#include "ui/views/PublicGetAwardView.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class RewardConfig;
}

// One reward slot: its object, its picture ("Image") and amount ("Text").
class PublicGetAwardCell {
 public:
  explicit PublicGetAwardCell(engine::Transform* t);
  // Shows the reward; an id not in the rewards table leaves the slot as it was.
  void Init(int rewardId, int cnt);
  void SetActive(bool active);
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
};

// Fills `cells` from stage `stage` (from 1) of the row; returns how many were filled.
int FillRewardCells(std::vector<PublicGetAwardCell>& cells, const Config::RewardConfig& config, int stage);

class PublicGetAwardController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/PublicGetAward";
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void Update() override;
  void OnClose();

  PublicGetAwardView _view;
  std::vector<PublicGetAwardCell> _cells;
  std::function<void()> mCloseCallback;
  bool DescriptionShown() const;

 private:
  bool firstFrame_ = true;
};

// A bubble listing one stage's rewards; hidden by the next touch or key.
class GalleryTipRewardController : public engine::Behaviour {
 public:
  void Init(engine::Transform* tf_rewards);
  void Refresh(const Config::RewardConfig& config, int state);
  void SetActive(bool b);
  bool IsActive() const;
  void Update() override;
  std::vector<PublicGetAwardCell> _cells;
};

}  // namespace Corvane
