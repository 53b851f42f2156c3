/*
 * Fills the window of a lost level, starts its sound, shake and guide, and lets the player leave
 * it one way only. Init has to follow the opening: it stores the level, draws title, fail
 * condition and goals, counts the loss and starts OnInit, which keeps the waiting pop-up open for
 * a moment and then runs the guide. Retry, close and upgrade all pass through LeaveOnce, which
 * lets one of them through per Init and ends a wait still in progress. What the window needs from
 * live events goes through a provider list, backed by a default that warns and declines.
 */
#include "level/ui/LevelFailedUIController.h"

#include "level/ui/GoalSprites.h"

#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/LevelUiSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/BattleStateModel.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/ui/LevelRetryController.h"
#include "level/ui/LevelUpgradeMarks.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LevelFailedUIController, LevelFailedUIController);

namespace Corvane {

namespace {

constexpr int kXmasBellActivityType = 24;
constexpr const char* kCommonAtlas = "UICommon/UICommon";
// Seconds between two shakes of the retry button.
constexpr double kShakePeriod = 2.0;

class UnfilledFailedEvents final : public ILevelFailedEvents {
 public:
  void ResetSaveWinCounts() override {
    engine::WarnSeamUnfilled("ILevelFailedEvents.ResetSaveWinCounts", "no streak event keeps a win count");
  }
  bool IsExpressCompeteRunning() override {
    engine::WarnSeamUnfilled("ILevelFailedEvents.IsExpressCompeteRunning", "the express compete event is not running");
    return false;
  }
  void OpenXmasBellRetry(LevelCollection*) override {
    engine::WarnSeamUnfilled("ILevelFailedEvents.OpenXmasBellRetry", "the bell event's retry window does not open");
  }
  void EnterBellActivityScene(bool) override {
    engine::WarnSeamUnfilled("ILevelFailedEvents.EnterBellActivityScene", "the bell event's scene is not entered");
  }
};

// Built on first use, so a provider that adds itself during static initialization finds the list
// ready, whatever the order of the source files.
engine::ProviderList<ILevelFailedEvents>& FailedEventsProviders() {
  static engine::ProviderList<ILevelFailedEvents> providers;
  return providers;
}

// The providers' answers combined; the default answers what none answered.
class CombinedFailedEvents final : public ILevelFailedEvents {
 public:
  void ResetSaveWinCounts() override {
    if (!FailedEventsProviders().All([](ILevelFailedEvents& p) { p.ResetSaveWinCounts(); }))
      unfilled_.ResetSaveWinCounts();
  }
  bool IsExpressCompeteRunning() override {
    // No answer and a false answer differ here: a provider that says false settles the question,
    // and the warning default is asked only when none answered.
    return engine::OrDefault(
        FailedEventsProviders().FirstTrue([](ILevelFailedEvents& p) { return p.IsExpressCompeteRunning(); }),
        [&] { return unfilled_.IsExpressCompeteRunning(); });
  }
  void OpenXmasBellRetry(LevelCollection* level) override {
    if (!FailedEventsProviders().All([&](ILevelFailedEvents& p) { p.OpenXmasBellRetry(level); }))
      unfilled_.OpenXmasBellRetry(level);
  }
  void EnterBellActivityScene(bool fromWin) override {
    if (!FailedEventsProviders().All([&](ILevelFailedEvents& p) { p.EnterBellActivityScene(fromWin); }))
      unfilled_.EnterBellActivityScene(fromWin);
  }

