#pragma once
// The scripted tutorials inside a level. Tutorial triggers ("GUIDE_GAME_EVENT"
// on the game bus, or handed over directly by the level) start the first
// configured group that matches; its steps then run one by one (GGStepExecutor),
// checked every frame. Level failures pass through here: a failure that starts
// no tutorial ends the level at once ("GameEnd" on the level bus), one that
// starts a tutorial ends it after that tutorial. Finished groups are saved
// (`StorageCook.gameGuideData`) except failure tutorials, which may run in
// every failed level.
//
// A window opened while a group runs (a notice, the store) draws and takes
// taps above the tutorial; the step shows again once the window closes. Its
// durations count on the engine's clock all the while.
//
// Input is given back whenever a group stops: ending, resetting or leaving
// the level hides the mask and allows desk taps again.
//
// The level driver and the desk reach the manager through Driver() and
// DeskGuide(), process-lifetime adapters that forward to Instance();
// InstallLevelServices() puts them into the level driver's services. The
// auto-play robot gets its adapter when the manager comes alive.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "guide/level/GGConfig.h"
#include "guide/widgets/GuideWindowOrder.h"

class BaseEvent;
class GuideGameEvent;

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}

namespace Corvane {

class LevelCollection;
class GGStepExecutor;
class GuideMask;
class GuideArrow;
class GuideNpcSay;
class GuideSkip;
class ILevelGuideDriver;
class ILevelGuide;

class GameGuideManager : public Manager<GameGuideManager> {
 public:
  static constexpr int ComboGuideGroupId = 7;
  static constexpr int ThrowFoodGuideGroupId = 9;

  GameGuideManager();
  ~GameGuideManager() override;

  // The level driver's and the desk's views of the manager (process lifetime).
  static ILevelGuideDriver* Driver();
  static ILevelGuide* DeskGuide();
  // Sets SceneFsmGame's guide and deskGuide services to the two adapters.
  static void InstallLevelServices();

  GameGuideActionType GetGameGuideActionType() const { return actionType_; }
  void SetGameGuideActionType(GameGuideActionType type) { actionType_ = type; }

  void InitGameGuideManager(LevelCollection* levelCollection);
  void ClearLevelCollection();
  // Re-arms the combo tutorial in its level (not in a re-unlocked level).
  void ResetSpecialGuide(int levelId);

  // A tutorial trigger (see the header comment).
  void OnGameEvent(const std::shared_ptr<GuideGameEvent>& evt);
  bool InitNewGuide(int guideId);
  // Begins the step at CurrentStepId, or ends the group after its last step.
  void ActionStep();
  // Ends the running group normally (saved, end action, level end after a failure tutorial).
  void OnGuideEnded();
  // Drops the running group without saving or running its end action.
  void Reset();
  // A touch on the mask: tells the step, then hands a touch in the hole to the desk and the HUD.
  void OnTouchMaskEvent(bool within, engine::Vector2 canvasPoint, engine::Vector2 screenPoint);

  bool IsAreaIdInBlackList(int areaId) const;
  bool CheckIfCanProvideFood(int areaId, int foodId) const;
  bool CheckIfCanAddChildFood(int areaId, int childFoodId) const;
  bool HasMask() const;
  // The mask's hole over an element (radius half its larger side, opaque,
  // round), and the arrow at the mask's hole with the mask's radius: the
  // element forms of the set-up, beside the canvas-point one the steps use.
  void InitMask(engine::RectTransform* element);
  void InitArrow();

  bool IsRunning() const { return isRunning_; }
  // Whether any manager runs a group now (false means none does, so the
  // robot's per-frame question needs no instance lookup).
  static bool AnyGroupRunning() { return runningGroups_ != 0; }
  // The screen point (pixels) of the running step's target when the step
  // waits for taps there, and how many taps it takes (a throw-away is a
  // double tap); false otherwise, also while a later window covers the
  // tutorial. The robot taps it through the engine's
  // pointer input, as a player would.
  bool CurrentTouchTarget(engine::Vector2* screenPoint, int* taps = nullptr) const;

  // The widgets (guide-world's components), created with the manager.
  GuideMask* Mask() const;
  GuideArrow* Arrow() const;
  GuideNpcSay* NpcSay() const;
  // A running group cannot be skipped: no skip widget is made, so this stays null.
  GuideSkip* GuideSkipComponent = nullptr;
  // Canvas point (mask-local) <-> screen pixels.
  engine::Vector2 CanvasToScreen(engine::Vector2 canvasPoint) const;
  engine::Vector2 WorldToCanvas(engine::Vector3 world) const;

  int CurrentGuideId = 0;
  int CurrentStepId = 0;
  Config::GGGroup CurrentGuideGroup;
  std::vector<Config::GGStep> CurrentGuideSteps;
  std::unique_ptr<GGStepExecutor> GuideStepExecutor;
  // Null outside a level.
  LevelCollection* BoundLevel() const { return levelCollection_; }
  std::shared_ptr<GuideGameEvent> TriggerEventData;

 protected:
  void InitImmediately() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool TriggerMatches(const Config::GGGroup& group, const GuideGameEvent& evt) const;
  void RaiseGameEnd();
  bool LevelPaused() const;
  void HideWidgets();
  void GiveInputBack();
  void CreateWidgets();
  void OnBusEvent(BaseEvent& evt);
  // Puts the widgets under a window opened while the group runs; see Update.
  void StayBelowLaterWindows();
  // Every change of isRunning_ goes through here, so runningGroups_ counts
  // the managers running a group.
  void SetRunning(bool running);

  GameGuideActionType actionType_ = GameGuideActionType::Normal;
  bool isRunning_ = false;
  LevelCollection* levelCollection_ = nullptr;
  engine::Ref<engine::GameObject> container_;
  engine::Ref<GuideMask> mask_;
  engine::Ref<GuideArrow> arrow_;
  engine::Ref<GuideNpcSay> npc_;
  bool listening_ = false;
  // A window opened while a group runs lies above the tutorial and takes its
  // taps until it closes.
  GuideWindowOrder windowOrder_;
  // The container's canvas, found once per container (read every frame).
  engine::Ref<engine::Canvas> containerCanvas_;
  static inline int runningGroups_ = 0;  // main thread only
};

}  // namespace Corvane
