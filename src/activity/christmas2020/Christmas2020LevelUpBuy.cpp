// The level-up buy window of Christmas2020LevelUpBuy.h.
#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <utility>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020LevelUpBuy.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "config/CommonUtilsTime.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "net/APIManager.h"
#include "ui/ExtendMethods.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LevelUpBuyController, Christmas2020TokenStoreController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020LevelUpBuyCellController, Christmas2020LevelUpBuyCellController);

namespace Corvane {

namespace {

using namespace easter2020ui;

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
Christmas2020Windows& Hooks() { return Christmas2020Windows::Instance(); }

engine::Transform* MainCoinIcon() {
  if (const auto& hook = Hooks().mainCurrencyIcon) return hook();
  engine::WarnSeamUnfilled("Christmas2020Windows::mainCurrencyIcon", "bought coins fly nowhere");
  return nullptr;
}

void MainSetLevelGroupLayer(engine::Canvas* canvas) {
  if (const auto& hook = Hooks().mainSetLevelGroupLayer) hook(canvas);
  else engine::WarnSeamUnfilled("Christmas2020Windows::mainSetLevelGroupLayer", "the level group stays in place");
}

}  // namespace

// ---- cell --------------------------------------------------------------------------------------

void Christmas2020LevelUpBuyCellController::Awake() { Bind(); }

void Christmas2020LevelUpBuyCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), false);
  engine::Ref<Christmas2020LevelUpBuyCellController> self(this);
  WireButton(_view.BuyButton.Get(), [self] {
    if (self) self->OnBuyClick();
  });
}

void Christmas2020LevelUpBuyCellController::Refresh(const Christmas2020TokenBundleConfig& bundle, int index) {
  Bind();
  m_bundle = std::make_shared<Christmas2020TokenBundleConfig>(bundle);
  auto shop = leveleventui::FillLevelBundleCell(_view, leveleventui::FaceOf(bundle), bundle.id() - 1,
                                                [](const std::string& text) { M().LogError(text); });
  if (index == 0) ActivityTokenBundleBI::DisplayTokenBundle(shop.get());
}

void Christmas2020LevelUpBuyCellController::OnBuyClick() {
  if (m_bundle) M().BuyLevelBundle(m_bundle.get());
}

// ---- window ------------------------------------------------------------------------------------

Christmas2020LevelUpBuyController* Christmas2020LevelUpBuyController::ShowHide(engine::Transform* arrow,
                                                                             bool invokeCloseEvent,
                                                                             std::function<void()> onClose) {
  if (Christmas2020LevelUpBuyController* open = Get()) {
    if (invokeCloseEvent) open->m_clickClose = true;
    open->Hide(true, true);
    return nullptr;
  }
  Christmas2020LevelUpBuyController* window = Open(UIWindowType::PopupTip);
  if (!window) return nullptr;
  window->m_arrow = arrow;
  window->m_onClose = std::move(onClose);
  window->ShowArrow(true);
  MainSetLevelGroupLayer(window->_view.Canvas.Get());
  return window;
}

Christmas2020LevelUpBuyController::View::View() {
  Bind("", Canvas);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/TimerGroup/TimerText", TimerText);
  Bind("Root/TopGroup/Mapleleaves", Mapleleaves);
  Bind(kScrollView, ScrollView);
}
bool Christmas2020LevelUpBuyController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Christmas2020LevelUpBuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  m_clickClose = false;
  engine::Ref<Christmas2020LevelUpBuyController> self(this);
  WireButton(_view.CloseButton.Get(), [self] {
    if (!self) return;
    self->m_clickClose = true;
    self->Hide(true, true);
  });
  m_countDown = _view.TimerText;
  m_countChangeAnimator = _view.Mapleleaves;
  cell = LoadUIResource(kCell);
}

engine::Transform* Christmas2020LevelUpBuyController::Content() const {
  engine::ScrollRect* scroll = _view.ScrollView.Get();
  return scroll && scroll->content ? static_cast<engine::Transform*>(scroll->content.Get()) : nullptr;
}

engine::Transform* Christmas2020LevelUpBuyController::CellOf(int bundleID) const {
  engine::Transform* content = Content();
  if (!content || content->ChildCount() == 0) return nullptr;
  const std::string name = std::to_string(bundleID);
  for (int i = 0; i < content->ChildCount(); ++i)
    if (content->GetChild(i)->gameObject()->Name() == name) return content->GetChild(i);
  return content->GetChild(0);
}

void Christmas2020LevelUpBuyController::OnOpenWindow(const Args& args) {
  UIActivityWindow::OnOpenWindow(args);
  RefreshCountDown();
  StartRoutine(FillCells());
  engine::Ref<Christmas2020LevelUpBuyController> self(this);
  if (!refreshListener_)
    refreshListener_ = EventDispatcher::Instance()->AddEventListener(kRefreshEvent, [self](BaseEvent& e) {
      if (self) self->OnRefreshTokenBundle(e);
    });
  StartRoutine(CountDown());
  AddListener(Christmas2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE, this,
              &Christmas2020LevelUpBuyController::OnBuyLevelBundleEvent);
  Christmas2020ActivityBI::ShowLevelBundle();
  AudioManager::PlaySound("sfx_christmas_showbundle");
}

