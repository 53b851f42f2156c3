/*
 * Builds the lobby buttons and pop-up windows for the starter pack, store sales, special-offer
 * sales and cross-promotion, and plugs them into the models that decide when each may show.
 * InstallStoreOfferWindows hands the models opener callbacks and gives the lobby's button list a
 * creator for each button kind; the uninstall function takes them back. A creator asks its model
 * first and returns null when no button is due. Live buttons then poll about once a second, hide
 * themselves when the offer ends, and dispatch an event so the list drops them. Windows cache
 * their child nodes in PrivateAwake, so filling them has to come after opening.
 */
#include "activity/storesale/StoreSaleWindows.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "activity/offers/NewChefModel.h"
#include "activity/offers/OfferSupport.h"
#include "activity/offers/PushBundleModel.h"
#include "activity/offers/StarterPackModel.h"
#include "activity/storesale/NewChefWindows.h"
#include "activity/storesale/PushBundleWindows.h"
#include "activity/storesale/SaleModel.h"
#include "activity/storesale/SaleSpecialOfferWindows.h"
#include "activity/storesale/StoreSaleNoticeWindows.h"
#include "activity/storesale/StoreSaleSpinWindows.h"
#include "analytics/RMBI.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "economy/PlayerProgress.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StoreCellText.h"
#include "economy/store/result/shopPurchaseController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/main/MainUIController.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "ui/widgets/RedPointController.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"
#include "world/WorldModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::StarterPackController, StarterPackController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StarterPackButtonController, StarterPackButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleHandselMultiplesButtonController, StoreSaleHandselMultiplesButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleSecondDiscountButtonController, StoreSaleSecondDiscountButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleBuyGetFreeButtonController, StoreSaleBuyGetFreeButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleBuyGetSpinButtonController, StoreSaleBuyGetSpinButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::StoreSaleButtonListController, StoreSaleButtonListController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::SaleButtonListController, SaleButtonListController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::SaleRewardController, SaleRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HolidaySaleButtonController, HolidaySaleButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::PromoController, PromoController);

