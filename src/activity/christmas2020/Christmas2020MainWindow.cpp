#include "activity/christmas2020/Christmas2020MainWindow.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/christmas2020/Christmas2020QuickPlayButton.h"
#include "activity/christmas2020/Christmas2020Stages.h"
#include "activity/seasonal/SeasonalHubMainWindowSteps.h"
#include "activity/ui/EventHubLayers.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "sdk/Utils.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/ExtendMethods.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUIController, Christmas2020MainUIController);

namespace Corvane {

template class SeasonalHubMainWindow<Christmas2020MainUIController, Christmas2020ActivityModel,
                                     Christmas2020ConfigManager, Christmas2020TrackTypes, Christmas2020MainUIView>;

namespace {

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
Christmas2020Windows& W() { return Christmas2020Windows::Instance(); }

engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Show(engine::Component* c, bool on) { Show(c ? c->gameObject() : nullptr, on); }
void Show(engine::Transform* t, bool on) { Show(t ? t->gameObject() : nullptr, on); }
std::string Localized(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }
bool Active(engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }

}  // namespace

// ---- hooks -----------------------------------------------------------------------------------

void Christmas2020MainUIController::Install() {
  auto& w = W();
  w.openMain = [](bool isAuto, bool showPlay) { OpenAuto(isAuto, showPlay); };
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
  if (bound_) return;
  bound_ = true;
  // A child the layout lacks is logged; the window goes on with the rest.
  _view.FindChildren(transform(), true);
  BindHeader(_view);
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
  OnTap(m_btnlevelBundle.Get(), [](auto& w) { w.OnLevelBundleClick(); });
  OnTap(_view.InformationButton.Get(), [](auto& w) { w.OnHelpClick(); });
  OnTap(_view.PurchasedButton.Get(), [](auto& w) { w.OnPurchasedClick(); });
  OnTap(_view.TreeButton.Get(), [](auto& w) { w.OnTreeClick(); });

  m_bottomCanvas = LinkTrackAndBottomBar(_view);
  if (engine::GameObject* schedule = _view.ScheduleGroup.Get())
    m_stages = Christmas2020StagesController::CreateWithNode(schedule->transform(), true, true);
  CreateRewards();
}

void Christmas2020MainUIController::CreateRewards() {
  Christmas2020MainUIScrollViewController* view = m_view.Get();
  m_rewards.clear();
  if (!view) return;
  view->Clear();
  m_viewIndexOffset = 0;
  const std::string templName = Christmas2020MainUIMiddleCellController::resName;
  auto layout = LoadUIResource(templName);
  int n = Christmas2020ActivityModel::MAIN_UI_CELL_POOL_COUNT;
  if (auto* front = Christmas2020MainUIFrontCellController::Create(_view.CardsContent.Get(), false, true)) {
    m_frontCell = front;
    if (view->AddChild(front, front, nullptr, true) && layout) {
      if (engine::GameObject* spare = activityui::InstantiateLayout(*layout, _view.CardsContent.Get()))
        if (auto* cell = Christmas2020MainUIMiddleCellController::CreateWithTemplate(_view.CardsContent.Get(), spare,
                                                                                     false, true, false)) {
          view->AddPoolElement(cell, cell, true);
          --n;
        }
    }
  }
  if (!layout) {
    M().LogError("MainUI failed to load reward template <b>[" + templName + "]</b>");
    view->fake(_view.FakeContent.Get());
    return;
  }
  // The template: one copy kept inactive, copied for every cell made here.
  engine::GameObject* templ = activityui::InstantiateLayout(*layout, transform());
  if (templ) templ->SetActive(false);
  const auto& rows = M().config().rewards;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto& row = rows[static_cast<size_t>(i)];
    if (!row) continue;
    std::shared_ptr<Christmas2020MainUIScrollViewElement> element;
    if (i > n) {
      element = view->AddChildTemplate(
          std::make_shared<Christmas2020MainUIScrollViewElement>(view, row, view->childCount(), false));
    } else if (auto* cell = Christmas2020MainUIMiddleCellController::Create(_view.CardsContent.Get(), templ)) {
      cell->gameObject()->SetActive(true);
      element = view->AddChild(cell, cell, row, false);
    }
    if (element) m_rewards.push_back(element);
  }
  if (templ) engine::Destroy(templ);
  view->fake(_view.FakeContent.Get());
}

