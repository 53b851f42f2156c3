/*
 * Picks, runs and ends the in-level tutorials. Events come from the event bus and from the driver
 * and desk links into OnGameEvent: a running step gets them, otherwise the first matching group in
 * table order starts. Update polls the current step and ActionStep moves on; after the last step
 * OnGuideEnded gives the screen back, runs the held end action and announces the group. The level
 * pointer is borrowed, set by InitGameGuideManager and dropped by ClearLevelCollection. The link
 * classes adapt this manager, the idle hint and the world hint to the interfaces of driver, desk
 * and robot.
 */
#include "guide/level/GameGuideManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <type_traits>
#include <utility>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "economy/LevelEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Threads.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "guide/idle/IdleGuideConfig.h"
#include "guide/idle/IdleGuideLevelManager.h"
#include "guide/level/GGConfigManager.h"
#include "guide/level/GGStepExecutor.h"
#include "guide/level/GuideAnalytics.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/world/WorldGuideManager.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/robot/RobotGuideFollower.h"
#include "level/ui/GameUIController.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIRoot.h"
#include "world/SetModel.h"

namespace Corvane {

namespace {

// Above the level's HUD and effects, below the idle hint and the spinner.
constexpr int kGuideSortingOrder = 8500;

// Takes outer spaces and one leading plus, so " +5" gives 5; empty text or trailing letters fail.
// After false `out` may still have been written, so it must not be used.
bool ParseInt(std::string_view text, int& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

int LevelFailType(const LevelCollection* level) {
  return level && level->CopyConfig ? level->CopyConfig->LevelFailType() : 0;
}

// -1 equals no PassType of 1 or more, so without a level a group that asks for a pass type does
// not match.
int LevelPassType(const LevelCollection* level) {
  return level && level->CopyConfig ? level->CopyConfig->LevelPassType() : -1;
}

// The boosts used in the level, as the table numbers them.
std::vector<int> UsedBoosts(const LevelCollection* level) {
  std::vector<int> used;
  const LevelResult* result = level ? level->LevelResult.get() : nullptr;
  // No result means no boosts, and an empty list passes every SupportBoostList.
  if (!result) return used;
  if (result->UseSuperCookBoost) used.push_back(static_cast<int>(BoostTypeEnum::E_SupperCook));
  if (result->UseDoubleCoinBoost) used.push_back(static_cast<int>(BoostTypeEnum::E_DoubleProfit));
  if (result->UseInstantBoost) used.push_back(static_cast<int>(BoostTypeEnum::E_InstantCook));
  if (result->UseAddComboTimeBoost) used.push_back(static_cast<int>(BoostTypeEnum::E_AddComboTime));
  return used;
}

// Whether `child` goes into `dish` by the level's own copy of the map tables.
bool IsIngredientOf(LevelCollection* level, int dish, int child) {
  std::shared_ptr<Config::FoodConfig> food = level->MapConfigSet.GetFoodConfigByFoodId(dish);
  if (!food) return false;
  // The dish's own ingredients come first; the formula is read only when that list is empty. An
  // unknown dish has no ingredients, so nothing may join it.
  std::vector<int> parts = food->Ingredients();
  if (parts.empty() && food->FormulaId() > 0)
    if (auto formula = level->MapConfigSet.GetFormulaConfigById(food->FormulaId())) parts = formula->Ingredients();
  return std::find(parts.begin(), parts.end(), child) != parts.end();
}

// The level driver's view of the manager.
class DriverLink final : public ILevelGuideDriver {
 public:
  void SetGameGuideActionType(ActionType type) override {
    // The cast goes by number, so both enumerations must keep the same values.
    GameGuideManager::Instance()->SetGameGuideActionType(static_cast<GameGuideActionType>(type));
  }
  void InitGameGuideManager(LevelCollection* level) override {
    GameGuideManager::Instance()->InitGameGuideManager(level);
    // The level's idle hint starts with the level and decides itself whether
    // it applies; without its table nothing could start.
    if (!IdleGuideConfigManager::Instance().LevelList.empty()) IdleGuideLevelManager::Instance()->Init(level);
  }
  void ResetSpecialGuide(int levelId) override { GameGuideManager::Instance()->ResetSpecialGuide(levelId); }
  void OnLevelStart(int levelId) override {
    GameGuideManager::Instance()->OnGameEvent(std::make_shared<GuideGameEvent>(GGEventTypeEnum::LevelStart, levelId));
  }
  void OnGuideEnded() override {
    // The calls that end or tick something ask HasInstance first, so they do nothing when there is
    // no manager.
    if (GameGuideManager::HasInstance()) GameGuideManager::Instance()->OnGuideEnded();
  }
  void ClearLevelCollection() override {
    if (GameGuideManager::HasInstance()) GameGuideManager::Instance()->ClearLevelCollection();
  }
  void IdleTick(float dt) override {
    if (IdleGuideLevelManager::HasInstance()) IdleGuideLevelManager::Instance()->Tick(dt);
  }
  void IdleResetTime() override {
    if (IdleGuideLevelManager::HasInstance()) IdleGuideLevelManager::Instance()->ResetTime();
  }
  void IdleExit() override {
    if (IdleGuideLevelManager::HasInstance()) IdleGuideLevelManager::Instance()->Exit();
  }
};

// The desk's view of the manager and of the level's idle hint.
class DeskLink final : public ILevelGuide {
 public:
  bool IsAreaIdInBlackList(int areaId) override {
    return GameGuideManager::HasInstance() && GameGuideManager::Instance()->IsAreaIdInBlackList(areaId);
  }
  bool CheckIfCanProvideFood(int areaId, int foodId) override {
    // No manager means no restriction, so this answers true where the black list answers false.
    return !GameGuideManager::HasInstance() || GameGuideManager::Instance()->CheckIfCanProvideFood(areaId, foodId);
  }
  bool CheckIfCanAddChildFood(int areaId, int childFoodId) override {
    return !GameGuideManager::HasInstance() ||
           GameGuideManager::Instance()->CheckIfCanAddChildFood(areaId, childFoodId);
  }
  // The ids are kept in the event because later steps read them: the DropArea and BurntArea holes
  // and RecoverWastedFood. A failure of another kind fills in neither pair.
  void OnLevelFailed(int param, int foodId, int areaId) override {
    auto evt = std::make_shared<GuideGameEvent>(GGEventTypeEnum::LevelFailed, param);
    if (param == static_cast<int>(GameFailedTypeEnum::E_Drop)) {
      evt->DropFoodId = foodId;
      evt->DropAreaId = areaId;
    } else if (param == static_cast<int>(GameFailedTypeEnum::E_Burnt)) {
      evt->BurnFoodId = foodId;
      evt->BurnAreaId = areaId;
    }
    GameGuideManager::Instance()->OnGameEvent(evt);
  }
  void OnCustomerLeaveFailed(Customer* customer, const std::function<void()>& endAction) override {
    auto evt = std::make_shared<GuideGameEvent>(GGEventTypeEnum::LevelFailed,
                                                static_cast<int>(GameFailedTypeEnum::E_Leave));
    evt->LeaveCustomer = customer;
    // The action travels with the event: OnGameEvent runs it at once when no group starts,
    // otherwise it waits for OnGuideEnded. The customer is a borrowed pointer that may be gone by
    // then, so a step compares it with the floor list before using it.
    evt->EndAction = endAction;
    GameGuideManager::Instance()->OnGameEvent(evt);
  }
  int ThrowFoodGuideGroupId() override { return GameGuideManager::ThrowFoodGuideGroupId; }
  int GameGuideActionType() override {
    // 0 is Normal, the mode a new manager starts in.
    return GameGuideManager::HasInstance() ? static_cast<int>(GameGuideManager::Instance()->GetGameGuideActionType())
                                           : 0;
  }
  void ResetIdleTime() override {
    if (IdleGuideLevelManager::HasInstance()) IdleGuideLevelManager::Instance()->ResetTime();
  }
  void CheckIdleGuide(BaseComponent* current, BaseComponent* next, int componentType) override {
    if (IdleGuideLevelManager::HasInstance())
      IdleGuideLevelManager::Instance()->CheckIdleGuide(current, next, componentType);
  }
  BaseComponent* IdleGuideComponent() override {
    return IdleGuideLevelManager::HasInstance() ? IdleGuideLevelManager::Instance()->GuideComponentPart() : nullptr;
  }
  void ResetIdleGuideComponent() override {
    if (IdleGuideLevelManager::HasInstance()) IdleGuideLevelManager::Instance()->ResetGuideComponent();
  }
  Customer* IdleGuideOrderCustomer() override {
    return IdleGuideLevelManager::HasInstance() ? IdleGuideLevelManager::Instance()->OrderCustomerPart() : nullptr;
  }
};

// The auto-play robot's view of the manager; a one-time hint of the world
// guides shown over the level (an event's, which pauses the level until its
// target is tapped) is followed the same way once no tutorial runs.
class RobotLink final : public IRobotGuide {
 public:
  // Asked twice a frame, mostly while no group runs and no world hint
  // exists: then two counter reads answer. Otherwise whether this is the
  // main thread is read once.
  bool IsRunning() override {
    if (!GameGuideManager::AnyGroupRunning() && !WorldGuideManager::HasInstance()) return false;
    const bool main = engine::MainThreadDispatcher::IsMainThread();
    return LevelGuideRunning(main) || WorldGuideTarget(main);
  }
  bool CurrentTouchTarget(engine::Vector2* screenPoint, int* taps) override {
    // While a tutorial runs its answer is final, even when it is false; the world hint is not
    // asked then.
    if (LevelGuideRunning()) return GameGuideManager::Instance()->CurrentTouchTarget(screenPoint, taps);
    engine::RectTransform* target = WorldGuideTarget();
    if (!target) return false;
    const engine::Rect r = engine::ScreenBounds(target);
    // The middle of the target: bounds at (100, 200) sized 40 by 20 give (120, 210).
    if (screenPoint) *screenPoint = {r.x + r.width / 2, r.y + r.height / 2};
    if (taps) *taps = 1;
    return true;
  }
  // A world hint counts as group -1, its step as its guide step.
  int CurrentGuideId() override {
    if (LevelGuideRunning()) return GameGuideManager::Instance()->CurrentGuideId;
    return WorldGuideTarget() ? -1 : 0;
  }
  int CurrentStepId() override {
    if (LevelGuideRunning()) return GameGuideManager::Instance()->CurrentStepId;
    return WorldGuideTarget() ? WorldGuideManager::Instance()->CurrentStep : 0;
  }

 private:
  static bool LevelGuideRunning(bool main = engine::MainThreadDispatcher::IsMainThread()) {
    GameGuideManager* guide = Held<GameGuideManager>(main);
    return guide && guide->IsRunning();
  }
  static engine::RectTransform* WorldGuideTarget(bool main = engine::MainThreadDispatcher::IsMainThread()) {
    WorldGuideManager* guide = Held<WorldGuideManager>(main);
    if (!guide || !guide->IsRunning) return nullptr;
    return guide->CurrentTarget();
  }
  // The manager's held instance, or null (HasInstance, then Instance). The
  // robot asks several times a frame: on the main thread, which alone destroys
  // objects, an instance seen once is the held one for as long as it lives
  // (a manager replaces its instance only once dead), so it is read back
  // without the manager's lock. `main`: whether the caller is on the main
  // thread.
  template <class T>
  static T* Held(bool main) {
    if (!main) return T::HasInstance() ? T::Instance() : nullptr;
    static engine::Ref<T> seen;  // main thread only
    // Once the object has died the Ref reads null, and the lookup below finds the new instance.
    if (T* held = seen.Get()) return held;
    if (!T::HasInstance()) return nullptr;
    T* held = T::Instance();
    seen = held;
    return held;
  }
};

// A local static is built on first use and lives until the program exits, so the raw pointers
// handed out for the three links stay valid.
DriverLink& TheDriverLink() {
  static DriverLink link;
  return link;
}

DeskLink& TheDeskLink() {
  static DeskLink link;
  return link;
}

RobotLink& TheRobotLink() {
  static RobotLink link;
  return link;
}

}  // namespace

// A copy would run outside the count of running managers.
static_assert(!std::is_copy_constructible_v<GameGuideManager>);

GameGuideManager::GameGuideManager() = default;
// An object destroyed in mid-tutorial must leave the count, or AnyGroupRunning would go on
// answering for it.
GameGuideManager::~GameGuideManager() { SetRunning(false); }

// The count moves only on a real change: two calls with true raise it by one, and a second false
// does not lower it. Writing isRunning_ anywhere else would break this.
void GameGuideManager::SetRunning(bool running) {
  if (running == isRunning_) return;
  isRunning_ = running;
  if (running) ++runningGroups_;
  else --runningGroups_;
}

ILevelGuideDriver* GameGuideManager::Driver() { return &TheDriverLink(); }
ILevelGuide* GameGuideManager::DeskGuide() { return &TheDeskLink(); }

void GameGuideManager::InstallLevelServices() {
  // Read, change, write back: only the two guide entries are replaced, and the other services stay
  // as installed.
  LevelDriverServices services = SceneFsmGame::Services();
  services.guide = Driver();
  services.deskGuide = DeskGuide();
  SceneFsmGame::SetServices(std::move(services));
}

// ---- lifecycle ----

void GameGuideManager::InitImmediately() {
  actionType_ = GameGuideActionType::Normal;
  // The robot follows the tutorials from now on.
  RobotGuideFollower::SetGuide(&TheRobotLink());
  // A repeated call must not register the listener twice, or each event would be handled twice.
  if (!listening_) {
    EventDispatcher::Instance()->AddEventListener("GUIDE_GAME_EVENT", this, &GameGuideManager::OnBusEvent);
    listening_ = true;
  }
  CreateWidgets();
}

void GameGuideManager::OnDestroy() {
  // The dispatcher may be gone before this object; then there is nothing to remove.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener("GUIDE_GAME_EVENT", this, &GameGuideManager::OnBusEvent);
  listening_ = false;
  GiveInputBack();
}

void GameGuideManager::OnBusEvent(BaseEvent& evt) {
  auto* guide = dynamic_cast<GuideGameEvent*>(&evt);
  if (!guide) return;
  // The event belongs to the bus, while OnGameEvent may hold it in TriggerEventData for as long as
  // the group runs, so it gets a copy of its own.
  OnGameEvent(std::make_shared<GuideGameEvent>(*guide));
}

void GameGuideManager::CreateWidgets() {
  // Makes the call cheap for every new level. If even one widget is gone, the whole container is
  // destroyed and built again, so the three always share one parent.
  if (mask_ && arrow_ && npc_) return;
  if (engine::GameObject* old = container_.Get()) engine::Destroy(old);
  // The widgets share one full-screen parent, so a canvas point is the same
  // for all three; under the UI root's canvas when there is one, so the
  // points map through the same camera as the windows.
  engine::GameObject* parent = nullptr;
  if (UIRoot::HasInstance()) parent = UIRoot::Instance()->mRoot.Get();
  engine::GameObject* root = engine::GameObject::Create("GameGuide", parent ? parent : gameObject(), true);
  engine::RectTransform* rect = root->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  rect->anchoredPosition = {0, 0};
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kGuideSortingOrder;
  // Under the UI root the scaling comes from the parent canvas; only a container of its own needs
  // a scaler.
  if (!parent) root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::GraphicRaycaster>();
  container_ = root;

  auto load = [root](const char* path) -> engine::GameObject* {
    engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, root);
    // A missing layout leaves its widget null. Users of the widgets test for null, so the tutorial
    // still runs without that part.
    if (!go) engine::Debug::LogError(std::string("GameGuideManager: no layout ") + path + "; the tutorial shows no " + path);
    return go;
  };
  if (engine::GameObject* go = load(GuideMask::kLayoutPath)) mask_ = go->GetComponent<GuideMask>();
  if (engine::GameObject* go = load(GuideNpcSay::kLayoutPath)) npc_ = go->GetComponent<GuideNpcSay>();
  if (engine::GameObject* go = load(GuideArrow::kLayoutPath)) arrow_ = go->GetComponent<GuideArrow>();
  if (GuideMask* mask = mask_.Get()) {
    // The mask can hang under the UI root and outlive this manager, so the callback holds a Ref
    // and tests it, not a bare this.
    engine::Ref<GameGuideManager> self(this);
    mask->SetOnTouchMaskEvent([self](GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint) {
      if (GameGuideManager* manager = self.Get())
        manager->OnTouchMaskEvent(result == GGTouchMaskEnum::Within, canvasPoint, screenPoint);
    });
  }
  if (GuideNpcSay* npc = npc_.Get()) {
    const float scale = CommonUtils::IsLE_16_10() ? 0.75f : 1.f;
    npc->transform()->SetLocalScale({scale, scale, 1});
  }
  // New widgets stay hidden until a step places them.
  HideWidgets();
}

GuideMask* GameGuideManager::Mask() const { return mask_.Get(); }
GuideArrow* GameGuideManager::Arrow() const { return arrow_.Get(); }
GuideNpcSay* GameGuideManager::NpcSay() const { return npc_.Get(); }

engine::Vector2 GameGuideManager::CanvasToScreen(engine::Vector2 canvasPoint) const {
  engine::GameObject* root = container_.Get();
  // Without a container the point is returned unconverted.
  return root ? engine::LocalToScreenPoint(root->transform(), canvasPoint) : canvasPoint;
}

engine::Vector2 GameGuideManager::WorldToCanvas(engine::Vector3 world) const {
  engine::GameObject* root = container_.Get();
  if (!root) return {world.x, world.y};
  return CommonUtils::WorldToCanvasPos(root->rectTransform(), world);
}

void GameGuideManager::HideWidgets() {
  if (GuideMask* mask = mask_.Get()) mask->Hide();
  if (GuideArrow* arrow = arrow_.Get()) arrow->Hide();
  if (GuideNpcSay* npc = npc_.Get()) npc->Hide();
}

// Undoes the tap limits that the steps set. OnGuideEnded, Reset and OnDestroy call it;
// ClearLevelCollection does not, since the desk may no longer exist.
void GameGuideManager::GiveInputBack() {
  if (!levelCollection_) return;
  if (DeskController* desk = levelCollection_->DeskCtr) {
    desk->SetAllowClickDesk(true);
    desk->SetAllowDoubleClickDesk(true);
  }
}

// ---- binding to the level ----

void GameGuideManager::InitGameGuideManager(LevelCollection* levelCollection) {
  // Borrowed, not owned: ClearLevelCollection has to run before the level is destroyed, because
  // the pointer is tested only for null.
  levelCollection_ = levelCollection;
  CreateWidgets();
}

void GameGuideManager::ClearLevelCollection() {
  // The level may already be gone: nothing of it is touched here.
  levelCollection_ = nullptr;
  // The group is dropped, not finished: it is not saved as done, its end action does not run and
  // no GuideFinished event goes out.
  if (isRunning_ || GuideStepExecutor) {
    SetRunning(false);
    GuideStepExecutor.reset();
    TriggerEventData.reset();
    CurrentGuideId = 0;
    CurrentStepId = 0;
  }
  HideWidgets();
  windowOrder_.Forget();
  StayBelowLaterWindows();
}

void GameGuideManager::ResetSpecialGuide(int levelId) {
  // On these levels the combo tutorial keeps its saved state.
  if (levelCollection_ && CommonUtils::IsReunlockLevel(levelCollection_->LevelId)) return;
  const Config::GGGroup* combo = GGConfigManager::Instance().FindGroup(ComboGuideGroupId);
  int value = 0;
  // Only the level that the group's trigger names clears the flag: with TriggerValue1 "1105", a
  // call for 1105 lets the group show again and one for 1106 changes nothing.
  if (combo && ParseInt(combo->TriggerValue1(), value) && value == levelId)
    GameHelper::SaveGameGuide(ComboGuideGroupId, false);
}

// A missing level or state machine counts as not paused.
bool GameGuideManager::LevelPaused() const {
  return levelCollection_ && levelCollection_->SceneFsmGame && levelCollection_->SceneFsmGame->IsPause;
}

void GameGuideManager::RaiseGameEnd() { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd); }

