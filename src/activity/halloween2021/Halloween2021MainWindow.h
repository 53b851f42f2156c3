#pragma once
// The head-up window over the Halloween 2021 decoration scene: energy and
// diamonds with their plus buttons, the event's time left, help, sale and
// battle pass buttons, back and start. Opening it marks the event as joined.
// Back leaves the scene in its normal state and returns from build mode
// otherwise; start opens the level start window. The battle pass button is
// made on the first once-a-second refresh at which the pass runs. On a
// notched full-screen iPhone the right column follows the screen orientation
// while the window is enabled. Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "activity/halloween2021/Halloween2021MainViews.h"
#include "engine/Fwd.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace Corvane {

class Halloween2021ConfigManager;
class Halloween2021Model;

class Halloween2021MainUIController : public UIWindow {
 public:
  static constexpr const char* AssetPath4UIWindow = Halloween2021MainUIView::AssetPath4UIWindow;
  static constexpr const char* kBattlePassButton = "UI/Activities/BattlePass/Halloween2021/Halloween2021BattlePassButton";
  static constexpr const char* kPassHolder = "RightGroup/BattlePassButton";
  // The right column moves this far right on a notched screen, but in landscape-right.
  static constexpr float kOrientationShift = 60;
  static constexpr int kLandscapeRight = 4;

  static Halloween2021MainUIController* Open(bool isAuto);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  virtual void RefreshOnScreenOrientationChanged();

  void PlayAppearAni();
  void PlayToBuildAni();
  void FteClickStartBtn() { OnStartBtnClick_V2(); }
  // The world x and y a reward of that id flies to.
  engine::Vector2 GetFlyRewardTargetPos(int rewardId) const;

  void OnStartBtnClick();
  void OnHelpBtnClick();
  void OnBackBtnClick();
  void OnClickEnergyBtn();
  void OnDiamondButtonClick();
  void OnSaleBtnClick();
  void OnBattlePassClick();

  void RefreshCurrency();
  void ResetEnergyUI();
  void UpdateActivityPlayButton();
  void CheckBattlePassButton();
  void CheckBattlePassButtonReminder();

  const Halloween2021MainUIView& View() const { return _view; }
  engine::Transform* BattlePassTr() const;
  engine::Animator* AnimatorDiamond() const;
  engine::Animator* AnimatorEnergy() const;
  engine::Image* DiamondIcon() const;
  void DiamondIcon(engine::Image* icon);

 private:
  void OnStartBtnClick_V2();
  void Listen(const std::string& name, void (Halloween2021MainUIController::*fn)(BaseEvent&));
  void StopOrientationListener();
  void RefreshEnergyNumChanged(BaseEvent& e);
  void RefreshDiamondNumChanged(BaseEvent& e);
  void OnUpdateCurrencyEvent(BaseEvent& e);
  void OnActivityStateChangeEvent(BaseEvent& e);
  void OnGameEndEvent(BaseEvent& e);
  void OnScreenOrientationChanged(BaseEvent& e);
  engine::GameObject* Node(const std::string& path) const;
  engine::GameObject* SaleButton() const;
  engine::RectTransform* PassHolder() const;

  Halloween2021MainUIView _view;
  // The event's model and configuration, taken when the window is made.
  Halloween2021Model* _activityModel = nullptr;
  Halloween2021ConfigManager* _configManager = nullptr;
  engine::Ref<engine::Transform> battlePassTr_;
  engine::Ref<engine::Animator> animatorDiamond_, animatorEnergy_;
  engine::Ref<engine::Image> diamondIcon_;
  float time = 0;
  engine::Vector3 originCakePos{0, 0, 0};
  engine::Vector3 originBattlePassPos{0, 0, 0};
  std::vector<std::pair<std::string, uint64_t>> listeners_;
  bool orientationListening_ = false;
};

}  // namespace Corvane
