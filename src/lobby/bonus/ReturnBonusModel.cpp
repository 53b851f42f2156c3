/*
 * Finds the returning-player tier an absence has earned, keeps its id in the save as pending and
 * later grants it. CheckReturnBonus measures server time against the last login and the last claim
 * and stores the id; TryPopReturnBonus picks that id up, grants it through ClaimReturnBonus and
 * then opens the window. A new absence therefore pays out only if the check runs before the pop-up
 * step. The last login comes from the player properties unless another source is installed.
 */
#include "lobby/bonus/ReturnBonusModel.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/RMBI.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/PlayerPropertiesManager.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "lobby/bonus/BonusClock.h"
#include "lobby/bonus/WelcomeBackController.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

struct SourceSlot {
  ReturnBonusModel::LastLoginSource source;
  bool hooked = false;
};
SourceSlot& Slot() {
  static SourceSlot slot;
  if (!slot.hooked) {
    // Set before the hook is added, so the hook, which calls Slot() itself, finds it set and is
    // registered once.
    slot.hooked = true;
    engine::World::AddResetHook([] { Slot().source = nullptr; });
  }
  return slot;
}

// Empty means the properties are not there yet, which differs from a stored date of 0.
std::optional<uint64_t> PersonaLastLogin() {
  using CorvaneKit::Network::PlayerProperties::PlayerPropertiesManager;
  const PlayerPropertiesManager* persona = PlayerPropertiesManager::Instance();
  if (!persona->IsInitialized()) return std::nullopt;
  return persona->PlayerProperties().last_login_date();
}

// An installed source replaces the player properties entirely, even when it answers with nothing.
std::optional<uint64_t> LastLogin() {
  const SourceSlot& slot = Slot();
  return slot.source ? slot.source() : PersonaLastLogin();
}

StorageCook* Cook() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) engine::Debug::LogWarning("[ReturnBonus] the save is not loaded");
  return cook;
}

