/*
 * Runs the token store behind its window: decides when it is open, starts purchases, and turns
 * delivered ones into rewards. Init stores the event's callbacks and times, registers
 * PopRewardUIWindow as the reward callback and then retries purchases kept in the save. A paid
 * delivery that matches no bundle goes through KeepPending into the save list, and
 * DeliverPendingBundles feeds it back through PopRewardUIWindow under a later event. Opening times
 * follow the server clock, while the once-a-day check follows the device clock. Until Init has
 * run, the store counts as closed and no bundle is found.
 */
#include "activity/tokenstore/ActivityTokenStoreModel.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "activity/config/ActivityConfigManager.h"
#include "activity/tokenstore/ActivityTokenBundleBI.h"
#include "activity/tokenstore/ActivityTokenStoreController.h"
#include "app/AudioManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ProviderLayers.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "sdk/Utils.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

// The replaceable clock, and whether its world reset hook is registered. The two live in one
// struct so that a reset clears both in a single assignment.
struct ClockSlot {
  ActivityTokenStoreModel::SecondsSource clock;
  bool hooked = false;
};
ClockSlot& Slot0() {
  static ClockSlot slot;
  return slot;
}
ActivityTokenStoreModel::SecondsSource& Clock() {
  ClockSlot& slot = Slot0();
  if (!slot.hooked) {
    // Set before the hook is added, so repeated calls between two resets register one hook. The
    // hook clears the flag together with the clock, which makes the next call register again.
    slot.hooked = true;
    // Reset hooks run once: the next use hooks again.
    engine::World::AddResetHook([] { Slot0() = ClockSlot{}; });
  }
  return slot.clock;
}

uint64_t ServerNow() { return CorvaneKit::Network::API::APIManager::Instance()->GetServerTime(); }

}  // namespace

void ActivityTokenStoreModel::SetDeviceClock(SecondsSource clock) { Clock() = std::move(clock); }

int64_t ActivityTokenStoreModel::DeviceNowSeconds() {
  // An empty function means that no clock is installed, so the device's UTC time is used. Its
  // ticks are microseconds here: 5,999,999 becomes 5 seconds, as the division drops the fraction.
  if (const auto& clock = Clock()) return clock();
  const int64_t micros = CorvaneKit::DateTime::UtcNow().ticks;
  return micros / 1'000'000;
}

// Nothing can be prepared at creation, since the state comes from the event through Init.
void ActivityTokenStoreModel::InitImmediately() {}

void ActivityTokenStoreModel::Init(ActivityConfigManager* manager, std::function<bool()> isActivityOpened,
                                   std::function<bool()> isActivityInReward, std::function<int()> hasTokenCount,
                                   uint64_t startTime, uint64_t endTime, const ActivityConfig& activityConfig) {
  activityConfigManager_ = manager;
  isActivityOpened_ = std::move(isActivityOpened);
  isActivityInReward_ = std::move(isActivityInReward);
  hasTokenCount_ = std::move(hasTokenCount);
  startTime_ = startTime;
  endTime_ = endTime;
  activityConfig_ = activityConfig;
  // The lambda captures nothing and looks the model up on delivery, so it works with the state of
  // the latest Init.
  StoreUIModel::Instance()->AddOnGetIPARewardCallback(
      kRewardCallbackId,
      [](const Config::ShopConfig& shopConfig, BIIAPExtra& extra) {
        ActivityTokenStoreModel::Instance()->PopRewardUIWindow(&shopConfig, &extra);
      },
      kActivityTokenProductType);
  // Must come last: matching kept purchases to bundles needs the manager assigned above.
  DeliverPendingBundles();
}

const ActivityConfig* ActivityTokenStoreModel::GetActivityConfig() const {
  if (!activityConfigManager_) return nullptr;
  const auto& rows = activityConfigManager_->ActivityConfigs();
  return rows.empty() ? nullptr : rows.front().get();
}

// Needs both the opening time reached and the event's own callback saying yes. With a start of
// 1,000,000 ms and an opening time of 60 seconds, the store opens at 1,060,000 ms. The event's end
// is not compared here; it is left to the callback, and a missing callback means closed.
bool ActivityTokenStoreModel::IsOpened() const {
  if (!activityConfigManager_) return false;
  const ActivityConfig* config = GetActivityConfig();
  // Seconds after the start, in 64 bits; a negative opening time counts from the start.
  const int64_t openAfterMs = config ? std::max<int64_t>(0, static_cast<int64_t>(config->TokenBundleOpenTime()) * 1000) : 0;
  if (ServerNow() < startTime_ + static_cast<uint64_t>(openAfterMs)) return false;
  return isActivityOpened_ && isActivityOpened_();
}