namespace Corvane {
namespace {

using Type = StoreSaleGemType;
using ButtonType = MainUIActivityButtonListController::ButtonType;
using BI = RMBI::BiEventRM9;

// The helpers from here to OnTap accept a null target and then do nothing, so a layout that lacks
// a child loses that one text, toggle or tap and the caller needs no check of its own.
void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}
void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}
void Show(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
std::string L(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// Handlers are added, not replaced, so this should run once per button object. Callers that need
// their controller capture an engine::Ref and test it inside the action, because the tap may come
// after the controller is gone.
void OnTap(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

void OfflineNotice() {
  NoticeUIData data;
  data.DescString = L("&key.UI_store_common_offlineerr_text");
  data.HasCloseButton = false;
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// "hh:mm:ss" with the whole days folded into the hours.
std::string HoursText(int64_t seconds) {
  // Hours are not reduced modulo 24, which is how the days end up in them. For example, 93784
  // seconds give hour 26, minute 1563 % 60 = 3 and second 4.
  const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  auto two = [](int64_t v) { return CommonUtils::ConvertDateNumber(static_cast<int32_t>(v)); };
  return two(h) + ":" + two(m) + ":" + two(s);
}

// Returns null when there is no parent or the layout cannot be built, so callers test the result
// before using it. The plain texts are localized before the component is added, so anything the
// component writes into them comes later and is not overwritten by the localization.
template <class T>
T* InstantiateButton(const std::string& path, engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent->gameObject());
  if (!go) {
    engine::Debug::LogError("[store offers] cannot build " + path);
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->AddComponent<T>();
}

// An operations event of the store offers, placed in the lobby.
void SendOps(const std::string& eventId, BI::OpsEventType type, BI::OpsEventAction action,
             const std::string& data2 = {}) {
  BI::OpsEvent event;
  event.set_event_id(eventId);
  event.set_event_type(type);
  event.set_event_action(action);
  event.set_data1("lobby");
  // The second data field is left unset, not sent as an empty text, when the caller gives none.
  if (!data2.empty()) event.set_data2(data2);
  RMBI::SendEvent(event);
}

// The window and button kinds this build has layouts for: a sale's ShowUI
// and MainUIButton are server texts, so only these are opened.
bool IsSaleWindow(const std::string& path) { return path == SpecialOffer1Controller::kPath || path == SpecialOffer2Controller::kPath; }
// The server text is compared without the "UI/" prefix; callers add that prefix only after this
// check has passed.
bool IsSaleButton(const std::string& path) { return path == "Common/HolidaySaleButton"; }

}  // namespace

// ---- starter pack ----

namespace StarterPackWindows {
// Installed as the starter pack model's window closer. It does nothing if the window is not open,
// and it closes at once, without the closing tween that OnClose plays.
void CloseIfOpen() {
  // Kept for a later open; the lobby's pop-up queue stops here.
  if (auto* w = UIManager::Instance()->GetUIWindow<StarterPackController>(StarterPackController::kPath))
    w->CloseWindowWithinUIMgr(false, false);
}
}  // namespace StarterPackWindows

StarterPackView::StarterPackView() {
  Bind("SpecialOffer", SpecialOffer);
  Bind("SpecialOffer/Text", TimeText);
  Bind("SpecialOffer/discount/Text", DiscountText);
  Bind("SpecialOffer/Button/Text", MoneyText);
  Bind("SpecialOffer/Button", BuyButton);
  Bind("SpecialOffer/close", CloseButton);
  // The first slot sits directly under SpecialOffer and the others under its goods node: k = 1
  // binds "SpecialOffer/reward1", k = 2 binds "SpecialOffer/goods/reward2". The array counts from
  // 0 while the node names count from 1.
  for (int k = 1; k <= kSlots; ++k) {
    const std::string slot = k == 1 ? "SpecialOffer/reward1" : "SpecialOffer/goods/reward" + std::to_string(k);
    Bind(slot, reward[k - 1].root);
    Bind(slot + "/Image", reward[k - 1].Image);
    Bind(slot + "/Text", reward[k - 1].Text);
  }
  Bind("SpecialOffer/__UIBG_NoAds", __UIBG_NoAds);
  Bind("SpecialOffer/__UIBG_HaveAds", __UIBG_HaveAds);
}

// Runs the one-time setup in a fixed order: find the children, cache them in the fields, then call
// Init, which writes through those fields and through the Rewards map.
void StarterPackController::PrivateAwake() {
  // A layout without some child still shows what it has (the error names it).
  view.FindChildren(transform(), true);
  TimeText = view.TimeText;
  DiscountText = view.DiscountText;
  MoneyText = view.MoneyText;
  if (view.SpecialOffer) mAniNode = view.SpecialOffer->gameObject();
  engine::Ref<StarterPackController> self(this);
  OnTap(view.BuyButton.Get(), [self] {
    if (self) self->OnBuy();
  });
  OnTap(view.CloseButton.Get(), [self] {
    if (self) self->OnClose();
  });
  // Rewards is keyed from 1 like the node names. Every slot starts hidden, and Init shows only
  // those the pack has a reward for, so unused slots need no further handling.
  Rewards.clear();
  for (int k = 1; k <= StarterPackView::kSlots; ++k) {
    const auto& slot = view.reward[k - 1];
    Rewards.emplace(k, RewardSlot{slot.root, slot.Image, slot.Text});
    Show(slot.root.Get(), false);
  }
  auto cfg = StarterPackModel::Instance().GetConfig();
  auto row = GameConfigManager::Instance()->GetShopConfig(cfg->ShopItemId());
  // The price is turned into whole hundredths before the comparison. Adding 0.5 rounds to the
  // nearest one, since the cast truncates: a product of 498.99 becomes 499, not 498. With no shop
  // row the flag stays false and the __UIBG_NoAds background is shown.
  const bool removesAds = row && static_cast<uint64_t>(row->Price() * 100 + 0.5f) >= StoreUIModel::NoADSMoney;
  if (view.__UIBG_HaveAds) view.__UIBG_HaveAds->SetActive(removesAds);
  // The two backgrounds exclude each other, so both are set from the same flag; setting just one
  // could leave both visible or both hidden.
  if (view.__UIBG_NoAds) view.__UIBG_NoAds->SetActive(!removesAds);
  Init();
}

// Writes the price, the discount and the reward slots from the current pack. It relies on
// PrivateAwake having filled the cached nodes and hidden all slots, because it shows slots but
// never hides one.
void StarterPackController::Init() {
  auto& pack = StarterPackModel::Instance();
  BeginTime = pack.GetPackBeginTime();
  auto cfg = pack.GetConfig();
  SetText(MoneyText.Get(), pack.GetCurrentPrice());
  SetText(DiscountText.Get(), cfg->Discount());
  const auto& ids = cfg->RewardItemList();
  const auto& counts = cfg->RewardItemCountList();
  for (auto& [k, slot] : Rewards) {
    // A slot needs both an id and a count. With 3 ids and 2 counts, slots 1 and 2 are filled and
    // slot 3 stays hidden, so the lists may differ in length without an index running past the
    // shorter one.
    if (static_cast<size_t>(k) > ids.size() || static_cast<size_t>(k) > counts.size()) continue;
    auto reward = Offers::RewardOfId(ids[static_cast<size_t>(k - 1)]);
    if (!reward) continue;
    Show(slot.Item1.Get(), true);
    if (slot.Item2) slot.Item2->SetSprite("UICommon/UICommon", reward->Image());
    const int count = counts[static_cast<size_t>(k - 1)];
    // Infinite-energy rewards carry a count that is divided by 60 and followed by the localized
    // unit text, so 3600 shows as 60 plus that text. The division drops the remainder: 90 shows as
    // 1. Other rewards show the bare count.
    SetText(slot.Item3.Get(), reward->Type() == static_cast<int>(Config::RewardType::InfinityEnergy)
                                  ? std::to_string(count / 60) + L("&key.UI_common_time_m")
                                  : std::to_string(count));
  }
}

void StarterPackController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  if (mAniNode) CommonUtils::TweenOpen(mAniNode->transform());
}

// The flag swallows further taps while the closing tween runs, so the window is closed once. The
// callback clears it before closing, so a window object that is opened again can be closed again.
void StarterPackController::OnClose() {
  if (closing_) return;
  closing_ = true;
  engine::Ref<StarterPackController> self(this);
  auto close = [self] {
    if (!self) return;
    self->closing_ = false;
    self->CloseWindowWithinUIMgr(true, true);
  };
  // With no animated node there is no tween to wait for, and the same callback runs directly;
  // otherwise the close happens when the tween calls back.
  if (mAniNode) CommonUtils::TweenClose(mAniNode->transform(), close);
  else close();
}

void StarterPackController::Update() {
  // Seconds from the begin, truncated toward zero; the time left as the model counts it.
  const int64_t elapsed = BeginTime.ticks > 0 ? (Offers::DeviceNowMs() * 1000 - BeginTime.ticks) / 1'000'000 : 0;
  // Duration is in seconds like the elapsed time: a pack lasting 3600 seconds, begun 100 seconds
  // ago, has 3500 left.
  const int64_t left = elapsed > 0 ? StarterPackModel::Instance().GetConfig()->Duration() - elapsed : elapsed;
  // Update runs far more often than the shown second changes, so LeftSeconds remembers the last
  // value written and the text is rebuilt only on a change. A negative value writes nothing and
  // leaves the last text standing.
  if (left >= 0 && left != LeftSeconds) {
    LeftSeconds = left;
    SetText(TimeText.Get(), HoursText(left));
  }
}

void StarterPackController::OnBuy() {
  auto& pack = StarterPackModel::Instance();
  auto cfg = pack.GetConfig();
  auto row = GameConfigManager::Instance()->GetShopConfig(cfg->ShopItemId());
  // The event is sent ahead of the network check, so it counts taps on the buy button, including
  // those made offline. A missing shop row sends an empty product id.
  RMBI::SendGameEvent(BI::GAME_EVENT_STARTER_PACK_PURCHASE, row ? row->Product_Id() : "");
  AudioManager::PlaySound("sfx_button_s");
  if (!StoreUIModel::HasNetwork()) {
    OfflineNotice();
    return;
  }
  // The time left is read once, before the purchase starts, and goes into the purchase data as a
  // text. Below zero it is sent as 0, and without a world the recommended level is sent as 0 too.
  const int64_t left = pack.LeftSeconds();
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(16);
  auto world = ClientMgr::Instance()->WorldModel();
  extra.data1 = std::to_string(world ? world->GetRecommendedNextLevel() : 0);
  extra.data2 = std::to_string(left < 0 ? 0 : left);
  pack.Purchase(&extra);
}

// The model is asked before any layout is built, so a null result can mean either that the pack
// may not be opened now or that the layout could not be created.
StarterPackButtonController* StarterPackButtonController::Create(engine::Transform* parent) {
  if (!StarterPackModel::Instance().CheckIfCanOpen(false)) return nullptr;
  return InstantiateButton<StarterPackButtonController>(kPath, parent);
}

StarterPackButtonView::StarterPackButtonView() {
  Bind("", rootRect, rootButton, rootImage);
  Bind("Text", Text);
}

// UpdateTime is called at once, so the text and the visibility are right from the start and do not
// wait for the first tick of Update.
void StarterPackButtonController::Awake() {
  view.FindChildren(transform(), false);
  _timeText = view.Text;
  OnTap(view.rootButton.Get(), [] { StarterPackModel::Instance().TryOpenDialog(false); });
  UpdateTime();
}

void StarterPackButtonController::Update() {
  // Counts down by frame time and refreshes when a second has passed. The counter is set back to
  // 1, not increased by 1, so a long frame causes one refresh and not a burst of them.
  tick_ -= static_cast<float>(engine::Time::DeltaTime());
  if (tick_ > 0) return;
  tick_ = 1;
  UpdateTime();
}

// Refreshes the countdown and decides whether the button stays. Reading the begin time is not a
// pure query here: for a chosen pack that has not begun, it starts the clock.
void StarterPackButtonController::UpdateTime() {
  auto& pack = StarterPackModel::Instance();
  // From the begin as GetPackBeginTime stamps it (a chosen pack not yet begun begins now).
  const CorvaneKit::DateTime begin = pack.GetPackBeginTime();
  // The device time is in milliseconds and the ticks are in microseconds, hence the factor of 1000
  // before subtracting and the division by a million to reach seconds. Ticks of 0 or below count
  // as not begun and give an elapsed time of 0.
  const int64_t elapsed = begin.ticks > 0 ? (Offers::DeviceNowMs() * 1000 - begin.ticks) / 1'000'000 : 0;
  const int64_t left = elapsed > 0 ? pack.GetConfig()->Duration() - elapsed : elapsed;
  if (left >= 0) SetText(_timeText.Get(), HoursText(left));
  // One answer drives both the visibility and the removal event, so the button cannot stay visible
  // after the list has been told to drop it.
  const bool open = pack.CheckIfCanOpen(false);
  gameObject()->SetActive(open);
  if (!open)
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(ButtonType::StarterPack)));
}

