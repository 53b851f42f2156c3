#include "activity/halloween2020/Halloween2020MainWindow.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020Stages.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/seasonal/SeasonalHubMainWindowSteps.h"
#include "activity/ui/EventHubLayers.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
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
#include "storage/StorageLevelEventRecords.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020MainUIController, Halloween2020MainUIController);

namespace Corvane {

template class SeasonalHubMainWindow<Halloween2020MainUIController, Halloween2020ActivityModel,
                                     Halloween2020ConfigManager, Halloween2020TrackTypes, Halloween2020MainUIView>;

namespace {

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

using halloween2020ui::Show;
void Show(engine::Component* c, bool on) { Show(c ? c->gameObject() : nullptr, on); }

}  // namespace

// ---- opening ---------------------------------------------------------------------------------

Halloween2020MainUIController* Halloween2020MainUIController::OpenAuto(bool isAuto) {
  m_isAuto = isAuto;
  return Open(UIWindowType::Normal);
}

Halloween2020MainUIView::Halloween2020MainUIView() {
  BindBase("MainUIFrontCell/GoldPassGroup", GoldPassGroup);
  BindBase("LevelProgressGroup/LuckyDaysIcon", LuckyDaysIcon);
  BindBase("PassBuyAreaGroup/ButtonGroup/LevelChargeButtonGroup/Effects", GoldenActiveEffect);
}

void Halloween2020MainUIController::Bind() {
  if (bound_) return;
  bound_ = true;
  // A child the layout lacks is logged; the window goes on with the rest.
  _view.FindChildren(transform(), true);
  BindHeader(_view);
  m_levelCanvas = activityui::MakeLevelGroupCanvas(_view.LevelProgressGroup.Get());
  if (_view.CardsContent)
    m_view = _view.CardsContent->gameObject()->GetOrAddComponent<Halloween2020MainUIScrollViewController>();

  OnTap(_view.CloseButton.Get(), [](auto& w) { w.OnCloseClick(); });
  OnTap(_view.PlayButton.Get(), [](auto& w) { w.OnPlayClick(nullptr); });
  OnTap(_view.ReadingGlassButton.Get(), [](auto&) {
    Halloween2020CompleteShowController::Open();
    Halloween2020ActivityBI::ClickMainUIGallery();
  });
  OnTap(_view.GoldPassGroup.Get(), [](auto& w) { w.OnGoldenTicketClick(true); });
  OnTap(_view.BuyButton.Get(), [](auto& w) { w.OnGoldenTicketClick(false); });
  OnTap(_view.PurchasedButton.Get(), [](auto& w) { w.OnGoldenTicketClick(true); });
  OnTap(m_btnlevelBundle.Get(), [](auto& w) { w.OnLevelBundleClick(); });
  OnTap(_view.InformationButton.Get(), [](auto& w) { w.OnHelpClick(); });

  m_bottomCanvas = LinkTrackAndBottomBar(_view);
  if (engine::GameObject* schedule = _view.ScheduleGroup.Get())
    m_stages = Halloween2020StagesController::CreateWithNode(schedule->transform(), false, true);
  if (_view.LuckyDaysIcon)
    Halloween2020LuckyDaysIconController::CreateWithNode(_view.LuckyDaysIcon->transform(), false, true);
  FillTrack();
}

void Halloween2020MainUIController::FillTrack() {
  Halloween2020MainUIScrollViewController* view = m_view.Get();
  if (!view) return;
  view->Clear();
  m_rewards.clear();
  m_viewIndexOffset = 0;
  auto layout = LoadUIResource(Halloween2020MainUIMiddleCellController::resName);
  if (!layout) {
    M().LogError("MainUI failed to load reward template <b>[" + Halloween2020MainUIMiddleCellController::resName +
                 "]</b>");
    return;
  }
  // The template: one copy kept inactive under the window, copied for every cell.
  engine::GameObject* templ = activityui::InstantiateLayout(*layout, transform());
  if (!templ) return;
  templ->SetActive(false);
  const int poolCount = Halloween2020ActivityModel::MAIN_UI_CELL_POOL_COUNT;
  const auto& rows = M().config().rewards;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto& row = rows[static_cast<size_t>(i)];
    if (!row || row->level() == 0) continue;
    std::shared_ptr<Halloween2020MainUIScrollViewElement> element;
    if (i <= poolCount) {
      if (auto* cell = Halloween2020MainUIMiddleCellController::Create(view->transform(), templ)) {
        cell->gameObject()->SetActive(true);
        element = view->AddChild(cell, cell, row, false);
      }
    } else {
      element = view->AddChildTemplate(
          std::make_shared<Halloween2020MainUIScrollViewElement>(view, row, view->childCount(), false));
    }
    if (element) m_rewards.push_back(element);
  }
  engine::Destroy(templ);
  view->fake(_view.FakeContent.Get());
}

