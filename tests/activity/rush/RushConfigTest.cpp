// The rush tables: exact lower-case section keys, a missing section read as
// an empty list, a text that does not read leaving every list as it was.
#include <gtest/gtest.h>

#include <string>

#include "activity/rush/RushConfig.h"
#include "support/engine/WorldTest.h"

namespace Corvane {
namespace {

using RushConfig::HamburgerRushConfigManager;
using RushConfig::LevelRushConfigManager;

constexpr const char* kFull = R"({
  "activityconfig": [{"Id": 1, "OpenType": [1], "OpenTypeParam": [1011], "Round": 2, "NormalCardId": 3, "ExtraCardId": 4}],
  "round": [{"Id": 1, "Stage": [3, 6, 10], "RewardId": [[2], [2, 1], [1]], "RewardNum": [[100], [150, 2], [5]],
             "Image": ["a", "b", "c"], "Unknown": 7}],
  "normalcard": [{"Id": 3, "RewardType5": [2], "RewardCount5": [500], "BonusType": 1, "BonusCount": 5}],
  "extracard": [{"Id": 4, "Price": 0.99, "CurPrice": "$0.99", "ShopId": 160, "BonusType": [1, 2], "BonusCount": [5, 9],
                 "BonusWeight": [1, 0]}],
  "cardinfo": [{"Id": 1, "Type": 1, "Icon": "i1", "IconGrey": "g1"}]
})";

class RushConfigTest : public testsupport::WorldTest {};

TEST_F(RushConfigTest, ASeasonalTextFillsEveryListByFieldName) {
  HamburgerRushConfigManager tables;
  ASSERT_TRUE(tables.InitConfig(kFull));
  ASSERT_NE(tables.FirstActivityConfig(), nullptr);
  EXPECT_EQ(tables.FirstActivityConfig()->Round, 2);
  EXPECT_EQ(tables.FirstActivityConfig()->OpenTypeParam, std::vector<int>{1011});
  ASSERT_EQ(tables.RoundList.size(), 1u);
  EXPECT_EQ(tables.RoundList[0].Stage, (std::vector<int>{3, 6, 10}));
  EXPECT_EQ(tables.RoundList[0].RewardNum[1], (std::vector<int>{150, 2}));
  ASSERT_EQ(tables.NormalCardList.size(), 1u);
  EXPECT_EQ(tables.NormalCardList[0].RewardType[4], std::vector<int>{2});  // "RewardType5"
  EXPECT_EQ(tables.NormalCardList[0].RewardCount[4], std::vector<int>{500});
  EXPECT_TRUE(tables.NormalCardList[0].RewardType[0].empty());  // no key: the default
  ASSERT_EQ(tables.ExtraCardList.size(), 1u);
  EXPECT_EQ(tables.ExtraCardList[0].ShopId, 160);
  EXPECT_EQ(tables.ExtraCardList[0].CurPrice, "$0.99");
  EXPECT_EQ(tables.CardInfoList.at(0).IconGrey, "g1");
}

TEST_F(RushConfigTest, ASecondParseReplacesEveryListAndAMissingOrMiscasedSectionReadsEmpty) {
  HamburgerRushConfigManager tables;
  ASSERT_TRUE(tables.InitConfig(kFull));
  ASSERT_TRUE(tables.InitConfig(R"({"activityconfig": [{"Id": 9, "Round": 1}], "Round": [{"Id": 1}]})"));
  EXPECT_EQ(tables.FirstActivityConfig()->Id, 9);
  EXPECT_TRUE(tables.RoundList.empty());  // "Round" is not "round"
  EXPECT_TRUE(tables.NormalCardList.empty());
  EXPECT_TRUE(tables.ExtraCardList.empty());
  EXPECT_TRUE(tables.CardInfoList.empty());
}

TEST_F(RushConfigTest, ATextThatDoesNotReadChangesNoList) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"not JSON", "{\"round\": ["},
      {"not an object", "[1, 2]"},
      {"a section that is no array", R"({"activityconfig": [{"Id": 2}], "round": {"Id": 1}})"},
      {"a record that is no object", R"({"activityconfig": [{"Id": 2}], "round": [3]})"},
      {"a list written as text", R"({"activityconfig": [{"Id": 2}], "round": [{"Id": 1, "Stage": "3,6,10"}]})"},
      {"an int outside 32 bits", R"({"activityconfig": [{"Id": 4294967296}]})"},
      {"a float where an int goes", R"({"activityconfig": [{"Id": 1.5}]})"},
  };
  for (const Case& c : cases) {
    HamburgerRushConfigManager tables;
    ASSERT_TRUE(tables.InitConfig(kFull));
    EXPECT_FALSE(tables.InitConfig(c.text)) << c.name;
    // Sections before the failing one are not replaced either.
    ASSERT_NE(tables.FirstActivityConfig(), nullptr) << c.name;
    EXPECT_EQ(tables.FirstActivityConfig()->Id, 1) << c.name;
    EXPECT_EQ(tables.RoundList.size(), 1u) << c.name;
    EXPECT_EQ(tables.CardInfoList.size(), 1u) << c.name;
  }
}

TEST_F(RushConfigTest, TheLevelRushTextFillsItsSevenListsAndATimeLimitFormsMillisecondsIn64Bits) {
  LevelRushConfigManager tables;
  ASSERT_TRUE(tables.InitFromText(R"({
    "usergroup": [{"Id": 1, "MinBank": -1, "MaxBank": 500, "MinLevel": -1, "MaxLevel": -1}],
    "mainconfig": [{"Id": 1, "UserGroupId": 1, "StarTarget": 5, "TimeLimit": 2147484}],
    "boostvalue": [{"BoostId": 2, "Value": 30}],
    "passlevelreward": [{"Id": 1, "RewardId": [2], "RewardCount": [200]}]
  })"));
  EXPECT_EQ(tables.UserGroupList.at(0).MaxBank, 500);
  EXPECT_EQ(tables.BoostValueList.at(0).Value, 30);
  EXPECT_EQ(tables.PassLevelRewardList.at(0).RewardCount, std::vector<int>{200});
  EXPECT_TRUE(tables.CardInfoList.empty());  // missing: empty
  EXPECT_EQ(tables.MainConfigList.at(0).TimeLimitMs(), 2'147'484'000);

  EXPECT_FALSE(tables.InitFromText("not json"));
  EXPECT_EQ(tables.MainConfigList.size(), 1u);
}

TEST_F(RushConfigTest, TheShippedLevelRushResourceReads) {
  auto& tables = LevelRushConfigManager::Instance();
  ASSERT_TRUE(tables.InitConfig());
  EXPECT_FALSE(tables.MainConfigList.empty());
  EXPECT_FALSE(tables.ExtraCardList.empty());
  int symbols = 0, fillers = 0;
  for (const auto& info : tables.CardInfoList) (info.Type == 1 ? symbols : fillers) += info.Type == 1 || info.Type == 2;
  EXPECT_GE(symbols, 5);
  EXPECT_GE(fillers, 1);
}

}  // namespace
}  // namespace Corvane
