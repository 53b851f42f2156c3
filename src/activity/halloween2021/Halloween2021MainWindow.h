#pragma once
// The head-up window over the Halloween 2021 decoration scene: energy and
// diamonds with their plus buttons, the event's time left, help, sale and
// battle pass buttons, back and start. Opening it marks the event as joined.
// Back leaves the scene in its normal state and returns from build mode
// otherwise; start opens the level start window. The battle pass button is
// made on the first once-a-second refresh at which the pass runs.
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class Halloween2021MainUIController : public UIWindow {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021MainUI";
  static constexpr const char* kBattlePassButton = "UI/Activities/BattlePass/Halloween2021/Halloween2021BattlePassButton";
  static constexpr const char* kEnergyText = "TopGroup/CurrencyGroup/Energy/__QuantityText";
  static constexpr const char* kEnergyInfinite = "TopGroup/CurrencyGroup/Energy/__Infinite";
  static constexpr const char* kDiamondText = "TopGroup/CurrencyGroup/Diamonds/__QuantityText";
  static constexpr const char* kTimerText = "TopGroup/Timer/__TimerText";
  static constexpr const char* kSaleButton = "RightGroup/Halloween2021SaleButton";
  static constexpr const char* kPassHolder = "RightGroup/BattlePassButton";
  static constexpr const char* kStartButton = "BottomGroup/StartButton";

  static Halloween2021MainUIController* Open(bool isAuto);

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;
  void OnCloseWindow(bool destroy) override;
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

  engine::Transform* BattlePassTr() const;
  engine::Animator* AnimatorDiamond() const;
  engine::Animator* AnimatorEnergy() const;
  engine::Image* DiamondIcon() const;

 private:
  void OnStartBtnClick_V2();
  void Listen(const std::string& name, void (Halloween2021MainUIController::*fn)(BaseEvent&));
  void RefreshEnergyNumChanged(BaseEvent& e);
  void RefreshDiamondNumChanged(BaseEvent& e);
  void OnUpdateCurrencyEvent(BaseEvent& e);
  void OnActivityStateChangeEvent(BaseEvent& e);
  void OnGameEndEvent(BaseEvent& e);
  void OnScreenOrientationChanged(BaseEvent& e);
  engine::GameObject* Node(const std::string& path) const;
  void SetText(const std::string& path, const std::string& text) const;

  engine::Ref<engine::Transform> battlePassTr_;
  engine::Ref<engine::Animator> animatorDiamond_, animatorEnergy_;
  engine::Ref<engine::Image> diamondIcon_;
  float time = 0;
  engine::Vector3 originCakePos{0, 0, 0};
  engine::Vector3 originBattlePassPos{0, 0, 0};
  std::vector<std::pair<std::string, uint64_t>> listeners_;
};

}  // namespace Corvane