void Christmas2020MainUIController::OnOpenWindow(const Args& args) {
  Bind();
  UIActivityWindow::OnOpenWindow(args);
  M().CheckConstantWinsNum();
  auto record = M().GetStorage();
  m_firstOpen = record && !record->OpenedWindow();
  if (record) record->OpenedWindow = true;
  Christmas2020ActivityBI::ShowMain(m_isAuto);
  inputState(false);
  Show(_view.ArrowGroup.Get(), false);
  Show(m_levelUpEffect.Get(), false);
  Show(m_levelProgressEffect.Get(), false);
  m_levelBundleState = 0;
  int level = 0;
  float progress = 0;
  m_playLevelupAnimation = M().GetLevelupCache(level, progress);
  m_playUnlockAnimation = M().NeedPlayUnlockAnimation();
  m_prepared = false;
  // A hide stopped the routines of the last opening, a sequence among them.
  m_opening = true;
  m_sequence = Sequence::None;
  if (!m_playLevelupAnimation) {
    level = M().currentLevel();
    progress = M().levelProgress();
  }
  Show(_view.MaskTop.Get(), true);
  UpdateLevelProgress(level, progress);
  UpdateGoldenTicketState(m_playUnlockAnimation ? false : M().goldenTicketState());
  UpdateLuckyDaysState();
  UpdateTreeButton();
  SetLevelGroupLayer(nullptr);

  AddListener(Christmas2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, EventListener([this](BaseEvent& e) {
                if (!e.datas.empty())
                  if (const bool* show = std::any_cast<bool>(&e.datas[0]); show && !*show) return;
                // A sweep under way already shows the ticket.
                if (m_sequence == Sequence::Golden) return;
                m_playUnlockAnimation = true;
                TryStartAnimation();
              }));
  AddListener(Christmas2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE, EventListener([this](BaseEvent&) { OnBuyLevelBundle(); }));
  AddListener(Christmas2020ActivityModel::EVENT_CLOSE_REWARD_UI, EventListener([this](BaseEvent& e) {
                const RewardUIClosed closed = ReadRewardUIClosed(e);
                OnRewardUIClose(closed.type, closed.level, closed.gold);
              }));
  AddListener(Christmas2020ActivityModel::EVENT_STATE_UPDATE, EventListener([this](BaseEvent&) { UpdateState(); }));
  AddListener(Christmas2020ActivityModel::EVENT_LUCKY_DAYS_STATE,
              EventListener([this](BaseEvent&) { UpdateLuckyDaysState(); }));
  Refresh();
  StartRoutine(Initialize());
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  if (!guide.IsFinished(kGuideButton)) guide.SaveStep(kGuideButton);
}

void Christmas2020MainUIController::OnCloseWindow(bool destroy) {
  Show(_view.MaskTop.Get(), false);
  StopCountDown();
  UIActivityWindow::OnCloseWindow(destroy);
}

void Christmas2020MainUIController::OnDestroy() {
  DestroyTreeTips();
  UIActivityWindow::OnDestroy();
}

void Christmas2020MainUIController::Refresh() {
  if (m_view) m_view->RebuildLayout();
  const float progress = BarValue();
  for (auto& e : m_rewards) e->UpdateState(m_currentLevel, progress, m_playUnlockAnimation);
  UpdateState();
  Dispatch(EVENT_REFRESH, {std::any(m_currentLevel), std::any(progress), std::any(m_playUnlockAnimation)});
}

// ---- header ----------------------------------------------------------------------------------

void Christmas2020MainUIController::UpdateGoldenTicketState(bool owned) {
  Show(_view.BuyButton.Get(), !owned);
  if (_view.PurchasedButton) Show(_view.PurchasedButton->transform()->Parent(), owned);
  Show(_view.LevelChargeEffects.Get(), !owned);
  if (_view.PassButtonGroup) _view.PassButtonGroup->SetEnabled(!owned);
}

