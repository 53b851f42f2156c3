// The ad rules' checks on the test clock: which reason refuses a rewarded
// video or an interstitial after a given history.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/BaseEvent.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "plugins/adlogic/AdRulesFixture.h"

namespace adlogictest {
namespace {

using Adaptra::AD_Type;

// Drives the ad rules through histories built from passed levels, spending, watched ads and clock
// moves, then asks which check refuses. The two table tests rebuild the fixture for each row and
// compare two answers: the first failing reason, and the yes or no a feature would get. The other
// tests follow one history step by step, since daily counts, intervals, login times and the
// one-shot skip flag carry over from call to call. Time moves when a test changes `now`, so limits
// are probed on both sides without waiting.
class AdRulesTest : public AdRulesFixture {};

struct RvCase {
  const char* name;
  // Runs on a freshly set up fixture, so a row has to build everything it needs, including the
  // unlock; nothing carries over from the row before.
  std::function<void(AdRulesTest&)> history;
  RV pos;
  std::optional<Reason> expected;  // none: may play
};

// Several checks can fail at once, and the expected value is the one with the smallest reason
// number. In the first row both the unlock and the loaded video are missing, and the unlock reason
// is expected.
TEST_F(AdRulesTest, RewardedChecksRefuseWithTheLowestFailingReason) {
  const std::vector<RvCase> cases = {
      {"new player without a video: the unlock check wins", [](AdRulesTest& t) { t.playback.rewardReady = false; },
       RV::E_GameWin, Reason::CommonMonetizationEventReasonAdNewuserlevel},
      {"unlocked, nothing loaded",
       [](AdRulesTest& t) {
         SetPassed(1011);
         t.playback.rewardReady = false;
       },
       RV::E_GameWin, Reason::CommonMonetizationEventReasonAdNofill},
      {"unlocked and loaded", [](AdRulesTest&) { SetPassed(1011); }, RV::E_GameWin, std::nullopt},
      {"within the position's interval",
       [](AdRulesTest& t) {
         SetPassed(1011);
         t.Watch(RV::E_GameWin);
         // The sample settings give this position a ShowInterval of 30 seconds: 29 seconds after
         // the play it still refuses, and the next row shows that exactly 30 is enough.
         t.Advance(29);
       },
       RV::E_GameWin, Reason::CommonMonetizationEventReasonAdSeperateCooldown},
      {"interval over",
       [](AdRulesTest& t) {
         SetPassed(1011);
         t.Watch(RV::E_GameWin);
         t.Advance(30);
       },
       RV::E_GameWin, std::nullopt},
      {"three plays reach LimitPerDay 3, cancelled ones included",
       [](AdRulesTest& t) {
         SetPassed(1011);
         // The middle play ends without a reward and still counts, giving 3 against a cap of 3.
         // Advancing 31 seconds after each play also outlasts the 30 second interval, so the cap
         // is the reason left to refuse.
         for (bool rewarded : {true, false, true}) {
           t.Watch(RV::E_GameWin, rewarded);
           t.Advance(31);
         }
       },
       RV::E_GameWin, Reason::CommonMonetizationEventReasonAdOverdisplay},
      {"a position without settings has cap 0", [](AdRulesTest&) { SetPassed(1011); }, RV::E_LevelStart,
       Reason::CommonMonetizationEventReasonAdOverdisplay},
      {"LimitPerDay 0 always refuses", [](AdRulesTest&) { SetPassed(1011); }, RV::E_DailyBonus,
       Reason::CommonMonetizationEventReasonAdOverdisplay},
      {"LimitPerDay -1 never limits",
       [](AdRulesTest& t) {
         SetPassed(1011);
         // Forty plays in a row would exhaust any small cap, and the position must still be free
         // to play straight afterwards.
         for (int i = 0; i < 40; ++i) t.Watch(RV::E_MainScene);
       },
       RV::E_MainScene, std::nullopt},
      {"closing store, never paid: cap 0 passes", [](AdRulesTest&) { SetPassed(1011); }, RV::E_CloseStore,
       std::nullopt},
      {"closing store, 250 cents spent, 4 closings",
       [](AdRulesTest&) {
         SetPassed(1011);
         // The closings needed before an offer grow with the money spent. These rows pin both
         // edges: at 250 cents 4 closings refuse and 5 pass, at 4999 cents 19 refuse and 20 pass.
         Common().RevenueUSDCents = 250;
         Cook().OpenStoreTimesWithoutPayment = 4;
       },
       RV::E_CloseStore, Reason::CommonMonetizationEventReasonAdShopCloseTimesUnderLimit},
      {"closing store, 250 cents spent, 5 closings",
       [](AdRulesTest&) {
         SetPassed(1011);
         Common().RevenueUSDCents = 250;
         Cook().OpenStoreTimesWithoutPayment = 5;
       },
       RV::E_CloseStore, std::nullopt},
      {"closing store, 4999 cents spent, 19 closings",
       [](AdRulesTest&) {
         SetPassed(1011);
         Common().RevenueUSDCents = 4999;
         Cook().OpenStoreTimesWithoutPayment = 19;
       },
       RV::E_CloseStore, Reason::CommonMonetizationEventReasonAdShopCloseTimesUnderLimit},
      {"closing store, 4999 cents spent, 20 closings",
       [](AdRulesTest&) {
         SetPassed(1011);
         Common().RevenueUSDCents = 4999;
         Cook().OpenStoreTimesWithoutPayment = 20;
       },
       RV::E_CloseStore, std::nullopt},
  };
  for (const RvCase& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already run SetUp once for the whole test, so each row first tears that state
    // down and builds a new one. The last row's SetUp is matched by the framework's own TearDown;
    // swapping or dropping either call would unbalance the pair.
    TearDown();
    SetUp();
    c.history(*this);
    EXPECT_EQ(RvFailure(c.pos), c.expected);
    // Passing false asks without reporting to analytics. The answer must agree with the reason
    // above: allowed exactly when no check fails.
    EXPECT_EQ(Rules()->ShouldShowRV(c.pos, false), !c.expected.has_value());
  }
}

TEST_F(AdRulesTest, DailyCapResetsAtUtcMidnightButAnIntervalRunsOn) {
  SetPassed(1011);
  // Three plays fill the cap of 3, and the 31 second gaps keep the 30 second interval out of the
  // first expectation.
  for (int i = 0; i < 3; ++i) {
    Watch(RV::E_GameWin);
    Advance(31);
  }
  EXPECT_EQ(RvFailure(RV::E_GameWin), Reason::CommonMonetizationEventReasonAdOverdisplay);
  // Play again seconds before midnight is not allowed, so move the last play
  // time to just before midnight and cross it.
  const std::int64_t midnight = (now / kDay + 1) * kDay;
  // The clock is set directly to 10 seconds before midnight and the play time is stamped there.
  // Cap and interval now both refuse, and the cap's reason is expected because it comes first.
  now = midnight - 10'000;
  Rules()->RecordRewardedVideoCD(RV::E_GameWin);
  EXPECT_EQ(RvFailure(RV::E_GameWin), Reason::CommonMonetizationEventReasonAdOverdisplay);
  // 15 seconds have passed since the stamp, less than the interval of 30. With the count back at
  // 0, the interval's reason becomes visible.
  now = midnight + 5'000;
  EXPECT_EQ(RvFailure(RV::E_GameWin), Reason::CommonMonetizationEventReasonAdSeperateCooldown)
      << "the count is reset, the interval that started before midnight still runs";
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCount(RV::E_GameWin), 0);
  // 31 seconds after the stamp the interval is over as well, so nothing refuses.
  now = midnight + 21'000;
  EXPECT_EQ(RvFailure(RV::E_GameWin), std::nullopt);
}

// The link works in one direction for counts but in both for the cap. A play at E_AdDialog also
// counts at E_Energy, while a play at E_Energy counts for itself alone; both positions read the
// larger limit, max(1, 4) = 4.
TEST_F(AdRulesTest, LinkedPositionsShareTheDailyBudget) {
  SetPassed(1011);
  // E_AdDialog (LimitPerDay 1) lists E_Energy (LimitPerDay 4).
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCap(RV::E_AdDialog), 4) << "the larger limit of the two";
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCap(RV::E_Energy), 4);
  Watch(RV::E_AdDialog);
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCount(RV::E_AdDialog), 1);
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCount(RV::E_Energy), 1);
  Watch(RV::E_Energy);
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCount(RV::E_AdDialog), 1) << "a play at the linked one does not count back";
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCount(RV::E_Energy), 2);
  Watch(RV::E_AdDialog);
  Watch(RV::E_AdDialog);
  // E_Energy has one play of its own plus three from E_AdDialog, which makes 4 and reaches the
  // cap. E_AdDialog stands at 3 and may play once more.
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCount(RV::E_Energy), 4);
  EXPECT_EQ(RvFailure(RV::E_Energy), Reason::CommonMonetizationEventReasonAdOverdisplay);
  EXPECT_EQ(RvFailure(RV::E_AdDialog), std::nullopt) << "3 of its own, below the shared cap of 4";
  // Counts are stored under the position's number.
  EXPECT_TRUE(Cook().AdVideoWatchCount.ContainsKey("1"));
  EXPECT_TRUE(Cook().AdVideoWatchCount.ContainsKey("2"));
}