bool ActivityTokenStoreModel::IsWindowOpenedToday() const {
  // The default of -1 stands for a window that has not been opened yet.
  const int32_t last = engine::Preferences::GetInt(CACHE_WINDOW_OPEN_TIME, -1);
  return CorvaneKit::Utils::IsSameDay(last, DeviceNowSeconds());
}

void ActivityTokenStoreModel::MarkWindowOpened() const {
  engine::Preferences::SetInt(CACHE_WINDOW_OPEN_TIME, static_cast<int32_t>(DeviceNowSeconds()));
  engine::Preferences::Save();
}

// Walks the bundles in table order, so the first one with a given shop item id wins. The pointer
// belongs to the manager's row and must not be kept beyond it.
const ActivityTokenBundleConfig* ActivityTokenStoreModel::GetConfigByShopItemId(int shopItemId) const {
  if (!activityConfigManager_) return nullptr;
  for (const auto& bundle : activityConfigManager_->TokenBundles())
    if (bundle && bundle->ShopItemId() == shopItemId) return bundle.get();
  return nullptr;
}

const ActivityTokenBundleConfig* ActivityTokenStoreModel::GetConfig(const Config::ShopConfig* shopConfig) const {
  return shopConfig ? GetConfigByShopItemId(shopConfig->Id()) : nullptr;
}

void ActivityTokenStoreModel::Buy(const ActivityTokenBundleConfig* bundle, const BIIAPExtra* extra) {
  if (!bundle) return;
  AudioManager::PlaySound("sfx_button_s");
  // Checked before the bundle lookup, so an offline player gets the notice and no purchase is
  // begun.
  if (!StoreUIModel::HasNetwork()) {
    NoticeUIData data;
    data.DescString = "&key.UI_store_common_offlineerr_text";
    data.HasCloseButton = false;
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  // Only a bundle the delivery will recognise may be paid for.
  if (!GetConfigByShopItemId(bundle->ShopItemId())) {
    engine::Debug::LogError("ActivityTokenStoreModel: shop item " + std::to_string(bundle->ShopItemId()) +
                            " is no token bundle of the current event; no purchase started");
    return;
  }
  // Nothing is granted here. The rewards follow when the store model reports the delivery to the
  // callback registered in Init.
  StoreUIModel::Instance()->Purchase(bundle->ShopItemId(), extra);
}

std::map<int32_t, int32_t> ActivityTokenStoreModel::RewardMap(const ActivityTokenBundleConfig& bundle) {
  std::map<int32_t, int32_t> rewards;
  const auto& ids = bundle.RewardItemList();
  const auto& counts = bundle.RewardItemCountList();
  // Positions without an amount are left out.
  for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) rewards[ids[i]] = counts[i];
  return rewards;
}

bool ActivityTokenStoreModel::PopRewardUIWindow(const Config::ShopConfig* shopConfig, BIIAPExtra* extra) {
  const ActivityTokenBundleConfig* bundle = GetConfig(shopConfig);
  if (!bundle) {
    // An empty transaction id or "0" does not count as paid, so such a delivery is logged but not
    // kept.
    const bool paid = shopConfig && extra && !extra->transactionId.empty() && extra->transactionId != "0";
    engine::Debug::LogError("ActivityTokenStoreModel: delivered shop item " +
                            (shopConfig ? std::to_string(shopConfig->Id()) : std::string("(none)")) +
                            " matches no token bundle of the current event; " +
                            (paid ? "kept for a later grant" : "nothing granted"));
    if (paid) KeepPending(shopConfig->Id(), extra->transactionId);
    return false;
  }
  const std::map<int32_t, int32_t> rewards = RewardMap(*bundle);
  CommonGetRewardController::Open(rewards);
  for (const auto& [id, amount] : rewards) {
    // The amount is cast to unsigned below, where -1 would turn into 4,294,967,295, so anything
    // under 1 is skipped first.
    if (amount < 1) continue;
    CommonUtils::AddRewardById(id, static_cast<uint32_t>(amount), ActivityTokenBundleBI::AddRewardChangeReasonArgs(),
                               extra, true, GetWay::Free);
  }
  return true;
}

