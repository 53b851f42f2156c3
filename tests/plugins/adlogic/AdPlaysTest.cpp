// Playing through the ad rules: what the caller's callback, the save and the
// analytics see for a watched, a cancelled and a refused video, and for an
// interstitial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameTables.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "plugins/adlogic/AdRulesFixture.h"
#include "support/game/QueuedAnalytics.h"

namespace adlogictest {
namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Plays ads through the rules and checks what each outcome leaves behind. A test starts a play
// with TryShowRewardedVideo or TryShowInterstitial, and the test playback holds the end callback
// until EndReward or EndInterstitial runs it, so the state during a play can be checked too.
// Results are read from the caller's callback, the save's counters and the queued analytics
// events. The last tests cover the static mappings, the weighted bonus draw and the event sender.
class AdPlaysTest : public AdRulesFixture {
 protected:
  void SetUp() override {
    AdRulesFixture::SetUp();
    SetPassed(1011);
  }
  // Reads the game's own events, where a placement is a number; the common advert events used
  // elsewhere carry it as text.
  static int DidRewardEvents(int placement) {
    int n = 0;
    for (const auto& e : testsupport::QueuedRm9Events())
      if (e.has_monetization_ad_event() &&
          e.monetization_ad_event().monetization_event_type() == BiEventRM9::MONETIZATION_EVENT_REWARD_VIDEO_DID_REWARD &&
          e.monetization_ad_event().placement() == placement)
        ++n;
    return n;
  }
};

TEST_F(AdPlaysTest, AWatchedVideoCallsBackOnceAfterCountingIt) {
  std::vector<bool> calls;
  // -1 cannot be a real count, so it shows a callback that never ran. The callback reads the save
  // itself, which proves the order: the count is already 1 when it runs.
  int countSeen = -1;
  ASSERT_TRUE(Rules()->TryShowRewardedVideo(RV::E_GameWin, [&](bool rewarded, std::string extra) {
    calls.push_back(rewarded);
    EXPECT_EQ(extra, "");
    countSeen = Cook().AdVideoWatchCount["5"];
  }));
  EXPECT_EQ(playback.rewardPlays, std::vector<std::string>{"E_GameWin"});
  EXPECT_TRUE(calls.empty()) << "nothing before the ad ends";
  playback.EndReward(true);
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_EQ(countSeen, 1) << "the play is counted before the feature's callback";
  // The test clock runs in milliseconds while the save keeps seconds.
  EXPECT_EQ(Cook().AdVideoWatchTime["5"], now / 1000);
  EXPECT_FALSE(Rules()->HasPendingRewardedVideo());
  EXPECT_EQ(DidRewardEvents(5), 1);
  const auto types = EventTypes(CommonAdEvents());
  // Type 2 is queued for the start and 4 for the rewarded end; a cancelled play ends with 21 in
  // place of 4.
  EXPECT_EQ(types, (std::vector<int>{2, 4}));
}

TEST_F(AdPlaysTest, ACancelledVideoCountsButGrantsNothing) {
  std::vector<bool> calls;
  ASSERT_TRUE(Rules()->TryShowRewardedVideo(RV::E_GameWin, [&](bool rewarded, std::string) { calls.push_back(rewarded); }));
  playback.EndReward(false);
  EXPECT_EQ(calls, std::vector<bool>{false});
  // Two counters part ways here: the watch count per placement rises at any end, the milestone
  // count only with a reward.
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCount(RV::E_GameWin), 1) << "a cancelled play uses up the daily budget";
  EXPECT_EQ(Common().AdRewardWatchedCount(), 0) << "but not the watched-to-the-reward milestones";
  EXPECT_EQ(DidRewardEvents(5), 0);
  EXPECT_EQ(EventTypes(CommonAdEvents()), (std::vector<int>{2, 21}));
}

TEST_F(AdPlaysTest, ARefusedVideoNeverCallsBack) {
  playback.rewardReady = false;
  bool called = false;
  EXPECT_FALSE(Rules()->TryShowRewardedVideo(RV::E_GameWin, [&](bool, std::string) { called = true; }));
  EXPECT_TRUE(playback.rewardPlays.empty());
  EXPECT_FALSE(called);
  EXPECT_FALSE(Rules()->HasPendingRewardedVideo());
  EXPECT_TRUE(CommonAdEvents().empty()) << "no display and no failure event on this path";
  EXPECT_FALSE(Rules()->specialOrder()) << "a refused play leaves the one-shot flag alone";
}

