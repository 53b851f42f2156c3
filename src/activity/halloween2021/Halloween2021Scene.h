#pragma once
// The Halloween 2021 decoration scene. It is no engine scene: two Fixed
// windows over the lobby, the scene window (the scrolling picture with the
// building anchors) and the main window on top. HalloweenGameController owns
// the buildings (made once per run, parked in pools between visits), runs the
// scene's states and starts the scene guide's steps 5 to 7.
//
// Rules a caller must know:
// - EnterGameScene opens both windows at once and starts the scene one frame
//   later: the buildings are placed, then the battle pass may pop its own
//   window, else guide step 5 may start, else the pending start-window action
//   (CheckRMStartUIAction) runs once.
// - Leaving the lobby closes both windows; whichever closes first tears the
//   scene down (ExitGame), so the buildings never go down with a window.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activity/halloween2021/Halloween2021Buildings.h"
#include "activity/halloween2021/Halloween2021SceneViews.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/tween/Tween.h"
#include "guide/widgets/GuideTouch.h"
#include "ui/UIWindow.h"

class BaseEvent;

namespace engine {
class Animator;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Corvane {

class GuideArrow;
class GuideMask;
class GuideNpcSay;
class Halloween2021GuideConfig;
class Halloween2021MainUIController;

enum class GameState { MapAppear = 0, Normal = 1, Build = 2, PlayBuildSuccessAnimation = 3, ClaimReward = 4, MapDisappear = 5 };
enum class GuideStep { Non = 0, Step5 = 5, Step6 = 6, Step7 = 7, Max = 8 };

// The screen anchors of one guide step, registered by the windows.
struct GuideStepTransform {
  int Id = 0;
  engine::Ref<engine::RectTransform> MaskPoint;
  engine::Ref<engine::RectTransform> NpcPoint;
  engine::Ref<engine::Transform> HandMoveTargetBeginPoint;
  engine::Ref<engine::Transform> HandMoveTargetEndPoint;
  float HandMoveTime = 0;
  std::function<void()> StepAction;
  std::function<void()> StepEndAction;
  float StepDelyTime = 0;
};

// The scene window: the horizontal scroll view and its anchor groups.
class Halloween2021SceneController : public UIWindow {
 public:
  static constexpr const char* AssetPath4UIWindow = Halloween2021SceneView::AssetPath4UIWindow;
  static Halloween2021SceneController* Open(bool isAuto);

  void PrivateAwake() override;
  void OnCloseWindow(bool destroy) override;

  engine::ScrollRect* Scroll() const;
  // Snapping scrolls over d = min(|delta| / 1.25, 0.8) s (or `duration` when
  // above 0) under the waiting window (time-out d + 1, shown after d + 2);
  // without snapping the position is set at once. The callback runs at the end.
  void ScrollTo(engine::RectTransform* target, bool snap, std::function<void()> callback);
  void ScrollTo(float percentage, bool snap, std::function<void()> callback, float duration);
  void ScrollToTargetInTime(engine::RectTransform* target, float duration);
  void UpdateBGGrassStatus() {}
  // The seconds the last snapping scroll took (0 before any).
  float LastScrollDuration() const { return lastDuration_; }

  std::map<std::string, engine::Ref<engine::Transform>> buildingPointDict;
  std::map<std::string, engine::Ref<engine::Transform>> bubblePointDict;
  std::map<std::string, engine::Ref<engine::Transform>> buildUIPointDict;
  bool Orgin_multiTouchEnabled = true;
  Halloween2021SceneView _view;

