// The event record holder: its dictionaries, the save forms (full and old
// saves), and the get-or-create of an instance's record with its key forms,
// creation values, side effects and repairs on access.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/BuildPaths.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;
using T = EActivityType;
using Currency = ActivityRecordSources::Currency;

namespace {

// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value. A
// missing fixture is reported by name first, and the parse of the empty stream then fails as well.
Json LoadFixture(const std::string& name) {
  std::ifstream in(std::string(build_paths::TestFixturesDir()) + "/events/" + name);
  EXPECT_TRUE(in.good()) << name;
  return Json::parse(in);
}

// The order counts: the holder's member list and the keys of its saved JSON are both compared with
// this list entry by entry, so a new dictionary goes in at the position where the holder has it.
const std::vector<std::string> kDictionaries = {
    "activityNoDieChallenge", "activityEndless", "activityPiggyBank", "activityPiggyBank2022",
    "activityPiggyBankUserGroup", "activityPiggyBankUserGroup2022", "activityWinStreak", "activityMysteryBox",
    "activityCollectionRank", "activityComboMaster", "activityHalloweenCandy", "activityThanksGiving",
    "activityXmas", "activityEaster2020", "activityMonthCard", "activityLegendPiggyBank", "activityHalloween2020",
    "activityChristmas2020", "activityRogueLike", "activityDessertRush", "activityHamburgerRush",
    "activityColorRush", "activityFootFestival", "activityFiveOffers", "activityLimitOffers",
    "activityFiveOffers2022", "activityFiveOffers2022Group", "activityWeeklyDiamonds",
    "activityExpressCompete2021", "activityHalloween2021", "activityCommonBattlePass", "activityUpgradePackage",
    "activityUpgradePackageUserGroup", "activityEndlessTreasure", "activityEndlessTreasureUserGroup"};
// These hold one int per instance, the chosen segment, where the others hold a record. The names
// must also stand in the full list above.
const std::set<std::string> kSegmentDictionaries = {
    "activityPiggyBankUserGroup", "activityPiggyBankUserGroup2022", "activityFiveOffers2022Group",
    "activityUpgradePackageUserGroup", "activityEndlessTreasureUserGroup"};

// A source that a test leaves unset plays the part of a config that is not loaded; the helpers
// below turn the sources on.
class StorageCookActivityTest : public testsupport::WorldTest {
 protected:
  StorageManager* M() { return StorageManager::Instance(); }
  ActivityRecordSources& Sources() { return ActivityRecordSources::Instance(); }