void Christmas2020MainUIController::UpdateState() {
  const bool running = M().state() == 1;
  Show(_view.BattlePassEndGroup.Get(), !running);
  Show(m_btnlevelBundle.Get(), M().tokenStoreOpened());
  if (_view.BuyButton) _view.BuyButton->interactable = running;
  if (_view.PassButtonGroup) Show(_view.PassButtonGroup->gameObject(), running);
}

void Christmas2020MainUIController::UpdateTreeButton() {
  if (!_view.TreeNumText) return;
  auto& m = M();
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
  if (m.GetConstantWins() > 4 && m.IsClaimedTodayConstantWins()) {
    Show(_view.TreeNumBG.Get(), true);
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
  while (seconds > 0) {
    if (_view.TreeNumText)
      _view.TreeNumText->SetText(CorvaneKit::Utils::GetTimeString("%hh:%mm:%ss", static_cast<int32_t>(seconds)));
    co_await engine::WaitForSeconds{1.0};
    --seconds;
  }
  cdRunning_ = false;
  M().ForceClearAllState();
  UpdateTreeButton();
}

void Christmas2020MainUIController::StopCountDown() {
  if (!cdRunning_) return;
  cdRunning_ = false;
  StopRoutine(cdRoutine);
}

void Christmas2020MainUIController::SetLevelGroupLayer(engine::Canvas* reference) {
  engine::Canvas* canvas = m_levelCanvas.Get();
  if (!canvas) return;
  activityui::RaiseLevelGroup(canvas, reference);
  Show(m_btnlevelBundle.Get(), !reference && M().tokenStoreOpened());
  if (m_xx) Show(m_xx->transform()->Parent(), !reference && M().luckyDaysActived());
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

void Christmas2020MainUIController::OnLevelBundleClick() {
  engine::Ref<Christmas2020MainUIController> self = this;
  if (!W().toggleLevelUpBuy) {
    engine::WarnSeamUnfilled("Christmas2020Windows::toggleLevelUpBuy", "the level-up buy pop-up does not open");
    return;
  }
  W().toggleLevelUpBuy(_view.ArrowGroup.Get(), true, [self] {
    if (self) self->TryPlayBundleUnlockStageAnimations();
  });
}

void Christmas2020MainUIController::OnHelpClick() {
  engine::Ref<Christmas2020MainUIController> self = this;
  if (W().openHelp) W().openHelp([self] {
      if (self) self->TryPlayBundleUnlockStageAnimations();
    });
  else engine::WarnSeamUnfilled("Christmas2020Windows::openHelp", "the help window does not open");
  CloseLevelUpBuy();
  DestroyTreeTips();
}

void Christmas2020MainUIController::OnPurchasedClick() {
  // The notice runs the bundle's stage animations when it closes.
  engine::Ref<Christmas2020MainUIController> self = this;
  if (const auto& open = W().openGoldenCouponNoticeThen)
    open([self] {
      if (self) self->TryPlayBundleUnlockStageAnimations();
    });
  else
    engine::WarnSeamUnfilled("Christmas2020Windows::openGoldenCouponNoticeThen", "the golden-ticket notice does not open");
  CloseLevelUpBuy();
}

void Christmas2020MainUIController::OnTreeClick() {
  auto& m = M();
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
  if (treeTips) {
    DestroyTreeTips();
    return;
  }
  if (!W().createTreeTips) {
    engine::WarnSeamUnfilled("Christmas2020Windows::createTreeTips", "the tree tips do not show");
    return;
  }
  int openLevel = 0;
  const auto& rows = M().config().winStreakConfig;
  if (!rows.empty() && rows.front()) openLevel = M().GetActivityLevelID(rows.front()->winStreakOpenLevel());
  const std::string text =
      ExtendMethods::FormatText(Localized("&key.UI_Christmas_winstreaks_tips_text"), openLevel);
  treeTips = W().createTreeTips(_view.TreeButton ? _view.TreeButton->transform() : transform(), text);
}

void Christmas2020MainUIController::DestroyTreeTips() {
  if (treeTips) engine::Destroy(treeTips.Get());
  treeTips = nullptr;
}

void Christmas2020MainUIController::OnPlayClick(std::function<void()> onClose) {
  Christmas2020ActivityBI::ClickPlay(m_isAuto);
  if (M().state() == 1) {
    Christmas2020StartUIController::Open(false, std::move(onClose));
    return;
  }
  Christmas2020EndNoticeController::OpenPlain();
}

// ---- start-up, delays, scrolling ---------------------------------------------------------------

engine::Routine Christmas2020MainUIController::Initialize() {
  co_await engine::EndOfFrame{};
  ScrollToLevel(m_currentLevel - 1, 0, false, nullptr);
  UpdateFakeScroll();
  co_await engine::WaitForSeconds{1.0};
  m_opening = false;
  inputState(true);
  TryStartGuide();
}

void Christmas2020MainUIController::TryStartAnimation() {
  if (!gameObject()) return;
  // Asked while the opening routine waits or a sequence plays (a notice closed
  // by this window's own opening, a ticket delivered meanwhile): that one goes
  // on to what is pending when it ends, so the window is never announced ready
  // with input free in the middle of a sweep.
  if (Busy()) return;
  if (m_playUnlockAnimation) {
    StartRoutine(_PlayUnlockGoldenRewardAnimation());
    return;
  }
  if (!TryPlayUnlockStageAnimations()) {
    ScrollToLevel(M().currentLevel() - 1, 0, true, nullptr);
    Prepared();
  }
}

void Christmas2020MainUIController::OnBuyLevelBundle() {
  const int level = M().currentLevel();
  if (m_currentLevel < level) {
    if (level >= M().maxLevel()) {
      m_levelBundleState = 3;
      return;
    }
    if (m_levelBundleState < 2) m_levelBundleState = 2;
    return;
  }
  if (m_levelBundleState < 2) m_levelBundleState = 1;
}

bool Christmas2020MainUIController::TryPlayUnlockStageAnimations() {
  if (m_levelBundleState > 1) {
    TryPlayBundleUnlockStageAnimations();
    return true;
  }
  if (!m_playLevelupAnimation) return false;
  StartRoutine(_PlayUnlockStageAnimations(m_currentLevel, BarValue(), false));
  return true;
}

void Christmas2020MainUIController::TryPlayBundleUnlockStageAnimations() {
  if (m_levelBundleState < 2) return;
  const int noted = m_levelBundleState;
  m_levelBundleState = 0;
  int level = 0;
  float progress = 0;
  if (M().GetLevelupCache(level, progress)) {
    StartRoutine(_PlayUnlockStageAnimations(level, progress, noted != 3));
    return;
  }
  // Nothing to replay: the opening still ends, so input is never left locked.
  inputState(true);
  Prepared();
}

void Christmas2020MainUIController::Prepared() {
  if (m_prepared) return;
  m_prepared = true;
  M().Log("Main UI animation and guide completed!");
  Dispatch(EVENT_PREPARED);
  if (m_showPlay) OnPlayClick(nullptr);
}

void Christmas2020MainUIController::OnRewardUIClose(int type, int level, bool gold) {
  for (auto& e : m_rewards)
    if (e->reward() && e->reward()->level() == level) {
      e->OnCloseReward(type, gold);
      break;
    }
  if (level == 0 && !gold) {
    engine::Ref<Christmas2020MainUIController> self = this;
    TryStartLevelBundleGuide([self] {
      if (self) self->TryStartAnimation();
    });
  }
}

// ---- guides ----------------------------------------------------------------------------------

void Christmas2020MainUIController::TryStartGuide() {
  // The opening routine asks for the guides itself once it has waited.
  if (Busy()) return;
  using C = Christmas2020MainUIController;
  StartFirstGuideStep({{kGuideTrack, &C::TryStartRewardGuide},
                       {kGuideGetReward, &C::TryStartGetRewardGuide},
                       {kGuideLevelBundle, &C::TryStartLevelBundleGuide},
                       {kGuidePlay, &C::TryStartPlayGuide},
                       {kGuideGoldenTicket, &C::TryStartGoldenTicketGuide},
                       {kGuideWinStreaks, &C::TryStartWinStreaksEntranceGuide}});
}

namespace {
// A forced guide on `target`; a factor above 0 gives a rectangle of that share of the target's size.
WorldGuideData GuideOn(int step, engine::RectTransform* target, float factor, int tutorial, float npcScale) {
  WorldGuideData d;
  d.step = step;
  d.target = target ? target->gameObject() : nullptr;
  d.forceGuide = true;
  d.tutorialId = tutorial;
  d.npcScale = npcScale;
  if (factor > 0) {
    d.rectMask = true;
    if (target) d.rectSize = target->Size() * factor;
  }
  return d;
}
}  // namespace

void Christmas2020MainUIController::SendGuide(int step) { Christmas2020ActivityBI::Guide(step); }

void Christmas2020MainUIController::TryStartRewardGuide(std::function<void()> onComplete) {
  engine::Ref<Christmas2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.28f, [self, onComplete] {
    if (!self) return;
    engine::RectTransform* viewport = self->_view.CardsGroup ? self->_view.CardsGroup->viewport.Get() : nullptr;
    WorldGuideData d = GuideOn(kGuideTrack, viewport, 0.52f, kGuideTrack, self->Const(151));
    d.showArrow = false;
    d.outsideAsInside = true;
    auto next = [self, onComplete] {
      if (self) self->TryStartGetRewardGuide(onComplete);
    };
    d.callbackInside = next;
    d.callbackOutside = next;
    self->TryStartGuide(d, onComplete);
  }));
}

