/*
 * Decides from the save, the config tables and the store's ownership answers whether adverts are
 * off, when the offer may open by itself, and what a finished purchase records. GetNoADSState
 * gates the automatic pops and, while the server switch is off, the lobby button; it relies on
 * HasOwnedRemoveAds, which reads the cached shop rows. AddPopUpShowAdCount feeds the counter that
 * TryPopBuyRemoveAdsUi(1) checks and clears. Deliver and TryRestore both set the saved state and
 * record the shop ids that later ownership checks read. Several getters write to the save while
 * answering, so calling one can change state.
 */
#include "economy/store/removeads/RemoveAdsModel.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/PlayerProgress.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/StoreUIModelLink.h"
#include "economy/store/removeads/RemoveAdsWindows.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

namespace {

const int kItems[] = {184, 185, 186, 187};

// Holds the hook in a function-local static, built on first use, so a setter may run at any point
// of start-up. The two accessors below work the same way.
std::function<bool()>& GuideRunning() {
  static std::function<bool()> running;
  return running;
}

std::function<bool()>& ServerSwitch() {
  static std::function<bool()> source;
  return source;
}

std::function<void()>& ButtonRemover() {
  static std::function<void()> remove;
  return remove;
}

StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }
StorageCommon* Common() { return StorageManager::LoadedStorage<StorageCommon>(); }

int64_t NowMs() { return CommonUtils::GetTimeStamp(); }
// Saved times are in milliseconds and IsSameDay is given seconds, hence the division of both
// sides.
bool IsToday(int64_t ms) { return CommonUtils::IsSameDay(ms / 1000, NowMs() / 1000); }

std::string MaxLevelText() { return std::to_string(Economy::MaxLevel()); }

std::shared_ptr<Config::GlobalConfig> Global() { return GameConfigManager::Instance()->GlobalConfig; }

}  // namespace

// ---- analytics ----

namespace RemoveAdsBI {

// TryPopBuyRemoveAdsUi passes its `when` on as posType, so its two sources stay apart in the
// reports: 0 reads "lobby" and 1 reads "ads".
void SendPopEvent(bool isAuto, int posType, const std::string& d3) {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_REMOVE_ADS_AUTOPOP, MaxLevelText(), posType != 0 ? "ads" : "lobby", d3, {}, 0,
                      isAuto);
}
void ClickBuyGameEvent() { RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_REMOVE_ADS_CLICKBUY, MaxLevelText()); }
void ClickBuySuc(int shopItemID, int bundleType) {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_REMOVE_ADS_BUYSUC, MaxLevelText(), std::to_string(shopItemID),
                      std::to_string(bundleType));
}
void DisplayMonetization(const std::vector<std::shared_ptr<Config::ShopConfig>>& rows) {
  if (!rows.empty() && rows.front())
    StoreUIModel::SendMonetizationDisplayBI(BiEventRM9::PLACEMENT_REMOVE_ADS, *rows.front());
}
BIIAPExtra ClickBuyMonetization() {
  BIIAPExtra extra;
  extra.placement = BiEventRM9::PLACEMENT_REMOVE_ADS;
  extra.data1 = MaxLevelText();
  return extra;
}
RMBI::ItemChangeReasonArgs GetItemChangeReason() {
  return RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_REMOVE_ADS_REWARD);
}

}  // namespace RemoveAdsBI

// ---- the model ----

RemoveAdsModel& RemoveAdsModel::Instance() {
  // The instance is never deleted, so the reset hook can use the static pointer without capturing
  // it. The hook is added once, together with the instance.
  static std::mutex lock;
  static RemoveAdsModel* instance = nullptr;
  std::lock_guard guard(lock);
  if (!instance) {
    instance = new RemoveAdsModel();
    // The cached rows follow the loaded tables of one world.
    engine::World::AddResetHook([] { instance->removeAdsShopConfigs_.clear(); });
  }
  return *instance;
}

void RemoveAdsModel::SetLobbyGuideRunning(std::function<bool()> running) { GuideRunning() = std::move(running); }

