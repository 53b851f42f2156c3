/*
 * Loads the raid tables and decides, from the saved history, whether a raid runs on a piggy, how
 * long it lasts and what it pays. IsRaidActived is the gate for the other raid queries, and it
 * also writes: it arms a raid by creating or resetting its saved RaidInfo.
 * TryPlayCollectFullAnimation starts an armed raid, and from then on IsRaidActived can answer
 * true. OnPurchased pays the gifts and marks the raid bought, which ends it. History lives in the
 * save under ActivityId; configuration pointers point into the manager's vectors and must not be
 * kept across InitConfigs.
 */
#include "activity/piggybank/LegendPiggyBankModel.h"

#include <algorithm>
#include <set>

#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "assets/SafeNames.h"
#include "config/CommonUtilsTime.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }
PiggyBankActivityModel* Piggy() { return PiggyBankActivityModel::Instance(); }

// A theme folder is one plain name: no separator, no "." or "..".
bool IsSafeFolderName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  // Stricter than the separator checks: two dots are refused anywhere in the name, so "gold..v2"
  // fails as well.
  if (name.find("..") != std::string::npos) return false;
  return CorvaneKit::Asset::IsSafeRelativePath(name);
}

}  // namespace

// ---- configuration ----

void LegendPiggyBankConfigManager::InitConfigs(const std::string& json) {
  if (json.empty()) {
    engine::Debug::LogError("LegendPiggyBankConfigManager init config error, json is null or empty!");
    return;
  }
  // With exceptions switched off, malformed text gives a discarded value, which is no object, so
  // the next check catches bad syntax as well as a top-level array.
  const Config::Json parsed = Config::Json::parse(json, nullptr, false);
  if (!parsed.is_object()) {
    engine::Debug::LogError("LegendPiggyBankConfigManager init config error, the text is no JSON object");
    return;
  }
  // The tables are read into locals and checked before a member is touched, so a refused load
  // leaves the earlier lists and their index as they were.
  auto configs = Config::ReadTable<LegendPiggyBankConfig>(parsed, "activityconfig");
  auto raids = Config::ReadTable<LegendPiggyBankRaidConfig>(parsed, "raidconfig");
  auto res = Config::ReadTable<LegendPiggyBankResConfig>(parsed, "resconfig");
  std::set<int> ids;
  for (const auto& raid : raids ? *raids : std::vector<LegendPiggyBankRaidConfig>{}) {
    std::string fault;
    // The first fault found is the one logged, and one bad raid refuses all three lists. Id 0 has
    // to stay unused because a LastRaidId of 0 means that no raid has run; equal list lengths let
    // GeneralRaidInfo use one index for type, count and weight.
    if (raid.Id() == 0)
      fault = "has id 0";
    else if (!ids.insert(raid.Id()).second)
      fault = "repeats its id";
    else if (raid.LifeTime() < 0 || raid.Cd() < 0)
      fault = "has a negative life time or cool-down";
    else if (raid.ItemType().size() != raid.ItemCount().size() || raid.ItemType().size() != raid.ItemWeight().size())
      fault = "has pool lists of different lengths";
    if (!fault.empty()) {
      engine::Debug::LogError("LegendPiggyBankConfigManager init config error, raid " + std::to_string(raid.Id()) +
                              " " + fault + "; the configuration is refused");
      return;
    }
  }
  // A table that gave no result becomes an empty list here; it does not refuse the load.
  configs_ = configs ? std::move(*configs) : std::vector<LegendPiggyBankConfig>{};
  raids_ = raids ? std::move(*raids) : std::vector<LegendPiggyBankRaidConfig>{};
  res_ = res ? std::move(*res) : std::vector<LegendPiggyBankResConfig>{};
  byRewardType_.clear();
  // The index holds positions, which fit this raids_ alone, so it is rebuilt with each accepted
  // load. Raids of one reward type keep their table order.
  for (std::size_t i = 0; i < raids_.size(); ++i) byRewardType_[raids_[i].RewardType()].push_back(i);
}

const LegendPiggyBankConfig* LegendPiggyBankConfigManager::GetActivityConfig() const {
  return configs_.empty() ? nullptr : &configs_.front();
}

const LegendPiggyBankRaidConfig* LegendPiggyBankConfigManager::GetRaidConfig(int raidId) const {
  for (const auto& raid : raids_)
    if (raid.Id() == raidId) return &raid;
  return nullptr;
}