void Christmas2020MainUIController::TryStartGetRewardGuide(std::function<void()> onComplete) {
  if (M().GetRewardState(0, false, -1) != 2) {
    WorldGuideManager::Instance()->SaveStep(kGuideGetReward);
    TryStartLevelBundleGuide(std::move(onComplete));
    return;
  }
  ScrollToLevel(-1, 0, true, nullptr);
  engine::Ref<Christmas2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    Christmas2020MainUIMiddleCellController* cell = nullptr;
    for (const auto& e : self->m_rewards)
      if (e->reward() && e->reward()->level() == 0) {
        cell = self->CellOf(*e);
        break;
      }
    // No cell: the request has no target, the manager refuses it and the chain goes on.
    WorldGuideData d = GuideOn(kGuideGetReward, cell ? cell->freeNode() : nullptr, 0.54f, kGuideGetReward,
                               self->Const(152));
    engine::Ref<Christmas2020MainUIMiddleCellController> c = cell;
    if (cell) d.callbackInside = [c] {
        if (c) c->OnClickReward(false);
      };
    self->TryStartGuide(d, onComplete);
  }));
}

void Christmas2020MainUIController::TryStartLevelBundleGuide(std::function<void()> onComplete) {
  if (!Active(m_btnlevelBundle.Get())) {
    TryStartHelpGuide(std::move(onComplete));
    return;
  }
  engine::Ref<Christmas2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d =
        GuideOn(kGuideLevelBundle, RectOf(self->m_btnlevelBundle.Get()), 0.51f, kGuideLevelBundle, self->Const(153));
    d.isSave = false;
    d.outsideAsInside = true;
    d.callbackInside = [self, onComplete] {
      if (!self) return;
      auto& w = W();
      // The help step follows every close of the pop-up, and at once when it
      // does not open, so the chain always reaches its end.
      if (!w.openLevelUpBuyThen)
        engine::WarnSeamUnfilled("Christmas2020Windows::openLevelUpBuyThen", "the level-up buy pop-up does not open");
      else if (w.openLevelUpBuyThen(self->_view.ArrowGroup.Get(), [self, onComplete] {
                 if (self) self->TryStartHelpGuide(onComplete);
               }))
        return;
      self->TryStartHelpGuide(onComplete);
    };
    d.callbackOutside = [self, onComplete] {
      if (self) self->TryStartHelpGuide(onComplete);
    };
    self->TryStartGuide(d, onComplete);
  }));
}