// ---- triggers ----

bool GameGuideManager::TriggerMatches(const Config::GGGroup& group, const GuideGameEvent& evt) const {
  const bool failed = evt.GuideEventType == GGEventTypeEnum::LevelFailed;
  // The saved state holds a group back only in Normal mode, and never a failure group, which may
  // therefore show at each failure. Ignore lets LevelFailed alone through; PopLevelFailedUI does
  // not count as a failure here.
  switch (actionType_) {
    case GameGuideActionType::Unlimit:
      break;
    case GameGuideActionType::Normal:
      if (!failed && GameHelper::GetGameGuideState(group.Id())) return false;
      break;
    case GameGuideActionType::Ignore:
      if (!failed) return false;
      break;
  }

  const std::string& value1 = group.TriggerValue1();
  switch (evt.GuideEventType) {
    case GGEventTypeEnum::LevelStart: {
      int level = 0, mode = 0;
      if (value1.empty()) return false;
      if (!ParseInt(value1, level) || !ParseInt(group.TriggerValue2(), mode)) {
        engine::Debug::LogWarning("GameGuideManager: group " + std::to_string(group.Id()) +
                                  " has a level trigger that is not a number; skipped");
        return false;
      }
      // TriggerValue2 chooses the comparison. With TriggerValue1 "1105", "0" matches level 1105,
      // "1" matches 1106 and above, "-1" matches 1104 and below, and "2" matches nothing.
      const bool ok = (mode == 0 && evt.ParamId == level) || (mode == 1 && evt.ParamId > level) ||
                      (mode < 0 && evt.ParamId < level);
      if (!ok) return false;
      break;
    }
    case GGEventTypeEnum::LevelFailed:
    case GGEventTypeEnum::AreaWorkStart:
    case GGEventTypeEnum::FoodBurn:
    case GGEventTypeEnum::DropFood:
    case GGEventTypeEnum::GuideFinished:
    case GGEventTypeEnum::PopLevelFailedUI: {
      int value = 0;
      // An empty value accepts every parameter; a value that is not a number accepts none.
      if (!value1.empty() && !(ParseInt(value1, value) && value == evt.ParamId)) return false;
      break;
    }
    default:
      // The other event types can finish a step but start no group.
      return false;
  }

  const int failType = LevelFailType(levelCollection_);
  // A group with FailedType 0 skips this test, and a level whose type is All passes it for every
  // group.
  if (group.FailedType() >= 1 && failType != group.FailedType() && failType != static_cast<int>(FailedType::All))
    return false;
  if (group.PassType() >= 1 && LevelPassType(levelCollection_) != group.PassType()) return false;
  // Each boost that was used must be in the list. An empty list therefore asks for a level without
  // any of the four boosts, while an absent one asks for nothing.
  if (const auto& allowed = group.SupportBoostList(); allowed.has_value()) {
    for (int boost : UsedBoosts(levelCollection_))
      if (std::find(allowed->begin(), allowed->end(), boost) == allowed->end()) return false;
  }
  // In these three kinds of level a burnt food starts no tutorial, even when the group's own
  // FailedType matches.
  if (evt.GuideEventType == GGEventTypeEnum::FoodBurn &&
      (failType == static_cast<int>(FailedType::Throw) || failType == static_cast<int>(FailedType::Scorch) ||
       failType == static_cast<int>(FailedType::All)))
    return false;
  return true;
}