  // Every config source answering, with distinct values.
  void LoadAllConfigs() {
    // The amounts differ so that a mix-up of two currencies shows in the created record: Xmas snow
    // is 31 and Xmas bell 32. The switch has no default, which lets a compiler warn about a
    // currency without a case, and the return after it covers a value outside the enumeration.
    Sources().freeCurrency = [](Currency c, const std::string&) -> std::optional<int> {
      switch (c) {
        case Currency::FlipCardLeaves: return 12;
        case Currency::XmasSnow: return 31;
        case Currency::XmasBell: return 32;
        case Currency::Easter2020Bell: return 41;
        case Currency::Halloween2020Bell: return 51;
        case Currency::Christmas2020Bell: return 61;
      }
      return std::nullopt;
    };
    Sources().xmasDecorationIds = [](const std::string&) { return std::optional<std::vector<int>>({5, 9}); };
    Sources().halloween2021FreeDecorationCoin = [](const std::string&) { return std::optional<int>(77); };
    Sources().rogueLikeMaxEnergy = [](const std::string&) { return std::optional<int>(30); };
    Sources().battlePassRewardLevels = [](const std::string&) { return std::optional<std::vector<int>>({1, 2}); };
    Sources().magicBoxPackageId = [](const std::string&) { return std::optional<int>(8); };
    Sources().endlessTreasureChestIds = [](const std::string&) {
      return std::optional<std::vector<int>>({301, 302});
    };
  }
  void SetServerTime(int64_t ms) {
    Sources().serverTimeMs = [ms] { return ms; };
  }
};

// ---- the holder and its save forms ----

TEST_F(StorageCookActivityTest, HolderHasItsThirtyFiveDictionariesNoneForcing) {
  StorageCookActivity holder;
  std::vector<std::string> keys;
  for (StorageMember* m : holder.Members()) {
    keys.push_back(m->Key());
    bool segment = dynamic_cast<StorageDictionary<std::string, int>*>(m) != nullptr;
    EXPECT_EQ(segment, kSegmentDictionaries.count(m->Key()) > 0) << m->Key();
    M()->SetSyncForce(false);
    // Resetting an empty container still counts as one change while resetting a new nested record
    // counts as none, so a step of exactly one shows that the member is a container.
    uint64_t before = M()->LocalVersion();
    m->Reset();
    EXPECT_EQ(M()->LocalVersion(), before + 1) << m->Key() << " is not a container";
    EXPECT_FALSE(M()->SyncForce()) << m->Key();
    EXPECT_FALSE(M()->SyncForceRemote()) << m->Key();
  }
  EXPECT_EQ(keys, kDictionaries);
}

TEST_F(StorageCookActivityTest, FullFixtureRoundTripsWithEveryKey) {
  Json fixture = LoadFixture("activity_full.json");
  // Looking up a missing key in this non-const JSON inserts a null whose size is 0, so an absent
  // dictionary fails here too. Two entries per dictionary make sure that more than one key
  // survives.
  for (auto& key : kDictionaries) ASSERT_EQ(fixture[key].size(), 2u) << "the fixture covers " << key;
  StorageCookActivity holder;
  uint64_t before = M()->LocalVersion();
  holder.FromJson(fixture);
  EXPECT_EQ(M()->LocalVersion(), before) << "reading reports nothing";
  Json local = holder.ToJson(false);
  // Compared inside EXPECT_TRUE so that a failure prints the JSON patch between the two and not
  // both documents in full.
  EXPECT_TRUE(local == fixture) << Json::diff(fixture, local).dump(1);
  Json server = holder.ToJson(true);
  EXPECT_TRUE(server == fixture) << Json::diff(fixture, server).dump(1);
  // And again through text, as the save map travels.
  StorageCookActivity again;
  again.FromJson(Json::parse(local.dump()));
  EXPECT_TRUE(again.ToJson(false) == fixture);
}

TEST_F(StorageCookActivityTest, OldSaveWithMissingAndNullMembersReadsWithDefaults) {
  StorageCookActivity holder;
  holder.FromJson(LoadFixture("activity_old.json"));

  ASSERT_EQ(holder.ActivityPiggyBank.Count(), 1) << "a null entry is skipped";
  auto piggy = holder.ActivityPiggyBank["Activity_1"];
  EXPECT_FALSE(piggy->NowDataId.IsNull());
  EXPECT_EQ(piggy->NowDataId(), "");
  EXPECT_EQ(piggy->NowPiggyListId(), 4);
  EXPECT_EQ(piggy->OpenState.Count(), 0);
  ASSERT_EQ(piggy->AllPiggyBankData.Count(), 1);
  EXPECT_EQ(piggy->AllPiggyBankData["1001"]->DiamondData(), 12);
  EXPECT_EQ(piggy->AllPiggyBankData["1001"]->EndTimestamp(), 0);

  auto rogue = holder.ActivityRogueLike["Activity_7"];
  EXPECT_TRUE(rogue->InLevel());
  EXPECT_EQ(rogue->EnergyData->Energy(), 0);
  EXPECT_EQ(rogue->Buffs.Count(), 1);
  EXPECT_EQ(rogue->Buffs[3], 2);

  auto h21 = holder.ActivityHalloween2021["h21"];
  EXPECT_TRUE(h21->LevelResult.ContainsKey(3)) << "a won level is marked by its key; the value is 0";
  EXPECT_EQ(h21->LevelResult[3], 0);
  EXPECT_FALSE(h21->InvolvedInActivityID.IsNull());

  auto race = holder.ActivityExpressCompete2021["e1"];
  ASSERT_EQ(race->PlayerList.Count(), 1);
  EXPECT_EQ(race->PlayerList[0]->PlayerName(), "Ann");
  EXPECT_EQ(race->PlayerList[0]->AddScoreTimes.Items(), std::vector<uint64_t>{5});
  EXPECT_EQ(race->TotalScore(), 0u);

  auto pass = holder.ActivityCommonBattlePass["Activity_3"];
  EXPECT_EQ(pass->Exp(), 0) << "a value of the wrong type is ignored";
  EXPECT_EQ(pass->Level(), 1);
  // One bad value costs only its own member: the reward line of the same record is still read.
  ASSERT_EQ(pass->RewardLineCell.Count(), 1);
  EXPECT_EQ(pass->RewardLineCell[0]->Level(), 2);

  EXPECT_EQ(holder.ActivityUpgradePackageUserGroup.Count(), 1);
  EXPECT_EQ(holder.ActivityUpgradePackageUserGroup["Activity_9"], 4);
  EXPECT_EQ(holder.ActivityXmas.Count(), 0);

  // Written back: every dictionary present, unknown members dropped, each
  // record complete with its defaults.
  Json out = holder.ToJson(false);
  std::vector<std::string> keys;
  for (auto& [k, v] : out.items()) keys.push_back(k);
  EXPECT_EQ(keys, kDictionaries);
  // Starting from a default record keeps the expectation complete when the record gains members.
  // The entry "1001" has to be spelled out in full, because the patch adds the object as given and
  // knows nothing of its defaults.
  Json piggyExpected = StorageCookPiggyBankActivity().ToJson(false);
  piggyExpected.merge_patch(Json::parse(R"({"nowPiggyListId": 4, "allPiggyBankData": {"1001": {
      "cliamRewardData": false, "diamondData": 12, "lastDiamondData": 0, "oldManOpenState": false,
      "endTimestamp": 0, "callOldMan": false}}})"));
  EXPECT_EQ(out["activityPiggyBank"]["Activity_1"], piggyExpected);
  EXPECT_EQ(out["activityRogueLike"]["Activity_7"].size(), StorageCookRogueLikeActivity().Members().size());
}

