/*
 * Implements the reward-track rules: progress, level choice, claim checks, purchases, lucky
 * periods and daily notices. Progress is read from the storage record on each call, and the
 * methods that use the record handle a missing one. A purchase goes from a Buy method to the store
 * and returns through an OnBuy method, which grants it or keeps it in a preference list.
 * ApplyPendingPurchases works through that list once the event entry is known. State 1 is the
 * running event and state 2 its reward period, and most actions depend on one or both.
 */
#pragma once
// The definitions of LevelEventTrackModel; included by the event model's own
// source only, which instantiates the template once for its traits.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "activity/level/LevelEventRules.h"
#include "activity/level/LevelEventTrackModel.h"
#include "activity/level/LuckyDaysState.h"
#include "activity/seasonal/SeasonalTrackHubModelReplay.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Seam.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace LevelEventTrackDetail {

// These two numbers are also written into the saved purchase list, so changing one would make
// entries already on a device read as the wrong kind.
constexpr int kTicketType = 9;
constexpr int kBundleType = 13;

// Deliveries that came while the event could not take them: "9:<shop id>"
// (golden ticket) or "13:<shop id>" (level bundle), joined with ",".
template <class Traits>
const LevelEventRules::PendingPurchases& Pending() {
  // One instance per Traits, so each event has its own key. It can be const because the list
  // itself lives in the preferences, not in the object.
  static const LevelEventRules::PendingPurchases pending(Traits::kPendingKey);
  return pending;
}

}  // namespace LevelEventTrackDetail

// ---- record ----------------------------------------------------------------------------------

template <class Model, class Traits>
int LevelEventTrackModel<Model, Traits>::currentLevel() {
  auto r = self().GetStorage();
  return r ? r->Level() : 1;
}

template <class Model, class Traits>
int LevelEventTrackModel<Model, Traits>::currentCoins() {
  auto r = self().GetStorage();
  return r ? r->Coins() : 0;
}

template <class Model, class Traits>
int LevelEventTrackModel<Model, Traits>::totalCoins() {
  auto r = self().GetStorage();
  return r ? r->TotalCoins() : 0;
}

template <class Model, class Traits>
int LevelEventTrackModel<Model, Traits>::levelUpCoins() {
  return self().GetLevelUpCoins(currentLevel());
}