void Christmas2020MainUIController::TryStartHelpGuide(std::function<void()> onComplete) {
  engine::Ref<Christmas2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d = GuideOn(kGuideLevelBundle, RectOf(self->_view.InformationButton.Get()), 0, -1, 1.f);
    d.hasCircle = true;
    d.radiusScale = 1.5f;
    d.outsideAsInside = true;
    d.callbackInside = [self, onComplete] {
      if (!self) return;
      auto next = [self, onComplete] {
        if (self) self->TryStartPlayGuide(onComplete);
      };
      if (!W().openHelp || !W().openHelp(next)) next();
    };
    d.callbackOutside = [self, onComplete] {
      if (self) self->TryStartPlayGuide(onComplete);
    };
    self->TryStartGuide(d, onComplete);
  }));
}

void Christmas2020MainUIController::TryStartPlayGuide(std::function<void()> onComplete) {
  if (M().state() != 1) {
    WorldGuideManager::Instance()->SaveStep(kGuidePlay);
    TryStartGoldenTicketGuide(std::move(onComplete));
    return;
  }
  engine::Ref<Christmas2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d = GuideOn(kGuidePlay, RectOf(self->_view.PlayButton.Get()), 0.58f, kGuidePlay, self->Const(154));
    d.outsideAsInside = true;
    auto next = [self, onComplete] {
      if (self) self->TryStartGoldenTicketGuide(onComplete);
    };
    d.callbackInside = [self, next] {
      if (self) self->OnPlayClick(next);
    };
    d.callbackOutside = next;
    self->TryStartGuide(d, onComplete);
  }));
}

