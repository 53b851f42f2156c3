/*
 * Runs the event's decoration map from entry to exit. The scene window owns the scrolling map and
 * its named anchors, the guide controller shows one masked step at a time, and the game controller
 * joins both with the buildings. EnterGameScene opens the map and the main window and starts the
 * game at the end of the frame; ExitGame parks the buildings and closes the windows. In between,
 * GotoState moves the map between its normal and build states. Both controllers outlive the
 * windows, so delayed work has to check that the session is still open.
 */
#include "activity/halloween2021/Halloween2021Scene.h"

#include <algorithm>
#include <cmath>

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021MainWindow.h"
#include "activity/halloween2021/Halloween2021Spin.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsTweenWork.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/WorldConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideWidgetLoad.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021SceneController, Halloween2021SceneController);

namespace Corvane {

namespace D = Halloween2021Define;

namespace {

constexpr const char* kNoticeLayout = "Activities/Halloween2021/Halloween2021Notice";
constexpr const char* kControllerAnchor = "BuildingGroup/BubbleControllerPoint";
constexpr float kStep6HandSeconds = 1.8f;
// The full width of the map scrolls in this many seconds at most.
constexpr float kFullScrollSeconds = 0.8f;
constexpr float kScrollSpeedDivisor = 1.25f;

Halloween2021Model& M() { return *Halloween2021Model::Instance(); }

// Falls back to the UI root itself when it has no "GuideRoot" child, so the waiting overlay still
// finds a parent. The guide controller's Init has no such fallback: without the layer it shows no
// step.
engine::GameObject* GuideRoot() {
  UIRoot* ui = UIRoot::Instance();
  engine::GameObject* root = ui ? ui->mRoot.Get() : nullptr;
  if (!root) return nullptr;
  engine::Transform* t = root->transform()->Find("GuideRoot");
  return t ? t->gameObject() : root;
}

// Hands the music back to the current world when the map closes. A world named without a usable
// resource name changes nothing; a name x is played from "x/x".
void PlayWorldMusic() {
  auto world = WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
  const std::string bgm = world ? world->WorldBGM() : std::string();
  if (!D::IsResourceName(bgm)) return;
  AudioManager::PlayMusic(bgm + "/" + bgm, true);
}

// The callback is taken by value, so it lives in the coroutine's own frame until it is called; a
// reference could dangle across the wait.
engine::Routine AfterFrame(std::function<void()> fn) {
  co_await engine::EndOfFrame{};
  fn();
}

// With zero or negative seconds there is no wait at all. The callback is held by value here too.
engine::Routine AfterSeconds(float seconds, std::function<void()> fn) {
  if (seconds > 0) co_await engine::WaitForSeconds{seconds};
  fn();
}

// The UI root hosts the routine, not the scene window, so it can still wake after the map has
// closed; callbacks must check the state for themselves. Without a UI root the routine is dropped
// and its callback does not run.
void RunOnUiRoot(engine::Routine routine) {
  if (UIRoot* ui = UIRoot::Instance()) ui->StartRoutine(std::move(routine));
}

}  // namespace

// ---- scene window -----------------------------------------------------------------------------

Halloween2021SceneController* Halloween2021SceneController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<Halloween2021SceneController>(Halloween2021SceneView::AssetPath4UIWindow,
                                                                         UIWindowType::Fixed, {isAuto});
}

engine::ScrollRect* Halloween2021SceneController::Scroll() const { return scroll_.Get(); }