void Halloween2020MainUIController::OnOpenWindow(const Args& args) {
  Bind();
  UIActivityWindow::OnOpenWindow(args);
  Halloween2020MainWindowLink::Set(this);
  auto record = M().GetStorage();
  m_firstOpen = record && !record->OpenedWindow();
  if (record) record->OpenedWindow = true;
  Halloween2020ActivityBI::ShowMain(m_isAuto);
  inputState(false);
  Show(_view.ArrowGroup.Get(), false);
  Show(m_levelUpEffect.Get(), false);
  Show(m_levelProgressEffect.Get(), false);
  Show(_view.GoldenActiveEffect.Get(), false);
  if (_view.PassButtonGroup) _view.PassButtonGroup->SetEnabled(true);
  m_levelBundleState = 0;
  m_playLevelupAnimation = M().GetLevelupCache(m_oldLevel, m_oldProgress);
  m_playUnlockAnimation = M().NeedPlayUnlockAnimation();
  m_prepared = false;
  if (!m_playLevelupAnimation) {
    m_oldLevel = M().currentLevel();
    m_oldProgress = M().levelProgress();
  }
  UpdateLevelProgress(m_oldLevel, m_oldProgress);
  UpdateGoldenTicketState(m_playUnlockAnimation ? false : M().goldenTicketState());
  UpdateLuckyDaysState();
  SetLevelGroupLayer(nullptr);

  AddListener(Halloween2020ActivityModel::EVENT_BUY_GOLDEN_TICKET, EventListener([this](BaseEvent& e) {
                if (!e.datas.empty())
                  if (const bool* noNotice = std::any_cast<bool>(&e.datas[0]); noNotice && !*noNotice) return;
                m_playUnlockAnimation = true;
                TryStartAnimation();
              }));
  AddListener(Halloween2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE, EventListener([this](BaseEvent&) {
                if (M().currentLevel() > m_currentLevel) m_levelBundleState = M().currentLevel() >= M().maxLevel() ? 3 : 2;
                else m_levelBundleState = 1;
              }));
  AddListener(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI, EventListener([this](BaseEvent& e) {
                const RewardUIClosed closed = ReadRewardUIClosed(e);
                OnRewardUIClose(closed.type, closed.level, closed.gold);
              }));
  AddListener(Halloween2020ActivityModel::EVENT_STATE_UPDATE, EventListener([this](BaseEvent&) { UpdateState(); }));
  AddListener(Halloween2020ActivityModel::EVENT_LUCKY_DAYS_STATE,
              EventListener([this](BaseEvent&) { UpdateLuckyDaysState(); }));
  Refresh();
  StartRoutine(Initialize());
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  if (!guide.IsFinished(Halloween2020ButtonController::kGuideStep))
    guide.SaveStep(Halloween2020ButtonController::kGuideStep);
}

void Halloween2020MainUIController::OnCloseWindow(bool destroy) {
  if (Halloween2020MainWindowLink::Get() == this) Halloween2020MainWindowLink::Set(nullptr);
  UIActivityWindow::OnCloseWindow(destroy);
}

void Halloween2020MainUIController::OnDestroy() {
  // The token store must never reach a window that is gone.
  if (Halloween2020MainWindowLink::Get() == this) Halloween2020MainWindowLink::Set(nullptr);
  UIActivityWindow::OnDestroy();
}

void Halloween2020MainUIController::Refresh() {
  if (m_view) m_view->RebuildLayout();
  const float progress = BarValue();
  for (auto& e : m_rewards) e->UpdateState(m_oldLevel, progress, m_playUnlockAnimation);
  UpdateState();
  Dispatch(kRefresh, {std::any(m_oldLevel), std::any(m_oldProgress), std::any(m_playUnlockAnimation)});
}

// ---- header ----------------------------------------------------------------------------------

void Halloween2020MainUIController::UpdateGoldenTicketState(bool actived) {
  Show(_view.BuyButton.Get(), !actived);
  if (_view.PurchasedButton) Show(_view.PurchasedButton->transform()->Parent(), actived);
}