// A name that matches no position must end in a refusal, not a crash or a free pass. The level is
// passed first, so the new-player reason here comes from the name and not from the player's
// progress.
TEST_F(AdRulesTest, AnUnknownPlacementIsRefusedAtTheFirstCheck) {
  SetPassed(1011);
  EXPECT_EQ(FirstFailure(AD_Type::RewardVideo, "E_Nope"), Reason::CommonMonetizationEventReasonAdNewuserlevel);
  EXPECT_EQ(FirstFailure(AD_Type::RewardVideo, ""), Reason::CommonMonetizationEventReasonAdNewuserlevel);
  EXPECT_EQ(FirstFailure(AD_Type::Interstitial, "E_Nope"), Reason::CommonMonetizationEventReasonAdConfigDisable);
  EXPECT_FALSE(Rules()->ShouldShowRV(std::string("E_Nope"), true));
}

struct IaCase {
  const char* name;
  std::function<void(AdRulesTest&)> history;
  IA pos;
  std::optional<Reason> expected;
};

TEST_F(AdRulesTest, InterstitialChecksRefuseWithTheLowestFailingReason) {
  // Records the login an hour in the past and then returns the clock to where it was. The cooldown
  // after the day's first login is thus over, and rows using this helper see just the condition
  // they add.
  auto unlocked = [](AdRulesTest& t) {
    SetPassed(1011);
    t.Advance(-3600);
    Rules()->RecordLoginTime();
    t.Advance(3600);
  };
  const std::vector<IaCase> cases = {
      {"new player", [](AdRulesTest&) {}, IA::E_ReturnChooseScene, Reason::CommonMonetizationEventReasonAdNewuserlevel},
      {"placement switched off", unlocked, IA::E_PopupClose, Reason::CommonMonetizationEventReasonAdConfigDisable},
      {"placement without settings", unlocked, IA::E_EnterGame, Reason::CommonMonetizationEventReasonAdConfigDisable},
      {"all clear", unlocked, IA::E_ReturnChooseScene, std::nullopt},
      {"nothing loaded",
       [unlocked](AdRulesTest& t) {
         unlocked(t);
         t.playback.interstitialReady = false;
       },
       IA::E_ReturnChooseScene, Reason::CommonMonetizationEventReasonAdNofill},
      {"10 s after the last interstitial started",
       [unlocked](AdRulesTest& t) {
         unlocked(t);
         // Starts the ad at a different placement from the one checked, which shows that this
         // cooldown is shared between placements. A failed ASSERT here leaves the lambda but not
         // the test, so the row's expectations still run.
         ASSERT_TRUE(Rules()->TryShowInterstitial(IA::E_DailyTaskReward));
         t.playback.EndInterstitial();
         Rules()->specialOrder();  // the return from the ad uses up the one-shot flag
         t.Advance(10);
       },
       IA::E_ReturnChooseScene, Reason::CommonMonetizationEventReasonAdCommonCooldown},
      {"40 s after the last interstitial started",
       [unlocked](AdRulesTest& t) {
         unlocked(t);
         ASSERT_TRUE(Rules()->TryShowInterstitial(IA::E_DailyTaskReward));
         t.playback.EndInterstitial();
         // Without this call the flag set by starting the ad would make ShouldShowInterstitial
         // refuse below, although the cooldown is over after 40 seconds.
         Rules()->specialOrder();  // the return from the ad uses up the one-shot flag
         t.Advance(40);
       },
       IA::E_ReturnChooseScene, std::nullopt},
      {"back from 10 s in the background",
       [unlocked](AdRulesTest& t) {
         unlocked(t);
         // No ad has been shown in this row, so the time away is what decides: 10 seconds refuse,
         // and the next row's 40 seconds pass.
         Rules()->RecordBackgroundTime();
         t.Advance(10);
       },
       IA::E_Background, Reason::CommonMonetizationEventReasonAdCommonCooldown},
      {"back from 40 s in the background",
       [unlocked](AdRulesTest& t) {
         unlocked(t);
         Rules()->RecordBackgroundTime();
         t.Advance(40);
       },
       IA::E_Background, std::nullopt},
      {"30 s after the day's first login",
       [](AdRulesTest& t) {
         SetPassed(1011);
         // Here the login is recorded at the current time, unlike in the shared helper, so the
         // start cooldown is running: 30 seconds later it refuses, 61 seconds later it no longer
         // does.
         Rules()->RecordLoginTime();
         t.Advance(30);
       },
       IA::E_ReturnChooseScene, Reason::CommonMonetizationEventReasonAdDailyStartCooldown},
      {"61 s after the day's first login",
       [](AdRulesTest& t) {
         SetPassed(1011);
         Rules()->RecordLoginTime();
         t.Advance(61);
       },
       IA::E_ReturnChooseScene, std::nullopt},
  };
  for (const IaCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.history(*this);
    EXPECT_EQ(FirstFailure(AD_Type::Interstitial, std::string(PlacementName(c.pos))), c.expected);
    EXPECT_EQ(Rules()->ShouldShowInterstitial(c.pos, false), !c.expected.has_value());
  }
}

