/*
 * Draws the rogue-like activity's top bar and runs three popups: a notice with the time left, an
 * energy and coupon purchase window, and a revive window with the rewards at stake. State lives in
 * the activity model and the config managers; the classes here read it, draw it and send taps back
 * to the model or the store. The bar and the purchase window also listen on the event bus and
 * redraw when diamonds, energy or the coupon change. Each bound view has to find its children
 * before buttons are wired or texts are set, so the waking methods start with FindChildren.
 * Listener tokens are kept until OnDestroy, which takes the listeners off the bus.
 */
#include "activity/roguelike/RogueLikeTop.h"

#include <map>
#include <memory>
#include <utility>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeBook.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeMap.h"
#include "activity/roguelike/RogueLikeSceneBI.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "app/AudioManager.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryHelpWindows.h"
#include "sdk/Utils.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/checks/WorldCheckModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeTopUIController, RogueLikeTopUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeNoticeController, RogueLikeNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikePhysicalStrengthPurchaseController,
                             RogueLikePhysicalStrengthPurchaseController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikePhysicalStrengthPurchaseCellController,
                             RogueLikePhysicalStrengthPurchaseCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeScheduleReservationCellController,
                             RogueLikeScheduleReservationCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeScheduleReservationController, RogueLikeScheduleReservationController);

namespace Corvane {

namespace ui = roguelike_ui;

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }
Config::RogueLike::RogueLikeConfigManager& Cfg() { return Config::RogueLike::RogueLikeConfigManager::Instance(); }

// The folder and the layout name are joined as they stand, so the folder has to end in its own
// separator. An empty folder opens nothing and gives null, which callers have to expect.
template <class T>
T* OpenPopup(const char* layout) {
  const std::string folder = ui::Folder();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<T>(folder + layout, UIWindowType::PopupTip);
}

// Builds the same path as OpenPopup, because the window manager is asked for the window by that
// path. A change to one has to be made in both.
template <class T>
T* Lookup(const char* layout) {
  const std::string folder = ui::Folder();
  return folder.empty() ? nullptr : UIManager::Instance()->GetUIWindow<T>(folder + layout);
}

template <class W>
void Bind(W* w, std::string_view path, void (W::*fn)()) {
  engine::Ref<W> self(w);
  ui::OnClick(w->gameObject(), path, [self, fn] {
    if (W* window = self.Get()) (window->*fn)();
  });
}


void TweenOpen(engine::Transform* node) {
  if (node) CommonUtils::TweenOpen(node);
}

// Tweens the window's bound node out, then closes the window; without the node at once.
void TweenCloseThenClose(UIWindow* w, engine::Transform* node, bool continueQueue) {
  // The close may run only when the tween ends, and the window can be gone by then. The reference
  // is therefore asked again inside the callback, where a raw pointer could dangle.
  engine::Ref<UIWindow> self(w);
  auto close = [self, continueQueue] {
    if (UIWindow* window = self.Get()) window->CloseWindowWithinUIMgr(true, continueQueue);
  };
  if (node) CommonUtils::TweenClose(node, close);
  else close();
}

template <class C>
C* ComponentAt(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = ui::Find(root, path);
  return go ? go->GetComponent<C>() : nullptr;
}

// The click sound plays even when the offline check then stops the purchase, so a tap is heard in
// either case. `extra` is taken by value, which gives the store call a local object to point at.
void Purchase(int shopItem, BIIAPExtra extra) {
  AudioManager::PlaySound("sfx_button_s");
  if (ui::BlockedOffline()) return;
  StoreUIModel::Instance()->Purchase(shopItem, &extra);
}

// Shown through the text's localized text component (added when the layout has none).
void SetLocalized(engine::Text* text, const std::string& value) {
  if (text) text->gameObject()->GetOrAddComponent<LocalizeText>()->SetText(value);
}

// The children are gathered before the first one is destroyed. Destroying inside the index loop
// would make it depend on when a destroyed child leaves its parent, and it could then skip some.
void DestroyChildren(engine::GameObject* go) {
  if (!go) return;
  std::vector<engine::GameObject*> children;
  for (int i = 0; i < go->transform()->ChildCount(); ++i) children.push_back(go->transform()->GetChild(i)->gameObject());
  for (engine::GameObject* child : children) engine::Destroy(child);
}

}  // namespace

