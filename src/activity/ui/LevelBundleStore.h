#pragma once
// The level-up buy window of a level event's hub (Christmas 2020 and
// Halloween 2020): one cell per level bundle, the event's time left, a tap
// on a cell's price that starts the store purchase, and, when a purchase is
// delivered, the bought coins flying from the bundle's cell to the main
// window's coin icon, which then plays its level-up. At most one window is
// open; ShowHide toggles it. It closes itself when the bundles stop being
// offered (unless a coin fly runs), when a purchase reaches the top level and
// when the event stops running after a purchase.
//
// `TSelf` is the edition's window and supplies what differs:
//   static engine::Transform* MainIcon();                     // null without a main window
//   static void MainSetLevelGroupLayer(engine::Canvas*);      // null puts the group back
//   static void MainPlayProgressAndLevelUp(std::function<void()>);
//   static bool FlyCoins(engine::Vector2 from, float seconds, int count, engine::Transform* to,
//                        std::function<void()> landed);
//   engine::Canvas* StoreCanvas();  engine::Transform* Content() const;  engine::Routine FillCells();
// `TModel` gives currentLevel(), maxLevel(), tokenStoreOpened(), state(),
// EndTime, config().tokenBundle, GetBundleRewardCount(row) and
// BuyLevelBundle(row). Main thread only.
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "activity/ui/LevelEventPopups.h"
#include "activity/ui/UIActivityComponent.h"
#include "activity/ui/UIActivityWindow.h"
#include "app/BaseEvent.h"
#include "config/CommonUtilsTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "net/APIManager.h"
#include "ui/ExtendMethods.h"

namespace Corvane {

// One bundle's cell: icon, price, coin amount, sale tag and size title.
// `TSelf::TitleIndex(bundle, index)` picks the title (the shared fill holds
// it between small and large).
template <class TModel, class TConfig, class TSelf, class TBundle>
class LevelBundleCell : public UIActivityComponent<TModel, TConfig, TSelf> {
 public:
  using View = leveleventui::LevelBundleCellView;
  const View& view() const { return _view; }
  void Awake() override { Bind(); }
  void Refresh(const TBundle& bundle, int index) {
    Bind();
    m_bundle = std::make_shared<TBundle>(bundle);
    auto shop = leveleventui::FillLevelBundleCell(_view, leveleventui::FaceOf(bundle), TSelf::TitleIndex(bundle, index),
                                                  [](const std::string& text) { TModel::Instance()->LogError(text); });
    if (index == 0) ActivityTokenBundleBI::DisplayTokenBundle(shop.get());
  }
  void OnBuyClick() {
    if (m_bundle) TModel::Instance()->BuyLevelBundle(m_bundle.get());
  }
  const TBundle* Bundle() const { return m_bundle.get(); }

 private:
  void Bind() {
    if (bound_) return;
    bound_ = true;
    _view.FindChildren(this->transform(), false);
    engine::Ref<TSelf> self(static_cast<TSelf*>(this));
    if (engine::Button* buy = _view.BuyButton.Get()) buy->onClick.Add([self] {
        if (self) self->OnBuyClick();
      });
  }
  View _view;
  bool bound_ = false;
  std::shared_ptr<const TBundle> m_bundle;
};

template <class TModel, class TConfig, class TSelf>
class LevelBundleStore : public UIActivityWindow<TModel, TConfig, TSelf> {
  using Base = UIActivityWindow<TModel, TConfig, TSelf>;

 public:
  static constexpr const char* kRefreshEvent = "REFRESH_TOKEN_BUNDLE";
  static constexpr const char* kCountChangeState = "MainUI_Top_energy";
  static constexpr float kFlySeconds = 1.2f;

  // Closes an open window (`invokeCloseEvent`: its opener's action runs) with
  // its disappear animation and returns null; else opens one with `arrow`
  // shown and the main window's level group raised above it.
  static TSelf* ShowHide(engine::Transform* arrow, bool invokeCloseEvent, std::function<void()> onClose) {
    if (TSelf* open = Base::Get()) {
      if (invokeCloseEvent) open->m_clickClose = true;
      open->Hide(true, true);
      return nullptr;
    }
    TSelf* window = Base::Open(UIWindowType::PopupTip);
    if (!window) return nullptr;
    window->m_arrow = arrow;
    window->m_onClose = std::move(onClose);
    window->ShowArrow(true);
    TSelf::MainSetLevelGroupLayer(window->StoreCanvas());
    return window;
  }

  // Runs at every close.
  std::function<void()> onClose;

  // The cell named with the bundle id, else the first; null without cells.
  engine::Transform* CellOf(int bundleID) const {
    engine::Transform* content = Self().Content();
    if (!content || content->ChildCount() == 0) return nullptr;
    const std::string name = std::to_string(bundleID);
    for (int i = 0; i < content->ChildCount(); ++i)
      if (content->GetChild(i)->gameObject()->Name() == name) return content->GetChild(i);
    return content->GetChild(0);
  }