// ---- get-or-create ----

struct KeyCase {
  T type;
  const char* dictionary;
  const char* key;  // for the activity id "A7"
};
// Two key forms occur, "Activity_" followed by the id and the bare id, and which one applies
// depends on the type. Records in stored saves are looked up by these texts, so a type that
// changed its form would no longer find its record and would create a new one beside it. Ten types
// share activityThanksGiving and two share activityPiggyBank.
const std::vector<KeyCase> kKeyCases = {
    {T::OPS_EVENT_TYPE_PIGGY_BANK, "activityPiggyBank", "Activity_A7"},
    {T::OPS_EVENT_TYPE_NEW_PIGGY_BANK, "activityPiggyBank", "Activity_A7"},
    {T::OPS_EVENT_TYPE_PIGGY_BANK_2022, "activityPiggyBank2022", "Activity_A7"},
    {T::OPS_EVENT_TYPE_WIN_STREAK, "activityWinStreak", "Activity_A7"},
    {T::OPS_EVENT_TYPE_MYSTERY_BOX, "activityMysteryBox", "Activity_A7"},
    {T::OPS_EVENT_TYPE_COLLECTION_RANK, "activityCollectionRank", "Activity_A7"},
    {T::OPS_EVENT_TYPE_COMBO_MASTER, "activityComboMaster", "Activity_A7"},
    {T::OPS_EVENT_TYPE_HALLOWEEN_CANDY, "activityHalloweenCandy", "Activity_A7"},
    {T::OPS_EVENT_TYPE_THANKS_GIVING, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_SPRING, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_VALENTINE, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_SPRINGPICNIC, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_BEACH_PARTY, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_CHILDRENS_DAY, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_CIRCUS_FESTIVAL, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_WESTERN, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_WEIGH_ANCHOR, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_VALENTINES2021, "activityThanksGiving", "A7"},
    {T::OPS_EVENT_TYPE_XMAS, "activityXmas", "A7"},
    {T::OPS_EVENT_TYPE_EASTER, "activityEaster2020", "A7"},
    {T::OPS_EVENT_TYPE_MONTH_CARD, "activityMonthCard", "Activity_A7"},
    {T::OPS_EVENT_TYPE_PIGGY_RAID, "activityLegendPiggyBank", "Activity_A7"},
    {T::OPS_EVENT_TYPE_HALLOWEEN2020, "activityHalloween2020", "Activity_A7"},
    {T::OPS_EVENT_TYPE_CHRISTMAS2020, "activityChristmas2020", "Activity_A7"},
    {T::OPS_EVENT_TYPE_ROGUELIKE, "activityRogueLike", "Activity_A7"},
    {T::OPS_EVENT_TYPE_DESSERT_RUSH, "activityDessertRush", "Activity_A7"},
    {T::OPS_EVENT_TYPE_HAMBURGER_RUSH, "activityHamburgerRush", "Activity_A7"},
    {T::OPS_EVENT_TYPE_COLOR_RUSH, "activityColorRush", "Activity_A7"},
    {T::OPS_EVENT_TYPE_FOOD_FESTIVAL, "activityFootFestival", "Activity_A7"},
    {T::OPS_EVENT_TYPE_FIVE_OFFERS, "activityFiveOffers", "Activity_A7"},
    {T::OPS_EVENT_TYPE_LIMIT_OFFERS, "activityLimitOffers", "Activity_A7"},
    {T::OPS_EVENT_TYPE_FIVE_OFFERS_2022, "activityFiveOffers2022", "Activity_A7"},
    {T::OPS_EVENT_TYPE_WEEKLY_DIAMOND, "activityWeeklyDiamonds", "Activity_A7"},
    {T::OPS_EVENT_TYPE_EXPRESSCOMPETE2021, "activityExpressCompete2021", "A7"},
    {T::OPS_EVENT_TYPE_HALLOWEEN2021, "activityHalloween2021", "A7"},
    {T::OPS_EVENT_TYPE_UPGRADEPACKAGE, "activityUpgradePackage", "Activity_A7"},
    {T::OPS_EVENT_TYPE_ENDLESSTREASURE, "activityEndlessTreasure", "A7"},
    {T::OPS_EVENT_TYPE_COMMON_BATTLEPASS, "activityCommonBattlePass", "Activity_A7"},
};

