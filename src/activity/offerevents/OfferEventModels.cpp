/*
 * Takes the paid-offer editions from the lobby pop-up to the delivered reward. An edition's
 * IsActivityOpened joins the event's own state, the open conditions of its first configuration row
 * and the purchase counts in the save, and the pop-up depends on that answer. Purchase starts a
 * store order and grants nothing; OnPurchaseSuccess finds the offer again by its shop item, raises
 * the count and grants the rewards. The counts live in a record per ActivityId, so a delivered
 * purchase can itself close the event. DeliverFiveOffersPurchase picks which of the two
 * five-offers editions receives a confirmed purchase.
 */
#include "activity/offerevents/OfferEventModels.h"

#include "activity/ActivityModel.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/store/StoreUIModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageOfferEventRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

namespace Corvane {

namespace {

using OfferEvents::BiEventRM9;
using CorvaneKit::Storage::GetOrCreateActivityRecord;

// A count read for an id not yet in the map adds it with 0.
int ReadCount(CorvaneKit::Storage::StorageDictionary<int, int>& state, int id) {
  // The stored 0 matters beyond this read: CurrentOpenPackageID looks for an entry with count 0,
  // so a package whose count was not read yet is invisible to it.
  int count = 0;
  if (!state.TryGetValue(id, count)) state.Set(id, 0);
  return count;
}

void AddCount(CorvaneKit::Storage::StorageDictionary<int, int>& state, int id) {
  state.Set(id, ReadCount(state, id) + 1);
}

bool OpenConditions(const std::vector<int>& types, const std::vector<int>& params, const std::string& label) {
  return ActivityModel::Instance()->CheckOpenType(types, params, label, true);
}

// The start of every edition's open test: the event's own state, then the
// edition's row (`row()`, read only after it) and the row's open conditions,
// logged under `label` and the row's id. The row, or null when one fails.
template <class GetRow>
auto OpenRow(ActivityEntity& model, GetRow row, const char* label) -> decltype(row()) {
  // The qualified call runs the base version without virtual dispatch. A virtual call would land
  // in the edition's own IsActivityOpened, which calls OpenRow, and recurse without end.
  if (!model.ActivityEntity::IsActivityOpened()) return nullptr;
  const auto* found = row();
  if (!found || !OpenConditions(found->OpenType(), found->OpenTypeParam(), label + std::to_string(found->Id())))
    return nullptr;
  return found;
}

// Maps a confirmed purchase back to its offer. If two offers share a shop item, the first in the
// table is taken, so shop ids should be unique within a section.
const OfferRewardsConfig* OfferOfShop(const OfferSectionsConfig& configs, int shopItemId) {
  for (const auto& offer : configs.RewardsConfigs())
    if (offer.shopId() == shopItemId) return &offer;
  return nullptr;
}

RMBI::ItemChangeReasonArgs Reason(BiEventRM9::ItemChangeReason reason, int shopItemId, int offerId,
                                  const std::string& activityId) {
  // The order of the three fields is shared with the 2022 edition through GetItemChangeReason:
  // shop item, then offer or package id, then event instance.
  RMBI::ItemChangeReasonArgs args(reason);
  args.data1 = std::to_string(shopItemId);
  args.data2 = std::to_string(offerId);
  args.data3 = activityId;
  return args;
}

// Grants a bought offer's rewards as paid goods and shows them.
void GrantAndShow(const OfferRewardsConfig& offer, BiEventRM9::ItemChangeReason reason, int shopItemId,
                  const std::string& activityId, BIIAPExtra* biiapExtra) {
  CommonGetRewardController::Open(OfferEvents::GrantRewards(offer.rewardItemList(), offer.rewardItemCountList(),
                                                            Reason(reason, shopItemId, offer.Id(), activityId),
                                                            biiapExtra, GetWay::Paid));
}

// Starts the store purchase of a shop item under an edition's placement.
void StartPurchase(BiEventRM9::MonetizationIAPEventPlacement placement, int shopItemId, const std::string& data1) {
  const BIIAPExtra extra = OfferEvents::Extra(placement, data1);
  StoreUIModel::Instance()->Purchase(shopItemId, &extra);
}

// Runs `open`, the edition's lobby pop-up, once a run while the event is open.
template <class Model, class Open>
bool PopMainWindowOnce(Model& model, Open open) {
  // A closed event leaves the flag unset, so a later call can still show the window once the event
  // opens.
  if (Model::Poped || !model.IsActivityOpened()) return false;
  // Set before open() runs, so a call made again from within it returns false instead of opening a
  // second window.
  Model::Poped = true;
  open();
  return true;
}

// The pop-up that opens main window `Window` at the model's WindowPath() and
// reports the promotion.
template <class Window, class Model>
bool PopMainWindowOnce(Model& model) {
  // The extra argument selects the overload above. Capturing the model by reference is fine
  // because the lambda runs before that call returns.
  return PopMainWindowOnce(model, [&model] {
    UIManager::Instance()->OpenWindow<Window>(model.WindowPath(), UIWindowType::Normal);
    model.SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, "lobby");
  });
}

}  // namespace

