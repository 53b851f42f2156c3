/*
 * Keeps the state of one express race per activity id in a stored record: the racers, the player's
 * total, the entries per level and the rewards already claimed. GetStorage fills a new record with
 * the player and the rivals, whose scoring moments are drawn in advance, and AllNPCTryGetScore
 * later pays out the moments that have passed. On the player's side AddEnterGameTimes has to count
 * an entry before GetPlayerScore gives points, and SaveResult adds those to the total. That total
 * sets the pace of the rivals and unlocks the score rewards. Most methods fetch the record again
 * and do nothing without one.
 */
#include "activity/express/ExpressCompeteModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/level/ActivityUtils.h"
#include "analytics/RMBI.h"
#include "config/OpponentNames.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "level/core/LevelCollection.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookExpressCompete2021PlayerData;
using CorvaneKit::Storage::StorageManager;
using BI = RMBI::BiEventRM9;

// Null while the storage is not loaded, so the callers test it.
StorageCommon* Common() { return StorageManager::LoadedStorage<StorageCommon>(); }

// Widens a configured 32-bit amount; a negative one counts as 0.
uint64_t Widen(int value) { return value > 0 ? static_cast<uint64_t>(value) : 0; }

// Four display names taken out of the shared pool; a pool that runs dry gives
// placeholders for the rest (logged), so the race still has its four rivals.
std::vector<std::string> DrawRivalNames() {
  std::vector<std::string>& pool = OpponentNames::Players();
  std::vector<std::string> names;
  for (int npc = 1; npc <= ExpressCompete2021ActivityModel::kRivals; ++npc) {
    if (pool.empty()) {
      engine::Debug::LogError("ExpressCompete2021: the opponent name pool is empty; rival " + std::to_string(npc) +
                              " gets a placeholder name");
      names.push_back("Chef " + std::to_string(npc));
      continue;
    }
    // The upper bound is exclusive, so the index stays inside the pool. The drawn name is erased
    // from the shared pool below, which keeps two rivals from getting the same entry.
    const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
    names.push_back(OpponentNames::DisplayName(pool[static_cast<size_t>(index)]));
    pool.erase(pool.begin() + index);
  }
  return names;
}

// Pairs ids and counts by position. An id without a count gets 0, and GrantLines skips such a
// line, so a short count list gives nothing away by accident.
std::vector<ExpressCompete2021RewardVO> LinesOf(const ExpressCompete2021RewardConfig& row) {
  std::vector<ExpressCompete2021RewardVO> lines;
  const auto& ids = row.RewardIdList();
  const auto& counts = row.RewardCountList();
  for (size_t i = 0; i < ids.size(); ++i)
    lines.push_back({ExpressCompete2021RewardType::General, ids[i], i < counts.size() ? counts[i] : 0});
  return lines;
}

// The first UTF-8 characters of a text (whole characters, never half of one).
std::string FirstCharacters(const std::string& text, size_t count, size_t* total) {
  size_t chars = 0, cut = text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. For "José" with count 3
    // the cut falls at byte 3, before the two bytes of the é, and total becomes 4.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == count && cut == text.size()) cut = i;
    ++chars;
  }
  *total = chars;
  return text.substr(0, cut);
}

}  // namespace

ExpressCompete2021PlayerEntry::ExpressCompete2021PlayerEntry(const StorageCookExpressCompete2021PlayerData& racer,
                                                             int headId)
    : m_PlayerName(racer.PlayerName()),
      m_Score(racer.Score()),
      m_ShowScore(static_cast<int64_t>(racer.ShowScore())),
      m_HeadImage(racer.HeadIconID()),
      m_IsSelf(racer.Isme()),
      m_HeadID(headId) {}