TEST_F(AdRulesTest, TheDaysFirstLoginMovesOnlyOnANewUtcDay) {
  Rules()->RecordLoginTime();
  const std::int64_t first = Cook().AdDailyFirstLoginTime();
  EXPECT_EQ(first, now);
  Advance(3600);
  Rules()->RecordLoginTime();
  EXPECT_EQ(Cook().AdDailyFirstLoginTime(), first);
  // Rounds down to the start of the current UTC day, adds one day and goes one second past that
  // midnight, so the next login belongs to a new day.
  now = (now / kDay + 1) * kDay + 1000;
  Rules()->RecordLoginTime();
  EXPECT_EQ(Cook().AdDailyFirstLoginTime(), now);
}

TEST_F(AdRulesTest, AStartedAdSkipsTheNextInterstitialCheckOnce) {
  SetPassed(1011);
  ASSERT_TRUE(Rules()->TryShowRewardedVideo(RV::E_GameWin, nullptr));
  playback.EndReward(true);
  // An hour clears the time-based cooldowns, which leaves the flag as the cause of the refusal
  // that follows.
  Advance(3600);
  EXPECT_FALSE(Rules()->ShouldShowInterstitial(IA::E_ReturnChooseScene, true)) << "the flag refuses once";
  EXPECT_TRUE(Rules()->ShouldShowInterstitial(IA::E_ReturnChooseScene, true)) << "the flag was consumed";
  // An outside screen sets it the same way.
  Rules()->specialOrder(true);
  // The flag is used up by the question itself, even when no report is asked for. Calling
  // ShouldShowInterstitial an extra time therefore changes the next answer.
  EXPECT_FALSE(Rules()->ShouldShowInterstitial(IA::E_Background, false));
  EXPECT_TRUE(Rules()->ShouldShowInterstitial(IA::E_Background, false));
}

