// World star progress: the step shown and whether a reward can be claimed for
// a table of won sub-levels and claims, and claiming a step's reward.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/CommonUtilsLevels.h"
#include "config/WorldConfig.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/WorldProgress.h"

namespace {

using namespace Corvane;

class WorldProgressTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'000'000);
  }
  // World 1 with the sample map 1 (levels 101, 102 and 103, three sub-levels each).
  static Config::WorldConfig World(int levels) {
    Config::WorldConfig world;
    world.WorldId = 1;
    // Set by the caller, independently of how many levels map 1 has. The tests pass 3, which
    // matches the sample map.
    world.MaxLevelAmount = levels;
    auto map = std::make_shared<Config::WorldMapConfig>();
    map->MapId = 1;
    world.MapConfigs.push_back(map);
    return world;
  }
};

// One line of the table: the sub-levels won and the claim stored beforehand, then the expected
// step and whether its reward can be taken. A step of -1 means that nothing is left to claim.
struct StepCase {
  const char* name;
  std::vector<int> won;
  int claimedStep;  // 0: none
  int step;
  bool claimable;
};

TEST_F(WorldProgressTest, StepAndClaimFollowStarsAndClaims) {
  // The last digit is the sub-level, and winning sub-level n earns a level its star n. Each list
  // therefore holds what one step needs: that star on all three levels.
  const std::vector<int> first = {1011, 1021, 1031}, second = {1012, 1022, 1032}, third = {1013, 1023, 1033};
  auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<StepCase> cases = {
      {"nothing won", {}, 0, 1, false},
      {"all first sub-levels won, step 1 unclaimed", first, 0, 1, true},
      {"step 1 claimed, two second sub-levels won", join({first, {1012, 1022}}), 1, 2, false},
      {"all second sub-levels won, step 2 unclaimed", join({first, second}), 1, 2, true},
      {"all won, step 3 unclaimed", join({first, second, third}), 2, 3, true},
      {"all won and claimed", join({first, second, third}), 3, -1, false},
      {"second stars without the first claim", join({first, second}), 0, 1, true},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Wins and claims would carry over from the case before. The reset also drops the booted
    // services, so they are started again before anything is stored.
    engine::World::Reset();
    testsupport::BootLevelServices(1'000'000);
    for (int level : c.won) CommonUtils::LevelPassed(level);
    // Stores a claim for this one step without the earlier ones. A claim for step 2 alone is
    // enough to move the progress on to step 3.
    if (c.claimedStep > 0) CommonUtils::ClaimWorldProgressReward(1, c.claimedStep);
    // Built after the wins and the claim are stored, so that it reads them.
    WorldProgress progress(World(3));
    EXPECT_EQ(progress.GetCurrStarStep(), c.step);
    EXPECT_EQ(progress.CanCliamReward(), c.claimable);
    EXPECT_TRUE(progress.isUnlock);
  }
}

TEST_F(WorldProgressTest, StarsAreCountedBySubLevel) {
  // Each win counts for its own star: 1011 and 1021 give two first stars, 1012 one second star,
  // and 1033 one third star although 1031 and 1032 are not won.
  for (int level : {1011, 1021, 1012, 1033}) CommonUtils::LevelPassed(level);
  WorldProgress progress(World(3));
  EXPECT_EQ(progress.oneStarAmount, 2);
  EXPECT_EQ(progress.twoStarAmount, 1);
  EXPECT_EQ(progress.threeStarAmount, 1);
  EXPECT_EQ(progress.totalLevelAmount, 3);
}

TEST_F(WorldProgressTest, ClaimingAStepRecordsItAndGrantsEveryEntry) {
  // The wallet's starting amounts are read first, so the test checks differences and does not
  // depend on them.
  const int diamonds = DiamondModel::Instance()->DiamondNumber();
  const int coins = CoinModel::Instance()->CoinNumber();
  // Entries are separated by '#', and each is a resource id and an amount: 100 of resource 1, the
  // diamonds, and 5000 of resource 2, the coins.
  ChooseWorldModel::GetReward(1, 1, "1,100#2,5000");
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), diamonds + 100);
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), coins + 5000);
  EXPECT_TRUE(CommonUtils::HasClaimedWorldProgressReward(1, 1));
  EXPECT_FALSE(CommonUtils::HasClaimedWorldProgressReward(1, 2));

  ChooseWorldModel::GetReward(1, 2, "1,x");  // a damaged reward text grants nothing
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), diamonds + 100);
  // The claim is recorded even when the text yields no reward.
  EXPECT_TRUE(CommonUtils::HasClaimedWorldProgressReward(1, 2));
}

TEST_F(WorldProgressTest, TheModelHoldsOneProgressPerWorldRow) {
  ChooseWorldModel::InitFromStorage();
  ASSERT_EQ(ChooseWorldModel::worlds.size(), WorldConfigManager::Instance()->WorldConfigMap.size());
  EXPECT_EQ(ChooseWorldModel::worlds.front().worldID, 1);
  // No sub-level has been won here, so no world offers a reward.
  EXPECT_FALSE(ChooseWorldModel::HasReward());
}

}  // namespace