// ---- the top bar ------------------------------------------------------------------------

RogueLikeTopUIController* RogueLikeTopUIController::Create(engine::Transform* parent) {
  // Without a parent the layout is instantiated with a null one. The component is added only if
  // the layout does not carry it already, so the bar never has two controllers.
  engine::GameObject* go = ui::Instantiate(kLayout, parent ? parent->gameObject() : nullptr);
  if (!go) {
    engine::Debug::LogWarning("RogueLike: the top bar's layout is missing");
    return nullptr;
  }
  go->rectTransform()->anchoredPosition = {0, 0};
  return go->GetOrAddComponent<RogueLikeTopUIController>();
}

// Part seconds are cut off, not rounded: 61999 ms becomes 61.999 and then 61 seconds before
// formatting.
std::string RogueLikeTopUIController::RefillText(int64_t milliseconds) {
  const auto seconds = static_cast<std::int32_t>(static_cast<double>(milliseconds) * 0.001);
  return CorvaneKit::Utils::GetTimeString("%mm:%ss", seconds);
}

RogueLikeTopUIView::RogueLikeTopUIView() {
  Bind("", Root);
  Bind("TopUILayout/TopEnergyUI/TopEnergyBT", TopEnergyBT);
  Bind("TopUILayout/TopEnergyUI/__EnergyText", EnergyText);
  Bind("TopUILayout/TopCoinUI", TopCoinUI);
  Bind("TopUILayout/TopCoinUI/Slider", CoinSlider);
  Bind("TopUILayout/TopCoinUI/__CoinText", CoinText);
  Bind("TopUILayout/TopCoinUI/TopCoinBT", TopCoinBT);
  Bind("TopUILayout/TopDiamondsUI/TopDiamondsBT", TopDiamondsBT);
  Bind("TopUILayout/TopDiamondsUI/__DiamondsText", DiamondsText);
}

RogueLikeTopMainUIView::RogueLikeTopMainUIView() {
  Bind("__Image", Image);
  Bind("__Image/__IconImage", IconImage);
}

// Binds the view first, since the counters, the buttons and the visibility below are all taken
// from it. Then it subscribes to the bus and fills the bar with the current values. After a failed
// bind it carries on, so later code tests the bound references before using them.
void RogueLikeTopUIController::Awake() {
  InsRogueLikeTopUIController = this;
  engine::GameObject* go = gameObject();
  _view.FindChildren(transform(), true);  // a missing child is logged with its path
  CoinImage = ComponentAt<engine::Image>(go, "TopUILayout/TopCoinUI/CoinIcon");
  CoinText = LocalizedCounter(_view.CoinText.Get());
  _coinButton = _view.TopCoinUI;
  ui::OnClick(_view.TopCoinUI.Get(), [] { GalleryHelpController::Open(); });
  DiamondText = LocalizedCounter(_view.DiamondsText.Get());
  DiamondIcon = ComponentAt<engine::Image>(go, "TopUILayout/TopDiamondsUI/DiamondsIcon");
  DiamondButton = _view.TopDiamondsBT;
  ui::Wire(this, _view.TopDiamondsBT.Get(), &RogueLikeTopUIController::OnClickDiamond);
  AnimatorDiamond = ComponentAt<engine::Animator>(go, "TopUILayout/TopDiamondsUI");
  TopEnergyUIObj = ui::Find(go, "TopUILayout/TopEnergyUI");
  EnergyNumText = LocalizedCounter(_view.EnergyText.Get());
  AnimatorEnergy = ComponentAt<engine::Animator>(go, "TopUILayout/TopEnergyUI");
  // The activity can end while the bar is on screen, and the button's visibility is set just once,
  // here in Awake. The tap therefore checks again before it opens the purchase window.
  ui::OnClick(_view.TopEnergyBT.Get(), [] {
    if (M().IsActivityOpened()) RogueLikePhysicalStrengthPurchaseController::Open();
  });
  ui::Show(_view.TopEnergyBT ? _view.TopEnergyBT->gameObject() : nullptr, M().IsActivityOpened());
  ui::OnClick(_view.TopCoinBT.Get(), [] {
    RogueLikeBuffBookController::Open(RogueLikeBuffBookController::ToggleType::Gallery);
  });
  // The listeners hold this reference instead of `this`, so an event that arrives after the bar is
  // gone finds null and does nothing.
  engine::Ref<RogueLikeTopUIController> self(this);
  auto* bus = EventDispatcher::Instance();
  diamondToken_ = bus->AddEventListener("DIAMOND_CHANGED", std::function<void(BaseEvent&)>([self](BaseEvent& e) {
                                          if (auto* bar = self.Get()) bar->OnDiamond(e);
                                        }));
  // Sends the present amount with a change of 0, so the first drawing goes through the same
  // handler as later changes but without the gain animation and sound. It goes over the shared
  // bus, so other listeners to this event receive it too.
  bus->DispatchEvent(std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 0));
  energyToken_ = bus->AddEventListener(RogueLikeEnergyChangedEvent::kName,
                                       std::function<void(BaseEvent&)>([self](BaseEvent& e) {
                                         if (auto* bar = self.Get()) bar->OnEnergy(e);
                                       }));
  // Also a first drawing with a change of 0. With no energy left OnEnergy writes no text, which is
  // why TimerStep is called further down to put the countdown there.
  bus->DispatchEvent(std::make_shared<RogueLikeEnergyChangedEvent>(M().IsEnergyUnlimited(), M().EnergyNumber(), 0));
  // The coupon event carries no numbers that are used here; ShowEnergy reads both the amount and
  // the maximum from the model again.
  couponToken_ = bus->AddEventListener(BuyGoldenCouponRefreshUIEvent::kName,
                                       std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                         if (auto* bar = self.Get()) bar->ShowEnergy();
                                       }));
  TimerStep();
  ResetBuffUI();
}