TEST_F(StorageCookActivityTest, GetOrCreateUsesEachDictionaryAndKeyForm) {
  for (auto& c : kKeyCases) {
    SCOPED_TRACE(c.dictionary + std::string(" ") + std::to_string(static_cast<int>(c.type)));
    // A new holder for each type, so an entry in any dictionary can only come from the call under
    // test.
    StorageCookActivity holder;
    auto record = GetOrCreateActivityRecord(holder, c.type, "A7");
    ASSERT_NE(record, nullptr);
    Json out = holder.ToJson(false);
    for (auto& key : kDictionaries) {
      if (key == c.dictionary) {
        ASSERT_EQ(out[key].size(), 1u);
        EXPECT_TRUE(out[key].contains(c.key)) << out[key].dump();
      } else {
        EXPECT_TRUE(out[key].empty()) << key;
      }
    }
    // Found again, not replaced.
    uint64_t before = M()->LocalVersion();
    // The same pointer shows that the stored record is returned, and the unchanged version that
    // the second access writes nothing to it.
    EXPECT_EQ(GetOrCreateActivityRecord(holder, c.type, "A7"), record);
    EXPECT_EQ(M()->LocalVersion(), before);
  }
  // Types without a record here create nothing.
  for (T none :
       {T::OPS_EVENT_TYPE_NO_DIE_CHALLENGE, T::OPS_EVENT_TYPE_ENDLESS, static_cast<T>(23), static_cast<T>(3)}) {
    StorageCookActivity holder;
    // The holder does have dictionaries for the two named types, but this call returns null for
    // them and leaves them empty, as it does for the two bare numbers. Callers have to expect
    // null.
    EXPECT_EQ(GetOrCreateActivityRecord(holder, none, "A7"), nullptr);
    Json out = holder.ToJson(false);
    for (auto& [k, v] : out.items()) EXPECT_TRUE(v.empty()) << k;
  }
}

TEST_F(StorageCookActivityTest, InstancesAndPhasesShareOrSeparateRecordsByKey) {
  StorageCookActivity holder;
  // The joined test sees a record only once the instance was entered.
  EXPECT_EQ(FindActivityRecord<StorageCookWinStreakActivity>(holder, "w1"), nullptr);
  auto first = GetOrCreateActivityRecord<StorageCookWinStreakActivity>(holder, "w1");
  EXPECT_EQ(FindActivityRecord<StorageCookWinStreakActivity>(holder, "w1"), first);
  EXPECT_EQ(holder.ActivityWinStreak.Count(), 1);

  // A second instance starts afresh; the count is the round of its analytics.
  auto c1 = GetOrCreateActivityRecord<StorageCookChristmas2020Activity>(holder, "c1");
  // Set before the second instance is created: if the two shared a record, c2 would show level 6
  // and bell 40 and not its own starting values, level 1 and bell 0.
  c1->Level = 6;
  c1->Bell = 40;
  auto c2 = GetOrCreateActivityRecord<StorageCookChristmas2020Activity>(holder, "c2");
  EXPECT_NE(c1, c2);
  EXPECT_EQ(c2->Level(), 1);
  EXPECT_EQ(c2->Bell(), 0);
  EXPECT_EQ(holder.ActivityChristmas2020.Count(), 2);
  EXPECT_EQ(holder.ActivityChristmas2020["Activity_c1"]->Level(), 6);

  // Snow and bell phases of one Xmas event, and flip-card events of any type, meet by activity id.
  EXPECT_EQ(GetOrCreateActivityRecord(holder, T::OPS_EVENT_TYPE_XMAS, "x1"),
            GetOrCreateActivityRecord<StorageCookXmasActivity>(holder, "x1"));
  auto spring = GetOrCreateActivityRecord(holder, T::OPS_EVENT_TYPE_SPRING, "f1");
  EXPECT_EQ(GetOrCreateActivityRecord(holder, T::OPS_EVENT_TYPE_WESTERN, "f1"), spring);
  GetOrCreateActivityRecord(holder, T::OPS_EVENT_TYPE_WESTERN, "f2");
  EXPECT_EQ(holder.ActivityThanksGiving.Count(), 2);
}