void GameGuideManager::OnGameEvent(const std::shared_ptr<GuideGameEvent>& evt) {
  if (!evt) return;
  const bool failed = evt->GuideEventType == GGEventTypeEnum::LevelFailed;
  // While a step exists no second group can start. The step sees the event first, even a failure,
  // since a step may be waiting for exactly that.
  if (GuideStepExecutor) {
    GuideStepExecutor->OnGameEvent(evt->GuideEventType, evt->ParamId);
    // A failure (or a quit) that comes while a tutorial runs is not swallowed:
    // the tutorial gives the screen back, the event's own end runs and the
    // level still ends.
    if (failed || evt->GuideEventType == GGEventTypeEnum::PopLevelFailedUI) {
      engine::Debug::LogWarning("GameGuideManager: a level failure came while group " +
                                std::to_string(CurrentGuideId) + " ran; the group stops and the level ends");
      // Comes before the end action, so the widgets are hidden and desk taps are allowed again
      // when that action runs.
      Reset();
      if (evt->EndAction) evt->EndAction();
      // PopLevelFailedUI stops the group but does not raise the game end, and neither does a
      // failure while the level is paused.
      if (failed && !LevelPaused()) RaiseGameEnd();
    } else if (evt->EndAction) {
      evt->EndAction();
    }
    return;
  }

  // A group runs only inside a level: outside one nothing could end it.
  if (levelCollection_) {
    for (const Config::GGGroup& group : GGConfigManager::Instance().GuideGroups) {
      if (group.TriggerType() != static_cast<int>(evt->GuideEventType)) continue;
      if (!TriggerMatches(group, *evt)) continue;
      // Must be set before InitNewGuide, which begins the first step at once; that step reads the
      // trigger for its hole, its action and its analytics.
      TriggerEventData = evt;
      // The end action is not run on this path: it waits in TriggerEventData until the group has
      // ended.
      if (InitNewGuide(group.Id())) return;
      TriggerEventData.reset();
      // Only the first matching group is tried, even when it cannot start.
      break;
    }
  }

  // No tutorial took the event, so what it was holding back happens now.
  if (evt->EndAction) evt->EndAction();
  if (failed && !LevelPaused()) RaiseGameEnd();
}