void RogueLikeTopUIController::OnDestroy() {
  // A new bar may have woken before the old one is destroyed. The shared pointer then already
  // names the new bar and must stay, so it is cleared only by the bar it points to.
  if (InsRogueLikeTopUIController == this) InsRogueLikeTopUIController = nullptr;
  auto* bus = EventDispatcher::Instance();
  // A token is empty if Awake never ran, hence the tests. Each removal has to use the same event
  // name as its registration.
  if (diamondToken_) bus->RemoveEventListener("DIAMOND_CHANGED", *diamondToken_);
  if (energyToken_) bus->RemoveEventListener(RogueLikeEnergyChangedEvent::kName, *energyToken_);
  if (couponToken_) bus->RemoveEventListener(BuyGoldenCouponRefreshUIEvent::kName, *couponToken_);
  diamondToken_.reset();
  energyToken_.reset();
  couponToken_.reset();
}

void RogueLikeTopUIController::Update() {
  clock_ += engine::Time::DeltaTime();
  if (clock_ < 1.f) return;
  // Subtracting one second keeps the remainder, so the steps do not drift: a clock of 1.3 goes on
  // from 0.3. After a long frame the clock can still be above 1, and the rest is worked off one
  // step per frame.
  clock_ -= 1.f;
  TimerStep();
}

// The energy text has two uses: the countdown to the next refill while there is no energy, and
// "amount/maximum" otherwise. This method writes just the countdown and leaves the text alone from
// 1 energy up.
void RogueLikeTopUIController::TimerStep() {
  if (M().EnergyNumber() >= 1) return;
  if (auto* text = EnergyNumText.Get()) text->SetText(RefillText(M().LeftAutoAddEnergyTime()));
}

void RogueLikeTopUIController::ShowEnergy() {
  if (auto* text = EnergyNumText.Get())
    text->SetText(std::to_string(M().EnergyNumber()) + "/" + std::to_string(M().MaxEnergy()));
}

// Draws a change of limited energy; an event that reports unlimited energy leaves the text as it
// was. The gain animation depends on the change, the text on the new amount.
void RogueLikeTopUIController::OnEnergy(BaseEvent& e) {
  auto* event = dynamic_cast<RogueLikeEnergyChangedEvent*>(&e);
  if (!event || event->IsEnergyUnlimited) return;
  if (event->ChangedNumber > 0) ui::Play(gameObject(), "TopUILayout/TopEnergyUI", "MainUI_Top_energy");
  // Below 1 the text belongs to the countdown in TimerStep. Writing "0/maximum" here would cover
  // it until the next step.
  if (event->CurrentNumber < 1) return;
  if (auto* text = EnergyNumText.Get())
    text->SetText(std::to_string(event->CurrentNumber) + "/" + std::to_string(M().MaxEnergy()));
}