// Collects the map's anchors by name, registers the positions and actions of guide step 5, and
// switches input and music to the event. The dictionaries must be filled before RestoreBuildings
// looks up the buildings' points in them.
void Halloween2021SceneController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  scroll_ = _view.ScrollViewScrollRect;
  engine::Transform* content = _view.ScrollViewScrollRectContent.Get();
  auto fill = [content](const char* group, std::map<std::string, engine::Ref<engine::Transform>>& dict) {
    engine::Transform* t = content ? content->Find(group) : nullptr;
    if (!t) return;
    for (int i = 0; i < t->ChildCount(); ++i) {
      engine::Transform* child = t->GetChild(i);
      // emplace keeps the first child of a name and refuses later ones: of two children with the
      // same name, buildings get the first and the second is only logged.
      if (!dict.emplace(child->gameObject()->Name(), child).second)
        engine::Debug::LogError(std::string("Halloween2021Scene: two anchors named ") + child->gameObject()->Name() +
                                " in " + group);
    }
  };
  fill("Buildings", buildingPointDict);
  fill("Bubbles", bubblePointDict);
  fill("BubbleController", buildUIPointDict);
  if (content) sceneAnimator_ = content->gameObject()->GetComponent<engine::Animator>();

  GuideStepTransform step;
  step.Id = static_cast<int>(GuideStep::Step5);
  step.MaskPoint = _view.__step1RectTransform;
  step.NpcPoint = _view.__Npc1RectTransform;
  // Without an animator the step keeps just its mask and speech positions; no actions and no delay
  // are set.
  if (sceneAnimator_) {
    // The step is stored in the game controller and can outlive this window, so the lambda holds a
    // handle it can test.
    engine::Ref<engine::Animator> animator = sceneAnimator_;
    step.StepAction = [animator] {
      if (engine::GameObject* root = GuideRoot()) {
        if (engine::GameObject* waiting = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(D::PREFAB_HALLOWEEN_GUIDEWATING, root))
          waiting->SetName("GuideWaiting");
      }
      if (animator) animator->Play(D::ANI_SCENE_APPEAR);
    };
    step.StepEndAction = [] {
      // The overlay is found again by the name StepAction gave it, as the two lambdas share no
      // state. Nothing happens when it was never made.
      engine::GameObject* root = GuideRoot();
      engine::GameObject* waiting = root ? root->Find("GuideWaiting") : nullptr;
      if (!waiting) return;
      waiting->SetActive(false);
      engine::Destroy(waiting);
    };
    // The guide waits as long as the appear animation lasts, so the mask is not laid over a map
    // still in motion.
    step.StepDelyTime = CommonUtils::GetAnimTime(sceneAnimator_.Get(), D::ANI_SCENE_APPEAR);
  }
  HalloweenGameController::Instance().AddGuideStepTransform(step.Id, std::move(step));

  // Kept so that OnCloseWindow puts back the setting found here, whether it was on or off.
  Orgin_multiTouchEnabled = engine::Input::MultiTouchEnabled();
  engine::Input::SetMultiTouchEnabled(false);
  AudioManager::PlayMusic(D::AUDIOS_BGM_HALLOWEEN2021, true);
}

// Puts back what PrivateAwake changed, then ends the session. A waiting window left by a running
// scroll is closed here, and scrolling_ is cleared with it so that the tween's end does not close
// it a second time.
void Halloween2021SceneController::OnCloseWindow(bool destroy) {
  engine::Input::SetMultiTouchEnabled(Orgin_multiTouchEnabled);
  PlayWorldMusic();
  if (scrolling_) {
    scrolling_ = false;
    WaitingManager::Instance()->CloseWindow();
  }
  // Comes before the base class's close, because the game controller must move the pooled
  // buildings out of this window before it goes down.
  HalloweenGameController::Instance().OnWindowClosing();
  UIWindow::OnCloseWindow(destroy);
}

// Turns the target into a normalized scroll position and passes duration 0, which makes the other
// overload derive the time from the distance. The callback also runs when there is nothing to
// scroll, so a caller waiting for it can go on.
void Halloween2021SceneController::ScrollTo(engine::RectTransform* target, bool snap, std::function<void()> callback) {
  if (!scroll_ || !target) {
    if (callback) callback();
    return;
  }
  ScrollTo(CommonUtils::CalculateHorizontalNormalizedPosition(scroll_.Get(), target, 0), snap, std::move(callback), 0);
}

void Halloween2021SceneController::ScrollToTargetInTime(engine::RectTransform* /*target*/, float duration) {
  ScrollTo(0.5f, true, {}, duration);
}

// With snap false the map jumps to the position at once; with snap true it glides there behind a
// waiting window. The callback runs after the jump or at the end of the glide.
void Halloween2021SceneController::ScrollTo(float percentage, bool snap, std::function<void()> callback, float duration) {
  engine::ScrollRect* scroll = scroll_.Get();
  if (!scroll) {
    if (callback) callback();
    return;
  }
  // Leftover inertia and an earlier tween are both stopped first, or they would go on writing the
  // position against the new move.
  scroll->StopMovement();
  engine::Tweens::KillFor(scroll);
  if (!snap) {
    scroll->SetHorizontalNormalizedPosition(percentage);
    if (callback) callback();
    return;
  }
  const float from = scroll->HorizontalNormalizedPosition();
  // A given duration wins. Otherwise the time follows the distance: from 0.2 to 0.7 takes 0.5 /
  // 1.25 = 0.4 s, and the full width takes 0.8 s, which is also the cap.
  const float d = duration > 0 ? duration : std::min(std::fabs(from - percentage) / kScrollSpeedDivisor, kFullScrollSeconds);
  lastDuration_ = d;
  // The earlier scroll's tween was killed above, so its waiting window is closed here to keep
  // openings and closings in pairs.
  if (scrolling_) WaitingManager::Instance()->CloseWindow();
  WaitingManager::Instance()->OpenWindow(d + 1, d + 2);
  scrolling_ = true;
  engine::Ref<Halloween2021SceneController> self = this;
  engine::TweenFromTo<float>(scroll, from, percentage, d,
                             [scroll](const float& v) { scroll->SetHorizontalNormalizedPosition(v); })
      .Curve(engine::Ease::InOutSine)
      .WhenDone([self, callback] {
        // The window may have closed meanwhile and taken the waiting window down already, hence
        // both tests. The callback runs even then, so it must not count on the map being there.
        if (self && self->scrolling_) {
          self->scrolling_ = false;
          WaitingManager::Instance()->CloseWindow();
        }
        if (callback) callback();
      });
}