bool GameGuideManager::InitNewGuide(int guideId) {
  CurrentGuideId = guideId;
  if (guideId < 1) return false;
  const Config::GGGroup* group = GGConfigManager::Instance().FindGroup(guideId);
  if (!group) return false;
  // Group and steps are copies, so a table read again in the meantime does not disturb the running
  // tutorial, and a step may change its own row.
  CurrentGuideGroup = *group;
  CurrentGuideSteps = GGConfigManager::Instance().StepsOfGroup(guideId);
  CurrentStepId = 0;
  // Comes before ActionStep because a group without steps goes straight on to OnGuideEnded, which
  // does nothing unless the group is running.
  SetRunning(true);
  windowOrder_.Remember();
  StayBelowLaterWindows();
  ActionStep();
  return true;
}

void GameGuideManager::ActionStep() {
  // CurrentStepId is a position in the sorted list, not the table's StepId: steps 10, 20 and 30
  // sit at 0, 1 and 2, and 3 ends the group.
  if (CurrentStepId >= static_cast<int>(CurrentGuideSteps.size())) {
    OnGuideEnded();
    return;
  }
  // The executor keeps a bare pointer into CurrentGuideSteps, so that vector must not change while
  // the executor lives.
  GuideStepExecutor = std::make_unique<GGStepExecutor>(this, &CurrentGuideSteps[CurrentStepId]);
  GuideStepExecutor->OnStepBegan();
}

