// A shipped table that does not load is a fault of the installation, named by
// file and place and heard by the boot; a remote override that does not parse
// is an ordinary issue and the shipped table stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "config/ConfigText.h"
#include "config/GameConfig.h"
#include "config/LocaleConfigManager.h"
#include "config/MapConfig.h"
#include "engine/Application.h"
#include "engine/Resources.h"

namespace configtest {
namespace {

using namespace Corvane;
using namespace Corvane::Config;

// Gives each test a private folder that stands in for the shipped files, and collects the faults
// the listener hears. A test writes a table, runs the loader under test and then inspects heard.
class BuiltInFaultsTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    // Has to be read before UseRoots replaces the root; the last test needs the real location
    // again.
    shipped = engine::Resources::BuiltInRoot();
    root = engine::Application::PersistentDataPath() / "fixture";
    std::filesystem::create_directories(root);
    UseRoots();
    SetBuiltInFaultListener([this](const BuiltInFault& fault) { heard.push_back(fault); });
  }
  void UseRoots() {
    engine::Resources::SetBuiltInRoot(root);
    // No test writes below this folder, so nothing downloaded can stand in for the text a test has
    // just written.
    engine::Resources::SetDownloadedRoot(root / "none");
  }
  // Takes the path as the configs name it, without extension, so the same string can be compared
  // with a fault's file. It may be called repeatedly in one test, as each call drops what was read
  // before.
  void Write(const std::string& path, const std::string& text) {
    auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before anything reads it.
    std::ofstream(file) << text;
    engine::Resources::Reset();  // drop cached texts
    // Set after the reset, so that the fixture's roots are the ones that stand.
    UseRoots();
  }
  std::filesystem::path shipped, root;
  // In order of arrival and not cleared between loads, so a test that loads twice either counts on
  // or clears it itself.
  std::vector<BuiltInFault> heard;
};

// A small table that loads without a fault. Its shop row has Id 1, which tells it apart from an
// override that carries Id 9.
constexpr const char* kGame = R"({
  "shop": [{"Id": 1, "Name": "first"}],
  "global": [{"MaxUserEnergy": 5}]
})";

TEST_F(BuiltInFaultsTest, ATruncatedShippedFileIsNamedWithTheLineAndColumnWhereItBreaks) {
  Write("Configs/CommonConfig/game", "{\n  \"shop\": [{\"Id\": 1,\n   \"Name\": \"fir");
  GameConfigManager::Instance()->InitConfigs();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].file, "Configs/CommonConfig/game");
  // Lines and columns count from 1, and the place is one past the last character: the third line
  // holds 15 characters, three spaces and then the cut-off name, so the break is at column 16.
  EXPECT_EQ(heard[0].where, "line 3, column 16") << heard[0].Describe();
  EXPECT_EQ(BuiltInFaults().size(), 1u);
  EXPECT_NE(heard[0].Describe().find("Configs/CommonConfig/game: line 3, column 16: does not parse"), std::string::npos);
}

TEST_F(BuiltInFaultsTest, AWrongTypeInAShippedRowNamesTheFileTableAndColumn) {
  // This text is valid JSON, so the fault can only come from reading the row, where Id is text
  // instead of a number.
  Write("Configs/CommonConfig/game", R"({"shop": [{"Id": "one", "Name": "first"}], "global": [{"MaxUserEnergy": 5}]})");
  GameConfigManager::Instance()->InitConfigs();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].file, "Configs/CommonConfig/game");
  EXPECT_NE(heard[0].Describe().find("shop"), std::string::npos) << heard[0].Describe();
  EXPECT_NE(heard[0].Describe().find("\"Id\""), std::string::npos) << heard[0].Describe();
}

