/*
 * Feeds JSON texts to the event configuration managers and checks the tables that come out.
 * InitConfigs reads a text into the manager's own tables, and CheckAndSetAllConfigs then narrows
 * some of them to one configuration. Two results leave the manager: token reward rows go into the
 * game's shared reward table, and added texts go into the localization store. A text that does not
 * fit must throw ActivityConfigError and leave the earlier tables in force, which several tests
 * prove by loading a good text first and a bad one after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activity/battlepass/CommonBattlePassActivityConfigManager.h"
#include "activity/config/ActivityConfigManager.h"
#include "activity/easter2020/Easter2020ActivityConfigManager.h"
#include "activity/express/ExpressCompeteConfig.h"
#include "activity/flipcard/ThanksgivingActivityConfigManager.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"
#include "activity/level/LevelEventSheets.h"
#include "activity/xmas/XmasConfig.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/ReplaceLocalConfigManager.h"
#include "support/engine/WorldTest.h"

namespace Corvane {
namespace {

using Json = nlohmann::json;
using CT = ActivityConfig::CurrencyType;

// Holds a fresh manager for each test beside the game's shared reward table, which every manager
// adds to. RowsWithId counts rows in that shared table, not in the manager's own.
class ActivityConfigManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The game's own reward table: one coin row.
    auto& table = GameConfigManager::Instance()->RewardsConfigs;
    // emplace drops whatever rows the table held before, so each test counts from a single known
    // row.
    table.emplace();
    table->push_back(Reward(2, 2));
  }

  static std::shared_ptr<Config::RewardsConfig> Reward(int id, int type) {
    auto row = std::make_shared<Config::RewardsConfig>();
    row->Id = id;
    row->Type = type;
    return row;
  }
  // Counts every row with the id, because a lookup by id would not reveal a second copy. The table
  // must hold a value, which SetUp sees to.
  static int RowsWithId(int id) {
    int n = 0;
    for (const auto& row : *GameConfigManager::Instance()->RewardsConfigs)
      if (row && row->Id() == id) ++n;
    return n;
  }
  // The amount goes into both the bundle's item count and the reward's name, so a test can tell
  // which text a row came from: 30 gives a count of 30 and the name token_30. isOpen decides
  // whether the token sections are read at all.
  static Json TokenConfig(int isOpen, int tokenAmount) {
    return Json{{"activityconfig", {{{"Id", 7}, {"IsOpenTokenBundle", isOpen}, {"TokenBundleOpenTime", 60}}}},
                {"tokenbundle", {{{"Id", 1}, {"ShopItemId", 900}, {"RewardItemList", {4001}},
                                  {"RewardItemCountList", {tokenAmount}}}}},
                {"rewards", {{{"Id", 4001}, {"Type", 6}, {"Name", "token_" + std::to_string(tokenAmount)}}}}};
  }

  ActivityConfigManager manager;
};

TEST_F(ActivityConfigManagerTest, ReadsSectionsInOrderAndLeavesMissingFlipCardTablesAbsent) {
  // The Unknown property checks that a name the reader does not know is skipped rather than
  // refused.
  const Json config{
      {"activityconfig", {{{"Id", 3}, {"OpenType", {1, 2}}, {"OpenTypeParam", {10, 20}}, {"FreeBell", 9},
                           {"TokenBundleWindow", "Common/ActivityTokenStore"}, {"Unknown", "ignored"}}}},
      {"stage", {{{"Id", 1}, {"NeedCard", 5}}, {{"Id", 2}, {"NeedCard", 10}}}},
      {"consume", Json::array()},
  };
  manager.InitConfigs(config.dump());

  ASSERT_EQ(manager.ActivityConfigs().size(), 1u);
  const ActivityConfig& main = *manager.ActivityConfigs().front();
  EXPECT_EQ(main.Id(), 3);
  EXPECT_EQ(main.OpenType(), (std::vector<int>{1, 2}));
  EXPECT_EQ(main.TokenBundleWindow(), "Common/ActivityTokenStore");
  // The bell's default comes from FreeBell, 9 in this text; a currency of None has a default of 0.
  EXPECT_EQ(main.DefaultCurrency(CT::XmasBell), 9);
  EXPECT_EQ(main.DefaultCurrency(CT::None), 0);
  ASSERT_EQ(manager.Stages().size(), 2u);
  EXPECT_EQ(manager.Stages()[1]->NeedCard(), 10);

  // A missing list section is an empty table; a missing flip-card section is absent.
  EXPECT_TRUE(manager.Cards().empty());
  EXPECT_FALSE(manager.PrizePoolList().has_value());
  // The text holds consume as an empty array, so the table is present with no rows, unlike the
  // prize pool, which the text does not mention.
  ASSERT_TRUE(manager.ConsumeList().has_value());
  EXPECT_TRUE(manager.ConsumeList()->empty());
}

TEST_F(ActivityConfigManagerTest, LevelProbabilityRowsMatchTheirRangeAndTheFirstMatchWins) {
  // Row 1 has one bound instead of two and must match nothing, so level 5 falls to row 2. Both
  // ends count as inside, and an upper bound of -1 means no upper limit.
  const Json config{{"levelprobability",
                     {{{"Id", 1}, {"LevelRange", {5}}},
                      {{"Id", 2}, {"LevelRange", {1, 50}}},
                      {{"Id", 3}, {"LevelRange", {40, 60}}},
                      {{"Id", 4}, {"LevelRange", {100, -1}}}}}};
  manager.InitConfigs(config.dump());

  struct Case {
    int level;
    int expectedId;  // 0: none
  };
  // 45 and 50 lie in rows 2 and 3 and go to row 2, which comes first; 51 is the first level left
  // to row 3. 0, 61 and 99 fall outside every range and give no row, while 250000 still matches
  // row 4.
  for (const Case c : {Case{0, 0}, Case{1, 2}, Case{5, 2}, Case{45, 2}, Case{50, 2}, Case{51, 3}, Case{60, 3},
                       Case{61, 0}, Case{99, 0}, Case{100, 4}, Case{250000, 4}}) {
    auto row = manager.GetActivityLevelProbabilityConfigById(c.level);
    EXPECT_EQ(row ? row->Id() : 0, c.expectedId) << "level " << c.level;
  }
}

TEST_F(ActivityConfigManagerTest, ExpectationPicksTheCurrencysListAndTokensShareTheBells) {
  // Each list holds a different number, so the result itself tells which list was picked.
  ActivityLevelProbability row;
  row.SugarExpectation = std::vector<int>{1};
  row.LeafExpectation = std::vector<int>{2};
  row.SnowExpectation = std::vector<int>{3};
  row.BellExpectation = std::vector<int>{4};
  EXPECT_EQ(row.Expectation(CT::HalloweenCandy), std::vector<int>{1});
  EXPECT_EQ(row.Expectation(CT::ThanksgivingLeaf), std::vector<int>{2});
  EXPECT_EQ(row.Expectation(CT::XmasSnow), std::vector<int>{3});
  EXPECT_EQ(row.Expectation(CT::XmasBell), std::vector<int>{4});
  EXPECT_EQ(row.Expectation(CT::FreeToken), std::vector<int>{4});
  // No currency means no list at all, not an empty one.
  EXPECT_FALSE(row.Expectation(CT::None).has_value());
}

TEST_F(ActivityConfigManagerTest, CheckAndSetAllConfigsKeepsTheConfigurationsRowsInFiveTablesOnly) {
  // Configuration 7 owns one row each of the cards, stages, names and multipliers, and none of the
  // level probabilities. The prize pool rows carry no ActivityConfigId, so filtering them as well
  // would show.
  const Json config{
      {"cardconfig", {{{"CardID", 1}, {"ActivityConfigId", 7}}, {{"CardID", 2}, {"ActivityConfigId", 8}}}},
      {"stage", {{{"Id", 1}, {"ActivityConfigId", 8}}, {{"Id", 2}, {"ActivityConfigId", 7}}}},
      {"npclist", {{{"NpcNameList", "a"}, {"ActivityConfigId", 7}}, {{"NpcNameList", "b"}, {"ActivityConfigId", 9}}}},
      {"levelprobability", {{{"Id", 1}, {"ActivityConfigId", 6}}}},
      {"multiplierconfig", {{{"Id", 1}, {"ActivityConfigId", 7}}}},
      {"prizepool", {{{"Id", 1}}, {{"Id", 2}}}},
  };
  manager.InitConfigs(config.dump());
  manager.CheckAndSetAllConfigs(7);

  ASSERT_EQ(manager.Cards().size(), 1u);
  EXPECT_EQ(manager.Cards()[0]->CardID(), 1);
  ASSERT_EQ(manager.Stages().size(), 1u);
  EXPECT_EQ(manager.Stages()[0]->Id(), 2);
  ASSERT_EQ(manager.NPCNames().size(), 1u);
  EXPECT_EQ(manager.NPCNames()[0]->NpcNameList(), "a");
  // The only probability row belongs to configuration 6, so the table ends empty instead of
  // falling back to rows of another configuration.
  EXPECT_TRUE(manager.LevelProbabilities().empty());
  EXPECT_EQ(manager.Multipliers().size(), 1u);
  ASSERT_TRUE(manager.PrizePoolList().has_value());
  EXPECT_EQ(manager.PrizePoolList()->size(), 2u);
}

TEST_F(ActivityConfigManagerTest, TokenTablesAreReadOnlyWhenTheEventOpensTokenBundles) {
  // With the bundles closed, the token sections are in the text but must reach neither the
  // manager's tables nor the game's reward table.
  manager.InitConfigs(TokenConfig(0, 30).dump());
  EXPECT_TRUE(manager.TokenBundles().empty());
  EXPECT_TRUE(manager.TokenRewards().empty());
  EXPECT_EQ(RowsWithId(4001), 0);

  manager.InitConfigs(TokenConfig(1, 30).dump());
  ASSERT_EQ(manager.TokenBundles().size(), 1u);
  EXPECT_EQ(manager.TokenBundles()[0]->ShopItemId(), 900);
  ASSERT_EQ(manager.TokenRewards().size(), 1u);
  ASSERT_TRUE(GameConfigManager::Instance()->GetRewardConfig(4001));
  // The row is found through the game's own lookup, and its Type of 6 makes it an activity token
  // there.
  EXPECT_TRUE(Config::RewardsConfig::IsType(4001, Config::RewardType::ActivityToken));

  // Closed again: the token tables keep the earlier values, and the reward row
  // the earlier one added still resolves (a grant of it is not lost).
  manager.InitConfigs(TokenConfig(0, 99).dump());
  ASSERT_EQ(manager.TokenBundles().size(), 1u);
  ASSERT_EQ(manager.TokenRewards().size(), 1u);
  EXPECT_EQ(RowsWithId(4001), 1);
  EXPECT_TRUE(GameConfigManager::Instance()->GetRewardConfig(4001));
  EXPECT_EQ(RowsWithId(2), 1);
}

TEST_F(ActivityConfigManagerTest, TextThatDoesNotFitFailsTheReadBeforeAnyTableChanges) {
  // In force: one stage, token bundles open with an amount of 900.
  Json good = TokenConfig(1, 900);
  good["stage"] = Json::array({Json{{"Id", 1}}});
  manager.InitConfigs(good.dump());
  // Compares every table with the good text. A count of 900 rather than 901, one stage rather than
  // two, and no reward 4002 show that nothing of the refused text got in.
  const auto unchanged = [this](const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(manager.Stages().size(), 1u);
    ASSERT_EQ(manager.ActivityConfigs().size(), 1u);
    EXPECT_EQ(manager.ActivityConfigs()[0]->Id(), 7);
    EXPECT_FALSE(manager.PrizePoolList().has_value());
    ASSERT_EQ(manager.TokenBundles().size(), 1u);
    EXPECT_EQ(manager.TokenBundles()[0]->RewardItemCountList(), std::vector<int>{900});
    EXPECT_EQ(RowsWithId(4001), 1);
    EXPECT_EQ(RowsWithId(4002), 0);
  };

  // An empty text is logged and changes nothing; it is no failure.
  EXPECT_NO_THROW(manager.InitConfigs(""));
  unchanged("empty");
  // Whole texts that cannot be read: an array, a text cut off in the middle, a plain string and
  // null. Unlike the empty text, each of these has to throw.
  for (const char* bad : {"[1, 2]", "{\"stage\": ", "\"text\"", "null"}) {
    EXPECT_THROW(manager.InitConfigs(bad), ActivityConfigError) << bad;
    unchanged(bad);
  }

  // Each case changes one section of an otherwise good text (two stages, a
  // prize pool, a new token reward row), so a half-applied read would show.
  const auto row = [](Json object) { return Json::array({std::move(object)}); };
  // The first group gives a section or one of its rows the wrong shape; the second gives a single
  // property a value of the wrong type. 4294967296 is 2 to the power of 32, which a 32-bit int
  // cannot hold: it must be refused, not cut down to 0. In the same way 1.5 must not be rounded to
  // a count.
  const Json badSections[] = {
      {{"stage", Json::object()}},
      {{"stage", Json::array({1, 2})}},
      {{"cardconfig", Json::array({7, Json{{"CardID", 3}}})}},
      {{"prizepool", "x"}},
      {{"i18n", "x"}},
      {{"tokenbundle", "x"}},
      {{"rewards", Json::array({5})}},
      // Values of the wrong type for their property.
      {{"stage", row({{"Id", "one"}})}},
      {{"npclist", row({{"NpcNameList", 3}})}},
      {{"levelprobability", row({{"LevelRange", Json::array({1, "a"})}})}},
      {{"multiplierconfig", row({{"Id", 4294967296LL}})}},
      {{"consume", row({{"RewardCount", 1.5}})}},
      {{"activityconfig", row({{"Id", 8}, {"IsOpenTokenBundle", 1}, {"ExchangeRate", "fast"}})}},
      {{"tokenbundle", row({{"Id", 1}, {"ShopItemId", "900"}})}},
      {{"rewards", row({{"Id", 4002}, {"Name", 6}})}},
  };
  for (const Json& bad : badSections) {
    Json text = TokenConfig(1, 901);
    text["stage"] = Json::array({Json{{"Id", 1}}, Json{{"Id", 2}}});
    text["prizepool"] = row({{"Id", 1}});
    text["rewards"].push_back({{"Id", 4002}, {"Type", 6}});
    // update replaces a whole section of the same name, so only that section is bad and the rest
    // of the text would have been accepted.
    text.update(bad);
    EXPECT_THROW(manager.InitConfigs(text.dump()), ActivityConfigError) << bad.dump();
    unchanged(bad.dump());
  }
}

TEST_F(ActivityConfigManagerTest, TokenRewardRowsStayForTheProcessAndAReloadAddsNoSecondCopy) {
  manager.InitConfigs(TokenConfig(1, 30).dump());
  // Reading the same text again must find the row from the first read and add no other.
  manager.InitConfigs(TokenConfig(1, 30).dump());
  EXPECT_EQ(RowsWithId(4001), 1);

  // A changed configuration: the manager's own table is the new one; the row
  // already in the game's table stays, with no second copy beside it.
  manager.InitConfigs(TokenConfig(1, 45).dump());
  ASSERT_EQ(manager.TokenRewards().size(), 1u);
  EXPECT_EQ(manager.TokenRewards()[0]->Name(), "token_45");
  EXPECT_EQ(RowsWithId(4001), 1);
  ASSERT_TRUE(GameConfigManager::Instance()->GetRewardConfig(4001));

  // Another event's manager with the same rows adds none either.
  ActivityConfigManager other;
  other.InitConfigs(TokenConfig(1, 30).dump());
  EXPECT_EQ(RowsWithId(4001), 1);
  EXPECT_EQ(RowsWithId(2), 1);
}

TEST_F(ActivityConfigManagerTest, ATokenRewardWhoseIdTheGameAlreadyHasIsLeftOut) {
  Json config = TokenConfig(1, 30);
  // Id 2 is the coin row of SetUp. Taking this row in would give the game two rows with one id, or
  // turn its coins into a token of type 6. Row 4001 in the same section must still be added.
  config["rewards"].push_back({{"Id", 2}, {"Type", 6}});
  manager.InitConfigs(config.dump());
  EXPECT_EQ(RowsWithId(2), 1);
  EXPECT_EQ(GameConfigManager::Instance()->GetRewardConfig(2)->Type(), 2);
  EXPECT_EQ(RowsWithId(4001), 1);
}

TEST_F(ActivityConfigManagerTest, EachEventManagerHandsAFailedReadToItsCallerWithItsTablesKept) {
  const auto row = [](Json object) { return Json::array({std::move(object)}); };
  const Json good{{"activityconfig", row({{"Id", 7}})},
                  {"npclist", row({{"NpcNameList", "chef"}, {"ActivityConfigId", 7}})}};
  // Differs from the good text in one value: the name is a number. That alone must make the read
  // fail.
  Json bad = good;
  bad["npclist"] = row({{"NpcNameList", 5}, {"ActivityConfigId", 7}});

  LevelEventSheets sheets("LevelEventSheetsTest");
  // Holds the managers by their common interface, so one loop drives them all. Apart from the
  // sheets they are shared instances that may carry tables from earlier use, which is why each
  // round starts with a good read.
  struct Case {
    const char* name;
    ActivityConfigManagerInterface& manager;
  };
  Case cases[] = {{"xmas", XmasSnowActivityConfigManager::instance()},
                  {"level event sheets", sheets},
                  {"easter 2020", Easter2020ActivityConfigManager::instance()},
                  {"battle pass", CommonBattlePassActivityConfigManager::Instance()},
                  {"express race", ExpressCompete2021ActivityConfigManager::instance()},
                  {"halloween 2021", Halloween2021ConfigManager::Instance()},
                  {"flip card", ThanksgivingActivityConfigManager::instance()}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.manager.InitConfigs(good.dump());
    // The count after the good read is what the failed one must preserve. It is taken from the
    // manager and not fixed at 1.
    const std::size_t names = c.manager.NPCNames().size();
    EXPECT_THROW(c.manager.InitConfigs(bad.dump()), ActivityConfigError);
    EXPECT_EQ(c.manager.NPCNames().size(), names);
  }
}

TEST_F(ActivityConfigManagerTest, AnEmptyTextKeepsTheLevelSheetsButEmptiesTheEasterEggs) {
  // The bonus rows are listed with id 2 before id 1, so the check that the first one has id 1
  // shows that they are sorted by id.
  const Json good{{"activityconfig", Json::array({{{"Id", 7}}})},
                  {"randomconfig", Json::array({{{"Id", 1}, {"Difficulty", 2}}})},
                  {"levelpassbonus", Json::array({{{"Id", 2}}, {{"Id", 1}}})}};
  LevelEventSheets sheets("LevelEventSheetsTest");
  sheets.InitConfigs(good.dump());
  auto& easter = Easter2020ActivityConfigManager::instance();
  easter.InitConfigs(good.dump());
  ASSERT_EQ(sheets.RandomConfigList.size(), 1u);
  ASSERT_EQ(easter.LevelPassBonusConfigs().size(), 2u);
  EXPECT_EQ(easter.LevelPassBonusConfigs().front()->Id(), 1);

  // The same empty text has opposite effects here: the sheets keep the rows and the activity row
  // they read before, while the easter manager drops its bonus rows. Code shared by the two must
  // keep this difference.
  sheets.InitConfigs("");
  easter.InitConfigs("");
  EXPECT_EQ(sheets.RandomConfigList.size(), 1u);
  EXPECT_NE(sheets.GetActivityConfig(), nullptr);
  EXPECT_TRUE(easter.LevelPassBonusConfigs().empty());
}

TEST_F(ActivityConfigManagerTest, AddedTextsReachTheLocalizationStore) {
  manager.InitConfigs(Json{{"i18n", {{{"Key", "&key.UI_spring_test_title"}, {"En", "Spring"}}}}}.dump());
  const auto& store = ReplaceLocalConfigManager::Instance().GetLocaleConfigs();
  bool found = false;
  // The store is keyed by language and then by text key. Every language is searched, so the test
  // does not depend on the name under which the En column is stored.
  for (const auto& [language, texts] : store)
    if (auto it = texts.find("&key.UI_spring_test_title"); it != texts.end() && it->second == "Spring") found = true;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace Corvane