 private:
  UnfilledFailedEvents unfilled_;
};

bool IsXmasBell(const LevelCollection* level) {
  return level && static_cast<int>(level->ActivityType) == kXmasBellActivityType;
}

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

ILevelFailedEvents& ILevelFailedEvents::Get() {
  static CombinedFailedEvents combined;
  return combined;
}

void ILevelFailedEvents::Add(ILevelFailedEvents* events) { FailedEventsProviders().Add(events); }
void ILevelFailedEvents::Remove(ILevelFailedEvents* events) { FailedEventsProviders().Remove(events); }
void ILevelFailedEvents::Clear() { FailedEventsProviders().Clear(); }

void LevelFailedUIController::SetLevelTargetImage(engine::Image* target, int passType) {
  if (!target) return;
  // A sprite the atlas lacks keeps its name on a flat placeholder.
  target->SetSprite(kCommonAtlas, GoalSpriteName(passType));
}

LevelFailedUIController::View::View() {
  // The constructor only notes which member belongs to which path; the nodes are looked up when
  // PrivateAwake calls FindChildren with the root. A path must match the layout's node names
  // exactly.
  Bind("LevelFailedUI", Panel);
  Bind("LevelFailedUI/ui/Title", Title);
  Bind("LevelFailedUI/ui/close", CloseButton);
  Bind("LevelFailedUI/Button/RetryButton", RetryButton);
  Bind("LevelFailedUI/Button/RetryButton/__UpgradeNotice", UpgradeNotice);
  Bind("LevelFailedUI/Button/RetryButton/__RedPoint", RedPoint);
  Bind("LevelFailedUI/Button/UpgradeButton", UpgradeButton);
  Bind("LevelFailedUI/ui/MiddleBG/Target/Target1/Coin", Target1Coin);
  Bind("LevelFailedUI/ui/MiddleBG/Target/Target1/Text", Target1Text);
  Bind("LevelFailedUI/ui/MiddleBG/Target/Target2", Target2);
  Bind("LevelFailedUI/ui/MiddleBG/Target/Target3", Target3);
  Bind("LevelFailedUI/ui/MiddleBG/Target/Target3/Coin", Target3Coin);
  Bind("LevelFailedUI/ui/MiddleBG/Target/Target3/Text", Target3Text);
}
bool LevelFailedUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void LevelFailedUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  mAniNode = _view.Panel;
  TitleText = _view.Title;
  if (engine::Button* retry = _view.RetryButton.Get()) RetryButtonTS = retry->transform();
  UpgradeButton = _view.UpgradeButton;

  // The click handlers hold a Ref and ask it at each click, so one that fires after the window is
  // gone does nothing.
  engine::Ref<LevelFailedUIController> self = this;
  if (auto* close = _view.CloseButton.Get())
    close->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnClickClose();
    });
  if (auto* retry = _view.RetryButton.Get())
    retry->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnClickRetry();
    });
  if (UpgradeButton)
    UpgradeButton->onClick.Add([self] {
      if (auto* w = self.Get()) w->OnClickUpgrade();
    });
  // Starts the shake clock, so that the first shake comes at least two seconds after waking and
  // not on the first Update after Init.
  LastUpdateTime = engine::Time::UnscaledTime();
  LevelUiServices::Guides().IdleGuideExit();
}

void LevelFailedUIController::OnOpenWindow(const Args&) {
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
}

void LevelFailedUIController::OnCloseWindow(bool) {
  // Pausing the tween is not enough: with the flag still set, the next due Update would start a
  // new shake.
  DoesRetryBtnShake = false;
  if (RetryButtonTS) engine::Tweens::PauseFor(RetryButtonTS.Get());
}

void LevelFailedUIController::OnReloadWindow() {}

bool LevelFailedUIController::IsXmasBellLevel() const { return IsXmasBell(LevelCollection); }

