/*
 * Exercises the plug-in's two jobs on their own: turning event parameters into what the analytics
 * service is sent, and adding up ad revenue into a lifetime total and a daily sum kept in
 * Preferences. Tests set the ready flag themselves instead of starting the plug-in, store the sums
 * they want to begin from, track impressions, then compare the events sent and the sums left
 * behind. A clock under the test's control decides which day it is.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FirebaseTestSupport.h"
#include "plugins/adaptra/firebase/FirebasePlugin.h"
#include "plugins/adaptra/firebase/FirebaseState.h"

namespace firebasetest {
namespace {

using Adaptra::EventParams;
using Adaptra::FirebasePlugin;
using Adaptra::FirebaseState;

// Written out rather than taken from the plug-in: a changed key would leave behind the sums
// already stored under the old one, and these tests would then fail.
constexpr const char* kLifetimeKey = "taichi_ac_30_ad_revenue";
constexpr const char* kDaySumKey = "taichi_ac_25_ad_revenue_per_day";
constexpr const char* kDayKey = "taichi_ac_25_ad_revenue_date";
// 2026-03-10 12:00 UTC.
constexpr std::int64_t kNoon = 1'773'144'000'000;
// 24 x 3,600 s x 1,000 ms. Under the fixture's UTC zone, adding it to the clock gives the same
// time on the next date.
constexpr std::int64_t kDayMs = 86'400'000;

class FirebasePluginTest : public FirebaseTest {
 protected:
  void SetUp() override {
    FirebaseTest::SetUp();
    // The day key is a local date, so the zone is fixed to keep kNoon on 20260310 wherever the
    // tests run. tzset makes the C library take up the changed variable.
    setenv("TZ", "UTC0", 1);
    tzset();
    FirebasePlugin::SetClock([this] { return now; });
  }
  void TearDown() override {
    // The clock captures this fixture and reads its now member, so it has to be removed before the
    // fixture is destroyed.
    FirebasePlugin::SetClock(nullptr);
    FirebaseTest::TearDown();
  }
  // A missing parameter is recorded as a non-fatal failure and yields -1, so the test goes on. A
  // value that isn't a double makes std::get throw.
  static double Value(const FB::LoggedEvent& e, const std::string& name) {
    for (const auto& p : e.parameters)
      if (p.name == name) return std::get<double>(p.value);
    ADD_FAILURE() << "no parameter " << name << " on " << e.name;
    return -1;
  }
  static std::vector<std::string> Names(const std::vector<FB::LoggedEvent>& events) {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
  }

  std::int64_t now = kNoon;
  FirebasePlugin plugin;
};

TEST_F(FirebasePluginTest, EventParametersKeepTextsIntegersAndDoublesInOrderAndSkipTheRest) {
  FirebaseState::Instance().Initialized = true;
  // Of these seven values three are kept: the int64, the text and the double. The int32, the empty
  // value, the float and the bool are dropped rather than converted.
  EventParams params = {{"level", std::int64_t{12}}, {"count32", std::int32_t{3}}, {"name", std::string("soup")},
                        {"none", std::monostate{}}, {"ratio", 0.5},      {"f", 1.5f},
                        {"flag", true}};
  plugin.TrackEvent("level_end", &params);
  EventParams onlyInt32 = {{"count32", std::int32_t{3}}, {"text", std::string("a")}};
  plugin.TrackEvent("mixed", &onlyInt32);
  EventParams empty;
  plugin.TrackEvent("bare", &empty);
  plugin.TrackEvent("null", nullptr);

  auto events = FB::FirebaseService::TakeEvents();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].parameters, (std::vector<FB::Parameter>{{"level", std::int64_t{12}},
                                                               {"name", std::string("soup")},
                                                               {"ratio", 0.5}}));
  EXPECT_EQ(events[1].parameters, (std::vector<FB::Parameter>{{"text", std::string("a")}}));
  EXPECT_TRUE(events[2].parameters.empty());
  EXPECT_EQ(events[3].name, "null");
  EXPECT_TRUE(events[3].parameters.empty());

  // This overload sends its text as one parameter named param; the number 99 doesn't appear in the
  // event.
  plugin.TrackEvent("raw", 99, "{\"a\":1}");
  events = FB::FirebaseService::TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].parameters, (std::vector<FB::Parameter>{{"param", std::string("{\"a\":1}")}}));
}

TEST_F(FirebasePluginTest, NothingIsSentBeforeTheServiceIsReadyButTheSumsStillGrow) {
  FirebaseState::Instance().Initialized = false;
  EventParams params = {{"text", std::string("a")}};
  plugin.TrackEvent("level_end", &params);
  plugin.TrackEvent("raw", 0, "x");
  plugin.TrackAdRevenue(0.004, "net", "unit", "placement", "REWARDED");
  // 0.004 + 0.007 = 0.011 is past one cent, yet the total stays: resetting it while nothing can be
  // sent would lose that revenue.
  plugin.TrackAdRevenue(0.007, "net", "unit", "placement", "REWARDED");
  EXPECT_TRUE(FB::FirebaseService::TakeEvents().empty());
  EXPECT_NEAR(engine::Preferences::GetFloat(kLifetimeKey), 0.011, 1e-6) << "not reset while not ready";
  EXPECT_NEAR(engine::Preferences::GetFloat(kDaySumKey), 0.011, 1e-6);

  // The lifetime total crossed while not ready fires on the next impression once ready.
  FirebaseState::Instance().Initialized = true;
  // Adds to the kept 0.011, so the event carries 0.012 and the total then restarts from zero.
  plugin.TrackAdRevenue(0.001, "net", "unit", "placement", "REWARDED");
  auto events = FB::FirebaseService::TakeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].name, "Total_Ads_Revenue_001");
  EXPECT_NEAR(Value(events[0], "value"), 0.012, 1e-6);
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(kLifetimeKey), 0.f);
}

TEST_F(FirebasePluginTest, AnImpressionSendsTheLifetimeTotalTheTiersAndTheImpressionInThatOrder) {
  FirebaseState::Instance().Initialized = true;
  UseThresholds("[0.05, 0.1]");
  // Lifetime: 0.006 + 0.07 = 0.076, past one cent. Daily: 0.04 + 0.07 = 0.11, past both 0.05 and
  // 0.1. The stored day matches the clock's date, so the 0.04 counts.
  engine::Preferences::SetFloat(kLifetimeKey, 0.006f);
  engine::Preferences::SetFloat(kDaySumKey, 0.04f);
  engine::Preferences::SetString(kDayKey, "20260310");

  plugin.TrackAdRevenue(0.07, "AdMob", "unit-7", "RV_01", "REWARDED");

  auto events = FB::FirebaseService::TakeEvents();
  ASSERT_EQ(Names(events), (std::vector<std::string>{"Total_Ads_Revenue_001", "AdLTV_OneDay_Top10Percent",
                                                     "AdLTV_OneDay_Top20Percent", "ad_impression"}));
  EXPECT_NEAR(Value(events[0], "value"), 0.076, 1e-6);
  // Tier events carry the threshold they reached, not the daily sum of 0.11.
  EXPECT_NEAR(Value(events[1], "value"), 0.05, 1e-6);
  EXPECT_NEAR(Value(events[2], "value"), 0.1, 1e-6);
  // The network goes out as ad_source. The placement RV_01 isn't sent, while ad_platform and
  // currency don't come from the call.
  EXPECT_EQ(events[3].parameters, (std::vector<FB::Parameter>{{"ad_platform", std::string("AppLovin")},
                                                               {"ad_source", std::string("AdMob")},
                                                               {"ad_unit_name", std::string("unit-7")},
                                                               {"ad_format", std::string("REWARDED")},
                                                               {"value", 0.07},
                                                               {"currency", std::string("USD")}}));
  // Firing resets the lifetime total but not the daily sum, which keeps growing until the date
  // changes.
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(kLifetimeKey), 0.f);
  EXPECT_NEAR(engine::Preferences::GetFloat(kDaySumKey), 0.11, 1e-6);
}

TEST_F(FirebasePluginTest, LifetimeTotalFiresAtOneCentAndRestarts) {
  FirebaseState::Instance().Initialized = true;
  // The one-cent case is on the edge: 0.01 as a float is slightly less than 0.01 as a double, so
  // the precision in which the sum is compared matters.
  struct Case {
    float stored;
    double revenue;
    bool fires;
    float storedAfter;
  } cases[] = {
      {0.006f, 0.005, true, 0.f},     // 0.011 reaches the threshold
      {0.f, 0.004, false, 0.004f},    // below: kept
      {0.f, 0.01, true, 0.f},         // exactly one cent
      {0.003f, -1, false, 0.003f},    // negative: nothing stored
  };
  for (const Case& c : cases) {
    engine::Preferences::SetFloat(kLifetimeKey, c.stored);
    plugin.TrackAdRevenue(c.revenue, "n", "u", "p", "INTER");
    // Other events may follow, so just the first name is looked at; the lifetime total is sent
    // ahead of them.
    auto names = Names(FB::FirebaseService::TakeEvents());
    const bool fired = !names.empty() && names[0] == "Total_Ads_Revenue_001";
    EXPECT_EQ(fired, c.fires) << c.stored << " + " << c.revenue;
    EXPECT_NEAR(engine::Preferences::GetFloat(kLifetimeKey), c.storedAfter, 1e-7) << c.stored << " + " << c.revenue;
  }
}

TEST_F(FirebasePluginTest, DailyTiersStartOverOnANewLocalDayAndFireAtMostFiveTiers) {
  FirebaseState::Instance().Initialized = true;
  UseThresholds("[0.01, 0.02, 0.03, 0.04, 0.05, 0.06]");
  engine::Preferences::SetFloat(kLifetimeKey, 0.f);
  engine::Preferences::SetFloat(kDaySumKey, 0.5f);
  engine::Preferences::SetString(kDayKey, "20260309");  // yesterday: the sum starts from 0

  plugin.TrackAdRevenue(0.009, "n", "u", "p", "BANNER");  // below every tier (and below one cent overall)
  EXPECT_EQ(Names(FB::FirebaseService::TakeEvents()), (std::vector<std::string>{"ad_impression"}));
  EXPECT_EQ(engine::Preferences::GetString(kDayKey), "20260310");
  // 0.009 and not 0.509: yesterday's 0.5 is gone.
  EXPECT_NEAR(engine::Preferences::GetFloat(kDaySumKey), 0.009, 1e-6);

  // The earlier 0.009 was too small to fire and was kept, so the lifetime total and the daily sum
  // both become 0.109, which is above all six thresholds.
  plugin.TrackAdRevenue(0.1, "n", "u", "p", "BANNER");
  auto names = Names(FB::FirebaseService::TakeEvents());
  EXPECT_EQ(names, (std::vector<std::string>{"Total_Ads_Revenue_001", "AdLTV_OneDay_Top10Percent",
                                             "AdLTV_OneDay_Top20Percent", "AdLTV_OneDay_Top30Percent",
                                             "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top50Percent",
                                             "ad_impression"}))
      << "the sixth threshold has no tier";

  // A negative impression changes nothing and sends nothing.
  plugin.TrackAdRevenue(-1, "n", "u", "p", "BANNER");
  EXPECT_TRUE(FB::FirebaseService::TakeEvents().empty());
  EXPECT_NEAR(engine::Preferences::GetFloat(kDaySumKey), 0.109, 1e-6);

  // The first impression after local midnight starts the day again.
  now += kDayMs;
  // The lifetime total restarted when it last fired, so 0.015 fires it again. The day starts from
  // zero: 0.015 reaches 0.01 but not 0.02, hence one tier. Carried over, the daily sum would be
  // 0.124.
  plugin.TrackAdRevenue(0.015, "n", "u", "p", "BANNER");
  names = Names(FB::FirebaseService::TakeEvents());
  EXPECT_EQ(names, (std::vector<std::string>{"Total_Ads_Revenue_001", "AdLTV_OneDay_Top10Percent", "ad_impression"}));
  EXPECT_EQ(engine::Preferences::GetString(kDayKey), "20260311");
  EXPECT_NEAR(engine::Preferences::GetFloat(kDaySumKey), 0.015, 1e-6);
}

}  // namespace
}  // namespace firebasetest
