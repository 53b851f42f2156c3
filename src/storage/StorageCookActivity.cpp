/*
 * Creates, fills and repairs the stored records of live events. A call by event type goes through
 * a table to the maker of the matching record kind, while the overloads in detail supply that
 * kind's starting values, resets outside the record and repairs. Configuration comes in through
 * callbacks on the shared ActivityRecordSources; where one is unset or returns nothing, the record
 * keeps its defaults, and for two kinds a later repair tries again. Resets of guide state reach
 * into the main StorageCook record, which may not exist yet. Segment choices are handled
 * separately, in a dictionary passed in by the caller.
 */
#include "storage/StorageCookActivity.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Storage {

StorageCookActivity::StorageCookActivity() = default;
StorageCookActivity::~StorageCookActivity() = default;

ActivityRecordSources& ActivityRecordSources::Instance() { return Singleton<ActivityRecordSources>::Instance(); }

std::string ActivityStorageKey(const std::string& activityId) { return "Activity_" + activityId; }

namespace {

ActivityRecordSources& Sources() { return ActivityRecordSources::Instance(); }

// Asks a source; nullopt when it is unset or has nothing yet.
template <class F, class... Args>
auto Ask(const F& source, const Args&... args) -> decltype(source(args...)) {
  // The test comes first so that an unset source is not called. The trailing return type is the
  // source's own optional, which nullopt converts to.
  if (!source) return std::nullopt;
  return source(args...);
}

int64_t ServerTimeMs() {
  // Without a server source the device clock is used, so the result then follows the player's
  // clock setting. Both paths are meant as milliseconds.
  if (Sources().serverTimeMs) return Sources().serverTimeMs();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetFreeCurrency(Field<int32_t>& field, ActivityRecordSources::Currency currency, const std::string& activityId) {
  // The test is on the optional, not on the amount: a configured 0 is written, while a missing
  // answer leaves the field as it was.
  if (auto amount = Ask(Sources().freeCurrency, currency, activityId)) field = *amount;
}

// The registered main game record, whose guide state some events reset;
// nullptr before the save is set up.
StorageCook* MainRecord() {
  // Only std::out_of_range becomes nullptr; other exceptions pass through. The pointer does not
  // own the record, and callers have to test it before use.
  try {
    return &StorageManager::Instance()->GetStorage<StorageCook>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// Removes the guide steps first..last from the main record's guide list.
void RemoveGuideSteps(int first, int last) {
  // Both ends of the range are removed. Without a main record this does nothing, so callers need
  // no check of their own.
  if (StorageCook* cook = MainRecord())
    cook->GuiderStepArray.RemoveAll([&](int step) { return step >= first && step <= last; });
}

// A new Christmas 2020 or Halloween 2020 instance pops its notice windows and
// shows its tutorial again.
void ResetLevelEventNotices(const std::string& activityId, const char* noticePrefix, int firstStep, int lastStep) {
  if (activityId.empty()) return;
  // Deletes the four keys made of the prefix and 0 to 3. They live in the preferences and not in
  // the event record, so a new record alone would not clear them.
  for (int n = 0; n < 4; ++n) engine::Preferences::DeleteKey(noticePrefix + std::to_string(n));
  RemoveGuideSteps(firstStep, lastStep);
  CorvaneKit::GameLog::Log("Clear [" + activityId + "] guide data!");
}

// Parses "lo,hi" (spaces allowed around the numbers).
std::optional<std::pair<int, int>> ParseRange(std::string_view text) {
  auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto parse = [](std::string_view part) -> std::optional<int> {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part has to be a number: "5x", an empty part and a value too large for int are all
    // refused. This also rejects "1,2,3", because the second part is "2,3" and parsing stops at
    // its comma.
    if (ec != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    return value;
  };
  auto lo = parse(text.substr(0, comma));
  auto hi = parse(text.substr(comma + 1));
  if (!lo || !hi) return std::nullopt;
  // Reversed bounds are put in order, so "30, 10" gives {10, 30} and the range handed on has lo <=
  // hi.
  return std::pair{std::min(*lo, *hi), std::max(*lo, *hi)};
}

// Uniform in [lo, hi], both ends included (short of the int maximum itself).
int RandomInclusive(std::pair<int, int> range) {
  auto [lo, hi] = range;
  // The upper bound of Range is exclusive, hence hi + 1: {10, 30} asks for Range(10, 31). At the
  // int maximum the addition would overflow, so hi is passed unchanged.
  return engine::Random::Range(lo, hi < std::numeric_limits<int>::max() ? hi + 1 : hi);
}

// `count` distinct values of 0..poolSize-1 in draw order (a partial shuffle).
std::vector<int> DrawDistinct(int poolSize, int count) {
  // A negative pool size is treated as an empty pool; without the clamp the cast to size_t would
  // ask for an enormous vector.
  std::vector<int> pool(static_cast<size_t>(std::max(poolSize, 0)));
  for (int i = 0; i < poolSize; ++i) pool[static_cast<size_t>(i)] = i;
  count = std::min(count, poolSize);
  // Step i swaps slot i with a slot from i..poolSize-1, so settled slots are not touched again and
  // no value repeats. With a pool of 5 and a count of 2, drawing index 3 twice turns 0,1,2,3,4
  // into 3,1,2,0,4 and then 3,0,2,1,4, and the result is 3,0. A count above the pool size yields
  // the whole pool, shuffled.
  for (int i = 0; i < count; ++i)
    std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(engine::Random::Range(i, poolSize))]);
  pool.resize(static_cast<size_t>(std::max(count, 0)));
  return pool;
}

// The moments at which an express-race rival gains points, spread over the event.
std::vector<uint64_t> RivalScoreMoments(const ActivityRecordSources::ExpressRace::Rival& row, int64_t start,
                                        int64_t end) {
  // A missing or negative count is taken as one change a day, which also keeps the division below
  // from dividing by zero.
  const int64_t perDay = row.changesPerDay > 0 ? row.changesPerDay : 1;
  const int64_t interval = static_cast<int64_t>(row.changeIntervalSeconds) * 1000;
  // The day is cut into equal slots in milliseconds, with one moment per slot. Four changes a day
  // give slots of 21600000 ms; with an interval of 600 s, spread is 20400000, so each moment keeps
  // at least 600000 ms from both ends of its slot.
  const int64_t slot = 86400000 / perDay;
  std::vector<uint64_t> moments;
  if (end < start) return moments;
  // The extra slot covers a remainder at the end of the event. Three days at four changes a day
  // give 12 + 1 slots.
  const int64_t slots = (end - start) / slot + 1;
  const int64_t spread = slot - 2 * interval;  // the random offset lies in [0, spread)
  for (int64_t i = 0; i < slots; ++i) {
    // When the two margins use up the slot there is no room for a random offset, and the moment
    // falls exactly one interval after the slot's start.
    int64_t offset = spread > 0 ? engine::Random::Range(0, static_cast<int>(spread)) : 0;
    int64_t moment = start + interval + i * slot + offset;
    // Drops moments that the last slot places after the event's end, and negative ones, which the
    // cast to uint64_t would turn into huge values.
    if (moment <= end && moment >= 0) moments.push_back(static_cast<uint64_t>(moment));
  }
  return moments;
}

// Builds the participant list: the player first, then the four rivals.
// Without the race's config the list stays empty, to be built on a later access.
void BuildExpressParticipants(StorageCookExpressCompete2021Activity& r, const std::string& activityId) {
  auto race = Ask(Sources().expressRace, activityId);
  // Returning before Clear keeps an existing list intact when the config is not available.
  if (!race) return;
  r.PlayerList.Clear();
  auto me = std::make_shared<StorageCookExpressCompete2021PlayerData>();
  me->PlayerName = race->playerName;
  me->Isme = true;
  me->HeadIconID = race->playerHeadIconId;
  r.PlayerList.Add(me);
  // The names are drawn together so that no two rivals get the same entry of the name list. With
  // fewer than four names, the remaining rivals keep the default name.
  std::vector<int> names = DrawDistinct(static_cast<int>(race->names.size()), 4);
  for (int npc = 1; npc <= 4; ++npc) {
    auto rival = std::make_shared<StorageCookExpressCompete2021PlayerData>();
    rival->NpcID = npc;
    if (static_cast<size_t>(npc) <= names.size()) rival->PlayerName = race->names[static_cast<size_t>(names[npc - 1])];
    // A rival without a config row still joins the list but gets no score moments, so the list
    // always ends up with five participants.
    if (static_cast<size_t>(npc) <= race->rivals.size()) {
      const auto& row = race->rivals[static_cast<size_t>(npc - 1)];
      // The random moments are stored with the rival, so its schedule stays the same for as long
      // as the list is kept.
      rival->AddScoreTimes.AddRange(RivalScoreMoments(row, race->startTime, race->endTime));
    }
    r.PlayerList.Add(rival);
  }
}

// Appends without clearing, so the list must be empty on entry or the chests would appear twice.
void FillEndlessTreasure(StorageCookEndlessTreasureActivity& r, const std::string& activityId) {
  auto chests = Ask(Sources().endlessTreasureChestIds, activityId);
  if (!chests) return;
  for (int id : *chests) {
    auto chest = std::make_shared<StorageCookEndlessTreasureData>();
    chest->Id = id;
    r.RewardsInfo.Add(chest);
  }
}

}  // namespace

namespace detail {

void ApplyCreationValues(StorageCookPiggyBank2022Activity& r, const std::string&) { r.DiscountIndex = -1; }

void ApplyCreationValues(StorageCookCollectionRankActivity& r, const std::string& activityId) {
  auto config = Ask(Sources().collectionRankRivals, activityId);
  // All checks run before the first robot is stored, so a bad config leaves the record without
  // robots instead of with part of them.
  if (!config || config->robotRowCount <= 0 || config->behaviours.empty()) {
    CorvaneKit::GameLog::LogError("CollectionRankActivity config is error !");
    return;
  }
  int wanted = 0;
  // A negative number counts as 0 here, which matches the loop below that creates no robots for
  // it. Without the clamp it would lower the total and leave too few ids for the other behaviours.
  for (auto& b : config->behaviours) wanted += std::max(b.number, 0);
  // User ids have to be distinct, so no more robots can be drawn than there are rows.
  if (wanted > config->robotRowCount) {
    CorvaneKit::GameLog::LogError("CollectionRankActivity config is error !");
    return;
  }
  std::vector<int> ids;
  if (config->drawUserIds) {
    ids = config->drawUserIds(wanted);
  } else {
    ids = DrawDistinct(config->robotRowCount, wanted);
    // DrawDistinct counts from 0; the shift turns the draw into ids 1..robotRowCount.
    for (int& id : ids) ++id;
  }
  // The loop below takes exactly this many ids through next, so a shorter list from drawUserIds
  // would be read past its end.
  if (static_cast<int>(ids.size()) != wanted) {
    CorvaneKit::GameLog::LogError("CollectionRankActivity config is error !");
    return;
  }
  size_t next = 0;
  for (auto& b : config->behaviours) {
    // Parsed once per behaviour, then drawn from separately for each robot. If the text is not a
    // valid range, the robots are still created and keep their default score.
    auto range = ParseRange(b.defaultScore);
    for (int i = 0; i < b.number; ++i) {
      auto robot = std::make_shared<StorageCookCollectionRankActivityRobot>();
      // Ids are handed out in order across the behaviours: with numbers 3 and 2, the first takes
      // ids[0] to ids[2] and the second ids[3] and ids[4].
      robot->UserId = ids[next++];
      robot->BehaviorId = b.id;
      robot->LastAddScoreTimeStamp = config->startTime;
      if (range) robot->Score = RandomInclusive(*range);
      // Keyed by the user id as text, so the number of robots only holds if the ids are distinct.
      r.Robots.Set(std::to_string(robot->UserId()), robot);
    }
  }
}

void ApplyCreationValues(StorageCookThanksGivingActivity& r, const std::string& activityId) {
  SetFreeCurrency(r.Leaves, ActivityRecordSources::Currency::FlipCardLeaves, activityId);
}

void ApplyCreationValues(StorageCookXmasActivity& r, const std::string& activityId) {
  SetFreeCurrency(r.Snow, ActivityRecordSources::Currency::XmasSnow, activityId);
  SetFreeCurrency(r.Bell, ActivityRecordSources::Currency::XmasBell, activityId);
  if (auto ids = Ask(Sources().xmasDecorationIds, activityId))
    for (int id : *ids) r.Decorations.Set(id, std::make_shared<StorageCookXmasActivityDecorations>());
}

void ApplyCreationValues(StorageCookEaster2020Activity& r, const std::string& activityId) {
  SetFreeCurrency(r.Bell, ActivityRecordSources::Currency::Easter2020Bell, activityId);
}

void ApplyCreationValues(StorageCookHalloween2020Activity& r, const std::string& activityId) {
  r.Level = 1;
  SetFreeCurrency(r.Bell, ActivityRecordSources::Currency::Halloween2020Bell, activityId);
}

void ApplyCreationValues(StorageCookChristmas2020Activity& r, const std::string& activityId) {
  r.Level = 1;
  SetFreeCurrency(r.Bell, ActivityRecordSources::Currency::Christmas2020Bell, activityId);
}

void ApplyCreationValues(StorageCookRogueLikeActivity& r, const std::string& activityId) {
  if (auto energy = Ask(Sources().rogueLikeMaxEnergy, activityId)) r.EnergyData->Energy = *energy;
  // Stamped even when the maximum energy is unknown. On the device clock, a stamp of 0 would mean
  // 1970 and not the moment of creation.
  r.EnergyData->LastAutoAddEnergyTime = ServerTimeMs();
}

void ApplyCreationValues(StorageCookExpressCompete2021Activity& r, const std::string& activityId) {
  BuildExpressParticipants(r, activityId);
}

void ApplyCreationValues(StorageCookHalloween2021Activity& r, const std::string& activityId) {
  // involvedInActivityID "", joinedGame, popedRewardUI false and levelRandomIndex 0 are the defaults.
  if (auto coin = Ask(Sources().halloween2021FreeDecorationCoin, activityId)) r.DecorationCoin = *coin;
}

void ApplyCreationValues(StorageCookCommonBattlePassActivity& r, const std::string& activityId) {
  auto levels = Ask(Sources().battlePassRewardLevels, activityId);
  // Without the levels the list stays empty; otherwise it gets one cell per level, in the order
  // the source gives them.
  if (!levels) return;
  for (int level : *levels) {
    auto cell = std::make_shared<StorageCookCommonBattlePassRewardCell>();
    cell->Level = level;
    r.RewardLineCell.Add(cell);
  }
}

void ApplyCreationValues(StorageCookUpgradePackageActivity& r, const std::string& activityId) {
  // Levels, stars and the finished flag start at their defaults.
  if (auto id = Ask(Sources().magicBoxPackageId, activityId)) r.CurrentPackageID = *id;
}

void ApplyCreationValues(StorageCookEndlessTreasureActivity& r, const std::string& activityId) {
  FillEndlessTreasure(r, activityId);  // lastLogin starts at 0
}

void AfterCreated(StorageCookChristmas2020Activity&, const std::string& activityId) {
  ResetLevelEventNotices(activityId, "Christmas2020LastNoticeWindowOpenTime", 70001, 70007);
}

void AfterCreated(StorageCookHalloween2020Activity&, const std::string& activityId) {
  ResetLevelEventNotices(activityId, "Halloween2020LastNoticeWindowOpenTime", 60001, 60006);
}

void AfterCreated(StorageCookHalloween2021Activity&, const std::string&) {
  // The in-level guides of the event show again.
  if (StorageCook* cook = MainRecord()) {
    // Removing the entry is enough: StorageCook::IsGameGuideFinished adds a missing group back as
    // not finished.
    cook->GameGuideData.Remove("101");
    cook->GameGuideData.Remove("102");
  }
  // Stands outside the test above because RemoveGuideSteps looks up the main record itself.
  RemoveGuideSteps(600001, 600004);
}

// A level left after declining the revive, outside the game scene, is over.
void RepairOnAccess(StorageCookRogueLikeActivity& r, const std::string&) {
  // Acts only when both flags are set and the scene is known not to be the game scene. With
  // inGameScene unset the record is left alone, since the level might still be running. Clearing
  // the two flags below makes the next access stop here.
  if (!r.InLevel() || !r.GiveUpRevive() || !Sources().inGameScene || Sources().inGameScene()) return;
  r.InLevel = false;
  r.GiveUpRevive = false;
  r.LastBuffUnlock = false;
  r.RefreshByDiamond = false;
  r.LastFinishedLevel = 0;
  r.SelectedBuffId = 0;
  r.GenerateActivityLevelId = 0;
  // The state of the run is emptied along with the flags; EnergyData is not touched, so the
  // player's energy survives the reset.
  r.Buffs.Clear();
  r.BuffLeftTimes.Clear();
  r.RandomBuffs.Clear();
  r.LevelConfigJson = "";
  r.TimeLineConfigJson = "";
}

void RepairOnAccess(StorageCookExpressCompete2021Activity& r, const std::string& activityId) {
  // An empty list means the config was not available when it was last built. A filled list is
  // never rebuilt here, which would discard the stored participants.
  if (r.PlayerList.Count() == 0) BuildExpressParticipants(r, activityId);
}

void RepairOnAccess(StorageCookEndlessTreasureActivity& r, const std::string& activityId) {
  // Catches up once the chest ids are known; the count test also meets the need of
  // FillEndlessTreasure for an empty list.
  if (r.RewardsInfo.Count() == 0) FillEndlessTreasure(r, activityId);
}

}  // namespace detail

namespace {
// Gives every record kind the same signature, with the result converted to the base class, so that
// the functions fit in one table.
template <class R>
std::shared_ptr<StorageBase> MakeRecord(StorageCookActivity& holder, const std::string& activityId) {
  return GetOrCreateActivityRecord<R>(holder, activityId);
}
}  // namespace

// The type only selects the maker and is not passed on, so types that share a record kind, such as
// the ten mapped to StorageCookThanksGivingActivity, are told apart by activityId alone. A new
// event type needs a row in the table.
std::shared_ptr<StorageBase> GetOrCreateActivityRecord(StorageCookActivity& holder, EActivityType type,
                                                       const std::string& activityId) {
  using Make = std::shared_ptr<StorageBase> (*)(StorageCookActivity&, const std::string&);
  using T = EActivityType;
  // The event types each record kind serves; no-fail challenge and endless mode have no model.
  static const std::unordered_map<T, Make> table = {
      {T::OPS_EVENT_TYPE_PIGGY_BANK, &MakeRecord<StorageCookPiggyBankActivity>},
      {T::OPS_EVENT_TYPE_NEW_PIGGY_BANK, &MakeRecord<StorageCookPiggyBankActivity>},
      {T::OPS_EVENT_TYPE_PIGGY_BANK_2022, &MakeRecord<StorageCookPiggyBank2022Activity>},
      {T::OPS_EVENT_TYPE_WIN_STREAK, &MakeRecord<StorageCookWinStreakActivity>},
      {T::OPS_EVENT_TYPE_MYSTERY_BOX, &MakeRecord<StorageCookMysteryBoxActivity>},
      {T::OPS_EVENT_TYPE_COLLECTION_RANK, &MakeRecord<StorageCookCollectionRankActivity>},
      {T::OPS_EVENT_TYPE_COMBO_MASTER, &MakeRecord<StorageCookComboMasterActivity>},
      {T::OPS_EVENT_TYPE_HALLOWEEN_CANDY, &MakeRecord<StorageCookHalloweenCandyActivity>},
      {T::OPS_EVENT_TYPE_THANKS_GIVING, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_SPRING, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_VALENTINE, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_SPRINGPICNIC, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_BEACH_PARTY, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_CHILDRENS_DAY, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_CIRCUS_FESTIVAL, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_WESTERN, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_WEIGH_ANCHOR, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_VALENTINES2021, &MakeRecord<StorageCookThanksGivingActivity>},
      {T::OPS_EVENT_TYPE_XMAS, &MakeRecord<StorageCookXmasActivity>},
      {T::OPS_EVENT_TYPE_EASTER, &MakeRecord<StorageCookEaster2020Activity>},
      {T::OPS_EVENT_TYPE_MONTH_CARD, &MakeRecord<StorageCookMonthCardActivity>},
      {T::OPS_EVENT_TYPE_PIGGY_RAID, &MakeRecord<StorageCookLegendPiggyBankActivity>},
      {T::OPS_EVENT_TYPE_HALLOWEEN2020, &MakeRecord<StorageCookHalloween2020Activity>},
      {T::OPS_EVENT_TYPE_CHRISTMAS2020, &MakeRecord<StorageCookChristmas2020Activity>},
      {T::OPS_EVENT_TYPE_ROGUELIKE, &MakeRecord<StorageCookRogueLikeActivity>},
      {T::OPS_EVENT_TYPE_DESSERT_RUSH, &MakeRecord<StorageCookDessertRushActivity>},
      {T::OPS_EVENT_TYPE_HAMBURGER_RUSH, &MakeRecord<StorageCookHamburgerRushActivity>},
      {T::OPS_EVENT_TYPE_COLOR_RUSH, &MakeRecord<StorageCookColorRushActivity>},
      {T::OPS_EVENT_TYPE_FOOD_FESTIVAL, &MakeRecord<StorageCookFoodFestivalActivity>},
      {T::OPS_EVENT_TYPE_FIVE_OFFERS, &MakeRecord<StorageCookFiveOffersActivity>},
      {T::OPS_EVENT_TYPE_LIMIT_OFFERS, &MakeRecord<StorageCookLimitOffersActivity>},
      {T::OPS_EVENT_TYPE_FIVE_OFFERS_2022, &MakeRecord<StorageCookFiveOffers2022Activity>},
      {T::OPS_EVENT_TYPE_WEEKLY_DIAMOND, &MakeRecord<StorageCookWeeklyDiamondsActivity>},
      {T::OPS_EVENT_TYPE_EXPRESSCOMPETE2021, &MakeRecord<StorageCookExpressCompete2021Activity>},
      {T::OPS_EVENT_TYPE_HALLOWEEN2021, &MakeRecord<StorageCookHalloween2021Activity>},
      {T::OPS_EVENT_TYPE_UPGRADEPACKAGE, &MakeRecord<StorageCookUpgradePackageActivity>},
      {T::OPS_EVENT_TYPE_ENDLESSTREASURE, &MakeRecord<StorageCookEndlessTreasureActivity>},
      {T::OPS_EVENT_TYPE_COMMON_BATTLEPASS, &MakeRecord<StorageCookCommonBattlePassActivity>},
  };
  auto it = table.find(type);
  // A type without a row gives nullptr and creates nothing, so callers have to test the result.
  return it == table.end() ? nullptr : it->second(holder, activityId);
}

std::optional<int> LookupActivitySegment(StorageDictionary<std::string, int>& segments, const std::string& key,
                                         const std::vector<int>& rowIds, const std::function<int()>& choose) {
  // Leaves before touching the dictionary, so a stored choice outlives a moment when the rows are
  // not available.
  if (rowIds.empty()) return std::nullopt;
  int stored = 0;
  // A stored choice counts only while its row still exists. With 2 stored, rows {1, 2, 3} return
  // 2, but rows {4, 5} lead to a new choice that replaces it.
  if (segments.TryGetValue(key, stored) && std::find(rowIds.begin(), rowIds.end(), stored) != rowIds.end())
    return stored;
  // The result is stored without being compared with rowIds; a choice that is not among them is
  // returned now and made again on the next call.
  int chosen = choose();
  segments.Set(key, chosen);
  return chosen;
}

}  // namespace CorvaneKit::Storage
