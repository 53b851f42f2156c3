// The per-event save records: exact members (key, order, type), zero defaults,
// the fields and containers that force a local save, Clear, and the behaviour
// of the forcing containers.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;

namespace {

using Check = bool (*)(const StorageMember*);
// Each instantiation is a plain function that converts to Check, so a table row can carry a type
// as data. The cast sees the member's dynamic type: Is<IntInt> is false for a
// StorageDictionary<int, bool>, while a class derived from T still passes.
template <class T>
bool Is(const StorageMember* m) {
  // A null result only means that the member has another type, so a mismatch becomes an ordinary
  // failed expectation instead of an exception.
  return dynamic_cast<const T*>(m) != nullptr;
}
// One expected row: the save key and a check for the member's type. Keys are string literals, so
// the raw pointer stays valid however often the tables are copied.
struct Member {
  const char* key;
  Check is;
};

using I = Field<int32_t>;
using U = Field<uint32_t>;
using L = Field<int64_t>;
using UL = Field<uint64_t>;
using B = Field<bool>;
using S = StringField;
using IntBool = StorageDictionary<int, bool>;
using IntInt = StorageDictionary<int, int>;
using StrBool = StorageDictionary<std::string, bool>;
using StrInt = StorageDictionary<std::string, int>;
using Ints = StorageList<int>;

// Every scalar of a record JSON set away from its zero default, nested records included.
void Bump(Json& j) {
  // The loop variable is a reference, so the assignments below write into j itself. Arrays match
  // no branch and an empty object has nothing to visit, so empty containers remain empty after the
  // bump.
  for (auto& [k, v] : j.items()) {
    // The value 1 fits each integer width used by the fields, signed or unsigned, so it comes back
    // unchanged from a load and save.
    if (v.is_boolean()) v = true;
    else if (v.is_number()) v = 1;
    else if (v.is_string()) v = "x";
    else if (v.is_object()) Bump(v);
  }
}

// True when every value is zero, false, "" or an empty container, recursively.
bool AllZero(const Json& j) {
  // Stops at the first value that isn't zero. The type test precedes each get, because reading a
  // JSON value as the wrong type throws.
  for (auto& [k, v] : j.items()) {
    if (v.is_boolean() && v.get<bool>()) return false;
    if (v.is_number() && v != 0) return false;
    if (v.is_string() && !v.get<std::string>().empty()) return false;
    // An array must have no elements at all; even [0] counts as not zero.
    if (v.is_array() && !v.empty()) return false;
    // An object may have keys as long as their values are zero, since a nested record is written
    // as an object: {"energy": 0, "lastAutoAddEnergyTime": 0} passes.
    if (v.is_object() && !AllZero(v)) return false;
  }
  return true;
}

// The tests work against the one StorageManager instance, whose force flags outlive a single
// change. Code that measures a change therefore has to clear the flag first.
class StorageEventRecordsTest : public testsupport::WorldTest {
 protected:
  StorageManager* M() { return StorageManager::Instance(); }