void RemoveAdsModel::SetServerSwitchSource(std::function<bool()> source) { ServerSwitch() = std::move(source); }

// The source is tested before the call because calling an empty std::function throws.
bool RemoveAdsModel::ServerSwitchOpen() { return ServerSwitch() && ServerSwitch()(); }

void RemoveAdsModel::SetLobbyButtonRemover(std::function<void()> remove) { ButtonRemover() = std::move(remove); }

void RemoveAdsModel::Init() {
  LobbyFeatureChecks::Register("TryPopBuyRemoveAdsUI", [] { return Instance().TryPopBuyRemoveAdsUi(0); });
}

// Works on a local list and keeps it only when every id resolved. With three of the four rows
// found the result is still empty, and the next call tries again, so callers must cope with an
// empty list.
const std::vector<std::shared_ptr<Config::ShopConfig>>& RemoveAdsModel::RemoveAdsShopConfigs() {
  if (removeAdsShopConfigs_.empty()) {
    std::vector<std::shared_ptr<Config::ShopConfig>> rows;
    for (int id : kItems)
      if (auto row = GameConfigManager::Instance()->GetShopConfig(id)) rows.push_back(row);
    if (rows.size() == std::size(kItems)) removeAdsShopConfigs_ = std::move(rows);
  }
  return removeAdsShopConfigs_;
}

// Answers from the saved state after bringing it up to date: store ownership can raise it to 1,
// then the migration can, and nothing here lowers it. False while the save is not loaded.
bool RemoveAdsModel::GetNoADSState() {
  auto* cook = Cook();
  if (!cook) return false;
  const bool owned = HasOwnedRemoveAds();
  if (owned && cook->AdRemoveInterstitialState() == 0) cook->AdRemoveInterstitialState = 1;
  if (cook->AdRemoveInterstitialVersioon() < 1) {
    // One-time migration of saves from before the ad-free state: payers become ad-free.
    const auto* common = Common();
    // The threshold is in US cents: revenue of 199 passes, 198 does not.
    if (common && common->RevenueUSDCents() >= NoADSMoney && cook->AdRemoveInterstitialState() == 0)
      cook->AdRemoveInterstitialState = 1;
    // Marks the migration as done, so revenue earned later does not turn adverts off through this
    // branch.
    cook->AdRemoveInterstitialVersioon = 1;
  }
  if (cook->AdRemoveInterstitialState() != 1) return false;
  // A player can be ad-free without a recorded item, for example through the migration. Recording
  // 184 keeps the list non-empty, so HasOwnedRemoveAds then answers true from the save alone.
  if (cook->RemoveAdShopItemIDs.Count() == 0) cook->RemoveAdShopItemIDs.Add(184);
  return true;
}

// Asks the store first and records the first owned row it meets, in the order of kItems. When the
// store reports none, the ids already in the save decide, so an earlier purchase still counts.
bool RemoveAdsModel::HasOwnedRemoveAds() {
  auto* cook = Cook();
  if (!cook) return false;
  for (const auto& row : RemoveAdsShopConfigs()) {
    if (!row || !StoreLink::HasOwnedProduct(StoreUIModel::GetProductId(*row))) continue;
    if (!cook->RemoveAdShopItemIDs.Contains(row->Id())) cook->RemoveAdShopItemIDs.Add(row->Id());
    return true;
  }
  return cook->RemoveAdShopItemIDs.Count() > 0;
}

// With the server switch on, only the product information matters and neither the level nor the
// ad-free state is checked. Otherwise the unlock level must be passed and the player must not be
// ad-free yet.
bool RemoveAdsModel::CanShowADIconButton() {
  if (ServerSwitchOpen()) return StoreUIModel::Instance()->IsHasRemoveAdsProductInfo();
  auto global = Global();
  if (global && CommonUtils::IsPassedLevel(global->RemoveAdPopUpUnlockLevel())) return !GetNoADSState();
  engine::Debug::Log("RemoveAds: 解锁条件不足");
  return false;
}

