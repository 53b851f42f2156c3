/*
 * Connects the sale, starter-pack, new-player, pushed-bundle and promotion models to the store,
 * the lobby and the main UI. InstallStoreOffers registers a static service object, pushes three
 * adapter layers, sets the delivery for four product types and adds the lobby checks, two SDK
 * hooks and the windows. The adapters add no state of their own: they pass their calls to the
 * model singletons, so the three places answer from the same data. UninstallStoreOffers takes
 * things out by the same object address, product types, check names and hook key, so the two
 * functions have to change together.
 */
#include "activity/storesale/StoreOffersInstall.h"

#include <memory>
#include <vector>

#include "activity/offers/NewChefModel.h"
#include "activity/offers/OfferSupport.h"
#include "activity/offers/PromotionManager.h"
#include "activity/offers/PushBundleModel.h"
#include "activity/offers/StarterPackModel.h"
#include "activity/storesale/SaleModel.h"
#include "activity/storesale/StoreSaleModel.h"
#include "activity/storesale/StoreSaleWindows.h"
#include "app/SDKEventsHooks.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/StoreUIModelSeams.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/ProviderLayers.h"
#include "engine/World.h"
#include "lobby/main/MainUIServices.h"
#include "storage/StorageShopRecords.h"

namespace Corvane {
namespace {

// InstallStoreOffers adds both hooks under this key and UninstallStoreOffers removes them by it; a
// hook added under another key would stay behind.
constexpr const char* kHookKey = "store offers";

StoreSaleModel& Sales() { return StoreSaleModel::Instance(); }

// What the store's delivery asks: the sale multiple and count, the
// new-player extra, the pushed bundle's restart.
class OfferServices final : public IStoreOfferServices {
 public:
  // The factor for a pack's gems: a StoreSaleData1 of 1 gives 2, of 2 gives 3, and without an open
  // handsel sale it is 1. Passing true ignores the end time, so a purchase that completes just
  // after the sale ran out still gets the multiple. That sale is open only while the buy count is
  // below one, so the factor has to be asked before AddGemBuyCount raises the count.
  int GemMultiplier(int shopItemId) override {
    auto* e = Sales().GetGemSaleConfig(shopItemId);
    return e && Sales().IsHandselMultiplesOpen(shopItemId, true) ? e->StoreSaleData1 + 1 : 1;
  }
  void AddGemBuyCount(int shopItemId) override { Sales().AddBuyCount(shopItemId); }
  // This is a claim, not a mere question: a successful call marks the item as bought, and the
  // buy-state test then turns down the next call for it. The result is empty when the offer cannot
  // open, the item is already marked or it has no offer row.
  NewPlayerBonus TakeNewPlayerBonus(int shopItemId) override {
    auto& chef = NewChefModel::Instance();
    if (!chef.CheckIfCanOpen() || chef.GetBuyState(shopItemId) || !chef.GetConfig(shopItemId)) return {};
    NewPlayerBonus bonus;
    bonus.extra = chef.GetRandomnGemNum(shopItemId);
    bonus.showApart = chef.GetUiType() == NewChefModel::UiType::Random;
    chef.SetBuyState(shopItemId);
    return bonus;
  }
  void ResetPushBundleTrigger() override { PushBundleModel::Instance().ResetTrigger(); }
};

// StoreOfferServices is handed this object's address, so it needs static lifetime, and removal
// goes by the same address.
OfferServices gOfferServices;

// The store window and its cells.
class OfferStoreWindow final : public ForwardingStoreOffers {
 public:
  using ForwardingStoreOffers::ForwardingStoreOffers;
  bool HasGemSaleLive() override { return Sales().HasGemSaleLive(); }
  // The model answers with an entry whose ShopItemId is zero when there is nothing to show, which
  // becomes nullopt here. It may also log an error in that case, so callers ask HasGemSaleLive
  // first.
  std::optional<StoreSaleEntry> GetDisplayItem() override {
    auto item = Sales().GetDisplayItem();
    if (item.ShopItemId == 0) return std::nullopt;
    return Entry(item);
  }
  // Hands the store a copy, because the model's pointer may lead to its one shared blank entry,
  // which a later lookup for another pack overwrites. A gem pack without a sale therefore still
  // gives a value; nullopt means that the id is no gem pack.
  std::optional<StoreSaleEntry> GetGemSaleConfig(int id) override {
    auto* e = Sales().GetGemSaleConfig(id);
    if (!e) return std::nullopt;
    return Entry(*e);
  }
  bool SaleIsOpen(int id) override { return Sales().SaleIsOpen(id); }
  bool IsHandselMultiplesOpen(int id) override { return Sales().IsHandselMultiplesOpen(id); }
  bool IsSecondDiscountOpen(int id) override { return Sales().IsSecondDiscountOpen(id); }
  bool IsSecondDiscountDiscount(int id) override { return Sales().IsSecondDiscountDiscount(id); }
  bool IsBuyGetFreeOpen(int id) override { return Sales().IsBuyGetFreeOpen(id); }
  bool IsBuyGetFreeFree(int id) override { return Sales().IsBuyGetFreeFree(id); }
  bool IsBuyGetSpinOpen(int id) override { return Sales().IsBuyGetSpinOpen(id); }
  bool IsBuyGetSpinSpin(int id) override { return Sales().IsBuyGetSpinSpin(id); }
  std::string GetDescString(int id) override { return Sales().GetDescStringa(id); }
  void OpenBuyGetSpinWheel(int id, std::function<void()> done) override {
    Sales().OpenBuyGetSpinWheel(id, std::move(done));
  }
  bool NewChefCheckIfCanOpen() override { return NewChefModel::Instance().CheckIfCanOpen(); }
  bool NewChefGetBuyState(int id) override { return NewChefModel::Instance().GetBuyState(id); }
  int64_t NewChefGetLeftTime() override { return NewChefModel::Instance().GetLeftTime(); }
  void NewChefShowMark(engine::Transform* reminderRoot, int id, bool show) override {
    NewChefMarks::Show(reminderRoot, id, show);
  }
  bool TryTriggerPushBundleOnCloseShop() override {
    return PushBundleModel::Instance().TryTriggerPushBundle(PushBundleModel::TriggerType::CloseShop);
  }
  void TryPopPushBundleUI() override { PushBundleModel::Instance().TryPopPushBundleUI(); }
  void TryPopPromotion() override { PromotionManager::Instance()->TryPopPromotion(false); }

