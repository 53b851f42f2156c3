#pragma once
// The candy event's screens: the lobby button with the event's countdown, the
// collection window (candy total, six stage boxes, the pumpkin and its water
// bar), the reward window that opens a box or takes the final reward, the
// help window, the warning before a level with candies is quit or failed, the
// candy count of the level-completed window and the in-level counter with its
// flying candies. They keep no state beyond the open window: all progress is
// the model's. Layouts under "UI/HalloweenCandy/". Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activity/halloweencandy/HalloweenCandyConfig.h"
#include "activity/halloweencandy/HalloweenCandyViews.h"
#include "activity/streak/StreakWindows.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "level/ui/HudEventWidgets.h"
#include "storage/StorageStreakPassRecords.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class Customer;
class LevelCollection;

// The lobby button: the time left while the event runs, the reward group in
// the reward period, hidden for good otherwise. A tap opens the collection window.
class HalloweenCandyButtonController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/HalloweenCandy/HalloweenCandyButton";
  static constexpr const char* kSlot = "HalloweenCandyButtonController";
  // The button under `list` while the event is open or in its reward period; null otherwise.
  static HalloweenCandyButtonController* CreateButton(engine::Transform* list);
  void OnClick();

  float TickTime = 0;
  bool IsInRewardUI = false;

 protected:
  void Awake() override;
  void Update() override;
};

class HalloweenCandyCollectMainBoxController;

class HalloweenCandyCollectMainController : public StreakWindow {
 public:
  static constexpr const char* kPath = "HalloweenCandy/HalloweenCandyCollectMain";
  static constexpr float AnimTime = 1.8f;
  // The fill starts this long after the show begins.
  static constexpr float kFillDelay = 1.5f;
  // The smallest bar shown for a positive amount of water.
  static constexpr float kSliderMinimum = 0.07f;

  static HalloweenCandyCollectMainController* Open();
  // The open window, or null.
  static HalloweenCandyCollectMainController* Current();
  void SetData(bool /*automatic*/) {}

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;

  void ResetUI();
  void ResetClaimResetUi();
  void ToFinalBoxLevelUpAnim(int level);
  void FinalBoxOpenAnim();
  void AddWaterAnim(int add);

  // The bar's value for `water` of `limit`; never a division by 0 (no water
  // to pour counts as a full pumpkin).
  static float WaterRatio(float water, int limit);
  HalloweenCandyCollectMainBoxController* Box(int stageId) const;
  bool IsAnimationning() const { return isAnimationning_; }
  float NowValue() const { return nowValue_; }
  const HalloweenCandyCollectMainView& view() const { return view_; }

 protected:
  void Update() override;

 private:
  engine::Routine FirstOpenShow();
  engine::Routine GrowShow(int level);
  engine::Routine OpenShow();
  engine::Routine WaterSound();
  void PlayPumpkin(const std::string& animation, bool loop);
  void ShowWater(float value, int limit, bool withMinimum);
  void CloseWithTween();

  HalloweenCandyCollectMainView view_;
  std::map<int, engine::Ref<HalloweenCandyCollectMainBoxController>> RewardBoxUis;
  bool isAnimationning_ = false;
  float remainingTime_ = 0;
  float startValue_ = 0;
  float endValue_ = 0;
  float nowValue_ = 0;
};

// One stage box of the collection window, added to its node at run time.
class HalloweenCandyCollectMainBoxController : public engine::Behaviour {
 public:
  void SetData(int stageId);
  void ResetUI();
  // A tap on the box: the reward tip with the box's water.
  void OnTip();
  // A tap on the claim button.
  void OnClaim();
  int StageId = 0;
  std::shared_ptr<Config::HalloweenCandyStageConfig> StageConfig;

 private:
  engine::Routine OpenReward();
  HalloweenCandyStageBoxView view_;
  bool wired_ = false;
};

// Opens a stage box (stage id) or takes the final reward (0).
class HalloweenCandyRewardController : public StreakWindow {
 public:
  static constexpr const char* kPath = "HalloweenCandy/HalloweenCandyReward";
  static HalloweenCandyRewardController* Open(int stageId);
  void SetData(int stageId);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnGet();
  int StageId = 0;
  const HalloweenCandyRewardView& view() const { return view_; }

 private:
  HalloweenCandyRewardView view_;
  void AddItem(const std::string& atlas, const std::string& sprite, const std::string& label);
  bool filled_ = false;
  bool closing_ = false;
};

class HalloweenCandyHelpController : public StreakWindow {
 public:
  static constexpr const char* kPath = "HalloweenCandy/HalloweenCandyHelp";
  static HalloweenCandyHelpController* Open();
  void SetData(bool /*unused*/) {}
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  const HalloweenCandyHelpView& view() const { return view_; }

 private:
  HalloweenCandyHelpView view_;
};

// Before a level with candies is quit or failed: leave (the candies are lost)
// or go back to the window the player came from.
class HalloweenCandyDiscontinueWarningController : public StreakWindow {
 public:
  static constexpr const char* kPath = "HalloweenCandy/HalloweenCandyDiscontinueWarning";
  static HalloweenCandyDiscontinueWarningController* Open(std::function<void()> openLastWindow,
                                                          std::function<void()> closeWarning, LevelCollection* level);
  void Init(std::function<void()> openLastWindow, std::function<void()> closeWarning, LevelCollection* level);
  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void ButtonClose();
  void ButtonContinue();
  const HalloweenCandyDiscontinueWarningView& view() const { return view_; }

 private:
  HalloweenCandyDiscontinueWarningView view_;
  std::function<void()> actionOpenLastWindow_;
  std::function<void()> actionCloseWarningCallback_;
  LevelCollection* levelCollection_ = nullptr;
};

// The level's candies in the level-completed window.
class HalloweenCandyCompletedCandyQuantityController : public engine::Behaviour {
 public:
  static constexpr const char* kLayout = "UI/HalloweenCandy/HalloweenCandyCompletedCandyQuantity";
  // Under `group` while the event is open; null otherwise.
  static HalloweenCandyCompletedCandyQuantityController* Create(engine::GameObject* group, LevelCollection* level);
  void SetData(int candyCount);
};

// The in-level candy counter; its candies fly from a served pumpkin customer.
class HalloweenCandyGameUIController : public engine::Behaviour, public IHudActivityWidget {
 public:
  static constexpr const char* kLayout = "UI/HalloweenCandy/HalloweenCandyGameUI";
  static constexpr const char* kFlyLayout = "UI/HalloweenCandy/HalloweenCandyFlyCandy";
  // Under `parent` for a level of the candy event; null otherwise.
  static HalloweenCandyGameUIController* Create(LevelCollection* level, engine::GameObject* parent);
  void FlyCandy(LevelCollection* level, Customer* customer) override;
  void SetData(int candyCount, engine::Vector2 source);
  // Candies flown for a count: between 2 and 6.
  static int FlyCount(int candyCount);
};

}  // namespace Corvane