void RemoveAdsModel::RemoveRemoveAdsButton() {
  if (ButtonRemover()) ButtonRemover()();
}

// Leaves the daily counters and the last-open time alone, so a tap does not use up an automatic
// pop.
void RemoveAdsModel::OpenFromLobbyButton() {
  RemoveAdsNoticeController::Open();
  RemoveAdsBI::SendPopEvent(false, 0, "");
}

// Group 1 is saved and permanent once reached. The first call only marks the offer as seen and
// goes on to the revenue test; later calls answer 0 on a day with a payment, which puts the move
// to group 1 off to another day. A player without revenue stays in group 0.
int RemoveAdsModel::GetIAPGourp() {
  auto* cook = Cook();
  const auto* common = Common();
  if (!cook) return 0;
  if (cook->RemoveAdUserGroup() >= 1) return 1;
  if (cook->HaveSeenRemoveAds()) {
    if (common && IsToday(static_cast<int64_t>(common->LastRevenueTime()))) return 0;
  } else {
    cook->HaveSeenRemoveAds = true;
  }
  if (!common || common->RevenueUSDCents() == 0) return 0;
  cook->RemoveAdUserGroup = 1;
  return 1;
}

// Takes the first row of the group with position 0; the right-hand lookup does the same with
// position 1. Null when the table is not loaded or has no such row, which the window has to
// handle.
std::shared_ptr<Config::RemoveAdBundleConfig> RemoveAdsModel::GetRemoveAdsConfigLeft(int group) const {
  const auto& rows = GameConfigManager::Instance()->RemoveAdBundleConfigs;
  if (rows)
    for (const auto& row : *rows)
      if (row && row->IapGroup() == group && row->Pos() == 0) return row;
  return nullptr;
}

std::shared_ptr<Config::RemoveAdBundleConfig> RemoveAdsModel::GetRemoveAdsConfigRight(int group) const {
  const auto& rows = GameConfigManager::Instance()->RemoveAdBundleConfigs;
  if (rows)
    for (const auto& row : *rows)
      if (row && row->IapGroup() == group && row->Pos() == 1) return row;
  return nullptr;
}

int RemoveAdsModel::GetTodayOpenWindowCount() {
  auto* cook = Cook();
  if (!cook) return 0;
  // Both counters share one last-open time, so whichever getter first sees a new day must clear
  // both. If it cleared only its own, the next pop would stamp today's time and the other counter
  // would keep yesterday's number.
  if (!IsToday(cook->LastOpenRemoveAdsWindowTime())) {
    cook->TodayOpenRemoveAdsWindowCount = 0;
    cook->TodayOpenInterstitialRemoveAdsWindowCount = 0;
  }
  return cook->TodayOpenRemoveAdsWindowCount();
}

int RemoveAdsModel::GetTodayInterstitialOpenWindowCount() {
  auto* cook = Cook();
  if (!cook) return 0;
  if (!IsToday(cook->LastOpenRemoveAdsWindowTime())) {
    cook->TodayOpenRemoveAdsWindowCount = 0;
    cook->TodayOpenInterstitialRemoveAdsWindowCount = 0;
  }
  return cook->TodayOpenInterstitialRemoveAdsWindowCount();
}

