#include "activity/halloween2020/Halloween2020TokenStore.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <any>
#include <string>
#include <utility>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/ui/LevelEventPopups.h"
#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "app/AtlasUtils.h"
#include "app/BaseEvent.h"
#include "assets/SafeNames.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "net/APIManager.h"
#include "ui/ExtendMethods.h"
#include "ui/widgets/PagingScrollRect.h"
#include "ui/effects/EffectManager.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LevelUpBuyController, Halloween2020TokenStoreController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020LevelUpBuyCellController, Halloween2020LevelUpBuyCellController);

namespace Corvane {

namespace {

using namespace easter2020ui;

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

Halloween2020MainWindowLink*& OpenMain() {
  static Halloween2020MainWindowLink* window = nullptr;
  return window;
}

constexpr float kFlySeconds = 1.2f;

}  // namespace

Halloween2020MainWindowLink* Halloween2020MainWindowLink::Get() { return OpenMain(); }
void Halloween2020MainWindowLink::Set(Halloween2020MainWindowLink* window) { OpenMain() = window; }

// ---- page --------------------------------------------------------------------------------------

void Halloween2020LevelUpBuyCellController::Awake() { Bind(); }

void Halloween2020LevelUpBuyCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), false);
  engine::Ref<Halloween2020LevelUpBuyCellController> self(this);
  WireButton(_view.BuyButton.Get(), [self] {
    if (self) self->OnBuyClick();
  });
}

void Halloween2020LevelUpBuyCellController::OnBuyClick() {
  if (m_bundle) M().BuyLevelBundle(m_bundle.get());
}

void Halloween2020LevelUpBuyCellController::Refresh(const Halloween2020TokenBundleConfig& bundle, int index) {
  Bind();
  m_bundle = std::make_shared<Halloween2020TokenBundleConfig>(bundle);
  auto shop = leveleventui::FillLevelBundleCell(_view, leveleventui::FaceOf(bundle), index,
                                                [](const std::string& text) { M().LogError(text); });
  if (index == 0) ActivityTokenBundleBI::DisplayTokenBundle(shop.get());
}

// ---- store -------------------------------------------------------------------------------------

Halloween2020LevelUpBuyController* Halloween2020LevelUpBuyController::ShowHide(engine::GameObject* arrow,
                                                                             bool invokeCloseEvent,
                                                                             std::function<void()> onClose) {
  if (Halloween2020LevelUpBuyController* open = Get()) {
    if (invokeCloseEvent) open->m_clickClose = true;
    open->Hide(true, true);
    return nullptr;
  }
  Halloween2020LevelUpBuyController* store = Open(UIWindowType::PopupTip);
  if (!store) return nullptr;
  store->m_arrow = arrow;
  store->m_onClose = std::move(onClose);
  store->ShowArrow(true);
  if (Halloween2020MainWindowLink* main = Halloween2020MainWindowLink::Get())
    main->SetLevelGroupLayer(store->gameObject()->GetComponent<engine::Canvas>());
  return store;
}

Halloween2020LevelUpBuyController::View::View() {
  Bind("Root/TopGroup/Mapleleaves", Mapleleaves);
  Bind("Root/TopGroup/CloseButton", CloseButton);
  Bind("Root/TimerGroup/TimerText", TimerText);
  Bind(kScrollView, ScrollView);
}
bool Halloween2020LevelUpBuyController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Halloween2020LevelUpBuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  m_clickClose = false;
  engine::Ref<Halloween2020LevelUpBuyController> self(this);
  WireButton(_view.CloseButton.Get(), [self] {
    if (!self) return;
    self->m_clickClose = true;
    self->Hide(true, true);
  });
  m_countDown = _view.TimerText;
  m_countChangeAnimator = _view.Mapleleaves;
}

PagingScrollRect* Halloween2020LevelUpBuyController::Pages() const { return _view.ScrollView.Get(); }

engine::Transform* Halloween2020LevelUpBuyController::Content() const {
  PagingScrollRect* pages = Pages();
  return pages && pages->content ? static_cast<engine::Transform*>(pages->content.Get()) : nullptr;
}

void Halloween2020LevelUpBuyController::OnOpenWindow(const Args& args) {
  UIActivityWindow::OnOpenWindow(args);
  RefreshCountDown();
  StartRoutine(FillBundles());
  AddListener(kRefreshEvent, this, &Halloween2020LevelUpBuyController::OnRefreshTokenBundle);
  StartRoutine(CountDown());
  AddListener(Halloween2020ActivityModel::EVENT_BUY_LEVEL_BUNDLE, this,
              &Halloween2020LevelUpBuyController::OnBuyLevelBundleEvent);
}

void Halloween2020LevelUpBuyController::OnCloseWindow(bool destroy) {
  UIActivityWindow::OnCloseWindow(destroy);
  ShowArrow(false);
  std::function<void()> opener = std::move(m_onClose);
  m_onClose = nullptr;
  if (m_clickClose && opener) opener();
  if (onClose) onClose();
  if (Halloween2020MainWindowLink* main = Halloween2020MainWindowLink::Get()) main->SetLevelGroupLayer(nullptr);
}

void Halloween2020LevelUpBuyController::RefreshCountDown() {
  engine::Text* text = m_countDown.Get();
  if (!text) return;
  const uint64_t now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
  const uint64_t end = M().EndTime;
  const int64_t left = end > now ? static_cast<int64_t>(std::min<uint64_t>(end - now, INT64_MAX)) : 0;
  text->SetText(CommonUtils::FormatLongToTimeStr(left, false));
}