void ExpressCompete2021ActivityModel::InitFromServerData(const std::string& activityId,
                                                         const std::string& activityType, uint64_t startTime,
                                                         uint64_t endTime, uint64_t rewardEndTime, bool manualEnd,
                                                         const std::string& configJson,
                                                         const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  // Runs after the base class has taken the activity's data. The rows read here are needed by
  // IsActivityAvailable and by CreatePlayers, so the race cannot be used before this call.
  Config().InitConfigs(configJson);
}

bool ExpressCompete2021ActivityModel::IsActivityAvailable() {
  // The generic activity record of the entry decides who sees the race.
  auto generic = Config().GetActivityConfig();
  if (!generic) return false;
  auto record = GetExpressCompete2021Storage();
  // A player who has joined keeps the race even if the open condition would no longer let them in;
  // the condition is asked only of those who have not joined.
  if (record && record->InvolvedInActivityID() == ActivityId) return true;
  return ActivityModel::Instance()->CheckOpenType(generic->OpenType(), generic->OpenTypeParam(),
                                                  "ExpressCompete2021" + ActivityId, true);
}

bool ExpressCompete2021ActivityModel::IsActivityOpened() {
  // Both the time window and the visibility have to hold. The time is tested first, so the record
  // is not touched, or created, for a race that is not running.
  return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable();
}

bool ExpressCompete2021ActivityModel::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && IsActivityAvailable();
}

int ExpressCompete2021ActivityModel::CurrentState() {
  if (IsActivityOpened()) return kStateOpen;
  if (IsActivityInReward()) return kStateReward;
  return kStateNone;
}

bool ExpressCompete2021ActivityModel::GetInvolvedActivity() {
  auto record = GetExpressCompete2021Storage();
  // Joined means that the stored id equals this race's id; the empty test keeps an unset record
  // from matching an activity without an id.
  return record && !record->InvolvedInActivityID().empty() && record->InvolvedInActivityID() == ActivityId;
}

void ExpressCompete2021ActivityModel::SetInvolvedActivity() {
  auto record = GetExpressCompete2021Storage();
  // Written only when the id differs, so repeated calls leave the stored value alone.
  if (record && record->InvolvedInActivityID() != ActivityId) record->InvolvedInActivityID = ActivityId;
}

std::string ExpressCompete2021ActivityModel::GetLeftTimeStr(int state) {
  // kStateNone as an argument asks for the present state. If that is also kStateNone, the race
  // neither runs nor pays out and the text is empty.
  if (state == kStateNone) state = CurrentState();
  if (state == kStateReward) return GetActivityRewardLeftTimeString();
  if (state == kStateOpen) return GetActivityLeftTimeString();
  return {};
}

std::shared_ptr<ExpressCompete2021ActivityModel::Record> ExpressCompete2021ActivityModel::GetStorage(
    const std::string& activityId) {
  auto* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook || activityId.empty()) return nullptr;
  // Found or made with the defaults; a record without racers gets them now.
  auto record = CorvaneKit::Storage::GetOrCreateActivityRecord<Record>(cook->ActivityDataNew.Get(), activityId);
  // An empty racer list marks a new record. Filling it once matters, because CreatePlayers draws
  // names and moments at random and would replace the rivals if it ran again.
  if (record && record->PlayerList.Count() == 0) CreatePlayers(*record);
  return record;
}