TEST_F(BuiltInFaultsTest, ABrokenMapFileReadOnFirstUseIsFoundByTheCheckAndWhenRead) {
  Write("Configs/Map1Config/otherconfigs", R"({"timeline": [{"LevelId": 1011, "Infos": [)");
  // The check alone reports the fault, before any MapConfigSet has read the file.
  EXPECT_FALSE(CheckBuiltInText(MapConfigSet::OtherPath(1)));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].file, "Configs/Map1Config/otherconfigs");
  EXPECT_TRUE(CheckBuiltInText("Configs/Map9Config/otherconfigs")) << "a missing text is not checked";

  // Now the text parses and only the type of LevelId is wrong, so it takes the actual read to find
  // it.
  Write("Configs/Map1Config/otherconfigs", R"({"timeline": [{"LevelId": "1011"}]})");
  MapConfigSet set;
  set.InitOtherConfigs(1, true);
  // Counts on from the fault above, which also shows that the missing text of map 9 added none.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].file, "Configs/Map1Config/otherconfigs");
  EXPECT_NE(heard[1].Describe().find("LevelId"), std::string::npos) << heard[1].Describe();
}

TEST_F(BuiltInFaultsTest, ARemoteOverrideThatFailsIsNoFaultAndTheShippedTableStays) {
  Write("Configs/CommonConfig/game", kGame);
  // Overrides are keyed by the short table name, not by the path of the shipped file. This one
  // breaks off after its first row.
  UseRemoteValues({{"game", R"({"shop": [{"Id": 9)"}});
  GameConfigManager::Instance()->InitConfigs();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(BuiltInFaults().empty());
  // Only the shipped table has a row with Id 1, so finding it proves that the override did not
  // replace the table.
  ASSERT_TRUE(GameConfigManager::Instance()->GetShopConfig(1));
  EXPECT_FALSE(ConfigIssues::Take().empty()) << "the refused override is still reported";

  // A remote text of the wrong type is the server's fault, not the installation's.
  UseRemoteValues({{"game", R"({"shop": [{"Id": "nine"}], "global": [{"MaxUserEnergy": 9}]})"}});
  GameConfigManager::Instance()->InitConfigs();
  // Covers both loads of this test, as the list was never cleared: neither the cut-off text nor
  // the wrong type counts as a fault.
  EXPECT_TRUE(heard.empty());
}

// The language tables are shipped tables too: one that does not read is named
// like the others, while a broken remote language text falls back quietly.
TEST_F(BuiltInFaultsTest, ABrokenShippedLanguageTableIsAFaultWithItsPlace) {
  struct Case {
    const char* name;
    const char* text;
    std::string where;    // "" when the fault has no place of its own
    std::string message;  // a part of the fault's message
  };
  // The first place follows the same count as for the game table: the third line has 13
  // characters, so the break is at column 14. The last text parses, so it has no place and its
  // message names the column instead.
  const std::vector<Case> cases = {
      {"truncated", "[\n {\"Key\": \"A_one\", \"Value\": \"One\"},\n {\"Key\": \"A_t", "line 3, column 14",
       "does not parse"},
      {"not an array", R"({"Key": "A_one", "Value": "One"})", "the whole text (not a JSON array)", "does not parse"},
      {"a value of the wrong type", R"([{"Key": "A_one", "Value": 7}])", "", "\"Value\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Faults pile up over the cases, so the list is emptied to let each case expect exactly one.
    heard.clear();
    Write("Configs/LocaleConfig/locale_en", c.text);
    LocaleConfigManager::Instance()->InitConfigs();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].file, "Configs/LocaleConfig/locale_en");
    EXPECT_EQ(heard[0].where, c.where) << heard[0].Describe();
    EXPECT_NE(heard[0].message.find(c.message), std::string::npos) << heard[0].Describe();
  }

  heard.clear();
  // This table lies under another path and is read by LoadBakLocale, so the InitConfigs calls
  // above do not cover it.
  Write("Export/Configs/LocaleConfig/locale_loading_en", "[{\"Key\": ");
  LocaleConfigManager::Instance()->LoadBakLocale();
  ASSERT_EQ(heard.size(), 1u) << "the loading screen's table is shipped as well";
  EXPECT_EQ(heard[0].file, "Export/Configs/LocaleConfig/locale_loading_en");
}