engine::Routine Halloween2020LevelUpBuyController::FillBundles() {
  co_await engine::EndOfFrame{};
  engine::Transform* content = Content();
  if (!content || content->ChildCount() == 0) {
    M().LogError("Halloween2020TokenStore: no page template in its scroll view");
    co_return;
  }
  engine::GameObject* page = content->GetChild(0)->gameObject();
  std::vector<std::shared_ptr<Halloween2020TokenBundleConfig>> bundles;
  for (const auto& row : M().config().tokenBundle)
    if (row) bundles.push_back(row);
  const int count = static_cast<int>(bundles.size());
  const int slots = std::max(content->ChildCount(), count);
  std::vector<engine::GameObject*> extra;
  for (int i = 0; i < slots; ++i) {
    engine::GameObject* go =
        i < content->ChildCount() ? content->GetChild(i)->gameObject() : engine::Instantiate(page, content->gameObject());
    if (!go) continue;
    if (i < count) {
      go->SetName(std::to_string(bundles[static_cast<size_t>(i)]->id()));
      go->SetActive(true);
      if (auto* cell = Halloween2020LevelUpBuyCellController::CreateWithNode(go->transform(), true, true))
        cell->Refresh(*bundles[static_cast<size_t>(i)], i);
    } else {
      extra.push_back(go);
    }
  }
  for (engine::GameObject* go : extra) {
    go->transform()->SetParent(nullptr, false);
    engine::Destroy(go);
  }
  if (PagingScrollRect* pages = Pages()) pages->GoToPage(std::max(count - 1, 0), false);
  co_await engine::EndOfFrame{};
  if (PagingScrollRect* pages = Pages()) pages->GoToPage(std::max(count - 1, 0), false);
}

engine::Routine Halloween2020LevelUpBuyController::CountDown() {
  while (true) {
    co_await engine::WaitForSeconds{1.0};
    if (!inputState() || M().tokenStoreOpened()) {
      RefreshCountDown();
      continue;
    }
    Hide(true, true);
    co_return;
  }
}

void Halloween2020LevelUpBuyController::OnRefreshTokenBundle(BaseEvent& e) {
  (void)e;
  if (engine::Animator* animator = m_countChangeAnimator.Get()) ExtendMethods::Play(animator, kCountChangeState, 0, 0.0f, {});
}

void Halloween2020LevelUpBuyController::OnBuyLevelBundleEvent(BaseEvent& e) {
  int id = 0;
  if (!e.datas.empty())
    if (const int* v = std::any_cast<int>(&e.datas.front())) id = *v;
  OnBuyLevelBundle(id);
}

engine::Transform* Halloween2020LevelUpBuyController::PageOf(int bundleID) const {
  engine::Transform* content = Content();
  if (!content || content->ChildCount() == 0) return nullptr;
  const std::string name = std::to_string(bundleID);
  for (int i = 0; i < content->ChildCount(); ++i)
    if (content->GetChild(i)->gameObject()->Name() == name) return content->GetChild(i);
  return content->GetChild(0);
}

void Halloween2020LevelUpBuyController::ShowArrow(bool on) {
  if (engine::GameObject* arrow = m_arrow.Get()) arrow->SetActive(on);
}

void Halloween2020LevelUpBuyController::RefreshArrow() {
  if (engine::GameObject* arrow = m_arrow.Get())
    if (arrow->ActiveSelf()) arrow->SetActive(M().currentLevel() <= M().maxLevel());
}

void Halloween2020LevelUpBuyController::CloseByFlow() {
  m_clickClose = true;
  Hide(true, true);
}

void Halloween2020LevelUpBuyController::CloseCheck() {
  if (M().state() != 1) CloseByFlow();
}

void Halloween2020LevelUpBuyController::OnBuyLevelBundle(int bundleID) {
  Halloween2020MainWindowLink* main = Halloween2020MainWindowLink::Get();
  engine::Transform* icon = main ? main->Halloween2020Icon() : nullptr;
  if (!icon) return CloseCheck();
  engine::Transform* page = PageOf(bundleID);
  if (!page) return CloseCheck();
  const bool max = M().currentLevel() >= M().maxLevel();
  int count = 0;
  for (const auto& row : M().config().tokenBundle)
    if (row && row->id() == bundleID) count = Halloween2020ActivityModel::GetBundleRewardCount(row.get());
  const engine::Vector3 from = page->Position();
  engine::Ref<Halloween2020LevelUpBuyController> self(this);
  auto landed = [self, max] {
    Halloween2020LevelUpBuyController* store = self.Get();
    if (!store) return;
    if (max) return store->CloseByFlow();
    Halloween2020MainWindowLink* open = Halloween2020MainWindowLink::Get();
    // The follow-up runs once, at the main window's first report (with a
    // level-up the badge's end; the refill's end comes later).
    auto done = std::make_shared<bool>(false);
    auto after = [self, max, done] {
      if (*done) return;
      *done = true;
      Halloween2020LevelUpBuyController* s = self.Get();
      if (!s || !s->gameObject()) return;
      s->inputState(true);
      if (!max) s->ShowArrow(true);
      s->RefreshArrow();
      s->CloseCheck();
    };
    if (open) open->PlayProgressAndLevelUp(after);
    else after();
  };
  inputState(false);
  const bool flying = ui::EffectManager::Instance()->FlyHalloween2020Coins({from.x, from.y}, kFlySeconds, count, icon,
                                                                          landed);
  if (!flying) inputState(true);
  const bool input = inputState();
  if (input && !max) ShowArrow(true);
  else ShowArrow(false);
  if (input) RefreshArrow();
}

}  // namespace Corvane
