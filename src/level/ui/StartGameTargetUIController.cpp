/*
 * Shows a level's goals in a window that one countdown, mTime, keeps open. PrivateAwake binds the
 * nodes and the tap, OnOpenWindow fills the cells from the level's row and sets the countdown, and
 * Update runs it down until OnBtnClose ends the window. A tap closes nothing directly: it replaces
 * the remaining time, and only once close() has set CanClose. The callback and level given to Init
 * are read when the countdown ends, so Init has to come before that.
 */
#include "level/ui/StartGameTargetUIController.h"

#include "level/ui/GoalSprites.h"

#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(StartGameTargetUIController);

namespace {

// Registered during static initialisation under the name the clip's event uses. If the two names
// differ, CanClose stays false and taps are ignored, though the countdown still closes the window.
const bool registeredClose [[maybe_unused]] = [] {
  engine::AnimationEvents::Register<StartGameTargetUIController>("close", &StartGameTargetUIController::close);
  return true;
}();

constexpr float kTapCloseDelay = 0.1f;  // seconds

engine::Transform* Child(engine::Transform* node, const char* name) { return node ? node->Find(name) : nullptr; }

// Accepts a null node, so the result of Child can be passed straight in, and leaves a node alone
// when it is already in the wanted state.
void SetVisible(engine::Transform* node, bool visible) {
  if (node && node->gameObject()->ActiveSelf() != visible) node->gameObject()->SetActive(visible);
}

}  // namespace

StartGameTargetUIController::View::View() {
  Bind("Root/TargetGroup/TargetLayout/Target1", Target1);
  Bind("Root/TargetGroup/TargetLayout/Target2", Target2);
  Bind("Root/TargetGroup/TargetLayout/Target3", Target3);
  Bind("Root/TargetGroup/TargetLayout/Target4", Target4);
}
bool StartGameTargetUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void StartGameTargetUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  mAniNode = gameObject();
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  mRootButton = gameObject()->GetComponent<engine::Button>();
  if (!mRootButton) mRootButton = gameObject()->AddComponent<engine::Button>();
  // The handler keeps a Ref instead of a raw pointer and checks it on each click, so a click does
  // nothing when the Ref yields no window.
  engine::Ref<StartGameTargetUIController> self = this;
  mRootButton->onClick.Add([self] {
    if (auto* window = self.Get()) window->OnClickBtn();
  });
  Target1Tr = _view.Target1;
  Target2Tr = _view.Target2;
  Target3Tr = _view.Target3;
  Target4Tr = _view.Target4;
  isPlayDefaultOpenAudio = false;
  ChefAvatar::Init(transform());
}

void StartGameTargetUIController::OnOpenWindow(const Args& objs) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so no
  // argument, a wrong type and an empty shared_ptr all reach the same branch below.
  const std::shared_ptr<Config::CopyConfig>* row =
      objs.empty() ? nullptr : std::any_cast<std::shared_ptr<Config::CopyConfig>>(&objs[0]);
  TheCopyConfig = row ? *row : nullptr;
  if (!TheCopyConfig) {
    // The level still pauses and resumes through this window; it just shows no goals.
    engine::Debug::LogError("StartGameTargetUIController: the first argument is not the level's CopyConfig");
    SetVisible(Target1Tr.Get(), false);
    SetVisible(Target2Tr.Get(), false);
    SetVisible(Target3Tr.Get(), false);
    SetVisible(Target4Tr.Get(), false);
  } else {
    const Config::CopyConfig& cfg = *TheCopyConfig;
    ThePassType = static_cast<LevelPassType>(cfg.LevelPassType());
    TheFailedType = static_cast<FailedType>(cfg.LevelFailType());
    // A TimeOut of 90 selects the clock and shows Target3; a TimeOut of 0 selects PeopleNum, which
    // hides that cell.
    TheGlobalLimitType = cfg.TimeOut() > 0 ? GlobalLimitType::TimeOut : GlobalLimitType::PeopleNum;
  }
  // Set outside the branches above, so a window without goals also closes by itself.
  mTime = CommonUtils::GetAnimTime(mAnimator.Get(), kAppearClip);
  if (TheCopyConfig) {
    const Config::CopyConfig& cfg = *TheCopyConfig;
    SetLevelTargetImage(Target1Tr.Get(), cfg.LevelPassType(), cfg.LevelPassValue());
    SetLevelTargetImage(Target4Tr.Get(), cfg.SecondLevelPassType(), cfg.SecondLevelPassValue());
    SetFailedNode(Target2Tr.Get(), TheFailedType);
    SetGlobalLimitNode(Target3Tr.Get(), TheGlobalLimitType);
  }
  IsInit = true;
  StartRoutine(PauseAtEndOfFrame());
  SendShowBI();
}