// ---- store sale buttons ----

StoreSaleButtonView::StoreSaleButtonView() {
  Bind("", root);
  Bind("Background/__RedPoint", __RedPoint);
  Bind("__TimerText", __TimerText);
}

StoreSaleHandselMultiplesButtonView::StoreSaleHandselMultiplesButtonView() {
  Bind("Background/IconImage1/__handselMultiplesNum", __handselMultiplesNum);
}

// Shared by the four sale buttons; T supplies the layout path and the component type. SetData is
// called here because the button needs the sale's end time and shop item before its first Update.
template <class T>
T* StoreSaleButtonController::CreateOf(engine::Transform* parent) {
  auto* button = InstantiateButton<T>(T::kPath, parent);
  if (button) button->SetData(StoreSaleModel::Instance().GetDisplayItem());
  return button;
}

StoreSaleHandselMultiplesButtonController* StoreSaleHandselMultiplesButtonController::CreateButton(engine::Transform* p) {
  return CreateOf<StoreSaleHandselMultiplesButtonController>(p);
}
StoreSaleSecondDiscountButtonController* StoreSaleSecondDiscountButtonController::CreateButton(engine::Transform* p) {
  return CreateOf<StoreSaleSecondDiscountButtonController>(p);
}
StoreSaleBuyGetFreeButtonController* StoreSaleBuyGetFreeButtonController::CreateButton(engine::Transform* p) {
  return CreateOf<StoreSaleBuyGetFreeButtonController>(p);
}
StoreSaleBuyGetSpinButtonController* StoreSaleBuyGetSpinButtonController::CreateButton(engine::Transform* p) {
  return CreateOf<StoreSaleBuyGetSpinButtonController>(p);
}

// Picks the button class for the sale on display. The checks run in a fixed order and the first
// sale kind that is open for the shop item wins, so an item open for two kinds gets the earlier
// one. A sale whose display style is not Button gets none.
StoreSaleButtonController* StoreSaleButtonController::Create(engine::Transform* parent) {
  auto& model = StoreSaleModel::Instance();
  // No live sale, no button (the display item is asked for only while one runs).
  if (!model.HasGemSaleLive()) return nullptr;
  StoreSaleConfigModel item = model.GetDisplayItem();
  if (item.DisplayStyle != StoreSaleGemDisplayStyle::Button) return nullptr;
  const int id = item.ShopItemId;
  if (model.IsHandselMultiplesOpen(id)) return StoreSaleHandselMultiplesButtonController::CreateButton(parent);
  if (model.IsSecondDiscountOpen(id)) return StoreSaleSecondDiscountButtonController::CreateButton(parent);
  if (model.IsBuyGetFreeOpen(id)) return StoreSaleBuyGetFreeButtonController::CreateButton(parent);
  if (model.IsBuyGetSpinOpen(id)) return StoreSaleBuyGetSpinButtonController::CreateButton(parent);
  return nullptr;
}