// A language the player may pick later is checked with the current one, so a
// broken table stops the game before the lobby, not at the language change.
TEST_F(BuiltInFaultsTest, AnotherLanguagesBrokenTableIsFoundWithTheCurrentOnesLoad) {
  Write("Configs/LocaleConfig/locale_en", R"([{"Key": "A_one", "Value": "One"}])");
  Write("Configs/LocaleConfig/locale_fr", "[\n {\"Key\": \"A_one\", \"Val");
  LocaleConfigManager::Instance()->InitConfigs();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].file, "Configs/LocaleConfig/locale_fr");
  // The second line holds 22 characters up to the cut inside the second key, which puts the break
  // at column 23.
  EXPECT_EQ(heard[0].where, "line 2, column 23") << heard[0].Describe();
  // The fault in the other language does not keep the sound table from being loaded and used.
  EXPECT_EQ(LocaleConfigManager::Instance()->GetLocalString("A_one", "en"), "One");
}

TEST_F(BuiltInFaultsTest, ABrokenRemoteLanguageTextIsNoFaultAndTheShippedTextsShow) {
  Write("Configs/LocaleConfig/locale_en", R"([{"Key": "A_one", "Value": "One"}])");
  UseRemoteValues({{"locale_en", R"([{"Key": "A_one", "Va)"}});
  LocaleConfigManager::Instance()->InitConfigs();
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(heard.empty()) << heard.front().Describe();
  EXPECT_EQ(LocaleConfigManager::Instance()->GetLocalString("A_one", "en"), "One");
  EXPECT_FALSE(ConfigIssues::Take().empty()) << "the refused override is still reported";
}

TEST_F(BuiltInFaultsTest, IssuesOutsideAReadScopeAreNoFaults) {
  // No scope is open here, so there is no shipped file the issue could be charged to.
  ConfigIssues::Report("serverreply", "column \"Id\" has a value of the wrong type");
  {
    // The scope lasts until the closing brace and marks what is reported meanwhile as coming from
    // a remote text.
    ConfigReadScope scope(ConfigOrigin::Remote, "game");
    ConfigIssues::Report("shop", "column \"Id\" has a value of the wrong type");
  }
  EXPECT_TRUE(heard.empty());
  {
    ConfigReadScope outer(ConfigOrigin::BuiltIn, "Configs/a");
    {
      // The innermost scope decides: while this one is open the issue counts as remote, and once
      // it ends the built-in scope applies again, so only the second report becomes a fault.
      ConfigReadScope inner(ConfigOrigin::Remote, "b");
      ConfigIssues::Report("t", "inner");
    }
    ConfigIssues::Report("t", "outer");
  }
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].message, "outer");
  // With no line or column to give, the place is made from the table name passed to Report.
  EXPECT_EQ(heard[0].where, "table t");
}

TEST_F(BuiltInFaultsTest, TheShippedSampleDataHasNoFaults) {
  // Leaves the fixture folder for the real shipped data, using the root saved in SetUp. The reset
  // comes first so that no earlier text or root remains in use.
  engine::Resources::Reset();
  engine::Resources::SetBuiltInRoot(shipped);
  engine::Resources::SetDownloadedRoot({});
  GameConfigManager::Instance()->InitConfigs();
  LocaleConfigManager::Instance()->InitConfigs();
  LocaleConfigManager::Instance()->LoadBakLocale();
  // Each map is read into a fresh set, and the single check at the end covers everything loaded in
  // this test.
  for (int map = 1; map <= 2; ++map) {
    MapConfigSet set;
    set.InitMinimumDemandConfigs(map);
    set.InitOtherConfigs(map, true);
  }
  EXPECT_TRUE(heard.empty()) << heard.front().Describe();
}

}  // namespace
}  // namespace configtest