  // Checks the record's members against the table (key, order, type), its zero
  // defaults, and that exactly the `forcing` members ask for a local save (and
  // none for an upload) when they change.
  template <class R>
  void CheckRecord(const char* name, const std::vector<Member>& table, const std::set<std::string>& forcing) {
    // One test checks several records through this helper, so the trace puts the record's name on
    // each failure reported from here.
    SCOPED_TRACE(name);
    // This instance stays untouched and supplies the defaults; the one that gets loaded and reset
    // is a separate object.
    R fresh;
    const auto& members = fresh.Members();
    // This has to be an ASSERT because the loop indexes members by the table's size. On a mismatch
    // it leaves only this helper, and the calling test goes on with its next record.
    ASSERT_EQ(members.size(), table.size());
    // Comparing by position is what pins the order: two swapped members fail at both indexes even
    // though their keys and types all exist.
    for (size_t i = 0; i < table.size(); ++i) {
      EXPECT_STREQ(members[i]->Key(), table[i].key) << "member " << i;
      EXPECT_TRUE(table[i].is(members[i])) << "wrong type for " << table[i].key;
    }
    Json zero = fresh.ToJson(true);
    EXPECT_TRUE(AllZero(zero)) << zero.dump();

    // Bump changes its argument in place, so it gets a copy; the zero JSON is needed again for the
    // last comparison.
    Json bumped = zero;
    Bump(bumped);
    R r;
    // Loading the bumped JSON and writing it out again must give the same document, which shows
    // that each scalar is read and written under its own key, nested ones included.
    r.FromJson(bumped);
    EXPECT_EQ(r.ToJson(true), bumped);
    std::set<std::string> forced;
    for (StorageMember* m : r.Members()) {
      // Both flags are cleared for each member, so what is seen after Reset comes from that member
      // alone and not from the load above or from an earlier member.
      M()->SetSyncForce(false);
      M()->SetSyncForceRemote(false);
      // For a scalar this is a real change, from 1 back to 0. Lists and dictionaries are still
      // empty here, so a forcing list such as playerList is expected to ask for a save even when
      // there is nothing to remove.
      m->Reset();
      if (M()->SyncForce()) forced.insert(m->Key());
      EXPECT_FALSE(M()->SyncForceRemote()) << m->Key();
    }
    // Set equality works in both directions: a member that should force but doesn't fails, and so
    // does one that forces without being listed.
    EXPECT_EQ(forced, forcing);
    // By now each member has been reset in turn, so the loaded record must again match a newly
    // constructed one.
    EXPECT_EQ(r.ToJson(true), zero) << "Clear leaves the constructor defaults";
  }
};

TEST_F(StorageEventRecordsTest, LevelEventRecordsHaveTheirExactMembers) {
  // The Christmas and Halloween 2020 records both begin with these 15 members in this order, so an
  // edit here changes what is expected of both.
  const std::vector<Member> first15 = {
      {"claimedStage", Is<IntBool>}, {"claimedFinalReward", Is<B>}, {"openedWindow", Is<B>}, {"bell", Is<I>},
      {"rewardResult", Is<StrBool>}, {"claimedBellFinalReward", Is<B>}, {"level", Is<I>}, {"coins", Is<I>},
      {"totalCoins", Is<I>}, {"goldenTicketState", Is<I>}, {"claimedRewards", Is<Ints>},
      {"claimedGoldenRewards", Is<Ints>}, {"valid", Is<I>}, {"finishedLevelId", Is<L>},
      {"enterLevelTimes", Is<IntInt>}};
  // Works on a copy, because the Halloween check below still needs the bare 15 rows. The eight
  // extra members must follow them, giving 23.
  std::vector<Member> christmas = first15;
  christmas.insert(christmas.end(),
                   {{"isBeginLevel", Is<B>}, {"isNormalExitLevel", Is<B>}, {"constantWins", Is<I>},
                    {"isClaimedTodayConstantReward", Is<B>}, {"constantWinsTimeStamp", Is<L>},
                    {"fullConstantWinsRound", Is<I>}, {"fullConstantWinsDays", Is<I>},
                    {"constantWinsRewardsList", Is<StorageRecordList<StorageCookChristmas2020RewardData>>}});
  CheckRecord<StorageCookChristmas2020Activity>("Christmas2020", christmas, {"goldenTicketState"});
  CheckRecord<StorageCookHalloween2020Activity>("Halloween2020", first15, {"goldenTicketState"});
  // The type check on constantWinsRewardsList covers only the container, and the list is empty
  // during that check, so the element record needs its own table.
  CheckRecord<StorageCookChristmas2020RewardData>("Christmas2020RewardData",
                                                  {{"itemID", Is<I>}, {"itemCount", Is<I>}}, {});
  using Decorations = StorageRecordDictionary<int, StorageCookXmasActivityDecorations>;
  // Here goldenCouponState is a bool, unlike the integer goldenTicketState above, and it alone
  // forces a save; goldenCouponClaimReward does not.
  CheckRecord<StorageCookEaster2020Activity>(
      "Easter2020",
      {{"claimedStage", Is<IntBool>}, {"claimedFinalReward", Is<B>}, {"openedWindow", Is<B>},
       {"finishLevelPassBound", Is<I>}, {"bell", Is<I>}, {"levelResult", Is<StrBool>}, {"rewardResult", Is<StrBool>},
       {"decorations", Is<Decorations>}, {"claimedBellStage", Is<IntBool>}, {"claimedBellFinalReward", Is<B>},
       {"finalBuildingAnimationPlayed", Is<B>}, {"levelEnterCount", Is<IntInt>}, {"goldenCouponState", Is<B>},
       {"goldenCouponClaimReward", Is<IntBool>}},
      {"goldenCouponState"});
  // Close to the Easter table but not a prefix of it: snow takes the place of finishLevelPassBound
  // and there are no coupon members, so nothing here forces.
  CheckRecord<StorageCookXmasActivity>(
      "Xmas",
      {{"claimedStage", Is<IntBool>}, {"claimedFinalReward", Is<B>}, {"openedWindow", Is<B>}, {"snow", Is<I>},
       {"bell", Is<I>}, {"levelResult", Is<StrBool>}, {"rewardResult", Is<StrBool>}, {"decorations", Is<Decorations>},
       {"claimedBellStage", Is<IntBool>}, {"claimedBellFinalReward", Is<B>}, {"finalBuildingAnimationPlayed", Is<B>},
       {"levelEnterCount", Is<IntInt>}},
      {});
  CheckRecord<StorageCookXmasActivityDecorations>("XmasDecorations", {{"unLocked", Is<B>}}, {});
  // In this record levelResult maps int to int, while the Easter and Xmas records use string to
  // bool under the same key. Rows can't be carried over between events by key alone.
  CheckRecord<StorageCookHalloween2021Activity>(
      "Halloween2021",
      {{"claimedStage", Is<IntBool>}, {"involvedInActivityID", Is<S>}, {"popedRewardUI", Is<B>},
       {"joinedGame", Is<B>}, {"boughtDoubleProp", Is<B>}, {"decorationCoin", Is<I>},
       {"gotBuildingCardDict", Is<IntInt>}, {"gotBuildingDict", Is<IntBool>}, {"gotGroupList", Is<Ints>},
       {"currLevelIndex", Is<I>}, {"currLevelIndexTemp", Is<I>}, {"levelState", Is<IntInt>},
       {"levelResult", Is<IntInt>}, {"levelRandomIndex", Is<I>}, {"finishedGuide", Is<Ints>},
       {"lastPopBattlePassTime", Is<L>}, {"levelRecord", Is<IntInt>}},
      {});
}

TEST_F(StorageEventRecordsTest, RushRecordsHaveTheirExactMembers) {
  // These seven card members appear as one unbroken block in each of the four rush records, at the
  // front in three of them and in the middle of LevelRush.
  const std::vector<Member> cards = {{"cardsState", Is<Ints>},         {"cardsInfo", Is<Ints>},
                                     {"paidCards", Is<B>},             {"isCardsForPaid", Is<B>},
                                     {"claimedCardsReward", Is<B>},    {"claimedCardsBonus", Is<Ints>},
                                     {"cardIndexOfClaimedBonus", Is<Ints>}};
  // Builds the table in steps because the extra member of the color variant sits inside it: after
  // 7 card rows and 4 more, lastShowPassLevelNum lands at index 11, before finishedRound. The
  // result has 15 rows, or 16 with color.
  auto rush = [&](bool color) {
    std::vector<Member> m = cards;
    m.insert(m.end(), {{"paidCount", Is<I>}, {"claimedCard", Is<B>}, {"giveUpCards", Is<B>}, {"passLevelNum", Is<I>}});
    if (color) m.push_back({"lastShowPassLevelNum", Is<I>});
    m.insert(m.end(), {{"finishedRound", Is<I>}, {"claimedState", Is<I>}, {"popedFail", Is<B>}, {"popedHelp", Is<B>}});
    return m;
  };
  CheckRecord<StorageCookHamburgerRushActivity>("HamburgerRush", rush(false), {});
  CheckRecord<StorageCookDessertRushActivity>("DessertRush", rush(false), {});
  CheckRecord<StorageCookColorRushActivity>("ColorRush", rush(true), {});
  // The card block starts at index 7 here, and the members after it differ from the other rush
  // records in choice and order, so the lambda above can't produce this table.
  std::vector<Member> levelRush = {{"levelRushConfigId", Is<I>}, {"levelRushActiveTime", Is<UL>}, {"stars", Is<I>},
                                   {"claimed", Is<B>},           {"popedFailed", Is<B>},           {"round", Is<I>},
                                   {"rewards", Is<IntInt>}};
  levelRush.insert(levelRush.end(), cards.begin(), cards.end());
  levelRush.insert(levelRush.end(), {{"giveUpCards", Is<B>}, {"closeFromServer", Is<B>}, {"paidCount", Is<I>},
                                     {"claimedPassLevelReward", Is<B>}});
  CheckRecord<StorageCookLevelRush>("LevelRush", levelRush, {});
}

TEST_F(StorageEventRecordsTest, CompetitionRecordsHaveTheirExactMembers) {
  // Keys are compared letter by letter, and they are the names under which values are saved.
  // Respelling one such as clamedStage would fail here and no longer match the key in existing
  // saves.
  CheckRecord<StorageCookCollectionRankActivity>(
      "CollectionRank",
      {{"clamedStage", Is<I>}, {"collectionNumber", Is<I>}, {"taskCollectionNumber", Is<I>},
       {"clameRankReward", Is<B>},
       {"robots", Is<StorageRecordDictionary<std::string, StorageCookCollectionRankActivityRobot>>},
       {"showedEndTip", Is<B>}},
      {});
  CheckRecord<StorageCookCollectionRankActivityRobot>(
      "CollectionRankRobot",
      {{"userId", Is<I>}, {"behaviorId", Is<I>}, {"lastAddScoreTimeStamp", Is<UL>}, {"addScoreOneDay", Is<I>},
       {"score", Is<I>}},
      {});
  // Is<Ints> holds for getScoreRewardIDs just as it does for lists that don't force, so the
  // difference shows only in the forcing set.
  CheckRecord<StorageCookExpressCompete2021Activity>(
      "ExpressCompete2021",
      {{"isGaming", Is<B>}, {"guideStep", Is<I>}, {"involvedInActivityID", Is<S>},
       {"playerList", Is<StorageRecordList<StorageCookExpressCompete2021PlayerData>>}, {"totalScore", Is<UL>},
       {"rank", Is<I>}, {"getRankReward", Is<B>}, {"getScoreRewardIDs", Is<Ints>}, {"enterGameTimes", Is<I>},
       {"effectPlayTime", Is<I>}, {"levelRecord", Is<IntInt>}, {"lastPopNoticeUITimestamp", Is<L>}},
      {"playerList", "getScoreRewardIDs"});
  // The element's own fields, score included, force nothing, although the list that holds these
  // records does. Its addScoreTimes holds uint64_t, so Is<Ints> would reject it.
  CheckRecord<StorageCookExpressCompete2021PlayerData>(
      "ExpressCompete2021PlayerData",
      {{"playerName", Is<S>}, {"npcID", Is<I>}, {"isme", Is<B>}, {"headIconID", Is<S>}, {"gender", Is<B>},
       {"score", Is<UL>}, {"showScore", Is<UL>}, {"lastAddScoreTime", Is<L>},
       {"addScoreTimes", Is<StorageList<uint64_t>>}},
      {});
  CheckRecord<StorageCookEndlessTreasureActivity>(
      "EndlessTreasure",
      {{"rewardsInfo", Is<StorageRecordList<StorageCookEndlessTreasureData>>}, {"lastLogin", Is<L>},
       {"getAllReward", Is<B>}},
      {});
  CheckRecord<StorageCookEndlessTreasureData>("EndlessTreasureData", {{"id", Is<I>}, {"isGet", Is<B>}}, {});
  // Claims are nested two deep: rewardClaimDetail maps a string to a record, and that record holds
  // a further string-to-bool dictionary, checked separately below.
  CheckRecord<StorageCookEndlessActivity>(
      "Endless",
      {{"rewardClaimDetail", Is<StorageRecordDictionary<std::string, StorageCookEndlessDailyReward>>},
       {"maxScoreDetail", Is<StrInt>}, {"lastEnterTime", Is<L>}, {"freeGameCount", Is<I>},
       {"lastAddFreeTimestamp", Is<L>}, {"lastOldManTimestamp", Is<L>}, {"oldManCount", Is<I>},
       {"isGetFinalReward", Is<B>}, {"rankDataCache", Is<I>}},
      {});
  CheckRecord<StorageCookEndlessDailyReward>("EndlessDailyReward", {{"dailyRewardClaim", Is<StrBool>}}, {});
  // Spending or gaining energy has to be saved at once, while the timestamps around it can wait
  // for an ordinary save.
  CheckRecord<StorageCookNoDieChallengeActivity>(
      "NoDieChallenge",
      {{"levelResult", Is<StrBool>}, {"rewardResult", Is<StrBool>}, {"lastDisplayEntryWindowTime", Is<L>},
       {"energy", Is<I>}, {"unlimitEnergyEndUTCTimeInSeconds", Is<L>}, {"lastAddEnergyTime", Is<L>}},
      {"energy"});
}

TEST_F(StorageEventRecordsTest, PiggyBankAndCardRecordsHaveTheirExactMembers) {
  using Piggies = StorageRecordDictionary<std::string, StorageCookPiggyBankOneData>;
  // The five members shared by both piggy bank records. Each table is built from a copy, since
  // isFinishAll closes both but at different positions.
  const std::vector<Member> piggy = {{"nowDataId", Is<S>}, {"nowPiggyListId", Is<I>}, {"isOpenFirstOldMan", Is<B>},
                                     {"openState", Is<StrBool>}, {"allPiggyBankData", Is<Piggies>}};
  std::vector<Member> plain = piggy;
  plain.push_back({"isFinishAll", Is<B>});
  CheckRecord<StorageCookPiggyBankActivity>("PiggyBank", plain, {});
  std::vector<Member> y2022 = piggy;
  // Seven members come between the shared block and isFinishAll, which is why this starts from
  // piggy and not from plain. Note that haveOpenedNotice is an integer, not a bool.
  y2022.insert(y2022.end(), {{"passLevelCount", Is<I>}, {"discountIndex", Is<I>}, {"haveOpenedNotice", Is<I>},
                             {"discountEndTime", Is<L>}, {"discountAddDiamonds", Is<I>},
                             {"showDiscountAddDiamonds", Is<I>}, {"disCountOpenCount", Is<I>}, {"isFinishAll", Is<B>}});
  CheckRecord<StorageCookPiggyBank2022Activity>("PiggyBank2022", y2022, {});
  CheckRecord<StorageCookPiggyBankOneData>(
      "PiggyBankOneData",
      {{"cliamRewardData", Is<B>}, {"diamondData", Is<I>}, {"lastDiamondData", Is<I>}, {"oldManOpenState", Is<B>},
       {"endTimestamp", Is<L>}, {"callOldMan", Is<B>}},
      {});
  // The raid dictionary is keyed by int, whereas allPiggyBankData above is keyed by string; the
  // type check tells the two apart.
  CheckRecord<StorageCookLegendPiggyBankActivity>(
      "LegendPiggyBank",
      {{"lastRaidId", Is<I>}, {"lastRaidTime", Is<L>}, {"lastBoughtTime", Is<L>},
       {"raidInfos", Is<StorageRecordDictionary<int, StorageCookLegendPiggyBankRaidInfo>>}, {"raidedTimes", Is<I>}},
      {});
  CheckRecord<StorageCookLegendPiggyBankRaidInfo>(
      "LegendPiggyBankRaidInfo",
      {{"raidId", Is<I>}, {"rewardType", Is<Ints>}, {"rewardCount", Is<Ints>}, {"isBought", Is<B>},
       {"playedAnimation", Is<B>}, {"endTime", Is<L>}},
      {});
  CheckRecord<StorageCookMonthCardActivity>(
      "MonthCard",
      {{"purchasedTime", Is<L>}, {"signInState", Is<IntBool>}, {"claimedFinalReward", Is<B>},
       {"gaveUpReissue", Is<B>}, {"resignInTimes", Is<I>}},
      {});
  CheckRecord<StorageCookWeeklyDiamondsActivity>("WeeklyDiamonds",
                                                 {{"boughtTime", Is<L>}, {"claimedDay", Is<Ints>}}, {});
}

TEST_F(StorageEventRecordsTest, OfferRecordsHaveTheirExactMembers) {
  // Three offer records have the same single member but are separate types, so each is checked; a
  // change to one doesn't show in the others.
  CheckRecord<StorageCookFiveOffersActivity>("FiveOffers", {{"boughtState", Is<IntInt>}}, {});
  CheckRecord<StorageCookFiveOffers2022Activity>("FiveOffers2022", {{"boughtState", Is<IntInt>}}, {});
  CheckRecord<StorageCookFoodFestivalActivity>("FoodFestival", {{"boughtState", Is<IntInt>}}, {});
  CheckRecord<StorageCookLimitOffersActivity>("LimitOffers", {{"boughtCount", Is<I>}}, {});
  CheckRecord<StorageCookUpgradePackageActivity>(
      "UpgradePackage",
      {{"currentPackageID", Is<I>}, {"lastShowLevel", Is<I>}, {"currentLevel", Is<I>}, {"currentStarts", Is<I>},
       {"lastShowTime", Is<L>}, {"isFinishAll", Is<B>}},
      {});
}

TEST_F(StorageEventRecordsTest, StreakPassAndCollectionRecordsHaveTheirExactMembers) {
  // The streak count is a uint32_t, and Is<I> would reject it: Field<int32_t> and Field<uint32_t>
  // are unrelated types even though their JSON looks the same.
  CheckRecord<StorageCookWinStreakActivity>("WinStreak",
                                            {{"winLevelContinuousAmount", Is<U>}, {"clickButtonTime", Is<UL>}}, {});
  CheckRecord<StorageCookMysteryBoxActivity>("MysteryBox",
                                             {{"winLevelContinuousAmount", Is<U>}, {"activedBoostId", Is<I>}}, {});
  CheckRecord<StorageCookComboMasterActivity>("ComboMaster", {{"spoonCount", Is<U>}, {"chestIdList", Is<Ints>}},
                                              {});
  // All members except guideStep force a save, so a new member of this record needs a deliberate
  // choice about whether it belongs in the set.
  CheckRecord<StorageCookCommonBattlePassActivity>(
      "CommonBattlePass",
      {{"level", Is<I>}, {"exp", Is<I>},
       {"rewardLineCell", Is<StorageRecordList<StorageCookCommonBattlePassRewardCell>>},
       {"spinPlayNumber", Is<I>}, {"guideStep", Is<I>}, {"isBuyGoldenRoll", Is<B>}},
      {"level", "exp", "rewardLineCell", "spinPlayNumber", "isBuyGoldenRoll"});
  CheckRecord<StorageCookCommonBattlePassRewardCell>(
      "CommonBattlePassRewardCell", {{"level", Is<I>}, {"freeRewardState", Is<I>}, {"goldenRewardState", Is<I>}},
      {});
  CheckRecord<StorageCookThanksGivingActivity>(
      "ThanksGiving",
      {{"claimedStage", Is<IntBool>}, {"claimedFinalReward", Is<B>}, {"openedWindow", Is<B>}, {"leaves", Is<I>},
       {"randomCardResults", Is<Ints>}, {"boughtCardCount", Is<I>}, {"gotRandomCardTimes", Is<I>},
       {"openedCards", Is<Ints>}, {"resetFlipTimes", Is<I>}},
      {});
  // Stages are keyed by string here, while the ThanksGiving record above keys claimedStage by int.
  CheckRecord<StorageCookHalloweenCandyActivity>(
      "HalloweenCandy",
      {{"claimedStage", Is<StrBool>}, {"claimedFinalReward", Is<B>}, {"openedWindow", Is<B>},
       {"candyCount", Is<I>}},
      {});
}

TEST_F(StorageEventRecordsTest, RogueLikeRecordsHaveTheirExactMembers) {
  // energyData is a nested record, so its JSON is an object that Bump and AllZero descend into,
  // and a single Reset must bring both inner fields back to zero. Energy does not force here,
  // unlike in NoDieChallenge.
  CheckRecord<StorageCookRogueLikeActivity>(
      "RogueLike",
      {{"lastFinishedLevel", Is<I>}, {"maxFinishedLevel", Is<I>}, {"inLevel", Is<B>}, {"lastBuffUnlock", Is<B>},
       {"giveUpRevive", Is<B>}, {"levelConfigJson", Is<S>}, {"timeLineConfigJson", Is<S>},
       {"generateActivityLevelId", Is<I>}, {"historyBuffs", Is<Ints>}, {"buffs", Is<IntInt>},
       {"randomBuffs", Is<Ints>}, {"selectedBuffId", Is<I>}, {"refreshByDiamond", Is<B>},
       {"buffLeftTimes", Is<IntInt>}, {"energyData", Is<Nested<StorageCookRogueLikeActivityEnergy>>},
       {"goldenCouponState", Is<B>}, {"stageRewardAnimLevel", Is<I>}, {"stageRewardNormalGet", Is<Ints>},
       {"stageRewardGoldGet", Is<Ints>}, {"levelEnterTimes", Is<IntInt>}, {"levelCompleteTimes", Is<IntInt>},
       {"stageRewardLevel", Is<I>}, {"stageRewardExp", Is<I>}},
      {"goldenCouponState"});
  CheckRecord<StorageCookRogueLikeActivityEnergy>("RogueLikeEnergy",
                                                  {{"energy", Is<I>}, {"lastAutoAddEnergyTime", Is<L>}}, {});
}

// Adding a participant or a paid score-reward id, or changing the pass's cell
// list, saves at once; changing an element's own fields does not.
TEST_F(StorageEventRecordsTest, ForcingContainersForceAndTheirElementsDoNot) {
  // The cases share these objects and run in table order, so later steps act on what earlier ones
  // left behind.
  StorageCookExpressCompete2021Activity race;
  StorageCookCommonBattlePassActivity pass;
  auto player = std::make_shared<StorageCookExpressCompete2021PlayerData>();
  auto cell = std::make_shared<StorageCookCommonBattlePassRewardCell>();
  struct Case {
    const char* name;
    std::function<void()> op;
    bool forces;
  };
  // An element is added before its fields are changed, so the cases marked false change a record
  // that has already been handed to its container.
  std::vector<Case> cases = {
      {"participant added", [&] { race.PlayerList.Add(player); }, true},
      {"participant score", [&] { player->Score = 40; }, false},
      {"participant moment", [&] { player->AddScoreTimes.Add(5); }, false},
      {"score reward paid", [&] { race.GetScoreRewardIDs.Add(3); }, true},
      {"race level record", [&] { race.LevelRecord.Set(7, 1); }, false},
      {"race total score", [&] { race.TotalScore = 9; }, false},
      {"cell added", [&] { pass.RewardLineCell.Add(cell); }, true},
      {"cell state", [&] { cell->FreeRewardState = 1; }, false},
      {"pass guide step", [&] { pass.GuideStep = 2; }, false},
      {"pass exp", [&] { pass.Exp = 30; }, true},
  };
  for (auto& c : cases) {
    // Only the local flag needs clearing between cases. The upload flag must stay false
    // throughout, and nothing in this loop resets it.
    M()->SetSyncForce(false);
    // Read right before the operation, so that the difference counts this case alone.
    uint64_t before = M()->LocalVersion();
    c.op();
    EXPECT_EQ(M()->SyncForce(), c.forces) << c.name;
    EXPECT_FALSE(M()->SyncForceRemote()) << c.name;
    // Each operation raises the version by exactly one, whether or not it forces: forcing affects
    // when the save happens, not whether the change is counted.
    EXPECT_EQ(M()->LocalVersion(), before + 1) << c.name;
  }
}

}  // namespace