// Puts the player at position 0 and the rivals at 1 to kRivals; SetRobotScore depends on that
// order. Needs the race's start and end times and the rival rows of the configuration.
void ExpressCompete2021ActivityModel::CreatePlayers(Record& record) {
  record.PlayerList.Clear();
  auto me = std::make_shared<StorageCookExpressCompete2021PlayerData>();
  me->Isme = true;
  if (StorageCommon* common = Common()) {
    me->PlayerName = common->FacebookName();
    me->HeadIconID = common->FacebookId();
  }
  record.PlayerList.Add(me);
  const std::vector<std::string> names = DrawRivalNames();
  for (int npc = 1; npc <= kRivals; ++npc) {
    auto rival = std::make_shared<StorageCookExpressCompete2021PlayerData>();
    rival->NpcID = npc;
    rival->PlayerName = names[static_cast<size_t>(npc - 1)];
    uint64_t changesPerDay = 1, margin = 0;
    if (auto row = Config().GetNPCConfigByNPCID(npc)) {
      // Negative settings are raised to 0 before the cast, which would otherwise turn them into
      // huge numbers. The interval is configured in seconds and used in milliseconds; the
      // multiplication is done in 64 bits so that it cannot overflow.
      changesPerDay = static_cast<uint64_t>(std::max(row->Change_times(), 0));
      margin = static_cast<uint64_t>(std::max<int64_t>(static_cast<int64_t>(row->Change_intervals()) * 1000, 0));
    } else {
      LogError("ExpressCompete2021: no npcconfig row for rival {0}; it scores once a day", npc);
    }
    rival->AddScoreTimes.AddRange(CulAddTime(StartTime, EndTime, changesPerDay, margin));
    record.PlayerList.Add(rival);
  }
}

// Cuts the race into equal slots and draws one moment in each, kept away from the slot's two ends
// by the margin. With 4 changes a day a slot is 21600000 ms, six hours; a margin of one hour
// leaves a random part of four hours, so each moment falls between hour 1 and hour 5 of its slot.
// The result is in rising order, which AllNPCTryGetScore relies on.
std::vector<uint64_t> ExpressCompete2021ActivityModel::CulAddTime(uint64_t begin, uint64_t end, uint64_t changesPerDay,
                                                                  uint64_t margin) {
  std::vector<uint64_t> moments;
  if (end < begin) return moments;
  // A count of 0 is treated as one change a day, which also avoids dividing by zero.
  const uint64_t slot = 86400000ULL / std::max<uint64_t>(changesPerDay, 1);
  if (slot == 0) return moments;  // more than a moment per millisecond
  // The extra one covers a last, incomplete slot. A race of exactly one day with six-hour slots
  // gives 5, and the fifth moment is dropped below if it lies after the end.
  const uint64_t n = (end - begin) / slot + 1;
  // The random part's bound as a 32-bit signed number; a slot no longer than
  // twice its margin puts every moment at the margin.
  const int64_t spread = static_cast<int64_t>(slot) - 2 * static_cast<int64_t>(std::min<uint64_t>(margin, slot));
  const int bound = static_cast<int>(std::clamp<int64_t>(spread, 0, std::numeric_limits<int32_t>::max()));
  if (spread <= 0)
    engine::Debug::LogError("ExpressCompete2021: a slot of " + std::to_string(slot) +
                            " ms is no longer than twice its margin of " + std::to_string(margin) + " ms");
  for (uint64_t i = 1; i <= n; ++i) {
    const uint64_t r = bound > 0 ? static_cast<uint64_t>(engine::Random::Range(0, bound)) : 0;
    const uint64_t moment = begin + margin + (i - 1) * slot + r;
    if (moment <= end) moments.push_back(moment);
  }
  return moments;
}

// The list is a copy, but its entries are the stored racers themselves, so a change made through
// them changes the record.
std::vector<std::shared_ptr<StorageCookExpressCompete2021PlayerData>> ExpressCompete2021ActivityModel::GetPlayersdata() {
  auto record = GetExpressCompete2021Storage();
  if (!record) return {};
  return record->PlayerList.Items();
}

// One gain of a rival: a share of the player's hourly pace plus a random amount from lo up to but
// not including hi. With a speed of 100, a factor of 0.5 and a draw of 13 the result is 63. If hi
// is not above lo, lo is used without a draw.
uint64_t ExpressCompete2021ActivityModel::NPCAddScore(int lo, int hi, float speed, float factor) {
  const int r = hi > lo ? engine::Random::Range(lo, hi) : lo;
  const float value = speed * factor + static_cast<float>(r);
  // Written as a negated comparison because a value that is not a number fails every comparison
  // and has to end here too; casting it to an integer would be undefined.
  if (!(value > 0.0f)) return 0;  // negative, zero or not a number
  const float rounded = std::nearbyint(value);  // half to even in the default rounding mode
  // The limit is checked before the cast, since a float at or above 2 to the power of 64 does not
  // fit the result type.
  if (rounded >= 18446744073709551615.0f) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(rounded);
}