// Runs the refusals first and touches the counters only when the offer is about to open, so a
// refused attempt costs nothing of the daily allowance.
bool RemoveAdsModel::TryPopBuyRemoveAdsUi(int when) {
  auto* cook = Cook();
  if (!cook) return false;
  if (GetNoADSState()) {
    engine::Debug::Log("RemoveAds: 已经去广告了,不需要弹");
    return false;
  }
  // Under the server switch the offer is a plain lobby button: no automatic pop.
  if (ServerSwitchOpen()) return false;
  auto global = Global();
  if (!global || !CommonUtils::IsPassedLevel(global->RemoveAdPopUpUnlockLevel())) {
    engine::Debug::Log("RemoveAds: 解锁条件不足");
    return false;
  }
  bool guide = false;
  if (GuideRunning()) guide = GuideRunning()();
  else engine::WarnSeamUnfilled("RemoveAdsModel::SetLobbyGuideRunning", "no lobby guide counts as running");
  if (guide) {
    engine::Debug::Log("RemoveAds: 正在引导,不弹出");
    return false;
  }
  if (when == 1) {
    // The getter also resets stale counters, so it has to run before the increment below.
    if (GetTodayInterstitialOpenWindowCount() >= global->RemoveAdPopUpDailyLimit()) {
      engine::Debug::Log("RemoveAds: 已经达到插屏弹出上限");
      return false;
    }
    // Needs enough counted adverts since the last automatic pop. With a configured count of 3,
    // counts 1 and 2 are refused and 3 opens the offer.
    if (cook->RemoveAdPopUpShowAdCount() < global->RemoveAdPopUpShowAdCount()) {
      engine::Debug::Log("RemoveAds: 播放插屏次数不够");
      return false;
    }
    cook->TodayOpenInterstitialRemoveAdsWindowCount = cook->TodayOpenInterstitialRemoveAdsWindowCount() + 1;
  } else {
    if (GetTodayOpenWindowCount() >= RemoveAdsDefine::CONST_OPENWINDOWCOUNT_UPLIMIT) {
      engine::Debug::Log("RemoveAds: 已经达到弹出上限");
      return false;
    }
    cook->TodayOpenRemoveAdsWindowCount = cook->TodayOpenRemoveAdsWindowCount() + 1;
  }
  // Stamped for both kinds of pop. Without it the next read would take the counters for an earlier
  // day's and clear them, and the daily limits would not hold.
  cook->LastOpenRemoveAdsWindowTime = NowMs();
  // A lobby pop clears this too, so the adverts before it do not count towards the next
  // interstitial pop.
  cook->RemoveAdPopUpShowAdCount = 0;
  RemoveAdsNoticeController::Open();
  RemoveAdsBI::SendPopEvent(true, when, "");
  return true;
}

// The count covers one day: the first call on a new day restarts from 0 and leaves 1, whatever was
// reached the day before.
void RemoveAdsModel::AddPopUpShowAdCount() {
  auto* cook = Cook();
  if (!cook) return;
  if (!IsToday(cook->LastRemoveAdPopUpShowAdTime())) {
    cook->LastRemoveAdPopUpShowAdTime = NowMs();
    cook->RemoveAdPopUpShowAdCount = 0;
  }
  cook->RemoveAdPopUpShowAdCount = cook->RemoveAdPopUpShowAdCount() + 1;
}

void RemoveAdsModel::TryPopRewardUi(const Config::ShopConfig& shopConfig, const std::string& transactionID) {
  Deliver(shopConfig, transactionID, false);
}

#ifndef NDEBUG
void RemoveAdsModel::Debug_TryPopRewardUi(const Config::ShopConfig& shopConfig, const std::string& transactionID) {
  Deliver(shopConfig, transactionID, true);
}
#endif