// BaseView gives the view of the concrete button, so this one Awake finds the children and hooks
// the root tap for all the sale button kinds.
void StoreSaleButtonController::Awake() {
  BaseView().FindChildren(transform());
  engine::Ref<StoreSaleButtonController> self(this);
  OnTap(BaseView().root.Get(), [self] {
    if (self) self->OnButtonClick();
  });
}

// Keeps the sale entry that Update and OnButtonClick work from, and reports the icon as shown.
// Each call sends that event, so it belongs to building a button and not to refreshing one.
void StoreSaleButtonController::SetData(const StoreSaleConfigModel& entry) {
  storeSaleConfig = entry;
  // Only the multiples button has a number to fill, so the cast is null for the other kinds and
  // they skip this. The entry holds the extra multiples and the label shows the total: a value of
  // 2 gives "X3".
  if (auto* multiples = dynamic_cast<StoreSaleHandselMultiplesButtonView*>(&BaseView()))
    SetText(multiples->__handselMultiplesNum.Get(), "X" + std::to_string(entry.StoreSaleData1 + 1));
  SendStoreSaleOps(entry, BI::OPS_EVENT_ACTION_SHOW_ICON);
}

void StoreSaleButtonController::Update() {
  TickTime -= static_cast<float>(engine::Time::DeltaTime());
  if (TickTime < 0) {
    TickTime = 1;
    const uint64_t now = Offers::ServerNowMs();
    // The subtraction is unsigned, so it may run only when the end is not before now; one
    // millisecond past the end would otherwise wrap to a huge time. At the exact end the text
    // still shows zero and the button is still visible.
    if (storeSaleConfig.EndTime >= now)
      SetText(BaseView().__TimerText.Get(),
              CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(storeSaleConfig.EndTime - now)));
    gameObject()->SetActive(storeSaleConfig.EndTime >= now);
  }
  // This check is outside the one-second block, so a sale that closes early is noticed at the next
  // Update and not up to a second later.
  if (!StoreSaleModel::Instance().IsOpen(type, storeSaleConfig.ShopItemId)) {
    auto* bus = EventDispatcher::Instance();
    // The removal goes out before the list update, so that when the list refreshes the button has
    // already been taken off it.
    bus->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(ButtonType::StoreSale)));
    bus->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
  }
}

void StoreSaleButtonController::OnButtonClick() {
  OpenStoreSaleStore(IconPlacement(), storeSaleConfig.StoreSaleInsId);
}

// Subscribes to both events that can change which sale is shown, then starts one reload at once,
// without waiting for the first event.
void StoreSaleButtonListController::Awake() {
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener("STORE_SALE_UPDATE", this, &StoreSaleButtonListController::ReloadFromData);
  bus->AddEventListener("REFRESH_PURCHASE_STORE", this, &StoreSaleButtonListController::ReloadFromData);
  StartRoutine(Reload());
}

// Mirrors Awake listener for listener. The bus was given this object, so an entry left behind
// would have it calling a destroyed controller.
void StoreSaleButtonListController::OnDestroy() {
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("STORE_SALE_UPDATE", this, &StoreSaleButtonListController::ReloadFromData);
  bus->RemoveEventListener("REFRESH_PURCHASE_STORE", this, &StoreSaleButtonListController::ReloadFromData);
}

void StoreSaleButtonListController::ReloadFromData(BaseEvent&) { StartRoutine(Reload()); }

// Clears the list's children and builds none itself; store sale buttons are made by the creator
// registered at install. Waiting for the end of the frame keeps objects from being destroyed while
// this frame's event handlers are still running.
engine::Routine StoreSaleButtonListController::Reload() {
  co_await engine::EndOfFrame{};
  CommonUtils::DestroyAllChildren(transform());
}

// ---- sale reward window ----

bool SaleRewardController::Open(const Config::SaleConfig& sale) {
  // Opening comes before filling because Fill uses the nodes that PrivateAwake caches. False tells
  // the caller that no window appeared.
  auto* w = UIManager::Instance()->OpenWindow<SaleRewardController>(kPath, UIWindowType::Fixed);
  if (!w) return false;
  w->Fill(sale);
  return true;
}

SaleRewardItemView::SaleRewardItemView() {
  Bind("Image", Image);
  Bind("Text", Text);
}

SaleRewardView::SaleRewardView() {
  Bind("Button", Button);
  Bind("Content", Content);
}

void SaleRewardController::PrivateAwake() {
  view.FindChildren(transform(), true);
  ButtonButton = view.Button;
  ContentNode = view.Content;
  engine::Ref<SaleRewardController> self(this);
  OnTap(ButtonButton.Get(), [self] {
    if (self) self->OnButtonClick();
  });
}

// Adds one line per reward and remembers the gem line for the flight in OnButtonClick. The sound
// and the success event come before the check for the content node, so a purchase is reported even
// if the layout has nowhere to list its goods.
void SaleRewardController::Fill(const Config::SaleConfig& sale) {
  AudioManager::PlaySound("sfx_purchase_success");
  _shopConfig = sale.GetShopConfig();
  SendOps(sale.ActivityBundleId, BI::OPS_EVENT_TYPE_SALE, BI::OPS_EVENT_ACTION_POP_PURCHASE_SUCCESS);
  if (!ContentNode) return;
  // Runs to the end of the shorter list, so an id without a count, or a count without an id, is
  // not shown. A reward id that cannot be resolved skips its own line only.
  for (size_t i = 0; i < sale.RewardItemList.size() && i < sale.RewardItemCountList.size(); ++i) {
    auto reward = Offers::RewardOfId(sale.RewardItemList[i]);
    if (!reward) continue;
    engine::GameObject* line =
        CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(SaleRewardItemView::AssetPath, ContentNode->gameObject());
    if (!line) continue;
    SaleRewardItemView item;
    item.FindChildren(line->transform(), false);
    auto* image = item.Image.Get();
    if (image) {
      image->SetSprite("UICommon/UICommon", reward->Image());
      image->SetNativeSize();
    }
    SetText(item.Text.Get(),
            Config::RewardsConfig::ParseRewardNumText(reward.get(), sale.RewardItemCountList[i]));
    // With several gem lines the last one wins: the flight starts from its icon and carries its
    // count, not the sum of them.
    if (reward->Type() == static_cast<int>(Config::RewardType::Gem)) {
      GemIcon = image;
      _gemNum = sale.RewardItemCountList[i];
    }
  }
}