void Halloween2020MainUIController::UpdateState() {
  const bool running = M().state() == 1;
  Show(_view.BattlePassEndGroup.Get(), !running);
  Show(m_btnlevelBundle.Get(), M().tokenStoreOpened());
  if (_view.BuyButton) _view.BuyButton->interactable = running;
  if (_view.GoldPassGroup) _view.GoldPassGroup->interactable = running;
  if (_view.PassButtonGroup) {
    _view.PassButtonGroup->gameObject()->SetActive(running);
    _view.PassButtonGroup->SetEnabled(!M().goldenTicketState());
  }
}

void Halloween2020MainUIController::SetLevelGroupLayer(engine::Canvas* reference) {
  engine::Canvas* canvas = m_levelCanvas.Get();
  if (!canvas) return;
  activityui::RaiseLevelGroup(canvas, reference);
  if (reference) {
    Show(m_btnlevelBundle.Get(), false);
    if (m_xx) Show(m_xx->transform()->Parent(), false);
    return;
  }
  Show(m_btnlevelBundle.Get(), M().tokenStoreOpened());
  if (m_xx) Show(m_xx->transform()->Parent(), M().luckyDaysActived());
}

engine::Transform* Halloween2020MainUIController::Halloween2020Icon() { return _view.CurrencyIcon.Get(); }

// ---- buttons ---------------------------------------------------------------------------------

void Halloween2020MainUIController::CloseLevelUpBuy() {
  if (Halloween2020LevelUpBuyController::Get()) Halloween2020LevelUpBuyController::Close(true, true);
}

void Halloween2020MainUIController::OnCloseClick() {
  CloseLevelUpBuy();
  Hide(true, false);
}

void Halloween2020MainUIController::OnGoldenTicketClick(bool withClose) {
  if (!withClose) {
    Halloween2020BuyController::Open();
    return;
  }
  engine::Ref<Halloween2020MainUIController> self = this;
  Halloween2020BuyController::Open([self] {
    if (self) self->TryPlayBundleUnlockStageAnimations();
  });
  CloseLevelUpBuy();
}

void Halloween2020MainUIController::OnHelpClick() {
  engine::Ref<Halloween2020MainUIController> self = this;
  if (auto* help = Halloween2020MainHelpController::Open(UIWindowType::PopupTip))
    help->onClose = [self] {
      if (self) self->TryPlayBundleUnlockStageAnimations();
    };
  CloseLevelUpBuy();
}

void Halloween2020MainUIController::OnLevelBundleClick() {
  engine::Ref<Halloween2020MainUIController> self = this;
  engine::GameObject* arrow = _view.ArrowGroup ? _view.ArrowGroup->gameObject() : nullptr;
  Halloween2020LevelUpBuyController::ShowHide(arrow, true, [self] {
    if (self) self->TryPlayBundleUnlockStageAnimations();
  });
}

void Halloween2020MainUIController::OnPlayClick(std::function<void()> onClose) {
  Halloween2020ActivityBI::ClickPlay(m_isAuto);
  if (M().state() == 1) {
    Halloween2020StartUIController::Open(false, std::move(onClose));
    return;
  }
  UIManager::Instance()->OpenWindow<Halloween2020EndNoticeController>(Halloween2020EndNoticeController::kPath,
                                                                      UIWindowType::PopupTip);
}

// ---- start-up, delays, scrolling ---------------------------------------------------------------

engine::Routine Halloween2020MainUIController::Initialize() {
  co_await engine::EndOfFrame{};
  ScrollToLevel(m_oldLevel - 2, 0, false, nullptr);
  UpdateFakeScroll();
  co_await engine::WaitForSeconds{1.0};
  inputState(true);
  TryStartGuide();
}

void Halloween2020MainUIController::TryStartAnimation() {
  if (!gameObject()) return;
  if (m_playUnlockAnimation) {
    StartRoutine(_PlayUnlockGoldenRewardAnimation());
    return;
  }
  if (!TryPlayUnlockStageAnimations()) {
    ScrollToLevel(M().currentLevel() - 2, 0, true, nullptr);
    Prepared();
  }
}

bool Halloween2020MainUIController::TryPlayUnlockStageAnimations() {
  if (m_levelBundleState > 1) {
    TryPlayBundleUnlockStageAnimations();
    return true;
  }
  if (m_playLevelupAnimation) {
    StartUnlockStageAnimations(m_oldLevel, m_oldProgress, false);
    return true;
  }
  return false;
}

void Halloween2020MainUIController::TryPlayBundleUnlockStageAnimations() {
  if (m_levelBundleState != 2 && m_levelBundleState != 3) return;
  const bool bundle = m_levelBundleState == 2;
  m_levelBundleState = 0;
  int oldLevel = 0;
  float oldProgress = 0;
  if (M().GetLevelupCache(oldLevel, oldProgress)) StartUnlockStageAnimations(oldLevel, oldProgress, bundle);
}