TEST_F(AdRulesTest, BoughtAdRemovalRefusesInterstitialsAndTheirPreload) {
  SetPassed(1011);
  Advance(3600);
  Cook().AdRemoveInterstitialState = 1;  // what buying ad removal leaves in the save
  ASSERT_TRUE(RemoveAdsModel::Instance().GetNoADSState());
  EXPECT_EQ(FirstFailure(AD_Type::Interstitial, "E_ReturnChooseScene"), Reason::CommonMonetizationEventReasonAdPaid);
  // 150 frames of 1/30 second make 5 seconds, well beyond the 2 seconds after which the preload
  // would otherwise ask.
  Step(150, 1.0 / 30);
  EXPECT_EQ(playback.interstitialLoads, 0);
}

TEST_F(AdRulesTest, TheInterstitialPreloadAsksOnceAfterTwoSeconds) {
  // The steps add up to 1, 3 and 7 seconds. The request comes between the first two checks and is
  // not repeated by the third.
  Step(30, 1.0 / 30);
  EXPECT_EQ(playback.interstitialLoads, 0);
  Step(60, 1.0 / 30);
  EXPECT_EQ(playback.interstitialLoads, 1);
  Step(120, 1.0 / 30);
  EXPECT_EQ(playback.interstitialLoads, 1);
}

