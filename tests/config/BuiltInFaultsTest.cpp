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
#include "config/MapConfig.h"
#include "engine/Application.h"
#include "engine/Resources.h"

namespace configtest {
namespace {

using namespace Corvane;
using namespace Corvane::Config;

class BuiltInFaultsTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    shipped = engine::Resources::BuiltInRoot();
    root = engine::Application::PersistentDataPath() / "fixture";
    std::filesystem::create_directories(root);
    UseRoots();
    SetBuiltInFaultListener([this](const BuiltInFault& fault) { heard.push_back(fault); });
  }
  void UseRoots() {
    engine::Resources::SetBuiltInRoot(root);
    engine::Resources::SetDownloadedRoot(root / "none");
  }
  void Write(const std::string& path, const std::string& text) {
    auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    engine::Resources::Reset();  // drop cached texts
    UseRoots();
  }
  std::filesystem::path shipped, root;
  std::vector<BuiltInFault> heard;
};

constexpr const char* kGame = R"({
  "shop": [{"Id": 1, "Name": "first"}],
  "global": [{"MaxUserEnergy": 5}]
})";

TEST_F(BuiltInFaultsTest, ATruncatedShippedFileIsNamedWithTheLineAndColumnWhereItBreaks) {
  Write("Configs/CommonConfig/game", "{\n  \"shop\": [{\"Id\": 1,\n   \"Name\": \"fir");
  GameConfigManager::Instance()->InitConfigs();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].file, "Configs/CommonConfig/game");
  EXPECT_EQ(heard[0].where, "line 3, column 16") << heard[0].Describe();
  EXPECT_EQ(BuiltInFaults().size(), 1u);
  EXPECT_NE(heard[0].Describe().find("Configs/CommonConfig/game: line 3, column 16: does not parse"), std::string::npos);
}

TEST_F(BuiltInFaultsTest, AWrongTypeInAShippedRowNamesTheFileTableAndColumn) {
  Write("Configs/CommonConfig/game", R"({"shop": [{"Id": "one", "Name": "first"}], "global": [{"MaxUserEnergy": 5}]})");
  GameConfigManager::Instance()->InitConfigs();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].file, "Configs/CommonConfig/game");
  EXPECT_NE(heard[0].Describe().find("shop"), std::string::npos) << heard[0].Describe();
  EXPECT_NE(heard[0].Describe().find("\"Id\""), std::string::npos) << heard[0].Describe();
}

TEST_F(BuiltInFaultsTest, ABrokenMapFileReadOnFirstUseIsFoundByTheCheckAndWhenRead) {
  Write("Configs/Map1Config/otherconfigs", R"({"timeline": [{"LevelId": 1011, "Infos": [)");
  EXPECT_FALSE(CheckBuiltInText(MapConfigSet::OtherPath(1)));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].file, "Configs/Map1Config/otherconfigs");
  EXPECT_TRUE(CheckBuiltInText("Configs/Map9Config/otherconfigs")) << "a missing text is not checked";

  Write("Configs/Map1Config/otherconfigs", R"({"timeline": [{"LevelId": "1011"}]})");
  MapConfigSet set;
  set.InitOtherConfigs(1, true);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].file, "Configs/Map1Config/otherconfigs");
  EXPECT_NE(heard[1].Describe().find("LevelId"), std::string::npos) << heard[1].Describe();
}

TEST_F(BuiltInFaultsTest, ARemoteOverrideThatFailsIsNoFaultAndTheShippedTableStays) {
  Write("Configs/CommonConfig/game", kGame);
  UseRemoteValues({{"game", R"({"shop": [{"Id": 9)"}});
  GameConfigManager::Instance()->InitConfigs();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(BuiltInFaults().empty());
  ASSERT_TRUE(GameConfigManager::Instance()->GetShopConfig(1));
  EXPECT_FALSE(ConfigIssues::Take().empty()) << "the refused override is still reported";

  // A remote text of the wrong type is the server's fault, not the installation's.
  UseRemoteValues({{"game", R"({"shop": [{"Id": "nine"}], "global": [{"MaxUserEnergy": 9}]})"}});
  GameConfigManager::Instance()->InitConfigs();
  EXPECT_TRUE(heard.empty());
}

TEST_F(BuiltInFaultsTest, IssuesOutsideAReadScopeAreNoFaults) {
  ConfigIssues::Report("serverreply", "column \"Id\" has a value of the wrong type");
  {
    ConfigReadScope scope(ConfigOrigin::Remote, "game");
    ConfigIssues::Report("shop", "column \"Id\" has a value of the wrong type");
  }
  EXPECT_TRUE(heard.empty());
  {
    ConfigReadScope outer(ConfigOrigin::BuiltIn, "Configs/a");
    {
      ConfigReadScope inner(ConfigOrigin::Remote, "b");
      ConfigIssues::Report("t", "inner");
    }
    ConfigIssues::Report("t", "outer");
  }
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].message, "outer");
  EXPECT_EQ(heard[0].where, "table t");
}

TEST_F(BuiltInFaultsTest, TheShippedSampleDataHasNoFaults) {
  engine::Resources::Reset();
  engine::Resources::SetBuiltInRoot(shipped);
  engine::Resources::SetDownloadedRoot({});
  GameConfigManager::Instance()->InitConfigs();
  for (int map = 1; map <= 2; ++map) {
    MapConfigSet set;
    set.InitMinimumDemandConfigs(map);
    set.InitOtherConfigs(map, true);
  }
  EXPECT_TRUE(heard.empty()) << heard.front().Describe();
}

}  // namespace
}  // namespace configtest