void GameGuideManager::StayBelowLaterWindows() {
  engine::GameObject* root = container_.Get();
  engine::Canvas* canvas = containerCanvas_.Get();
  if (!root) {
    canvas = nullptr;
  } else if (!canvas || canvas->gameObject() != root) {
    // The canvas is looked up again only after the container was rebuilt, which keeps the check in
    // each frame cheap.
    canvas = root->GetComponent<engine::Canvas>();
    containerCanvas_ = canvas;
  }
  windowOrder_.Apply(canvas, kGuideSortingOrder);
}

void GameGuideManager::Update() {
  StayBelowLaterWindows();
  // One check a frame: a finished step ends and the next one begins now; the
  // next one's own finish is checked in the frame after.
  GGStepExecutor* step = GuideStepExecutor.get();
  if (!isRunning_ || !step || !step->IsFinished()) return;
  step->OnStepEnded();
  ++CurrentStepId;
  // `step` must not be used after this call, which replaces or frees the executor it points to.
  ActionStep();
}

// ---- ending ----

void GameGuideManager::OnGuideEnded() {
  // A second call, or one after the level was unbound, has nothing left to end.
  if (!isRunning_ || !levelCollection_) return;
  SetRunning(false);
  GiveInputBack();
  // Has to be gone before the end action and the event below: with an executor in place,
  // OnGameEvent would hand a new event to the old step.
  GuideStepExecutor.reset();
  HideWidgets();
  windowOrder_.Forget();
  StayBelowLaterWindows();

  // Trigger and group are taken into locals first, because the end action and the listeners may
  // start another group or unbind the level.
  const std::shared_ptr<GuideGameEvent> trigger = std::move(TriggerEventData);
  TriggerEventData.reset();
  const Config::GGGroup group = CurrentGuideGroup;
  const bool byFailure = trigger && trigger->GuideEventType == GGEventTypeEnum::LevelFailed;
  if (trigger && trigger->EndAction) trigger->EndAction();
  // A failure tutorial is not marked as done, so it can show again.
  if (!byFailure) GameHelper::SaveGameGuide(group.Id(), true);

  // This manager listens on the same bus, so a group whose trigger is GuideFinished with this id
  // can follow on.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<GuideGameEvent>(GGEventTypeEnum::GuideFinished, group.Id()));
  GuideAnalytics::OnGroupEnded(group.Id());
  CurrentGuideId = 0;
  CurrentStepId = 0;

  // The failure that started the group was held back while it ran; the level ends only now.
  if (byFailure && !LevelPaused()) RaiseGameEnd();
  // The level is tested again because the calls above may have unbound it.
  if (group.IsNeedResetTime() && levelCollection_ && levelCollection_->SceneFsmGame)
    levelCollection_->SceneFsmGame->ResetSceneTotalElapseTime();
}