  // A delivered bundle: its coins fly to the main window, which plays the
  // level-up; at the top level the window closes instead.
  void OnBuyLevelBundle(int bundleID) {
    TModel& m = Model();
    engine::Transform* icon = TSelf::MainIcon();
    if (!icon) return CloseCheck();
    engine::Transform* from = CellOf(bundleID);
    if (!from) return CloseCheck();
    const bool max = m.currentLevel() >= m.maxLevel();
    int count = 0;
    for (const auto& row : m.config().tokenBundle)
      if (row && row->id() == bundleID) count = TModel::GetBundleRewardCount(row.get());
    const engine::Vector3 at = from->Position();
    engine::Ref<TSelf> self(&Self());
    auto landed = [self, max] {
      TSelf* window = self.Get();
      if (!window) return;
      if (max) return window->CloseByFlow();
      // The follow-up runs once, however often the main window reports its end.
      auto done = std::make_shared<bool>(false);
      TSelf::MainPlayProgressAndLevelUp([self, max, done] {
        if (*done) return;
        *done = true;
        TSelf* w = self.Get();
        if (!w || !w->gameObject()) return;
        w->inputState(true);
        if (!max) w->ShowArrow(true);
        w->RefreshArrow();
        w->CloseCheck();
      });
    };
    this->inputState(false);
    if (!TSelf::FlyCoins({at.x, at.y}, kFlySeconds, count, icon, landed)) this->inputState(true);
    const bool input = this->inputState();
    ShowArrow(input && !max);
    if (input) RefreshArrow();
  }

  // The arrow shows while the track's level is at most its top level.
  void RefreshArrow() {
    engine::Transform* arrow = m_arrow.Get();
    if (!arrow) return;
    arrow->gameObject()->SetActive(Model().currentLevel() <= Model().maxLevel());
  }

 protected:
  static TModel& Model() { return *TModel::Instance(); }
  TSelf& Self() { return static_cast<TSelf&>(*this); }
  const TSelf& Self() const { return static_cast<const TSelf&>(*this); }

  // At creation: the close button closes by the player's hand.
  void BindStore(engine::Button* close, engine::Text* countDown, engine::Animator* countChange) {
    m_clickClose = false;
    m_countDown = countDown;
    m_countChangeAnimator = countChange;
    engine::Ref<TSelf> self(&Self());
    if (close) close->onClick.Add([self] {
        if (!self) return;
        self->m_clickClose = true;
        self->Hide(true, true);
      });
  }

  // At every opening: the time left, the cells, the count-change clip, the
  // countdown and the delivery listener.
  void OnOpenWindow(const typename Base::Args& args) override {
    Base::OnOpenWindow(args);
    RefreshCountDown();
    this->StartRoutine(Self().FillCells());
    this->AddListener(kRefreshEvent, EventListener([this](BaseEvent&) {
                        if (engine::Animator* animator = m_countChangeAnimator.Get())
                          ExtendMethods::Play(animator, kCountChangeState, 0, 0.0f, {});
                      }));
    this->StartRoutine(CountDown());
    this->AddListener(TModel::EVENT_BUY_LEVEL_BUNDLE, EventListener([this](BaseEvent& e) {
                        int id = 0;
                        if (!e.datas.empty())
                          if (const int* v = std::any_cast<int>(&e.datas.front())) id = *v;
                        OnBuyLevelBundle(id);
                      }));
  }

  void OnCloseWindow(bool destroy) override {
    Base::OnCloseWindow(destroy);
    ShowArrow(false);
    std::function<void()> opener = std::move(m_onClose);
    m_onClose = nullptr;
    if (m_clickClose && opener) opener();
    if (onClose) onClose();
    TSelf::MainSetLevelGroupLayer(nullptr);
  }

  void ShowArrow(bool on) {
    if (engine::Transform* arrow = m_arrow.Get()) arrow->gameObject()->SetActive(on);
  }
  void CloseByFlow() {
    m_clickClose = true;
    this->Hide(true, true);
  }
  void CloseCheck() {
    if (Model().state() != 1) CloseByFlow();
  }
  void RefreshCountDown() {
    engine::Text* text = m_countDown.Get();
    if (!text) return;
    const uint64_t now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
    const uint64_t end = Model().EndTime;
    const int64_t left = end > now ? static_cast<int64_t>(std::min<uint64_t>(end - now, INT64_MAX)) : 0;
    text->SetText(CommonUtils::FormatLongToTimeStr(left, false));
  }
  engine::Routine CountDown() {
    while (true) {
      co_await engine::WaitForSeconds{1.0};
      // A running coin fly keeps the window whatever the offer says.
      if (!this->inputState() || Model().tokenStoreOpened()) {
        RefreshCountDown();
        continue;
      }
      this->Hide(true, true);
      co_return;
    }
  }

  std::function<void()> m_onClose;
  bool m_clickClose = false;
  engine::Ref<engine::Transform> m_arrow;
  engine::Ref<engine::Text> m_countDown;
  engine::Ref<engine::Animator> m_countChangeAnimator;
};

}  // namespace Corvane
