#pragma once
// The server's special-offer sales: fetched (or reused) in every loading run
// (once logged in) with CGetNewResBundles, each product of each activity one sale bundle
// "<server bundle id>_<n>" with its sale record; the resource files that the
// reply's first bundle carries, registered under its server bundle id and
// downloaded into "android/bundles/<id>/" (the bundles of an activity without
// registered files never count as downloaded); the rules that say when a
// bundle shows and pops by itself; the purchase through the store and its
// grant.
//
// The reply is outside input: a bundle id or resource file name that is not
// a plain name inside the download folder (a separator, "..", an absolute
// path) is refused and logged. A reply with anything new or changed lists
// exactly those bundles. A paid bundle that cannot be delivered now (no
// record, resources missing) is kept for a later delivery and the player is
// shown the contact-support notice; a bundle's goods are granted at delivery,
// before its reward window opens. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityResHotUpdate.h"
#include "activity/storesale/SaleConfig.h"

// Protocol messages, declared at the top level (no schema package).
class SGetNewResBundles;
namespace CorvaneKit::Network::API::Protocol {
using ::SGetNewResBundles;
}  // namespace CorvaneKit::Network::API::Protocol
namespace CorvaneKit::Storage {
class StorageCookSale;
}

namespace Corvane {

struct BIIAPExtra;

class SaleModel : public ActivityResHotUpdate {
 public:
  struct CheckData {
    std::string ActivityId;
    uint64_t StartTime = 0, EndTime = 0;
    bool ManualEnd = false;
  };
  // What a sale window shows: one bundle, or a pair side by side.
  struct Offer {
    std::vector<std::string> ids;
    std::vector<std::shared_ptr<Config::SaleConfig>> configs;
  };
  // Opens the window named by the first record's ShowUI; `next` runs when it is destroyed.
  using WindowOpener = std::function<bool(const Offer& offer, std::function<void()> next)>;
  // Opens the sale reward window of a granted bundle; false when it could not.
  using RewardWindowOpener = std::function<bool(const Config::SaleConfig& sale)>;

  static SaleModel* Instance();
  static void SetWindowOpener(WindowOpener opener);
  static void SetRewardWindowOpener(RewardWindowOpener opener);
  // Drops the model and its records (tests).
  static void ResetForTests();

  void RequestActivityInfosFromServer();
  std::vector<Config::SaleBundleModel> ParseServerData(const CorvaneKit::Network::API::Protocol::SGetNewResBundles& reply);
  void ParseActivityServerData(const std::vector<Config::SaleBundleModel>& bundles);
  void TryPullBundleRes();
  // The save was replaced: the next loading run fetches and applies everything again.
  void ResetUserGroup();

  std::shared_ptr<Config::SaleConfig> GetConfig(const std::string& id) const;
  std::shared_ptr<CorvaneKit::Storage::StorageCookSale> GetStorageCookSaleData(const std::string& id);
  bool IsActivityOpened(const std::string& id) const;
  bool CheckIfCanOpen(const std::string& id, bool isAuto);
  bool IsSaleAvailable(const std::string& id, const Config::SaleConfig* cfg);
  uint64_t GetActivityLeftTime(const std::string& id) const;
  std::string GetActivityLeftTimeString(const std::string& id) const;
  std::string GetCurrentPrice(const std::string& id) const;
  std::shared_ptr<Config::SaleConfig> GetSaleConfigByShopConfigId(int shopItemId) const;

  // The bundle or pair the window would show now; none when nothing qualifies.
  std::optional<Offer> ChooseOffer();
  // Opens the sale window; false when nothing qualifies.
  bool OpenSaleSpecialOfferUI(std::function<void()> next = {});
  // The lobby's automatic pop: the first bundle that may pop by itself, after
  // stamping today's pop on every bundle that may. False when none may.
  bool TryAutoOpen();
  void Purchase(const std::string& id);
  // The store's delivery of a bought sale row (product type 5).
  void DeliverPurchase(const Config::ShopConfig& row, const std::string& transactionId, BIIAPExtra& extra);
  // Grants the record's goods; counts one purchase.
  void PurchasedSuccessfully(const Config::SaleConfig& sale, const Config::ShopConfig& row,
                             const std::string& transactionId, BIIAPExtra* extra);

  bool initedData = false;
  std::map<std::string, CheckData> activityCheckDatas;
  std::vector<std::string> ActivityBundleIdList;
  std::string m_ActivityData;
  std::string m_ActivityDataFetchedTime = "0";

 private:
  void OnReply(const CorvaneKit::Network::API::Protocol::SGetNewResBundles& reply);
};

}  // namespace Corvane