// Stops the group without the results of a finished one: nothing is saved, no end action runs, and
// neither event nor analytics go out.
void GameGuideManager::Reset() {
  SetRunning(false);
  GiveInputBack();
  GuideStepExecutor.reset();
  HideWidgets();
  windowOrder_.Forget();
  StayBelowLaterWindows();
  TriggerEventData.reset();
  CurrentGuideId = 0;
  CurrentStepId = 0;
}

// ---- touches ----

void GameGuideManager::OnTouchMaskEvent(bool within, engine::Vector2 canvasPoint, engine::Vector2 screenPoint) {
  // The step hears of every touch, inside the hole or not; only a touch inside goes on to the
  // level below.
  if (GuideStepExecutor) GuideStepExecutor->OnTouchMaskEvent(within);
  if (!within || (canvasPoint.x == 0 && canvasPoint.y == 0) || !levelCollection_) return;
  // The mask took the touch from what lies below; a touch in the hole goes on
  // to the level. The desk reads taps itself while its taps are allowed, so
  // it is handed the tap only while they are blocked (never twice).
  if (DeskController* desk = levelCollection_->DeskCtr; desk && !desk->AllowClickDesk) {
    // Without a UI root or its camera the screen point itself serves as the world point.
    engine::Vector3 world = engine::Vector3{screenPoint.x, screenPoint.y, 0};
    if (UIRoot::HasInstance())
      if (engine::Camera* camera = UIRoot::Instance()->mUICamera.Get()) world = camera->ScreenToWorldPoint(screenPoint);
    desk->CheckClickEvent({world.x, world.y}, true);
  }
  if (!levelCollection_) return;  // the tap may have ended the level
  if (auto* hud = dynamic_cast<GameUIController*>(levelCollection_->GameUICtr)) {
    // The HUD expects the tap in the local coordinates of the food button's parent. The small
    // button supplies that parent, and the big one stands in when it is missing.
    engine::GameObject* button = hud->SmallFoodTS ? hud->SmallFoodTS.Get() : hud->BigFoodTS.Get();
    engine::Transform* parent = button ? button->transform()->Parent() : nullptr;
    if (auto* parentRect = dynamic_cast<engine::RectTransform*>(parent)) {
      const engine::Vector2 local = CommonUtils::ScreenToCanvasPos(parentRect, {screenPoint.x, screenPoint.y, 0});
      hud->CheckClickEvent(local.x, local.y);
    }
  }
}

