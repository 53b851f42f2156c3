// Event levels are generated once from their tier and kept, in memory and in
// the save; tiers past the last row grow by the density rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RogueLikeFixture.h"
#include "config/MapTables.h"
#include "engine/Random.h"
#include "level/core/LevelRandom.h"

namespace rogueliketest {
namespace rogue_like_level_generation_test {

using RogueLikeLevelGenerationTest = RogueLikeFixture;

TEST_F(RogueLikeLevelGenerationTest, TiersPastTheLastRowGrowFromItAndTheTableStaysAsItWas) {
  Json buffs = SampleBuffs();
  buffs["playertierdensity"] = Json::parse(R"([
    {"Id": 1, "FunctionDensity": "minDensity", "Parametric1": 0.1, "Parametric2": 0, "Limitmin": 0, "Limitmax": 5},
    {"Id": 2, "FunctionDensity": "MaxCustomerCount", "Parametric1": 0.7, "Parametric2": 0.2, "Limitmin": 0, "Limitmax": 100},
    {"Id": 3, "FunctionDensity": "MaxDensity", "Parametric1": 1, "Parametric2": 0, "Limitmin": 0, "Limitmax": 2},
    {"Id": 4, "FunctionDensity": "NoSuchColumn", "Parametric1": 9, "Parametric2": 9, "Limitmin": 0, "Limitmax": 99},
    {"Id": 5, "FunctionDensity": "", "Parametric1": 9, "Parametric2": 9, "Limitmin": 0, "Limitmax": 99}])");
  RogueLikeBuffConfigManager::Instance().InitConfigFromText(buffs.dump(), "test");

  auto own = M().GetPlayerTier(2);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->MaxCustomerCount(), 11);
  own->PassWeight.Mutable().clear();  // a copy: the table keeps its row

  auto grown = M().GetPlayerTier(8);  // d = 5 past row 3
  ASSERT_TRUE(grown);
  EXPECT_FLOAT_EQ(grown->MinDensity(), 1.2f + (0.1f * 5.0f + 0.0f));
  EXPECT_EQ(grown->MaxCustomerCount(), 15);  // 12 + 3.7, truncated
  EXPECT_FLOAT_EQ(grown->MaxDensity(), 2.0f);  // clamped
  auto shrunk = M().GetPlayerTier(-1);         // d = -4
  EXPECT_EQ(shrunk->MaxCustomerCount(), 9);    // 12 - 2.6
  const auto& rows = *RogueLikeBuffConfigManager::Instance().PlayerTierList;
  EXPECT_EQ(rows[1]->PassWeight().size(), 2u);
  EXPECT_EQ(rows[2]->MaxCustomerCount(), 12);
  EXPECT_FLOAT_EQ(rows[2]->MinDensity(), 1.2f);
}

TEST_F(RogueLikeLevelGenerationTest, ALevelIsGeneratedOnceAndIsTheSameAfterARestart) {
  auto first = M().CurrentLevelConfig(60011, 1);
  ASSERT_TRUE(first) << "the event map's tables are loaded";
  auto timeline = M().TimelineConfig(60011, 1);
  ASSERT_TRUE(timeline);
  EXPECT_EQ(first->LevelId(), 60011);
  EXPECT_FALSE(timeline->Infos().empty());
  EXPECT_EQ(M().CurrentLevelConfig(60011, 1), first);
  EXPECT_EQ(Record().GenerateActivityLevelId(), 1);
  const std::string stored = Record().LevelConfigJson();

  // A restart: only the save is left.
  M().ResetForTests();
  auto again = M().CurrentLevelConfig(60011, 1);
  ASSERT_TRUE(again);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->LevelPassValue(), first->LevelPassValue());
  EXPECT_EQ(again->LevelPassType(), first->LevelPassType());
  EXPECT_EQ(again->TimeOut(), first->TimeOut());
  EXPECT_EQ(M().TimelineConfig(60011, 1)->Infos().size(), timeline->Infos().size());
  EXPECT_EQ(Record().LevelConfigJson(), stored);

  // Another level (or the same number under another id) is generated anew.
  auto second = M().CurrentLevelConfig(60021, 2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->LevelId(), 60021);
  EXPECT_EQ(Record().GenerateActivityLevelId(), 2);
  EXPECT_EQ(M().CurrentLevelConfig(60011, 2)->LevelId(), 60011);
}

TEST_F(RogueLikeLevelGenerationTest, ALevelGeneratedAnewDrawsAfreshUnlessTheSeedIsFixed) {
  auto generate = [&](int32_t state) {
    M().ResetLevelAndTimeLineCache();
    Record().LevelConfigJson = std::string();
    Record().TimeLineConfigJson = std::string();
    engine::Random::InitState(state);
    EXPECT_TRUE(M().CurrentLevelConfig(60011, 1));
    return Record().LevelConfigJson() + Record().TimeLineConfigJson();
  };
  // A player's run: nothing seeds the generation, so a restarted run gets a new level of the same number.
  LevelRandom::ResetForTests();
  const std::string first = generate(11);
  const std::string second = generate(11);
  const std::string third = generate(12);
  EXPECT_FALSE(second == first && third == first);
  // A fixed seed replays the level, whatever came before.
  LevelRandom::SetSeed(3);
  const std::string seeded = generate(11);
  EXPECT_EQ(generate(12), seeded);
  LevelRandom::ResetForTests();
}

TEST_F(RogueLikeLevelGenerationTest, AStoredLevelThatDoesNotReadIsGeneratedAgain) {
  Record().LevelConfigJson = std::string("{broken");
  Record().TimeLineConfigJson = std::string("[]");
  Record().GenerateActivityLevelId = 1;
  auto level = M().CurrentLevelConfig(60011, 1);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->LevelId(), 60011);
}

}  // namespace rogue_like_level_generation_test
}  // namespace rogueliketest
