/*
 * Decides when a time-limited bundle is pushed, which one, and what a purchase of it grants.
 * TryTriggerPushBundle checks the tables and the player's payments, then writes bundle id, push
 * time, interval id and bought flag to the save record. The live check, the remaining time and the
 * pop-up all read that record back. Purchase hands the item to the store, and OnPurchased grants
 * the rewards and closes the push. The tables must be loaded first, or no push starts.
 */
#include "activity/offers/PushBundleModel.h"

#include <algorithm>
#include <utility>

#include "activity/offers/OfferSupport.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "config/ConfigText.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/PlayerProgress.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageShopRecords.h"
#include "ui/CommonGetRewardController.h"

namespace Corvane {
namespace {

constexpr int64_t kDayMs = 86'400'000;
// Exclusive: a player whose highest level is 2010 gets no push, 2011 is the first that can.
constexpr int kMinPushLevel = 2010;

std::function<bool()>& Opener() {
  static std::function<bool()> opener;
  return opener;
}

// A section that cannot be read becomes an empty list, so the methods here meet an empty table
// instead of an error.
template <class R>
std::vector<R> Rows(const Config::Json& file, const char* key) {
  auto rows = Config::ReadRecords<R>(Config::Member(file, key), key);
  return rows ? std::move(*rows) : std::vector<R>{};
}

}  // namespace

PushBundleConfigManager& PushBundleConfigManager::Instance() {
  static PushBundleConfigManager manager;
  return manager;
}

bool PushBundleConfigManager::InitConfigs() {
  auto file = Config::LoadConfigFile(kPath, /*no remote override*/ "", "Load pushbundle config error!");
  if (!file) return false;
  InitFromJson(*file);
  return true;
}

void PushBundleConfigManager::InitFromJson(const Config::Json& file) {
  auto configs = Rows<Config::PushBundleConfig>(file, "config");
  // Only the first "config" row is used. Without one the pointer is null, and TryTriggerPushBundle
  // then refuses every trigger.
  PushBundleConfig = configs.empty() ? nullptr : std::make_shared<Config::PushBundleConfig>(configs.front());
  PushBundleItemConfigs = Rows<Config::PushBundleItemConfig>(file, "bundle");
  PushBundleUserGroupConfigs = Rows<Config::PushBundleUserGroupConfig>(file, "usergroup");
  PushBundleTimeIntervalConfigs = Rows<Config::PushBundleTimeIntervalConfig>(file, "timeinterval");
  loaded_ = true;
}

PushBundleModel& PushBundleModel::Instance() {
  static PushBundleModel model;
  return model;
}

void PushBundleModel::SetWindowOpener(std::function<bool()> opener) { Opener() = std::move(opener); }

const Config::PushBundleItemConfig* PushBundleModel::GetBundle(int id) const {
  for (const auto& b : PushBundleConfigManager::Instance().PushBundleItemConfigs)
    if (b.Id() == id) return &b;
  return nullptr;
}

const Config::PushBundleUserGroupConfig* PushBundleModel::GetUserGroupConfig() {
  auto* common = Offers::Common();
  double average = 0;
  // The average is in cents and stays 0 without payments, which also avoids dividing by zero.
  if (common && common->RevenueCount() != 0)
    average = static_cast<double>(common->RevenueUSDCents()) / common->RevenueCount();
  auto& groups = PushBundleConfigManager::Instance().PushBundleUserGroupConfigs;
  // Sorts the shared table itself, so after this call its rows are no longer in file order. If
  // ranges overlap, the highest id wins.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.Id() > b.Id(); });
  // The bounds are scaled by 100 to cents; the lower one is excluded and the upper one included.
  // 1500 cents over 3 payments average 500, which fits a group of 4 to 5 but not one of 5 to 10.
  // An average of 0 does not fit a group that starts at 0.
  for (const auto& g : groups)
    if (g.AvgPaymentMin() * 100.0 < average && average <= g.AvgPaymentMax() * 100.0) return &g;
  return nullptr;
}

bool PushBundleModel::IsLive() {
  auto* cook = Offers::Cook();
  if (!cook) return false;
  const auto& push = *cook->PushBundle;
  if (push.LastPushBundleId() == 0 || push.IsBought()) return false;
  const auto* bundle = GetBundle(push.LastPushBundleId());
  // LiveTime is in seconds: 3600 gives 3,600,000 ms, and at exactly that age the push has ended.
  // The cast comes before the multiplication because an int would overflow above 2,147,483
  // seconds.
  return bundle && Offers::DeviceNowMs() - push.LastPushTime() < static_cast<int64_t>(bundle->LiveTime()) * 1000;
}

bool PushBundleModel::TryTriggerPushBundle(TriggerType trigger) {
  auto& config = PushBundleConfigManager::Instance();
  auto* cook = Offers::Cook();
  if (!cook || !config.PushBundleConfig) return false;
  const auto& triggers = config.PushBundleConfig->TriggerType();
  if (std::find(triggers.begin(), triggers.end(), static_cast<int>(trigger)) == triggers.end() ||
      Economy::MaxLevel() <= kMinPushLevel)
    return false;
  const auto* group = GetUserGroupConfig();
  if (!group) return false;
  auto& push = *cook->PushBundle;
  // With no push saved the time is 0, so this is the whole span since 1970 and the first push does
  // not have to wait.
  const int64_t since = Offers::DeviceNowMs() - push.LastPushTime();
  if (push.LastPushBundleId() > 0) {
    const auto* last = GetBundle(push.LastPushBundleId());
    if (!last) return false;
    // A push still running and not bought blocks a new one; a bought one goes on to the interval
    // check.
    if (since < static_cast<int64_t>(last->LiveTime()) * 1000 && !push.IsBought()) return false;
  }
  const auto& steps = config.PushBundleTimeIntervalConfigs;
  if (steps.empty()) return false;
  const Config::PushBundleTimeIntervalConfig* step = nullptr;
  // Finds the interval used last. With rows 1, 2 and 3, a saved 0 matches none and takes the first
  // row, while a saved 1 moves on to row 2.
  for (const auto& s : steps)
    if (s.Id() == push.LastPushTimeIntervalId()) step = &s;
  if (step) {
    for (const auto& s : steps)
      if (s.Id() == step->Id() + 1) {
        step = &s;
        // The break is needed because step has just moved: going on would compare against the new
        // id and run through to the later rows.
        break;
      }
  } else {
    step = &steps.front();
  }
  if (since < static_cast<int64_t>(step->Time()) * kDayMs) return false;
  // Must run before the interval id is raised below, as 0 here means a fresh sequence that starts
  // with the group's own bundle. Otherwise bundle 12 is followed by 11, or stays 12 when the table
  // has no 11.
  if (push.LastPushTimeIntervalId() != 0 && config.PushBundleConfig->LowerPrice() != 0 && push.LastPushBundleId() != 0) {
    if (GetBundle(push.LastPushBundleId() - 1)) push.LastPushBundleId = push.LastPushBundleId() - 1;
  } else {
    push.LastPushBundleId = group->InitBundleId();
  }
  push.LastPushTimeIntervalId = push.LastPushTimeIntervalId() + 1;
  push.LastPushTime = Offers::DeviceNowMs();
  push.IsBought = false;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
  return true;
}

int PushBundleModel::GetCurrentActivedPushBundleId() {
  auto* cook = Offers::Cook();
  return cook && IsLive() ? cook->PushBundle->LastPushBundleId() : 0;
}

int64_t PushBundleModel::GetLeftTime() {
  if (!IsLive()) return 0;
  const auto& push = *Offers::Cook()->PushBundle;
  const auto* bundle = GetBundle(push.LastPushBundleId());
  // IsLive has already found this bundle, so it is not null. The clock is read a second time and
  // may have passed the end, hence the floor at 0.
  const int64_t left = push.LastPushTime() + static_cast<int64_t>(bundle->LiveTime()) * 1000 - Offers::DeviceNowMs();
  return left > 0 ? left : 0;
}

bool PushBundleModel::TryPopPushBundleUI() {
  if (_popedNotice || !IsLive()) return false;
  if (!Opener() || !Opener()()) {
    engine::Debug::LogWarning("[push bundle] no window installed");
    return false;
  }
  // Set only after the window opened, so a failed opening can be tried again; the flag is not
  // saved and lasts for the run.
  _popedNotice = true;
  return true;
}

void PushBundleModel::ResetTrigger() {
  auto* cook = Offers::Cook();
  if (!cook) return;
  auto& push = *cook->PushBundle;
  push.LastPushTimeIntervalId = 0;
  // A running push keeps its bundle and end time. Otherwise the push time becomes now, so the next
  // push waits the first interval from this moment: with a Time of 3, three days.
  if (!IsLive()) {
    push.LastPushTime = Offers::DeviceNowMs();
    push.LastPushBundleId = 0;
    push.IsBought = false;
  }
}

void PushBundleModel::Purchase(int pushBundleId) {
  const auto* bundle = GetBundle(pushBundleId);
  if (!bundle || !GameConfigManager::Instance()->GetShopConfig(bundle->ShopItemId())) return;
  BIIAPExtra extra;
  extra.placement = static_cast<BIIAPExtra::Placement>(40);  // the pushed bundle's placement
  StoreUIModel::Instance()->Purchase(bundle->ShopItemId(), &extra);
}

void PushBundleModel::OnPurchased(const Config::ShopConfig& shopConfig, BIIAPExtra& extra) {
  const Config::PushBundleItemConfig* bundle = nullptr;
  // Looks the bundle up by shop item and not by the current push, so a purchase that completes
  // after the push has changed still grants its rewards.
  for (const auto& b : PushBundleConfigManager::Instance().PushBundleItemConfigs)
    if (b.ShopItemId() == shopConfig.Id()) {
      bundle = &b;
      break;
    }
  if (!bundle) {
    engine::Debug::LogError("[push bundle] bought " + shopConfig.Product_Id() + " is no pushed bundle");
    return;
  }
  std::map<int, int> rewards;
  const auto& ids = bundle->RewardItemList();
  const auto& counts = bundle->RewardItemCountList();
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) rewards[ids[i]] = counts[i];
  RMBI::ItemChangeReasonArgs args(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP);
  args.data1 = shopConfig.Product_Id();
  // Negative counts become 0 before the unsigned cast, which would turn -1 into 4,294,967,295.
  for (const auto& [id, count] : rewards)
    CommonUtils::AddRewardById(id, static_cast<uint32_t>(std::max(count, 0)), args, &extra, true, GetWay::Paid);
  CommonGetRewardController::Open(rewards);
  auto* cook = Offers::Cook();
  // Only buying the currently pushed bundle marks the push as bought and takes its button away.
  if (cook && cook->PushBundle->LastPushBundleId() == bundle->Id()) {
    cook->PushBundle->IsBought = true;
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(
        static_cast<int>(MainUIActivityButtonListController::ButtonType::PushBundle)));
  }
}

#ifndef NDEBUG
// Unlike ResetTrigger this sets the push time to 0, so the next trigger does not wait for an
// interval.
void PushBundleModel::DebugResetStorage() {
  auto* cook = Offers::Cook();
  if (!cook) return;
  auto& push = *cook->PushBundle;
  push.IsBought.Set(false);
  push.LastPushTime.Set(0);
  push.LastPushBundleId.Set(0);
  push.LastPushTimeIntervalId.Set(0);
}
#endif

}  // namespace Corvane