void Halloween2020MainUIController::StartUnlockStageAnimations(int oldLevel, float oldProgress, bool bundle) {
  StartRoutine(_PlayUnlockStageAnimations(oldLevel, oldProgress, bundle));
}

void Halloween2020MainUIController::Prepared() {
  if (m_prepared) return;
  m_prepared = true;
  M().LogWarning("Main UI animation and guide completed!");
  Dispatch(kPrepared);
}

void Halloween2020MainUIController::OnRewardUIClose(int type, int level, bool gold) {
  for (auto& e : m_rewards)
    if (e->reward() && e->reward()->level() == level) {
      e->OnCloseReward(type, gold);
      break;
    }
  if (level == 1 && !gold) {
    engine::Ref<Halloween2020MainUIController> self = this;
    StartLevelUpBuyGuide([self] {
      if (self) self->TryStartAnimation();
    });
  }
}

// ---- guides ----------------------------------------------------------------------------------

void Halloween2020MainUIController::TryStartGuide() {
  using H = Halloween2020MainUIController;
  StartFirstGuideStep({{kGuideTrack, &H::StartTrackGuide},
                       {kGuideFirstReward, &H::StartFirstRewardGuide},
                       {kGuideLevelUpBuy, &H::StartLevelUpBuyGuide},
                       {kGuidePlay, &H::StartPlayGuide},
                       {kGuideGoldenTicket, &H::StartGoldenTicketGuide}});
}

namespace {
// A forced guide on `target` with the highlight sized by `factor`.
WorldGuideData GuideOn(int step, engine::RectTransform* target, float factor, bool rect) {
  WorldGuideData d;
  d.step = step;
  d.target = target ? target->gameObject() : nullptr;
  d.forceGuide = true;
  d.rectMask = rect;
  if (target) d.rectSize = target->Size() * factor;
  return d;
}
engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
}  // namespace

void Halloween2020MainUIController::SendGuide(int step) { Halloween2020ActivityBI::Guide(step); }

void Halloween2020MainUIController::StartTrackGuide(std::function<void()> onComplete) {
  engine::Ref<Halloween2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.28f, [self, onComplete] {
    if (!self) return;
    engine::RectTransform* viewport = self->_view.CardsGroup ? self->_view.CardsGroup->viewport.Get() : nullptr;
    WorldGuideData d = GuideOn(kGuideTrack, viewport, 0.52f, true);
    d.showArrow = false;
    d.tutorialId = kGuideTrack;
    d.npcScale = self->Const(151);
    d.outsideAsInside = true;
    auto next = [self, onComplete] {
      if (self) self->StartFirstRewardGuide(onComplete);
    };
    d.callbackInside = next;
    d.callbackOutside = next;
    self->TryStartGuide(d, onComplete);
  }));
}

Halloween2020MainUIMiddleCellController* Halloween2020MainUIController::CellOfLevel(int level) const {
  for (const auto& e : m_rewards)
    if (e->reward() && e->reward()->level() == level && e->valid()) return CellOf(*e);
  return nullptr;
}

void Halloween2020MainUIController::StartFirstRewardGuide(std::function<void()> onComplete) {
  if (M().GetRewardState(1, false, -1) != 2) {
    WorldGuideManager::Instance()->SaveStep(kGuideFirstReward);
    StartLevelUpBuyGuide(std::move(onComplete));
    return;
  }
  engine::Ref<Halloween2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    self->ScrollToLevel(-2, 0, true, nullptr);
    Halloween2020MainUIMiddleCellController* cell = self->CellOfLevel(1);
    if (!cell || !cell->freeNode()) {
      // No cell shows level 1: the step is skipped, the chain goes on.
      self->StartLevelUpBuyGuide(onComplete);
      return;
    }
    WorldGuideData d = GuideOn(kGuideFirstReward, cell->freeNode(), 0.54f, true);
    d.tutorialId = kGuideFirstReward;
    d.npcScale = self->Const(152);
    engine::Ref<Halloween2020MainUIMiddleCellController> c = cell;
    d.callbackInside = [c] {
      if (c) c->OnClickReward(false);
    };
    self->TryStartGuide(d, onComplete);
  }));
}