// Pays each rival for the moments that have passed since the last call, however long ago that was.
// Once the rank reward is taken the scores stay as they are, so the final order does not change
// afterwards.
void ExpressCompete2021ActivityModel::AllNPCTryGetScore() {
  auto record = GetExpressCompete2021Storage();
  if (!record || record->GetRankReward()) return;
  const uint64_t now = Now();
  // Time after the end does not count, so the player's pace is not thinned out while the reward
  // period runs.
  const uint64_t upTo = std::min(now, EndTime);
  const uint64_t elapsed = upTo > StartTime ? upTo - StartTime : 0;
  float speed = 0.0f;
  // The player's pace in points per hour, as elapsed is in milliseconds: 50 points after two hours
  // give 50 * 3600000 / 7200000 = 25. At the very start the pace stays 0 and the rivals get the
  // random part alone.
  if (elapsed > 1) {
    const double points = static_cast<double>(record->TotalScore() * 3600000ULL);
    speed = static_cast<float>(points) / static_cast<float>(static_cast<double>(elapsed));
  }
  for (const auto& racer : record->PlayerList.Items()) {
    if (!racer || racer->Isme()) continue;
    auto row = Config().GetNPCConfigByNPCID(racer->NpcID());
    if (!row || row->Independent_variable().size() < 2) {
      engine::Debug::LogError("AllNPCTryGetScore: rival " + std::to_string(racer->NpcID()) +
                              (row ? " has fewer than two Independent_variable entries" : " has no npcconfig row"));
      // Ends the whole pass, not just this rival; those handled before it keep the points already
      // stored.
      return;
    }
    const int lo = row->Independent_variable()[0];
    const int hi = row->Independent_variable()[1];
    const auto& moments = racer->AddScoreTimes.Items();
    int applied = 0;
    uint64_t score = racer->Score();
    for (uint64_t moment : moments) {
      // The moments are in rising order, so the first one still to come ends the search.
      if (moment > now || moment > EndTime) break;
      const uint64_t add = NPCAddScore(lo, hi, speed, row->Dependent_variable());
      // Stops at the largest value instead of wrapping round, which would throw a leading rival
      // back to the bottom.
      score = add > std::numeric_limits<uint64_t>::max() - score ? std::numeric_limits<uint64_t>::max() : score + add;
      ++applied;
    }
    if (applied == 0) continue;
    racer->Score = score;
    // The paid moments are removed from the front together with storing the score. Without this
    // the next call would pay them again.
    racer->AddScoreTimes.RemoveRange(0, applied);
  }
}

void ExpressCompete2021ActivityModel::SetRobotScore(int position, uint64_t score) {
  auto record = GetExpressCompete2021Storage();
  // Position 0 is the player, whose score belongs to AddPlayerScore, so positions start at 1.
  if (!record || position < 1 || position >= record->PlayerList.Count()) return;
  if (auto racer = record->PlayerList[position]) racer->Score = score;
}

void ExpressCompete2021ActivityModel::SetRank(int place) {
  if (auto record = GetExpressCompete2021Storage()) record->Rank = place;
}

int ExpressCompete2021ActivityModel::GetCurRank() {
  auto record = GetExpressCompete2021Storage();
  // 0 means that there is no record; places computed by RanksOf start at 1.
  return record ? record->Rank() : 0;
}