// Creation values against the record's defaults: without the configs, then with them.
TEST_F(StorageCookActivityTest, CreationValuesWithAndWithoutConfig) {
  struct Case {
    T type;
    const char* notLoaded;  // merge patch over the defaults
    const char* loaded;
  };
  // An empty patch states that the record keeps its defaults. Some values do not depend on a
  // config, such as discountIndex -1, level 1 and the energy time, and so stand in both columns.
  const std::vector<Case> cases = {
      {T::OPS_EVENT_TYPE_PIGGY_BANK, "{}", "{}"},
      {T::OPS_EVENT_TYPE_PIGGY_BANK_2022, R"({"discountIndex": -1})", R"({"discountIndex": -1})"},
      {T::OPS_EVENT_TYPE_WIN_STREAK, "{}", "{}"},
      {T::OPS_EVENT_TYPE_COMBO_MASTER, "{}", "{}"},
      {T::OPS_EVENT_TYPE_THANKS_GIVING, "{}", R"({"leaves": 12})"},
      {T::OPS_EVENT_TYPE_VALENTINES2021, "{}", R"({"leaves": 12})"},
      {T::OPS_EVENT_TYPE_XMAS, "{}",
       R"({"snow": 31, "bell": 32, "decorations": {"5": {"unLocked": false}, "9": {"unLocked": false}}})"},
      {T::OPS_EVENT_TYPE_EASTER, "{}", R"({"bell": 41})"},
      {T::OPS_EVENT_TYPE_HALLOWEEN2020, R"({"level": 1})", R"({"level": 1, "bell": 51})"},
      {T::OPS_EVENT_TYPE_CHRISTMAS2020, R"({"level": 1})", R"({"level": 1, "bell": 61})"},
      {T::OPS_EVENT_TYPE_ROGUELIKE, R"({"energyData": {"lastAutoAddEnergyTime": 1700000000000}})",
       R"({"energyData": {"energy": 30, "lastAutoAddEnergyTime": 1700000000000}})"},
      {T::OPS_EVENT_TYPE_HALLOWEEN2021, "{}", R"({"decorationCoin": 77})"},
      {T::OPS_EVENT_TYPE_COMMON_BATTLEPASS, "{}",
       R"({"rewardLineCell": [{"level": 1, "freeRewardState": 0, "goldenRewardState": 0},
                              {"level": 2, "freeRewardState": 0, "goldenRewardState": 0}]})"},
      {T::OPS_EVENT_TYPE_UPGRADEPACKAGE, "{}", R"({"currentPackageID": 8})"},
      {T::OPS_EVENT_TYPE_ENDLESSTREASURE, "{}",
       R"({"rewardsInfo": [{"id": 301, "isGet": false}, {"id": 302, "isGet": false}]})"},
      {T::OPS_EVENT_TYPE_EXPRESSCOMPETE2021, "{}", nullptr},  // built only with its config (below)
  };
  // Fixes the energy time to an exact value; without a server time the device clock would be used
  // and could not be compared.
  SetServerTime(1700000000000);
  // The order matters: nothing in the loop unloads the configs again, so the pass without them has
  // to come first.
  for (bool loaded : {false, true}) {
    if (loaded) LoadAllConfigs();
    for (auto& c : cases) {
      const char* patch = loaded ? c.loaded : c.notLoaded;
      if (!patch) continue;
      SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (loaded ? " loaded" : " not loaded"));
      StorageCookActivity holder;
      auto record = GetOrCreateActivityRecord(holder, c.type, "A7");
      ASSERT_NE(record, nullptr);
      // Taken before Clear, which then turns the same record into its defaults. That way the
      // defaults are had for any record type without naming its class here.
      Json got = record->ToJson(false);
      record->Clear();
      Json expected = record->ToJson(false);
      expected.merge_patch(Json::parse(patch));
      EXPECT_TRUE(got == expected) << Json::diff(expected, got).dump();
    }
  }
}

TEST_F(StorageCookActivityTest, RogueLikeEnergyTimeFallsBackToTheDeviceClock) {
  StorageCookActivity holder;
  // No server time is set here. The lower bound is read before the call, and a minute of room
  // above keeps a slow run from failing.
  auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch()).count();
  auto r = GetOrCreateActivityRecord<StorageCookRogueLikeActivity>(holder, "r1");
  EXPECT_GE(r->EnergyData->LastAutoAddEnergyTime(), before);
  EXPECT_LE(r->EnergyData->LastAutoAddEnergyTime(), before + 60000);
}

TEST_F(StorageCookActivityTest, CollectionRankRivalsAreDrawnOnce) {
  using Setup = ActivityRecordSources::CollectionRankRivals;
  Sources().collectionRankRivals = [](const std::string&) {
    // The setup offers 5 robot rows and two groups: two rivals with behaviour 1 and a score
    // between 10 and 20, then one with behaviour 2 and a range that cannot be parsed. That makes 2
    // + 1 = 3 rivals out of 5 rows.
    return std::optional<Setup>(Setup{5, {{1, 2, "10,20"}, {2, 1, "bad"}}, 1000, {}});
  };
  StorageCookActivity holder;
  auto r = GetOrCreateActivityRecord<StorageCookCollectionRankActivity>(holder, "c1");
  ASSERT_EQ(r->Robots.Count(), 3);
  std::set<int> users;
  int index = 0;
  // The draw is random, so ranges are checked and not exact values. The position stays fixed,
  // though: rivals come in the order of the groups, so the first two belong to the first group.
  for (auto& [key, robot] : r->Robots) {
    users.insert(robot->UserId());
    EXPECT_EQ(key, std::to_string(robot->UserId()));
    EXPECT_GE(robot->UserId(), 1);
    EXPECT_LE(robot->UserId(), 5);
    EXPECT_EQ(robot->LastAddScoreTimeStamp(), 1000u);
    EXPECT_EQ(robot->AddScoreOneDay(), 0);
    if (index++ < 2) {
      EXPECT_EQ(robot->BehaviorId(), 1);
      EXPECT_GE(robot->Score(), 10);
      EXPECT_LE(robot->Score(), 20);
    } else {
      EXPECT_EQ(robot->BehaviorId(), 2);
      EXPECT_EQ(robot->Score(), 0) << "an unparsable range leaves the score at 0";
    }
  }
  EXPECT_EQ(users.size(), 3u) << "rivals draw distinct robot rows";
  // Not drawn again on a later access.
  r->Robots.Clear();
  // An emptied rival list stays empty because the draw belongs to the creation of the record,
  // unlike the race's participants and the treasure line, which are built again when found empty.
  GetOrCreateActivityRecord<StorageCookCollectionRankActivity>(holder, "c1");
  EXPECT_EQ(r->Robots.Count(), 0);
}

