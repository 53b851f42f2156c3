/*
 * Keeps boost counts in the save record, moves them through grants, spends and diamond purchases,
 * and sends the analytics. BuyBoost takes the diamonds, records the purchase, then grants through
 * AddBoost; UseBoost spends what AddBoost stored. A boost's total lives in BoostsData, keyed by
 * the id as text, while the exchanged and paid parts are keyed by the integer id; the free part is
 * not stored but is what remains. Timed boosts are kept apart as end times. Without a save record,
 * count reads give 0 and grants and spends return early.
 */
#include "economy/store/StoreUIModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "analytics/BIManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/CurrencySupport.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EconomyClock.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "protocol/EnumText.h"
#include "storage/StorageCook.h"

namespace Corvane {

using CorvaneKit::Storage::StorageCook;

namespace {

struct Hooks {
  StoreUIModel::OpenPurchaseStoreHook openPurchaseStore;
  bool hooked = false;
};
Hooks& TheHooks() {
  static Hooks hooks;
  // The flag is set before the reset hook is registered and stays set, so this function adds the
  // hook once however often it is called. The hook drops the callback, which therefore does not
  // outlive a world reset.
  if (!hooks.hooked) {
    hooks.hooked = true;
    engine::World::AddResetHook([] { TheHooks().openPurchaseStore = nullptr; });
  }
  return hooks;
}

// A missing key and a negative saved value both read as 0, so callers can add and compare without
// checking: a stored -3 counts as 0.
template <class K>
int Read(const CorvaneKit::Storage::StorageDictionary<K, int>& map, const K& key) {
  int value = 0;
  return map.TryGetValue(key, value) ? std::max(value, 0) : 0;
}

}  // namespace

void StoreUIModel::SetOpenPurchaseStoreHook(OpenPurchaseStoreHook hook) { TheHooks().openPurchaseStore = std::move(hook); }

int StoreUIModel::UnlimitedBoostId(BoostTypeEnum kind) {
  switch (kind) {
    case BoostTypeEnum::E_SupperCook: return 11;
    case BoostTypeEnum::E_DoubleProfit: return 12;
    case BoostTypeEnum::E_InstantCook: return 13;
    case BoostTypeEnum::E_AddComboTime: return 14;
    default: return 0;
  }
}

// Serves as the highest id that IsBoostUnlocked and AddBoost accept, so ids are expected to run
// from 1 without gaps. With no table it is 0 and both turn down every id.
int StoreUIModel::BoostRowCount() {
  const auto& rows = GameConfigManager::Instance()->BoostConfigs;
  return rows ? static_cast<int>(rows->size()) : 0;
}

std::shared_ptr<Config::BoostConfig> StoreUIModel::GetBoostConfig(int boostId) const {
  const auto& dic = GameConfigManager::Instance()->BoostConfigDic;
  auto it = dic.find(boostId);
  if (it != dic.end() && it->second) return it->second;
  engine::Debug::LogWarning("[economy] boost " + std::to_string(boostId) + " is not in the boost table");
  return nullptr;
}

int StoreUIModel::BoostCount(int boostId) const {
  auto* cook = Economy::detail::Cook();
  return cook ? Read(cook->BoostsData, std::to_string(boostId)) : 0;
}

int StoreUIModel::BoostBuyCount(int boostId) const {
  auto* cook = Economy::detail::Cook();
  return cook ? Read(cook->BoostsBuyData, std::to_string(boostId)) : 0;
}

bool StoreUIModel::IsBoostUnlocked(int boostId) const {
  if (boostId < 1 || boostId > BoostRowCount()) return false;
  auto row = GetBoostConfig(boostId);
  return row && row->IsUnlock();
}

// Free only until the first recorded purchase: AddBoostBuyCount ends it, while a grant through
// AddBoost alone leaves it in force.
bool StoreUIModel::IsBoostFreeBuy(int boostId) const {
  if (!IsBoostUnlocked(boostId)) return false;
  auto row = GetBoostConfig(boostId);
  return row && row->IsFreeinTutorial() && BoostBuyCount(boostId) == 0;
}

void StoreUIModel::AddBoost(int boostId, int count, GetWay boostWay, RMBI::ItemChangeReasonArgs args, bool disEvent) {
  auto* cook = Economy::detail::Cook();
  if (!cook || count < 1 || boostId < 1 || boostId > BoostRowCount()) return;
  const std::string key = std::to_string(boostId);
  const int before = Read(cook->BoostsData, key);
  const int held = Economy::detail::ClampedAdd(before, count, "boost count");
  // The part that fits below the clamp, not the requested count, goes to the origin split and the
  // item event, so a clamped grant raises no part by more than the total. With 2147483640 held and
  // 10 granted, held becomes 2147483647 and added is 7.
  const int added = held - before;
  switch (boostWay) {
    case GetWay::Paid:
      cook->BoostsDataPaid.Set(boostId, Read(cook->BoostsDataPaid, boostId) + added);
      args.source = "paid";
      break;
    case GetWay::Exchanged:
      cook->BoostsDataExchanged.Set(boostId, Read(cook->BoostsDataExchanged, boostId) + added);
      args.source = "diamond";
      break;
    default:
      args.source = "free";
      break;
  }
  cook->BoostsData.Set(key, held);
  if (args.reason == BiEventRM9::ITEM_CHANGE_REASON_IAP)
    cook->BoostsFromIAPData.Set(key, Economy::detail::ClampedAdd(Read(cook->BoostsFromIAPData, key), count,
                                                                 "boosts from purchases"));
  args.boostId = static_cast<uint32_t>(boostId);
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_BOOST, added, static_cast<uint64_t>(held), args);
  OnBoostChanged(disEvent);
}

