#include "activity/piggybank/PiggyBank2022Model.h"

#include <algorithm>

#include "activity/ActivityModel.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyChain.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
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
#include "storage/StoragePiggyCardRecords.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

constexpr const char* kLevelResult = "LEVEL_RESULT";

StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

void OpenNotice(const std::string& text, bool closeButton) {
  NoticeUIData data;
  data.DescString = text;
  data.HasCloseButton = closeButton;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

template <class T>
bool Below(int index, const std::vector<T>& list) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

void PiggyBank2022ActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                    uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                    bool manualEnd, const std::string& configJson,
                                                    const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd, configJson,
                                     activitySubType);
  Configs().SetEventKey(StorageKey());
  Configs().InitConfigs(configJson);
}

void PiggyBank2022ActivityModel::OnDestroy() { RemoveEventListener(); }

std::shared_ptr<PiggyBank2022ActivityModel::Record> PiggyBank2022ActivityModel::Stored() const {
  auto* cook = Cook();
  if (!cook || ActivityId.empty()) return nullptr;
  return CorvaneKit::Storage::FindActivityRecord<Record>(cook->ActivityDataNew.Get(), ActivityId);
}

std::shared_ptr<PiggyBank2022ActivityModel::Record> PiggyBank2022ActivityModel::GetStorageActivityData() {
  auto record = Stored();
  if (!record) {
    InitStorageActivityData();
    record = Stored();
  }
  if (record && !record->IsFinishAll()) AddEventListener();
  return record;
}

bool PiggyBank2022ActivityModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened()) return false;
  const auto& chain = Configs().GetPiggyBankActivityConfigs();
  if (chain.empty()) return false;
  auto* cook = Cook();
  if (!cook || cook->MaxLevel() < chain.front().UnlockLevel()) return false;
  auto record = GetStorageActivityData();
  return record && !record->IsFinishAll();
}

bool PiggyBank2022ActivityModel::IsActivityInReward() {
  if (!ActivityEntity::IsActivityInReward()) return false;
  auto record = Stored();
  if (!record || record->IsFinishAll()) return false;
  return GetRewardDiamondNumber() > 0;
}

void PiggyBank2022ActivityModel::InitStorageActivityData() {
  auto* cook = Cook();
  if (!cook || ActivityId.empty() || Stored()) return;
  auto record = std::make_shared<Record>();
  record->DiscountIndex = -1;
  cook->ActivityDataNew->ActivityPiggyBank2022.Set(StorageKey(), record);
  CheckAllOpenState();
  SelectNextConfigId();
}

void PiggyBank2022ActivityModel::ForceResetStorageActivityData() {
  auto* cook = Cook();
  if (!cook || ActivityId.empty()) return;
  cook->ActivityDataNew->ActivityPiggyBank2022.Set(StorageKey(), std::make_shared<Record>());
  CheckAllOpenState();
  SelectNextConfigId();
}

void PiggyBank2022ActivityModel::CheckAllOpenState() {
  if (auto record = Stored()) piggychain::CheckAllOpenState(*record, Configs(), "piggy 2022 ");
}

void PiggyBank2022ActivityModel::SelectNextConfigId() {
  auto record = Stored();
  if (record && !piggychain::SelectNextConfigId(*record, Configs()))
    LogError("SelectNextConfigId: the segment has no first list row");
}

std::string PiggyBank2022ActivityModel::GetNowConfigId() {
  if (!IsActivityOpened()) return {};
  auto record = Stored();
  if (!record) return {};
  if (!record->NowDataId().empty() || record->IsFinishAll()) return record->NowDataId();
  ForceResetStorageActivityData();
  record = Stored();
  return record ? record->NowDataId() : std::string();
}

int PiggyBank2022ActivityModel::GetActivedPiggyId() { return ParseWholeNumber(GetNowConfigId()).value_or(-1); }

const PiggyBankActivityConfig* PiggyBank2022ActivityModel::GetConfig(const std::string& configId) {
  const std::string id = configId.empty() ? GetNowConfigId() : configId;
  if (id.empty()) return nullptr;
  return Configs().GetConfig(id);
}

int64_t PiggyBank2022ActivityModel::GetTimeStamp() { return static_cast<int64_t>(Now()); }