void SaleRewardController::OnButtonClick() {
  // The goods were granted at delivery; the flight shows the diamonds arrive.
  engine::Transform* from = GemIcon ? GemIcon->transform() : nullptr;
  // The position, the gem count and the callback are all copied to locals before the window
  // closes, since closing may destroy the icon and this controller. Nothing after the close reads
  // a member.
  const engine::Vector3 start = from ? from->Position() : engine::Vector3{};
  const bool hasGem = static_cast<bool>(GemIcon);
  const int gems = _gemNum;
  // Taking the callback out leaves the member empty, so a second tap cannot run it twice.
  auto callback = std::exchange(_callback, nullptr);
  CloseWindowWithinUIMgr(true, false);
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  // The flight needs the lobby's diamond icon as its target, so it is tried only while the lobby
  // window exists; elsewhere the window closes without it.
  if (MainUIController::GetUIWindow()) {
    auto* fx = ui::EffectManager::Instance();
    engine::Transform* icon = fx->LobbyDiamondIcon();
    // Without an icon to fly to, the new diamond number is announced at once.
    if (!icon) {
      EventDispatcher::Instance()->DispatchEvent(
          std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 0));
    } else if (hasGem) {
      // The lobby number is announced from the flight's callback and not before it, so the counter
      // changes as the diamonds arrive. The flight is flat, so only x and y of both positions are
      // passed.
      const engine::Vector3 end = icon->Position();
      fx->FlyDiamonds({start.x, start.y}, {end.x, end.y}, 1.2f, gems, [] {
        EventDispatcher::Instance()->DispatchEvent(
            std::make_shared<DiamondChangeEvent>(DiamondModel::Instance()->DiamondNumber(), 1));
      });
    }
  }
  // Runs last, after the window has closed and pending payments were delivered, so whatever it
  // opens does not appear beneath this window.
  if (callback) callback();
}

// ---- special-offer sale lobby button ----

HolidaySaleButtonController* HolidaySaleButtonController::Create(engine::Transform* parent) {
  // Returns the button of the first sale in the list that can be opened now and has a
  // configuration, or null.
  auto* model = SaleModel::Instance();
  const auto& list = model->ActivityBundleIdList;
  // The starter pack takes precedence: while it can be opened, no special-offer button is made.
  // The first listed activity must be open as well, even if a later one could supply the button.
  if (list.empty() || !model->IsActivityOpened(list.front()) || StarterPackModel::Instance().CheckIfCanOpen(false))
    return nullptr;
  for (const auto& id : list) {
    if (!model->CheckIfCanOpen(id, false)) continue;
    auto cfg = Config::SaleConfigManager::Instance().SaleConfigs.find(id);
    if (cfg == Config::SaleConfigManager::Instance().SaleConfigs.end()) continue;
    // A layout name that is not on the list ends the search; later sales are not tried in its
    // place.
    if (!IsSaleButton(cfg->second->MainUIButton)) {
      engine::Debug::LogWarning("[sale] refused the lobby button \"" + cfg->second->MainUIButton + "\"");
      return nullptr;
    }
    auto* button = InstantiateButton<HolidaySaleButtonController>("UI/" + cfg->second->MainUIButton, parent);
    // The button receives the whole list and not just the sale that supplied its layout, because
    // it picks the sale to show by itself in GetIndex.
    if (button) button->Init(list);
    return button;
  }
  return nullptr;
}

// Gives the first listed sale id, or the literal text "null" when the list is empty, so the result
// is never an empty list's front.
std::string HolidaySaleButtonController::Key() {
  const auto& list = SaleModel::Instance()->ActivityBundleIdList;
  return list.empty() ? "null" : list.front();
}

HolidaySaleButtonView::HolidaySaleButtonView() {
  Bind("__HolidaySaleButton", __HolidaySaleButton);
  Bind("__HolidaySaleButton/__SaleFlagGroup", __SaleFlagGroup);
  Bind("__HolidaySaleButton/__SaleFlagGroup/__SaleNumberText", __SaleNumberText);
  Bind("__HolidaySaleButton/__SaleFlagGroup/__SaleDescriptionText", __SaleDescriptionText);
  Bind("__HolidaySaleButton/__SaleImage", __SaleImage);
  Bind("__HolidaySaleButton/__TimerText", __TimerText);
  Bind("__HolidaySaleReminder", __HolidaySaleReminder);
}

void HolidaySaleButtonController::Awake() {
  _view.FindChildren(transform());
  engine::Ref<HolidaySaleButtonController> self(this);
  auto tap = [self] {
    if (self) self->OnClick();
  };
  OnTap(_view.__HolidaySaleButton.Get(), tap);
  // The list taps the button's root.
  OnTap(gameObject()->GetComponent<engine::Button>(), tap);
}

// Keeps _saleConfigs parallel to _activityBundleIds, since GetIndex returns one index used for
// both. That is why a missing configuration ends the loop: for ids A, B, C with B missing,
// skipping B would put C's configuration at B's index. Stopping leaves only A usable.
void HolidaySaleButtonController::Init(const std::vector<std::string>& ids) {
  _activityBundleIds = ids;
  _saleConfigs.clear();
  for (const auto& id : ids) {
    auto it = Config::SaleConfigManager::Instance().SaleConfigs.find(id);
    if (it == Config::SaleConfigManager::Instance().SaleConfigs.end()) break;
    _saleConfigs.push_back(it->second);
  }
  const int i = GetIndex();
  if (i != -1)
    SetText(_view.__SaleNumberText.Get(), std::to_string(_saleConfigs[static_cast<size_t>(i)]->Discount) + "%");
}