bool StoreUIModel::UseBoost(int boostId, int useCount, RMBI::ItemChangeReasonArgs args, bool disEvent) {
  auto* cook = Economy::detail::Cook();
  if (!cook || useCount < 1) return false;
  if (!GameConfigManager::Instance()->BoostConfigDic.count(boostId)) return false;
  const std::string key = std::to_string(boostId);
  int held = Read(cook->BoostsData, key);
  if (held < useCount) return false;
  args.boostId = static_cast<uint32_t>(boostId);
  // The parts inside the count (a damaged save is mended here).
  int exchanged = std::min(Read(cook->BoostsDataExchanged, boostId), held);
  // Exchanged is capped by the total and paid by what is left, so free cannot be negative. With 5
  // held but 4 exchanged and 3 paid on record, paid becomes 1 and free 0.
  int paid = std::min(Read(cook->BoostsDataPaid, boostId), held - exchanged);
  const int free = held - exchanged - paid;
  // Each origin sends its own event with the running total. With 2 free, 3 exchanged and 1 paid,
  // spending 4 takes 2 free (total 4), then 2 exchanged (total 2), and leaves one exchanged and
  // one paid.
  if (free > 0) {
    args.source = "free";
    const int taken = std::min(useCount, free);
    held -= taken;
    useCount -= taken;
    cook->BoostsData.Set(key, held);
    RMBI::SendItemChangeEvent(BiEventRM9::ITEM_BOOST, -static_cast<int64_t>(taken), static_cast<uint64_t>(held), args);
  }
  if (useCount > 0 && exchanged > 0) {
    args.source = "diamond";
    const int taken = std::min(useCount, exchanged);
    exchanged -= taken;
    held -= taken;
    useCount -= taken;
    cook->BoostsData.Set(key, held);
    RMBI::SendItemChangeEvent(BiEventRM9::ITEM_BOOST, -static_cast<int64_t>(taken), static_cast<uint64_t>(held), args);
  }
  if (useCount > 0 && paid > 0) {
    args.source = "paid";
    const int taken = std::min(useCount, paid);
    paid -= taken;
    // useCount needs no update here: the three parts add up to the starting total, which was at
    // least useCount, so this block takes all that remains.
    held -= taken;
    cook->BoostsData.Set(key, held);
    RMBI::SendItemChangeEvent(BiEventRM9::ITEM_BOOST, -static_cast<int64_t>(taken), static_cast<uint64_t>(held), args);
  }
  // Written even when nothing was taken from these parts, so that the capped values from above are
  // stored.
  cook->BoostsDataExchanged.Set(boostId, exchanged);
  cook->BoostsDataPaid.Set(boostId, paid);
  OnBoostChanged(disEvent);
  // Dispatched whatever disEvent says; that flag governs only the refresh event.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<UseItemEvent>(boostId));
  return true;
}

bool StoreUIModel::BuyBoost(int boostId, bool disEvent, const BIIAPExtra* iAPBIPara) {
  const auto& dic = GameConfigManager::Instance()->BoostConfigDic;
  auto it = dic.find(boostId);
  if (it == dic.end() || !it->second) return false;
  const Config::BoostConfig& row = *it->second;
  const int price = row.CostDiamond();
  // A price of 0 would be met by any balance and hand out the boosts for nothing.
  if (price < 1) {
    engine::Debug::LogError("[economy] boost " + std::to_string(boostId) + " has no diamond price (" +
                            std::to_string(price) + "); the purchase is refused");
    return false;
  }
  auto* diamonds = DiamondModel::Instance();
  // The balance decides between selling and opening the store. CostDiamond can still refuse after
  // this test, and then the store is not opened.
  if (diamonds->DiamondNumber() >= price) {
    RMBI::ItemChangeReasonArgs spend(BiEventRM9::ITEM_CHANGE_REASON_BUY_BOOST);
    spend.data1 = std::to_string(boostId);
    // The boosts come only with the diamonds taken.
    if (!diamonds->CostDiamond(price, spend, true)) return false;
    // Counted before AddBoost, whose refresh event would otherwise reach listeners while
    // IsBoostFreeBuy still gives the old answer.
    AddBoostBuyCount(boostId, 1);
    AddBoost(boostId, row.BuyCount(), GetWay::Exchanged,
             RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_BUY_BOOST), disEvent);
    return true;
  }
  if (auto& open = TheHooks().openPurchaseStore) open(iAPBIPara);
  else Economy::detail::WarnOnce("open-store", "[economy] no store window is installed; the purchase tab stays closed");
  return false;
}

