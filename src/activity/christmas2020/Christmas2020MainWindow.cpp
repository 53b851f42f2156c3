/*
 * Runs the Christmas 2020 main window on top of the shared seasonal hub window, adding the tree
 * button with its win-streak counter, countdown and tips. Other code reaches the window through
 * the hooks that Install places in Christmas2020Windows, and several pop-ups are opened through
 * hooks of that same object, which are tested before use. Bind wires the layout once, the opening
 * step draws the tree counter, and closing stops its countdown. The streak itself lives in the
 * activity model, and the counter is chosen afresh from it on each update.
 */
#include "activity/christmas2020/Christmas2020MainWindow.h"

#include <utility>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/christmas2020/Christmas2020QuickPlayButton.h"
#include "activity/christmas2020/Christmas2020Stages.h"
#include "activity/seasonal/SeasonalHubMainWindowSteps.h"
#include "activity/ui/EventHubLayers.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "sdk/Utils.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/ExtendMethods.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUIController, Christmas2020MainUIController);

namespace Corvane {

// Emits the shared window's members for this event's types here, from the bodies in the included
// steps header.
template class SeasonalHubMainWindow<Christmas2020MainUIController, Christmas2020ActivityModel,
                                     Christmas2020ConfigManager, Christmas2020TrackTypes, Christmas2020MainUIView>;

namespace {

// Dereferences the instance without a test, so the activity model must exist whenever code of this
// window runs.
Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
Christmas2020Windows& W() { return Christmas2020Windows::Instance(); }

using seasonalmain::Active;
using seasonalmain::RectOf;
using seasonalmain::Show;
std::string Localized(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

}  // namespace

// ---- hooks -----------------------------------------------------------------------------------

void Christmas2020MainUIController::Install() {
  auto& w = W();
  w.openMain = [](bool isAuto, bool showPlay) { OpenAuto(isAuto, showPlay); };
  // With no window open the callback runs at once, so a caller that chains its next step on the
  // animation still goes on.
  w.mainPlayProgressAndLevelUp = [](std::function<void()> onComplete) {
    if (auto* main = Get()) main->PlayProgressAndLevelUp(std::move(onComplete));
    else if (onComplete) onComplete();
  };
  w.mainSetLevelGroupLayer = [](engine::Canvas* canvas) {
    if (auto* main = Get()) main->SetLevelGroupLayer(canvas);
  };
  w.mainTryStartGuide = [] {
    if (auto* main = Get()) main->TryStartGuide();
  };
  w.mainCurrencyIcon = []() -> engine::Transform* {
    auto* main = Get();
    return main ? main->Christmas2020Icon() : nullptr;
  };
  w.hideMain = [] {
    if (auto* main = Get()) main->CloseWindowWithinUIMgr(false, false);
  };
  w.openStageGift = [](int stageId) { Christmas2020GiftRewardController::Open(stageId); };
  w.createQuickPlay = [] { Christmas2020QuickPlayButtonController::CreateButton(); };
}

void Christmas2020MainUIController::Uninstall() {
  // Empties the same eight hooks that Install fills. A hook added there needs its line here too,
  // or its lambda stays callable after the uninstall.
  auto& w = W();
  w.openMain = {};
  w.mainPlayProgressAndLevelUp = {};
  w.mainSetLevelGroupLayer = {};
  w.mainTryStartGuide = {};
  w.mainCurrencyIcon = {};
  w.hideMain = {};
  w.openStageGift = {};
  w.createQuickPlay = {};
}

// ---- opening ---------------------------------------------------------------------------------

Christmas2020MainUIController* Christmas2020MainUIController::OpenAuto(bool isAuto, bool showPlay) {
  // Both flags are stored before Open, since they must be in place when the opening steps run and
  // no window instance need exist yet.
  m_isAuto = isAuto;
  m_showPlay = showPlay;
  return Open(UIWindowType::Normal);
}

Christmas2020MainUIView::Christmas2020MainUIView() {
  BindBase("Button", TreeButton);
  BindBase("Button/NumBG", TreeNumBG);
  BindBase("Button/NumBG/__NumText", TreeNumText);
  BindBase("PassBuyAreaGroup/ButtonGroup/LevelChargeButtonGroup/Effects", LevelChargeEffects);
  BindBase("ShowGroup/Mask_top00", MaskTop);
}

void Christmas2020MainUIController::Bind() {
  // The guard keeps a later call from wiring the taps and filling the track a second time.
  if (bound_) return;
  bound_ = true;
  // A child the layout lacks is logged; the window goes on with the rest.
  _view.FindChildren(transform(), true);
  BindHeader(_view);
  // AddFrontCells puts its cells into this scroll view, so it is made before the track is filled
  // at the end of Bind.
  if (_view.CardsContent)
    m_view = _view.CardsContent->gameObject()->GetOrAddComponent<Christmas2020MainUIScrollViewController>();
  m_levelCanvas = activityui::MakeLevelGroupCanvas(_view.LevelProgressGroup.Get());

  OnTap(_view.CloseButton.Get(), [](auto& w) { w.OnCloseClick(); });
  OnTap(_view.PlayButton.Get(), [](auto& w) { w.OnPlayClick(nullptr); });
  OnTap(_view.ReadingGlassButton.Get(), [](auto&) {
    if (W().openCompleteShow) W().openCompleteShow();
    else engine::WarnSeamUnfilled("Christmas2020Windows::openCompleteShow", "the album complete show does not open");
    Christmas2020ActivityBI::ClickMainUIGallery();
  });
  OnTap(_view.BuyButton.Get(), [](auto&) { Christmas2020TipTypes::OpenGoldenNotice(); });
  OnTap(m_btnlevelBundle.Get(), [](auto& w) { w.OnLevelBundleTap(); });
  OnTap(_view.InformationButton.Get(), [](auto& w) { w.OnHelpTap(); });
  OnTap(_view.PurchasedButton.Get(), [](auto& w) { w.OnTicketTap(); });
  OnTap(_view.TreeButton.Get(), [](auto& w) { w.OnTreeClick(); });

  m_bottomCanvas = LinkTrackAndBottomBar(_view);
  if (engine::GameObject* schedule = _view.ScheduleGroup.Get())
    m_stages = Christmas2020StagesController::CreateWithNode(schedule->transform(), true, true);
  FillTrack();
}

// Returns how many pool places are already taken: 1 when the spare middle cell was added, 0 on
// every earlier exit. A return of 0 does not mean that the front cell is missing, as it may have
// been added before the spare one failed.
int Christmas2020MainUIController::AddFrontCells(const std::shared_ptr<CorvaneKit::Asset::LayoutAsset>& layout) {
  Christmas2020MainUIScrollViewController* view = m_view.Get();
  auto* front = Christmas2020MainUIFrontCellController::Create(_view.CardsContent.Get(), false, true);
  if (!front) return 0;
  m_frontCell = front;
  // AddChild is evaluated before the layout test, so the front cell joins the view even when there
  // is no layout to build a spare cell from.
  if (!view->AddChild(front, front, nullptr, true) || !layout) return 0;
  // A spare cell beside the front one takes one of the pool's places.
  engine::GameObject* spare = activityui::InstantiateLayout(*layout, _view.CardsContent.Get());
  if (!spare) return 0;
  auto* cell =
      Christmas2020MainUIMiddleCellController::CreateWithTemplate(_view.CardsContent.Get(), spare, false, true, false);
  if (!cell) return 0;
  view->AddPoolElement(cell, cell, true);
  return 1;
}

void Christmas2020MainUIController::BeforeOpening() { M().CheckConstantWinsNum(); }

void Christmas2020MainUIController::ShowOpeningParts() {
  Show(_view.MaskTop.Get(), true);
  UpdateTreeButton();
}

void Christmas2020MainUIController::OnCloseWindow(bool destroy) {
  // OnCloseClick does this cleanup too; repeating it here covers a close that does not come from
  // the button. A second StopCountDown finds its flag cleared and does nothing.
  Show(_view.MaskTop.Get(), false);
  StopCountDown();
  UIActivityWindow::OnCloseWindow(destroy);
}

void Christmas2020MainUIController::OnDestroy() {
  DestroyTreeTips();
  UIActivityWindow::OnDestroy();
}

// ---- header ----------------------------------------------------------------------------------

void Christmas2020MainUIController::ShowTicketParts(bool owned) {
  Show(_view.LevelChargeEffects.Get(), !owned);
  // The group's animator is switched off along with the effects once the ticket is owned, and back
  // on while it is not.
  if (_view.PassButtonGroup) _view.PassButtonGroup->SetEnabled(!owned);
}

// Picks what the counter on the tree button shows; the first matching case wins, so their order
// matters. The reward period hides it, a fully completed streak shows the complete text, a day
// that is done shows the countdown, and a streak neither open nor just finished hides it. What
// remains shows wins over the day's maximum.
void Christmas2020MainUIController::UpdateTreeButton() {
  if (!_view.TreeNumText) return;
  auto& m = M();
  // Stopped before any case is chosen, so that an old routine cannot write over the new text and
  // two never run side by side.
  StopCountDown();
  if (m.IsActivityInReward()) {
    Show(_view.TreeNumBG.Get(), false);
    return;
  }
  if (m.IsCompletedAllConstantWinsAndFullConstantWinsDay()) {
    Show(_view.TreeNumBG.Get(), true);
    _view.TreeNumText->SetText(Localized("&key.UI_worldselect_complete_text"));
    return;
  }
  // Both halves are needed: with 5 wins already claimed today the countdown starts, while 5
  // unclaimed wins or 4 claimed ones fall through to the cases below.
  if (m.GetConstantWins() > 4 && m.IsClaimedTodayConstantWins()) {
    Show(_view.TreeNumBG.Get(), true);
    // Set before the routine starts, because CountDown clears the flag itself when it ends;
    // setting it afterwards could leave it true for a routine given 0 seconds that had already
    // finished.
    cdRunning_ = true;
    cdRoutine = StartRoutine(CountDown(m.GetRefreshTime()));
    return;
  }
  if (!m.IsOpenConstantWins() && !m.IsJustFinishedConstantWins()) {
    Show(_view.TreeNumBG.Get(), false);
    return;
  }
  Show(_view.TreeNumBG.Get(), true);
  _view.TreeNumText->SetText(Fraction(m.GetConstantWins(), Christmas2020ActivityModel::MAX_CONSTANT_WINS_IN_ONE_DAY));
}

// One routine counts down to the next event day; at 0 the streak is cleared and the counter drawn again.
engine::Routine Christmas2020MainUIController::CountDown(int64_t seconds) {
  // Given 3 seconds, the loop writes the text for 3, 2 and 1 with a one-second wait after each,
  // then leaves at 0. A start value of 0 or less skips straight to the clearing below.
  while (seconds > 0) {
    // Tested on each pass, since the text may go away during the wait.
    if (_view.TreeNumText)
      _view.TreeNumText->SetText(CorvaneKit::Utils::GetTimeString("%hh:%mm:%ss", static_cast<int32_t>(seconds)));
    co_await engine::WaitForSeconds{1.0};
    --seconds;
  }
  // Cleared before UpdateTreeButton, which calls StopCountDown first; with the flag still set,
  // that call would stop the very routine that is running this code.
  cdRunning_ = false;
  M().ForceClearAllState();
  UpdateTreeButton();
}

void Christmas2020MainUIController::StopCountDown() {
  // The flag tells whether cdRoutine is a running routine, which lets closing, hiding and
  // redrawing all call this without checking first.
  if (!cdRunning_) return;
  cdRunning_ = false;
  StopRoutine(cdRoutine);
}

engine::Transform* Christmas2020MainUIController::Christmas2020Icon() const { return _view.CurrencyIcon.Get(); }

// ---- buttons ---------------------------------------------------------------------------------

void Christmas2020MainUIController::CloseLevelUpBuy() {
  if (W().closeLevelUpBuy) W().closeLevelUpBuy();
}

void Christmas2020MainUIController::OnCloseClick() {
  Hide(true, false);
  Show(_view.MaskTop.Get(), false);
  CloseLevelUpBuy();
  StopCountDown();
}

void Christmas2020MainUIController::ToggleLevelUpBuyThen(std::function<void()> next) {
  if (W().toggleLevelUpBuy) W().toggleLevelUpBuy(_view.ArrowGroup.Get(), true, std::move(next));
  else engine::WarnSeamUnfilled("Christmas2020Windows::toggleLevelUpBuy", "the level-up buy pop-up does not open");
}

void Christmas2020MainUIController::OpenHelpFromTap(std::function<void()> next) {
  if (W().openHelp) W().openHelp(std::move(next));
  else engine::WarnSeamUnfilled("Christmas2020Windows::openHelp", "the help window does not open");
}

// The notice runs the bundle's stage animations when it closes.
void Christmas2020MainUIController::OpenTicketFromTap(std::function<void()> next) {
  if (const auto& open = W().openGoldenCouponNoticeThen) open(std::move(next));
  else
    engine::WarnSeamUnfilled("Christmas2020Windows::openGoldenCouponNoticeThen", "the golden-ticket notice does not open");
}

void Christmas2020MainUIController::OnTreeClick() {
  auto& m = M();
  // In the reward period a tap does nothing. Otherwise the tips take precedence over the streak
  // window, and a tap that matches neither case is ignored.
  if (m.IsActivityInReward()) return;
  if (m.IsShowMainTreeTips()) {
    ShowTreeTips();
    return;
  }
  if (m.IsOpenConstantWins() || m.IsJustFinishedConstantWins()) {
    const int w = m.GetConstantWins();
    Christmas2020WinStreaksController::Open(false, w, w, false, nullptr);
  }
}

void Christmas2020MainUIController::ShowTreeTips() {
  // A tap while the tips are up removes them, so the tree button works as a toggle.
  if (treeTips) {
    DestroyTreeTips();
    return;
  }
  if (!W().createTreeTips) {
    engine::WarnSeamUnfilled("Christmas2020Windows::createTreeTips", "the tree tips do not show");
    return;
  }
  // Stays 0 when the streak config has no rows or its first row is null. Otherwise the first row's
  // opening level goes through GetActivityLevelID, and the text shows that result instead of the
  // raw config value.
  int openLevel = 0;
  const auto& rows = M().config().winStreakConfig;
  if (!rows.empty() && rows.front()) openLevel = M().GetActivityLevelID(rows.front()->winStreakOpenLevel());
  const std::string text =
      ExtendMethods::FormatText(Localized("&key.UI_Christmas_winstreaks_tips_text"), openLevel);
  // The tips hang under the tree button, or under the window's own node when the layout has no
  // such button.
  treeTips = W().createTreeTips(_view.TreeButton ? _view.TreeButton->transform() : transform(), text);
}

void Christmas2020MainUIController::DestroyTreeTips() {
  if (treeTips) engine::Destroy(treeTips.Get());
  // Cleared by hand, so the next ShowTreeTips creates new tips without depending on when the
  // engine drops the destroyed object.
  treeTips = nullptr;
}

void Christmas2020MainUIController::OpenEndNotice() { Christmas2020EndNoticeController::OpenPlain(); }

// ---- guides ----------------------------------------------------------------------------------

void Christmas2020MainUIController::SendGuide(int step) { Christmas2020ActivityBI::Guide(step); }

bool Christmas2020MainUIController::OpenLevelUpBuyThen(std::function<void()> next) {
  const auto& open = W().openLevelUpBuyThen;
  if (!open) {
    engine::WarnSeamUnfilled("Christmas2020Windows::openLevelUpBuyThen", "the level-up buy pop-up does not open");
    // False tells the caller that no pop-up opened; `next` has not been run in that case.
    return false;
  }
  return open(_view.ArrowGroup.Get(), std::move(next));
}

bool Christmas2020MainUIController::OpenHelpThen(std::function<void()> next) {
  return W().openHelp && W().openHelp(std::move(next));
}

bool Christmas2020MainUIController::OpenGoldenTicketThen(std::function<void()>) {
  // The notice, when destroyed, asks this window for its next step.
  const auto& open = W().openGoldenCouponNoticeThen;
  return open && open(nullptr);
}

void Christmas2020MainUIController::TryStartWinStreaksEntranceGuide(std::function<void()> onComplete) {
  auto& m = M();
  // The guide needs state 1, a streak just finished, a window past its first opening and a visible
  // tree button. When one of these is missing, onComplete runs at once so that the steps waiting
  // behind this guide are not held up.
  if (m.state() != 1 || !m.IsJustFinishedConstantWins() || m_firstOpen || !Active(_view.TreeButton.Get())) {
    if (onComplete) onComplete();
    return;
  }
  GuideThen(
      0.2f, {.step = kGuideWinStreaks, .factor = 0.58f, .npcConst = 156},
      [](Christmas2020MainUIController& w) { return RectOf(w._view.TreeButton.Get()); }, nullptr,
      [](std::function<void()> next) {
        // The win count is read when this step runs, not when the guide was set up, so the streak
        // window gets the current number. The result reports whether that window opened.
        const int w = M().GetConstantWins();
        return Christmas2020WinStreaksController::Open(false, w, w, true, std::move(next)) != nullptr;
      },
      onComplete, onComplete);
}

// ---- animations ------------------------------------------------------------------------------

void Christmas2020MainUIController::PlayGoldenAppear() {
  // The clip may end after the window is gone, so the callback holds a Ref that it can test, not a
  // bare `this`.
  engine::Ref<Christmas2020MainUIController> self = this;
  auto apply = [self] {
    if (self) self->UpdateGoldenTicketState(M().goldenTicketState());
  };
  engine::Animator* a = _view.PassButtonGroup.Get();
  // With no animator, or when Play does not start the clip, the ticket state is applied straight
  // away; otherwise it waits for the clip's callback. In both cases the state is read from the
  // model at that moment.
  if (!a || !ExtendMethods::Play(a, "ButtonGroup_appear", [apply](engine::Animator*) { apply(); })) apply();
}

}  // namespace Corvane