void Halloween2020MainUIController::StartLevelUpBuyGuide(std::function<void()> onComplete) {
  if (!m_btnlevelBundle || !m_btnlevelBundle->gameObject()->ActiveInHierarchy()) {
    StartHelpGuide(std::move(onComplete));
    return;
  }
  engine::Ref<Halloween2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d = GuideOn(kGuideLevelUpBuy, RectOf(self->m_btnlevelBundle.Get()), 0.51f, true);
    d.offset = {-20, 0};
    d.tutorialId = kGuideLevelUpBuy;
    d.npcScale = self->Const(153);
    d.isSave = false;
    d.outsideAsInside = true;
    d.callbackInside = [self, onComplete] {
      if (!self) return;
      if (Halloween2020LevelUpBuyController::Get()) Halloween2020LevelUpBuyController::Close(false, true);
      engine::GameObject* arrow = self->_view.ArrowGroup ? self->_view.ArrowGroup->gameObject() : nullptr;
      if (auto* store = Halloween2020LevelUpBuyController::ShowHide(arrow, false, nullptr))
        store->onClose = [self, onComplete] {
          if (self) self->StartHelpGuide(onComplete);
        };
      else self->StartHelpGuide(onComplete);
    };
    d.callbackOutside = [self, onComplete] {
      if (self) self->StartHelpGuide(onComplete);
    };
    self->TryStartGuide(d, onComplete);
  }));
}

void Halloween2020MainUIController::StartHelpGuide(std::function<void()> onComplete) {
  engine::Ref<Halloween2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d = GuideOn(kGuideLevelUpBuy, RectOf(self->_view.InformationButton.Get()), 1.f, false);
    d.radiusScale = 1.5f;
    d.outsideAsInside = true;
    d.callbackInside = [self, onComplete] {
      if (!self) return;
      if (auto* help = Halloween2020MainHelpController::Open(UIWindowType::PopupTip))
        help->onClose = [self, onComplete] {
          if (self) self->StartPlayGuide(onComplete);
        };
      else self->StartPlayGuide(onComplete);
    };
    d.callbackOutside = [self, onComplete] {
      if (self) self->StartPlayGuide(onComplete);
    };
    self->TryStartGuide(d, onComplete);
  }));
}

void Halloween2020MainUIController::StartPlayGuide(std::function<void()> onComplete) {
  if (M().state() != 1) {
    WorldGuideManager::Instance()->SaveStep(kGuidePlay);
    StartGoldenTicketGuide(std::move(onComplete));
    return;
  }
  engine::Ref<Halloween2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d = GuideOn(kGuidePlay, RectOf(self->_view.PlayButton.Get()), 0.32f, true);
    d.offset = {0, -13};
    d.tutorialId = kGuidePlay;
    d.npcScale = self->Const(154);
    d.outsideAsInside = true;
    auto next = [self, onComplete] {
      if (self) self->StartGoldenTicketGuide(onComplete);
    };
    d.callbackInside = [self, next] {
      if (self) self->OnPlayClick(next);
    };
    d.callbackOutside = next;
    self->TryStartGuide(d, onComplete);
  }));
}

void Halloween2020MainUIController::StartGoldenTicketGuide(std::function<void()> onComplete) {
  if (M().state() != 1 || M().goldenTicketState()) {
    WorldGuideManager::Instance()->SaveStep(kGuideGoldenTicket);
    if (onComplete) onComplete();
    return;
  }
  if (m_firstOpen || !_view.BuyButton || !_view.BuyButton->gameObject()->ActiveInHierarchy()) {
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<Halloween2020MainUIController> self = this;
  StartRoutine(DelayLockThen(0.2f, [self, onComplete] {
    if (!self) return;
    WorldGuideData d = GuideOn(kGuideGoldenTicket, RectOf(self->_view.BuyButton.Get()), 0.53f, true);
    d.tutorialId = kGuideGoldenTicket;
    d.npcScale = self->Const(155);
    d.outsideAsInside = true;
    d.callbackInside = [onComplete] {
      if (!Halloween2020BuyController::Open(onComplete) && onComplete) onComplete();
    };
    d.callbackOutside = onComplete;
    self->TryStartGuide(d, onComplete);
  }));
}

// ---- animations ------------------------------------------------------------------------------

void Halloween2020MainUIController::PlayGoldenAppear() {
  UpdateGoldenTicketState(M().goldenTicketState());
  if (engine::Animator* a = _view.PassButtonGroup.Get()) {
    a->SetEnabled(true);
    engine::Ref<engine::RectTransform> glow = _view.GoldenActiveEffect;
    ExtendMethods::Play(a, "ButtonGroup_appear", [glow](engine::Animator* an) {
      if (an) an->SetEnabled(false);
      Show(glow.Get(), false);
    });
  }
}

void Halloween2020MainUIController::OnSequenceEnd(bool golden) {
  inputState(true);
  if (golden && TryPlayUnlockStageAnimations()) return;
  Prepared();
}

}  // namespace Corvane
