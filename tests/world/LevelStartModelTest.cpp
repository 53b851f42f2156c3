// The start panel model of a level: goals, fail rule and limit of the row the
// player stands at, the four boosts in order, and what it recommends.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "config/CommonUtilsLevels.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/BoostModel.h"
#include "world/LevelModel.h"
#include "world/LevelStartModel.h"

namespace {

using namespace Corvane;

class LevelStartModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'000'000);
  }
  // The level of the sample map whose first sub-level is `firstRow`.
  static std::shared_ptr<LevelModel> Level(int firstRow, int idx) {
    // Takes three consecutive rows, so 1021 gives 1021 to 1023. The level model picks the row it
    // stands at from the save, so a test must record its wins before calling this.
    auto set = MapConfigManager::Instance()->GetMapConfigSet(1);
    std::vector<LevelModel::Row> rows;
    for (int sub = 0; sub < 3; ++sub) rows.push_back(set->GetCopyConfig(firstRow + sub));
    return std::make_shared<LevelModel>(rows, idx, 1011, RoundState::Unlock);
  }
  // The answers follow the order of kBoostTypes: super cook is first, instant cook third and add
  // combo time fourth.
  static std::vector<bool> Recommended(const LevelStartModel& lsm) {
    std::vector<bool> out;
    for (BoostTypeEnum type : LevelStartModel::kBoostTypes)
      out.push_back(BoostModel::IsRecommend(static_cast<int>(type), lsm));
    return out;
  }
};

TEST_F(LevelStartModelTest, ReadsTheRowTheLevelStandsAtAndBuildsTheFourBoosts) {
  // 1021: coin goal, no fail rule, 100 seconds.
  LevelStartModel lsm(Level(1021, 2));
  // The level index is the one passed in; the sub-level counts from 1, so with nothing won it is 1
  // and the goals come from row 1021.
  EXPECT_EQ(lsm.LevelIdx, 2);
  EXPECT_EQ(lsm.SubLevelIdx, 1);
  EXPECT_EQ(lsm.ThePassType, LevelPassType::Coin);
  EXPECT_EQ(lsm.TheFailedType, FailedType::Non);
  EXPECT_EQ(lsm.TheGlobalLimitType, GlobalLimitType::TimeOut);
  EXPECT_EQ(lsm.TimeOut, 100);
  ASSERT_EQ(lsm.Boosts.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lsm.Boosts[i].TheBoostType, LevelStartModel::kBoostTypes[i]);
  EXPECT_EQ(Recommended(lsm), (std::vector<bool>{false, false, false, true})) << "a timed coin level: add combo time";
}

// 100 seconds is one minute and 40 left over, "1:40". Minutes are not padded, and a negative time
// shows as zero.
TEST(LevelStartModelTimeLimit, ShowsMinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> cases[] = {{0, "0:00"}, {5, "0:05"}, {60, "1:00"}, {90, "1:30"},
                                               {100, "1:40"}, {600, "10:00"}, {-3, "0:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(LevelStartModel::TimeLimitText(seconds), text) << seconds;
}

TEST_F(LevelStartModelTest, AWonFirstSubLevelMovesThePanelToTheSecond) {
  // Must come before the level is built. With 1031 won, the panel reads its goal and fail rule
  // from 1032, and the burnt-food rule makes super cook the one recommendation.
  CommonUtils::LevelPassed(1031);
  // 1032: combo-coin goal, burnt food fails it.
  LevelStartModel lsm(Level(1031, 3));
  EXPECT_EQ(lsm.SubLevelIdx, 2);
  EXPECT_EQ(lsm.ThePassType, LevelPassType::Combocoins);
  EXPECT_EQ(lsm.TheFailedType, FailedType::Scorch);
  EXPECT_EQ(Recommended(lsm), (std::vector<bool>{true, false, false, false}));
}

// The same level as above but with nothing won, so its first row counts and the dish goal leads to
// instant cook.
TEST_F(LevelStartModelTest, ADishLevelRecommendsInstantCook) {
  LevelStartModel lsm(Level(1031, 3));  // 1031: dish goal
  EXPECT_EQ(lsm.ThePassType, LevelPassType::Dish);
  EXPECT_EQ(Recommended(lsm), (std::vector<bool>{false, false, true, false}));
}

// The placeholder is built from one number and has no level rows. The panel still gets its four
// boosts, and with no goal none of them is recommended.
TEST_F(LevelStartModelTest, ALevelWithoutARowGivesLockedBoostsAndNoGoal) {
  LevelStartModel lsm(std::make_shared<LevelModel>(2));  // the next-world placeholder
  EXPECT_EQ(lsm.ThePassType, LevelPassType::None);
  ASSERT_EQ(lsm.Boosts.size(), 4u);
  EXPECT_EQ(Recommended(lsm), (std::vector<bool>{false, false, false, false}));
}

}  // namespace