void RogueLikeTopUIController::OnDiamond(BaseEvent& e) {
  auto* event = dynamic_cast<DiamondChangeEvent*>(&e);
  if (!event) return;
  // The animation and sound are for gains alone. Spending, or the change of 0 sent by Awake, just
  // updates the number.
  if (event->ChangedNumber > 0) {
    ui::Play(gameObject(), "TopUILayout/TopDiamondsUI", "MainUI_Top_diamond");
    AudioManager::PlaySound("sfx_gain_diamond");
  }
  if (auto* text = DiamondText.Get()) text->SetText(std::to_string(event->CurrentNumber));
}

// Shows how many different entries of the buff list are in the stored history: 3 of 12 gives a
// slider value of 0.25 and the text "3/12". Without a record the owned count is 0, and an empty or
// absent list sets the slider to 0 instead of dividing by zero.
void RogueLikeTopUIController::ResetBuffUI() {
  auto record = M().GetStorage();
  const int owned = record ? static_cast<int>(record->HistoryBuffs.Count()) : 0;
  const auto& list = Config::RogueLike::RogueLikeBuffConfigManager::Instance().BuffList;
  const int total = list ? static_cast<int>(list->size()) : 0;
  if (engine::Slider* slider = _view.CoinSlider.Get())
    slider->SetValue(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.f);
  SetLocalized(_view.CoinText.Get(), std::to_string(owned) + "/" + std::to_string(total));
}

void RogueLikeTopUIController::SetCoinUIActive(bool value) {
  ui::Show(_view.TopCoinUI ? _view.TopCoinUI->gameObject() : nullptr, value);
}

void RogueLikeTopUIController::OnClickDiamond() {
  AudioManager::PlaySound("sfx_button_s");
  BIIAPExtra extra;
  extra.data1 = std::to_string(CommonUtils::GetCurrentLevelId());
  // The placement is set for these two scene types alone; in any other scene, or without a scene
  // machine, it stays as BIIAPExtra constructs it.
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) {
    if (fsm->GetCurrSceneType() == SceneType::World) extra.placement = static_cast<BIIAPExtra::Placement>(11);
    if (fsm->GetCurrSceneType() == SceneType::UpgradeShop) extra.placement = static_cast<BIIAPExtra::Placement>(12);
  }
  StoreUIModel::Instance()->OpenStore(UIWindowType::Normal, StoreUIModel::StoreType::Purchase, &extra,
                                      StoreUIModel::Position::hud, -1, BoostTypeEnum::E_None);
}

// ---- the lobby notice -------------------------------------------------------------------

bool& RogueLikeNoticeController::IsAutoOpened() { return WorldCheckModel::RogueLikeNoticeAutoOpened(); }

RogueLikeNoticeController* RogueLikeNoticeController::Open() { return OpenPopup<RogueLikeNoticeController>(kLayout); }
RogueLikeNoticeController* RogueLikeNoticeController::Get() { return Lookup<RogueLikeNoticeController>(kLayout); }

RogueLikeNoticeController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/CloseButton", CloseButton);
  Bind("ROOT/MiddleGroup/TimeGroup/__TimeText", TimeText);
  Bind("ROOT/BottomGroup/PlayNewButton", PlayNewButton);
}
bool RogueLikeNoticeController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RogueLikeNoticeController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  ui::Wire(this, _view.CloseButton.Get(), &RogueLikeNoticeController::OnCloseClick);
  ui::Wire(this, _view.PlayNewButton.Get(), &RogueLikeNoticeController::OnPlayClick);
  RogueLikeSceneBI::PopEventPromotion();
}

void RogueLikeNoticeController::OnOpenWindow(const Args& /*args*/) { TweenOpen(_view.ROOT.Get()); }
// Writes the time at once, as Update would leave the layout's own text standing for the first
// second.
void RogueLikeNoticeController::Start() { ShowTime(); }

// Same carry as in the top bar: the remainder of the second is kept, so the shown time keeps pace
// with the real one.
void RogueLikeNoticeController::Update() {
  clock_ += engine::Time::DeltaTime();
  if (clock_ < 1.f) return;
  clock_ -= 1.f;
  ShowTime();
}