// Finds the openable sale with the highest discount, or -1 if none is open. The comparison is
// strict, so the earlier sale wins a tie: discounts 20, 35, 35 give index 1. The starting value of
// -1 lets a sale with discount 0 be chosen.
int HolidaySaleButtonController::GetIndex() {
  int best = -1, bestDiscount = -1;
  for (size_t i = 0; i < _activityBundleIds.size() && i < _saleConfigs.size(); ++i) {
    if (!SaleModel::Instance()->CheckIfCanOpen(_activityBundleIds[i], false)) continue;
    if (_saleConfigs[i]->Discount > bestDiscount) {
      bestDiscount = _saleConfigs[i]->Discount;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void HolidaySaleButtonController::Update() {
  _tickTime -= static_cast<float>(engine::Time::DeltaTime());
  if (_tickTime >= 0) return;
  _tickTime = 1;
  // The index is worked out again at each tick because sales open and close while the button
  // lives. It must be tested against -1 before it is used on either list.
  const int i = GetIndex();
  if (i == -1) {
    gameObject()->SetActive(false);
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(ButtonType::SpecialOfferSale)));
    return;
  }
  gameObject()->SetActive(true);
  // Sent once per button object, at the first tick that finds an open sale, so the event stands
  // for a button with something to offer and not for each refresh.
  if (!SentCollectionBI) {
    SentCollectionBI = true;
    SendOps(_activityBundleIds[static_cast<size_t>(i)], BI::OPS_EVENT_TYPE_SALE, BI::OPS_EVENT_ACTION_SHOW_ICON);
  }
  SetText(_view.__TimerText.Get(),
          SaleModel::Instance()->GetActivityLeftTimeString(_activityBundleIds[static_cast<size_t>(i)]));
}

// Opens nothing until Init has supplied at least one sale with a configuration. Which sale is
// opened is left to the model; the button passes no id.
void HolidaySaleButtonController::OnClick() {
  if (_activityBundleIds.empty() || _saleConfigs.empty()) return;
  SaleModel::Instance()->OpenSaleSpecialOfferUI();
}

void SaleButtonListController::Awake() {
  (void)SaleModel::Instance();
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener("SALE_UPDATE", this, &SaleButtonListController::ReloadFromData);
  bus->AddEventListener("DOWNLOAD_FINISH", this, &SaleButtonListController::ReloadFromData);
  StartRoutine(Rebuild());
}

void SaleButtonListController::OnDestroy() {
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("SALE_UPDATE", this, &SaleButtonListController::ReloadFromData);
  bus->RemoveEventListener("DOWNLOAD_FINISH", this, &SaleButtonListController::ReloadFromData);
}

void SaleButtonListController::ReloadFromData(BaseEvent&) { StartRoutine(Rebuild()); }

// Brings the container in line with the sale list: it keeps the present button, replaces it or
// clears it. It may run after any sale or download event, so repeated runs with unchanged data
// must not rebuild the button.
engine::Routine SaleButtonListController::Rebuild() {
  auto* model = SaleModel::Instance();
  // The same conditions as in HolidaySaleButtonController::Create, checked before the wait.
  // Leaving here keeps the present children as they are.
  if (model->ActivityBundleIdList.empty() || !model->IsActivityOpened(model->ActivityBundleIdList.front()) ||
      StarterPackModel::Instance().CheckIfCanOpen(false))
    co_return;
  co_await engine::EndOfFrame{};
  // The list is read after the wait, so it reflects changes made during the frame. It is a copy,
  // which keeps the pointer to the chosen id valid even if the model's own list changes while the
  // button is being built.
  const auto list = model->ActivityBundleIdList;
  const std::string* first = nullptr;
  for (const auto& id : list)
    if (model->CheckIfCanOpen(id, false)) {
      first = &id;
      break;
    }
  // Both the button and its id are forgotten along with the children, so a sale that opens again
  // later is built anew.
  if (!first) {
    _ctrl = nullptr;
    _activityBundleId.reset();
    CommonUtils::DestroyAllChildren(transform());
    co_return;
  }
  // When the same sale still leads and its button exists, the data is refreshed in place. Keeping
  // the object also keeps its SentCollectionBI flag, so the shown-icon event is not sent again.
  if (_activityBundleId == *first && _ctrl) {
    _ctrl->Init(list);
    co_return;
  }
  // The pointer is cleared before the old button is destroyed. If one of the steps below gives up,
  // the id is already stored but the pointer stays null, so the shortcut above does not apply and
  // the next run tries again.
  _activityBundleId = *first;
  _ctrl = nullptr;
  CommonUtils::DestroyAllChildren(transform());
  auto cfg = model->GetConfig(*first);
  if (!cfg) co_return;
  if (!IsSaleButton(cfg->MainUIButton)) {
    engine::Debug::LogWarning("[sale] refused the lobby button \"" + cfg->MainUIButton + "\"");
    co_return;
  }
  _ctrl = InstantiateButton<HolidaySaleButtonController>("UI/" + cfg->MainUIButton, transform());
  if (_ctrl) _ctrl->Init(list);
}

// ---- cross-promotion ----

PromoView::PromoView() {
  Bind("Promotion", Promotion);
  Bind("Promotion/close", close);
  Bind("Promotion/Play", Play);
  Bind("Image", Image);
}

void PromoController::PrivateAwake() {
  view.FindChildren(transform(), false);
  ImagePromotion = view.Promotion;
  Buttonclose = view.close;
  ButtonPlay = view.Play;
  ImageImage = view.Image;
  engine::Ref<PromoController> self(this);
  OnTap(Buttonclose.Get(), [self] {
    if (self) self->OnClickClose();
  });
  OnTap(ButtonPlay.Get(), [self] {
    // A tap counts only once OnOpenWindow has received an app; until then there is nothing to
    // start or report.
    if (!self || !self->PromotionApp) return;
    PromotionManager::Instance()->TryPlayPormotionApp(&*self->PromotionApp);
    RMBI::SendGameEvent(BI::GAME_EVENT_CROSS_PROMOTION_CLICK, self->PromotionApp->appName);
  });
  ChefAvatar::Init(transform());
}

// Prepares the window for one showing. The object may be opened more than once, so the closing
// flag and the previous app are cleared first; otherwise the close button would stay dead and an
// old app could be started.
void PromoController::OnOpenWindow(const Args& objs) {
  UIWindow::OnOpenWindow(objs);
  closing_ = false;
  if (ImagePromotion) CommonUtils::TweenOpen(ImagePromotion->transform());
  PromotionApp.reset();
  // The app is expected as the first argument. The pointer form of any_cast gives null for another
  // type instead of throwing, so a wrong argument leaves the window without an app.
  if (!objs.empty())
    if (auto* app = std::any_cast<PromotionManager::PromotionApp>(&objs[0])) PromotionApp = *app;
  if (PromotionApp) {
    auto& pictures = PromotionManager::Instance()->PromotionTextures;
    auto it = pictures.find(PromotionApp->appName);
    // The picture replaces the layout's own sprite only if one is stored under the app's name and
    // is not null.
    if (ImagePromotion && it != pictures.end() && it->second)
      ImagePromotion->SetSprite(engine::Sprite::FromTexture(it->second, PromotionApp->appName));
  }
  RMBI::SendGameEvent(BI::GAME_EVENT_CROSS_PROMOTION_SHOW, PromotionApp ? PromotionApp->appName : "");
}

// The flag set here stays set until the next OnOpenWindow, so taps during the closing tween are
// ignored.
void PromoController::OnClickClose() {
  if (closing_) return;
  closing_ = true;
  engine::Ref<PromoController> self(this);
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(true, true);
  };
  if (ImagePromotion) CommonUtils::TweenClose(ImagePromotion->transform(), std::move(close));
  else close();
}