bool StoreUIModel::AddBoostBuyCount(int boostId, int addCount) {
  auto* cook = Economy::detail::Cook();
  if (!cook || addCount < 1 || !GameConfigManager::Instance()->BoostConfigDic.count(boostId)) return false;
  const std::string key = std::to_string(boostId);
  cook->BoostsBuyData.Set(key, Economy::detail::ClampedAdd(Read(cook->BoostsBuyData, key), addCount,
                                                           "boost purchases"));
  return true;
}

void StoreUIModel::OnBoostChanged(bool disEvent) {
  if (disEvent) EventDispatcher::Instance()->DispatchEvent(std::make_shared<RefreshBoostStoreEvent>());
}

int64_t StoreUIModel::GetUnlimitedBoost(int unlimitedBoostId) const {
  auto* cook = Economy::detail::Cook();
  if (!cook) return 0;
  int64_t end = 0;
  if (!cook->UnlimitedBoosts.TryGetValue(unlimitedBoostId, end) || end <= 0) return 0;
  // An end time already passed gives a negative difference, returned as 0; the expired entry
  // itself stays in the save.
  return std::max<int64_t>(end - Economy::NowMs(), 0);
}

void StoreUIModel::AddUnlimitedBoost(int unlimitedBoostId, int64_t time, RMBI::ItemChangeReasonArgs args,
                                     bool disEvent) {
  auto* cook = Economy::detail::Cook();
  if (!cook || time < 1) return;
  int64_t end = 0;
  cook->UnlimitedBoosts.TryGetValue(unlimitedBoostId, end);
  // Starting at the later of now and the stored end lengthens a running boost and restarts an
  // expired one. At now 1000 with end 4000, adding 500 gives 4500; with end 300 it gives 1500.
  const int64_t from = std::max(Economy::NowMs(), end);
  constexpr int64_t top = std::numeric_limits<int64_t>::max();
  // Compares with the room left instead of the sum, because from + time could overflow a signed
  // integer.
  if (time > top - from) engine::Debug::LogWarning("[economy] unlimited boost would pass the clock's range; clamped");
  cook->UnlimitedBoosts.Set(unlimitedBoostId, time > top - from ? top : from + time);
  args.boostId = static_cast<uint32_t>(unlimitedBoostId);
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_BOOST_INFINITE, time,
                            static_cast<uint64_t>(GetUnlimitedBoost(unlimitedBoostId)), args);
  if (disEvent) EventDispatcher::Instance()->DispatchEvent(std::make_shared<UnlimitedBoostChanged>());
}

int64_t StoreUIModel::GetBoostUnlimitedLeftTimeByBoostType(BoostTypeEnum boostTypeEnum) const {
  const int id = UnlimitedBoostId(boostTypeEnum);
  return id == 0 ? 0 : GetUnlimitedBoost(id);
}

void StoreUIModel::SendIAPBI(BiEventRM9::MonetizationIAPEventType eventType, BIIAPExtra::Placement placement,
                             BiEventRM9::MonetizationIAPEventReason reason, BiEventRM9::Item item, int64_t amount,
                             const std::string& productId, const std::string& transactionId, const std::string& data1,
                             const std::string& data2, const std::string& data3) {
  BiEventRM9::MonetizationIAPEvent event;
  event.set_monetization_event_type(eventType);
  event.set_reason(reason);
  event.set_placement(placement);
  event.set_reward_item_type(item);
  event.set_reward_amount(amount);
  event.set_product_id(productId);
  event.set_transction_id(transactionId);
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);

  using Common = CorvaneKit::BIManager::BiEventCommon;
  const int type = static_cast<int>(eventType);
  // Event types 0 to 3 map to the common enum shifted by one, so 2 becomes 3; other values become
  // 0.
  const auto commonType = static_cast<Common::CommonMonetizationIAPEventType>(type >= 0 && type <= 3 ? type + 1 : 0);
  const auto commonReason =
      reason == BiEventRM9::MONETIZATION_EVENT_REASON_IAP_CANCEL ? Common::COMMON_MONETIZATION_EVENT_REASON_IAP_CANCEL
      : reason == BiEventRM9::MONETIZATION_EVENT_REASON_IAP_FAIL ? Common::COMMON_MONETIZATION_EVENT_REASON_IAP_VERIFY_FAILED
                                                                 : Common::COMMON_MONETIZATION_EVENT_REASON_IAP_NONE;
  CorvaneKit::BIManager::Instance().SendCommonMonetizationIAPEvent(
      commonType, CorvaneKit::Network::API::Protocol::EnumValueText(placement), commonReason, productId, transactionId,
      {data1, data2, data3});
}

}  // namespace Corvane
