#pragma once
// The hourly-bonus entry of the lobby: attached by the lobby main window to
// its hourly-bonus node. It shows the boosts held against the cap (or the next
// batch when due), a count-down refreshed about once a second from the frame
// time, and a red point when the bonus can be collected. A tap collects
// through the item notice when due, otherwise opens the hourly-bonus window.
// The first time the lobby offers the bonus it runs the hourly-bonus guide.
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class BaseEvent;

namespace Corvane {

class LocalizeText;

class HourlyBonusButtonController : public engine::Behaviour {
 public:
  static constexpr int kGuideStep = 3;      // GuideStepEnum::E_HourlyBonus
  static constexpr int kGuideTutorial = 210;

  // The entry's bound children.
  class Bindings : public CodeGenView {
   public:
    engine::Ref<LocalizeText> HasNumLabel;     // "CakeBg/CandynumberText"
    engine::Ref<LocalizeText> TimeLabel;       // "CakeBg/CandyTime"
    engine::Ref<engine::Button> CandyButton;   // "CakeBg"
    engine::Ref<engine::GameObject> RedPoint;  // "CakeBg/CandyButton/CakeReminder"
    engine::Ref<engine::GameObject> Automatic;  // "CakeBg/Automatic"
    Bindings();
    bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  };

  engine::Ref<LocalizeText> HasNumLabel;
  engine::Ref<LocalizeText> TimeLabel;
  engine::Ref<engine::Button> CandyButton;
  engine::Ref<engine::GameObject> RedPoint;
  engine::Ref<engine::GameObject> Automatic;
  float upTime = 0;
  bool isOnGuide = false;
  bool IsOnCollect = false;

  int DiamondFoodSingleMaxCount() const;

  // Refreshes the count and the count-down at once.
  void ReloadUi();
  void SetRewardNumUi();
  void OnClickCandyButton();
  // The OK action of the collect notice.
  void OnCollect();
  void StartGuider();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Tick(float deltaTime);
  // The body of a tick once the second has come round.
  void Refresh();
  engine::Routine GuideRoutine();
  void OnRefreshBoost(BaseEvent& evt);
  Bindings view_;
  bool listening_ = false;
};

}  // namespace Corvane