void RogueLikeNoticeController::ShowTime() {
  SetLocalized(_view.TimeText.Get(),
               CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(M().GetActivityLeftTime()), false));
}

// Passes true for continueQueue, whereas the purchase and revive windows close with false.
void RogueLikeNoticeController::OnCloseClick() { TweenCloseThenClose(this, _view.ROOT.Get(), true); }
void RogueLikeNoticeController::OnPlayClick() { M().EnterActivityScene(); }

// ---- the energy purchase window ---------------------------------------------------------

RogueLikePhysicalStrengthPurchaseController* RogueLikePhysicalStrengthPurchaseController::Open() {
  return OpenPopup<RogueLikePhysicalStrengthPurchaseController>(kLayout);
}
RogueLikePhysicalStrengthPurchaseController* RogueLikePhysicalStrengthPurchaseController::Get() {
  return Lookup<RogueLikePhysicalStrengthPurchaseController>(kLayout);
}

RogueLikePhysicalStrengthPurchaseController::View::View() {
  const std::string left = "ROOT/BGGroup/MiddleGroup/LeftWindowGroup/";
  Bind("ROOT", ROOT);
  Bind("ROOT/BGGroup/TopGroup/CloseButton", CloseButton);
  Bind(left + "__DesceibeText", DescribeText);
  Bind(left + "BuyButtonLeft", BuyButtonLeft);
  Bind(left + "BuyButtonLeft/__BuyText", CouponPriceText);
  // The layout numbers its cells from 1 and the array from 0, so index 0 binds the node ending in
  // "Cell1".
  for (int i = 0; i < 2; ++i) Bind(std::string(kBundleGroup) + "/**Cell" + std::to_string(i + 1), BundleCell[i]);
}
// The window's own children come first because the cell views are bound below the cell objects
// that BindAll finds. A cell that was not found is passed over.
bool RogueLikePhysicalStrengthPurchaseController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // The call stands to the left of `&& ok` on purpose: after an earlier failure the other order
  // would skip it and leave that cell unbound.
  for (int i = 0; i < 2; ++i)
    if (engine::GameObject* cell = BundleCell[i].Get()) ok = BundleCellView[i].FindChildren(cell->transform(), false) && ok;
  return ok;
}

RogueLikePhysicalStrengthPurchaseCellView::RogueLikePhysicalStrengthPurchaseCellView() {
  Bind("", Root);
  Bind("BuyButtonRight", BuyButtonRight);
  Bind("BuyButtonRight/__BuyText", BuyText);
  Bind("__NumText", NumText);
}

// Keeps a bare pointer to the view, which the window owns, so the view has to outlive the cell. A
// null view or bundle leaves the button unwired, and Redraw then does nothing. It returns itself
// so the window can store the result of the call directly.
RogueLikePhysicalStrengthPurchaseCellController* RogueLikePhysicalStrengthPurchaseCellController::SetData(
    RogueLikePhysicalStrengthPurchaseCellView* view, std::shared_ptr<Config::RogueLike::EnergyBundle> bundle) {
  _view = view;
  EnergyBundleConfig = std::move(bundle);
  if (!_view || !EnergyBundleConfig) return this;
  const int shopItem = EnergyBundleConfig->ShopItemId();
  const int id = EnergyBundleConfig->Id();
  // The click keeps copies of the two numbers and not the cell or the bundle, so it does not
  // depend on how long either of them lives.
  ui::OnClick(_view->BuyButtonRight.Get(), [shopItem, id] {
    RogueLikeSceneBI::RoguelikeBuyEnergy("bundle" + std::to_string(id));
    Purchase(shopItem, RogueLikeSceneBI::ClickEnergyBundleBuyMonetization());
  });
  return this;
}

void RogueLikePhysicalStrengthPurchaseCellController::Redraw() {
  if (!_view || !EnergyBundleConfig) return;
  ui::SetText(_view->BuyText.Get(), StoreUIModel::Instance()->GetPrice(EnergyBundleConfig->ShopItemId()));
  const auto& counts = EnergyBundleConfig->RewardItemCountList();
  // Shows the first count of the bundle alone: counts of 5 and 1 give "+5". An empty list gives an
  // empty text.
  SetLocalized(_view->NumText.Get(), counts.empty() ? std::string() : "+" + std::to_string(counts[0]));
}

