/*
 * Holds the first edition's own rules on top of the shared base: making the record, drawing a drop
 * and delivering a purchase. A delivery enters at PopRewardUIWindow, which finds the piggy, opens
 * the matching reward window, pays through PurchasedSuccessfully and lastly moves the chain on.
 * While a raid runs on the current piggy, the legend model changes the outcome: both lobby checks
 * answer false and a purchase pays the full capacity.
 */
#include "activity/piggybank/PiggyBankActivityModel.h"

#include <algorithm>
#include <random>

#include "activity/ActivityModel.h"
#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "activity/piggybank/PiggyChain.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "analytics/RMBI.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

// Read by the debug commands only.
[[maybe_unused]] StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

// Passed to DeliverablePiggy as a callback; OpenNotice takes further defaulted arguments, which a
// plain function pointer cannot leave out.
void TellResend(const std::string& text) { piggyparts::OpenNotice(text); }

// Seeded once, at the first draw, so that later drops continue one sequence. There is no lock
// around it.
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

// The record is read back after the making, because InitStorageActivityData can leave none behind;
// callers must test for null.
std::shared_ptr<PiggyBankActivityModel::Record> PiggyBankActivityModel::GetStorageActivityData() {
  if (auto record = Stored()) return record;
  InitStorageActivityData();
  return Stored();
}

void PiggyBankActivityModel::InitStorageActivityData() { piggychain::MakeRecord(*this, false); }

std::shared_ptr<PiggyBankActivityModel::OneData> PiggyBankActivityModel::GetOneData(const std::string& configId) {
  return piggychain::OneData(*this, configId);
}

bool PiggyBankActivityModel::GetIsFull() {
  if (IsAutoOpenFullWindow) return false;
  if (!IsActivityOpened() && !IsActivityInReward()) return false;
  if (LegendPiggyBankActivityModel::Instance()->IsRaidActived(GetActivedPiggyId())) return false;
  const PiggyBankActivityConfig* config = GetConfig();
  return config && GetFill() >= config->RewardUp();
}

bool PiggyBankActivityModel::GetAutoOpenState() {
  if (!IsActivityOpened() || IsAutoOpenWindow) return false;
  return !LegendPiggyBankActivityModel::Instance()->IsRaidActived(GetActivedPiggyId());
}

// The upper end is exclusive while the distribution includes both its ends, hence the minus one:
// {5, 8} gives 5, 6 or 7, {5, 6} gives 5, and {-3, 1} gives 0 because the lower end is raised to 0
// first.
int PiggyBankActivityModel::DrawDrop(const PiggyBankActivityConfig& config) {
  const auto& range = config.RandomDropDiamond();
  if (range.size() < 2) return 0;
  const int low = std::max(0, range[0]);
  if (range[1] <= low + 1) return low;  // an empty or one-value range gives its lower end
  return std::uniform_int_distribution<int>(low, range[1] - 1)(Generator());
}

void PiggyBankActivityModel::Purchase() {
  if (!StoreUIModel::HasNetwork()) {
    piggyparts::OpenNotice("&key.UI_store_common_offlineerr_text", {}, std::nullopt, false);
    return;
  }
  if (const PiggyBankActivityConfig* config = GetConfig()) Purchase(config->ShopItemId());
}

void PiggyBankActivityModel::Purchase(int shopItemId) { piggychain::PurchaseShopItem(shopItemId, ActivityId); }

int PiggyBankActivityModel::PayoutOf(const std::string& configId) {
  // A piggy under a running raid pays its full capacity.
  const PiggyBankActivityConfig* config = Configs().GetConfig(configId);
  // GetConfig answers an unknown id with the first piggy, so the ids are compared; otherwise an
  // unknown piggy could pay the first one's capacity.
  if (config && config->Id() == configId &&
      LegendPiggyBankActivityModel::Instance()->IsRaidActived(ParseWholeNumber(configId).value_or(-1)))
    return config->RewardUp();
  return piggychain::FillPayout(*this, configId);
}

void PiggyBankActivityModel::PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID,
                                               BIIAPExtra* iapPara) {
  const std::string configId =
      piggychain::DeliverablePiggy(*this, shopConfig, transactionID, "piggy bank", TellResend);
  if (configId.empty()) return;
  const int piggyId = ParseWholeNumber(configId).value_or(-1);
  if (LegendPiggyBankActivityModel::Instance()->IsRaidActived(piggyId)) {
    LegendPiggyBankRewardController::Open(shopConfig, piggyId);
    PurchasedSuccessfully(shopConfig, configId, iapPara);
    // PayoutOf asks for the raid state again during the payment above, so the raid model hears of
    // the purchase only afterwards.
    LegendPiggyBankActivityModel::Instance()->OnPurchased(piggyId);
  } else {
    PiggyBankRewardController::Open(shopConfig);
    PurchasedSuccessfully(shopConfig, configId, iapPara);
  }
  // The chain moves on last, after the window and the payout have dealt with the bought piggy.
  piggychain::AdvanceAfterPurchase(*this, configId);
}

void PiggyBankActivityModel::PurchasedSuccessfully(const Config::ShopConfig& shopConfig, const std::string& configId,
                                                   BIIAPExtra* iapPara) {
  piggychain::PayPurchase(*this, PayoutOf(configId), shopConfig, configId, iapPara);
}

#ifndef NDEBUG
// The stored segment is cleared along with the record, since ChooseUserGroup would otherwise
// return the earlier choice.
void PiggyBankActivityModel::DEBUG_ClearStorageActivityData() {
  auto* cook = Cook();
  if (!cook) return;
  cook->ActivityDataNew->ActivityPiggyBank.Clear();
  cook->ActivityDataNew->ActivityPiggyBankUserGroup.Clear();
}
#endif

}  // namespace Corvane
