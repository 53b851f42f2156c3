/*
 * Checks how ad weights and price floors are loaded, stored and updated, and how the next ad unit
 * is picked from them. AdConfig builds its tables from text saved under the "ad/..." keys or,
 * where that is missing or malformed, from the plug-in configuration, and then saves the result.
 * The tests therefore write configuration and stored text before they fetch the instance. The
 * dispatcher tests need no world and work on plain lists of units.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "ConfigFixture.h"
#include "plugins/adaptra/AdConfig.h"
#include "sdk/Utils.h"
#include "support/engine/WorldTest.h"

namespace ad_config_test {

namespace {

using Adaptra::AdConfig;
using Adaptra::AdsUnitDefine;
using Adaptra::AdsUnitPtr;
using Table = AdConfig::WeightTable;

// The two markers keep a key that was never written apart from a read that gave no value, so a
// failed comparison tells which it was.
std::string Stored(std::string_view key) {
  return CorvaneKit::Utils::ReadFromLocal(std::string(key), "<absent>").value.value_or("<unreadable>");
}

class AdConfigTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  // Shared with the engine's log handler slot, so a test can still read the entries while the
  // engine writes to them.
  std::shared_ptr<testsupport::CapturingLogHandler> log = std::make_shared<testsupport::CapturingLogHandler>();
};

// Each entry covers one rule: a zero weight on either side (Admob, AppLovin), a network that
// belongs to the offerwall table (Tapjoy), and one that is left out despite its high weights
// (MAX). The placement lists add a floor that is no number and a floor in the rewarded list.
constexpr const char* kNetworks = R"({"m_Map": {
  "Admob": {"adsWeight": 3, "interstitialWeight": 0,
            "AndroidInterstitialPlacementsWithEcpmFloor": [{"key": "p1", "value": "1.5"}, {"key": "p2", "value": "x"}],
            "AndroidRewardedPlacementsWithEcpmFloor": [{"key": "r1", "value": "9"}]},
  "AppLovin": {"adsWeight": 0, "interstitialWeight": 7},
  "Tapjoy": {"adsWeight": 2},
  "MAX": {"adsWeight": 50, "interstitialWeight": 50}}})";

TEST_F(AdConfigTest, WithoutStoredTablesTheConfiguredWeightsAreTakenAndStored) {
  adaptratest::PutPluginsConfig(kNetworks);
  auto& config = AdConfig::Instance();
  // AppLovin is missing because its adsWeight is 0, and Tapjoy because its weight goes to the
  // offerwall table instead.
  EXPECT_EQ(config.GetAdWeight(), (Table{{"Admob", 3}}));
  EXPECT_EQ(config.GetInterstitialWeight(), (Table{{"AppLovin", 7}}));
  EXPECT_EQ(config.GetOfferwallWeight(), (Table{{"Tapjoy", 2}}));
  EXPECT_EQ(config.GetAdWeightByPluginName("Admob"), 3);
  EXPECT_EQ(config.GetAdWeightByPluginName(""), 0);
  EXPECT_EQ(config.GetInterstitialWeightByPluginName("MAX"), 0);  // MAX is not a weighted network

  // Floors come from the Android interstitial list only; a bad value is logged and skipped.
  EXPECT_FLOAT_EQ(config.GetEcpmFloorByAdPlacementID("p1"), 1.5f);
  EXPECT_EQ(config.GetEcpmFloorByAdPlacementID("p2"), 0.0f);
  EXPECT_EQ(config.GetEcpmFloorByAdPlacementID("r1"), 0.0f);
  EXPECT_TRUE(log->Contains("placement p2 ecpm value format error. value is x."));

  // The tables are written back without their zero weights, so the next load finds the same result
  // in storage.
  EXPECT_EQ(nlohmann::json::parse(Stored("ad/global")), nlohmann::json({{"Admob", 3}}));
  EXPECT_EQ(nlohmann::json::parse(Stored("ad/globalinterstitial")), nlohmann::json({{"AppLovin", 7}}));
  EXPECT_EQ(nlohmann::json::parse(Stored("ad/globalofferwall")), nlohmann::json({{"Tapjoy", 2}}));
}

TEST_F(AdConfigTest, OnlyMediationPluginsGiveEmptyTablesStoredAsEmptyObjects) {
  adaptratest::PutPluginsConfig(R"({"m_Map": {"MAX": {"adsWeight": 10}, "APS": {}}})");
  auto& config = AdConfig::Instance();
  EXPECT_TRUE(config.GetAdWeight().empty());
  EXPECT_TRUE(config.GetInterstitialWeight().empty());
  EXPECT_TRUE(config.GetOfferwallWeight().empty());
  // Compared as raw text: an empty table has to be stored as an object, not as null or an empty
  // string.
  for (auto key : {"ad/global", "ad/globalinterstitial", "ad/globalofferwall"}) EXPECT_EQ(Stored(key), "{}") << key;
}

TEST_F(AdConfigTest, StoredTablesRuleOverTheConfiguration) {
  struct Case {
    const char* name;
    const char* stored;
    Table expected;
    bool logged;
  };
  // Text that parses rules even when nothing in it is positive: {"Admob": 0, ...} gives an empty
  // table and not the configured 3. Only text that cannot be read as weights falls back to the
  // configuration.
  const Case cases[] = {
      {"positive weights are kept", R"({"Chartboost": 5, "Admob": 0})", {{"Chartboost", 5}}, false},
      {"no positive weight: empty, no defaults", R"({"Admob": 0, "VantorAds": -5})", {}, false},
      {"not JSON: defaults", "{oops", {{"Admob", 3}}, true},
      {"not weights: defaults", R"({"Admob": "many"})", {{"Admob", 3}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    // Attached again because the world was just reset; the entries are cleared so that a message
    // from the case before cannot satisfy this one.
    engine::Debug::SetHandler(log);
    log->entries.clear();
    adaptratest::PutPluginsConfig(kNetworks);
    // Must happen before Instance() below, which reads the stored text while loading.
    ASSERT_TRUE(CorvaneKit::Utils::SaveToLocal("ad/global", c.stored));
    EXPECT_EQ(AdConfig::Instance().GetAdWeight(), c.expected);
    EXPECT_EQ(log->Contains("\"ad/global\""), c.logged);
    if (c.logged) {  // the bad text is replaced by the defaults
      EXPECT_EQ(nlohmann::json::parse(Stored("ad/global")), nlohmann::json({{"Admob", 3}}));
    }
  }
}

TEST_F(AdConfigTest, UpdatesKeepPositiveWeightsAndIgnoreTablesWithoutOne) {
  adaptratest::PutPluginsConfig(kNetworks);
  auto& config = AdConfig::Instance();
  // No weight here is positive, so the whole update is ignored and Admob keeps its 3.
  config.UpdateAdConfig({{"AdColony", 0}, {"IronSource", -1}});
  EXPECT_EQ(config.GetAdWeight(), (Table{{"Admob", 3}}));
  // An accepted update replaces the table instead of merging into it: Admob disappears, and
  // IronSource is dropped for its -1.
  config.UpdateAdConfig({{"AdColony", 4}, {"IronSource", -1}});
  EXPECT_EQ(config.GetAdWeight(), (Table{{"AdColony", 4}}));
  EXPECT_EQ(nlohmann::json::parse(Stored("ad/global")), nlohmann::json({{"AdColony", 4}}));
  config.UpdateOfferwallConfig({{"IronSource", 8}});
  EXPECT_EQ(config.GetOfferwallWeight(), (Table{{"IronSource", 8}}));
}

TEST_F(AdConfigTest, PlacementFloorsIgnoreThePlacementZero) {
  auto& map = Adaptra::AdsPlacementEcpmMap::Instance();
  map.Put("0", 1.0f);
  map.Put("a", 2.0f);
  // 0 is also the answer for an unknown placement, so the 1.0 put under "0" was not kept.
  EXPECT_EQ(map.GetEcpmFloor("0"), 0.0f);
  EXPECT_EQ(map.GetEcpmFloor("a"), 2.0f);
  EXPECT_EQ(map.GetEcpmFloor(""), 0.0f);
}

AdsUnitPtr Unit(std::string name, float floor, int weight) {
  auto unit = std::make_shared<AdsUnitDefine>(std::move(name), "MAX", Adaptra::AD_Type::RewardVideo);
  unit->m_EcpmFloor = floor;
  unit->m_Weight = weight;
  return unit;
}

TEST(AdDispatcherTest, PicksTheHighestFloorThenTheHighestWeight) {
  struct Case {
    const char* name;
    std::vector<AdsUnitPtr> units;
    std::string first;
  };
  // The floor decides first: 3.0 with weight 1 beats 1.0 with weight 99. Weight counts only
  // between equal floors, where 20 beats 10. NaN compares false with everything, so it needs a
  // place of its own in the order; it ranks below 0.1 even with weight 50.
  const Case cases[] = {
      {"higher floor", {Unit("a", 1.5f, 0), Unit("b", 2.0f, 0)}, "b"},
      {"equal floors, higher weight", {Unit("a", 1.0f, 10), Unit("b", 1.0f, 20)}, "b"},
      {"floor beats weight", {Unit("a", 3.0f, 1), Unit("b", 1.0f, 99)}, "a"},
      {"a floor that is no number counts lowest", {Unit("a", std::nanf(""), 50), Unit("b", 0.1f, 0)}, "b"},
      {"null units go last", {nullptr, Unit("a", 0.0f, 0), nullptr}, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, because picking with true removes the chosen unit from the list it is given.
    std::vector<AdsUnitPtr> units = c.units;
    const std::size_t before = units.size();
    AdsUnitPtr picked = Adaptra::AdDispatcher::PickAdsUnitDefine(units, true);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->m_PluginParam, c.first);
    // Exactly one entry goes; in the null case the two null units stay behind.
    EXPECT_EQ(units.size(), before - 1);
  }
  std::vector<AdsUnitPtr> empty;
  EXPECT_EQ(Adaptra::AdDispatcher::PickAdsUnitDefine(empty, true), nullptr);
  std::vector<AdsUnitPtr> kept = {Unit("a", 1.0f, 0)};
  // With false the unit is returned but stays in the list.
  EXPECT_NE(Adaptra::AdDispatcher::PickAdsUnitDefine(kept, false), nullptr);
  EXPECT_EQ(kept.size(), 1u);
}

}  // namespace

}  // namespace ad_config_test