 private:
  // The buy count is read from the saved record at the moment of the call and does not follow
  // later purchases. Without a record, as for an entry of type Normal, it keeps its default.
  static StoreSaleEntry Entry(StoreSaleConfigModel& e) {
    StoreSaleEntry out;
    out.shopItemId = e.ShopItemId;
    out.storeSaleData1 = e.StoreSaleData1;
    out.storeSaleData2 = e.StoreSaleData2;
    out.storeSaleData3 = e.StoreSaleData3;
    out.endTime = static_cast<int64_t>(e.EndTime);
    if (auto saved = e.GetStorageData()) out.buyCount = saved->BuyCount();
    return out;
  }
};

// The lobby's arrival work and its sale and promotion questions (the sale
// lists themselves are fetched by the loading run once logged in). The sale
// bundles are asked by their position in the current list.
class OfferLobby final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  void TryPullBundleRes() override { SaleModel::Instance()->TryPullBundleRes(); }
  bool StarterPackCanOpen() override { return StarterPackModel::Instance().CheckIfCanOpen(false); }
  // One entry when some bundle may pop by itself; the model stamps the day's
  // pop on its bundles when it opens.
  std::vector<int> SaleBundleIds() override {
    for (const auto& id : SaleModel::Instance()->ActivityBundleIdList)
      if (SaleModel::Instance()->CheckIfCanOpen(id, true)) return {0};
    return {};
  }
  // Position 0 is the only one SaleBundleIds ever reports, so others are refused. The bundles are
  // asked again, since one that was due when the list was made may no longer be.
  bool SaleBundleCanAutoOpen(int position) override { return position == 0 && !SaleBundleIds().empty(); }
  // The lobby check stamps the due bundles first, so this opens without asking again.
  void OpenSaleOffer(int) override { SaleModel::Instance()->OpenSaleSpecialOfferUI(); }
  // Stamps each bundle that may pop now. The clock is read once before the loop, so bundles
  // stamped in one pass carry the same time; one without a saved record is passed over.
  void SaveSaleBagLastPopTime() override {
    auto* sales = SaleModel::Instance();
    const int64_t nowMs = Offers::DeviceNowMs();
    for (const std::string& id : sales->ActivityBundleIdList)
      if (sales->CheckIfCanOpen(id, true))
        if (auto saved = sales->GetStorageCookSaleData(id)) saved->LastPopTime = nowMs;
  }
  bool TryPopPromotion() override { return PromotionManager::Instance()->TryPopPromotion(false); }
  void RequestPromotionConfig() override { PromotionManager::Instance()->RequestPromotionConfig(); }
};

// The main UI's sale question goes to the same model method as the store window's, so the lobby
// button and the store agree on whether a gem sale is live.
class OfferMainUI final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;
  bool HasGemSaleLive() override { return Sales().HasGemSaleLive(); }
  bool NewChefCanOpen() override { return NewChefModel::Instance().CheckIfCanOpen(); }
  void NewChefTryAddRedPoint(engine::Transform* storeButton) override { NewChefMarks::TryAddRedPoint(storeButton); }
  void NewChefUpdateRedPointData() override { NewChefModel::Instance().UpdateRedPointData(); }
  void TryOpenStarterPack() override { StarterPackModel::Instance().TryOpenDialog(false); }
};