const LegendPiggyBankRaidConfig* LegendPiggyBankConfigManager::GetRaidConfig(int rewardType, int piggyId) const {
  auto it = byRewardType_.find(rewardType);
  if (it == byRewardType_.end()) return nullptr;
  // When two raids share the reward type and the piggy, the earlier one in the table wins.
  for (std::size_t i : it->second)
    if (raids_[i].PiggyId() == piggyId) return &raids_[i];
  return nullptr;
}

const LegendPiggyBankResConfig* LegendPiggyBankConfigManager::GetResConfig(int resId) const {
  for (const auto& res : res_) {
    if (res.Id() != resId) continue;
    // The folder is checked at lookup, not at load, so a bad name costs the theme but not the
    // raids; GetResPath and GetUIPath then return empty text.
    if (!IsSafeFolderName(res.ResPath())) {
      engine::Debug::LogError("LegendPiggyBankConfigManager: theme " + std::to_string(resId) + " folder \"" +
                              res.ResPath() + "\" is no plain folder name; refused");
      return nullptr;
    }
    return &res;
  }
  return nullptr;
}

// ---- model ----

std::shared_ptr<LegendPiggyBankActivityModel::Record> LegendPiggyBankActivityModel::GetStorage() {
  auto* cook = Cook();
  // ActivityId is the key the record is filed under, so there is no record to give before it is
  // set.
  if (!cook || ActivityId.empty()) return nullptr;
  return CorvaneKit::Storage::GetOrCreateActivityRecord<Record>(cook->ActivityDataNew.Get(), ActivityId);
}

std::shared_ptr<LegendPiggyBankActivityModel::RaidInfo> LegendPiggyBankActivityModel::GetRaidInfo(int raidId) {
  auto storage = GetStorage();
  std::shared_ptr<RaidInfo> info;
  if (storage && storage->RaidInfos.TryGetValue(raidId, info)) return info;
  return nullptr;
}

std::shared_ptr<LegendPiggyBankActivityModel::RaidInfo> LegendPiggyBankActivityModel::GeneralRaidInfo(
    const LegendPiggyBankRaidConfig& raidConfig) {
  auto storage = GetStorage();
  if (!storage) return nullptr;
  // A raid that already has its info gets it back untouched, so the gifts are drawn once per raid
  // id and event record; a later run of the same raid offers the same gifts.
  if (auto existing = GetRaidInfo(raidConfig.Id())) return existing;
  auto info = std::make_shared<RaidInfo>();
  info->RaidId = raidConfig.Id();
  info->IsBought = false;
  info->PlayedAnimation = false;
  info->EndTime = 0;
  if (raidConfig.RandomCount() > 0) {
    std::vector<int> types = raidConfig.ItemType();
    std::vector<int> counts = raidConfig.ItemCount();
    std::vector<int> weights = raidConfig.ItemWeight();
    // A weighted draw without putting back: the drawn entry leaves all three lists together, which
    // keeps their indexes matched. With three entries and a RandomCount of 5 at most three gifts
    // come out, since no index passes the range check on an empty pool.
    for (int draw = 0; draw < raidConfig.RandomCount(); ++draw) {
      const int index = CommonUtils::RandomSelectIndex(weights);
      if (index < 0 || static_cast<std::size_t>(index) >= types.size()) continue;
      info->RewardType.Add(types[index]);
      info->RewardCount.Add(counts[index]);
      types.erase(types.begin() + index);
      counts.erase(counts.begin() + index);
      weights.erase(weights.begin() + index);
    }
  }
  storage->RaidInfos.Set(raidConfig.Id(), info);
  return info;
}

const LegendPiggyBankRaidConfig* LegendPiggyBankActivityModel::PiggyRaid(int piggyId) const {
  const LegendPiggyBankConfig* config = Configs().GetActivityConfig();
  return config ? Configs().GetRaidConfig(config->RewardType(), piggyId) : nullptr;
}

