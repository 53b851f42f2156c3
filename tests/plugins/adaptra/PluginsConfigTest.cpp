/*
 * Checks how the plug-in configuration gets from a resource text to typed records: deciphering,
 * JSON parsing, lookup by plug-in name and class, and the errors for bad input. Most tests put a
 * resource in place first and call PluginsInfoManager::Instance() afterwards, because the first
 * call in a world does the loading. The fixture captures the log, so messages can be checked along
 * with results. The tests that loop over cases reset the world for each case, or a later one would
 * see the configuration loaded by an earlier one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "ConfigFixture.h"
#include "support/engine/WorldTest.h"
#include "plugins/adaptra/PluginsInfoManager.h"

namespace plugins_config_test {

namespace {

using Adaptra::PluginsInfoManager;

class PluginsConfigTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Installed after the base set-up, so the log starts with what the test itself causes.
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(PluginsConfigTest, TheShippedConfigurationDeciphersWithTheSettingsKeyAndNamesEveryLocalService) {
  // parent_path() drops the last component, so the fixture is looked up beside the resources
  // directory, not inside it.
  const std::filesystem::path source =
      std::filesystem::path(build_paths::ResourcesDir()).parent_path() / "tests/plugins/adaptra/fixtures/PluginsConfig.plain.json";
  std::ifstream in(source);
  // Stops here if the file is absent; parsing an unopened stream would throw a JSON error that
  // hides the path.
  ASSERT_TRUE(in.is_open()) << source;
  const auto expected = nlohmann::json::parse(in);

  auto loaded = PluginsInfoManager::LoadPluginConfig(true);
  ASSERT_NE(loaded, nullptr);
  // Both sides pass through the records and ToJson, so defaulted fields and key spelling agree.
  // Comparing parsed JSON rather than text leaves key order and spacing out of it.
  EXPECT_EQ(nlohmann::json::parse(PluginsInfoManager::ToJson(*loaded)),
            nlohmann::json::parse(PluginsInfoManager::ToJson(*PluginsInfoManager::ParsePluginConfig(expected.dump()))));

  auto& manager = PluginsInfoManager::Instance();
  for (const char* name : {"FireBase", "FaceBook", "Adjust", "MAX", "APS"}) EXPECT_TRUE(manager.UsePlugin(name)) << name;
  auto max = manager.GetPluginConfig<Adaptra::MAXConfigInfo>("MAX");
  ASSERT_NE(max, nullptr);
  ASSERT_FALSE(max->AndroidRewardedPlacementsWithEcpmFloor.empty());
  ASSERT_FALSE(max->AndroidInterstitialPlacementsWithEcpmFloor.empty());
  // The resource key never reaches the log.
  EXPECT_FALSE(log->Contains(ConfigurationController::Instance().EncryptDecryptKey()));
}

TEST_F(PluginsConfigTest, OnlyTheNamedPluginsAreUsedAndRecordsAnswerByTheirClass) {
  // An empty record, as for APS, still counts as used. Bogus is no known plug-in name and stays
  // unused although the map has a record for it.
  adaptratest::PutPluginsConfig(R"({"m_Map": {"MAX": {"SDKKey": "k1", "adsWeight": 4}, "APS": {}, "Bogus": {}}})");
  auto& manager = PluginsInfoManager::Instance();
  EXPECT_TRUE(manager.UsePlugin("MAX"));
  EXPECT_TRUE(manager.UsePlugin("APS"));
  EXPECT_FALSE(manager.UsePlugin("FaceBook"));
  EXPECT_FALSE(manager.UsePlugin("Bogus"));

  auto max = manager.GetPluginConfig<Adaptra::MAXConfigInfo>("MAX");
  ASSERT_NE(max, nullptr);
  EXPECT_EQ(max->SDKKey, "k1");
  EXPECT_EQ(max->adsWeight, 4);
  EXPECT_EQ(max->pluginName, "MAX");
  // Asking for the base class finds the same record, since a MAX record is also an
  // AdsPluginInfoBase.
  EXPECT_NE(manager.GetPluginConfig<Adaptra::AdsPluginInfoBase>("MAX"), nullptr);

  // A record of another class: null, and no "Don't contain" error.
  EXPECT_EQ(manager.GetPluginConfig<Adaptra::APSConfigInfo>("MAX"), nullptr);
  // Has to run before the FaceBook lookup below, which logs this very text.
  EXPECT_FALSE(log->Contains("Don't contain the plugin config"));
  EXPECT_EQ(manager.GetPluginConfig<Adaptra::FacebookConfigInfo>("FaceBook"), nullptr);
  EXPECT_TRUE(log->Contains("Don't contain the plugin config : FaceBook"));
}

TEST_F(PluginsConfigTest, UnreadableOrEmptyConfigurationsLeaveEveryPluginUnused) {
  struct Case {
    const char* name;
    std::string text;
    bool encipher;
    // Null where the case expects no particular message; the check at the end of the loop is then
    // skipped.
    const char* logged;
  };
  // Only the first case is stored without enciphering, so it fails before any JSON is read. The
  // other two decipher and parse well but offer no usable map, which is no error: they just leave
  // no plug-in in use.
  const Case cases[] = {
      {"not Base64 of a cipher text", R"({"m_Map": {"MAX": {}}})", false, "cannot be deciphered"},
      {"m_Map missing", R"({"map": {"MAX": {}}})", true, nullptr},
      {"m_Map not an object", R"({"m_Map": ["MAX"]})", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    engine::Debug::SetHandler(log);
    log->entries.clear();
    adaptratest::PutPluginsConfig(c.text, c.encipher);
    auto& manager = PluginsInfoManager::Instance();
    for (std::string_view name : Adaptra::PluginNames()) EXPECT_FALSE(manager.UsePlugin(name)) << name;
    if (c.logged) {
      EXPECT_TRUE(log->Contains(c.logged));
    }
  }
}

TEST_F(PluginsConfigTest, ABadTextOrRecordStopsTheLoadAndTheNextInstanceLoadsAgain) {
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
  };
  // Each text is searched for as a part of both the exception's message and the log. In the
  // adsWeight case the APS record is well formed, yet one bad record stops the whole load.
  const Case cases[] = {
      {"not JSON", "m_Map: MAX", "the text is not a JSON object"},
      {"a JSON array", "[1, 2]", "the text is not a JSON object"},
      {"a field of the wrong type", R"({"m_Map": {"MAX": {"adsWeight": "3"}, "APS": {}}})",
       "the record \"MAX\" does not read as its class: field \"adsWeight\" has the wrong type"},
      {"a record that is not an object", R"({"m_Map": {"MAX": 5, "FireBase": {}}})",
       "the record \"MAX\" does not read as its class: it is not an object"},
      {"placements of the wrong shape", R"({"m_Map": {"MAX": {"AndroidRewardedPlacementsWithEcpmFloor": [1]}}})",
       "the record \"MAX\" does not read as its class"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    engine::Debug::SetHandler(log);
    // The first two cases expect the same text, so a message left over from one would let the
    // other pass.
    log->entries.clear();
    adaptratest::PutPluginsConfig(c.text);
    // The error reaches the caller, and the message names what is wrong.
    try {
      PluginsInfoManager::Instance();
      // Reached only if Instance() returns normally. An exception of another type is not caught
      // below and fails the test as well.
      ADD_FAILURE() << "the bad configuration was kept";
    } catch (const Adaptra::PluginConfigError& e) {
      EXPECT_NE(std::string(e.what()).find(c.logged), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log->Contains(c.logged));
    // Nothing was kept: the mended resource loads at the next call.
    adaptratest::PutPluginsConfig(R"({"m_Map": {"MAX": {"adsWeight": 3}, "APS": {}}})");
    auto& manager = PluginsInfoManager::Instance();
    EXPECT_TRUE(manager.UsePlugin("MAX"));
    EXPECT_TRUE(manager.UsePlugin("APS"));
    // One of the bad texts above has a FireBase record, so this also shows that nothing from it
    // was carried over.
    EXPECT_FALSE(manager.UsePlugin("FireBase"));
  }
}

TEST_F(PluginsConfigTest, AMissingResourceLeavesNoConfiguration) {
  // Hidden before the first Instance() call, which would otherwise load the shipped file.
  adaptratest::HideShippedConfig();
  auto& manager = PluginsInfoManager::Instance();
  EXPECT_EQ(manager.ConfigInfo(), nullptr);
  EXPECT_FALSE(manager.UsePlugin("MAX"));
  // With ConfigInfo() null, lookups still answer false or null instead of failing.
  EXPECT_EQ(manager.GetPluginConfig<Adaptra::MAXConfigInfo>("MAX"), nullptr);
  EXPECT_TRUE(log->Contains("is missing"));
}

TEST_F(PluginsConfigTest, KeysMatchFieldNamesRegardlessOfCaseAndNullsKeepDefaults) {
  adaptratest::PutPluginsConfig(
      R"({"m_Map": {"Chartboost": {"iosappid": "c1", "SUPPORTREWARDVIDEO": true, "adsWeight": null,
                                   "androidRewardedPlacementsWithEcpmFloor": [{"Key": "u1", "VALUE": "2.5"}]}}})");
  auto cb = PluginsInfoManager::Instance().GetPluginConfig<Adaptra::ChartboostConfigInfo>("Chartboost");
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->iOSAppID, "c1");
  EXPECT_TRUE(cb->supportRewardVideo);
  // The null leaves the default 0, whereas a text such as "3" in this field is refused as the
  // wrong type.
  EXPECT_EQ(cb->adsWeight, 0);
  ASSERT_EQ(cb->AndroidRewardedPlacementsWithEcpmFloor.size(), 1u);
  EXPECT_EQ(cb->AndroidRewardedPlacementsWithEcpmFloor[0].key, "u1");
  // The floor stays a text; it is not turned into a number here.
  EXPECT_EQ(cb->AndroidRewardedPlacementsWithEcpmFloor[0].value, "2.5");
}

TEST_F(PluginsConfigTest, TheAuthoringToolWritesWhatTheGameReadsBack) {
  Adaptra::PluginConfigInfo info;
  auto adjust = std::make_shared<Adaptra::AdjustConfigInfo>();
  adjust->appToken = "tok";
  adjust->events = {{"purchase", "e1"}, {"purchase", "e2"}, {"level", "e3"}};
  adjust->trackers = {{"invite", "t1"}};
  info.m_Map["Adjust"] = adjust;
  ASSERT_TRUE(PluginsInfoManager::SaveToResourceJson(info));
  // Set before the first Instance() call below, so the load sees the downloaded root.
  engine::Resources::SetDownloadedRoot(adaptratest::DownloadedRoot());

  auto read = PluginsInfoManager::Instance().GetPluginConfig<Adaptra::AdjustConfigInfo>("Adjust");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetAppToken(), "tok");
  EXPECT_EQ(read->GetValue("purchase"), "e1");  // the first pair wins
  EXPECT_EQ(read->GetValue("Purchase"), "");    // names compare exactly
  EXPECT_EQ(read->GetTrackerToken("invite"), "t1");
  // "level" is an event, not a tracker: the two lists are searched separately, and a name that is
  // not found gives an empty text.
  EXPECT_EQ(read->GetTrackerToken("level"), "");
}

}  // namespace

}  // namespace plugins_config_test