// ---- what the editions share ----

template <class T, class Store, class RecordT>
std::shared_ptr<RecordT> OfferEventModel<T, Store, RecordT>::GetStorageActivityData() {
  // Null while the save is not loaded or before the server entry has set ActivityId; the second
  // test keeps a record from being created under an empty key. Callers have to handle null.
  auto* holder = OfferEvents::Holder();
  if (!holder || this->ActivityId.empty()) return nullptr;
  return GetOrCreateActivityRecord<RecordT>(*holder, this->ActivityId);
}

// 0 means either not bought or no record available; the two cannot be told apart here.
template <class T, class Store, class RecordT>
int OfferEventModel<T, Store, RecordT>::GetBoughtCnt(int id) {
  auto record = GetStorageActivityData();
  return record ? ReadCount(record->BoughtState, id) : 0;
}

// Without a record the purchase goes uncounted, and the caller is not told.
template <class T, class Store, class RecordT>
void OfferEventModel<T, Store, RecordT>::AddBoughtCnt(int id) {
  if (auto record = GetStorageActivityData()) AddCount(record->BoughtState, id);
}

// T::kOpsType is resolved when this member is instantiated, so an edition without that constant
// can use the rest of the class but not this method.
template <class T, class Store, class RecordT>
void OfferEventModel<T, Store, RecordT>::SendEvent(BiEventRM9::OpsEventAction action, bool isAuto,
                                                   const std::string& data1) {
  OfferEvents::SendOps(T::kOpsType, this->ActivityId, action, isAuto, data1);
}

// Each edition's record; the counts where it has a `BoughtState` map, the ops
// event where it has an ops type.
template class OfferEventModel<FiveOffersActivityModel, FiveOffersConfigManager,
                               CorvaneKit::Storage::StorageCookFiveOffersActivity>;
// The member definitions stand in this source file, so other translation units link against the
// instantiations listed here. A new edition needs its own entry.
template class OfferEventModel<FoodFestivalActivityModel, FoodFestivalConfigManager,
                               CorvaneKit::Storage::StorageCookFoodFestivalActivity>;
// Listed member by member, since instantiating the whole class would compile SendEvent too, and
// this edition reports through FiveOffers2022BI instead.
template std::shared_ptr<CorvaneKit::Storage::StorageCookFiveOffers2022Activity>
OfferEventModel<FiveOffers2022ActivityModel, FiveOffers2022ConfigManager,
                CorvaneKit::Storage::StorageCookFiveOffers2022Activity>::GetStorageActivityData();
template int OfferEventModel<FiveOffers2022ActivityModel, FiveOffers2022ConfigManager,
                             CorvaneKit::Storage::StorageCookFiveOffers2022Activity>::GetBoughtCnt(int);
template void OfferEventModel<FiveOffers2022ActivityModel, FiveOffers2022ConfigManager,
                              CorvaneKit::Storage::StorageCookFiveOffers2022Activity>::AddBoughtCnt(int);
// The counting members are left out: this edition's record holds a single BoughtCount, and the
// model has its own GetBoughtCnt and AddBoughtCnt without an id.
template std::shared_ptr<CorvaneKit::Storage::StorageCookLimitOffersActivity>
OfferEventModel<LimitOffersActivityModel, LimitOffersConfigManager,
                CorvaneKit::Storage::StorageCookLimitOffersActivity>::GetStorageActivityData();
template void OfferEventModel<LimitOffersActivityModel, LimitOffersConfigManager,
                              CorvaneKit::Storage::StorageCookLimitOffersActivity>::SendEvent(
    BiEventRM9::OpsEventAction, bool, const std::string&);

// ---- five offers ----