void Christmas2020MainUIController::TryStartGoldenTicketGuide(std::function<void()> onComplete) {
  if (M().state() != 1 || M().goldenTicketState()) {
    WorldGuideManager::Instance()->SaveStep(kGuideGoldenTicket);
    if (onComplete) onComplete();
    return;
  }
  if (m_firstOpen || !Active(_view.BuyButton.Get())) {
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<Christmas2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d = GuideOn(kGuideGoldenTicket, RectOf(self->_view.BuyButton.Get()), 0.58f, kGuideGoldenTicket,
                               self->Const(155));
    d.outsideAsInside = true;
    d.callbackInside = [onComplete] {
      // The notice, when destroyed, asks this window for its next step; the
      // chain goes on at once when it does not open.
      const auto& open = W().openGoldenCouponNoticeThen;
      if (!open || !open(nullptr))
        if (onComplete) onComplete();
    };
    d.callbackOutside = onComplete;
    self->TryStartGuide(d, onComplete);
  }));
}

void Christmas2020MainUIController::TryStartWinStreaksEntranceGuide(std::function<void()> onComplete) {
  auto& m = M();
  if (m.state() != 1 || !m.IsJustFinishedConstantWins() || m_firstOpen || !Active(_view.TreeButton.Get())) {
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<Christmas2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d =
        GuideOn(kGuideWinStreaks, RectOf(self->_view.TreeButton.Get()), 0.58f, kGuideWinStreaks, self->Const(156));
    d.outsideAsInside = true;
    d.callbackInside = [onComplete] {
      const int w = M().GetConstantWins();
      if (!Christmas2020WinStreaksController::Open(false, w, w, true, onComplete) && onComplete) onComplete();
    };
    d.callbackOutside = onComplete;
    self->TryStartGuide(d, onComplete);
  }));
}

// ---- animations ------------------------------------------------------------------------------

void Christmas2020MainUIController::OnSequenceStart(bool golden) {
  m_sequence = golden ? Sequence::Golden : Sequence::Stage;
}

void Christmas2020MainUIController::PlayGoldenAppear() {
  engine::Ref<Christmas2020MainUIController> self = this;
  auto apply = [self] {
    if (self) self->UpdateGoldenTicketState(M().goldenTicketState());
  };
  engine::Animator* a = _view.PassButtonGroup.Get();
  if (!a || !ExtendMethods::Play(a, "ButtonGroup_appear", [apply](engine::Animator*) { apply(); })) apply();
}

void Christmas2020MainUIController::AfterSequence() {
  m_sequence = Sequence::None;
  inputState(true);
  // A ticket delivered while a level-up played gets its sweep now.
  if (m_playUnlockAnimation) {
    TryStartAnimation();
    return;
  }
  if (!TryPlayUnlockStageAnimations()) Prepared();
}

}  // namespace Corvane
