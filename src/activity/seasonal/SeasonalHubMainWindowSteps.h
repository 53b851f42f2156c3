/*
 * Takes a hub's home screen from its opening to the single "prepared" event. OnOpenWindow reads
 * the pending level-up and golden unlock from the model, draws the screen as it was before them,
 * locks input and starts Initialize, which frees input and asks for the guides. TryStartAnimation
 * plays what is pending, the golden sweep before a bundle or level-up replay, and OnSequenceEnd
 * either goes on to the next or calls Prepared. m_opening and m_sequence feed Busy(), by which an
 * edition with waitWhileBusy holds back requests made in between.
 */
#pragma once
// The steps of SeasonalHubMainWindow; included by an edition's home screen
// source (its window and binding complete), which instantiates it once:
//   template class SeasonalHubMainWindow<Window, Model, Config, Types, View>;
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "activity/seasonal/SeasonalHubMainWindow.h"
#include "activity/ui/ActivityUiSupport.h"
#include "activity/ui/EventHubLayers.h"
#include "activity/ui/LevelEventHubViews.h"
#include "app/BaseEvent.h"
#include "economy/WorldGuideData.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"

namespace Corvane {

namespace seasonalmain {
// Null is accepted here and in the overloads below, so callers can pass view parts that the
// edition's layout does not bind.
inline void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline void Show(engine::Component* c, bool on) { Show(c ? c->gameObject() : nullptr, on); }
inline void Show(engine::Transform* t, bool on) { Show(t ? t->gameObject() : nullptr, on); }
// Looks at the whole hierarchy: a button that is itself active under a hidden parent counts as
// inactive, and its guide step is passed over.
inline bool Active(engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
// A transform that is no RectTransform gives null too, which leads to a guide request without a
// target.
inline engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
}  // namespace seasonalmain

// Both macros only shorten the repeated template headings; they are undefined at the end so that
// they do not reach the including source.
#define SEASONAL_HUB_MAIN template <class Self, class Model, class Config, class Types, class View>
#define SEASONAL_HUB_MAIN_T SeasonalHubMainWindow<Self, Model, Config, Types, View>

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::inputState(bool value) {
  Window::inputState(value);
  // This member is a raycaster, so disabling it stops touches on the bottom part while that part
  // stays drawn.
  if (m_bottomCanvas) m_bottomCanvas->SetEnabled(value);
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::UpdateFakeScroll() { MatchFakeTrack(_view); }

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::PrivateAwake() { Me().Bind(); }

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::Update() { this->TickClockAndFakeTrack(_view); }

// ---- the track ----------------------------------------------------------------------------------

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::FillTrack() {
  typename Types::View* view = this->m_view.Get();
  // Emptied even when there is no view, so no element of an earlier track is left for Refresh to
  // walk over.
  this->m_rewards.clear();
  if (!view) return;
  view->Clear();
  this->m_viewIndexOffset = 0;
  const std::string templName = Cell::resName;
  auto layout = Window::LoadUIResource(templName);
  // Called before the layout is checked, so an edition's AddFrontCells must accept a null layout.
  // The cells it takes come off the pool: a pool of 10 with 1 front cell leaves 9.
  const int poolCount = Model::MAIN_UI_CELL_POOL_COUNT - Me().AddFrontCells(layout);
  if (!layout) {
    HubModel().LogError("MainUI failed to load reward template <b>[" + templName + "]</b>");
    if (Edition().trackWithoutTemplate) view->fake(_view.FakeContent.Get());
    return;
  }
  // The template: one copy kept inactive under the window, copied for every cell.
  engine::GameObject* templ = activityui::InstantiateLayout(*layout, this->transform());
  // Cells copied from an inactive template start inactive as well, which is why each one is
  // activated after its creation.
  if (templ) templ->SetActive(false);
  else if (!Edition().trackWithoutTemplate) return;
  const auto& rows = HubModel().config().rewards;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto& row = rows[static_cast<size_t>(i)];
    // A skipped row still uses up its index, so it counts towards the pool comparison below.
    if (!row || (!Edition().levelZeroOnTrack && row->level() == 0)) continue;
    std::shared_ptr<typename Sequences::Element> element;
    // With a poolCount of 9, rows 0 to 9 get a real cell here, and from row 10 on a row only gets
    // an element, with no cell created for it in this loop.
    if (i > poolCount) {
      element = view->AddChildTemplate(
          std::make_shared<typename Sequences::Element>(view, row, view->childCount(), false));
    } else if (auto* cell = Cell::Create(view->transform(), templ)) {
      cell->gameObject()->SetActive(true);
      element = view->AddChild(cell, cell, row, false);
    }
    // Failed creations are left out, because the loops over m_rewards use its elements without a
    // null check.
    if (element) this->m_rewards.push_back(element);
  }
  // Destroyed only after the loop, since each real cell is copied from it.
  if (templ) engine::Destroy(templ);
  view->fake(_view.FakeContent.Get());
}

// ---- the opening --------------------------------------------------------------------------------

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnOpenWindow(const typename Window::Args& args) {
  using seasonalmain::Show;
  // PrivateAwake has called Bind already and each opening calls it again, so an edition's Bind
  // must cope with repeated calls.
  Me().Bind();
  Window::OnOpenWindow(args);
  Me().BeforeOpening();
  auto record = HubModel().GetStorage();
  // Must be read before the next line sets the flag, or no opening would count as the first.
  // TryStartGoldenTicketGuide holds its step back on a first opening. Without a record this is
  // false.
  m_firstOpen = record && !record->OpenedWindow();
  if (record) record->OpenedWindow = true;
  Self::Bi::ShowMain(m_isAuto);
  // Locked from here until Initialize has waited, so that no tap lands on a screen still being
  // drawn.
  inputState(false);
  Show(_view.ArrowGroup.Get(), false);
  Show(this->m_levelUpEffect.Get(), false);
  Show(this->m_levelProgressEffect.Get(), false);
  this->m_levelBundleState = 0;
  // On success this fills the old level and bar with the values from before the level-up. With 4
  // cached and the model at 6, the header opens at 4 and the replay starts from there.
  this->m_playLevelupAnimation = HubModel().GetLevelupCache(m_oldLevel, m_oldProgress);
  this->m_playUnlockAnimation = HubModel().NeedPlayUnlockAnimation();
  m_prepared = false;
  // A hide stopped the routines of the last opening, a sequence among them.
  m_opening = true;
  // A value left over from the last opening would keep Busy() true, and with waitWhileBusy the
  // guides and animations would then be refused.
  m_sequence = Sequence::None;
  if (!this->m_playLevelupAnimation) {
    m_oldLevel = HubModel().currentLevel();
    m_oldProgress = HubModel().levelProgress();
  }
  this->UpdateLevelProgress(m_oldLevel, m_oldProgress);
  // While a golden sweep is pending the ticket is drawn as not owned, whatever the model says, so
  // that the sweep has something to reveal.
  UpdateGoldenTicketState(this->m_playUnlockAnimation ? false : HubModel().goldenTicketState());
  this->UpdateLuckyDaysState();
  Me().ShowOpeningParts();
  SetLevelGroupLayer(nullptr);

  // A first datum holding the bool false cancels the sweep. No data, or a datum of another type,
  // lets it go ahead, since the pointer form of any_cast then gives null.
  this->AddListener(Model::EVENT_BUY_GOLDEN_TICKET, EventListener([this](BaseEvent& e) {
                      if (!e.datas.empty())
                        if (const bool* show = std::any_cast<bool>(&e.datas[0]); show && !*show) return;
                      // A sweep under way already shows the ticket.
                      if (Edition().waitWhileBusy && m_sequence == Sequence::Golden) return;
                      // Noted before the call because TryStartAnimation may return at once while
                      // busy; OnSequenceEnd finds the flag later.
                      this->m_playUnlockAnimation = true;
                      TryStartAnimation();
                    }));
  this->AddListener(Model::EVENT_BUY_LEVEL_BUNDLE, EventListener([this](BaseEvent&) { OnBuyLevelBundle(); }));
  this->AddListener(Model::EVENT_CLOSE_REWARD_UI, EventListener([this](BaseEvent& e) {
                      const auto closed = Sequences::ReadRewardUIClosed(e);
                      OnRewardUIClose(closed.type, closed.level, closed.gold);
                    }));
  this->AddListener(Model::EVENT_STATE_UPDATE, EventListener([this](BaseEvent&) { UpdateState(); }));
  this->AddListener(Model::EVENT_LUCKY_DAYS_STATE, EventListener([this](BaseEvent&) { this->UpdateLuckyDaysState(); }));
  Refresh();
  this->StartRoutine(Initialize());
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  // Reaching this window by any route completes the entry button's step, so its TryShowGuide does
  // not ask for it again.
  if (!guide.IsFinished(Edition().entryGuideStep)) guide.SaveStep(Edition().entryGuideStep);
}

SEASONAL_HUB_MAIN int SEASONAL_HUB_MAIN_T::ShownLevel() const {
  return Edition().fromOpeningLevel ? m_oldLevel : this->m_currentLevel;
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::Refresh() {
  // The layout is rebuilt first, so the cells and the opening scroll that follows work on current
  // positions.
  if (this->m_view) this->m_view->RebuildLayout();
  const float progress = this->BarValue();
  const int level = ShownLevel();
  for (auto& e : this->m_rewards) e->UpdateState(level, progress, this->m_playUnlockAnimation);
  UpdateState();
  // Listeners get level, progress and pending unlock in this order. std::any needs the exact type
  // back, int and float for the first two, so changing a type here breaks them without a compile
  // error.
  Window::Dispatch(Edition().refreshEvent, {std::any(level),
                                              std::any(Edition().fromOpeningLevel ? m_oldProgress : progress),
                                              std::any(this->m_playUnlockAnimation)});
}

SEASONAL_HUB_MAIN engine::Routine SEASONAL_HUB_MAIN_T::Initialize() {
  // Gives the freshly filled track the rest of the frame to take its layout before the scroll
  // relies on it.
  co_await engine::EndOfFrame{};
  // The lead keeps some rows before the shown level in view: level 7 with a lead of 2 scrolls to
  // 5.
  this->ScrollToLevel(ShownLevel() - Self::kTrackLead, 0, false, nullptr);
  UpdateFakeScroll();
  co_await engine::WaitForSeconds{1.0};
  // Has to be cleared before TryStartGuide, which with waitWhileBusy returns while Busy() is true;
  // in the other order the opening would never go on.
  m_opening = false;
  inputState(true);
  TryStartGuide();
}

// ---- the header ---------------------------------------------------------------------------------

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::UpdateGoldenTicketState(bool owned) {
  using seasonalmain::Show;
  Show(_view.BuyButton.Get(), !owned);
  if (_view.PurchasedButton) Show(_view.PurchasedButton->transform()->Parent(), owned);
  Me().ShowTicketParts(owned);
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::UpdateState() {
  using seasonalmain::Show;
  const bool running = HubModel().state() == 1;
  Show(_view.BattlePassEndGroup.Get(), !running);
  // The bundle button follows the token store alone, not the running state, so it can be hidden
  // while the event runs.
  Show(this->m_btnlevelBundle.Get(), HubModel().tokenStoreOpened());
  // Only the touch is switched off here; whether the button is visible belongs to
  // UpdateGoldenTicketState.
  if (_view.BuyButton) _view.BuyButton->interactable = running;
  if (_view.PassButtonGroup) Show(_view.PassButtonGroup->gameObject(), running);
  Me().ShowStateParts(running);
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::SetLevelGroupLayer(engine::Canvas* reference) {
  using seasonalmain::Show;
  engine::Canvas* canvas = m_levelCanvas.Get();
  if (!canvas) return;
  activityui::RaiseLevelGroup(canvas, reference);
  // Restoring asks the model again instead of remembering the earlier visibility, so a store or
  // lucky period that ended while the group was raised stays hidden.
  Show(this->m_btnlevelBundle.Get(), !reference && HubModel().tokenStoreOpened());
  if (this->m_xx) Show(this->m_xx->transform()->Parent(), !reference && HubModel().luckyDaysActived());
}

// ---- the state machine --------------------------------------------------------------------------

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnPlayClick(std::function<void()> onClose) {
  // Reported before the state is checked, so a tap that leads to the end notice is counted too.
  Self::Bi::ClickPlay(m_isAuto);
  if (HubModel().state() == 1) {
    Self::StartWindow::Open(false, std::move(onClose));
    return;
  }
  // The callback goes to the start window alone; on this path it is not run.
  Self::OpenEndNotice();
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryStartAnimation() {
  // Reached from pop-up and reward callbacks, which can arrive when the window's object is already
  // gone.
  if (!this->gameObject()) return;
  // Asked while the opening routine waits or a sequence plays (a notice closed
  // by this window's own opening, a ticket delivered meanwhile): that one goes
  // on to what is pending when it ends, so the window is never announced ready
  // with input free in the middle of a sweep.
  if (Edition().waitWhileBusy && Busy()) return;
  // The golden sweep goes first; a level-up pending as well is picked up by OnSequenceEnd when the
  // sweep is over.
  if (this->m_playUnlockAnimation) {
    this->StartRoutine(this->_PlayUnlockGoldenRewardAnimation());
    return;
  }
  // With nothing to replay, the track scrolls to the current level and the opening ends at once,
  // without waiting for the scroll.
  if (!TryPlayUnlockStageAnimations()) {
    this->ScrollToLevel(HubModel().currentLevel() - Self::kTrackLead, 0, true, nullptr);
    Prepared();
  }
}

// Compares the level in the header with the model's. With the header at 5 and a top level of 30, a
// model at 8 notes 2 and a model at 30 notes 3; a header already at the model's level notes 1,
// which needs no replay. With keepHighestBundle a noted 3 is not lowered by a later purchase.
SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnBuyLevelBundle() {
  const int level = HubModel().currentLevel();
  int& state = this->m_levelBundleState;
  if (this->m_currentLevel < level) {
    if (level >= HubModel().maxLevel()) state = 3;
    else if (!Edition().keepHighestBundle || state < 2) state = 2;
    return;
  }
  if (!Edition().keepHighestBundle || state < 2) state = 1;
}

// True means that a bundle or level-up replay was asked for, and callers then leave Prepared
// alone. The bundle comes first because its replay reads the level-up cache itself.
SEASONAL_HUB_MAIN bool SEASONAL_HUB_MAIN_T::TryPlayUnlockStageAnimations() {
  if (this->m_levelBundleState > 1) {
    TryPlayBundleUnlockStageAnimations();
    return true;
  }
  if (!this->m_playLevelupAnimation) return false;
  if (Edition().fromOpeningLevel)
    this->StartRoutine(this->_PlayUnlockStageAnimations(m_oldLevel, m_oldProgress, false));
  else
    this->StartRoutine(this->_PlayUnlockStageAnimations(this->m_currentLevel, this->BarValue(), false));
  return true;
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryPlayBundleUnlockStageAnimations() {
  // Also runs as each of the tapped pop-ups closes, mostly with no bundle bought, so a state of 0
  // or 1 must pass without effect.
  if (this->m_levelBundleState < 2) return;
  // Read before the reset on the next line, which would otherwise make a top-level purchase look
  // like one below the top.
  const bool belowTop = this->m_levelBundleState != 3;
  // Cleared before the replay starts, so a second pop-up closing meanwhile does not start it
  // again.
  this->m_levelBundleState = 0;
  int level = 0;
  float progress = 0;
  if (HubModel().GetLevelupCache(level, progress)) {
    this->StartRoutine(this->_PlayUnlockStageAnimations(level, progress, belowTop));
    return;
  }
  if (!Edition().endWithoutCache) return;
  // Nothing to replay: the opening still ends, so input is never left locked.
  inputState(true);
  Prepared();
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::Prepared() {
  if (m_prepared) return;
  // Set before the dispatch, so a listener that leads back here cannot announce the same opening
  // twice; OnOpenWindow clears it for the next one.
  m_prepared = true;
  if (Edition().preparedWarns) HubModel().LogWarning("Main UI animation and guide completed!");
  else HubModel().Log("Main UI animation and guide completed!");
  Window::Dispatch(Edition().preparedEvent);
  if (m_showPlay) OnPlayClick(nullptr);
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnRewardUIClose(int type, int level, bool gold) {
  for (auto& e : this->m_rewards)
    if (e->reward() && e->reward()->level() == level) {
      // The level is matched against each element's row, and the search stops at the first hit.
      e->OnCloseReward(type, gold);
      break;
    }
  // Here the chain picks up again after the first reward's guide, whose tap only opens the reward.
  // The condition is the closing of that level's free reward, so it also holds when no guide led
  // to it.
  if (level == Edition().firstRewardLevel && !gold) {
    engine::Ref<Self> self(&Me());
    TryStartLevelBundleGuide([self] {
      if (self) self->TryStartAnimation();
    });
  }
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnSequenceStart(bool golden) {
  m_sequence = golden ? Sequence::Golden : Sequence::Stage;
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnSequenceEnd(bool golden) {
  // Cleared before anything is asked for below, because TryStartAnimation would otherwise see
  // Busy() and return.
  m_sequence = Sequence::None;
  inputState(true);
  if (Edition().waitWhileBusy) {
    // A ticket delivered while a level-up played gets its sweep now.
    if (this->m_playUnlockAnimation) {
      TryStartAnimation();
      return;
    }
    // Covers what came in during the sequence, such as a bundle bought meanwhile; Prepared follows
    // only when nothing is left to play.
    if (!TryPlayUnlockStageAnimations()) Prepared();
    return;
  }
  // Without waitWhileBusy only a golden sweep leads on to a level-up replay; the end of a stage
  // replay goes straight to Prepared.
  if (golden && TryPlayUnlockStageAnimations()) return;
  Prepared();
}

// ---- the taps that open a pop-up ---------------------------------------------------------------

SEASONAL_HUB_MAIN std::function<void()> SEASONAL_HUB_MAIN_T::StagesAfterPopup() {
  // A Ref and not a plain pointer, because the pop-up that keeps this callback may outlive the
  // window.
  engine::Ref<Self> self(&Me());
  return [self] {
    if (self) self->TryPlayBundleUnlockStageAnimations();
  };
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnHelpTap() {
  Me().OpenHelpFromTap(StagesAfterPopup());
  Me().CloseLevelUpBuy();
  Me().AfterHelpTap();
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnLevelBundleTap() { Me().ToggleLevelUpBuyThen(StagesAfterPopup()); }

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::OnTicketTap() {
  Me().OpenTicketFromTap(StagesAfterPopup());
  Me().CloseLevelUpBuy();
}

// ---- the guide chain ----------------------------------------------------------------------------

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryStartGuide() {
  // The opening routine asks for the guides itself once it has waited.
  if (Edition().waitWhileBusy && Busy()) return;
  using H = SeasonalHubMainWindow;
  const std::pair<int, GuideStep> extra = Me().ExtraGuideStep();
  // Help is not listed in either case, because the level bundle's step leads into it. The two
  // lists differ only in the edition's extra step at the end.
  if (extra.second)
    this->StartFirstGuideStep({{Edition().track.step, &H::TryStartTrackGuide},
                               {Edition().firstReward.step, &H::TryStartFirstRewardGuide},
                               {Edition().levelBundle.step, &H::TryStartLevelBundleGuide},
                               {Edition().play.step, &H::TryStartPlayGuide},
                               {Edition().goldenTicket.step, &H::TryStartGoldenTicketGuide},
                               extra});
  else
    this->StartFirstGuideStep({{Edition().track.step, &H::TryStartTrackGuide},
                               {Edition().firstReward.step, &H::TryStartFirstRewardGuide},
                               {Edition().levelBundle.step, &H::TryStartLevelBundleGuide},
                               {Edition().play.step, &H::TryStartPlayGuide},
                               {Edition().goldenTicket.step, &H::TryStartGoldenTicketGuide}});
}

SEASONAL_HUB_MAIN WorldGuideData SEASONAL_HUB_MAIN_T::GuideOn(const SeasonalHubGuideStep& s,
                                                              engine::RectTransform* target) const {
  WorldGuideData d;
  d.step = s.step;
  d.target = target ? target->gameObject() : nullptr;
  d.forceGuide = true;
  d.rectMask = s.rect;
  // A target of 200 by 80 with a factor of 1.5 gives a highlight of 300 by 120. Without a target
  // the size keeps its default.
  if (target) d.rectSize = target->Size() * s.factor;
  d.offset = s.offset;
  d.hasCircle = s.circle;
  if (s.npcConst > 0) {
    d.tutorialId = s.step;
    d.npcScale = this->Const(s.npcConst);
  }
  return d;
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::GuideThen(float wait, SeasonalHubGuideStep s, GuideTarget target,
                                                std::function<void(WorldGuideData&)> adjust,
                                                std::function<bool(std::function<void()>)> open,
                                                std::function<void()> next, std::function<void()> onComplete) {
  engine::Ref<Self> self(&Me());
  // The target is passed as a function and looked up after the wait, so the guide points at what
  // exists then and not at what existed when the step was asked for.
  this->StartRoutine(this->DelayLockThen(wait, [self, s, target, adjust = std::move(adjust), open = std::move(open),
                                                next = std::move(next), onComplete = std::move(onComplete)] {
    if (!self) return;
    WorldGuideData d = self->GuideOn(s, target(*self));
    d.outsideAsInside = true;
    // Runs after the shared settings, so an edition's step can change those, but before the two
    // callbacks are set, which it therefore cannot replace.
    if (adjust) adjust(d);
    d.callbackInside = [open, next] {
      // `next` runs once either way: when `open` returns true the pop-up has it and runs it on
      // closing, otherwise it runs here.
      if ((!open || !open(next)) && next) next();
    };
    d.callbackOutside = next;
    self->TryStartGuide(d, onComplete);
  }));
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryStartTrackGuide(std::function<void()> onComplete) {
  // onComplete goes both into this step's request and into `next`, which hands it to the following
  // step, so it travels down the whole chain.
  engine::Ref<Self> self(&Me());
  GuideThen(
      0.28f, Edition().track,
      [](Self& w) { return w._view.CardsGroup ? w._view.CardsGroup->viewport.Get() : nullptr; },
      [](WorldGuideData& d) { d.showArrow = false; }, nullptr,
      [self, onComplete] {
        if (self) self->TryStartFirstRewardGuide(onComplete);
      },
      onComplete);
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryStartFirstRewardGuide(std::function<void()> onComplete) {
  // In any state but 2 the step is saved as done without being shown, and the chain moves on to
  // the level bundle.
  if (HubModel().GetRewardState(Edition().firstRewardLevel, false, -1) != 2) {
    WorldGuideManager::Instance()->SaveStep(Edition().firstReward.step);
    TryStartLevelBundleGuide(std::move(onComplete));
    return;
  }
  // The callers' usual argument is a level minus the lead, so minus the lead alone stands for
  // level 0, the start of the track.
  if (!Edition().firstRewardAfterWait) this->ScrollToLevel(-Self::kTrackLead, 0, true, nullptr);
  engine::Ref<Self> self(&Me());
  this->StartRoutine(this->DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    if (Edition().firstRewardAfterWait) self->ScrollToLevel(-Self::kTrackLead, 0, true, nullptr);
    Cell* cell = nullptr;
    for (const auto& e : self->m_rewards)
      if (e->reward() && e->reward()->level() == Edition().firstRewardLevel && e->valid()) {
        // Only an element that passes valid() is taken, since a row beyond the pool may have no
        // cell to point at.
        cell = Sequences::CellOf(*e);
        break;
      }
    engine::RectTransform* node = cell ? cell->freeNode() : nullptr;
    if (!node && Edition().firstRewardAfterWait) {
      // No cell shows the level: the step is skipped, the chain goes on.
      self->TryStartLevelBundleGuide(onComplete);
      return;
    }
    // No cell: the request has no target, the manager refuses it and the chain ends.
    WorldGuideData d = self->GuideOn(Edition().firstReward, node);
    // The tap comes later than this code, and the Ref lets the callback notice a cell destroyed by
    // then.
    engine::Ref<Cell> c = cell;
    // The tap goes to the free side, hence false. No next step is set here, because
    // OnRewardUIClose resumes the chain once the reward has been closed.
    if (cell) d.callbackInside = [c] {
        if (c) c->OnClickReward(false);
      };
    self->TryStartGuide(d, onComplete);
  }));
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryStartLevelBundleGuide(std::function<void()> onComplete) {
  // A hidden bundle button passes over the step without saving it, so it can still be shown at a
  // later opening.
  if (!seasonalmain::Active(this->m_btnlevelBundle.Get())) {
    TryStartHelpGuide(std::move(onComplete));
    return;
  }
  engine::Ref<Self> self(&Me());
  // The help step follows every close of the pop-up, and at once when it
  // does not open, so the chain always reaches its end.
  GuideThen(
      0.2f, Edition().levelBundle, [](Self& w) { return seasonalmain::RectOf(w.m_btnlevelBundle.Get()); },
      [](WorldGuideData& d) { d.isSave = false; },
      [self](std::function<void()> next) { return self && self->OpenLevelUpBuyThen(std::move(next)); },
      [self, onComplete] {
        if (self) self->TryStartHelpGuide(onComplete);
      },
      onComplete);
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryStartHelpGuide(std::function<void()> onComplete) {
  // Held as a Ref by both callbacks below, the one that opens the help and the one that moves on
  // to the play step, as either may run after the window is gone.
  engine::Ref<Self> self(&Me());
  GuideThen(
      0.2f, Edition().help, [](Self& w) { return seasonalmain::RectOf(w._view.InformationButton.Get()); },
      [](WorldGuideData& d) { d.radiusScale = 1.5f; },
      [self](std::function<void()> next) { return self && self->OpenHelpThen(std::move(next)); },
      [self, onComplete] {
        if (self) self->TryStartPlayGuide(onComplete);
      },
      onComplete);
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryStartPlayGuide(std::function<void()> onComplete) {
  if (HubModel().state() != 1) {
    // Outside state 1 there is no level to start, so the step is saved as done and the ticket's
    // step decides how the chain ends.
    WorldGuideManager::Instance()->SaveStep(Edition().play.step);
    TryStartGoldenTicketGuide(std::move(onComplete));
    return;
  }
  engine::Ref<Self> self(&Me());
  GuideThen(
      0.2f, Edition().play, [](Self& w) { return seasonalmain::RectOf(w._view.PlayButton.Get()); }, nullptr,
      [self](std::function<void()> next) {
        if (self) self->OnPlayClick(std::move(next));
        // Reports the tap as handled, so GuideThen does not run `next` at once; it waits for the
        // start window to close.
        return true;
      },
      [self, onComplete] {
        if (self) self->TryStartGoldenTicketGuide(onComplete);
      },
      onComplete);
}

SEASONAL_HUB_MAIN void SEASONAL_HUB_MAIN_T::TryStartGoldenTicketGuide(std::function<void()> onComplete) {
  // Both cases settle the step for good, so it is saved: the event is not running, or the ticket
  // is already owned.
  if (HubModel().state() != 1 || HubModel().goldenTicketState()) {
    WorldGuideManager::Instance()->SaveStep(Edition().goldenTicket.step);
    if (onComplete) onComplete();
    return;
  }
  // Here the step is only put off. Nothing is saved, so a later opening with the buy button
  // visible can still show it.
  if (m_firstOpen || !seasonalmain::Active(_view.BuyButton.Get())) {
    if (onComplete) onComplete();
    return;
  }
  // The last of the fixed steps: onComplete serves as `next` too, so closing the ticket's pop-up,
  // or its failure to open, ends the chain.
  GuideThen(
      0.2f, Edition().goldenTicket, [](Self& w) { return seasonalmain::RectOf(w._view.BuyButton.Get()); }, nullptr,
      [](std::function<void()> next) { return Self::OpenGoldenTicketThen(std::move(next)); }, onComplete, onComplete);
}

#undef SEASONAL_HUB_MAIN_T
#undef SEASONAL_HUB_MAIN

}  // namespace Corvane