// ---- scene guide ------------------------------------------------------------------------------

namespace {
// The scene guide's widgets under the guide layer, found again by name when
// the guide is made a second time.
constexpr const char* kGuideMaskName = "Halloween2021SceneGuideMask";
constexpr const char* kGuideHandName = "Halloween2021SceneGuideHand";
constexpr const char* kGuideNpcName = "Halloween2021SceneGuideNpc";
}  // namespace

// Prepares the three widgets, hides them and reads the player's progress. It runs on the first
// entry and again from TryShowGuide when a widget has been lost.
void HalloweenGuideController::Init() {
  // One factor scales the mask, the hand's radius and the speech: a mask size of 200 in the table
  // becomes 160 on a wide screen.
  m_MaskScale = CommonUtils::IsWideScreenDevice() ? 0.8f : 1.0f;
  engine::GameObject* layer = nullptr;
  if (UIRoot* ui = UIRoot::Instance(); ui && ui->mRoot)
    if (engine::Transform* t = ui->mRoot->transform()->Find("GuideRoot")) layer = t->gameObject();
  if (!layer) {
    engine::Debug::LogWarning("Halloween2021 scene guide: the UI root has no guide layer; no step shows");
  } else {
    GuideMask* mask = FindOrLoadGuideWidget<GuideMask>(layer, kGuideMaskName, GuideMask::kLayoutPath);
    mask->SetOnTouchMaskEvent([](GGTouchMaskEnum result, engine::Vector2 canvasPoint, engine::Vector2 screenPoint) {
      HalloweenGuideController::Instance().OnTouchMaskEvent(result, canvasPoint, screenPoint);
    });
    GuideMaskComponent = mask;
    m_GuideHand = FindOrLoadGuideWidget<GuideArrow>(layer, kGuideHandName, GuideArrow::kLayoutPath);
    GuideNpcSayComponent = FindOrLoadGuideWidget<GuideNpcSay>(layer, kGuideNpcName, GuideNpcSay::kLayoutPath);
    mask->Hide();
    m_GuideHand->Hide();
    GuideNpcSayComponent->Hide();
    GuideNpcSayComponent->transform()->SetLocalScale({m_MaskScale, m_MaskScale, m_MaskScale});
  }
  UpdateMaxFinishedGuideStep();
  // Set even without a guide layer, so the last finished step kept here follows what the model
  // reports.
  M().onGuideFinished = [](int maxStep) { HalloweenGuideController::Instance().MaxFinishedStep(static_cast<GuideStep>(maxStep)); };
}

void HalloweenGuideController::UpdateMaxFinishedGuideStep() {
  m_MaxFinishedStep = static_cast<GuideStep>(M().GetMaxFinishedGuideId());
}

