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

StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

void OpenNotice(const std::string& text, bool closeButton) {
  NoticeUIData data;
  data.DescString = text;
  data.HasCloseButton = closeButton;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void PiggyBankActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                bool manualEnd, const std::string& configJson,
                                                const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd, configJson,
                                     activitySubType);
  Configs().SetEventKey(StorageKey());
  Configs().InitConfigs(configJson);
}

std::shared_ptr<PiggyBankActivityModel::Record> PiggyBankActivityModel::Stored() const {
  auto* cook = Cook();
  if (!cook || ActivityId.empty()) return nullptr;
  return CorvaneKit::Storage::FindActivityRecord<Record>(cook->ActivityDataNew.Get(), ActivityId);
}

std::shared_ptr<PiggyBankActivityModel::Record> PiggyBankActivityModel::GetStorageActivityData() {
  if (auto record = Stored()) return record;
  InitStorageActivityData();
  return Stored();
}

bool PiggyBankActivityModel::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened() && piggychain::ChainOpen(*this);
}

bool PiggyBankActivityModel::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && piggychain::InReward(*this);
}

void PiggyBankActivityModel::InitStorageActivityData() {
  auto* cook = Cook();
  if (!cook || ActivityId.empty() || Stored()) return;
  cook->ActivityDataNew->ActivityPiggyBank.Set(StorageKey(), std::make_shared<Record>());
  CheckAllOpenState();
  SelectNextConfigId();
}

void PiggyBankActivityModel::ForceResetStorageActivityData() {
  auto* cook = Cook();
  if (!cook || ActivityId.empty()) return;
  cook->ActivityDataNew->ActivityPiggyBank.Set(StorageKey(), std::make_shared<Record>());
  CheckAllOpenState();
  SelectNextConfigId();
}

void PiggyBankActivityModel::CheckAllOpenState() {
  if (auto record = Stored()) piggychain::CheckAllOpenState(*record, Configs(), "piggy ");
}

void PiggyBankActivityModel::SelectNextConfigId() {
  auto record = Stored();
  if (record && !piggychain::SelectNextConfigId(*record, Configs()))
    LogError("SelectNextConfigId: the segment has no first list row");
}

std::string PiggyBankActivityModel::GetNowConfigId() { return piggychain::NowConfigId(*this); }

int PiggyBankActivityModel::GetActivedPiggyId() { return ParseWholeNumber(GetNowConfigId()).value_or(-1); }

const PiggyBankActivityConfig* PiggyBankActivityModel::GetConfig(const std::string& configId) {
  const std::string id = configId.empty() ? GetNowConfigId() : configId;
  if (id.empty()) return nullptr;
  return Configs().GetConfig(id);
}

int64_t PiggyBankActivityModel::GetTimeStamp() { return static_cast<int64_t>(Now()); }


std::shared_ptr<PiggyBankActivityModel::OneData> PiggyBankActivityModel::GetOneData(const std::string& configId) {
  return piggychain::OneData(*this, configId);
}

int64_t PiggyBankActivityModel::GetOneDataEndTime(const std::string& configId) {
  auto data = GetOneData(configId);
  return data ? data->EndTimestamp() - GetTimeStamp() : 0;
}

std::string PiggyBankActivityModel::GetPiggyBankLeftTimeString() {
  return CommonUtils::FormatLongToTimeStr(std::max<int64_t>(0, GetOneDataEndTime()), false);
}

int PiggyBankActivityModel::GetFill(const std::string& configId) {
  auto data = GetOneData(configId);
  return data ? data->DiamondData() : 0;
}

int PiggyBankActivityModel::GetRewardDiamondNumber(const std::string& configId) {
  return piggychain::RewardDiamondNumber(*this, configId);
}

bool PiggyBankActivityModel::CheckIfCanOpen(const std::string& configId) { return piggychain::CanOpen(*this, configId); }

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

int PiggyBankActivityModel::DrawDrop(const PiggyBankActivityConfig& config) {
  const auto& range = config.RandomDropDiamond();
  if (range.size() < 2) return 0;
  const int low = std::max(0, range[0]);
  if (range[1] <= low + 1) return low;  // an empty or one-value range gives its lower end
  return std::uniform_int_distribution<int>(low, range[1] - 1)(Generator());
}