// The close event is sent from here and not from the tap handler, so it also covers a close that
// did not start with the close button.
void PromoController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  RMBI::SendGameEvent(BI::GAME_EVENT_CROSS_PROMOTION_CLOSE, PromotionApp ? PromotionApp->appName : "");
  // The sprite made from the downloaded picture goes with the window.
  if (ImagePromotion && PromotionApp) ImagePromotion->SetSprite(nullptr);
}

// ---- layout paths ----

namespace {

// Child paths for layouts that have no view class of their own here; StoreOfferLayoutView binds
// these directly.
std::map<std::string, std::vector<std::string>> LayoutPaths() {
  std::map<std::string, std::vector<std::string>> paths{
      {"NewChef/NewChefDoubleReminder", {"Text"}},
      {"NewChef/NewChefRandomReminder", {"Text"}},
  };
  return paths;
}

// The layouts with a view binding of their own: what that binding misses.
template <class V>
std::vector<std::string> MissesOf(engine::Transform* root) {
  // Binds a throwaway view to the layout just to learn which of its declared children are absent.
  // The required paths thus stay in the view constructors alone and need no second list.
  V view;
  view.FindChildren(root, false);
  return view.MissingPaths();
}
using Misses = std::vector<std::string> (*)(engine::Transform*);
// Maps a layout path to the check for its view class. Each instantiation of MissesOf has the same
// signature, which lets unrelated view types share one table. A view added to the program is
// covered by the layout check only if it is entered here or in one of the other sources.
const std::map<std::string, Misses>& OwnViews() {
  static const std::map<std::string, Misses> views{
      {SpecialOffer1Controller::kPath, &MissesOf<SpecialOffer1View>},
      {SpecialOffer2Controller::kPath, &MissesOf<SpecialOffer2View>},
      {NewChefDoubleNoticeController::kPath, &MissesOf<NewChefDoubleNoticeView>},
      {NewChefRandomNoticeController::kPath, &MissesOf<NewChefRandomNoticeView>},
      {"NewChef/NewChefDoubleStorePurchaseItemRoot", &MissesOf<NewChefDoubleStorePurchaseItemRootView>},
      {"NewChef/NewChefRandomStorePurchaseItemRoot", &MissesOf<NewChefRandomStorePurchaseItemRootView>},
      {PushBundleController::kPath, &MissesOf<PushBundleView>},
      {"Common/HolidaySaleButton", &MissesOf<HolidaySaleButtonView>},
      {"Common/StoreSaleHandselMultiplesButton", &MissesOf<StoreSaleHandselMultiplesButtonView>},
      {"Common/StoreSaleSecondDiscountButton", &MissesOf<StoreSaleSecondDiscountButtonView>},
      {"Common/StoreSaleBuyGetFreeButton", &MissesOf<StoreSaleBuyGetFreeButtonView>},
      {"Common/StoreSaleBuyGetSpinButton", &MissesOf<StoreSaleBuyGetSpinButtonView>},
      {"PushBundle/PushBundleButton", &MissesOf<PushBundleButtonView>},
      {"PushBundle/PushBundleRewardCell", &MissesOf<PushBundleRewardCellView>},
      {StarterPackController::kPath, &MissesOf<StarterPackView>},
      {StarterPackButtonView::kWindowPath, &MissesOf<StarterPackButtonView>},
      {SaleRewardController::kPath, &MissesOf<SaleRewardView>},
      {"Common/SaleRewardItem", &MissesOf<SaleRewardItemView>},
      {PromoController::kPath, &MissesOf<PromoView>},
  };
  return views;
}

}  // namespace

StoreOfferLayoutView::StoreOfferLayoutView(const std::string& layout) : layout_(layout) {
  static const auto paths = LayoutPaths();
  auto it = paths.find(layout);
  if (it == paths.end()) return;
  // Bind keeps a reference to each element until the children are looked up. Reserving the full
  // size first stops the vector from moving its elements as it grows, which would leave earlier
  // references dangling.
  nodes_.reserve(it->second.size());
  for (const auto& path : it->second) Bind(path, nodes_.emplace_back());
}

bool StoreOfferLayoutView::FindChildren(engine::Transform* root, bool resetPosition) {
  // A layout with its own view binding is checked through it: each child it
  // missed is declared again with a component no layout carries.
  auto misses = StoreSaleNoticeLayoutMisses(layout_, root);
  // The sources are asked in turn and the first that knows the layout answers. No answer differs
  // from an empty list: an empty list means a known layout with every child present.
  if (!misses) misses = StoreSaleSpinLayoutMisses(layout_, root);
  if (!misses)
    if (auto it = OwnViews().find(layout_); it != OwnViews().end()) misses = it->second(root);
  if (misses) {
    // Sized once, before the loop, because Bind is given references into this vector; growing it
    // afterwards would invalidate them.
    absent_.resize(misses->size());
    for (std::size_t i = 0; i < misses->size(); ++i) Bind((*misses)[i], absent_[i]);
  }
  return BindAll(root, resetPosition);
}