void LevelFailedUIController::Init(Corvane::LevelCollection* levelCollection) {
  // Refusing before anything is stored leaves LevelCollection null on a fresh window, and
  // LeaveOnce then turns down all three buttons.
  if (!levelCollection || !levelCollection->LevelResult || !levelCollection->CopyConfig) {
    engine::Debug::LogError("LevelFailedUIController: Init without a lost level; the window stays empty");
    return;
  }
  LevelCollection = levelCollection;
  // Gives the ways out back when the same window is filled for another loss; LeaveOnce shut them
  // the last time.
  left_ = false;
  UIAnimator = gameObject()->GetComponent<engine::Animator>();
  const auto& row = *levelCollection->CopyConfig;
  const LevelResult& result = *levelCollection->LevelResult;
  const bool xmasBell = IsXmasBell(levelCollection);

  // Title.
  if (TitleText) {
    const std::string label = LocalizationManager::Instance().GetLocalizedString("&key.UI_levelstart_level_empty");
    TitleText->SetText(label + (xmasBell ? std::to_string(levelCollection->ActivityLevelId) : row.DisplayID()));
  }

  // Fail condition.
  const int failType = row.LevelFailType();
  engine::GameObject* target2 = _view.Target2.Get();
  if (target2) {
    target2->SetActive(failType != 0);
    if (failType != 0) {
      SetActive(target2->Find("Angry"), failType == 3);
      SetActive(target2->Find("Scorch"), failType == 2);
      SetActive(target2->Find("Throw"), failType == 1);
      const bool triggered = result.TriggeredFailedType != GameFailedTypeEnum::E_None;
      SetActive(target2->Find("Lose"), triggered);
      SetActive(target2->Find("Checked"), !triggered);
    }
  }

  // First goal.
  SetLevelTargetImage(_view.Target1Coin.Get(), row.LevelPassType());
  if (auto* text = _view.Target1Text.Get())
    text->SetText("<color=#9E4420>" + std::to_string(result.CurrentScore) + "</color><color=#9E4420>/" +
                  std::to_string(result.NeedScore) + "</color>");

  // Second goal.
  if (engine::GameObject* target3 = _view.Target3.Get()) {
    // -1 stands for no second goal. The reached score comes from the result but the needed one
    // from the config row, while the first goal takes both from the result; 4 reached of 10 reads
    // 4/10.
    const int secondType = row.SecondLevelPassType();
    target3->SetActive(secondType != -1);
    if (secondType != -1) {
      SetLevelTargetImage(_view.Target3Coin.Get(), secondType);
      if (auto* text = _view.Target3Text.Get())
        text->SetText("<color=#C30000>" + std::to_string(result.SecondCurrentScore) + "</color><color=#347F0E>/" +
                      std::to_string(row.SecondLevelPassValue()) + "</color>");
    }
  }

  // Sound and animation.
  if (levelCollection->GameUICtr) levelCollection->GameUICtr->ResetComboUI();
  AudioManager::StopAllMusic();
  AudioManager::PlaySound("sfx_lose");
  if (UIAnimator) StartRoutine(CommonUtils::PlayAnimation(UIAnimator.Get(), "Failed_appear", "Exit", {}));

  // Update leaves the button alone until this is set, so a window that was opened but not filled
  // does not shake.
  DoesRetryBtnShake = true;
  ILevelFailedEvents::Get().ResetSaveWinCounts();

  // Upgrade marks.
  engine::GameObject* notice = _view.UpgradeNotice.Get();
  engine::GameObject* redPoint = _view.RedPoint.Get();
  // Both marks start hidden because a bell level skips the lookup below and must show neither. For
  // other levels the single mark found turns on one of them or none.
  SetActive(notice, false);
  SetActive(redPoint, false);
  if (xmasBell) {
    if (UpgradeButton) UpgradeButton->gameObject()->SetActive(false);
  } else {
    const LevelUpgradeMark mark = FindLevelUpgradeMark(levelCollection->MapId, levelCollection->LevelId);
    SetActive(notice, mark == LevelUpgradeMark::Notice);
    SetActive(redPoint, mark == LevelUpgradeMark::RedPoint);
  }

  // A second Init may find the earlier routine still waiting; stopping it keeps that routine from
  // starting a guide of its own.
  if (onInit_.IsRunning()) StopRoutine(onInit_);
  onInit_ = StartRoutine(OnInit());

  if (levelCollection->LevelId == 1101)
    RMBI::SendGameEventOnlyOnce(RMBI::BiEventRM9::GAME_EVENT_LEVEL_1101_FLASE, "True");
  // Raised before the save below, so SaveBattleState receives the level with this loss counted.
  // The retry window later reports the same count to analytics.
  ++levelCollection->LevelFailedTimes;
  if (ILevelFailedEvents::Get().IsExpressCompeteRunning() && levelCollection->GameUICtr)
    levelCollection->GameUICtr->ClearTopPendant();
  BattleStateModel::Instance()->SaveBattleState(*levelCollection, false);
}

engine::Routine LevelFailedUIController::OnInit() {
  WaitingManager::Instance()->OpenWindow(2, 2);
  // The flag follows the waiting pop-up, because LeaveOnce may stop this routine in the middle of
  // the wait. The lines that close the pop-up would then not run, and the flag tells LeaveOnce to
  // do it.
  waitingOpen_ = true;
  co_await engine::WaitForSeconds{1.4};
  co_await engine::EndOfFrame{};
  WaitingManager::Instance()->CloseWindow();
  waitingOpen_ = false;
  // A bell level gets no guide here, so the routine ends once the waiting pop-up is closed.
  if (IsXmasBell(LevelCollection)) co_return;
  // The guide may keep its end call past this window: it holds a share of the flag.
  auto ended = std::make_shared<bool>(false);
  // The raw pointer stays valid during the wait because this routine's frame holds its own share
  // of the flag.
  bool* endedFlag = ended.get();
  engine::Ref<LevelFailedUIController> self = this;
  LevelUiServices::Guides().StartGuiderOnLevelFailedUI(
      RetryButtonTS ? RetryButtonTS->gameObject() : nullptr,
      [self] {
        if (auto* w = self.Get()) w->OnClickRetry();
      },
      [ended] { *ended = true; });
  // The guide may report its end before the call above returns; the flag is then already set and
  // there is nothing to wait for.
  if (!*endedFlag) co_await engine::WaitUntil{[endedFlag] { return *endedFlag; }};
}