// Binds and wires the window, then pairs bundles with the layout's two cells. Prices are not
// written here; Redraw does that from Start and after a coupon purchase.
void RogueLikePhysicalStrengthPurchaseController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  ui::Wire(this, _view.CloseButton.Get(), &RogueLikePhysicalStrengthPurchaseController::OnCloseClick);
  ui::Wire(this, _view.BuyButtonLeft.Get(), &RogueLikePhysicalStrengthPurchaseController::OnBuyCouponClick);
  SetLocalized(_view.DescribeText.Get(),
               ui::LocFormat("UI_roguelike_diamondkey_specialbouns_desc1", std::to_string(M().EnergyLimit_NotCur())));
  const auto& bundles = Cfg().EnergyBundleList;
  const std::size_t n = bundles ? bundles->size() : 0;
  // Slots count from 1, as do the keys of EnergyBundleViwe, while both arrays count from 0. With
  // one bundle just slot 1 is filled; a third bundle is not shown. A null bundle or an unbound
  // cell is skipped without moving the others up.
  for (std::size_t slot = 1; slot <= 2 && slot <= n; ++slot) {
    const auto& bundle = (*bundles)[slot - 1];
    engine::GameObject* cell = _view.BundleCell[slot - 1].Get();
    if (!bundle || !cell) continue;
    shopItems_.push_back(bundle->ShopItemId());
    // The cell gets a pointer into the window's own array, which is valid for as long as the
    // window lives.
    EnergyBundleViwe[static_cast<int>(slot)] =
        cell->AddComponent<RogueLikePhysicalStrengthPurchaseCellController>()->SetData(&_view.BundleCellView[slot - 1],
                                                                                       bundle);
  }
}

void RogueLikePhysicalStrengthPurchaseController::OnOpenWindow(const Args& /*args*/) {
  TweenOpen(_view.ROOT.Get());
  // The token doubles as a mark that the listener is in place. Opening the window again replays
  // the tween but does not register a second listener, which would redraw twice and lose the first
  // token.
  if (token_) return;
  engine::Ref<RogueLikePhysicalStrengthPurchaseController> self(this);
  token_ = EventDispatcher::Instance()->AddEventListener(BuyGoldenCouponRefreshUIEvent::kName,
                                                         std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                                           if (auto* w = self.Get()) w->Redraw();
                                                         }));
}

void RogueLikePhysicalStrengthPurchaseController::OnDestroy() {
  if (token_) EventDispatcher::Instance()->RemoveEventListener(BuyGoldenCouponRefreshUIEvent::kName, *token_);
  token_.reset();
}

void RogueLikePhysicalStrengthPurchaseController::Start() {
  RogueLikeSceneBI::PopRoguelikeBuyEnergy();
  Redraw();
}

// Reads prices and coupon state afresh, so it can be called at any time after PrivateAwake. When
// the coupon event arrives and the model reports it as bought, the coupon button disappears here.
void RogueLikePhysicalStrengthPurchaseController::Redraw() {
  for (auto& [slot, cell] : EnergyBundleViwe)
    if (cell) cell->Redraw();
  ui::Show(_view.BuyButtonLeft ? _view.BuyButtonLeft->gameObject() : nullptr,
           !M().IsBoughtGold() && M().IsActivityOpened());
  auto cfg = Cfg().ActivityConfig();
  ui::SetText(_view.CouponPriceText.Get(), cfg ? StoreUIModel::Instance()->GetPrice(cfg->KeyShopItem()) : std::string());
}

// Nothing in this window can be sold once the activity is over, so it closes by itself, at once
// and without the closing tween.
void RogueLikePhysicalStrengthPurchaseController::Update() {
  if (!M().IsActivityOpened()) CloseWindowWithinUIMgr(true, false);
}

void RogueLikePhysicalStrengthPurchaseController::OnCloseClick() { TweenCloseThenClose(this, _view.ROOT.Get(), false); }

void RogueLikePhysicalStrengthPurchaseController::OnBuyCouponClick() {
  RogueLikeSceneBI::RoguelikeBuyEnergy("key");
  auto cfg = Cfg().ActivityConfig();
  if (!cfg) return;
  Purchase(cfg->KeyShopItem(), RogueLikeSceneBI::ClickBuyGoldenCouponMonetization());
}