TEST_F(AdPlaysTest, ALaterPlayWithoutACallbackRunsNoStaleOne) {
  int firstCalls = 0;
  ASSERT_TRUE(Rules()->TryShowRewardedVideo(RV::E_MainScene, [&](bool, std::string) { ++firstCalls; }));
  playback.EndReward(true);
  ASSERT_EQ(firstCalls, 1);
  // E_MainScene has a ShowInterval of 0 and a LimitPerDay of -1 in the fixture's module, so a
  // second play right away is allowed. A callback kept from the first play would raise firstCalls
  // to 2.
  ASSERT_TRUE(Rules()->TryShowRewardedVideo(RV::E_MainScene, nullptr));
  playback.EndReward(true);
  EXPECT_EQ(firstCalls, 1);
}

TEST_F(AdPlaysTest, AnEndAfterTheRulesAreGoneIsIgnored) {
  bool called = false;
  ASSERT_TRUE(Rules()->TryShowRewardedVideo(RV::E_MainScene, [&](bool, std::string) { called = true; }));
  // Taking the end callback out of the playback keeps it alive past the rules, as an ad that
  // finishes late would.
  auto pending = std::move(playback.rewardDone);
  Rules()->SetPlayback(nullptr);
  // Resetting the world removes the rules, so the callback must notice they are gone before it
  // touches them.
  engine::World::Reset();
  pending(true);
  EXPECT_FALSE(called);
}

TEST_F(AdPlaysTest, WatchedVideosReportTheDailyMilestonesOnce) {
  Watch(RV::E_MainScene);
  EXPECT_TRUE(SocialAppEvents().empty()) << "nothing goes to a social SDK that is not initialised";
  // The video watched above already raised the milestone counters, although no event was sent.
  // Both go back to 0 so that the loop counts from its own first video.
  Common().AdRewardWatchedCount = 0;
  Common().AdCountStageState = 0;
  CorvaneKit::Social::SocialSdk::Instance().Init(nullptr, nullptr);
  Step(2);
  ASSERT_TRUE(CorvaneKit::Social::SocialSdk::Instance().IsInitialized());
  std::vector<std::vector<std::string>> seen;
  for (int i = 1; i <= 11; ++i) {
    Watch(RV::E_MainScene);
    seen.push_back(SocialAppEvents());
  }
  // seen[i] is the event list after video i + 1: index 1 is the second video, with nothing sent,
  // and index 2 the third, which reaches stage 3.
  EXPECT_EQ(seen[1], std::vector<std::string>{});
  EXPECT_EQ(seen[2], std::vector<std::string>{"RM11_RV_DIDREWARD_STAGE_3"});
  // The fourth video adds nothing, since a stage already reported is not sent again that day.
  EXPECT_EQ(seen[3], std::vector<std::string>{"RM11_RV_DIDREWARD_STAGE_3"});
  EXPECT_EQ(seen[4], (std::vector<std::string>{"RM11_RV_DIDREWARD_STAGE_3", "RM11_RV_DIDREWARD_STAGE_5"}));
  EXPECT_EQ(seen[10], (std::vector<std::string>{"RM11_RV_DIDREWARD_STAGE_3", "RM11_RV_DIDREWARD_STAGE_5",
                                                "RM11_RV_DIDREWARD_STAGE_10"}));
  // The next UTC day counts from 0 again.
  now = (now / kDay + 1) * kDay + 1000;
  for (int i = 0; i < 3; ++i) Watch(RV::E_MainScene);
  // Three stages from the first day and stage 3 of the new day make 4.
  EXPECT_EQ(SocialAppEvents().size(), 4u);
  EXPECT_EQ(SocialAppEvents().back(), "RM11_RV_DIDREWARD_STAGE_3");
  EXPECT_EQ(Common().AdRewardWatchedCount(), 3);
}

TEST_F(AdPlaysTest, AnInterstitialCountsForTheAdRemovalOfferAndTimesTheNextOne) {
  // An hour takes the clock well past the module's AdOpenTime of 60 s.
  Advance(3600);
  const int before = Cook().RemoveAdPopUpShowAdCount();
  ASSERT_TRUE(Rules()->TryShowInterstitial(IA::E_ReturnChooseScene));
  EXPECT_EQ(playback.interstitialPlays, std::vector<std::string>{"E_ReturnChooseScene"});
  // The time is taken when the ad starts; the play is still pending here.
  EXPECT_EQ(Rules()->LastInterstitialTime(), now);
  EXPECT_TRUE(Rules()->HasPendingInterstitial());
  playback.EndInterstitial();
  EXPECT_FALSE(Rules()->HasPendingInterstitial());
  EXPECT_EQ(Cook().RemoveAdPopUpShowAdCount(), before + 1);
  EXPECT_EQ(EventTypes(CommonAdEvents()), (std::vector<int>{5, 11}));
  // The play set the one-shot flag: the return from it shows nothing.
  Advance(60);
  // 60 s have passed, more than the AdsMinInterval of 30, so that interval is not what stops this
  // one.
  EXPECT_FALSE(Rules()->TryShowInterstitial(IA::E_Background));
  EXPECT_EQ(playback.interstitialPlays.size(), 1u);
}