// Share of the current level's coin need: 30 coins of 40 gives 0.75. A need below 1 counts as
// full, which also avoids dividing by zero. The result is not capped at 1.
template <class Model, class Traits>
float LevelEventTrackModel<Model, Traits>::levelProgress() {
  const int need = levelUpCoins();
  if (need < 1) return 1.0f;
  return static_cast<float>(currentCoins()) / static_cast<float>(need);
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::SetLevelupCache(int oldLevel, float oldProgress) {
  // Level 4 at a quarter is stored as "4,0.25", the form ReadLevelupText accepts. Each call
  // replaces the earlier text.
  const std::string text = LevelEventRules::LevelupText(oldLevel, oldProgress);
  engine::Preferences::SetString(Model::CACHE_ANIMATION_LEVELUP, text);
  self().LogWarning(std::string(Model::kFolder) + ": level-up cache [{0}]", text);
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::RemoveGuideData() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  // Does nothing while the cook storage is not loaded, so the guide steps then stay as they are.
  if (!cook) return;
  // Both ends of the range are included, and RemoveAll also clears a step that was recorded more
  // than once.
  for (int id = Traits::kGuideFirst; id <= Traits::kGuideLast; ++id) {
    cook->GuiderStepArray.RemoveAll([id](int step) { return step == id; });
    engine::Debug::Log("Clear [" + std::to_string(id) + "] guide data!");
  }
}

// ---- levels ----------------------------------------------------------------------------------

template <class Model, class Traits>
int LevelEventTrackModel<Model, Traits>::GetCurrentLevelId() {
  auto r = self().GetStorage();
  const int64_t finished = r ? r->FinishedLevelId() : 0;
  // Only the low 32 bits of the stored id hold the level number. A finished id of 12 gives level
  // 13, and 4294967298 (2^32 + 2) gives 3. Without a record the result is 1.
  return static_cast<int32_t>(static_cast<uint32_t>(finished & 0xffffffff)) + 1;
}

template <class Model, class Traits>
int64_t LevelEventTrackModel<Model, Traits>::MapLevelId(int activityLevelId) {
  // Both factors are widened before multiplying, so the product cannot overflow int. With a map id
  // of 5, level 3 becomes 30 + 5000 + 1 = 5031.
  return static_cast<int64_t>(activityLevelId) * 10 + static_cast<int64_t>(Model::kMapId) * 1000 + 1;
}

// Sheet rows are matched by map level id, not by their position in the list. A caller that needs
// one stable replay level must hold on to the returned row, because a second call may draw
// another.
template <class Model, class Traits>
std::shared_ptr<LevelConfig> LevelEventTrackModel<Model, Traits>::GetCurrentLevelConfig() {
  const int n = GetCurrentLevelId();
  for (const auto& row : self().Sheets().LevelConfigList)
    if (row && row->LevelId() == MapLevelId(n)) return row;
  return self().GenerateLevelConfig(n);
}

// Tells designed levels from replays with the same match as GetCurrentLevelConfig, but never
// generates a row.
template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::IsLevelInConfig(int activityLevelId) const {
  for (const auto& row : self().Sheets().LevelConfigList)
    if (row && row->LevelId() == MapLevelId(activityLevelId)) return true;
  return false;
}

template <class Model, class Traits>
std::shared_ptr<LevelConfig> LevelEventTrackModel<Model, Traits>::GetFirstLevelConfig() const {
  const auto& rows = self().Sheets().LevelConfigList;
  return rows.empty() ? nullptr : rows.front();
}

template <class Model, class Traits>
std::shared_ptr<ActivityLevelConfig> LevelEventTrackModel<Model, Traits>::GetLevel() {
  // The level number and its row both come from the same stored progress, and the row is fetched
  // once so that a replay is drawn only once.
  return GetLevelSame(GetCurrentLevelId(), GetCurrentLevelConfig());
}

template <class Model, class Traits>
std::shared_ptr<ActivityLevelConfig> LevelEventTrackModel<Model, Traits>::GetLevelSame(
    int activityLevelId, std::shared_ptr<LevelConfig> row) {
  return SeasonalHub::GetLevelSame(activityLevelId, std::move(row), true);
}

template <class Model, class Traits>
std::shared_ptr<Config::CopyConfig> LevelEventTrackModel<Model, Traits>::GetCopyConfig(int levelId) const {
  auto set = self().GetMapConfig();
  return set ? set->GetCopyConfig(levelId) : nullptr;
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::AddEnterLevelTimes(int activityLevelId, int times) {
  auto r = self().GetStorage();
  if (!r) return;
  int count = 0;
  r->EnterLevelTimes.TryGetValue(activityLevelId, count);
  // The sum is made in 64 bits and then clamped: 2147483640 plus 20 is stored as 2147483647
  // instead of wrapping to a negative count. A level without an entry starts from 0.
  r->EnterLevelTimes.Set(activityLevelId, LevelEventRules::Clamp32(static_cast<int64_t>(count) + times));
}

template <class Model, class Traits>
int LevelEventTrackModel<Model, Traits>::GetEnterLevelTimes(int activityLevelId) {
  auto r = self().GetStorage();
  int count = 0;
  if (r) r->EnterLevelTimes.TryGetValue(activityLevelId, count);
  return count;
}

// ---- rewards ---------------------------------------------------------------------------------

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::hasUnclaimedFreeReward() {
  if (self().state() != 1 && self().state() != 2) return false;
  auto r = self().GetStorage();
  if (!r) return false;
  for (int level = 1; level <= r->Level(); ++level)
    if (!r->ClaimedRewards.Contains(level)) return true;
  return false;
}

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::hasUnclaimedGoldenReward() {
  if (self().state() != 1 && self().state() != 2) return false;
  auto r = self().GetStorage();
  // The golden row counts only with a ticket, so a player without one is never told of golden
  // rewards to claim. Claims are tracked apart from the free ones.
  if (!r || r->GoldenTicketState() <= 0) return false;
  for (int level = 1; level <= r->Level(); ++level)
    if (!r->ClaimedGoldenRewards.Contains(level)) return true;
  return false;
}

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::IsRandomChest(int chestId) const {
  // The sign of the id is dropped for the lookup, so -7 and 7 name the same chest row. An unknown
  // chest is not random.
  auto row = self().config().Chest(std::abs(chestId));
  return row && row->type() == 2;
}

template <class Model, class Traits>
std::string LevelEventTrackModel<Model, Traits>::GetConst(int id, const std::string* fallback) const {
  for (const auto& row : self().config().consts)
    if (row && row->id() == id) return row->value();
  // A missing constant gives the caller's fallback, or a visible marker such as "UNKNOW_CONST_42"
  // when none was passed.
  return fallback ? *fallback : "UNKNOW_CONST_" + std::to_string(id);
}

template <class Model, class Traits>
float LevelEventTrackModel<Model, Traits>::GetConstFloat(int id) const {
  for (const auto& row : self().config().consts)
    if (row && row->id() == id) {
      const std::string& text = row->value();
      float v = 0;
      // Reads the number at the start of the text and ignores what follows, so "1.5x" gives 1.5.
      // Text without a leading number, or one that is not finite, gives 0, the same as a missing
      // constant.
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      return ec == std::errc() && std::isfinite(v) ? v : 0.0f;
    }
  return 0.0f;
}

// ---- golden ticket and level bundles ---------------------------------------------------------

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::goldenTicketState() {
  auto r = self().GetStorage();
  return r && r->GoldenTicketState() > 0;
}

// Stricter than goldenTicketState: the ticket also stops counting as active once the event leaves
// state 1, though the record still holds it.
template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::goldenTicketActived() {
  return self().state() == 1 && goldenTicketState();
}

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::NeedPlayUnlockAnimation() {
  // An unset preference reads as 0, so the animation is due until 1 is stored under this key.
  return goldenTicketActived() && engine::Preferences::GetInt(Model::CACHE_ANIMATION_UNLOCK, 0) != 1;
}

// Gate for both Buy methods. Offline it returns false whether or not a window hook is set; the
// hook only decides if the player sees a message or the log gets a warning.
template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::ValidateBuyState() {
  if (StoreUIModel::HasNetwork()) return true;
  if (const auto& hook = Traits::Windows::Instance().openConfirm)
    hook(std::string("&key.UI_store_common_offlineerr_text"));
  else
    engine::WarnSeamUnfilled(std::string(Traits::kWindows) + "::openConfirm", Traits::kWindowNote);
  return false;
}

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::IsTicketItem(const Config::ShopConfig& shopItem) const {
  const auto& ticket = self().goldenTicket();
  const auto& row = self().config().activity;
  // Either source is enough: the resolved ticket row, or the shop item id named in the event row.
  // The second still recognises the ticket when its shop row could not be resolved.
  return (ticket && (ticket.get() == &shopItem || ticket->Id() == shopItem.Id())) ||
         (row && row->goldenTicketShopItem() == shopItem.Id());
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::BuyGoldenTicket() {
  const auto ticket = self().goldenTicket();
  if (!ticket) {
    const auto& row = self().config().activity;
    self().LogError("Buy golden ticket failed, shop item id <b>[{0}]</b> invalid.",
             row ? std::to_string(row->goldenTicketShopItem()) : std::string("none"));
    return;
  }
  if (!ValidateBuyState()) return;
  // Ownership is checked after the network test and before the payment, so an owner is not charged
  // again. The restore goes through the normal delivery path with "restore" as its transaction id.
  if (CommonUtils::HasProduct(ticket.get())) {
    // The platform store reports the ticket as owned: restored without a payment.
    const std::string product = StoreUIModel::GetProductId(*ticket);
    self().LogWarning("Restore golden ticket state, player already owned product <b>[{0}]</b>", product);
    OnBuyGoldenTicket(*ticket, "restore");
    return;
  }
  const BIIAPExtra extra = Traits::Bi::ClickBuyGoldenTicketMonetization();
  StoreUIModel::Instance()->Purchase(ticket->Id(), &extra);
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::OnBuyGoldenTicket(const Config::ShopConfig& shopItem,
                                                            const std::string& transactionId) {
  const bool known = self().config().activity != nullptr;
  // A known event ignores golden items that are not its own, since the same product type is shared
  // between events.
  if (known && !IsTicketItem(shopItem)) return;
  if (!known) {
    // Paid before this run knows its event: the entry decides whether it is this event's ticket.
    LevelEventTrackDetail::Pending<Traits>().Keep(LevelEventTrackDetail::kTicketType, shopItem.Id());
    self().LogWarning(std::string(Model::kFolder) + ": golden ticket {0} kept until the event entry arrives", shopItem.Id());
    return;
  }
  self().GrantGoldenTicket(shopItem, transactionId);
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::OnBuyGoldenTicketFailed(const Config::ShopConfig& shopItem,
                                                                  const std::string& transactionId) {
  // An event whose traits set kFailLogTransactionOnly names only the transaction.
  if constexpr (requires { requires Traits::kFailLogTransactionOnly; })
    self().LogWarning("OnBuyGoldenTicketFailed: [{0}", transactionId);
  else
    self().LogWarning("OnBuyGoldenTicketFailed: [{0}:{1}", shopItem.Id(), transactionId);
  // A failed purchase can mean the product is already owned. The ticket is then restored, but only
  // in state 1 or 2, when it is not yet held and the failed item is this event's ticket.
  const auto ticket = self().goldenTicket();
  if ((self().state() != 1 && self().state() != 2) || goldenTicketState() || !ticket || !IsTicketItem(shopItem))
    return;
  // Ownership is asked only with a network; offline, the failure stands.
  if (!StoreUIModel::HasNetwork() || !CommonUtils::HasProduct(ticket.get())) return;
  self().LogWarning("Restore golden ticket state, player already owned product <b>[{0}]</b>",
                    StoreUIModel::GetProductId(*ticket));
  OnBuyGoldenTicket(*ticket, "restore");
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::BuyLevelBundle(const Bundle* bundle) {
  if (!bundle) {
    self().LogError("Buy level bundle failed, bundle is null.");
    return;
  }
  // The shop row is checked before the network, so a broken bundle row is logged as such instead
  // of showing the player an offline message.
  if (!GameConfigManager::Instance()->GetShopConfig(bundle->shopItemId())) {
    self().LogError("Buy level bundle failed, bundle <b>[{0}]</b> shop item id <b>[{1}]</b> invalid.", bundle->id(),
             bundle->shopItemId());
    return;
  }
  if (!ValidateBuyState()) return;
  const BIIAPExtra extra = Traits::Bi::ClickBuyLevelBundleMonetization();
  StoreUIModel::Instance()->Purchase(bundle->shopItemId(), &extra);
}

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::OnBuyLevelBundle(const Config::ShopConfig& shopItem,
                                                           const std::string& transactionId) {
  using LevelEventTrackDetail::kBundleType;
  std::shared_ptr<Bundle> bundle;
  // The delivery names only a shop item, so the bundle is found by that id, and the first match
  // wins.
  for (const auto& row : self().config().tokenBundle)
    if (row && row->shopItemId() == shopItem.Id()) {
      bundle = row;
      break;
    }
  if (!bundle) {
    // With no event entry loaded, an unmatched item cannot be judged and is kept. With one loaded,
    // it belongs to something else and is only logged. Both cases return false.
    if (!self().config().activity) {
      // The entry has not come yet: it decides whether the item is this event's.
      LevelEventTrackDetail::Pending<Traits>().Keep(kBundleType, shopItem.Id());
      return false;
    }
    self().LogWarning("OnBuyLevelBundle: Unknow bundle from shop config [id:{0}, trans:{1}]", shopItem.Id(), transactionId);
    return false;
  }
  // The count is raised to at least 0 before the unsigned cast; -1 would otherwise be reported as
  // 4294967295.
  StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(
      shopItem, 4001, static_cast<uint32_t>(std::max(0, GetBundleRewardCount(bundle.get()))), transactionId, nullptr);
  // This calls the model's own one-argument overload, which credits the bundle, so it is not
  // recursion. When that refuses, the purchase is kept for ApplyPendingPurchases, and false here
  // does not mean the item was foreign.
  if (!self().OnBuyLevelBundle(*bundle)) {
    LevelEventTrackDetail::Pending<Traits>().Keep(kBundleType, shopItem.Id());
    self().LogWarning(std::string(Model::kFolder) + ": level bundle {0} kept until the event runs", bundle->id());
    return false;
  }
  return true;
}

template <class Model, class Traits>
int LevelEventTrackModel<Model, Traits>::GetBundleRewardCount(const Bundle* bundle) {
  if (!bundle || bundle->rewardItemCountList().empty()) return 0;
  // Only the first entry of the count list is used; further entries do not add to the result.
  return bundle->rewardItemCountList().front();
}

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::tokenStoreOpened() {
  // The store needs a running event, a level below the maximum and the row's switch set to 1.
  auto row = self().config().activity;
  if (self().state() != 1 || !row || currentLevel() >= self().maxLevel() || row->isOpenTokenBundle() != 1)
    return false;
  // The row's delay is in seconds and StartTime in milliseconds: a delay of 3600 opens the store
  // 3600000 ms after the start. Widening first keeps the product from overflowing int.
  const int64_t open =
      static_cast<int64_t>(self().StartTime) + static_cast<int64_t>(row->tokenBundleOpenTime()) * 1000;
  return static_cast<int64_t>(Model::ServerNowMs()) >= open;
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::ApplyPendingPurchases() {
  const auto& pending = LevelEventTrackDetail::Pending<Traits>();
  auto items = pending.List();
  // Without the event row, ticket ownership cannot be decided, so the list is left untouched for a
  // later call.
  if (items.empty() || !self().config().activity) return;
  std::vector<std::pair<int, int>> left;
  for (const auto& [type, id] : items) {
    auto shop = GameConfigManager::Instance()->GetShopConfig(id);
    if (!shop) {
      self().LogError(std::string(Model::kFolder) + ": a kept purchase names shop item {0}, which the shop does not know",
               id);
      // The entry stays in the list, so it is tried again on the next call if the shop knows the
      // item by then.
      left.emplace_back(type, id);
      continue;
    }
    if (type == LevelEventTrackDetail::kTicketType) {
      // A ticket entry leaves the list either way: granted if it is this event's, otherwise
      // dropped from this event's key.
      if (IsTicketItem(*shop)) self().GrantGoldenTicket(*shop, {});
      continue;  // another event's golden item is that event's to deliver
    }
    for (const auto& row : self().config().tokenBundle)
      if (row && row->shopItemId() == id) {
        // The coins wait for a running event (or its reward period).
        if (!self().OnBuyLevelBundle(*row)) left.emplace_back(type, id);
        break;
      }
  }
  // Replaces the old list with what is left. From "9:120,13:44", with the ticket granted and the
  // bundle refused, "13:44" remains. An empty rest clears the list.
  pending.Set(left);
}

// ---- lucky periods and notices ---------------------------------------------------------------

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::ResetLuckyDays(bool valid) {
  luckyDaysActived_ = false;
  m_luckyDaysIndex = -1;
  luckyDaysLastTime_ = 0;
  m_luckyDaysValid = valid;
}

template <class Model, class Traits>
int LevelEventTrackModel<Model, Traits>::luckyDaysRewardRate() const {
  return LuckyDaysRate(self().config().activity);
}

template <class Model, class Traits>
void LevelEventTrackModel<Model, Traits>::UpdateLuckyDaysState() {
  auto row = self().config().activity;
  const bool running = self().state() == 1 && m_luckyDaysValid && row;
  // State time is in milliseconds while the period lists are compared in seconds, so 7200000
  // becomes 7200.
  const int64_t elapsed = running ? static_cast<int64_t>(self().GetStateTime() / 1000) : 0;
  std::span<const int> opens, lengths;
  if (running) {
    opens = row->luckyDaysOpenTime();
    lengths = row->luckyDaysTime();
  }
  // This is called even when the event is not running, with empty lists, so that an active period
  // can end. Listeners are told only on a change, after the new state is in place.
  if (UpdateLuckyDays(running, elapsed, opens, lengths, m_luckyDaysIndex, luckyDaysActived_, luckyDaysLastTime_)) {
    self().LogWarning("LuckyDays state changed to <b>[{0}]</b>, index<b>[{1}]</b>", luckyDaysActived_, m_luckyDaysIndex);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(Model::EVENT_LUCKY_DAYS_STATE));
  }
}

template <class Model, class Traits>
std::string LevelEventTrackModel<Model, Traits>::GetLuckyDaysLastTimeString() const {
  return LuckyDaysLeftText(luckyDaysActived_, self().GetStateLastTime(), luckyDaysLastTime_);
}

// Opens at most one notice per call. In state 1 the start notice goes first; a later call on the
// same day skips it and can reach the lucky-days notice.
template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::TryOpenNoticeWindow() {
  // The state is refreshed first, since the choice of notice below depends on it.
  self().UpdateState();
  if (self().state() == 2) return !IsWindowOpenedToday(3) && TryOpenNoticeWindow(3);
  if (self().state() != 1) return false;
  if (!IsWindowOpenedToday(0) && TryOpenNoticeWindow(0)) return true;
  return luckyDaysActived_ && !IsWindowOpenedToday(2) && TryOpenNoticeWindow(2);
}

// Opens one kind without checking whether it was already shown today; the overload without a
// parameter makes that check.
template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::TryOpenNoticeWindow(int kind) {
  if (kind != 0 && kind != 2 && kind != 3) return false;
  const auto& hook = Traits::Windows::Instance().openNotice;
  if (!hook) {
    engine::WarnSeamUnfilled(std::string(Traits::kWindows) + "::openNotice", Traits::kNoticeNote);
    return false;
  }
  // The time is stored only after the hook reports success, so a window that did not open can be
  // tried again the same day. Each kind has its own key, the prefix followed by its number.
  if (!hook(kind)) return false;
  engine::Preferences::SetInt(Model::CACHE_NOTICE_WINDOW_OPEN_TIME + std::to_string(kind),
                              static_cast<int32_t>(Model::DeviceNowMs() / 1000));
  Traits::Bi::PromotionEvent(kind, true, false);
  return true;
}

template <class Model, class Traits>
bool LevelEventTrackModel<Model, Traits>::IsWindowOpenedToday(int kind) {
  // A notice never shown reads as 0, the start of 1970, which is not today. Both times come from
  // the device clock in seconds, matching what TryOpenNoticeWindow stores.
  const int64_t last = engine::Preferences::GetInt(Model::CACHE_NOTICE_WINDOW_OPEN_TIME + std::to_string(kind), 0);
  const int64_t now = Model::DeviceNowMs() / 1000;
  self().LogWarning(std::string(Model::kFolder) + ": notice {0} last opened at {1}, now {2}", kind, last, now);
  return CommonUtils::IsSameDay(last, now);
}

}  // namespace Corvane
