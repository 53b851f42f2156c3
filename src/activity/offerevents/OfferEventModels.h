#pragma once
// The timed offer events that sell real-money bundles from the lobby: five
// offers (type 42), its 2022 edition (44), limited offers (43) and the food
// festival (41).
//
// Each is a process-wide model on the event base: one save record per
// instance under its storage key, an in-memory `Poped` flag that lets the
// lobby queue pop its window once per run (shared by every instance), the
// purchase through the store with the event's placement and the delivery by
// shop item id when the store reports the purchase complete.
//
// - Five offers: up to five independent offers, each with its own limit
//   (negative: none); open while one is still buyable.
// - Five offers 2022: a chain of packages picked by the player's payer group,
//   each bought once and in chain order; open while one is unbought.
// - Limited offers: one shared purchase count under the main record's limit.
// - Food festival: two packs, pack 2 only after pack 1, each with its limit.
//
// A purchase that no offer of the event sells is kept for a later delivery
// rather than dropped. Main thread only.
#include <memory>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/offerevents/OfferEventBase.h"
#include "activity/offerevents/OfferEventConfigs.h"
#include "activity/offerevents/OfferEventSupport.h"

namespace CorvaneKit::Storage {
class StorageCookFiveOffersActivity;
class StorageCookFiveOffers2022Activity;
class StorageCookLimitOffersActivity;
class StorageCookFoodFestivalActivity;
}  // namespace CorvaneKit::Storage

namespace Corvane {

namespace Config {
class ShopConfig;
}

// What the offer events share: the configuration store, the save record of
// the running instance, the pop-once flag of the run, and for the editions
// whose record counts purchases per offer id (`BoughtState`) those counts.
// The members are defined for the four editions in OfferEventModels.cpp.
template <class T, class Store, class RecordT>
class OfferEventModel : public ConfiguredEventModel<T, Store> {
 public:
  using Record = RecordT;

  static Store& Configs() { return Store::instance(); }
  // nullptr without a save or a server entry.
  std::shared_ptr<Record> GetStorageActivityData();
  // Reading an id not yet in the record adds it with 0.
  int GetBoughtCnt(int id);
  void AddBoughtCnt(int id);
  // An ops event of the edition's type (`T::kOpsType`) for this instance.
  void SendEvent(OfferEvents::BiEventRM9::OpsEventAction action, bool isAuto, const std::string& data1);

  static inline bool Poped = false;
};

class FiveOffersActivityModel : public OfferEventModel<FiveOffersActivityModel, FiveOffersConfigManager,
                                                       CorvaneKit::Storage::StorageCookFiveOffersActivity> {
 public:
  static constexpr auto kOpsType = OfferEvents::BiEventRM9::OPS_EVENT_TYPE_FIVE_OFFERS;
  static constexpr const char* kWindowName = "/FiveOffersMainUI";

  bool IsActivityOpened() override;

  static bool IsBuyable(const OfferRewardsConfig& offer, int bought) {
    return offer.buyLimited() < 0 || bought < offer.buyLimited();
  }
  std::string GetResFolder() const { return "FiveOffers" + SubActivityType; }
  std::string WindowPath() const { return GetResFolder() + kWindowName; }
  bool CheckActivityNoticePop();
  void Purchase(int shopItemId);
  // False when no offer sells the item.
  bool OnPurchaseSuccess(int shopItemId, BIIAPExtra* biiapExtra);
};

class FiveOffers2022ActivityModel : public OfferEventModel<FiveOffers2022ActivityModel, FiveOffers2022ConfigManager,
                                                           CorvaneKit::Storage::StorageCookFiveOffers2022Activity> {
 public:
  bool IsActivityOpened() override;

  // The first id of the bought-state map (entry order) bought 0 times; -1 for none.
  int CurrentOpenPackageID();
  // The last of the leading ids bought at least once; -1 for none.
  int LastHadBoughtPackageID();
  std::string GetPrice(const FiveOffers2022ActivityConfig& config) const;
  bool CheckActivityNoticePop();
  void Purchase(int shopItemId);
  bool OnPurchaseSuccess(int shopItemId, BIIAPExtra* biiapExtra);
  bool SellsShopItem(int shopItemId) const { return Configs().GetFiveOffersConfigByShopID(shopItemId) != nullptr; }
  bool OpenOrInReward() { return IsActivityOpened() || IsActivityInReward(); }

#ifndef NDEBUG
  // Delivers the first unbought package as if it had been bought.
  void Debug_Purchase();
  void Debug_ClearBoughtState();
#endif
};

// The analytics of the 2022 edition: ops events of type FiveOffers2022 for
// the running instance; package ids in decimal, -1 for none.
class FiveOffers2022BI {
 public:
  static void SendEvent(OfferEvents::BiEventRM9::OpsEventAction eventAction, bool isAuto, const std::string& data1,
                        const std::string& data2 = "", const std::string& data3 = "");
  static void ShowLobby();
  // Sent only while the event is open or in its reward period.
  static void ShowMain(bool isAuto);
  static void Purchase();
  static void PurchasedSuccessfully();
  static void EndActivity();
  static BIIAPExtra GetBIIAPExtra(int shopItemId);
  static RMBI::ItemChangeReasonArgs GetItemChangeReason(int shopItemId, int configId, const std::string& activityId);
};

class LimitOffersActivityModel : public OfferEventModel<LimitOffersActivityModel, LimitOffersConfigManager,
                                                        CorvaneKit::Storage::StorageCookLimitOffersActivity> {
 public:
  static constexpr auto kOpsType = OfferEvents::BiEventRM9::OPS_EVENT_TYPE_LIMITED_OFFERS;
  static constexpr const char* kWindowPath = "LimitOffer/LimitOfferMainUI";
  static constexpr const char* kButtonPath = "UI/LimitOffer/LimitOfferButton";
  static constexpr const char* kPagePath = "UI/LimitOffer/LimitOfferItem";

  bool IsActivityOpened() override;

  int GetBoughtCnt();
  void AddBoughtCnt();
  std::string GetResFolder() const { return "LimitOffer" + SubActivityType; }
  bool CheckActivityNoticePop();
  void Purchase(int shopItemId);
  bool OnPurchaseSuccess(int shopItemId, BIIAPExtra* biiapExtra);
};

class FoodFestivalActivityModel : public OfferEventModel<FoodFestivalActivityModel, FoodFestivalConfigManager,
                                                         CorvaneKit::Storage::StorageCookFoodFestivalActivity> {
 public:
  static constexpr auto kOpsType = OfferEvents::BiEventRM9::OPS_EVENT_TYPE_FOOD_FESTIVAL;
  static constexpr const char* kWindowName = "/FoodFestivalMainUI";
  static constexpr const char* kPackAtlas = "FoodFestival/FoodFestival";

  bool IsActivityOpened() override;

  // Every pack at its limit (also with no packs).
  bool IsSoldOut();
  std::string GetResFolder() const { return "FoodFestival" + SubActivityType; }
  std::string WindowPath() const { return GetResFolder() + kWindowName; }
  bool CheckActivityNoticePop();
  void Purchase(int shopItemId, int packId);
  bool OnPurchaseSuccess(int shopItemId, BIIAPExtra* biiapExtra);
};

// Routes a completed purchase of product type FiveOffers to the edition that
// sells its shop item (the open one first); false when neither does.
bool DeliverFiveOffersPurchase(int shopItemId, BIIAPExtra* biiapExtra);

}  // namespace Corvane
