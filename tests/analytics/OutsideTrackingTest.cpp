// The outside-tracking table and what reaches each outside service.
#include <gtest/gtest.h>

#include "AnalyticsTest.h"

namespace analyticstest {
namespace {

using Service = OutsideTrackCall::Service;

// Adds nothing to the shared fixture. The tests file table rows, raise a name, and read from the
// tracker which services were called and with what.
class OutsideTrackingTest : public AnalyticsTest {};

TEST_F(OutsideTrackingTest, TableKeysIgnoreUnderscoresAndCase) {
  ASSERT_TRUE(Bi().AddThirdPartyTrackingConfig("ad_watch_3", {"ad_watch_3", true, true, false, "aw0001"}));
  // The second name reduces to the same key, so the call reports false and changes nothing. The
  // empty token of this row would show up below if it had replaced the first.
  EXPECT_FALSE(Bi().AddThirdPartyTrackingConfig("AdWatch3", {"AdWatch3", false, false, false, ""}));
  for (const char* name : {"ad_watch_3", "AdWatch3", "ADWATCH3", "adwatch3"}) {
    const auto row = Bi().GetThirdPartyTrackingConfig(name);
    ASSERT_TRUE(row) << name;
    EXPECT_EQ(row->adjustEventToken, "aw0001") << "the first row stays";
  }
  // Only underscores and case are ignored; a different digit is a different key.
  EXPECT_FALSE(Bi().GetThirdPartyTrackingConfig("ad_watch_5"));
}

// The game files its table once, as the manager starts, before any game event.
TEST_F(OutsideTrackingTest, TheGamesThirtyRowsAreInPlaceWhenTheManagerStarts) {
  // Mixes constant names, joined words and plain lower case, and asks for heart_beat in three
  // spellings, to show that callers may use whichever form they have.
  const char* names[] = {"GAME_EVENT_FTE_CARD_PACK_HIGHLIGHT_BUY", "GameEventFteTapUseCake", "GAME_EVENT_FTE_TAP_TIER2_11_2",
                         "GameEventCompleteTutorial161", "GAME_EVENT_FTE_COMPLETE_LEVEL_40_1", "heart_beat", "HeartBeat",
                         "HEARTBEAT", "social_login", "purchase", "marketing_purchase_probability_most_likely"};
  for (const char* name : names) {
    const auto row = Bi().GetThirdPartyTrackingConfig(name);
    ASSERT_TRUE(row) << name;
    EXPECT_TRUE(row->enableAdjust && row->enableFirebase && !row->enableFacebook) << name;
    // The token's length matters because an event whose row has an empty token does not reach
    // Adjust, as the next test shows.
    EXPECT_EQ(row->adjustEventToken.size(), 6u) << name;
  }
  EXPECT_EQ(Bi().GetThirdPartyTrackingConfig("heart_beat")->eventName, "heart_beat");
  EXPECT_FALSE(Bi().GetThirdPartyTrackingConfig("GAME_EVENT_MUSIC_SET")) << "not in the table";
  EXPECT_FALSE(Bi().AddThirdPartyTrackingConfig("HeartBeat", {})) << "filed once";
}

TEST_F(OutsideTrackingTest, EachServiceNeedsItsFlagAndItsPlugIn) {
  struct Case {
    const char* what;
    // Filled by position: the event name, three service flags and the Adjust token. In all these
    // cases the first two flags are equal; the third is the Facebook one.
    ThirdPartyTrackingConfig row;
    bool firebase, adjust, facebook;  // plug-ins present
    std::vector<Service> reached;
  };
  const std::vector<Case> cases = {
      {"all enabled", {"e", true, true, true, "tok123"}, true, true, true,
       {Service::Firebase, Service::Adjust, Service::Facebook}},
      {"no attribution token", {"e", true, true, false, ""}, true, true, true, {Service::Firebase}},
      {"no analytics plug-in", {"e", true, true, false, "tok123"}, false, true, true, {Service::Adjust}},
      {"no attribution plug-in", {"e", true, true, false, "tok123"}, true, false, true, {Service::Firebase}},
      {"app events not ready", {"e", false, false, true, ""}, true, true, false, {}},
      {"nothing enabled", {"e", false, false, false, "tok123"}, true, true, true, {}},
  };
  for (const Case& c : cases) {
    // A fresh manager for each case is required: the first row filed under a name stays, so
    // without it every case would run with the row of the first.
    Restart();
    Bi().AddThirdPartyTrackingConfig("offer_milestone", c.row);
    tracker->hasFirebase = c.firebase;
    tracker->hasAdjust = c.adjust;
    tracker->facebookReady = c.facebook;
    Bi().onThirdPartyTracking("offer_milestone");
    Bi().onThirdPartyTracking("no_row");
    std::vector<Service> reached;
    for (const OutsideTrackCall& call : tracker->Take()) reached.push_back(call.service);
    // Compares the order too: Firebase, then Adjust, then Facebook. The name without a row must
    // add no call.
    EXPECT_EQ(reached, c.reached) << c.what;
  }
}

TEST_F(OutsideTrackingTest, ParametersTravelAsTheyAreAndAsJsonText) {
  Bi().AddThirdPartyTrackingConfig("offer_milestone", {"offer_milestone", true, true, true, "tok123"});
  // The same parameters reach the services in different shapes. Firebase gets the typed map and
  // Adjust gets JSON text with its keys in alphabetical order. Facebook gets the map and a sum of
  // 0.0, even though the map has a value of 10.0.
  Bi().ThirdPartyTrack("offer_milestone", TrackParameters{{"value", 10.0}, {"currency", std::string("USD")}});
  const std::vector<OutsideTrackCall> calls = tracker->Take();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(std::get<double>(calls[0].parameters->at("value")), 10.0);
  EXPECT_EQ(calls[1].info, R"({"currency":"USD","value":10.0})");
  EXPECT_EQ(calls[2].valueToSum, 0.0);
  ASSERT_TRUE(calls[2].parameters);
  EXPECT_EQ(calls[2].parameters->size(), 2u);

  Bi().ThirdPartyTrack("offer_milestone", std::nullopt);
  // Take also empties the tracker: this second reading finds the three new calls without the three
  // from before.
  const std::vector<OutsideTrackCall> bare = tracker->Take();
  ASSERT_EQ(bare.size(), 3u);
  EXPECT_FALSE(bare[2].valueToSum) << "an app event by name only";
  EXPECT_FALSE(bare[2].parameters);
}

TEST_F(OutsideTrackingTest, LifetimeRevenueMilestoneWithinItsDays) {
  // A day in milliseconds and an arbitrary install time, both 64-bit so that the products below do
  // not overflow.
  constexpr std::uint64_t kDay = 86'400'000, kInstalled = 1'600'000'000'000;
  struct Case {
    // Amounts are in US cents and the lifetime total already includes the purchase. With 1000, 300
    // and 900 the total was 700 before, so this purchase crosses the threshold and the whole 10.00
    // is reported. With 2000 it was 1700, already past, so only the purchase of 3.00 is.
    std::uint64_t lifetime, purchase, threshold;
    std::uint32_t days;
    // The window excludes its end: 7 days after install is too late for a 7-day window. Sixty days
    // are 5,184,000,000 ms, more than 32 bits hold; wrapped round, that would be about 10 days,
    // and the case at 30 days would wrongly send nothing.
    std::uint64_t sinceInstall;
    std::optional<double> value;
  };
  const std::vector<Case> cases = {
      {1000, 300, 900, 7, 2 * kDay, 10.0},   // this purchase crossed the threshold
      {2000, 300, 900, 7, 2 * kDay, 3.0},    // already past it: the purchase alone
      {800, 300, 900, 7, 2 * kDay, std::nullopt},
      {1000, 300, 900, 7, 7 * kDay, std::nullopt},  // the window is over
      {1000, 300, 900, 60, 30 * kDay, 10.0},        // long windows do not wrap around
  };
  InitSave();
  Bi().AddThirdPartyTrackingConfig("ltv", {"ltv", false, true, false, ""});
  for (const Case& c : cases) {
    Account().RevenueUSDCents = c.lifetime;
    Account().InstalledAt = kInstalled;
    // The time since install is set through the account's two timestamps, so the result does not
    // depend on when the test runs.
    Account().UpdatedAt = kInstalled + c.sinceInstall;
    Bi().TrackIAPLTV("ltv", c.purchase, c.threshold, c.days);
    const std::vector<OutsideTrackCall> calls = tracker->Take();
    // Stops the test on a wrong count, so calls[0] is read only when it exists. The row enables a
    // single service, hence one call and not several.
    ASSERT_EQ(calls.size(), c.value ? 1u : 0u) << c.lifetime << " after " << c.sinceInstall / kDay << " days";
    if (c.value) {
      EXPECT_EQ(std::get<double>(calls[0].parameters->at("value")), *c.value);
      EXPECT_EQ(std::get<std::string>(calls[0].parameters->at("currency")), "USD");
    }
  }
}

}  // namespace
}  // namespace analyticstest