TEST_F(AdRulesTest, RefusalsAreReportedWithTheirReasonOnlyWhenAsked) {
  SetPassed(1011);
  Common().RevenueUSDCents = 250;
  // Counts are compared with this starting size, so events sent earlier do not matter.
  const auto before = CommonAdEvents().size();
  EXPECT_FALSE(Rules()->ShouldShowRV(RV::E_CloseStore, false));
  EXPECT_EQ(CommonAdEvents().size(), before) << "no report without withBI";
  EXPECT_FALSE(Rules()->ShouldShowRV(RV::E_CloseStore, true));
  auto events = CommonAdEvents();
  ASSERT_EQ(events.size(), before + 1) << "reason 10 is sent at once";
  EXPECT_EQ(events.back().type, 3);
  EXPECT_EQ(events.back().reason, 10);
  EXPECT_EQ(events.back().placement, "E_CloseStore");
  // Reasons with a delay wait in the debouncer instead of going out at once.
  EXPECT_FALSE(Rules()->ShouldShowRV(RV::E_DailyBonus, true));
  EXPECT_EQ(CommonAdEvents().size(), before + 1);
  // Interstitial reasons 1, 5 and 11 go at once.
  EXPECT_FALSE(Rules()->ShouldShowInterstitial(IA::E_PopupClose, true));
  events = CommonAdEvents();
  ASSERT_EQ(events.size(), before + 2);
  EXPECT_EQ(events.back().type, 6);
  EXPECT_EQ(events.back().reason, 1);
  EXPECT_EQ(events.back().placement, "E_PopupClose");
}

TEST_F(AdRulesTest, RegisteredChecksKeepAscendingReasonOrder) {
  SetPassed(1011);
  // A delegate that returns true refuses. This one refuses every placement, so its place in the
  // order decides whether its reason or the missing video's is seen.
  Rules()->RegisterFailDelegate(AD_Type::RewardVideo, Reason::CommonMonetizationEventReasonAdRvTaskReward,
                                [](const std::string&) { return true; });
  playback.rewardReady = false;
  EXPECT_EQ(RvFailure(RV::E_GameWin), Reason::CommonMonetizationEventReasonAdNofill) << "7 runs before 9";
  playback.rewardReady = true;
  EXPECT_EQ(RvFailure(RV::E_GameWin), Reason::CommonMonetizationEventReasonAdRvTaskReward);
  const auto* list = Rules()->Fails(AD_Type::RewardVideo);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 13u);
  // Thirteen entries with reasons 0 to 12, each at the index equal to its number. Appending the
  // new check at the end instead of sorting it in would break this.
  for (std::size_t i = 0; i < list->size(); ++i) EXPECT_EQ(static_cast<int>((*list)[i].first), static_cast<int>(i));
  // A type without a list changes nothing.
  Rules()->RegisterFailDelegate(AD_Type::CrossPromotion, Reason::CommonMonetizationEventReasonAdNone,
                                [](const std::string&) { return true; });
  EXPECT_EQ(Rules()->Fails(AD_Type::CrossPromotion), nullptr);
}

// Init returns false once the rules are running. AdRewardsFixture's LoadAdModule depends on that
// answer to call InitAdReward and read a new module instead.
TEST_F(AdRulesTest, ASecondInitChangesNothing) { EXPECT_FALSE(Rules()->Init()); }

}  // namespace
}  // namespace adlogictest

namespace adlogictest {
namespace {

TEST_F(AdRulesTest, AHubUpdateReplacesTheSettingsInUse) {
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCap(RV::E_GameWin), 3);
  std::string updated = kAdModule;
  const std::string from = R"("PlaceId": 5, "ShowInterval": 30, "LimitPerDay": 3)";
  // The searched text must match the sample module character for character; if it were not found,
  // replace would throw std::out_of_range.
  updated.replace(updated.find(from), from.size(), R"("PlaceId": 5, "ShowInterval": 30, "LimitPerDay": 8)");
  LoadModule(updated);
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCap(RV::E_GameWin), 3) << "read again only on the hub's event";
  CommonEvent<>::DispatchEvent("OnConfigHubUpdated");
  // The event alone is not checked for an immediate effect; the frames stepped here come before
  // the new cap of 8 is expected.
  Step(2);
  EXPECT_EQ(Rules()->GetRewardedVideoWatchCap(RV::E_GameWin), 8);
  // A module without a common record locks both kinds (no crash, no unlock).
  LoadModule(R"({"common": [], "country": [], "configrewardad": [], "configinterstitialad": [], "bonus": [],
                 "countryintervention": []})");
  CommonEvent<>::DispatchEvent("OnConfigHubUpdated");
  Step(2);
  // With the level passed, the refusals below can be put down to the missing common record rather
  // than to a new player.
  SetPassed(1011);
  EXPECT_FALSE(Rules()->AdConfig());
  EXPECT_EQ(RvFailure(RV::E_GameWin), Reason::CommonMonetizationEventReasonAdNewuserlevel);
  EXPECT_EQ(FirstFailure(AD_Type::Interstitial, "E_ReturnChooseScene"),
            Reason::CommonMonetizationEventReasonAdConfigDisable);
}

}  // namespace
}  // namespace adlogictest
