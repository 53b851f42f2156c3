// The shipped ad module gives the after-level ad box bonuses for both user
// groups, so a watched video pays one of them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/BuildPaths.h"
#include "AdRewardsFixture.h"
#include "plugins/adrewards/NewSeeADSGetBoxController.h"

namespace adrewardstest {
namespace {

using Pos = RewardedVideoPositionEnum;

class ShippedAdBoxTest : public AdRewardsFixture {
 protected:
  static std::string ShippedModule() {
    std::ifstream file(std::string(build_paths::ResourcesDir()) + "/Configs/UserGroup/ad.json");
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
};

TEST_F(ShippedAdBoxTest, AWatchedVideoPaysOneOfTheBoxsBonuses) {
  const std::string module = ShippedModule();
  ASSERT_FALSE(module.empty());
  WinSubLevels(1011, 3);  // past the shipped unlock levels
  LoadAdModule(module);
  auto placement = AdLogicManager::Instance()->GetAdRewardConfig(Pos::E_RewardBoxFromLevel);
  ASSERT_TRUE(placement);
  EXPECT_FALSE(placement->Bonus().empty()) << "the box has bonuses to draw";
  ASSERT_TRUE(AdLogicManager::Instance()->RandomRewardByRewardAds(placement)) << "the draw finds a bonus";

  nowMs += 3'600'000;
  NewSeeADSGetBoxController* box = NewSeeADSGetBoxController::Open({});
  Step(2);
  ASSERT_NE(box, nullptr) << "the video may be offered";
  const int coins = Coins(), gems = Gems();
  Tap(Find(box, "ROOT/ADSLevelButton"));
  Step(2);
  ASSERT_TRUE(playback.End(true));
  Step(2);
  EXPECT_GT(Coins() - coins + Gems() - gems, 0) << "the watched video paid coins or diamonds";
}

}  // namespace
}  // namespace adrewardstest