int PiggyBankActivityModel::AddRandomDiamondData(int addNum) {
  if (addNum != 0) return 0;
  return piggychain::AddDrop(*this, &PiggyBankActivityModel::DrawDrop);
}

void PiggyBankActivityModel::Purchase() {
  if (!StoreUIModel::HasNetwork()) {
    OpenNotice("&key.UI_store_common_offlineerr_text", false);
    return;
  }
  if (const PiggyBankActivityConfig* config = GetConfig()) Purchase(config->ShopItemId());
}

void PiggyBankActivityModel::Purchase(int shopItemId) { piggychain::PurchaseShopItem(shopItemId, ActivityId); }

std::string PiggyBankActivityModel::GetCurrentPrice(const std::string& configId) {
  return piggychain::CurrentPrice(*this, configId);
}

std::string PiggyBankActivityModel::GetConfigIdByShopConfigId(int shopConfigId) {
  return piggychain::ConfigIdByShopConfigId(Configs(), shopConfigId);
}

int PiggyBankActivityModel::PayoutOf(const std::string& configId) {
  // A piggy under a running raid pays its full capacity.
  const PiggyBankActivityConfig* config = Configs().GetConfig(configId);
  if (config && config->Id() == configId &&
      LegendPiggyBankActivityModel::Instance()->IsRaidActived(ParseWholeNumber(configId).value_or(-1)))
    return config->RewardUp();
  return piggychain::FillPayout(*this, configId);
}


void PiggyBankActivityModel::PopRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID,
                                               BIIAPExtra* iapPara) {
  const std::string configId = GetConfigIdByShopConfigId(shopConfig.Id());
  const bool resources = ActivityModel::Instance()->IsActivityResourcesDownloaded(ActivityId);
  if (configId.empty() || !resources) {
    LogError("piggy bank purchase of shop item " + std::to_string(shopConfig.Id()) +
             (configId.empty() ? " matches no piggy" : " arrived while the event's bundles are missing") +
             "; kept for a later delivery");
    piggychain::KeepForLaterDelivery(shopConfig, transactionID);
    OpenNotice("&key.UI_notice_order_resend_contactus", true);
    return;
  }
  const int piggyId = ParseWholeNumber(configId).value_or(-1);
  if (LegendPiggyBankActivityModel::Instance()->IsRaidActived(piggyId)) {
    LegendPiggyBankRewardController::Open(shopConfig, piggyId);
    PurchasedSuccessfully(shopConfig, configId, iapPara);
    LegendPiggyBankActivityModel::Instance()->OnPurchased(piggyId);
  } else {
    PiggyBankRewardController::Open(shopConfig);
    PurchasedSuccessfully(shopConfig, configId, iapPara);
  }
  // The bought piggy's data goes; the next link becomes current.
  auto record = Stored();
  if (record && record->NowDataId() == configId) {
    SelectNextConfigId();
  } else if (record) {
    record->AllPiggyBankData.Remove(configId);
  }
}

void PiggyBankActivityModel::PurchasedSuccessfully(const Config::ShopConfig& shopConfig, const std::string& configId,
                                                   BIIAPExtra* iapPara) {
  piggychain::PayPurchase(*this, PayoutOf(configId), shopConfig, configId, iapPara);
}

void PiggyBankActivityModel::RefreshNowPiggyBank() {
  piggychain::RestartLife(*this, &PiggyBankButtonController::ReloadLobbyButton);
}

void PiggyBankActivityModel::CheckActivityEndTimeOut() {
  if (IsActivityOpened()) return;
  PiggyBankLeadController::Open(PiggyBankLeadController::EndActivity);
  if (auto record = Stored()) record->IsFinishAll = true;
}

#ifndef NDEBUG
void PiggyBankActivityModel::Debug_Purchase() {
  const PiggyBankActivityConfig* config = GetConfig();
  if (!config) return;
  if (auto shop = config->GetShopConfig()) PopRewardUIWindow(*shop, {}, nullptr);
}

void PiggyBankActivityModel::DEBUG_ClearStorageActivityData() {
  auto* cook = Cook();
  if (!cook) return;
  cook->ActivityDataNew->ActivityPiggyBank.Clear();
  cook->ActivityDataNew->ActivityPiggyBankUserGroup.Clear();
}
#endif

}  // namespace Corvane