bool FiveOffersActivityModel::IsActivityOpened() {
  // Past the shared test, one buyable offer is enough. An empty offer section leaves nothing to
  // buy, so the event counts as closed.
  if (!OpenRow(*this, [] { return Configs().GetMainConfig(); }, "五档礼包")) return false;
  for (const auto& offer : Configs().RewardsConfigs())
    if (IsBuyable(offer, GetBoughtCnt(offer.Id()))) return true;
  return false;
}

bool FiveOffersActivityModel::CheckActivityNoticePop() {
  return PopMainWindowOnce<FiveOffersMainUIController>(*this);
}

void FiveOffersActivityModel::Purchase(int shopItemId) {
  // Nothing is counted or granted yet; that waits for OnPurchaseSuccess.
  StartPurchase(BiEventRM9::PLACEMENT_FIVE_OFFER, shopItemId, std::to_string(shopItemId));
}

// There is no open test, so a payment confirmed after the event's end still reaches the grant.
// False means the shop item belongs to no offer here, and nothing has been changed.
bool FiveOffersActivityModel::OnPurchaseSuccess(int shopItemId, BIIAPExtra* biiapExtra) {
  const OfferRewardsConfig* offer = OfferOfShop(Configs(), shopItemId);
  if (!offer) return false;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_FIVE_OFFERS_SUCCESS, false, std::to_string(offer->Id()));
  // Counted before the window refresh below, so a redraw that reads the count sees this purchase.
  AddBoughtCnt(offer->Id());
  GrantAndShow(*offer, BiEventRM9::ITEM_CHANGE_REASON_FIVE_OFFER_REWARDS, shopItemId, ActivityId, biiapExtra);
  if (auto* window = UIManager::Instance()->GetUIWindow<FiveOffersMainUIController>(WindowPath())) window->RefreshUI();
  return true;
}

// ---- five offers 2022 ----

bool FiveOffers2022ActivityModel::IsActivityOpened() {
  // The first package row supplies the open conditions, but what is left to buy is judged on the
  // player's own chain. With chain 11, 12, 13 and 11 bought, the loop reads 1 for 11, stores 0 for
  // 12 and returns true without touching 13. A player without a group has an empty chain, so the
  // event is closed.
  if (!OpenRow(*this, [] { return Configs().GetFiveOffersConfig(); }, "五档礼包")) return false;
  for (const auto& package : Configs().GetActivityConfigsByUserGroup())
    if (GetBoughtCnt(package.Id()) < 1) return true;
  return false;
}

// The first stored package with count 0, in the dictionary's order: counts 11:1, 12:0 give 12. An
// empty map, or one where every package is bought, gives -1.
int FiveOffers2022ActivityModel::CurrentOpenPackageID() {
  auto record = GetStorageActivityData();
  if (!record) return -1;
  for (const auto& [id, count] : record->BoughtState)
    if (count == 0) return id;
  return -1;
}

// Walks the leading run of bought packages and stops at the first unbought one: 11:1, 12:1, 13:0
// give 12. If the first entry is unbought, or there is none, the result is -1.
int FiveOffers2022ActivityModel::LastHadBoughtPackageID() {
  auto record = GetStorageActivityData();
  if (!record) return -1;
  int last = -1;
  for (const auto& [id, count] : record->BoughtState) {
    if (count < 1) break;
    last = id;
  }
  return last;
}

std::string FiveOffers2022ActivityModel::GetPrice(const FiveOffers2022ActivityConfig& config) const {
  // The configured CurPrice stands in when the store has no localized price for the item.
  return StoreUIModel::Instance()->GetLocalizedPrice(config.ShopItemId()).value_or(config.CurPrice());
}

bool FiveOffers2022ActivityModel::CheckActivityNoticePop() {
  // Uses the general overload, since the one with a window type reports through the model's
  // SendEvent, which needs an ops type.
  return PopMainWindowOnce(*this, [] {
    UIManager::Instance()->OpenWindow<FiveOffers2022MainUIController>(FiveOffers2022Define::WINDOW_PATH,
                                                                       UIWindowType::Normal);
    FiveOffers2022BI::ShowMain(true);
  });
}

void FiveOffers2022ActivityModel::Purchase(int shopItemId) {
  const BIIAPExtra extra = FiveOffers2022BI::GetBIIAPExtra(shopItemId);
  StoreUIModel::Instance()->Purchase(shopItemId, &extra);
  FiveOffers2022BI::Purchase();
}