std::string ExpressCompete2021ActivityModel::GetSubFacebookName() {
  StorageCommon* common = Common();
  const std::string name = common ? common->FacebookName() : std::string();
  size_t total = 0;
  // One character less than the limit, to leave room for the dot. With a limit of 8, a name of
  // nine characters becomes seven and a dot, while one of eight is returned whole.
  std::string head = FirstCharacters(name, MAX_PLAYER_NAME_LENGTH - 1, &total);
  if (total <= MAX_PLAYER_NAME_LENGTH) return name;
  return head + ".";
}

std::string ExpressCompete2021ActivityModel::GetUserID() {
  StorageCommon* common = Common();
  return CorvaneKit::Utils::PlayerIdToString(common ? common->PlayerId() : 0);
}

// The first entry into a level stores 1, the next 2. GetPlayerScore turns this count into points,
// so it has to be raised once per entry and before the win is scored.
void ExpressCompete2021ActivityModel::AddEnterGameTimes(int levelId) {
  auto record = GetExpressCompete2021Storage();
  if (!record) return;
  int count = 0;
  record->LevelRecord.TryGetValue(levelId, count);
  record->LevelRecord.Set(levelId, count + 1);
}

uint64_t ExpressCompete2021ActivityModel::GetPlayerScore(int levelId) {
  // Only the recommended level earns points, whatever was counted for others.
  if (levelId != ActivityUtils::GetActivityRecommendLevelID()) return 0;
  auto record = GetExpressCompete2021Storage();
  auto global = Config().GlobalConfig;
  int entries = 0;
  if (!record || !record->LevelRecord.TryGetValue(levelId, entries) || entries < 1) return 0;
  if (!global || global->Attenuation().empty()) {
    LogError("ExpressCompete2021: no Attenuation list; level {0} earns no points", levelId);
    return 0;
  }
  const auto& points = global->Attenuation();
  // The first entry takes the first value and later ones move along the list; past its end the
  // last value stays. With three values, one entry reads index 0 and five entries read min(5, 3) -
  // 1 = 2.
  return Widen(points[std::min(static_cast<size_t>(entries), points.size()) - 1]);
}

// The points after one more entry, one step further along the same list. It does not test for the
// recommended level, so callers that care check GetPlayerScore first, as the leave warning does.
uint64_t ExpressCompete2021ActivityModel::GetPlayerScoreNext(int levelId) {
  auto record = GetExpressCompete2021Storage();
  auto global = Config().GlobalConfig;
  int entries = 0;
  if (!record || !record->LevelRecord.TryGetValue(levelId, entries) || entries < 0) return 0;
  if (!global || global->Attenuation().empty()) return 0;
  const auto& points = global->Attenuation();
  return Widen(points[std::min(static_cast<size_t>(entries) + 1, points.size()) - 1]);
}

// The points depend on the entry count at this moment, so the win has to be saved before the level
// is entered again.
void ExpressCompete2021ActivityModel::SaveResult(LevelCollection& lc) { AddPlayerScore(GetPlayerScore(lc.LevelId)); }

void ExpressCompete2021ActivityModel::AddPlayerScore(uint64_t points) {
  auto record = GetExpressCompete2021Storage();
  if (!record) return;
  // The total is kept whole in 64 bits (saturating) instead of starting
  // again at 0 once its low 32 bits read negative: won points are never lost.
  const uint64_t total = record->TotalScore();
  const uint64_t sum = points > std::numeric_limits<uint64_t>::max() - total ? std::numeric_limits<uint64_t>::max()
                                                                             : total + points;
  record->TotalScore = sum;
  // The player's racer carries a copy of the total, because ranking compares the scores in the
  // racer list. Both have to change together.
  for (const auto& racer : record->PlayerList.Items())
    if (racer && racer->Isme()) {
      racer->Score = sum;
      break;
    }
}

uint64_t ExpressCompete2021ActivityModel::GetCurrTurnTotalScore() {
  auto record = GetExpressCompete2021Storage();
  return record ? record->TotalScore() : 0;
}