// Shows one step and returns true only when it was put up. The action is kept until the step
// finishes by touch or timeout; after a false return it is not kept and will not run.
bool HalloweenGuideController::TryShowGuide(GuideStep step, const GuideStepTransform& anchors,
                                            std::function<void()> action) {
  // isRunning_ belongs to these tests because a second step would replace the one on screen and
  // overwrite its stored action.
  if (!M().IsActivityOpened() || IsFinishedAllGuide() || IsFinishedGuideStep(step) || isRunning_) return false;
  std::shared_ptr<Halloween2021GuideConfig> row;
  for (const auto& r : Halloween2021ConfigManager::Instance().GuideConfigList)
    if (r && r->Id() == static_cast<int>(step)) {
      row = r;
      break;
    }
  // The mask point is the one anchor a step cannot do without; the speech and the moving hand are
  // left out when theirs are missing.
  if (!row || !anchors.MaskPoint) return false;
  // The widgets go down with the UI root; made again when it was remade.
  if (!GuideMaskComponent || !m_GuideHand || !GuideNpcSayComponent) Init();
  GuideMask* mask = GuideMaskComponent.Get();
  // Init can come back without widgets when there is no guide layer, so this is tested before
  // anything of the step is stored.
  if (!mask || !m_GuideHand || !GuideNpcSayComponent) return false;

  GuideNpcSayComponent->Hide();
  m_CurrGuideData = row;
  m_ClickCallback = std::move(action);
  current_ = step;
  // The first value serves twice: as a size of the mask and as the radius handed to the hand.
  const float p1 = m_MaskScale * static_cast<float>(row->MaskParm1());
  const float p2 = m_MaskScale * static_cast<float>(row->MaskParm2());
  mask->ChangeTarget(anchors.MaskPoint.Get(), row->MaskType() == 1, {p1, p2});
  // Two end points make the hand travel between them, as in step 6; otherwise it points at the
  // mask's target.
  if (anchors.HandMoveTargetBeginPoint && anchors.HandMoveTargetEndPoint)
    HandMoveToTarget(row->ShowHand(), anchors.HandMoveTargetBeginPoint.Get(), p1, anchors.HandMoveTargetEndPoint.Get(),
                     anchors.HandMoveTime);
  else
    InitArrow(row->ShowHand(), anchors.MaskPoint.Get(), p1);
  if (!row->TextKey().empty() && anchors.NpcPoint)
    GuideNpcSayComponent->NpcSayOnPosition(row->TextKey(), anchors.NpcPoint->Position(), m_MaskScale * row->NpcScale());
  isRunning_ = true;
  // An old timer left running would end this new step too early.
  m_CurrTween.Kill();
  m_CurrTween = CommonUtils::DelayedCall(D::GUIDE_TIMEOUT, [] { HalloweenGuideController::Instance().OnGuideTimeout(); });
  return true;
}

// Ends the running step: saves it if its row asks for that, clears the screen and then runs the
// caller's action. A step whose row lacks FastSave is not saved here.
void HalloweenGuideController::FinishCurrGuideStep() {
  if (!isRunning_) return;
  // Must come before HideGuide, which clears both the row and current_.
  if (m_CurrGuideData && m_CurrGuideData->FastSave()) M().FinishGuide(static_cast<int>(current_));
  m_CurrTween.Kill();
  HideGuide();
  // Moved out and cleared before the call, because the action may show the next step and store its
  // own callback; clearing afterwards would wipe that one. HideGuide has already reset isRunning_,
  // so the next step is accepted.
  auto action = std::move(m_ClickCallback);
  m_ClickCallback = nullptr;
  if (action) action();
}

// Takes the step off the screen without saving it or running its action.
void HalloweenGuideController::SafeKillRuningGuide() {
  m_CurrTween.Kill();
  HideGuide();
}

// A touch outside the target ends the step too, unless its row is forced; then the step waits for
// another kind of touch or for the timeout.
void HalloweenGuideController::OnTouchMaskEvent(GGTouchMaskEnum result, engine::Vector2, engine::Vector2) {
  if (!isRunning_ || !m_CurrGuideData) return;
  if (result == GGTouchMaskEnum::Outside && m_CurrGuideData->IsForce()) return;
  FinishCurrGuideStep();
}

void HalloweenGuideController::HandMoveToTarget(bool showHand, engine::Transform* begin, float radius,
                                                engine::Transform* end, float time) {
  GuideArrow* hand = m_GuideHand.Get();
  if (!hand) return;
  if (!showHand || !begin || !end) {
    hand->Hide();
    return;
  }
  hand->MoveToTargetPoint(begin->Position(), radius, false, end->gameObject()->rectTransform(), time);
  hand->SetCircleVisible(false);
}

void HalloweenGuideController::InitArrow(bool showHand, engine::Transform* target, float radius) {
  GuideArrow* hand = m_GuideHand.Get();
  if (!hand) return;
  if (!showHand || !target) {
    hand->Hide();
    return;
  }
  hand->WorldPointTo(target->Position(), radius, false);
  hand->SetCircleVisible(false);
}

// A timeout counts as finishing: saving and the action follow as after a touch, so an idle player
// is not held behind the mask. The test covers a timer left over when HideGuide was called
// directly.
void HalloweenGuideController::OnGuideTimeout() {
  if (isRunning_) FinishCurrGuideStep();
}

// Leaves the timer and the stored action alone; callers that want the timer gone kill it
// themselves.
void HalloweenGuideController::HideGuide() {
  if (GuideMaskComponent) GuideMaskComponent->Hide();
  if (GuideNpcSayComponent) GuideNpcSayComponent->Hide();
  if (m_GuideHand) m_GuideHand->Hide();
  m_CurrGuideData = nullptr;
  current_ = GuideStep::Non;
  isRunning_ = false;
}