// ---- the desk's questions ----

bool GameGuideManager::IsAreaIdInBlackList(int areaId) const {
  if (!isRunning_) return false;
  const auto& list = CurrentGuideGroup.BlackAreaList();
  return std::find(list.begin(), list.end(), areaId) != list.end();
}

bool GameGuideManager::CheckIfCanProvideFood(int areaId, int foodId) const {
  if (!isRunning_) return true;
  const auto& areas = CurrentGuideGroup.AreaList();
  const auto& foods = CurrentGuideGroup.FoodList();
  // AreaList and FoodList are paired by position. Areas {3, 4} with foods {11, 12} let area 3
  // provide only food 11 and area 4 only food 12; area 7 is free, and so is a listed area without
  // a food at its position. An area listed twice has to satisfy both entries.
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i] != areaId) continue;
    if (i < foods.size() && foods[i] != foodId) return false;
  }
  return true;
}

bool GameGuideManager::CheckIfCanAddChildFood(int areaId, int childFoodId) const {
  if (!isRunning_ || !levelCollection_) return true;
  const auto& areas = CurrentGuideGroup.AreaList();
  const auto& foods = CurrentGuideGroup.FoodList();
  // Same pairing as in CheckIfCanProvideFood, but the listed food is the dish: if area 3 is paired
  // with dish 11, a child may join there only when it is an ingredient of 11.
  for (size_t i = 0; i < areas.size(); ++i) {
    if (areas[i] != areaId) continue;
    if (i >= foods.size()) {
      engine::Debug::LogWarning("GameGuideManager: group " + std::to_string(CurrentGuideGroup.Id()) +
                                " restricts an area without its food; the food may join");
      continue;
    }
    if (!IsIngredientOf(levelCollection_, foods[i], childFoodId)) return false;
  }
  return true;
}

