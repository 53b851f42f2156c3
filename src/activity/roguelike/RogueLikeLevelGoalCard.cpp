/*
 * Runs the two windows that a level start passes through, each opened by a static OpenFor, bound
 * in PrivateAwake, filled by Init and ended by a countdown in its Update. Animation events,
 * registered by name, steer these countdowns: they allow a tap on the goal card and start the
 * flight of the buff. Both windows end through one guarded method that takes the callback out,
 * closes the window and only then calls it, so it runs once. When a window does not open, the goal
 * card returns false and leaves the callback to its caller, while the buff window runs the end
 * action itself.
 */
#include "activity/roguelike/RogueLikeLevelGoalCard.h"

#include <string>
#include <utility>

#include "activity/roguelike/BuffManager.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::StartGameTargetUI_RLController, StartGameTargetUI_RLController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeBuff_AppearController, RogueLikeBuff_AppearController);

namespace Corvane {

namespace {

// The constant exists only so that the registration runs at static initialisation, before a clip
// can play. The strings must equal the event names in the animation clips.
const bool kEvents [[maybe_unused]] = [] {
  engine::AnimationEvents::Register<StartGameTargetUI_RLController>("close", &StartGameTargetUI_RLController::close);
  engine::AnimationEvents::Register<StartGameTargetUI_RLController>("end", &StartGameTargetUI_RLController::end);
  engine::AnimationEvents::Register<RogueLikeBuff_AppearController>("move", &RogueLikeBuff_AppearController::move);
  return true;
}();

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Accepts null, so a part missing from a layout is passed over, and calls SetActive only on a real
// change.
void Show(engine::GameObject* node, bool shown) {
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

void Show(engine::Transform* node, bool shown) { Show(node ? node->gameObject() : nullptr, shown); }

}  // namespace

// ---- the goal card -----------------------------------------------------------------------------

bool StartGameTargetUI_RLController::OpenFor(LevelCollection* lc, std::function<void()> act) {
  // On either false return below act has not been called; the HUD's PrivateInit then runs it
  // directly.
  const std::string folder = M().GetUiPath();
  if (!lc || folder.empty()) return false;
  auto* card = UIManager::Instance()->OpenWindow<StartGameTargetUI_RLController>(folder + kLayout, UIWindowType::Normal);
  if (!card) {
    engine::Debug::LogWarning("RogueLike: the goal card does not open; the level starts at once");
    return false;
  }
  card->Init(std::move(act), lc);
  return true;
}

// Rows 1 and 2 have the same icon nodes, so one loop binds both; the first pass gives paths such
// as Root/TargetGroup/TargetLayout/Target1/Dish.
StartGameTargetUI_RLController::View::View() {
  const std::string rows = "Root/TargetGroup/TargetLayout/Target";
  Bind(rows + "1", Target1);
  Bind(rows + "2", Target2);
  Bind(rows + "3", Target3);
  Bind(rows + "4", Target4);
  for (auto [row, icons] : {std::pair{rows + "1/", &Target1Icons}, std::pair{rows + "2/", &Target2Icons}}) {
    Bind(row + "Dish", icons->Dish);
    Bind(row + "Like", icons->Like);
    Bind(row + "Coin", icons->Coin);
    Bind(row + "Combocoins", icons->Combocoins);
  }
  Bind(rows + "1/QuantityText", Target1QuantityText);
  Bind(rows + "2/QuantityText", Target2QuantityText);
  Bind(rows + "2/Checked", Target2Checked);
  Bind(rows + "3/Angry", Angry);
  Bind(rows + "3/Scorch", Scorch);
  Bind(rows + "3/Throw", Throw);
  Bind(rows + "4/Time", Time);
  Bind(rows + "4/Pepole", Pepole);
}
bool StartGameTargetUI_RLController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void StartGameTargetUI_RLController::PrivateAwake() {
  mAniNode = gameObject();
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  mRootButton = gameObject()->GetOrAddComponent<engine::Button>();
  // The handler keeps a Ref instead of the bare pointer and checks it at the tap, so it does not
  // rely on the card still being there.
  engine::Ref<StartGameTargetUI_RLController> self = this;
  mRootButton->onClick.Add([self] {
    if (auto* card = self.Get()) card->OnClickBtn();
  });
  _view.FindChildren(transform(), true);
  Target1Tr = _view.Target1;
  Target2Tr = _view.Target2;
  Target3Tr = _view.Target3;
  Target4Tr = _view.Target4;
  PassValueText = _view.Target1QuantityText;
  SecondPassValueText = _view.Target2QuantityText;
  isPlayDefaultOpenAudio = false;
  ChefAvatar::Init(transform());
}

// Without a level config the rows keep the layout's content, but the countdown still runs and the
// card still closes. lc is used only inside the TheCopyConfig branch, which a null lc cannot
// enter.
void StartGameTargetUI_RLController::Init(std::function<void()> act, LevelCollection* lc) {
  mAction = std::move(act);
  levelCollection = lc;
  TheCopyConfig = lc ? lc->CopyConfig : nullptr;
  mTime = CommonUtils::GetAnimTime(mAnimator.Get(), kAppearClip);
  if (TheCopyConfig) {
    const Config::CopyConfig& cfg = *TheCopyConfig;
    if (PassValueText) PassValueText->SetText(std::to_string(cfg.LevelPassValue()));
    if (SecondPassValueText) SecondPassValueText->SetText(std::to_string(cfg.SecondLevelPassValue()));
    SetPassIcon(Target1Tr.Get(), _view.Target1Icons, cfg.LevelPassType());
    SetFailIcon(cfg.LevelFailType());
    SetLimitIcon(cfg.TimeOut() > 0);
    // A level with another kind of buff manager gives null here and counts as one without a
    // removed target.
    auto* buffs = dynamic_cast<BuffManager*>(lc->BuffMgr.get());
    auto* removed = buffs ? buffs->TryGetBuffByType<RemoveLevelTargetBuff>(BuffType::RemoveLevelTarget) : nullptr;
    // The config no longer names a removed second target, so its icon comes from the type the buff
    // remembered, with the check mark on. DisableSkip makes close() ineffective, so taps wait for
    // end() and the player sees the mark.
    if (removed) {
      if (Target2Tr) Show(_view.Target2Checked.Get(), true);
      SetPassIcon(Target2Tr.Get(), _view.Target2Icons, removed->RemovedLevelPassType);
      DisableSkip = true;
    } else {
      if (Target2Tr) Show(_view.Target2Checked.Get(), false);
      SetPassIcon(Target2Tr.Get(), _view.Target2Icons, cfg.SecondLevelPassType());
    }
  }
  IsInit = true;
  StartRoutine(PauseAtEndOfFrame());
  SendGoalAnalytics();
}

// A type of -1 means there is no such goal and hides the row. The icons are all hidden first, so a
// row filled a second time shows one icon; an unknown type shows the row without any.
void StartGameTargetUI_RLController::SetPassIcon(engine::Transform* row, const PassIcons& icons, int passType) {
  if (!row) return;
  if (passType == -1) {
    Show(row, false);
    return;
  }
  Show(row, true);
  for (engine::GameObject* icon : {icons.Dish.Get(), icons.Like.Get(), icons.Coin.Get(), icons.Combocoins.Get()})
    Show(icon, false);
  switch (passType) {
    case 0: Show(icons.Coin.Get(), true); break;
    case 1: Show(icons.Dish.Get(), true); break;
    case 2: Show(icons.Like.Get(), true); break;
    case 3: {
      engine::GameObject* combo = icons.Combocoins.Get();
      Show(combo, true);
      auto world = ClientMgr::Instance()->WorldModel();
      // Without an image or world data the icon keeps the picture from the layout.
      auto* image = combo ? combo->GetComponent<engine::Image>() : nullptr;
      if (image && world && world->StaticData)
        SetAtlasSpriteIfFound(image, AtlasUtils::common, world->StaticData->ComboCoinIconImage());
      break;
    }
    default: break;
  }
}

// 0 means the level has no fail kind and hides the row; 1, 2 and 3 stand for throw, scorch and
// angry.
void StartGameTargetUI_RLController::SetFailIcon(int failType) {
  engine::Transform* row = Target3Tr.Get();
  if (!row) return;
  if (failType == 0) {
    Show(row, false);
    return;
  }
  Show(row, true);
  Show(_view.Angry.Get(), failType == 3);
  Show(_view.Scorch.Get(), failType == 2);
  Show(_view.Throw.Get(), failType == 1);
}

void StartGameTargetUI_RLController::SetLimitIcon(bool timed) {
  engine::Transform* row = Target4Tr.Get();
  if (!row) return;
  Show(row, timed);
  if (!timed) return;
  Show(_view.Time.Get(), true);
  Show(_view.Pepole.Get(), false);
}

// IsInit starts true and mTime at 10, so even a card that was opened without Init closes after 10
// seconds.
void StartGameTargetUI_RLController::Update() {
  if (!IsInit) return;
  mTime -= engine::Time::DeltaTime();
  if (mTime <= 0) OnBtnClose();
}

void StartGameTargetUI_RLController::close() {
  if (!DisableSkip) CanClose = true;
}

void StartGameTargetUI_RLController::end() { CanClose = true; }

// A tap does not close the card, it sets the countdown: with 0.8 s left the card goes after 0.1 s.
// The button is switched off so that further taps cannot start the delay again.
void StartGameTargetUI_RLController::OnClickBtn() {
  if (!CanClose) return;
  if (mRootButton) mRootButton->interactable = false;
  mTime = kTapCloseDelay;
}

void StartGameTargetUI_RLController::OnBtnClose() {
  if (closed_) return;
  closed_ = true;
  IsInit = false;
  // Callback and level are copied to locals because the window's members must not be relied on
  // once it is closed. The callback runs before ActionAfterGameTargetShow.
  std::function<void()> action = std::move(mAction);
  LevelCollection* level = levelCollection;
  CloseWindowWithinUIMgr(true, false);
  if (action) action();
  if (level && level->SceneFsmGame) level->SceneFsmGame->ActionAfterGameTargetShow();
}

// Waiting for the end of the frame lets the rest of this frame's start code run before the pause.
// The HUD sends the matching C_GameResume after the buff fly-in.
engine::Routine StartGameTargetUI_RLController::PauseAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
}

// Level 12 asks for GAME_EVENT_TARGET_LEVEL_12; a level whose name is not in the event enum sends
// nothing.
void StartGameTargetUI_RLController::SendGoalAnalytics() const {
  if (!TheCopyConfig) return;
  const int levelId = TheCopyConfig->LevelId();
  RMBI::BiEventRM9::GameEventType type{};
  if (RMBI::BiEventRM9::GameEventType_Parse("GAME_EVENT_TARGET_LEVEL_" + std::to_string(levelId), &type))
    RMBI::SendGameEvent(type, std::to_string(levelId), {}, {}, {}, 0, false);
}

// ---- the buff appearance ---------------------------------------------------------------------

RogueLikeBuff_AppearController* RogueLikeBuff_AppearController::Open() {
  const std::string folder = M().GetUiPath();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<RogueLikeBuff_AppearController>(folder + kLayout, UIWindowType::PopupTip);
}

RogueLikeBuff_AppearController* RogueLikeBuff_AppearController::OpenFor(std::shared_ptr<Buff> row,
                                                                        engine::GameObject* target, EndAction endAction) {
  auto* window = Open();
  if (!window) {
    engine::Debug::LogWarning("RogueLike: the buff appearance does not open; the level goes on at once");
    // The end action gets the row here too, so the caller has one path for both cases.
    if (endAction) endAction(std::move(row));
    return nullptr;
  }
  window->Init(std::move(row), target, std::move(endAction));
  return window;
}

void RogueLikeBuff_AppearController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  _root = _view.Root;
  _icon = _view.IconImage;
}