// ---- game controller --------------------------------------------------------------------------

Halloween2021MainUIController* HalloweenGameController::MainUI() const {
  return dynamic_cast<Halloween2021MainUIController*>(mainUi_.Get());
}

// Opens a session. shouldRecycleMap_ is true from here until ExitGame has closed the windows, and
// so tells whether a session is open.
void HalloweenGameController::EnterGameScene(bool isAuto) {
  if (shouldRecycleMap_) {
    engine::Debug::LogWarning("Halloween2021 scene: entered while open; ignored");
    return;
  }
  // ExitGame does not reset this flag: the buildings are parked, not thrown away, and
  // RestoreBuildings hangs them into the new windows at the next entry.
  if (!inited_) {
    CreateBuildings();
    HalloweenGuideController::Instance().Init();
    inited_ = true;
  }
  mapView_ = Halloween2021SceneController::Open(isAuto);
  mainUi_ = Halloween2021MainUIController::Open(isAuto);
  HalloweenGuideController::Instance().UpdateMaxFinishedGuideStep();
  gameState_ = GameState::Normal;
  shouldRecycleMap_ = true;
  started_ = false;
  // The map may be closed again before the frame ends; the two flags let the game start only in an
  // open session and only once.
  RunOnUiRoot(AfterFrame([] {
    HalloweenGameController& me = HalloweenGameController::Instance();
    if (me.shouldRecycleMap_ && !me.started_) me.StartGame();
  }));
  Halloween2021ActivityBI::ShowMain(isAuto);
}

// Spawns a building and its four bubble parts for each decoration row, keyed by the row's id. They
// get no parent yet; RestoreBuildings hands them their anchors.
void HalloweenGameController::CreateBuildings() {
  m_BuildingDict.clear();
  const auto& rows = Halloween2021ConfigManager::Instance().DecorationConfigList;
  // At least 1, so an empty table does not ask for pools of size zero.
  const int count = std::max<int>(1, static_cast<int>(rows.size()));
  for (const char* path : {D::PREFAB_BUBBLE, D::PREFAB_BUBBLE_CONTROLLER, D::PREFAB_BUBBLE_DIRECT, D::PREFAB_BUBBLE_TARGET})
    ObjectPoolManager::CreatePool(path, count);
  auto storage = M().GetStorage();
  for (const auto& row : rows) {
    if (!row) continue;
    const std::string path = row->PrefabPath();
    engine::GameObject* building = nullptr;
    if (!path.empty()) {
      ObjectPoolManager::CreatePool(path, 1);
      building = ObjectPoolManager::Spawn(path, nullptr);
    }
    // Null after an empty path as well as a failed spawn. Tested before the bubble parts are
    // spawned, so a skipped row leaves none behind, and a later lookup of its id gives null.
    if (!building) {
      engine::Debug::LogError("Halloween2021 building " + std::to_string(row->Id()) + ": no layout, not placed");
      continue;
    }
    engine::GameObject* bubble = ObjectPoolManager::Spawn(D::PREFAB_BUBBLE, nullptr);
    engine::GameObject* direct = ObjectPoolManager::Spawn(D::PREFAB_BUBBLE_DIRECT, nullptr);
    engine::GameObject* target = ObjectPoolManager::Spawn(D::PREFAB_BUBBLE_TARGET, nullptr);
    engine::GameObject* controller = ObjectPoolManager::Spawn(D::PREFAB_BUBBLE_CONTROLLER, nullptr);
    // Pooled copies are not set up as a window: their plain texts still hold keys.
    for (engine::GameObject* part : {building, bubble, direct, target, controller})
      if (part) UIRoot::LocalizePlainTexts(part);
    m_BuildingDict[row->Id()] = std::make_unique<CBuilding>(building, bubble, direct, target, controller, row, storage);
  }
}

// Places the buildings, then opens at most one thing: the pass's own pop-up goes first, then guide
// step 5, then the action left by the level windows. Each early return keeps the later ones from
// appearing on top.
void HalloweenGameController::StartGame() {
  started_ = true;
  RestoreBuildings();
  // Registered before the early returns: when the pass pops up by itself, its close event is what
  // brings the guide afterwards.
  passCloseToken_ = EventDispatcher::Instance()->AddEventListener(
      D::EVENT_COMMONBATTLEPASS_CLOSE, [](BaseEvent& e) { HalloweenGameController::Instance().OnBattlePassClose(e); });
  if (Halloween2021SceneController* map = MapView())
    if (engine::ScrollRect* scroll = map->Scroll()) scroll->SetHorizontalNormalizedPosition(0.5f);
  if (CommonBattlePassActivityModel::Instance()->IsAutoPopUI()) return;
  if (TriggerGuideStep1()) return;
  auto& pending = Halloween2021LevelWindows::CheckRMStartUIAction();
  if (!pending) return;
  // `pending` refers to the stored action itself. It is emptied before the call, so the action
  // runs once and may store a new one; if the event has ended, it is dropped.
  auto action = std::move(pending);
  pending = nullptr;
  if (M().IsActivityOpened()) action();
}