TEST_F(StorageCookActivityTest, CollectionRankWithBadConfigHasNoRivalsAndLogs) {
  using Setup = ActivityRecordSources::CollectionRankRivals;
  // In turn: no config at all, 0 robot rows, no groups, and 2 rows for 2 + 1 = 3 rivals, where
  // distinct rows cannot be given to all of them.
  const std::vector<std::optional<Setup>> bad = {
      std::nullopt, Setup{0, {{1, 1, "1,2"}}, 0, {}}, Setup{5, {}, 0, {}}, Setup{2, {{1, 2, "1,2"}, {2, 1, "1,2"}}, 0, {}}};
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetEnabled(true);
  engine::Debug::SetHandler(log);
  for (size_t i = 0; i < bad.size(); ++i) {
    Sources().collectionRankRivals = [&, i](const std::string&) { return bad[i]; };
    log->entries.clear();
    // The holder is new each time because rivals are drawn only when a record is created; a record
    // found from the pass before would log nothing.
    StorageCookActivity holder;
    auto r = GetOrCreateActivityRecord<StorageCookCollectionRankActivity>(holder, "c1");
    EXPECT_EQ(r->Robots.Count(), 0) << i;
    EXPECT_EQ(holder.ActivityCollectionRank.Count(), 1) << "the record is still created";
    EXPECT_TRUE(log->Contains("CollectionRankActivity config is error !")) << i;
  }
  engine::Debug::SetHandler(nullptr);
}

TEST_F(StorageCookActivityTest, ExpressRaceParticipantsAreBuiltAndRebuiltWhenEmpty) {
  using Race = ActivityRecordSources::ExpressRace;
  const int64_t start = 1000000000000, day = 86400000;
  // One player, five names for four rivals, and an event of two days. The first number in each
  // pair is the score changes a day; the last rival's 0 tests the fallback to one.
  Race race{"Me", "fb-42", {"Ann", "Bob", "Cid", "Dee", "Eve"}, {{2, 3600}, {2, 3600}, {2, 3600}, {0, 3600}},
            start, start + 2 * day};
  StorageCookActivity holder;
  // Without the config the list waits for a later access.
  auto r = GetOrCreateActivityRecord<StorageCookExpressCompete2021Activity>(holder, "e1");
  EXPECT_EQ(r->PlayerList.Count(), 0);
  Sources().expressRace = [&](const std::string&) { return std::optional<Race>(race); };
  M()->SetSyncForce(false);
  EXPECT_EQ(GetOrCreateActivityRecord<StorageCookExpressCompete2021Activity>(holder, "e1"), r);
  ASSERT_EQ(r->PlayerList.Count(), 5);
  EXPECT_TRUE(M()->SyncForce()) << "the participant list saves at once";

  // The player is at index 0 and the rivals at 1 to 4, the same numbers as their NpcID, which is
  // why the loop below can index the list by npc.
  auto& me = *r->PlayerList[0];
  EXPECT_TRUE(me.Isme());
  EXPECT_EQ(me.PlayerName(), "Me");
  EXPECT_EQ(me.HeadIconID(), "fb-42");
  EXPECT_EQ(me.NpcID(), 0);
  EXPECT_EQ(me.AddScoreTimes.Count(), 0);
  std::set<std::string> names;
  for (int npc = 1; npc <= 4; ++npc) {
    auto& rival = *r->PlayerList[npc];
    EXPECT_FALSE(rival.Isme());
    EXPECT_EQ(rival.NpcID(), npc);
    EXPECT_EQ(rival.HeadIconID(), "");
    EXPECT_EQ(rival.Score(), 0u);
    names.insert(rival.PlayerName());
    // Two changes a day: 12 h slots, one moment in each slot that ends by the
    // event's end; a row with 0 changes counts as one a day.
    const int64_t slot = npc == 4 ? day : day / 2, h = 3600000;
    const auto& moments = rival.AddScoreTimes.Items();
    ASSERT_EQ(moments.size(), npc == 4 ? 2u : 4u) << npc;
    for (size_t i = 0; i < moments.size(); ++i) {
      // The bounds keep an hour free at both ends of the slot. For the second moment of a rival
      // with 12 h slots, lo is start + 1 h + 12 h = start + 13 h and the upper bound is lo + 10 h
      // = start + 23 h, inside the slot from 12 h to 24 h.
      int64_t lo = start + h + static_cast<int64_t>(i) * slot;
      EXPECT_GE(static_cast<int64_t>(moments[i]), lo);
      EXPECT_LT(static_cast<int64_t>(moments[i]), lo + slot - 2 * h);
    }
  }
  // Four rivals draw from five names, so one name is left over and a set of four leaves no room
  // for a repeat.
  EXPECT_EQ(names.size(), 4u) << "no name twice";
  for (auto& n : names) EXPECT_NE(std::find(race.names.begin(), race.names.end(), n), race.names.end()) << n;

  // A non-empty list stays; a list found empty (e.g. from an old save) is built again.
  r->PlayerList[1]->Score = 99;
  GetOrCreateActivityRecord<StorageCookExpressCompete2021Activity>(holder, "e1");
  EXPECT_EQ(r->PlayerList[1]->Score(), 99u);
  StorageCookActivity loaded;
  loaded.FromJson(Json::parse(R"({"activityExpressCompete2021": {"e1": {"playerList": [], "totalScore": 7}}})"));
  auto again = GetOrCreateActivityRecord<StorageCookExpressCompete2021Activity>(loaded, "e1");
  EXPECT_EQ(again->PlayerList.Count(), 5);
  // The rebuild touches the list alone; the score already in the save stays.
  EXPECT_EQ(again->TotalScore(), 7u);
}