int64_t PiggyBank2022ActivityModel::NewEndTimestamp(const PiggyBankActivityConfig* config) const {
  return piggychain::LifetimeEnd(config, GetTimeStamp(), EndTime);
}

std::shared_ptr<PiggyBank2022ActivityModel::OneData> PiggyBank2022ActivityModel::GetOneData(
    const std::string& configId) {
  const std::string id = configId.empty() ? GetNowConfigId() : configId;
  // No current piggy: nothing to read, and no record under an empty id (it
  // would reset the discount state of the record).
  if (id.empty()) return nullptr;
  auto record = GetStorageActivityData();
  if (!record) return nullptr;
  std::shared_ptr<OneData> data;
  if (record->AllPiggyBankData.TryGetValue(id, data) && data) return data;
  data = std::make_shared<OneData>();
  data->CliamRewardData = false;
  data->DiamondData = 0;
  data->OldManOpenState = false;
  const PiggyBankActivityConfig* config = Configs().GetConfig(id);
  data->EndTimestamp = NewEndTimestamp(config);
  record->AllPiggyBankData.Set(id, data);
  // A new piggy starts again at no step.
  record->DiscountIndex = -1;
  record->PassLevelCount = 0;
  record->DiscountEndTime = 0;
  record->HaveOpenedNotice = 0;
  return data;
}

int64_t PiggyBank2022ActivityModel::GetOneDataEndTime(const std::string& configId) {
  auto data = GetOneData(configId);
  return data ? data->EndTimestamp() - GetTimeStamp() : 0;
}

std::string PiggyBank2022ActivityModel::GetPiggyBankLeftTimeString() {
  return CommonUtils::FormatLongToTimeStr(std::max<int64_t>(0, GetOneDataEndTime()), false);
}

int PiggyBank2022ActivityModel::GetFill(const std::string& configId) {
  auto data = GetOneData(configId);
  return data ? data->DiamondData() : 0;
}

int PiggyBank2022ActivityModel::GetRewardDiamondNumber(const std::string& configId) {
  const PiggyBankActivityConfig* config = GetConfig(configId);
  if (!config) return 0;
  const int fill = GetFill(configId);
  return fill < config->RewardDown() ? 0 : fill;
}

int PiggyBank2022ActivityModel::PayoutOf(const std::string& configId) {
  const PiggyBankActivityConfig* config = Configs().GetConfig(configId);
  if (!config || config->Id() != configId) return 0;
  int fill = 0;
  if (auto record = Stored()) {
    std::shared_ptr<OneData> data;
    if (record->AllPiggyBankData.TryGetValue(configId, data) && data) fill = data->DiamondData();
  }
  // A piggy bought below its minimum pays its maximum.
  return fill < config->RewardDown() ? config->RewardUp() : fill;
}

bool PiggyBank2022ActivityModel::CheckIfCanOpen(const std::string& configId) {
  auto record = GetStorageActivityData();
  bool open = false;
  return record && record->OpenState.TryGetValue(configId, open) && open;
}

bool PiggyBank2022ActivityModel::GetIsFull() {
  if (!IsActivityOpened() && !IsActivityInReward()) return false;
  const PiggyBankActivityConfig* config = GetConfig();
  return config && GetFill() >= config->RewardUp();
}

bool PiggyBank2022ActivityModel::GetAutoOpenState() { return IsActivityOpened() && !IsAutoOpenWindow; }

int PiggyBank2022ActivityModel::AddRandomDiamondData(int addNum) {
  if (addNum != 0) return 0;
  const PiggyBankActivityConfig* config = GetConfig();
  auto data = GetOneData();
  if (!config || !data) return 0;
  const int before = data->DiamondData();
  const int after = std::max(before, std::min(before + PiggyBankActivityModel::DrawDrop(*config), config->RewardUp()));
  data->DiamondData = after;
  return after - before;
}

// ---- buying ----

std::string PiggyBank2022ActivityModel::GetCurrentPrice(const std::string& configId) {
  const PiggyBankActivityConfig* config = GetConfig(configId);
  if (!config) return {};
  // Found by the shop item's product, not by its position in the product list.
  if (auto price = StoreUIModel::Instance()->GetLocalizedPrice(config->ShopItemId())) return *price;
  return config->CurPrice();
}