 private:
  engine::Ref<engine::ScrollRect> scroll_;
  engine::Ref<engine::Animator> sceneAnimator_;
  float lastDuration_ = 0;
  bool scrolling_ = false;
};

// The scene guide: one step at a time on its own mask, hand and character
// (made by Init under the UI root's guide layer), with the event's own rows
// (hole shape, hand, text, forced or not, saved at once).
class HalloweenGuideController : public Singleton<HalloweenGuideController> {
 public:
  // Makes the widgets (hidden; the character at the mask scale) and reads
  // the finished steps. Without a guide layer nothing is made: logged, and
  // no step shows until a later Init finds one.
  void Init();
  void UpdateMaxFinishedGuideStep();
  GuideStep MaxFinishedStep() const { return m_MaxFinishedStep; }
  void MaxFinishedStep(GuideStep step) { m_MaxFinishedStep = step; }
  bool IsFinishedGuideStep(GuideStep step) const { return m_MaxFinishedStep >= step; }
  bool IsFinishedAllGuide() const { return IsFinishedGuideStep(GuideStep::Step7); }
  bool IsRunning() const { return isRunning_; }
  const std::shared_ptr<Halloween2021GuideConfig>& CurrGuideData() const { return m_CurrGuideData; }
  // False, showing nothing, when the event is closed, the step is finished,
  // a step shows or the guide table has no row for it.
  bool TryShowGuide(GuideStep step, const GuideStepTransform& anchors, std::function<void()> action);
  // Ends the shown step: saved when its row says FastSave, then hidden, then its action.
  void FinishCurrGuideStep();
  void OnGuideTimeout();
  void HideGuide();
  // Stops the time-out and hides the step (nothing calls it).
  void SafeKillRuningGuide();
  // A touch on the mask: outside the hole of a forced step it is ignored;
  // any other touch ends the shown step.
  void OnTouchMaskEvent(GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint);
  // The hand: hidden without `showHand`; else moving from `begin` (at
  // `radius`) to `end` over `time`, or pointing at `target`; no circle.
  void HandMoveToTarget(bool showHand, engine::Transform* begin, float radius, engine::Transform* end, float time);
  void InitArrow(bool showHand, engine::Transform* target, float radius);
  float MaskScale() const { return m_MaskScale; }

  engine::Ref<GuideMask> GuideMaskComponent;
  engine::Ref<GuideArrow> m_GuideHand;
  engine::Ref<GuideNpcSay> GuideNpcSayComponent;

 private:
  // The time-out of the shown step: a delayed OnGuideTimeout.
  engine::Tween m_CurrTween;
  GuideStep m_MaxFinishedStep = GuideStep::Non;
  GuideStep current_ = GuideStep::Non;
  bool isRunning_ = false;
  std::shared_ptr<Halloween2021GuideConfig> m_CurrGuideData;
  std::function<void()> m_ClickCallback;
  float m_MaskScale = 1;
};

class HalloweenGameController : public Singleton<HalloweenGameController> {
 public:
  GameState GetGameState() const { return gameState_; }
  void EnterGameScene(bool isAuto);
  void ExitGame();
  // Only Normal and Build have actions; `building` is the one to build.
  void GotoState(GameState state, CBuilding* building = nullptr);
  void ChangeState(GameState state) { gameState_ = state; }
  void StartDecorationSuccessFlow(CBuilding* building);
  void IdleAllBuilding();
  void OnBattlePassClose(BaseEvent& e);
  void AddGuideStepTransform(int id, GuideStepTransform step) { m_GuideTransformDict[id] = std::move(step); }
  CBuilding* GetACBuildingByPointID(int id) const;
  bool IsFinishedGroup(int groupId) const;
  void OnClaimProgressRewardFlowEnd();
  void StartTipStartUIFlow() {}

  // Step 5: gives whether it was scheduled.
  bool TriggerGuideStep1();
  void TriggerGuideStep2();
  void TriggerGuideStep3();
  void OnFinishedGuideStep1();
  void OnFinishedGuideStep2() {}
  void OnFinishedGuideStep3() {}
  // Taps the main window's start button (nothing calls it).
  void OnFinishedGuideStep4();

  // A window of the scene closes: when the scene is still open (the lobby
  // is being left), the scene is torn down now.
  void OnWindowClosing();

  bool Inited() const { return inited_; }
  bool ShouldRecycleMap() const { return shouldRecycleMap_; }
  Halloween2021SceneController* MapView() const { return mapView_.Get(); }
  Halloween2021MainUIController* MainUI() const;
  CBuilding* CurrentBuilding() const { return m_CurrDecorationBuilding; }
  const std::map<int, std::unique_ptr<CBuilding>>& Buildings() const { return m_BuildingDict; }
  bool Started() const { return started_; }

 private:
  void CreateBuildings();
  void StartGame();
  void RestoreBuildings();
  void EnterNormal();
  void EnterBuild(CBuilding* building);
  const GuideStepTransform* Anchors(int id) const;

  GameState gameState_ = GameState::MapAppear;
  bool inited_ = false;
  bool shouldRecycleMap_ = false;
  bool exiting_ = false;
  bool started_ = false;
  bool step7Running_ = false;
  uint64_t passCloseToken_ = 0;
  std::map<int, std::unique_ptr<CBuilding>> m_BuildingDict;
  CBuilding* m_CurrDecorationBuilding = nullptr;
  engine::Ref<Halloween2021SceneController> mapView_;
  engine::Ref<UIWindow> mainUi_;
  std::map<int, GuideStepTransform> m_GuideTransformDict;
};

// Fills the hooks that enter the scene (the lobby task's, the entry button's).
void InstallHalloween2021Scene();
void UninstallHalloween2021Scene();

}  // namespace Corvane