// Searches from the last row to the first, so with rows in rising order the highest reward that is
// reached and unclaimed is found. -1 means that there is none.
int ExpressCompete2021ActivityModel::TryGetScoreRewardID() {
  auto record = GetExpressCompete2021Storage();
  if (!record) return -1;
  const auto rows = Config().RewardsOfType(ExpressCompete2021RewardConfig::kScoreReward);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const auto& row = **it;
    if (Widen(row.RewardLevel()) <= record->TotalScore() && !record->GetScoreRewardIDs.Contains(row.Id()))
      return row.Id();
  }
  return -1;
}

// The argument is not used: every score reward that is reached and not yet claimed is granted in
// one go, so a single tap can pay several rows.
void ExpressCompete2021ActivityModel::GetScoreReward(int /*rewardId*/) {
  auto record = GetExpressCompete2021Storage();
  if (!record) return;
  for (const auto& row : Config().RewardsOfType(ExpressCompete2021RewardConfig::kScoreReward)) {
    if (record->TotalScore() < Widen(row->RewardLevel()) || record->GetScoreRewardIDs.Contains(row->Id())) continue;
    // With the id noted first, a call that comes in during the grant finds the row claimed and
    // does not pay it twice.
    record->GetScoreRewardIDs.Add(row->Id());  // stored before the grant
    GrantLines(GetScoreTipsList(row->Id()), BI::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
  }
}

std::vector<int> ExpressCompete2021ActivityModel::GetScoreRewardIDs() {
  auto record = GetExpressCompete2021Storage();
  return record ? record->GetScoreRewardIDs.Items() : std::vector<int>{};
}

uint64_t ExpressCompete2021ActivityModel::GetMaxScoreReward() {
  uint64_t max = 0;
  for (const auto& row : Config().RewardsOfType(ExpressCompete2021RewardConfig::kScoreReward))
    max = std::max(max, Widen(row->RewardLevel()));
  return max;
}

// For rank rows RewardLevel holds the place, while for score rows it holds the points needed. The
// place has to match exactly.
bool ExpressCompete2021ActivityModel::CanGetRankReward(int place) {
  for (const auto& row : Config().RewardsOfType(ExpressCompete2021RewardConfig::kRankReward))
    if (row->RewardLevel() == place) return true;
  return false;
}

bool ExpressCompete2021ActivityModel::HaveGetRankReward() {
  auto record = GetExpressCompete2021Storage();
  return record && record->GetRankReward();
}

void ExpressCompete2021ActivityModel::GetRankReward(int place) {
  auto record = GetExpressCompete2021Storage();
  // A place without a row returns before the flag is set, so the one claim is not used up for
  // nothing.
  if (!record || record->GetRankReward() || !CanGetRankReward(place)) return;
  record->GetRankReward = true;  // stored before the grant
  GrantLines(GetRankingTipsList(place), BI::ITEM_CHANGE_REASON_RANK_REWARD);
}

std::vector<ExpressCompete2021RewardVO> ExpressCompete2021ActivityModel::GetRankingTipsList(int place) {
  for (const auto& row : Config().RewardsOfType(ExpressCompete2021RewardConfig::kRankReward))
    if (row->RewardLevel() == place) return LinesOf(*row);
  return {};
}

std::vector<ExpressCompete2021RewardVO> ExpressCompete2021ActivityModel::GetScoreTipsList(int rewardId) {
  for (const auto& row : Config().RewardListConfigs)
    if (row && row->Id() == rewardId) return LinesOf(*row);
  return {};
}

const std::vector<ExpressCompete2021RewardVO>& ExpressCompete2021ActivityModel::GetClearLevelRewardList() {
  const uint64_t total = GetCurrTurnTotalScore();
  // The list is built once and kept in the model; later calls only refresh the amount. The caller
  // gets a reference to it, so a copy is needed to keep an older amount.
  if (m_ExpressCompeteRewardList.empty())
    m_ExpressCompeteRewardList.push_back({ExpressCompete2021RewardType::Score, -1, 0});
  for (auto& line : m_ExpressCompeteRewardList)
    if (line.m_RewardType == ExpressCompete2021RewardType::Score) {
      line.m_RewardAmount = static_cast<int>(static_cast<uint32_t>(total));
      break;
    }
  return m_ExpressCompeteRewardList;
}

void ExpressCompete2021ActivityModel::GrantLines(const std::vector<ExpressCompete2021RewardVO>& lines, int reason) {
  for (const auto& line : lines) {
    // Besides skipping lines without a count, this keeps a negative amount from becoming a huge
    // one in the unsigned cast below.
    if (line.m_RewardAmount <= 0) continue;
    RMBI::ItemChangeReasonArgs args(static_cast<BI::ItemChangeReason>(reason));
    CommonUtils::AddRewardById(line.m_RewardId, static_cast<uint32_t>(line.m_RewardAmount), args, nullptr, true,
                               GetWay::Free);
  }
}

bool ExpressCompete2021ActivityModel::ShouldPopNoticeUI() {
  auto record = GetExpressCompete2021Storage();
  if (!record) return false;
  const int64_t nowSeconds = static_cast<int64_t>(Now() / 1000);
  // Compares day numbers counted from the epoch in UTC, not the time passed. A notice shown at
  // second 86399 is due again at second 86400, as the day goes from 0 to 1.
  return record->LastPopNoticeUITimestamp() / 86400 != nowSeconds / 86400;
}

void ExpressCompete2021ActivityModel::SaveLastPopTimestamp() {
  if (auto record = GetExpressCompete2021Storage()) record->LastPopNoticeUITimestamp = static_cast<int64_t>(Now() / 1000);
}

// Goes back 25 hours, more than a full day, so the stored day is sure to differ from today and the
// notice is due again.
void ExpressCompete2021ActivityModel::ResetLastPopTimestamp() {
  if (auto record = GetExpressCompete2021Storage())
    record->LastPopNoticeUITimestamp = static_cast<int64_t>(Now() / 1000) - 90000;
}

int ExpressCompete2021ActivityModel::GetFlyEffectLastPlayTime() {
  auto record = GetExpressCompete2021Storage();
  return record ? record->EffectPlayTime() : 0;
}

void ExpressCompete2021ActivityModel::SetFlyEffectLastPlayTime(int day) {
  if (auto record = GetExpressCompete2021Storage()) record->EffectPlayTime = day;
}

int ExpressCompete2021ActivityModel::GetGuideStep() {
  auto record = GetExpressCompete2021Storage();
  return record ? record->GuideStep() : 0;
}

void ExpressCompete2021ActivityModel::SetGuideStep(int step) {
  if (auto record = GetExpressCompete2021Storage()) record->GuideStep = step;
}

void ExpressCompete2021ActivityModel::RestGuideStep() { SetGuideStep(0); }

// The place is one more than the number of strictly higher scores, so equal scores share a place
// and the next one is skipped: 50, 80, 80, 20 gives 3, 1, 1, 4. The results stand in the order of
// the input.
std::vector<int> ExpressCompete2021ActivityModel::RanksOf(const std::vector<uint64_t>& scores) {
  std::vector<int> ranks;
  for (uint64_t score : scores)
    ranks.push_back(1 + static_cast<int>(std::count_if(scores.begin(), scores.end(),
                                                       [score](uint64_t other) { return other > score; })));
  return ranks;
}

float ExpressCompete2021ActivityModel::RunnerX(uint64_t score, uint64_t maxScore, uint64_t minScore) {
  float offset = 0.0f;
  // When nobody has points, or when all have the same, there is no difference to divide by, and
  // the runner stays at kLaneStart.
  if (maxScore != 0 && maxScore != minScore)
    offset = kLaneLength * static_cast<float>(score) / static_cast<float>(maxScore - minScore);
  return kLaneStart + offset;
}

}  // namespace Corvane