// Pins a time too large for int64_t to the maximum. A plain cast would make it negative, and the
// difference from now would look like an immense absence.
int64_t Signed(uint64_t ms) {
  return ms > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                         : static_cast<int64_t>(ms);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Keeps empty parts, so "1,,2" gives three and "1," gives two; ParseInt then rejects the empty
// one. Blank text gives no parts. The parts are views into `s`, whose text must outlive them.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> parts;
  if (Trim(s).empty()) return parts;
  size_t start = 0;
  while (true) {
    const size_t comma = s.find(',', start);
    parts.push_back(Trim(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

// The whole text must be one int: "12x", "+5", an empty part and a number beyond int all give
// nothing, while "-3" is read as a number.
std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

// The position of the first reward row with the id; -1 when none.
int RewardIndexOfId(int id) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  if (!rows) return -1;
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i] && (*rows)[i]->Id() == id) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Pairs the two lists by position: types "3, 8" with counts "2,1" give 2 of id 3 and 1 of id 8.
// One bad entry or unequal lengths void the whole row, while two blank lists give a valid empty
// result.
std::optional<std::vector<ReturnBonusModel::Reward>> ReturnBonusModel::ParseRewards(
    const Config::ReturnBonusConfig& row) {
  const auto types = Split(row.RewardType());
  const auto counts = Split(row.RewardCount());
  if (types.size() != counts.size()) return std::nullopt;
  std::vector<Reward> rewards;
  rewards.reserve(types.size());
  for (size_t i = 0; i < types.size(); ++i) {
    const auto id = ParseInt(types[i]);
    const auto count = ParseInt(counts[i]);
    if (!id || !count || *count < 0) return std::nullopt;
    rewards.push_back({*id, *count});
  }
  return rewards;
}

void ReturnBonusModel::SetLastLoginSource(LastLoginSource source) { Slot().source = std::move(source); }

std::shared_ptr<Config::ReturnBonusConfig> ReturnBonusModel::GetConfig(int configId) {
  return Config::FindFirst(GameConfigManager::Instance()->ReturnBonusConfigs, &Config::ReturnBonusConfig::Id,
                           configId);
}

// 0 means nothing is pending and also that no save is loaded.
int ReturnBonusModel::GetShouldClaimReturnBonusConfigId() const {
  const StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook ? cook->UnClaimedReturnBonusId() : 0;
}

uint64_t ReturnBonusModel::GetLastLoginTime() const { return LastLogin().value_or(0); }

void ReturnBonusModel::CheckReturnBonus() {
  const std::optional<uint64_t> lastLogin = LastLogin();
  if (!lastLogin || *lastLogin == 0) return;  // no record yet, or a new account
  StorageCook* cook = Cook();
  if (!cook) return;
  // Done before the tiers are compared: a stale high id would otherwise keep a valid lower one
  // from being stored at the end.
  if (cook->UnClaimedReturnBonusId() > 0 && !GetConfig(cook->UnClaimedReturnBonusId())) {
    engine::Debug::LogWarning("[ReturnBonus] the pending tier " + std::to_string(cook->UnClaimedReturnBonusId()) +
                              " is no longer in the table; dropped");
    cook->UnClaimedReturnBonusId = 0;
  }
  const int64_t now = BonusClock::ServerNowMs();
  const int64_t sinceLogin = now - Signed(*lastLogin);
  // The second condition of a tier: without it, a last-login date that is still old would earn the
  // same tier again right after a claim. A claim time of 0 lies so far back that it holds nobody
  // up.
  const int64_t sinceClaim = now - Signed(cook->LastClaimReturnBonusTime());

  const auto& rows = GameConfigManager::Instance()->ReturnBonusConfigs;
  if (!rows) return;
  // Starts below 0 so that a tier needing 0 days can win too. With tiers of 3, 7 and 14 days, ten
  // days away picks the 7-day one; of equal tiers the first row stays.
  int64_t best = -1;
  int chosen = -1;
  for (const auto& row : *rows) {
    if (!row) continue;
    const int64_t need = static_cast<int64_t>(row->MinDays()) * kDayMs;
    if (sinceClaim >= need && sinceLogin >= need && need > best) {
      chosen = row->Id();
      best = need;
    }
  }
  // Compares ids, not days, so ids must rise with MinDays for the longer absence to win. A pending
  // tier 2 is not lowered when a later check finds tier 1.
  if (chosen > 0 && chosen > cook->UnClaimedReturnBonusId()) cook->UnClaimedReturnBonusId = chosen;
}

bool ReturnBonusModel::TryPopReturnBonus() {
  const int pending = GetShouldClaimReturnBonusConfigId();
  if (pending < 1) return false;
  auto row = GetConfig(pending);
  if (!row) return false;
  // Granted before the window opens; if this fails, no window shows and the id stays pending for
  // another try.
  if (!ClaimReturnBonus(pending)) return false;
  // The row is handed over because the save no longer holds the pending id at this point.
  if (!UIManager::Instance()->OpenWindow<WelcomeBackController>(kWindowPath, UIWindowType::Normal, {std::any(row)})) {
    // The rewards are granted; without a window nothing would let the queue go on.
    engine::Debug::LogError("[ReturnBonus] the welcome-back window did not open");
    return false;
  }
  return true;
}

bool ReturnBonusModel::ClaimReturnBonus(int configId) {
  auto row = GetConfig(configId);
  if (!row) return false;
  StorageCook* cook = Cook();
  if (!cook) return false;
  // Parsed in full before the first reward is added, so a bad entry cannot leave the tier half
  // granted.
  const auto rewards = ParseRewards(*row);
  if (!rewards) {
    // Granted only whole: a damaged row stays pending until the table is mended.
    engine::Debug::LogError("[ReturnBonus] tier " + std::to_string(configId) +
                            " has reward ids and counts that do not pair up as integers; nothing granted");
    return false;
  }
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_RETURN_BONUS);
  reason.data1 = std::to_string(configId);
  for (const Reward& reward : *rewards) {
    if (reward.count < 1) continue;
    CommonUtils::AddReward(RewardIndexOfId(reward.id), static_cast<uint32_t>(reward.count), reason, nullptr,
                           GetWay::Free);
  }
  // A negative server time becomes 0 first, as the cast would turn it into a huge unsigned value.
  cook->LastClaimReturnBonusTime = static_cast<uint64_t>(std::max<int64_t>(BonusClock::ServerNowMs(), 0));
  // Clearing the id is what keeps the next pop-up step from granting the tier again.
  cook->UnClaimedReturnBonusId = 0;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_RETURN_BONUS_CLAIM);
  return true;
}

}  // namespace Corvane