// These have to match the names registered in InstallStoreOffers letter for letter: uninstalling
// walks this list, and a check missing from it would stay registered.
const char* const kChecks[] = {"CheckStarterPack",
                               "CheckNewChef",
                               "CheckPushBundle",
                               "CheckStoreGemDiscountGetCoupon",
                               "TryOpenHandselMultiplesNoticeDialog",
                               "TryOpenSecondDiscountNoticeDialog",
                               "TryOpenBuyGetFreeNoticeDialog",
                               "TryOpenBuyGetSpinNoticeDialog"};

}  // namespace

void InstallStoreOffers() {
  using Type = StoreUIModel::ProductType;
  // Gem packs get no delivery of their own below; their sale multiple, buy count and new-player
  // extra are asked through this object.
  StoreOfferServices::Add(&gOfferServices);
  engine::PushLayer<OfferStoreWindow>(&StoreWindowServices::Offers, &StoreWindowServices::SetOffers);
  engine::PushLayer<OfferMainUI>(&MainUIServices::Features, &MainUIServices::SetFeatures);
  engine::PushLayer<OfferLobby>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);

  StoreUIModel::SetProductDelivery(Type::Discount, [](const Config::ShopConfig& row, const std::string& tid,
                                                      BIIAPExtra&) {
    // The row here is the discounted item that was paid for; the model looks up the gem pack it
    // stands for.
    StoreSaleModel::Instance().SecondDiscountBuyDiscountGemShopItem(row, tid);
  });
  // The pack's goods are granted with the delivery; its pop-up only shows them.
  StoreUIModel::SetProductDelivery(Type::BeginnerBundle, [](const Config::ShopConfig&, const std::string& tid,
                                                            BIIAPExtra&) {
    StarterPackModel::Instance().PurchasedSuccessfully(tid);
  });
  StoreUIModel::SetProductDelivery(Type::TimeLimitBundle, [](const Config::ShopConfig& row, const std::string& tid,
                                                             BIIAPExtra& extra) {
    SaleModel::Instance()->DeliverPurchase(row, tid, extra);
  });
  StoreUIModel::SetProductDelivery(Type::PushBundle, [](const Config::ShopConfig& row, const std::string&,
                                                        BIIAPExtra& extra) {
    PushBundleModel::Instance().OnPurchased(row, extra);
  });

  LobbyFeatureChecks::Register("CheckStarterPack", [] { return StarterPackModel::Instance().TryOpenDialog(true); });
  LobbyFeatureChecks::Register("CheckNewChef", [] { return NewChefModel::Instance().TryOpenDialog(); });
  LobbyFeatureChecks::Register("CheckPushBundle", [] { return PushBundleModel::Instance().TryPopPushBundleUI(); });
  // True makes the model open the coupon window and return the opener's answer; with false it
  // would only report that a coupon is waiting.
  LobbyFeatureChecks::Register("CheckStoreGemDiscountGetCoupon",
                               [] { return Sales().TryOpenStoreGemDiscountGetCouponDialog(true); });
  // The model remembers for each sale type that its notice was opened by itself, so after one
  // attempt this check, like the three below, returns false for the rest of the run.
  LobbyFeatureChecks::Register("TryOpenHandselMultiplesNoticeDialog",
                               [] { return Sales().TryOpenNoticeDialog(StoreSaleGemType::HandselMultiples, true); });
  LobbyFeatureChecks::Register("TryOpenSecondDiscountNoticeDialog",
                               [] { return Sales().TryOpenNoticeDialog(StoreSaleGemType::SecondDiscount, true); });
  LobbyFeatureChecks::Register("TryOpenBuyGetFreeNoticeDialog",
                               [] { return Sales().TryOpenNoticeDialog(StoreSaleGemType::BuyGetFree, true); });
  LobbyFeatureChecks::Register("TryOpenBuyGetSpinNoticeDialog",
                               [] { return Sales().TryOpenNoticeDialog(StoreSaleGemType::BuyGetSpin, true); });

  auto& hooks = SDKEventsHooks::Instance();
  hooks.refreshAfterProfileReplaced.Add(kHookKey, [] { SaleModel::Instance()->ResetUserGroup(); });
  hooks.checkEventResources.Add(kHookKey, [] { SaleModel::Instance()->CheckActivityResState(); });
  InstallStoreOfferWindows();
}

void UninstallStoreOffers() {
  using Type = StoreUIModel::ProductType;
  StoreOfferServices::Remove(&gOfferServices);
  // A null delivery takes the former one out; the four types are those set in InstallStoreOffers.
  for (Type t : {Type::Discount, Type::BeginnerBundle, Type::TimeLimitBundle, Type::PushBundle})
    StoreUIModel::SetProductDelivery(t, nullptr);
  for (const char* check : kChecks) LobbyFeatureChecks::Unregister(check);
  auto& hooks = SDKEventsHooks::Instance();
  hooks.refreshAfterProfileReplaced.Remove(kHookKey);
  hooks.checkEventResources.Remove(kHookKey);
  UninstallStoreOfferWindows();
}

}  // namespace Corvane