void LevelFailedUIController::Update() {
  if (!DoesRetryBtnShake || !RetryButtonTS) return;
  const double now = engine::Time::UnscaledTime();
  // With the last shake at 10.0, a frame at 11.9 does nothing and one at 12.1 shakes. The next is
  // due from 14.1, not 14.0, since the clock restarts at the frame that shook, and missed periods
  // are not made up.
  if (now - LastUpdateTime < kShakePeriod) return;
  LastUpdateTime = now;
  engine::Shake(RetryButtonTS.Get(), engine::TransformPart::Scale, 2.0f, engine::Vector3{0.1f, 0.1f, 0.1f}, 5, 90,
                true);
}

// The gate for every way out. A caller goes on only when this returns true, and closes the window
// itself. Before a successful Init it returns false, as there is no level whose end events could
// be sent.
bool LevelFailedUIController::LeaveOnce() {
  // A way out taken after another (a guide tap over a closing window) would
  // send the level's end events twice.
  if (left_ || !LevelCollection || !LevelCollection->LevelResult) return false;
  // Set before the pop-up is closed and the events are sent, so a click arriving during those
  // calls is turned down.
  left_ = true;
  // Leaving during the first wait: the waiting pop-up goes first, so that it
  // does not stay above this window and bring it back when it closes.
  if (onInit_.IsRunning()) StopRoutine(onInit_);
  if (waitingOpen_) {
    WaitingManager::Instance()->CloseWindow();
    waitingOpen_ = false;
  }
  LevelCollection->LevelResult->SendEvent(false);
  return true;
}

void LevelFailedUIController::OnClickRetry() {
  if (!LeaveOnce()) return;
  // Kept in a local because the code after the close needs the level and should not reach back
  // into the window.
  Corvane::LevelCollection* level = LevelCollection;
  CloseWindowWithinUIMgr(false, false);
  if (IsXmasBell(level)) {
    ILevelFailedEvents::Get().OpenXmasBellRetry(level);
    return;
  }
  // Tells LevelRetryController::OnPlayAgain to restart through the C_GameReset event; with the
  // flag down it would load the game scene instead. LevelRetryController lowers it again on each
  // of its ways out.
  GameStaticMemberManager::Instance()->IsRetryUINow = true;
  auto* retry = UIManager::Instance()->OpenWindow<LevelRetryController>(LevelRetryController::kPath,
                                                                          UIWindowType::Normal);
  if (retry) retry->Init(level);
  else engine::Debug::LogError("LevelFailedUIController: the retry window cannot be opened");
}

void LevelFailedUIController::OnClickClose() {
  if (!LeaveOnce()) return;
  Corvane::LevelCollection* level = LevelCollection;
  LevelUiServices::Guides().ResetInLevelGuide();
  LevelUiServices::Ads().SetReturnChooseSceneState(true);
  CloseWindowWithinUIMgr(false, false);
  if (IsXmasBell(level)) {
    ILevelFailedEvents::Get().EnterBellActivityScene(false);
    return;
  }
  ClientMgr* client = ClientMgr::Instance();
  client->SetIsLastLevelSuccess(false);
  client->SetIsFinishLevelJustNow(true);
  // Nothing is set in the parameter, so this way asks for no particular world, unlike
  // OnClickUpgrade, which names the world of the lost level. The client flags above are set first,
  // so they are in place when the way to the map begins.
  client->BeforeEnterWorld(::EnterWorldParm{});
}

void LevelFailedUIController::OnClickUpgrade() {
  if (!LeaveOnce()) return;
  // Read before the close, for the same reason as the level pointer in the other two ways out.
  const int worldId = LevelCollection->WorldId;
  LevelUiServices::Guides().ResetInLevelGuide();
  CloseWindowWithinUIMgr(false, false);
  ClientMgr* client = ClientMgr::Instance();
  client->SetIsLastLevelSuccess(false);
  client->SetIsFinishLevelJustNow(true);
  LevelUiServices::Ads().SetReturnChooseSceneState(true);
  ::EnterWorldParm parm;
  parm.WorldId = worldId;
  parm.RecommendLevel = false;
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::World, parm});
  else engine::Debug::LogError("LevelFailedUIController: no scene state machine to enter the world");
}

}  // namespace Corvane
