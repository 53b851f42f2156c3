// The ad rules playing through the real ads manager and our mediation
// service: the feature's callback runs once on the main thread with what the
// service reported, the play is counted, and the music plays again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "plugins/adlogic/AdClock.h"
#include "plugins/adlogic/AdConfigManager.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adlogic/AdRulesFixture.h"
#include "plugins/ads/AdsFixture.h"
#include "sdk/AudioManager.h"
#include "support/game/LevelBoot.h"

namespace ad_rules_with_ads_manager_test {
using namespace Corvane;

namespace {

using adlogictest::kAdModule;
using adlogictest::kStart;
using RV = RewardedVideoPositionEnum;
using Audio = CorvaneKit::Audio::AudioManager;

class AdRulesWithAdsManagerTest : public adstest::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    testsupport::BootLevelServices(0);
    AdClock::Set([this] { return now; });
    ConfigHub::Ad::AdConfigManager::Instance().InitConfig(ConfigHub::MetaData{87, 81, 0}, kAdModule);
    auto record = Cook().UpgradeData->MapData(1);
    CorvaneKit::Storage::GetOrCreateEntry(record->LevelResults, std::string("1011"))->Success = true;
    ASSERT_TRUE(AdLogicManager::Instance()->Init());
    Start({adstest::MaxRecord(), nullptr});
    music = Audio::PlayMusic(engine::AudioClip::Create("theme", 60), 1, true);
  }
  static CorvaneKit::Storage::StorageCook& Cook() {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  }
  bool MusicPaused() { return Audio::GetMusicAudio(music)->paused(); }

  std::int64_t now = kStart;
  int music = -1;
};

TEST_F(AdRulesWithAdsManagerTest, EachEndingReachesTheFeatureOnce) {
  struct Case {
    const char* name;
    Show answer;
    bool rewarded;
  };
  const Case cases[] = {
      {"watched", Show::Complete, true},
      {"closed early", Show::CloseEarly, false},
  };
  int plays = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WaitRewardReady());
    ASSERT_TRUE(AdLogicManager::Instance()->ShouldShowRV(RV::E_MainScene, true));
    Mediation().QueueShowAnswer(Format::Rewarded, c.answer);
    std::vector<bool> calls;
    ASSERT_TRUE(AdLogicManager::Instance()->TryShowRewardedVideo(
        RV::E_MainScene, [&](bool rewarded, std::string) { calls.push_back(rewarded); }));
    ++plays;
    EXPECT_TRUE(MusicPaused()) << "the music pauses while the ad plays";
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    Step(5, 0.1);
    EXPECT_EQ(calls, std::vector<bool>{c.rewarded});
    EXPECT_FALSE(MusicPaused());
    EXPECT_FALSE(AdLogicManager::Instance()->HasPendingRewardedVideo());
    EXPECT_EQ(AdLogicManager::Instance()->GetRewardedVideoWatchCount(RV::E_MainScene), plays);
  }
}

// A video that fails to display reaches nobody: the feature hears nothing,
// no watch is counted and the play stays pending until the next one.
TEST_F(AdRulesWithAdsManagerTest, AFailedDisplayReachesNobodyAndCountsNoWatch) {
  ASSERT_TRUE(WaitRewardReady());
  Mediation().QueueShowAnswer(Format::Rewarded, Show::DisplayFail);
  std::vector<bool> calls;
  ASSERT_TRUE(AdLogicManager::Instance()->TryShowRewardedVideo(
      RV::E_MainScene, [&](bool rewarded, std::string) { calls.push_back(rewarded); }));
  Step(20, 0.1);
  Quiesce();
  Step(2, 0.1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(AdLogicManager::Instance()->GetRewardedVideoWatchCount(RV::E_MainScene), 0);

  // The next video that plays to its end pays its own caller.
  ASSERT_TRUE(WaitRewardReady());
  std::vector<bool> next;
  ASSERT_TRUE(AdLogicManager::Instance()->TryShowRewardedVideo(
      RV::E_MainScene, [&](bool rewarded, std::string) { next.push_back(rewarded); }));
  ASSERT_TRUE(StepUntil([&] { return !next.empty(); }));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(next, std::vector<bool>{true});
  EXPECT_FALSE(MusicPaused());
  EXPECT_EQ(AdLogicManager::Instance()->GetRewardedVideoWatchCount(RV::E_MainScene), 1);
}

}  // namespace

}  // namespace ad_rules_with_ads_manager_test