TEST_F(AdPlaysTest, PlacementMappingsFollowTheAnalyticsSchema) {
  struct Row {
    int pos;
    int expected;
  };
  // 1 to 18 map to themselves; values outside, tried with 0 and 19, share the fallback 13.
  for (Row r : {Row{0, 13}, Row{1, 1}, Row{5, 5}, Row{18, 18}, Row{19, 13}})
    EXPECT_EQ(AdLogicManager::RVPos2BIPlacement(static_cast<RV>(r.pos)), r.expected) << r.pos;
  // The placement is 20 plus the position for 1 to 4, and plain 20 for anything outside, negative
  // values included.
  for (Row r : {Row{0, 20}, Row{1, 21}, Row{4, 24}, Row{5, 20}, Row{-1, 20}})
    EXPECT_EQ(AdLogicManager::InterstitialEnumerationToMonetizationAdEventPlacement(static_cast<IA>(r.pos)),
              r.expected)
        << r.pos;
  using Config::RewardType;
  struct Item {
    RewardType type;
    int item;
  };
  for (Item i : {Item{RewardType::Gem, 0}, Item{RewardType::Coin, 1}, Item{RewardType::Energy, 3},
                 Item{RewardType::InfinityEnergy, 4}, Item{RewardType::Boost, 2}, Item{RewardType::ActivityToken, 14},
                 Item{RewardType::GalleryActivityDebris, 14}, Item{RewardType::UnlimitedBoost, 0},
                 Item{RewardType::RogueLikeEnergy, 0}})
    EXPECT_EQ(AdLogicManager::ConvertRewardTypeToBiItem(static_cast<int>(i.type)), i.item)
        << static_cast<int>(i.type);
  EXPECT_EQ(PlacementName(RV::E_EndlessTreasure), "E_EndlessTreasure");
  EXPECT_EQ(ParseInterstitialPlacement("E_PopupClose"), IA::E_PopupClose);
  EXPECT_EQ(ParseRewardedPlacement("e_gamewin"), std::nullopt) << "names match exactly";
}

TEST_F(AdPlaysTest, TheRandomBonusFollowsTheWeights) {
  auto pick = [](RV pos) { return Rules()->RandomRewardByRewardAds(Rules()->GetAdRewardConfig(pos)); };
  // The draw is random, so it is repeated: bonus 7 has weight 0 and must not turn up in any of the
  // 50 rounds.
  for (int i = 0; i < 50; ++i) {
    auto bonus = pick(RV::E_GameWin);  // Bonus [7, 9], BonusWeight [0, 5]
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->Id(), 9);
  }
  EXPECT_FALSE(pick(RV::E_MainScene)) << "weights [0, 0]";
  EXPECT_FALSE(pick(RV::E_Energy)) << "no bonus list";
  EXPECT_FALSE(Rules()->RandomRewardByRewardAds(std::nullopt));
  // -1 means that nothing could be drawn, either because the lists are empty or because the
  // weights add up to 0.
  EXPECT_EQ(AdLogicManager::RandomWeight({}, {}), -1);
  EXPECT_EQ(AdLogicManager::RandomWeight({4, 8}, {0, 0}), -1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(AdLogicManager::RandomWeight({4, 8}, {0, 3}), 8);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(AdLogicManager::RandomWeight({4, 8}, {2}), 4) << "a missing weight counts 0";
}

TEST_F(AdPlaysTest, SendAdBIFillsTheGameEvent) {
  // The 1 becomes the coin item, 120 the amount and 1001 the text in data1. In the second call the
  // last argument is 0, which leaves data1 empty instead of writing "0".
  AdLogicManager::SendAdBI(2, 15, 0, 1, 120, 1001);
  AdLogicManager::SendAdBI(2, 15, 0, 0, 5, 0);
  std::vector<BiEventRM9::MonetizationAdEvent> ads;
  for (const auto& e : testsupport::QueuedRm9Events())
    if (e.has_monetization_ad_event()) ads.push_back(e.monetization_ad_event());
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[0].placement(), 15);
  EXPECT_EQ(ads[0].reward_item_type(), BiEventRM9::ITEM_COIN);
  EXPECT_EQ(ads[0].reward_amount(), 120);
  EXPECT_EQ(ads[0].data1(), "1001");
  EXPECT_EQ(ads[1].data1(), "");
}

}  // namespace
}  // namespace adlogictest