bool GameGuideManager::HasMask() const {
  const GuideMask* mask = mask_.Get();
  return mask && mask->gameObject()->ActiveInHierarchy();
}

void GameGuideManager::InitMask(engine::RectTransform* element) {
  if (GuideMask* mask = mask_.Get()) mask->ChangeTarget(element, 0.f, 0.5f, false, false, {0, 0}, {0, 0});
}

void GameGuideManager::InitArrow() {
  GuideMask* mask = mask_.Get();
  GuideArrow* arrow = arrow_.Get();
  // Takes the centre and radius the mask has at this moment, so InitMask has to come first.
  if (mask && arrow) arrow->PointTo(mask->worldCenter, mask->targetRadius(), false);
}

bool GameGuideManager::CurrentTouchTarget(engine::Vector2* screenPoint, int* taps) const {
  const GGStepExecutor* step = GuideStepExecutor.get();
  // False until a tap would really count: the step must wait for one and its FixedDuration must
  // have passed.
  if (!isRunning_ || !step || !step->WaitsForTouch() || !step->IfPassDuration()) return false;
  // A window opened after the group began would catch the tap instead.
  if (windowOrder_.LaterWindowShown()) return false;
  if (screenPoint) *screenPoint = CanvasToScreen(step->HoleCenter());
  // A DropFood step needs as many taps as the discard setting asks for; other steps need one.
  if (taps)
    *taps = step->StepInfo->FinishType() == static_cast<int>(GGEventTypeEnum::DropFood) ? SetModel::DiscardTapCount() : 1;
  return true;
}

}  // namespace Corvane
