/*
 * Init hands the store model two callbacks: one passes a delivered energy bundle to its reward
 * window, the other opens the purchase tab at the current position.
 */
#include "economy/store/window/StoreWindowSetup.h"

#include "economy/PlayerProgress.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/energy/BuyEnergyBundleModel.h"
#include "ui/UIWindow.h"

namespace Corvane::StoreWindowSetup {

void Init() {
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::BuyEnergy,
                                   [](const Config::ShopConfig& row, const std::string& tid, BIIAPExtra&) {
                                     BuyEnergyBundleModel::Instance()->PopRewardUIWindow(row, tid);
                                   });
  StoreUIModel::SetOpenPurchaseStoreHook([](const BIIAPExtra* extra) {
    const StoreUIModel::Position position = StoreUIModel::BiDefaultPosition();
    // The lobby has no level, so -1 is passed there; elsewhere it is the last level fought, for
    // example 12.
    const int levelId = position == StoreUIModel::Position::lobby ? -1 : Economy::LastFightLevelId();
    StoreUIModel::Instance()->OpenStore(UIWindowType::Normal, StoreUIModel::StoreType::Purchase, extra, position,
                                        levelId, BoostTypeEnum::E_None);
  });
}

}  // namespace Corvane::StoreWindowSetup