// ---- the revive window ------------------------------------------------------------------

RogueLikeScheduleReservationCellView::RogueLikeScheduleReservationCellView() {
  Bind("__IconImage", IconImage);
  Bind("__NumText", NumText);
}

RogueLikeScheduleReservationCellController* RogueLikeScheduleReservationCellController::Create(engine::GameObject* parent) {
  engine::GameObject* go = ui::Instantiate(kLayout, parent);
  return go ? go->GetOrAddComponent<RogueLikeScheduleReservationCellController>() : nullptr;
}

void RogueLikeScheduleReservationCellController::Awake() { _view.FindChildren(transform(), true); }

// Without a reward row the plain amount is shown and the icon stays as the layout has it.
void RogueLikeScheduleReservationCellController::SetData(int rewardId, int amount) {
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  SetLocalized(_view.NumText.Get(),
               reward ? Config::RewardsConfig::ParseRewardNumText(reward.get(), amount) : std::to_string(amount));
  if (reward) ui::SetSprite(_view.IconImage.Get(), reward->AtlasPath(), reward->Image());
}

RogueLikeScheduleReservationController* RogueLikeScheduleReservationController::Open() {
  return OpenPopup<RogueLikeScheduleReservationController>(kLayout);
}
RogueLikeScheduleReservationController* RogueLikeScheduleReservationController::Get() {
  return Lookup<RogueLikeScheduleReservationController>(kLayout);
}

// Gives the discount in whole percent, rounded up. A price of 200 against 300 gives off = 10000,
// quotient 33 with remainder 100, so 34. A price of 400 against 300 gives -33, since division
// already cuts toward zero. The 64-bit type keeps the multiplication by 100 from overflowing, and
// a list price of 0 or less returns 0 before the division.
int RogueLikeScheduleReservationController::DiscountPercent(int price, int listPrice) {
  if (listPrice <= 0) return 0;
  const int64_t off = 100 * (static_cast<int64_t>(listPrice) - price);
  // Ceiling of a quotient of whole numbers, for either sign of `off`.
  const int64_t q = off / listPrice;
  return static_cast<int>(off % listPrice > 0 ? q + 1 : q);
}

// Merges the free and the key rewards of a row into one list with each id once, in order of first
// appearance. Free ids 1, 2 with counts 10, 5 and key ids 2, 3 with the single count 4 give (1,
// 10), (2, 9), (3, 0): a missing count is taken as 0.
std::vector<std::pair<int, int>> RogueLikeScheduleReservationController::RewardsAtStake(
    const Config::RogueLike::Rewards& row) {
  std::vector<std::pair<int, int>> out;
  auto add = [&out](const std::vector<int>& ids, const std::vector<int>& counts) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const int amount = i < counts.size() ? counts[i] : 0;
      bool found = false;
      for (auto& [id, total] : out)
        if (id == ids[i]) {
          total += amount;
          found = true;
          break;
        }
      if (!found) out.emplace_back(ids[i], amount);
    }
  };
  add(row.FreeReward(), row.FreeRewardCount());
  add(row.KeyReward(), row.KeyRewardCount());
  return out;
}

RogueLikeScheduleReservationController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/BgGroup/TitleBGGroup/CloseButton", CloseButton);
  Bind("ROOT/BgGroup/__DescribeText", DescribeText);
  Bind("ROOT/BgGroup/__MiddleGroup", MiddleGroup);
  for (int i = 0; i < 2; ++i)
    Bind("ROOT/BgGroup/__MiddleGroup/BG/CellGroup/__CellGroup" + std::to_string(i + 1), CellGroup[i]);
  Bind("ROOT/BgGroup/PriceGroup/__PresentPriceText", PresentPriceText);
  Bind("ROOT/BgGroup/PriceGroup/__OriginalPriceText", OriginalPriceText);
  Bind("ROOT/BgGroup/PriceGroup/SaleImage/__NumberText", DiscountText);
  // The layout's node name ends in a space.
  Bind("ROOT/BgGroup/BottomGroup/NoButton ", NoButton);
  Bind("ROOT/BgGroup/BottomGroup/YseButton", YseButton);
  Bind("__ProrpGroup", ProrpGroup);
}
bool RogueLikeScheduleReservationController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void RogueLikeScheduleReservationController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // The close button and the "no" button share one handler, so neither leaves the window without
  // the confirmation in OnGiveUpClick.
  ui::Wire(this, _view.CloseButton.Get(), &RogueLikeScheduleReservationController::OnGiveUpClick);
  ui::Wire(this, _view.NoButton.Get(), &RogueLikeScheduleReservationController::OnGiveUpClick);
  ui::Wire(this, _view.YseButton.Get(), &RogueLikeScheduleReservationController::OnReviveClick);
}