// A chain of refusals, then the arming, then the answer. Callers must expect the save to change,
// though a refusal before step 8 leaves the raid infos untouched.
bool LegendPiggyBankActivityModel::IsRaidActived(int piggyId) {
  // 1-2: both events open.
  if (!ActivityEntity::IsActivityOpened()) return false;
  if (!Piggy()->IsActivityOpened()) return false;
  // 3-4: the configuration and the piggy's enabled raid.
  const LegendPiggyBankConfig* config = Configs().GetActivityConfig();
  if (!config) return false;
  const LegendPiggyBankRaidConfig* raid = Configs().GetRaidConfig(config->RewardType(), piggyId);
  if (!raid || raid->IsRaid() != 1) return false;
  // 5: the current piggy's own fill against the trigger.
  auto current = Piggy()->GetOneData();
  // Both sides are diamond amounts: with a TriggerPercent of 300, a piggy holding 299 is refused
  // and one holding 300 passes, whatever its capacity.
  if (!current || current->DiamondData() < raid->TriggerPercent()) return false;
  // 6: the history of the last raid.
  auto storage = GetStorage();
  if (!storage) return false;
  const int64_t now = static_cast<int64_t>(Now());
  // A LastRaidId of 0 matches no raid, so the very first raid skips the history checks.
  const LegendPiggyBankRaidConfig* last = Configs().GetRaidConfig(storage->LastRaidId());
  bool lastBoughtOrCooling = false;
  if (last) {
    auto lastInfo = GetRaidInfo(last->Id());
    const bool bought = lastInfo && lastInfo->IsBought();
    // While a raid runs its EndTime lies ahead and sinceEnd is negative, so `cooling` is true for
    // a running raid too. An EndTime of 0 gives a huge sinceEnd, hence no cool-down.
    const int64_t sinceEnd = now - (lastInfo ? lastInfo->EndTime() : 0);
    const bool cooling = sinceEnd < last->CdMs();
    lastBoughtOrCooling = bought || cooling;
    // Example with a life of 600 s, a cool-down of 3600 s and a start at 0 s: at 300 s the raid is
    // running and passes; at 900 s its life is over while it still cools, so it is refused; from
    // 4200 s on it no longer cools and LimitCount decides. The limit is not asked of a running
    // raid, which has already been counted.
    if (last->Id() == raid->Id()) {
      if (bought) return false;
      if (now - storage->LastRaidTime() > last->LifeTimeMs() && cooling) return false;
      if (!cooling && storage->RaidedTimes() >= config->LimitCount()) return false;
    } else {
      // A different raid waits for the last one's cool-down, counted from its EndTime when it ran
      // out and from LastBoughtTime when it was bought.
      if (cooling && !bought) return false;
      if (bought && now - storage->LastBoughtTime() < last->CdMs()) return false;
      if (storage->RaidedTimes() >= config->LimitCount()) return false;
    }
  }
  // 7: the piggy still has time.
  if (Piggy()->GetOneDataEndTime(std::to_string(piggyId)) < 1) return false;
  // 8: arming.
  const bool sameRaidRunning = last && storage->LastRaidId() == raid->Id() && lastBoughtOrCooling;
  // A running raid must not be reset here, or its end and its played animation would be lost. An
  // armed one may be reset by each call, as its gifts are kept.
  if (!sameRaidRunning) {
    if (auto info = GeneralRaidInfo(*raid)) {
      info->EndTime = 0;
      info->PlayedAnimation = false;
    }
  }
  // 9: the answer.
  auto info = GetRaidInfo(raid->Id());
  // A raid that was only just armed still answers false; the flag is set by
  // TryPlayCollectFullAnimation.
  return info && info->PlayedAnimation();
}

bool LegendPiggyBankActivityModel::IsPlayedRaidAnimation(int piggyId) {
  if (!IsRaidActived(piggyId)) return false;
  const LegendPiggyBankRaidConfig* raid = PiggyRaid(piggyId);
  auto info = raid ? GetRaidInfo(raid->Id()) : nullptr;
  return info && info->PlayedAnimation();
}

int64_t LegendPiggyBankActivityModel::GetCurrentRaidLeftTime(int piggyId) {
  if (!IsRaidActived(piggyId)) return 0;
  const LegendPiggyBankRaidConfig* raid = PiggyRaid(piggyId);
  auto storage = GetStorage();
  if (!raid || !storage) return 0;
  const int64_t now = static_cast<int64_t>(Now());
  const int64_t piggyLeft = Piggy()->GetOneDataEndTime(std::to_string(piggyId));
  const int64_t eventLeft = std::max<int64_t>(0, static_cast<int64_t>(EndTime) - now);
  const int64_t lifeLeft = std::max<int64_t>(0, storage->LastRaidTime() + raid->LifeTimeMs() - now);
  // The nearest end counts: with 20 minutes left for the piggy, 2 hours for the event and a life
  // of 30 minutes begun 25 minutes ago, the result is 5 minutes, 300000 ms.
  return std::min({piggyLeft, eventLeft, lifeLeft});
}

std::map<int, int> LegendPiggyBankActivityModel::GetRaidRewards(int piggyId) {
  std::map<int, int> rewards;
  if (!IsRaidActived(piggyId)) return rewards;
  const LegendPiggyBankRaidConfig* raid = PiggyRaid(piggyId);
  auto info = raid ? GetRaidInfo(raid->Id()) : nullptr;
  if (!info) return rewards;
  const auto& types = info->RewardType.Items();
  const auto& counts = info->RewardCount.Items();
  for (std::size_t i = 0; i < types.size() && i < counts.size(); ++i) rewards[types[i]] = counts[i];
  return rewards;
}