void Christmas2020LevelUpBuyController::OnCloseWindow(bool destroy) {
  UIActivityWindow::OnCloseWindow(destroy);
  if (refreshListener_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kRefreshEvent, *refreshListener_);
  refreshListener_.reset();
  ShowArrow(false);
  std::function<void()> opener = std::move(m_onClose);
  m_onClose = nullptr;
  if (m_clickClose && opener) opener();
  if (onClose) onClose();
  MainSetLevelGroupLayer(nullptr);
}

engine::Routine Christmas2020LevelUpBuyController::FillCells() {
  co_await engine::EndOfFrame{};
  engine::Transform* content = Content();
  if (!content || !cell) {
    M().LogError("Christmas2020TokenStore: no cell template or scroll content");
    co_return;
  }
  int k = 0;
  for (const auto& bundle : M().config().tokenBundle) {
    if (!bundle) continue;
    engine::GameObject* go = activityui::InstantiateLayout(*cell, content);
    if (!go) continue;
    go->SetName(std::to_string(bundle->id()));
    if (auto* c = Christmas2020LevelUpBuyCellController::CreateWithNode(go->transform(), true, true))
      c->Refresh(*bundle, k);
    ++k;
  }
}

void Christmas2020LevelUpBuyController::RefreshCountDown() {
  engine::Text* text = m_countDown.Get();
  if (!text) return;
  const uint64_t now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
  const uint64_t end = M().EndTime;
  const int64_t left = end > now ? static_cast<int64_t>(std::min<uint64_t>(end - now, INT64_MAX)) : 0;
  text->SetText(CommonUtils::FormatLongToTimeStr(left, false));
}

engine::Routine Christmas2020LevelUpBuyController::CountDown() {
  while (true) {
    co_await engine::WaitForSeconds{1.0};
    // A running coin fly keeps the window whatever the offer says.
    if (!inputState() || M().tokenStoreOpened()) {
      RefreshCountDown();
      continue;
    }
    Hide(true, true);
    co_return;
  }
}

void Christmas2020LevelUpBuyController::OnRefreshTokenBundle(BaseEvent& e) {
  (void)e;
  if (engine::Animator* animator = m_countChangeAnimator.Get())
    ExtendMethods::Play(animator, kCountChangeState, 0, 0.0f, {});
}

void Christmas2020LevelUpBuyController::OnBuyLevelBundleEvent(BaseEvent& e) {
  int id = 0;
  if (!e.datas.empty())
    if (const int* v = std::any_cast<int>(&e.datas.front())) id = *v;
  OnBuyLevelBundle(id);
}

void Christmas2020LevelUpBuyController::ShowArrow(bool on) {
  if (engine::Transform* arrow = m_arrow.Get()) arrow->gameObject()->SetActive(on);
}

void Christmas2020LevelUpBuyController::RefreshArrow() {
  if (engine::Transform* arrow = m_arrow.Get()) arrow->gameObject()->SetActive(M().currentLevel() <= M().maxLevel());
}

void Christmas2020LevelUpBuyController::CloseByFlow() {
  m_clickClose = true;
  Hide(true, true);
}

void Christmas2020LevelUpBuyController::CloseCheck() {
  if (M().state() != 1) CloseByFlow();
}

void Christmas2020LevelUpBuyController::OnBuyLevelBundle(int bundleID) {
  engine::Transform* icon = MainCoinIcon();
  if (!icon) return CloseCheck();
  engine::Transform* from = CellOf(bundleID);
  if (!from) return CloseCheck();
  const bool max = M().currentLevel() >= M().maxLevel();
  int count = 0;
  for (const auto& row : M().config().tokenBundle)
    if (row && row->id() == bundleID) count = Christmas2020ActivityModel::GetBundleRewardCount(row.get());
  const engine::Vector3 at = from->Position();
  engine::Ref<Christmas2020LevelUpBuyController> self(this);
  auto landed = [self, max] {
    Christmas2020LevelUpBuyController* window = self.Get();
    if (!window) return;
    if (max) return window->CloseByFlow();
    // The follow-up runs once, however often the main window reports its end.
    auto done = std::make_shared<bool>(false);
    auto after = [self, done] {
      if (*done) return;
      *done = true;
      Christmas2020LevelUpBuyController* w = self.Get();
      if (!w || !w->gameObject()) return;
      w->inputState(true);
      w->ShowArrow(true);
      w->RefreshArrow();
      w->CloseCheck();
    };
    if (const auto& play = Hooks().mainPlayProgressAndLevelUp) play(after);
    else {
      engine::WarnSeamUnfilled("Christmas2020Windows::mainPlayProgressAndLevelUp", "the bought level-up is not shown");
      after();
    }
  };
  inputState(false);
  const bool flying = ui::EffectManager::Instance()->FlyChristmas2020Coins({at.x, at.y}, kFlySeconds, count, icon, landed);
  if (!flying) inputState(true);
  const bool input = inputState();
  ShowArrow(input && !max);
  if (input) RefreshArrow();
}

}  // namespace Corvane
