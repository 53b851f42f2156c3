#pragma once
// The store deliveries of a reward-track hub: the golden ticket (and its
// failure) and the level bundles reach the edition's model by their callback
// ids. Registered once, at the edition's install.
#include "config/GameConfig.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"

namespace Corvane::SeasonalHub {

// `Model`: the edition's model (its `Instance()` and the track's purchase calls).
template <class Model>
struct TrackPurchases {
  static void DeliverTicket(const Config::ShopConfig& shopConfig, BIIAPExtra& extra) {
    Model::Instance()->OnBuyGoldenTicket(shopConfig, extra.transactionId);
  }
  static void TicketFailed(const Config::ShopConfig& shopConfig, BIIAPExtra& extra) {
    Model::Instance()->OnBuyGoldenTicketFailed(shopConfig, extra.transactionId);
  }
  static void DeliverBundle(const Config::ShopConfig& shopConfig, BIIAPExtra& extra) {
    Model::Instance()->OnBuyLevelBundle(shopConfig, extra.transactionId);
  }

  // The golden ticket under `ticketId` (a gold product), the bundles under `bundleId` (event tokens).
  static void Register(const char* ticketId, const char* bundleId) {
    auto* store = StoreUIModel::Instance();
    store->AddOnGetIPARewardCallback(ticketId, &DeliverTicket, static_cast<int>(StoreUIModel::ProductType::Gold));
    store->AddOnIPARewardFailedCallback(ticketId, &TicketFailed, static_cast<int>(StoreUIModel::ProductType::Gold));
    store->AddOnGetIPARewardCallback(bundleId, &DeliverBundle,
                                     static_cast<int>(StoreUIModel::ProductType::ActivityToken));
  }
};

}  // namespace Corvane::SeasonalHub