bool LegendPiggyBankActivityModel::TryPlayCollectFullAnimation(int piggyId, bool onlyPlayAnim) {
  // Has to come before GetRaidInfo, because it may create the info read there. For a raid it has
  // just armed it returns false, so the start further down does not ask for `active`.
  const bool active = IsRaidActived(piggyId);
  const LegendPiggyBankRaidConfig* raid = PiggyRaid(piggyId);
  auto storage = GetStorage();
  auto info = raid ? GetRaidInfo(raid->Id()) : nullptr;
  if (!raid || !info || !storage) return false;
  if (info->PlayedAnimation()) {
    if (active && GetCurrentRaidLeftTime(piggyId) <= kEndingSoonMs && !onlyPlayAnim) {
      LegendPiggyBankMainUIController::Open();
      return true;
    }
    return false;
  }
  // EndTime 0 marks a raid that is armed but not begun, so each start is counted once. The new
  // LastRaidId and EndTime together make IsRaidActived see the raid as running and stop arming it.
  if (info->EndTime() == 0) {
    const int64_t now = static_cast<int64_t>(Now());
    storage->LastRaidId = raid->Id();
    storage->LastRaidTime = now;
    storage->RaidedTimes = storage->RaidedTimes() + 1;
    info->EndTime = std::min({now + Piggy()->GetOneDataEndTime(std::to_string(piggyId)), static_cast<int64_t>(EndTime),
                              now + raid->LifeTimeMs()});
  }
  LegendPiggyBankRewardAniController::Open();
  info->PlayedAnimation = true;
  return true;
}

void LegendPiggyBankActivityModel::OnPurchased(int piggyId) {
  if (!IsRaidActived(piggyId)) return;
  const LegendPiggyBankRaidConfig* raid = PiggyRaid(piggyId);
  auto info = raid ? GetRaidInfo(raid->Id()) : nullptr;
  auto storage = GetStorage();
  if (!info || !storage) return;
  // Gifts and time left are read before IsBought is set; afterwards IsRaidActived refuses the raid
  // and they would come back as an empty map and 0.
  const std::map<int, int> gifts = GetRaidRewards(piggyId);
  const std::string left = std::to_string(GetCurrentRaidLeftTime(piggyId));
  for (const auto& [id, amount] : gifts) {
    // The amount is cast to unsigned below, where -1 would become 4294967295.
    if (amount < 1) continue;
    RMBI::ItemChangeReasonArgs args(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PIGGY_SPECIAL_GET);
    args.data1 = left;
    CommonUtils::AddRewardById(id, static_cast<uint32_t>(amount), args, nullptr, true, GetWay::Paid);
  }
  info->IsBought = true;
  // Read by IsRaidActived when another raid wants to follow this one.
  storage->LastBoughtTime = static_cast<int64_t>(Now());
}

std::string LegendPiggyBankActivityModel::GetResPath() {
  const LegendPiggyBankConfig* config = Configs().GetActivityConfig();
  const LegendPiggyBankResConfig* res = config ? Configs().GetResConfig(config->ResId()) : nullptr;
  // This path, with "UI/" in front, is for layouts built through ResourcesManager; windows opened
  // through UIManager take GetUIPath.
  return res ? "UI/LegendPiggyBank/" + res->ResPath() + "/" : std::string();
}

std::string LegendPiggyBankActivityModel::GetUIPath() {
  const LegendPiggyBankConfig* config = Configs().GetActivityConfig();
  const LegendPiggyBankResConfig* res = config ? Configs().GetResConfig(config->ResId()) : nullptr;
  return res ? "LegendPiggyBank/" + res->ResPath() + "/" : std::string();
}

#ifndef NDEBUG
void LegendPiggyBankActivityModel::Debug_ClearStorage() {
  auto storage = GetStorage();
  if (!storage) return;
  storage->RaidedTimes = 0;
  storage->LastRaidId = 0;
  storage->LastBoughtTime = 0;
  // LastRaidTime may stay, since the next start overwrites it. The list events go out last, so
  // that listeners find the history already cleared.
  storage->RaidInfos.Clear();
  using List = MainUIActivityButtonListController;
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<RemoveButtonFromActivityListEvent>(static_cast<int>(List::ButtonType::PiggyBank)));
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
}
#endif

}  // namespace Corvane
