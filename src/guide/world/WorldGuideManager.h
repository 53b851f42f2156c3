#pragma once
// The step guide outside the levels' scripted tutorial: one step at a time, a
// dark mask with a hole over the element, the arrow, the guide character's
// text, and a wait for a touch inside, a touch outside or the time-out.
// Finished step ids are saved in the save record's finished-step list, so
// each guide shows once. A request while a step shows is refused, not queued.
//
// A shown step ends by a touch, the time-out (also when its target was
// destroyed meanwhile) or HideGuide(); the loading sequence hides it on every
// scene change. A touch on a mask that a guider left up between two steps,
// with none shown, does nothing (it would run the last step's actions again),
// and such a mask is hidden after kIdleCoverSeconds. Touches reach the guide
// through the engine's pointer input; the element itself does not hear them,
// the step's actions do its work. A window opened while a step shows lies
// above the guide and answers taps. Main thread only.
#include <functional>
#include <vector>

#include "economy/WorldGuideData.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/widgets/GuideWindowOrder.h"
#include "guide/world/GuideStepEnum.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Corvane {

class GuideArrow;
class GuideMask;
class GuideNpcSay;
class GuideTouchAnywhere;

class WorldGuideManager : public Manager<WorldGuideManager> {
 public:
  float MaxWaitTime = 30;
  float TickTime = 30;  // equal to MaxWaitTime while no clock runs
  int CurrentStep = 0;  // callers may set it to mark a guide about to come
  bool IsForceGuide = false;
  std::function<void()> GuideInsideTargetCallBack;
  std::function<void(engine::Vector2)> GuideInsideTargetCallBackWithPos;
  std::function<void()> GuideOutsideTargetCallBack;
  std::function<void()> GuidePostCallback;
  std::function<void()> TimeoutCallback;
  bool IsSave = true;
  bool OutsideAsInside = false;
  int SubStep = 0;
  bool IsRunning = false;
  engine::Ref<GuideMask> GuideMaskComponent;
  engine::Ref<GuideNpcSay> GuideNpcSayComponent;
  engine::Ref<GuideArrow> GuideArrowComponent;
  engine::Ref<Corvane::GuideTouchAnywhere> GuideTouchAnywhere;
  bool On_E_BoostStore = false;
  bool On_E_UpgradeCooker = false;
  bool On_E_UpgradeTray = false;

  bool TryShowGuide(const WorldGuideData& data, bool ignoreFinished);
  bool IsFinished(int step) const;
  bool IsFinished(GuideStepEnum step) const { return IsFinished(StepId(step)); }
  void SaveStep(int step);
  void HideGuide();
  void SendBiEventOnCallBack();
  // The target of the step shown now (null when none or destroyed).
  engine::RectTransform* CurrentTarget() const;

  void OnTouchMaskEvent(GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint);

  void Update() override;

 protected:
  void InitImmediately() override;

 private:
  void SendShowBiEvent();
  engine::Ref<engine::RectTransform> target_;
  engine::Ref<engine::GameObject> canvasRoot_;
  // Seconds the mask has been up with no step shown.
  static constexpr float kIdleCoverSeconds = 3;
  float idleCoverSeconds_ = 0;
  // A window opened after the step showed lies above it until it closes.
  GuideWindowOrder windowOrder_;
  void StayBelowLaterWindows();
};

}  // namespace Corvane