// Shared by the real and the debug delivery. They differ only for a shop id without a bundle row:
// debug then changes nothing, while a real purchase still closes the offer, drops the button and
// turns adverts off before the error is logged.
void RemoveAdsModel::Deliver(const Config::ShopConfig& shopConfig, const std::string& transactionID, bool debug) {
  auto* cook = Cook();
  auto config = GameConfigManager::Instance()->GetReomveAdsConfigByShopItemID(shopConfig.Id());
  if (!config && debug) return;
  RemoveAdsNoticeController::Close();
  RemoveRemoveAdsButton();
  if (cook) cook->AdRemoveInterstitialState = 1;
  if (!config) {
    engine::Debug::LogError("Remove Ads:removeadbundle can't find shopId=" + std::to_string(shopConfig.Id()) + "!");
    return;
  }
  // The Contains test keeps the list free of duplicates when the same item is delivered again.
  if (cook && !cook->RemoveAdShopItemIDs.Contains(shopConfig.Id())) cook->RemoveAdShopItemIDs.Add(shopConfig.Id());
  const auto& ids = config->BundleItemList();
  const auto& counts = config->BundleItemCountList();
  std::function<void()> callback;
  if (!ids.empty()) {
    // A package's items are granted now, so a kill before the confirm loses
    // nothing; the confirm shows them.
    CommonGetRewardController::RewardDic shown;
    const RMBI::ItemChangeReasonArgs args = RemoveAdsBI::GetItemChangeReason();
    for (size_t i = 0; i < ids.size(); ++i) {
      // A missing or negative count becomes 0, which also keeps the cast to unsigned from turning
      // -1 into a huge amount.
      const int amount = i < counts.size() ? std::max(counts[i], 0) : 0;
      CommonUtils::AddRewardById(ids[i], static_cast<uint32_t>(amount), args, nullptr, true, GetWay::Free);
      if (i == 0) {
        // The report takes the position of the first item's row in the rewards table, not its id;
        // -1 means that no row matched.
        int index = -1;
        const auto& rewards = GameConfigManager::Instance()->RewardsConfigs;
        if (rewards)
          for (size_t r = 0; r < rewards->size(); ++r)
            if ((*rewards)[r] && (*rewards)[r]->Id() == ids[i]) {
              index = static_cast<int>(r);
              break;
            }
        StoreUIModel::Instance()->SendMonetizationIAPBI(shopConfig, index, static_cast<uint32_t>(amount),
                                                         transactionID, nullptr);
      }
      // Adds up instead of assigning, so an id listed twice with 5 and 3 is shown once as 8.
      shown[ids[i]] += amount;
    }
    // Captures a copy, because `shown` is gone by the time the player confirms. For an item
    // without extras the callback stays empty and the confirm just closes the window.
    callback = [shown] { CommonGetRewardController::Open(shown); };
  }
  RemoveAdsGetNoAdsRewardController::Open(std::move(callback));
  RemoveAdsBI::ClickBuySuc(shopConfig.Id(), ids.empty() ? 0 : 1);
  StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(shopConfig, 101, 0, transactionID, nullptr);
}

// Matches what the store link says is owned against the products of the bundle table. The argument
// only decides whether the closing log line is written; it does not limit what is restored.
void RemoveAdsModel::TryRestore(const std::vector<std::string>* productIds) {
  auto* cook = Cook();
  std::map<std::string, int> byProduct;
  const auto& rows = GameConfigManager::Instance()->RemoveAdBundleConfigs;
  if (rows)
    for (const auto& row : *rows) {
      if (!row) continue;
      auto shop = GameConfigManager::Instance()->GetShopConfig(row->ShopItemId());
      // emplace keeps the first entry, so when two rows share a product id the earlier row's shop
      // item is the one recorded.
      if (shop) byProduct.emplace(shop->Product_Id(), row->ShopItemId());
    }
  for (const auto& owned : StoreLink::OwnedProductIds()) {
    auto it = byProduct.find(owned);
    if (it == byProduct.end()) continue;
    if (cook) cook->AdRemoveInterstitialState = 1;
    RemoveRemoveAdsButton();
    if (cook && !cook->RemoveAdShopItemIDs.Contains(it->second)) {
      cook->RemoveAdShopItemIDs.Add(it->second);
      // Stops after the first newly recorded item. Items already in the save do not stop the loop.
      break;
    }
  }
  if (!productIds || productIds->empty()) engine::Debug::Log("Remove Ads:productIds.Count=0");
}

void RemoveAdsModel::RestoreFromSettings() {
  // The notice opens whenever this callback runs, whether or not TryRestore found an item.
  StoreLink::RestorePurchases([](const std::vector<std::string>& productIds) {
    Instance().TryRestore(&productIds);
    NoticeUIData data;
    data.DescString =
        LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_restore_purchase_notice");
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
  });
}

}  // namespace Corvane