std::string PiggyBank2022ActivityModel::GetConfigIdByShopConfigId(int shopConfigId) {
  for (const std::string& id : Configs().GetPiggyBankActivityConfigIDs()) {
    const PiggyBankActivityConfig* config = Configs().GetConfig(id);
    if (config && config->Id() == id && config->ShopItemId() == shopConfigId) return id;
  }
  for (const auto& config : Configs().GetAllPiggyBankActivityConfigs())
    if (config.ShopItemId() == shopConfigId) return config.Id();
  return {};
}

void PiggyBank2022ActivityModel::Purchase(int shopItemId, int addDiamondCount) {
  if (addDiamondCount >= 0) SetAddDiamonds(addDiamondCount);
  BIIAPExtra extra;
  extra.placement = BiEventRM9::PLACEMENT_PIGGY_BANK;
  if (auto shop = GameConfigManager::Instance()->GetShopConfig(shopItemId)) extra.data1 = PriceText(shop->Price());
  extra.data2 = ActivityId;
  StoreUIModel::Instance()->Purchase(shopItemId, &extra);
}

void PiggyBank2022ActivityModel::KeepForLaterDelivery(const Config::ShopConfig& shopConfig,
                                                      const std::string& transactionID) {
  auto* cook = Cook();
  if (!cook || transactionID.empty() || transactionID == "0") return;
  // Back into the store's list of undelivered payments, delivered again with
  // its next round.
  cook->DeliveredTransactionIds.Remove(transactionID);
  const std::string kept = shopConfig.Product_Id() + " " + transactionID;
  if (!cook->UndeliveredPurchases.Contains(kept)) cook->UndeliveredPurchases.Add(kept);
  StorageManager::Instance()->SaveToLocal();
}

bool PiggyBank2022ActivityModel::PopRewardUIWindow(const Config::ShopConfig& shopConfig, int discountAddDiamonds,
                                                   const std::string& transactionID, BIIAPExtra* iapPara) {
  const std::string configId = GetConfigIdByShopConfigId(shopConfig.Id());
  const bool resources = ActivityModel::Instance()->IsActivityResourcesDownloaded(ActivityId);
  if (configId.empty() || !resources) {
    LogError("piggy bank 2022 purchase of shop item " + std::to_string(shopConfig.Id()) +
             (configId.empty() ? " matches no piggy" : " arrived while the event's bundles are missing") +
             "; kept for a later delivery");
    KeepForLaterDelivery(shopConfig, transactionID);
    OpenNotice("&key.UI_notice_order_resend_contactus", true);
    return false;
  }
  if (discountAddDiamonds >= 0) SetAddDiamonds(discountAddDiamonds);
  // The window reads the amount before the payment moves on to the next piggy.
  PiggyBank2022RewardController::Open(shopConfig);
  PurchasedSuccessfully(shopConfig, configId, iapPara);
  auto record = Stored();
  if (record && record->NowDataId() == configId) {
    SelectNextConfigId();
  } else if (record) {
    record->AllPiggyBankData.Remove(configId);
  }
  return true;
}

void PiggyBank2022ActivityModel::PurchasedSuccessfully(const Config::ShopConfig& shopConfig,
                                                       const std::string& configId, BIIAPExtra* iapPara) {
  const int amount = PayoutOf(configId) + std::max(0, GetAddDiamonds());
  if (amount > 0) {
    RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_IAP);
    const PiggyBankActivityConfig* config = Configs().GetConfig(configId);
    auto shop = config ? config->GetShopConfig() : nullptr;
    args.data1 = shop ? shop->Product_Id() : shopConfig.Product_Id();
    args.data2 = configId;
    args.data3 = ActivityId;
    DiamondModel::Instance()->AddDiamond(amount, args, GetWay::Paid, false, iapPara);
  }
  PiggyBank2022BI::PurchasedSuccessfully();
}

void PiggyBank2022ActivityModel::SetAddDiamonds(int n) {
  if (auto record = GetStorageActivityData()) {
    record->DiscountAddDiamonds = n;
    record->ShowDiscountAddDiamonds = n;
  }
}