TEST_F(StorageCookActivityTest, EndlessTreasureIsFilledAgainWhenFoundEmpty) {
  StorageCookActivity holder;
  auto r = GetOrCreateActivityRecord<StorageCookEndlessTreasureActivity>(holder, "t1");
  EXPECT_EQ(r->RewardsInfo.Count(), 0);
  LoadAllConfigs();
  GetOrCreateActivityRecord<StorageCookEndlessTreasureActivity>(holder, "t1");
  ASSERT_EQ(r->RewardsInfo.Count(), 2);
  // Marked as taken, because a line built a second time would have its isGet values back at false.
  r->RewardsInfo[0]->IsGet = true;
  GetOrCreateActivityRecord<StorageCookEndlessTreasureActivity>(holder, "t1");
  EXPECT_EQ(r->RewardsInfo.Count(), 2);
  EXPECT_TRUE(r->RewardsInfo[0]->IsGet()) << "a filled line is kept";
}

TEST_F(StorageCookActivityTest, RogueLikeLevelGivenUpOutsideTheGameSceneIsEndedOnAccess) {
  struct Case {
    bool inLevel, giveUp;
    std::optional<bool> inGameScene;  // nullopt: no scene source
    bool ended;
  };
  // One combination ends the level: in it, given up, and known to be outside the game scene. While
  // no source can tell the scene, the level is left alone.
  const std::vector<Case> cases = {{true, true, false, true},        {true, true, true, false},
                                   {true, false, false, false},      {false, true, false, false},
                                   {true, true, std::nullopt, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inLevel << c.giveUp << c.inGameScene.value_or(-1));
    // Cleared first, since a source from the case before would still answer in the case that is to
    // have none.
    Sources().inGameScene = nullptr;
    if (c.inGameScene) Sources().inGameScene = [v = *c.inGameScene] { return v; };
    StorageCookActivity holder;
    // The fields hold values other than their defaults, so both kinds of mistake show: one that
    // should be cleared and is not, and one that should stay and is cleared, such as
    // maxFinishedLevel 9 or the energy 3.
    holder.FromJson(Json::parse(R"({"activityRogueLike": {"Activity_r": {
        "lastFinishedLevel": 4, "maxFinishedLevel": 9, "lastBuffUnlock": true, "levelConfigJson": "{}",
        "timeLineConfigJson": "[]", "generateActivityLevelId": 5, "historyBuffs": [1, 2], "buffs": {"1": 1},
        "randomBuffs": [3, 4], "selectedBuffId": 2, "refreshByDiamond": true, "buffLeftTimes": {"1": 2},
        "energyData": {"energy": 3}, "stageRewardLevel": 2, "stageRewardExp": 11}}})"));
    auto r = holder.ActivityRogueLike["Activity_r"];
    r->InLevel = c.inLevel;
    r->GiveUpRevive = c.giveUp;
    Json before = r->ToJson(false);
    EXPECT_EQ(GetOrCreateActivityRecord<StorageCookRogueLikeActivity>(holder, "r"), r);
    Json after = r->ToJson(false);
    if (!c.ended) {
      EXPECT_EQ(after, before);
      continue;
    }
    // Starting from the snapshot, the patch names just the fields of the abandoned run. Whatever
    // it leaves out, like historyBuffs and the stage reward, has to come through unchanged.
    Json expected = before;
    expected.merge_patch(Json::parse(R"({"inLevel": false, "giveUpRevive": false, "lastBuffUnlock": false,
        "refreshByDiamond": false, "lastFinishedLevel": 0, "selectedBuffId": 0, "generateActivityLevelId": 0,
        "randomBuffs": [], "levelConfigJson": "", "timeLineConfigJson": ""})"));
    expected["buffs"] = Json::object();  // a merge patch cannot empty an object
    expected["buffLeftTimes"] = Json::object();
    EXPECT_TRUE(after == expected) << Json::diff(expected, after).dump();
  }
}

// ---- side effects on the main game record and the preferences ----

class StorageCookActivitySideEffectsTest : public StorageCookActivityTest {
 protected:
  void SetUp() override {
    StorageCookActivityTest::SetUp();
    cook = std::make_shared<StorageCook>();
    // Creating a record takes only the holder, so the main game record has to be registered here
    // for the side effects on its guide data to reach it.
    M()->Init({cook});
  }
  StorageCookActivity& Holder() { return cook->ActivityDataNew.Get(); }
  std::shared_ptr<StorageCook> cook;
};