// Ties the kept buildings to the windows of this session. The storage is handed over again because
// the buildings outlive a session, and an anchor that is not found reaches Init as null.
void HalloweenGameController::RestoreBuildings() {
  Halloween2021SceneController* map = MapView();
  if (map) map->UpdateBGGrassStatus();
  auto storage = M().GetStorage();
  engine::Transform* controllerAnchor = nullptr;
  if (UIWindow* main = mainUi_.Get())
    if (engine::GameObject* node = main->gameObject()->Find(kControllerAnchor)) controllerAnchor = node->transform();
  for (auto& [id, building] : m_BuildingDict) {
    building->RefreshStorage(storage);
    engine::Transform* point = nullptr;
    engine::Transform* bubble = nullptr;
    if (map) {
      if (auto it = map->buildingPointDict.find(building->Cfg->PointId()); it != map->buildingPointDict.end())
        point = it->second.Get();
      if (auto it = map->bubblePointDict.find(building->Cfg->BubbleId()); it != map->bubblePointDict.end())
        bubble = it->second.Get();
    }
    building->Init(point, bubble, controllerAnchor);
  }
}

// Closing the scene window inside ExitGame leads back here through OnCloseWindow; exiting_ breaks
// that loop.
void HalloweenGameController::OnWindowClosing() {
  if (shouldRecycleMap_ && !exiting_) ExitGame();
}