int PiggyBank2022ActivityModel::GetAddDiamonds() {
  auto record = Stored();
  return record ? record->DiscountAddDiamonds() : 0;
}

void PiggyBank2022ActivityModel::ClearAddDiamonds() {
  if (auto record = Stored()) record->DiscountAddDiamonds = 0;
}

int PiggyBank2022ActivityModel::GetShowAddDiamonds() {
  auto record = Stored();
  return record ? record->ShowDiscountAddDiamonds() : 0;
}

void PiggyBank2022ActivityModel::ClearShowAddDiamonds() {
  if (auto record = Stored()) record->ShowDiscountAddDiamonds = 0;
}

// ---- time-out and end ----

void PiggyBank2022ActivityModel::RefreshNowPiggyBank() {
  const PiggyBankActivityConfig* config = GetConfig();
  auto data = GetOneData();
  if (!config || !data) return;
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_PIGGY_RESET);
  args.data1 = config->Id();
  args.data2 = ActivityId;
  const int fill = data->DiamondData();
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_EVENT_PIGGY_BANK_DIAMOND, config->RewardBegin() - fill,
                            static_cast<uint64_t>(std::max(0, fill)), args);
  if (config->IsTimeoutClear()) {
    data->LastDiamondData = config->RewardBegin();
    data->DiamondData = config->RewardBegin();
  }
  data->EndTimestamp = NewEndTimestamp(config);
  PiggyBank2022ButtonController::ReloadLobbyButton();
}

void PiggyBank2022ActivityModel::CheckActivityEndTimeOut() {
  if (IsActivityOpened()) return;
  PiggyBank2022LeadController::Open(PiggyBank2022LeadController::EndActivity);
  if (auto record = Stored()) record->IsFinishAll = true;
  RemoveEventListener();
}

// ---- counted wins and discount steps ----

void PiggyBank2022ActivityModel::AddEventListener() {
  if (isListener_ || !EventDispatcher::HasInstance()) return;
  isListener_ = true;
  EventDispatcher::Instance()->AddEventListener(kLevelResult, this, &PiggyBank2022ActivityModel::OnValueChange);
}

void PiggyBank2022ActivityModel::RemoveEventListener() {
  if (!isListener_) return;
  isListener_ = false;
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kLevelResult, this, &PiggyBank2022ActivityModel::OnValueChange);
}

void PiggyBank2022ActivityModel::OnValueChange(BaseEvent& event) {
  auto* result = dynamic_cast<LevelResultEvent*>(&event);
  if (!result || !result->IsSuccess) return;
  if (!IsActivityOpened() || !GetIsFull()) return;
  auto record = Stored();
  // A step runs up to and including its last millisecond.
  if (!record || GetTimeStamp() <= record->DiscountEndTime()) return;
  record->PassLevelCount = record->PassLevelCount() + 1;
}

int PiggyBank2022ActivityModel::CheckUseDiscount(const PiggyBank2022DiscountConfig& discountConfig) {
  auto record = Stored();
  if (!record) return -1;
  const auto& levels = discountConfig.LevelNumber();
  const int index = record->DiscountIndex();
  if (index < 0) return !levels.empty() && record->PassLevelCount() >= levels.front() ? 0 : -1;
  if (GetTimeStamp() - record->DiscountEndTime() < 1) return index;
  const int next = index + 1;
  return Below(next, levels) && record->PassLevelCount() >= levels[static_cast<std::size_t>(next)] ? next : -1;
}

int PiggyBank2022ActivityModel::GetUseDiscountIndex() {
  auto record = Stored();
  return record ? record->DiscountIndex() : -1;
}

bool PiggyBank2022ActivityModel::CheckDiscountEndTime() {
  auto record = Stored();
  return !record || record->DiscountEndTime() < GetTimeStamp();
}

bool PiggyBank2022ActivityModel::CanShowDiscountNotice() {
  const std::string id = GetNowConfigId();
  if (id.empty()) return false;
  const PiggyBank2022DiscountConfig* row = Configs().GetDiscountConfig(id);
  auto record = Stored();
  if (!row || !record) return false;
  const int due = CheckUseDiscount(*row);
  if (due < 0) return false;
  return record->DiscountIndex() < due || (due == record->DiscountIndex() && record->HaveOpenedNotice() < 1);
}