void StartGameTargetUIController::Init(std::function<void()> act, LevelCollection* levelCollection) {
  mAction = std::move(act);
  _levelCollection = levelCollection;
}

void StartGameTargetUIController::Update() {
  if (!IsInit) return;
  mTime -= engine::Time::DeltaTime();
  if (mTime <= 0) OnBtnClose();
}

void StartGameTargetUIController::OnClickBtn() {
  if (!CanClose) return;
  // Blocks further taps, since each one would set the countdown back to its full 0.1 s.
  if (mRootButton) mRootButton->interactable = false;
  mTime = kTapCloseDelay;
}

void StartGameTargetUIController::close() { CanClose = true; }

void StartGameTargetUIController::OnBtnClose() {
  // Keeps the callback and the guides to a single run, however often the close is requested.
  if (closed_) return;
  closed_ = true;
  IsInit = false;
  // The object goes at the end of the frame; what is needed after the close is copied first.
  std::function<void()> action = std::move(mAction);
  LevelCollection* level = _levelCollection;
  CloseWindowWithinUIMgr(true, false);
  // The callback goes first because the level has to resume before its guides start. The level is
  // not owned and is read again afterwards, so it must outlive the callback.
  if (action) action();
  if (level && level->SceneFsmGame) level->SceneFsmGame->ActionAfterGameTargetShow();
}

void StartGameTargetUIController::SetLevelTargetImage(engine::Transform* node, int passType, int needValue) {
  if (!node) return;
  // Types 0 to 3 are the goals of LevelPassType; anything else, such as -1 for no second goal,
  // hides the cell. Type 1 with value 20 shows the sprite for type 1 and the text "20".
  if (passType < 0 || passType > 3) {
    SetVisible(node, false);
    return;
  }
  SetVisible(node, true);
  if (engine::Transform* coin = Child(node, "Coin")) {
    if (auto* image = coin->gameObject()->GetComponent<engine::Image>())
      AtlasUtils::SetCommonAtlas(image, GoalSpriteName(passType));
  }
  if (engine::Transform* quantity = Child(node, "QuantityText")) {
    if (auto* text = quantity->gameObject()->GetComponent<engine::Text>()) text->SetText(std::to_string(needValue));
  }
}

void StartGameTargetUIController::SetFailedNode(engine::Transform* node, FailedType failedType) {
  if (!node) return;
  if (failedType == FailedType::Non) {
    SetVisible(node, false);
    return;
  }
  SetVisible(node, true);
  engine::Transform* angry = Child(node, "Angry");
  engine::Transform* scorch = Child(node, "Scorch");
  engine::Transform* thrown = Child(node, "Throw");
  // All icons go off first, so one left active in the layout cannot stay beside the chosen one.
  SetVisible(angry, false);
  SetVisible(scorch, false);
  SetVisible(thrown, false);
  if (failedType == FailedType::Throw) SetVisible(thrown, true);
  if (failedType == FailedType::Scorch) SetVisible(scorch, true);
  if (failedType == FailedType::Angry) SetVisible(angry, true);
}

void StartGameTargetUIController::SetGlobalLimitNode(engine::Transform* node, GlobalLimitType limitType) {
  if (!node) return;
  if (limitType == GlobalLimitType::TimeOut) {
    SetVisible(node, true);
    SetVisible(Child(node, "Time"), true);
    // Children are found by exact name, so this string can only change together with the layout's
    // node.
    SetVisible(Child(node, "Pepole"), false);
  } else {
    SetVisible(node, false);
  }
}

// The wait moves the pause event out of OnOpenWindow to the end of the frame, after that frame's
// updates.
engine::Routine StartGameTargetUIController::PauseAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
}

void StartGameTargetUIController::SendShowBI() {
  if (!TheCopyConfig) return;
  const int levelId = TheCopyConfig->LevelId();
  RMBI::BiEventRM9::GameEventType type{};
  // Level 12 looks up GAME_EVENT_TARGET_LEVEL_12; a level whose name is not in the enum fails the
  // parse and sends nothing.
  if (RMBI::BiEventRM9::GameEventType_Parse("GAME_EVENT_TARGET_LEVEL_" + std::to_string(levelId), &type))
    RMBI::SendGameEvent(type, std::to_string(levelId), {}, {}, {}, 0, false);
}

}  // namespace Corvane