namespace {

CorvaneKit::Storage::StorageCook* Cook() {
  return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}

// "<shop item id> <transaction id>" -> the shop item id, or nothing.
std::optional<int> PendingShopItem(const std::string& entry) {
  // The number must fill everything before the first space: "12 T7" gives 12, while "12x T7" is
  // refused because stoi stops after two characters and the space is at position 3.
  const auto space = entry.find(' ');
  if (space == std::string::npos || space == 0) return std::nullopt;
  try {
    std::size_t used = 0;
    const int id = std::stoi(entry.substr(0, space), &used);
    if (used != space) return std::nullopt;
    return id;
  } catch (const std::exception&) {
    // stoi throws on text without a leading number and on values too large for int; both count as
    // unreadable.
    return std::nullopt;
  }
}

}  // namespace

void ActivityTokenStoreModel::KeepPending(int shopItemId, const std::string& transactionId) {
  auto* cook = Cook();
  if (!cook) {
    engine::Debug::LogError("ActivityTokenStoreModel: no save loaded; a token purchase cannot be kept");
    return;
  }
  const std::string entry = std::to_string(shopItemId) + " " + transactionId;
  // The entry holds both shop item and transaction, so a delivery reported twice is kept once,
  // while two purchases of the same item stay separate.
  if (cook->PendingTokenBundles.Contains(entry)) return;
  cook->PendingTokenBundles.Add(entry);
  // Written out at once, so the kept purchase does not depend on a later save.
  CorvaneKit::Storage::StorageManager::Instance()->SaveToLocal();
}

bool ActivityTokenStoreModel::DeliverPendingBundles() {
  auto* cook = Cook();
  if (!cook || cook->PendingTokenBundles.Count() == 0) return false;
  bool any = false;
  bool changed = false;
  // Runs from the back because RemoveAt shifts the entries behind i, which have been visited
  // already.
  for (int i = cook->PendingTokenBundles.Count() - 1; i >= 0; --i) {
    const std::string entry = cook->PendingTokenBundles[i];
    const std::optional<int> shopItemId = PendingShopItem(entry);
    if (!shopItemId) {
      engine::Debug::LogError("ActivityTokenStoreModel: a kept token purchase is unreadable and is dropped");
      cook->PendingTokenBundles.RemoveAt(i);
      changed = true;
      continue;
    }
    const auto shop = GameConfigManager::Instance()->GetShopConfig(*shopItemId);
    // Not sold by the current event, or without a shop row: the entry stays in the list for a
    // later Init.
    if (!shop || !GetConfigByShopItemId(*shopItemId)) continue;
    // Taken out first: the grant below must not find it again.
    cook->PendingTokenBundles.RemoveAt(i);
    changed = true;
    BIIAPExtra extra = ActivityTokenBundleBI::ClickBuyMonetization();
    // The rest after the first space is the original transaction id, so the grant carries the same
    // id as the payment.
    extra.transactionId = entry.substr(entry.find(' ') + 1);
    PopRewardUIWindow(shop.get(), &extra);
    any = true;
  }
  if (changed) CorvaneKit::Storage::StorageManager::Instance()->SaveToLocal();
  return any;
}

bool ActivityTokenStoreModel::RunLobbyCheck() {
  // Returning false tells the caller that no window was opened.
  if (!IsOpened() || IsWindowOpenedToday()) return false;
  return ActivityTokenStoreController::OpenFromLobbyQueue() != nullptr;
}

// ---- the lobby pop-up queue ----

namespace {

// Answers the token store's questions and hands every other one down.
class TokenStoreLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool ActivityTokenStoreIsOpened() override { return ActivityTokenStoreModel::Instance()->IsOpened(); }
  bool ActivityTokenStoreOpenedToday() override { return ActivityTokenStoreModel::Instance()->IsWindowOpenedToday(); }
  void OpenActivityTokenStore() override { ActivityTokenStoreController::OpenFromLobbyQueue(); }
};

}  // namespace

void ActivityTokenStoreModel::InstallLobbyCheck() {
  // Stacks this layer on the features in place at the time of the call, so the order of
  // installation decides which layer answers first.
  engine::PushLayer<TokenStoreLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
}

}  // namespace Corvane
