#pragma once
// What both piggy bank editions' models do alike: the chain of piggies
// (which pass their open test, which piggy of the player's segment comes
// next), the per-piggy record and its life, the fill, the price, the
// purchase and its payment, the time-out restart. The editions keep their
// own save records, with the same fields, and their own rules on top (the
// legend raid, the discount steps). `M` is an edition's model.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "activity/ActivityModel.h"
#include "activity/piggybank/PiggyBankConfig.h"
#include "analytics/RMBI.h"
#include "config/GameConfig.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StoragePiggyCardRecords.h"

namespace Corvane::piggychain {

// Where a piggy's life that starts at `now` ends: its LiveTime later, never
// past the event's end. A piggy missing from the configuration lives 0 s.
inline int64_t LifetimeEnd(const PiggyBankActivityConfig* config, int64_t now, uint64_t eventEnd) {
  return std::min<int64_t>(now + (config ? config->LiveTimeMs() : 0), static_cast<int64_t>(eventEnd));
}

// Marks every piggy whose open test passes as open in the record.
template <class Record>
void CheckAllOpenState(Record& record, PiggyBankConfigTables& configs, const std::string& logPrefix) {
  for (const std::string& id : configs.GetPiggyBankActivityConfigIDs()) {
    const PiggyBankActivityConfig* config = configs.GetConfig(id);
    if (!config || config->Id() != id) continue;
    if (ActivityModel::Instance()->CheckOpenType(config->OpenType(), config->OpenTypeParam(),
                                                 logPrefix + id + " open test: ", true))
      record.OpenState.Set(id, true);
  }
}

// With no current piggy, takes the first open one at the head of the
// segment's list; else drops the current piggy's data and moves to the next
// piggy of the list, or marks the chain finished when that one is missing or
// not open. False when the segment has no list.
template <class Record>
bool SelectNextConfigId(Record& record, PiggyBankConfigTables& configs) {
  auto isOpen = [&](const std::string& id) {
    bool open = false;
    return record.OpenState.TryGetValue(id, open) && open;
  };
  if (record.NowDataId().empty()) {
    const PiggyListConfig* first = configs.GetPiggyListConfig();
    if (!first) return false;
    std::string chosen;
    for (const std::string& id : configs.GetPiggyBankActivityConfigIDs())
      if (isOpen(id)) {
        chosen = id;
        break;
      }
    record.NowDataId = chosen;
    record.NowPiggyListId = first->Id();
    return true;
  }
  record.AllPiggyBankData.Remove(record.NowDataId());
  const PiggyListConfig* current = configs.GetPiggyListConfig(record.NowPiggyListId());
  if (!current) current = configs.GetPiggyListConfig();
  const PiggyListConfig* next = configs.GetPiggyListConfig(current ? current->NextPiggyId() : 0);
  if (!next || !isOpen(std::to_string(next->PiggyConfigId()))) {
    record.IsFinishAll = true;
    return true;
  }
  record.NowDataId = std::to_string(next->PiggyConfigId());
  record.NowPiggyListId = next->Id();
  return true;
}

// ---- the models ----

inline CorvaneKit::Storage::StorageCook* Cook() {
  return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}

// ---- the edition's record ----

// The edition's record of the event, never made here; null without a save.
template <class M>
std::shared_ptr<typename M::Record> StoredRecord(const M& model) {
  auto* cook = Cook();
  if (!cook || model.ActivityId.empty()) return nullptr;
  return CorvaneKit::Storage::FindActivityRecord<typename M::Record>(cook->ActivityDataNew.Get(), model.ActivityId);
}

// Puts a fresh record under the event's key (in place of the one there when
// `replace`, else only where there is none), lets `init` give it the
// edition's starting values, then marks the open piggies and picks the
// current one. Nothing without a save or an event.
template <class M>
void MakeRecord(M& model, bool replace, const std::function<void(typename M::Record&)>& init = {}) {
  using Record = typename M::Record;
  auto* cook = Cook();
  if (!cook || model.ActivityId.empty() || (!replace && model.Stored())) return;
  auto record = std::make_shared<Record>();
  if (init) init(*record);
  (cook->ActivityDataNew.Get().*CorvaneKit::Storage::ActivitySlot<Record>::dictionary).Set(model.StorageKey(), record);
  model.CheckAllOpenState();
  model.SelectNextConfigId();
}

// The open test past the event's own: a chain, the player at the first
// piggy's unlock level, a record that is not finished.
template <class M>
bool ChainOpen(M& model) {
  const auto& chain = M::Configs().GetPiggyBankActivityConfigs();
  if (chain.empty()) return false;
  auto* cook = Cook();
  if (!cook || cook->MaxLevel() < chain.front().UnlockLevel()) return false;
  auto record = model.GetStorageActivityData();
  return record && !record->IsFinishAll();
}

// The reward period's test past the event's own: a record not finished
// that has something to release.
template <class M>
bool InReward(M& model) {
  auto record = model.Stored();
  return record && !record->IsFinishAll() && model.GetRewardDiamondNumber() > 0;
}

// The current piggy: none while the event is closed; a record without one
// (and not finished) is made afresh and chooses again.
template <class M>
std::string NowConfigId(M& model) {
  if (!model.IsActivityOpened()) return {};
  auto record = model.Stored();
  if (!record) return {};
  if (!record->NowDataId().empty() || record->IsFinishAll()) return record->NowDataId();
  model.ForceResetStorageActivityData();
  record = model.Stored();
  return record ? record->NowDataId() : std::string();
}

// The piggy's record, made when absent with a new life (`*made` then true);
// nullptr when there is no such piggy (an empty id while the event is
// closed: nothing is written under an empty id) or no save.
template <class M>
std::shared_ptr<typename M::OneData> OneData(M& model, const std::string& configId, bool* made = nullptr) {
  if (made) *made = false;
  const std::string id = configId.empty() ? model.GetNowConfigId() : configId;
  if (id.empty()) return nullptr;
  auto record = model.GetStorageActivityData();
  if (!record) return nullptr;
  std::shared_ptr<typename M::OneData> data;
  if (record->AllPiggyBankData.TryGetValue(id, data) && data) return data;
  data = std::make_shared<typename M::OneData>();
  data->CliamRewardData = false;
  data->DiamondData = 0;
  data->OldManOpenState = false;
  data->EndTimestamp = LifetimeEnd(M::Configs().GetConfig(id), M::GetTimeStamp(), model.EndTime);
  record->AllPiggyBankData.Set(id, data);
  if (made) *made = true;
  return data;
}

// The fill, or 0 while it is below RewardDown.
template <class M>
int RewardDiamondNumber(M& model, const std::string& configId) {
  const PiggyBankActivityConfig* config = model.GetConfig(configId);
  if (!config) return 0;
  const int fill = model.GetFill(configId);
  return fill < config->RewardDown() ? 0 : fill;
}

template <class M>
bool CanOpen(M& model, const std::string& configId) {
  auto record = model.GetStorageActivityData();
  bool open = false;
  return record && record->OpenState.TryGetValue(configId, open) && open;
}

// Adds a won level's drop (`draw` of the current piggy), capped at RewardUp;
// the diamonds added.
template <class M, class Draw>
int AddDrop(M& model, Draw draw) {
  const PiggyBankActivityConfig* config = model.GetConfig();
  auto data = model.GetOneData();
  if (!config || !data) return 0;
  const int before = data->DiamondData();
  const int after = std::max(before, std::min(before + draw(*config), config->RewardUp()));
  data->DiamondData = after;
  return after - before;
}

template <class M>
std::string CurrentPrice(M& model, const std::string& configId) {
  const PiggyBankActivityConfig* config = model.GetConfig(configId);
  if (!config) return {};
  // Found by the shop item's product, not by its position in the product list.
  if (auto price = StoreUIModel::Instance()->GetLocalizedPrice(config->ShopItemId())) return *price;
  return config->CurPrice();
}

// The chain's piggy (ids in text order) sold as that shop item, else the
// table's first one, else empty.
inline std::string ConfigIdByShopConfigId(PiggyBankConfigTables& configs, int shopConfigId) {
  for (const std::string& id : configs.GetPiggyBankActivityConfigIDs()) {
    const PiggyBankActivityConfig* config = configs.GetConfig(id);
    if (config && config->Id() == id && config->ShopItemId() == shopConfigId) return id;
  }
  for (const auto& config : configs.GetAllPiggyBankActivityConfigs())
    if (config.ShopItemId() == shopConfigId) return config.Id();
  return {};
}

// Starts the store purchase of a piggy's shop item with the piggy bank's
// purchase placement, the item's price and the event.
inline void PurchaseShopItem(int shopItemId, const std::string& activityId) {
  BIIAPExtra extra;
  extra.placement = RMBI::BiEventRM9::PLACEMENT_PIGGY_BANK;
  if (auto shop = GameConfigManager::Instance()->GetShopConfig(shopItemId)) extra.data1 = PriceText(shop->Price());
  extra.data2 = activityId;
  StoreUIModel::Instance()->Purchase(shopItemId, &extra);
}

// Puts a delivered purchase that could not be paid back into the store's
// list of undelivered payments, delivered again with its next round.
inline void KeepForLaterDelivery(const Config::ShopConfig& shopConfig, const std::string& transactionID) {
  auto* cook = Cook();
  if (!cook || transactionID.empty() || transactionID == "0") return;
  cook->DeliveredTransactionIds.Remove(transactionID);
  const std::string kept = shopConfig.Product_Id() + " " + transactionID;
  if (!cook->UndeliveredPurchases.Contains(kept)) cook->UndeliveredPurchases.Add(kept);
  CorvaneKit::Storage::StorageManager::Instance()->SaveToLocal();
}

// The piggy a delivered purchase pays, or empty when it cannot be paid now:
// it matches no piggy, or the event's bundles are missing. Such a delivery
// is logged (`label` names the edition), kept for a later delivery and the
// player is told to contact us.
template <class M>
std::string DeliverablePiggy(M& model, const Config::ShopConfig& shopConfig, const std::string& transactionID,
                             const std::string& label,
                             const std::function<void(const std::string&)>& tellPlayer) {
  const std::string configId = model.GetConfigIdByShopConfigId(shopConfig.Id());
  const bool resources = ActivityModel::Instance()->IsActivityResourcesDownloaded(model.ActivityId);
  if (!configId.empty() && resources) return configId;
  model.LogError(label + " purchase of shop item " + std::to_string(shopConfig.Id()) +
                 (configId.empty() ? " matches no piggy" : " arrived while the event's bundles are missing") +
                 "; kept for a later delivery");
  KeepForLaterDelivery(shopConfig, transactionID);
  if (tellPlayer) tellPlayer("&key.UI_notice_order_resend_contactus");
  return {};
}

// After a paid delivery the bought piggy's data goes: when it was the
// current piggy the chain moves on, else only its data is dropped.
template <class M>
void AdvanceAfterPurchase(M& model, const std::string& configId) {
  auto record = model.Stored();
  if (!record) return;
  if (record->NowDataId() == configId)
    model.SelectNextConfigId();
  else
    record->AllPiggyBankData.Remove(configId);
}

// Milliseconds left of a piggy's life (negative once passed; 0 without data).
template <class M>
int64_t TimeLeft(M& model, const std::string& configId) {
  auto data = model.GetOneData(configId);
  return data ? data->EndTimestamp() - M::GetTimeStamp() : 0;
}

template <class M>
int Fill(M& model, const std::string& configId) {
  auto data = model.GetOneData(configId);
  return data ? data->DiamondData() : 0;
}

// An empty id means the current piggy; null when there is none.
template <class M>
const PiggyBankActivityConfig* ConfigOf(M& model, const std::string& configId) {
  const std::string id = configId.empty() ? model.GetNowConfigId() : configId;
  return id.empty() ? nullptr : M::Configs().GetConfig(id);
}

// The fill a purchase pays, read without making a record: the fill, or
// RewardUp when bought below RewardDown; 0 for an unknown piggy.
template <class M>
int FillPayout(M& model, const std::string& configId) {
  const PiggyBankActivityConfig* config = M::Configs().GetConfig(configId);
  if (!config || config->Id() != configId) return 0;
  int fill = 0;
  if (auto record = model.Stored()) {
    std::shared_ptr<typename M::OneData> data;
    if (record->AllPiggyBankData.TryGetValue(configId, data) && data) fill = data->DiamondData();
  }
  return fill < config->RewardDown() ? config->RewardUp() : fill;
}

// Pays `amount` paid diamonds for the piggy's purchase (no change event; the
// reward window's flight tells the counter).
template <class M>
void PayPurchase(M& model, int amount, const Config::ShopConfig& shopConfig, const std::string& configId,
                 BIIAPExtra* iapPara) {
  if (amount < 1) return;
  RMBI::ItemChangeReasonArgs args(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP);
  const PiggyBankActivityConfig* config = M::Configs().GetConfig(configId);
  auto shop = config ? config->GetShopConfig() : nullptr;
  args.data1 = shop ? shop->Product_Id() : shopConfig.Product_Id();
  args.data2 = configId;
  args.data3 = model.ActivityId;
  DiamondModel::Instance()->AddDiamond(amount, args, GetWay::Paid, false, iapPara);
}

// A timed-out piggy starts a new life: reported, emptied to RewardBegin when
// it is cleared on time-out, its end set anew; the piggy and its guide state
// stay. `reloadButton` redraws the edition's lobby button.
template <class M>
void RestartLife(M& model, const std::function<void()>& reloadButton) {
  const PiggyBankActivityConfig* config = model.GetConfig();
  auto data = model.GetOneData();
  if (!config || !data) return;
  using BiEventRM9 = RMBI::BiEventRM9;
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_PIGGY_RESET);
  args.data1 = config->Id();
  args.data2 = model.ActivityId;
  const int fill = data->DiamondData();
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_EVENT_PIGGY_BANK_DIAMOND, config->RewardBegin() - fill,
                            static_cast<uint64_t>(std::max(0, fill)), args);
  if (config->IsTimeoutClear()) {
    data->LastDiamondData = config->RewardBegin();
    data->DiamondData = config->RewardBegin();
  }
  data->EndTimestamp = LifetimeEnd(config, M::GetTimeStamp(), model.EndTime);
  if (reloadButton) reloadButton();
}

}  // namespace Corvane::piggychain