const std::vector<std::string>& StoreOfferLayoutView::Layouts() {
  // Built on the first call and kept, so the returned reference stays valid. The names come from
  // three places: the plain path table, the notice, coupon and spin windows named here, and the
  // layouts with their own views.
  static const std::vector<std::string> layouts = [] {
    std::vector<std::string> names;
    for (const auto& [name, paths] : LayoutPaths()) names.push_back(name);
    for (const char* name : {StoreSaleHandselMultiplesNoticeController::kPath, StoreSaleSecondDiscountNoticeController::kPath,
                             StoreSaleBuyGetFreeNoticeController::kPath, StoreSaleBuyGetSpinNoticeController::kPath,
                             StoreSaleSecondDiscountGetCouponController::kPath, StoreSaleBuyGetFreeGetCouponController::kPath,
                             StoreSaleBuyGetSpinGetCouponController::kPath, StoreSaleBuyGetSpinSpinController::kPath,
                             StoreSaleBuyGetSpinRewardController::kPath})
      names.push_back(name);
    for (const auto& [name, misses] : OwnViews()) names.push_back(name);
    return names;
  }();
  return layouts;
}

// ---- install ----

void InstallStoreOfferWindows() {
  // The openers report whether a window really appeared, so the model can tell a shown offer from
  // one that failed to open.
  StarterPackModel::SetWindowOpener([] {
    return UIManager::Instance()->OpenWindow<StarterPackController>(StarterPackController::kPath,
                                                                    UIWindowType::Normal) != nullptr;
  });
  StarterPackModel::SetWindowCloser(&StarterPackWindows::CloseIfOpen);
  StoreSaleModel::SetWindowOpener(
      [](StoreSaleModel::Window w, StoreSaleGemType t, StoreSaleConfigModel& e) {
        // Anything other than a notice request opens the coupon window.
        return w == StoreSaleModel::Window::Notice ? StoreSaleNoticeController::Open(t, e)
                                                   : StoreSaleGetCouponController::Open(t, e);
      });
  InstallStoreSaleSpinWindows(true);
  SaleModel::SetWindowOpener([](const SaleModel::Offer& offer, std::function<void()> next) {
    // The first configuration decides the window for the whole offer, so the offer must hold at
    // least one.
    const std::string& path = offer.configs.front()->ShowUI;
    if (!IsSaleWindow(path)) {
      engine::Debug::LogWarning("[sale] refused the sale window \"" + path + "\"");
      // False means nothing was opened; the continuation is dropped here without being called.
      return false;
    }
    // The arguments go by position: ids, configurations, then the continuation. The continuation
    // is moved in, so it must not be used after this line.
    UIWindow::Args args{offer.ids, offer.configs, std::move(next)};
    // The two branches yield different window types, so one is cast to the base to give the
    // conditional expression a common type.
    UIWindow* w = path == SpecialOffer2Controller::kPath
                      ? static_cast<UIWindow*>(
                            UIManager::Instance()->OpenWindow<SpecialOffer2Controller>(path, UIWindowType::PopupTip, args))
                      : UIManager::Instance()->OpenWindow<SpecialOffer1Controller>(path, UIWindowType::PopupTip, args);
    return w != nullptr;
  });
  SaleModel::SetRewardWindowOpener([](const Config::SaleConfig& sale) { return SaleRewardController::Open(sale); });
  // Lets the purchase code name the sale behind a shop item; an item that belongs to no sale gives
  // an empty id.
  shopPurchase3Controller::SetSaleBundleIdSource([](int shopItemId) {
    auto sale = SaleModel::Instance()->GetSaleConfigByShopConfigId(shopItemId);
    return sale ? sale->ActivityBundleId : std::string();
  });
  PromotionManager::SetWindowOpener([](const PromotionManager::PromotionApp& app) {
    return UIManager::Instance()->OpenWindow<PromoController>(PromoController::kPath, UIWindowType::PopupTip,
                                                              {app}) != nullptr;
  });
  PushBundleModel::SetWindowOpener([] { return PushBundleController::Open(); });
  // The creators return null when no button is due. The return type is spelled out so that each
  // lambda yields the common button interface and not its concrete class.
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::PushBundle, [](engine::Transform* p) -> IMainUIScrollListButton* { return PushBundleButtonController::Create(p); });
  InstallNewChefWindows(true);
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::StarterPack, [](engine::Transform* p) -> IMainUIScrollListButton* { return StarterPackButtonController::Create(p); });
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::StoreSale, [](engine::Transform* p) -> IMainUIScrollListButton* { return StoreSaleButtonController::Create(p); });
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::SpecialOfferSale, [](engine::Transform* p) -> IMainUIScrollListButton* { return HolidaySaleButtonController::Create(p); });
}

// Takes back what InstallStoreOfferWindows set. A hook added there needs its counterpart here, or
// a model keeps calling into windows that are meant to be uninstalled.
void UninstallStoreOfferWindows() {
  StarterPackModel::SetWindowOpener(nullptr);
  StarterPackModel::SetWindowCloser(nullptr);
  StoreSaleModel::SetWindowOpener(nullptr);
  InstallStoreSaleSpinWindows(false);
  SaleModel::SetWindowOpener(nullptr);
  SaleModel::SetRewardWindowOpener(nullptr);
  shopPurchase3Controller::SetSaleBundleIdSource(nullptr);
  PromotionManager::SetWindowOpener(nullptr);
  InstallNewChefWindows(false);
  PushBundleModel::SetWindowOpener(nullptr);
  // Registering an empty creator overwrites the one set at install for each of the four button
  // kinds.
  for (ButtonType t : {ButtonType::StarterPack, ButtonType::PushBundle, ButtonType::StoreSale, ButtonType::SpecialOfferSale})
    MainUIActivityButtonListController::RegisterCreator(t, {});
}

}  // namespace Corvane