bool FiveOffers2022ActivityModel::OnPurchaseSuccess(int shopItemId, BIIAPExtra* biiapExtra) {
  // Searches all packages rather than the player's chain, so a purchase is still delivered if the
  // chain has changed since the order was placed.
  const FiveOffers2022ActivityConfig* package = Configs().GetFiveOffersConfigByShopID(shopItemId);
  if (!package) return false;
  // Has to precede PurchasedSuccessfully below, which reads LastHadBoughtPackageID from the same
  // counts.
  AddBoughtCnt(package->Id());
  const auto shown = OfferEvents::GrantRewards(package->RewardIdList(), package->RewardCountList(),
                                               FiveOffers2022BI::GetItemChangeReason(shopItemId, package->Id(), ActivityId),
                                               biiapExtra, GetWay::Paid);
  // The callback captures nothing and looks the window up when it runs, so a window closed in the
  // meantime is skipped rather than reached through a stale pointer.
  CommonGetRewardController::Open(shown, [] {
    if (auto* window = FiveOffers2022MainUIController::Get()) window->RefreshUI();
  });
  FiveOffers2022BI::PurchasedSuccessfully();
  return true;
}

// ---- five offers 2022: analytics ----

void FiveOffers2022BI::SendEvent(BiEventRM9::OpsEventAction eventAction, bool isAuto, const std::string& data1,
                                 const std::string& data2, const std::string& data3) {
  OfferEvents::SendOps(BiEventRM9::OPS_EVENT_TYPE_FIVE_OFFERS_2022, FiveOffers2022ActivityModel::Instance()->ActivityId,
                       eventAction, isAuto, data1, data2, data3);
}

void FiveOffers2022BI::ShowLobby() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby"); }

void FiveOffers2022BI::ShowMain(bool isAuto) {
  auto* model = FiveOffers2022ActivityModel::Instance();
  if (!model->OpenOrInReward()) return;
  model->GetStorageActivityData();
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, isAuto, std::to_string(model->CurrentOpenPackageID()));
}

// The event carries the first unbought package, or -1; the shop item itself travels in the extra
// from GetBIIAPExtra.
void FiveOffers2022BI::Purchase() {
  auto* model = FiveOffers2022ActivityModel::Instance();
  if (!model->OpenOrInReward()) return;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PURCHASE, true, std::to_string(model->CurrentOpenPackageID()));
}

void FiveOffers2022BI::PurchasedSuccessfully() {
  auto* model = FiveOffers2022ActivityModel::Instance();
  if (!model->OpenOrInReward()) return;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_PURCHASE_SUCCESS, true, std::to_string(model->LastHadBoughtPackageID()));
}

// Sent without the OpenOrInReward test of the purchase reports, as an instance that is over may no
// longer pass it.
void FiveOffers2022BI::EndActivity() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_END, true,
            std::to_string(FiveOffers2022ActivityModel::Instance()->LastHadBoughtPackageID()));
}

BIIAPExtra FiveOffers2022BI::GetBIIAPExtra(int shopItemId) {
  return OfferEvents::Extra(BiEventRM9::PLACEMENT_FIVE_OFFER_2022, std::to_string(shopItemId));
}

RMBI::ItemChangeReasonArgs FiveOffers2022BI::GetItemChangeReason(int shopItemId, int configId,
                                                                 const std::string& activityId) {
  return Reason(BiEventRM9::ITEM_CHANGE_REASON_FIVE_OFFER_2022_REWARDS, shopItemId, configId, activityId);
}

#ifndef NDEBUG
// Runs the delivery without a store order for the current unbought package. With -1 the lookup
// normally finds no package and nothing happens.
void FiveOffers2022ActivityModel::Debug_Purchase() {
  if (const auto* package = Configs().GetFiveOffersConfigByID(CurrentOpenPackageID()))
    OnPurchaseSuccess(package->ShopItemId(), nullptr);
}

void FiveOffers2022ActivityModel::Debug_ClearBoughtState() {
  // This removes the zero entries as well, so CurrentOpenPackageID gives -1 until a count is read
  // again, for example by IsActivityOpened.
  if (auto record = GetStorageActivityData()) record->BoughtState.Clear();
}
#endif

// ---- limited offers ----

int LimitOffersActivityModel::GetBoughtCnt() {
  // One number for the whole instance, whichever offer was bought: one purchase each of two offers
  // makes 2.
  auto record = GetStorageActivityData();
  return record ? record->BoughtCount() : 0;
}

void LimitOffersActivityModel::AddBoughtCnt() {
  if (auto record = GetStorageActivityData()) record->BoughtCount = record->BoughtCount() + 1;
}