void RogueLikeScheduleReservationController::Start() {
  auto record = M().GetStorage();
  const int last = record ? record->LastFinishedLevel() : 0;
  SetLocalized(_view.DescribeText.Get(), ui::LocFormat("UI_roguelike_keepprogress_desc1", std::to_string(last)));
  // With no finished level, or no record, there is no progress to name, so the sentence is hidden.
  ui::Show(_view.DescribeText ? _view.DescribeText->gameObject() : nullptr, last > 0);
  const int price = M().GetReviveCurPrice();
  const int listPrice = M().GetReviveOriginPrice();
  SetLocalized(_view.PresentPriceText.Get(), std::to_string(price));
  SetLocalized(_view.OriginalPriceText.Get(), std::to_string(listPrice));
  SetLocalized(_view.DiscountText.Get(), std::to_string(DiscountPercent(price, listPrice)) + "%");
  RogueLikeSceneBI::PopRoguelikeRevive(price);
  auto row = M().GetCurRewardsConfig();
  // The prices are already drawn at this point; without a reward row just the reward area is
  // hidden and the player can still choose.
  if (!row) {
    ui::Show(_view.MiddleGroup.Get(), false);
    return;
  }
  // The two lists run in parallel. Their ids are distinct because RewardsAtStake has merged them,
  // and the loop below relies on that to make one cell per reward in a line.
  std::vector<int32_t> ids, amounts;
  for (const auto& [id, amount] : RewardsAtStake(*row)) {
    ids.push_back(id);
    amounts.push_back(amount);
  }
  const std::vector<CommonUtils::RewardDic> lines = CommonUtils::RewardDoubleListToLineRewardDicList(ids, amounts, 3);
  // The layout has two groups, one for each line. A group without a line is hidden, and lines
  // beyond the second are not drawn.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* group = _view.CellGroup[i].Get();
    if (!group) continue;
    if (i >= static_cast<int>(lines.size())) {
      group->SetActive(false);
      continue;
    }
    // Clears the children the layout brought along, so that just the cells made below are in the
    // group.
    DestroyChildren(group);
    // The line keeps the rewards' order of the list, not of their ids.
    for (std::size_t k = 0; k < ids.size(); ++k) {
      auto it = lines[static_cast<std::size_t>(i)].find(ids[k]);
      if (it == lines[static_cast<std::size_t>(i)].end()) continue;
      if (auto* cell = RogueLikeScheduleReservationCellController::Create(group)) cell->SetData(it->first, it->second);
    }
  }
}

void RogueLikeScheduleReservationController::OnReviveClick() {
  // The price is read before Revive runs, so the value passed on is the one in force at the tap.
  RogueLikeSceneBI::RoguelikeReviveYes(M().GetReviveCurPrice());
  // The window closes only when Revive returns true; otherwise it stays open and the choice
  // remains.
  if (M().Revive()) CloseWindowWithinUIMgr(true, false);
}

// Asks for confirmation first. If that window does not open, or the player does not confirm,
// nothing is given up and this window stays.
void RogueLikeScheduleReservationController::OnGiveUpClick() {
  RogueLikeGiveUpController* confirm = RogueLikeGiveUpController::Open();
  if (!confirm) return;
  engine::Ref<RogueLikeScheduleReservationController> self(this);
  // The model gives up the run first, so the map is refreshed and scrolled to level 1 after that
  // change. Both this window and the map may be gone when the answer comes, so each is looked up
  // again; giving up does not depend on either.
  confirm->Init([self] {
    M().GiveUpRevive();
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
    if (RogueLikeWorldScrollMapController* map = RogueLikeWorldScrollMapController::Get()) {
      map->RefreshLevelParts();
      map->ScrollToLevel(1);
    }
  });
}

}  // namespace Corvane