// Tears the session down, whether it was called directly or by the closing map. A repeated or
// nested call changes only gameState_ and returns.
void HalloweenGameController::ExitGame() {
  gameState_ = GameState::MapDisappear;
  if (!shouldRecycleMap_ || exiting_) return;
  exiting_ = true;
  if (HalloweenGuideController::Instance().IsRunning()) HalloweenGuideController::Instance().HideGuide();
  // Parked first: a window going down takes its children with it.
  for (auto& [id, building] : m_BuildingDict) building->Recycle();
  m_CurrDecorationBuilding = nullptr;
  UIManager* ui = UIManager::Instance();
  for (const char* path : {Halloween2021SceneController::AssetPath4UIWindow, Halloween2021MainUIController::AssetPath4UIWindow})
    if (UIWindow* w = ui->GetUIWindow<UIWindow>(path); w && w->mIsOpen) ui->CloseWindow(path, true, false);
  if (ui->IsWindowOpen(Halloween2021SpinController::kLayout)) ui->CloseWindow(Halloween2021SpinController::kLayout, true, false);
  if (ui->IsWindowOpen(Halloween2021StartUIController::kLayout))
    ui->CloseWindow(Halloween2021StartUIController::kLayout, true, false);
  // Cleared only after the windows are closed, so EnterGameScene refuses a new entry while the old
  // session is still coming down.
  shouldRecycleMap_ = false;
  started_ = false;
  if (passCloseToken_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(D::EVENT_COMMONBATTLEPASS_CLOSE, passCloseToken_);
  passCloseToken_ = 0;
  mapView_ = nullptr;
  mainUi_ = nullptr;
  exiting_ = false;
}

// Only Normal and Build are entered through here; any other state is ignored, and the methods that
// use one set gameState_ directly.
void HalloweenGameController::GotoState(GameState state, CBuilding* building) {
  if (state == GameState::Normal) EnterNormal();
  else if (state == GameState::Build) EnterBuild(building);
}

// Takes back what EnterBuild did: the map scrolls again, the main window's parts return and the
// buildings go idle. The guide is tried last, once the state is Normal.
void HalloweenGameController::EnterNormal() {
  m_CurrDecorationBuilding = nullptr;
  if (Halloween2021SceneController* map = MapView())
    if (engine::ScrollRect* scroll = map->Scroll()) scroll->SetEnabled(true);
  if (auto* main = MainUI()) main->PlayAppearAni();
  IdleAllBuilding();
  gameState_ = GameState::Normal;
  TriggerGuideStep3();
}

// Gives the map to one building by hiding the other bubbles and switching the scroll view off.
void HalloweenGameController::EnterBuild(CBuilding* building) {
  m_CurrDecorationBuilding = building;
  for (auto& [id, b] : m_BuildingDict)
    if (b.get() != building) b->HideBubble();
  if (auto* main = MainUI()) main->PlayToBuildAni();
  Halloween2021SceneController* map = MapView();
  if (map)
    if (engine::ScrollRect* scroll = map->Scroll()) scroll->SetEnabled(false);
  auto act = Halloween2021ConfigManager::Instance().actConfig();
  // For the card the guide begins with, the map stays where it is and step 6 is bound to the
  // building; for the others the map glides to the bubble.
  if (building && act && building->CardId() == act->DecrationGuideStepBeginCardID()) {
    building->BindGuideAction([] { HalloweenGameController::Instance().TriggerGuideStep2(); });
  } else if (building && map && building->BubbleView.gameObject) {
    map->ScrollTo(building->BubbleView.gameObject->rectTransform(), true, {});
  }
  gameState_ = GameState::Build;
}

// Plays the new building's sound and appear animation, then goes back to Normal. Without a
// building, or with a duration of zero or less, it goes back at once.
void HalloweenGameController::StartDecorationSuccessFlow(CBuilding* building) {
  gameState_ = GameState::PlayBuildSuccessAnimation;
  if (!building) {
    GotoState(GameState::Normal);
    return;
  }
  const std::string sfx = building->Cfg ? building->Cfg->SafeSfxName() : std::string();
  if (!sfx.empty()) AudioManager::PlaySound(sfx);
  building->Appear();
  building->PlayAnim(BuildingAnim::Appear);
  const float wait = building->AppearAniDuration();
  if (wait <= 0) {
    GotoState(GameState::Normal);
    return;
  }
  // By the time this wakes, the map may be closed or the state already changed, for example by
  // OnClaimProgressRewardFlowEnd. The two tests keep a late routine from entering Normal again.
  RunOnUiRoot(AfterSeconds(wait, [] {
    HalloweenGameController& me = HalloweenGameController::Instance();
    if (me.shouldRecycleMap_ && me.gameState_ == GameState::PlayBuildSuccessAnimation) me.GotoState(GameState::Normal);
  }));
}

void HalloweenGameController::IdleAllBuilding() {
  for (auto& [id, building] : m_BuildingDict) building->Idle();
}

// A build still open is given up first. Going to Normal already idles the buildings; the call
// after it serves the other states.
void HalloweenGameController::OnBattlePassClose(BaseEvent&) {
  if (gameState_ == GameState::Build) GotoState(GameState::Normal);
  IdleAllBuilding();
  auto act = Halloween2021ConfigManager::Instance().actConfig();
  // Step 5 is tried here only once the player holds the card the guide begins with.
  if (act && M().HasDecorationCard(act->DecrationGuideStepBeginCardID())) TriggerGuideStep1();
}

// The id is the decoration row's id, the key used in CreateBuildings; an unknown one gives null.
CBuilding* HalloweenGameController::GetACBuildingByPointID(int id) const {
  auto it = m_BuildingDict.find(id);
  return it == m_BuildingDict.end() ? nullptr : it->second.get();
}

// Looks for an unfinished building in the group: with one built and one not, the answer is false.
// A group without buildings counts as finished, while ids below 1 do not.
bool HalloweenGameController::IsFinishedGroup(int groupId) const {
  if (groupId < 1) return false;
  for (const auto& [id, building] : m_BuildingDict)
    if (building->Cfg && building->Cfg->GroupId() == groupId && !building->IsBuilded()) return false;
  return true;
}

// Sets the state directly and not through EnterNormal, so the scroll view and the main window stay
// untouched and guide step 7 is not tried.
void HalloweenGameController::OnClaimProgressRewardFlowEnd() {
  IdleAllBuilding();
  gameState_ = GameState::Normal;
}

// Points into the stored dictionary, or is null when the step was not registered. The trigger
// methods copy the entry before they change it or wait.
const GuideStepTransform* HalloweenGameController::Anchors(int id) const {
  auto it = m_GuideTransformDict.find(id);
  return it == m_GuideTransformDict.end() ? nullptr : &it->second;
}

// The numbers in these names count the map's own steps: 1, 2 and 3 show Step5, Step6 and Step7.
// True means that the step was scheduled, not yet shown, which is enough for StartGame to hold
// back its pending action.
bool HalloweenGameController::TriggerGuideStep1() {
  const GuideStepTransform* anchors = Anchors(static_cast<int>(GuideStep::Step5));
  if (M().IsFinishedGuide(static_cast<int>(GuideStep::Step5)) || !anchors) return false;
  GuideStepTransform step = *anchors;
  if (step.StepAction) step.StepAction();
  RunOnUiRoot(AfterSeconds(step.StepDelyTime, [step] {
    HalloweenGuideController::Instance().TryShowGuide(
        GuideStep::Step5, step, [] { HalloweenGameController::Instance().OnFinishedGuideStep1(); });
    // Runs whether or not the guide could be shown; otherwise the waiting overlay from StepAction
    // would stay up.
    if (step.StepEndAction) step.StepEndAction();
  }));
  return true;
}

void HalloweenGameController::OnFinishedGuideStep4() {
  if (Halloween2021MainUIController* main = MainUI()) main->FteClickStartBtn();
}

void HalloweenGameController::OnFinishedGuideStep1() {
  auto act = Halloween2021ConfigManager::Instance().actConfig();
  if (!act) return;
  if (CBuilding* building = GetACBuildingByPointID(act->DecrationGuideStepBeginCardID())) building->FteClickBubble();
}

// Shows step 6, where the hand drags from the building's handle to its target. These points belong
// to the building, so they are filled into a copy of the anchors here; if one is missing, the hand
// points at the mask's target instead.
void HalloweenGameController::TriggerGuideStep2() {
  const GuideStepTransform* anchors = Anchors(static_cast<int>(GuideStep::Step6));
  CBuilding* guideBuilding = GetACBuildingByPointID(D::GUIDE_STEP_3_BUILDING_ID);
  if (M().IsFinishedGuide(static_cast<int>(GuideStep::Step6)) || !anchors || !guideBuilding) return;
  GuideStepTransform step = *anchors;
  if (auto* controller = guideBuilding->DecorationPurchaseDragController.get())
    step.HandMoveTargetBeginPoint = controller->Handle();
  if (guideBuilding->TargetView.transform) step.HandMoveTargetEndPoint = guideBuilding->TargetView.transform.Get();
  step.HandMoveTime = kStep6HandSeconds;
  HalloweenGuideController::Instance().TryShowGuide(GuideStep::Step6, step, [] {});
}

// Shows step 7 once step 6 is finished. step7Running_ covers the half second of waiting and the
// second of scrolling, when the step is not yet saved and another return to Normal would start it
// again.
void HalloweenGameController::TriggerGuideStep3() {
  const GuideStepTransform* anchors = Anchors(static_cast<int>(GuideStep::Step7));
  if (step7Running_ || M().IsFinishedGuide(static_cast<int>(GuideStep::Step7)) ||
      !M().IsFinishedGuide(static_cast<int>(GuideStep::Step6)) || !anchors)
    return;
  Halloween2021SceneController* map = MapView();
  engine::ScrollRect* scroll = map ? map->Scroll() : nullptr;
  // Put to the middle first, because the tween below starts from 0.5 and would otherwise jump.
  if (scroll) scroll->SetHorizontalNormalizedPosition(0.5f);
  WaitingManager::Instance()->OpenWindow(2, 1.5f);
  step7Running_ = true;
  GuideStepTransform step = *anchors;
  engine::Ref<engine::ScrollRect> view = scroll;
  RunOnUiRoot(AfterSeconds(0.5f, [view, step] {
    auto show = [step] {
      HalloweenGameController::Instance().step7Running_ = false;
      WaitingManager::Instance()->CloseWindow();
      HalloweenGuideController::Instance().TryShowGuide(GuideStep::Step7, step, [] {});
    };
    engine::ScrollRect* s = view.Get();
    // The map can close during the half second. `show` still runs then, since it also clears
    // step7Running_ and closes the waiting window.
    if (!s) {
      show();
      return;
    }
    engine::TweenFromTo<float>(s, 0.5f, 0.1f, 1.0f, [s](const float& v) { s->SetHorizontalNormalizedPosition(v); })
        .WhenDone(show);
  }));
}

// ---- install ----------------------------------------------------------------------------------

void InstallHalloween2021Scene() {
  // The level and hub windows reach the scene through these stored functions. This one always
  // enters with isAuto true, while the hub passes its own value.
  Halloween2021LevelWindows::EnterScene() = [] {
    UIManager* ui = UIManager::Instance();
    if (ui->IsWindowOpen(kNoticeLayout)) ui->CloseWindow(kNoticeLayout, true, false);
    HalloweenGameController::Instance().EnterGameScene(true);
  };
  Halloween2021HubWindows::Instance().enterScene = [](bool isAuto) {
    HalloweenGameController::Instance().EnterGameScene(isAuto);
  };
}

// Empties both hooks, so whoever calls them must be ready to find none set.
void UninstallHalloween2021Scene() {
  Halloween2021LevelWindows::EnterScene() = nullptr;
  Halloween2021HubWindows::Instance().enterScene = nullptr;
}

}  // namespace Corvane