// A null row only hides the icon. The window still runs its course, because the level waits for
// the end action.
void RogueLikeBuff_AppearController::Init(std::shared_ptr<Buff> row, engine::GameObject* target, EndAction endAction) {
  _buffConfig = std::move(row);
  _target = target;
  _endAction = std::move(endAction);
  if (_icon) {
    _icon->gameObject()->SetActive(_buffConfig != nullptr);
    RogueLikeActivityModel::Instance()->SetBuffSprite(_buffConfig.get(), _icon.Get(), true);
  }
}

// sinceMove_ tells the two phases apart: negative while waiting for the clip, then the time since
// move(). The close at 0.45 s leaves 0.05 s after the flight of 0.4 s.
void RogueLikeBuff_AppearController::Update() {
  if (closed_) return;
  const float dt = engine::Time::DeltaTime();
  if (sinceMove_ < 0) {
    waited_ += dt;
    if (waited_ >= kMoveTimeOut) {
      engine::Debug::LogWarning("RogueLike: the buff appearance was not moved by its clip; it leaves now");
      move();
    }
    return;
  }
  sinceMove_ += dt;
  if (sinceMove_ >= kCloseAfterMove) Continue();
}

void RogueLikeBuff_AppearController::Continue() { OnCloseClick(); }

// Called by the clip or by the time-out, and the first call wins. Without a target the buff stays
// where it is, but the countdown to the close starts all the same.
void RogueLikeBuff_AppearController::move() {
  if (sinceMove_ >= 0 || closed_) return;
  sinceMove_ = 0;
  if (_root && _target) engine::MoveTo(_root->transform(), _target->transform()->Position(), kMoveSeconds);
}

// Ends the window at any phase. Action and row are moved to locals first, so nothing of the window
// is needed after it has closed.
void RogueLikeBuff_AppearController::OnCloseClick() {
  if (closed_) return;
  closed_ = true;
  EndAction action = std::move(_endAction);
  std::shared_ptr<Buff> row = std::move(_buffConfig);
  CloseWindowWithinUIMgr(true, false);
  if (action) action(std::move(row));
}

}  // namespace Corvane
