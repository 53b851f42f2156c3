#pragma once
// What the offer events share: the save, their analytics, granting an
// offer's rewards, the buy tap's checks and keeping a paid purchase that
// cannot be delivered now. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/PurchaseExtra.h"

namespace CorvaneKit::Storage {
class StorageCook;
class StorageCookActivity;
}  // namespace CorvaneKit::Storage

namespace Corvane {

namespace Config {
class ShopConfig;
}

namespace OfferEvents {

using BiEventRM9 = RMBI::BiEventRM9;
using RewardMap = std::map<int, int>;  // reward id -> amount shown

CorvaneKit::Storage::StorageCook* Cook();
// The event records' holder; nullptr without a loaded save.
CorvaneKit::Storage::StorageCookActivity* Holder();

void SendOps(BiEventRM9::OpsEventType type, const std::string& eventId, BiEventRM9::OpsEventAction action, bool isAuto,
             const std::string& data1, const std::string& data2 = {}, const std::string& data3 = {});

BIIAPExtra Extra(BiEventRM9::MonetizationIAPEventPlacement placement, std::string data1, std::string data2 = {});

// Grants entry k of `ids` with entry k of `counts` (every entry, repeated
// ids included) and returns the map for the reward pop-up, where a repeated
// id shows its later amount. Entries past the shorter list are left out.
RewardMap GrantRewards(const std::vector<int>& ids, const std::vector<int>& counts,
                       const RMBI::ItemChangeReasonArgs& args, BIIAPExtra* extra, GetWay way);

// The confirm notice with a localized text.
void OpenNotice(const std::string& key, bool closeButton);

// The buy tap's sound and checks: false (and the notice shown) when the
// event is over or the device has no network.
bool BuyTapAllowed(bool eventOpen);

// A paid purchase that cannot be granted now goes back into the store's
// undelivered payments and is delivered again with its next round.
void KeepForLaterDelivery(const Config::ShopConfig& shopConfig, const std::string& transactionId);

// "$" and the configured price unless the platform knows the product; `fallback` for an unknown item.
std::string ShopPrice(int shopItemId, const std::string& fallback);

// The localized text of a number, or the number itself without an entry.
std::string LocalizedNumber(int value);

}  // namespace OfferEvents
}  // namespace Corvane
