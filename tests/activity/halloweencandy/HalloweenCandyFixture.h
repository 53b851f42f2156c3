#pragma once
// Fixture of the candy event tests: the level boot (save, analytics, the
// game's tables with reward 1 gems and 2 coins), clean level hooks, the
// event installed and an entry of the sample configuration listed at a fake
// server clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../list/ActivityListFixture.h"
#include "activity/halloweencandy/HalloweenCandyInstall.h"
#include "activity/halloweencandy/HalloweenCandyModel.h"
#include "activity/level/ActivityUtils.h"
#include "config/ConfigRecord.h"
#include "level/customers/AvatarConfig.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/LevelBoot.h"
#include "support/game/QueuedAnalytics.h"

namespace halloweencandytest {

using namespace Corvane;
using Json = Config::Json;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using Box = HalloweenCandyStageBoxState;

// Six boxes at 10, 20, ... 60 candies, 10 water each except the last (50);
// box 1 pays 5 gems, the final reward 100 coins; every level drops 2 to 4
// candies per event customer.
inline Json SampleConfig() {
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "FinalReward": "2,100"}],
    "stage": [{"Id": 1, "NeedCandy": 10, "Reward": "1,5", "Water": 10},
              {"Id": 2, "NeedCandy": 20, "Reward": "2,50", "Water": 10},
              {"Id": 3, "NeedCandy": 30, "Reward": "2,60", "Water": 10},
              {"Id": 4, "NeedCandy": 40, "Reward": "2,70", "Water": 10},
              {"Id": 5, "NeedCandy": 50, "Reward": "2,80", "Water": 10},
              {"Id": 6, "NeedCandy": 60, "Reward": "", "Water": 50}],
    "levelprobability": [{"LevelRange": [1, -1], "Probability": 0.2, "TimeCoefficient": 10,
                          "SugarExpectation": [2, 4]}]})");
}

class HalloweenCandyFixture : public testsupport::WorldTest {
 protected:
  static constexpr uint64_t kStart = 1'000'000;
  static constexpr uint64_t kEnd = kStart + 100'000'000;
  static constexpr uint64_t kRewardEnd = kStart + 200'000'000;

  void SetUp() override {
    WorldTest::SetUp();
    ActivityUtils::ResetForTests();
    AvatarConfig::Clear();
    testsupport::BootLevelServices(0);
    ActivityEntity::SetServerClock([this] { return now; });
    InstallHalloweenCandy();
    now = kStart + 1;
    List();
  }
  void TearDown() override {
    UninstallHalloweenCandy();
    ActivityUtils::ResetForTests();
    AvatarConfig::Clear();
    WorldTest::TearDown();
  }

  void List(const Json& config = SampleConfig(), const std::string& id = "candy-1") {
    ActivityModel::Instance()->ParseActivityServerData(activitytest::Reply({{.id = id,
                                                                              .type = "OPS_EVENT_TYPE_HALLOWEEN_CANDY",
                                                                              .start = kStart,
                                                                              .end = kEnd,
                                                                              .rewardEnd = kRewardEnd,
                                                                              .config = config.dump()}}));
    Step();
  }

  static HalloweenCandyModel& M() { return *HalloweenCandyModel::Instance(); }
  static HalloweenCandyActivityConfigManager& C() { return HalloweenCandyModel::Config(); }
  static HalloweenCandyModel::Record& Record() { return M().GetStorageActivityData(); }
  static void SetCandy(int candies) { Record().CandyCount = candies; }
  // The item changes sent for event rewards.
  static std::vector<BiEventRM9::ItemChange> EventRewardItems() {
    std::vector<BiEventRM9::ItemChange> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_item_change() && m.item_change().reason() == BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD)
        out.push_back(m.item_change());
    return out;
  }

  uint64_t now = 1500;
};

}  // namespace halloweencandytest