void PiggyBank2022ActivityModel::SetOpenedDiscountNotice(const PiggyBank2022DiscountConfig& checkDiscountConfig) {
  auto record = GetStorageActivityData();
  if (!record) return;
  record->HaveOpenedNotice = 1;
  record->DisCountOpenCount = record->DisCountOpenCount() + 1;
  const int step = record->DiscountIndex() < 0 ? 0 : record->DiscountIndex() + 1;
  if (!Below(step, checkDiscountConfig.Time()) || !Below(step, checkDiscountConfig.LevelNumber())) return;
  record->DiscountIndex = step;
  int64_t end = GetTimeStamp() + checkDiscountConfig.TimeMs(step);
  if (auto data = GetOneData(); data && data->EndTimestamp() < end) end = data->EndTimestamp();
  record->DiscountEndTime = end;
  record->PassLevelCount = checkDiscountConfig.LevelNumber()[static_cast<std::size_t>(step)];
}

#ifndef NDEBUG
void PiggyBank2022ActivityModel::Debug_Purchase() {
  const PiggyBankActivityConfig* config = GetConfig();
  if (!config) return;
  if (auto shop = config->GetShopConfig()) PopRewardUIWindow(*shop, 0, {}, nullptr);
}

void PiggyBank2022ActivityModel::DEBUG_ClearStorageActivityData() {
  auto* cook = Cook();
  if (!cook) return;
  cook->ActivityDataNew->ActivityPiggyBank2022.Clear();
  cook->ActivityDataNew->ActivityPiggyBankUserGroup2022.Clear();
}
#endif

// ---- analytics ----

void PiggyBank2022BI::SendEvent(int eventAction, bool isAuto, const std::string& data1, const std::string& data2,
                                const std::string& data3) {
  BiEventRM9::OpsEvent ops;
  ops.set_event_id(PiggyBank2022ActivityModel::Instance()->ActivityId);
  ops.set_event_type(BiEventRM9::OPS_EVENT_TYPE_PIGGYBANK_DISCOUNT);
  ops.set_event_action(static_cast<BiEventRM9::OpsEventAction>(eventAction));
  ops.set_is_auto(isAuto);
  ops.set_data1(data1);
  ops.set_data2(data2);
  ops.set_data3(data3);
  RMBI::SendEvent(ops);
}

void PiggyBank2022BI::ShowLobby() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby"); }

void PiggyBank2022BI::ShowRecommend() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, {}); }

void PiggyBank2022BI::ShowMain(bool isAuto) {
  auto* model = PiggyBank2022ActivityModel::Instance();
  if (!model->IsActivityOpened() && !model->IsActivityInReward()) return;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, isAuto, std::to_string(model->GetFill()));
}

namespace {
std::string MaxLevelText() {
  auto* cook = Cook();
  return std::to_string(cook ? cook->MaxLevel() : 0);
}
}  // namespace

void PiggyBank2022BI::CanBuy() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PIGGYBANK_DISCOUN_BUY, true, MaxLevelText(),
            PiggyBank2022ActivityModel::Instance()->GetNowConfigId());
}

void PiggyBank2022BI::Full() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PIGGYBANK_DISCOUN_FULL, true, MaxLevelText(),
            PiggyBank2022ActivityModel::Instance()->GetNowConfigId());
}

void PiggyBank2022BI::EndActivity() {
  if (sendEnd) return;
  sendEnd = true;
  auto* model = PiggyBank2022ActivityModel::Instance();
  auto record = model->GetStorageActivityData();
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_END, true, record ? record->NowDataId() : std::string(),
            std::to_string(record ? record->DisCountOpenCount() : 0));
}

void PiggyBank2022BI::PurchasedSuccessfully() {
  auto* model = PiggyBank2022ActivityModel::Instance();
  if (!model->IsActivityOpened() && !model->IsActivityInReward()) return;
  auto record = model->GetStorageActivityData();
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_PURCHASE_SUCCESS, true, record ? record->NowDataId() : std::string(),
            std::to_string((record ? record->DiscountIndex() : -1) + 1));
}

}  // namespace Corvane