bool LimitOffersActivityModel::IsActivityOpened() {
  // The limit comes from the main record, not from the single offers. With BuyLimited 2 the second
  // purchase closes the event; with 0 it does not open at all.
  const OfferMainConfig* main = OpenRow(*this, [] { return Configs().GetMainConfig(); }, "Limit礼包");
  return main && GetBoughtCnt() < main->BuyLimited();
}

bool LimitOffersActivityModel::CheckActivityNoticePop() {
  return PopMainWindowOnce(*this, [] { LimitOfferMainUIController::Open(); });
}

void LimitOffersActivityModel::Purchase(int shopItemId) {
  StartPurchase(BiEventRM9::PLACEMENT_LIMITED_OFFER, shopItemId, std::to_string(shopItemId));
}

bool LimitOffersActivityModel::OnPurchaseSuccess(int shopItemId, BIIAPExtra* biiapExtra) {
  const OfferRewardsConfig* offer = OfferOfShop(Configs(), shopItemId);
  if (!offer) return false;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_LIMITED_OFFERS_SUCCESS, false, std::to_string(offer->Id()));
  // Raises the shared count, so buying one offer uses up part of the limit for the others too.
  AddBoughtCnt();
  GrantAndShow(*offer, BiEventRM9::ITEM_CHANGE_REASON_LIMITED_OFFER_REWARDS, shopItemId, ActivityId, biiapExtra);
  return true;
}

// ---- food festival ----

bool FoodFestivalActivityModel::IsSoldOut() {
  // One pack below its limit keeps the event going: a count of 1 against buyLimited 2 is not sold
  // out. A pack with limit 0 counts as sold out, and so does an empty pack list, which closes the
  // event.
  for (const auto& pack : Configs().RewardsConfigs())
    if (GetBoughtCnt(pack.Id()) < pack.buyLimited()) return false;
  return true;
}

bool FoodFestivalActivityModel::IsActivityOpened() {
  return OpenRow(*this, [] { return Configs().GetMainConfig(); }, "FoodFestival") && !IsSoldOut();
}

bool FoodFestivalActivityModel::CheckActivityNoticePop() {
  return PopMainWindowOnce<FoodFestivalMainUIController>(*this);
}

void FoodFestivalActivityModel::Purchase(int shopItemId, int packId) {
  // The first analytics field is the pack id here, where the other editions send the shop item.
  StartPurchase(BiEventRM9::PLACEMENT_FOOD_FESTIVAL, shopItemId, std::to_string(packId));
}

bool FoodFestivalActivityModel::OnPurchaseSuccess(int shopItemId, BIIAPExtra* biiapExtra) {
  const OfferRewardsConfig* pack = OfferOfShop(Configs(), shopItemId);
  // A pack whose shop row is missing is refused before anything is counted or reported.
  if (!pack || !GameConfigManager::Instance()->GetShopConfig(pack->shopId())) return false;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_FOOD_FESTIVAL_SUCCESS, false, std::to_string(pack->Id()));
  AddBoughtCnt(pack->Id());
  // Dispatched after the count, so a listener that reads it finds this purchase included. The
  // grant comes later, so listeners must not rely on the rewards being there.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<FoodFestivalBuyEvent>());
  GrantAndShow(*pack, BiEventRM9::ITEM_CHANGE_REASON_FOOD_FESTIVAL_REWARDS, shopItemId, ActivityId, biiapExtra);
  return true;
}

// ---- routing ----

bool DeliverFiveOffersPurchase(int shopItemId, BIIAPExtra* biiapExtra) {
  // Both editions may list the same shop item, so it is first established which of them sell it.
  // False tells the caller that neither does.
  auto* edition2022 = FiveOffers2022ActivityModel::Instance();
  auto* edition2021 = FiveOffersActivityModel::Instance();
  const bool sells2022 = edition2022->SellsShopItem(shopItemId);
  const bool sells2021 = OfferOfShop(FiveOffersActivityModel::Configs(), shopItemId) != nullptr;
  // If both sell the item, the 2022 edition gets it while open and the older one otherwise. If the
  // older one does not sell it, the 2022 edition delivers even when closed, so the payment is not
  // dropped. The open test must come before delivery: counting the last unbought package would
  // make the edition look closed.
  if (sells2022 && (edition2022->IsActivityOpened() || !sells2021))
    return edition2022->OnPurchaseSuccess(shopItemId, biiapExtra);
  if (sells2021) return edition2021->OnPurchaseSuccess(shopItemId, biiapExtra);
  return false;
}

}  // namespace Corvane