TEST_F(StorageCookActivitySideEffectsTest, NewLevelEventInstanceShowsItsNoticesAndGuidesAgain) {
  struct Case {
    T type;
    std::string prefix;
    std::vector<int> steps, kept;
  };
  // Each event forgets its own guide steps and keeps the rest: Christmas drops 70001, 70004 and
  // 70007 from the list, Halloween drops 60001 and 60006. The step 60001 is therefore kept in one
  // case and dropped in the other.
  const std::vector<Case> cases = {
      {T::OPS_EVENT_TYPE_CHRISTMAS2020, "Christmas2020LastNoticeWindowOpenTime", {60001, 70001, 70004, 70007, 70008},
       {60001, 70008}},
      {T::OPS_EVENT_TYPE_HALLOWEEN2020, "Halloween2020LastNoticeWindowOpenTime", {60001, 60006, 60007, 70001},
       {60007, 70001}},
  };
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetEnabled(true);
  engine::Debug::SetHandler(log);
  for (auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    // An empty id must clear nothing, neither notices nor steps; a real id clears both.
    for (const char* id : {"", "L1"}) {
      cook->GuiderStepArray.Clear();
      cook->GuiderStepArray.AddRange(c.steps);
      // Five notice times are stored but only 0 to 3 are the event's to clear, so number 4 shows
      // that the clearing stops in time.
      for (int n = 0; n <= 4; ++n) engine::Preferences::SetString(c.prefix + std::to_string(n), "1");
      log->entries.clear();
      GetOrCreateActivityRecord(Holder(), c.type, id);
      bool cleared = *id != '\0';
      for (int n = 0; n < 4; ++n) EXPECT_EQ(engine::Preferences::HasKey(c.prefix + std::to_string(n)), !cleared);
      EXPECT_TRUE(engine::Preferences::HasKey(c.prefix + "4"));
      EXPECT_EQ(cook->GuiderStepArray.Items(), cleared ? c.kept : c.steps);
      EXPECT_EQ(log->Contains("Clear [L1] guide data!"), cleared);
      // Found again later: nothing is cleared a second time.
      cook->GuiderStepArray.AddRange(c.steps);
      // The steps are added again on purpose. Were they cleared a second time the count would
      // shrink; for Christmas with "L1" it has to be 2 kept + 5 added = 7.
      GetOrCreateActivityRecord(Holder(), c.type, id);
      EXPECT_EQ(cook->GuiderStepArray.Count(), static_cast<int>((cleared ? c.kept : c.steps).size() + c.steps.size()));
    }
  }
  engine::Debug::SetHandler(nullptr);
}

TEST_F(StorageCookActivitySideEffectsTest, NewHalloween2021InstanceResetsItsInLevelGuides) {
  // Of the three guides 101 and 102 go and 103 stays; of the four steps 600001 and 600004 go. The
  // kept ones show that the reset is not a plain clear.
  for (const char* g : {"101", "102", "103"}) cook->GameGuideData.Set(g, true);
  cook->GuiderStepArray.AddRange(std::vector<int>{600001, 600004, 600005, 70001});
  M()->SetSyncForce(false);
  GetOrCreateActivityRecord<StorageCookHalloween2021Activity>(Holder(), "h1");
  EXPECT_EQ(cook->GameGuideData.Keys(), std::vector<std::string>{"103"});
  EXPECT_EQ(cook->GuiderStepArray.Items(), (std::vector<int>{600005, 70001}));
  EXPECT_TRUE(M()->SyncForce()) << "the guide data saves at once";
  EXPECT_EQ(Holder().ActivityHalloween2021.Count(), 1);
}

// ---- segments ----

TEST_F(StorageCookActivityTest, SegmentIsChosenOncePerInstanceWhileItsRowExists) {
  StorageCookActivity holder;
  auto& segments = holder.ActivityUpgradePackageUserGroup;
  int chosen = 0;
  // Counts its calls, so the test can tell a new choice from a stored answer, which would be 3
  // either way.
  auto choose = [&] {
    ++chosen;
    return 3;
  };
  // With no rows there is nothing to choose from: the callback is not called and nothing is
  // stored, so a later lookup with rows can still choose.
  EXPECT_EQ(LookupActivitySegment(segments, "Activity_m", {}, choose), std::nullopt) << "no segment rows";
  EXPECT_EQ(segments.Count(), 0);
  EXPECT_EQ(LookupActivitySegment(segments, "Activity_m", {2, 3}, choose), 3);
  EXPECT_EQ(LookupActivitySegment(segments, "Activity_m", {2, 3}, choose), 3);
  EXPECT_EQ(chosen, 1);
  segments.Set("Activity_m", 9);  // a row that the config no longer has
  EXPECT_EQ(LookupActivitySegment(segments, "Activity_m", {2, 3}, choose), 3);
  EXPECT_EQ(segments["Activity_m"], 3);
  EXPECT_EQ(chosen, 2);
}

}  // namespace
