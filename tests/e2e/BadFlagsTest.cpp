// Test flags with values the game cannot honour end the run at once with a
// message: exit 2 for an id the configuration does not hold or flags that do
// not go together, exit 1 for a level that cannot be played on this device;
// and a shipped table that does not load stops the game before the lobby.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "GameRun.h"

namespace bad_flags_test {

namespace {

namespace fs = std::filesystem;

class BadFlagsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("bad_flags." + std::to_string(getpid()) + "." +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

struct BadFlags {
  std::vector<std::string> args;
  int code;
  std::vector<std::string> said;  // parts of the message on stderr
};

TEST_F(BadFlagsTest, EachBadValueEndsTheRunWithItsCodeAndMessage) {
  const std::vector<BadFlags> cases = {
      {{"--autoplay", "--level", "9999"}, 2, {"--level 9999: no such level", "1011-1033 (map 1)"}},
      {{"--offline", "--level", "9999"}, 2, {"--level 9999: no such level", "1011-1033 (map 1)"}},
      {{"--offline", "--restaurant", "7"}, 2, {"--restaurant 7: no such map", "the maps are 1, 2"}},
      {{"--autoplay", "--levels", "9-1"}, 2, {"--levels 9-1: the range is reversed"}},
      {{"--after-end", "3"}, 2, {"--after-end goes with --autoplay"}},
      {{"--offline", "--after-end", "0"}, 2, {"--after-end goes with --autoplay"}},
      {{"--offline", "--level-seconds", "30"}, 2, {"--level-seconds goes with --autoplay"}},
      {{"--offline", "--snapshot-width", "540"}, 2, {"--snapshot-width goes with --snapshot"}},
      {{"--offline", "--snapshot", "x.png", "--snapshot-width", "8"}, 2, {"--snapshot-width needs a number"}},
      {{"--autoplay", "--level-seconds", "0"}, 2, {"--level-seconds needs a number of seconds"}},
      {{"--autoplay", "--level-seconds", "30", "--after-end", "3"}, 2, {"--level-seconds goes with --autoplay"}},
      {{"--offline", "--open-link", ""}, 2, {"--open-link needs a link"}},
      {{"--install-save", "x.json", "--open-link", "corvane://open"}, 2, {"--install-save goes alone"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    std::vector<std::string> args = c.args;
    const fs::path runDir = dir / std::to_string(n++);
    args.insert(args.end(), {"--data", (runDir / "data").string()});
    const e2e::GameRun run = e2e::RunGame(args, runDir);
    ASSERT_TRUE(run.code.has_value()) << "the run did not end\n" << run.Both();
    EXPECT_EQ(*run.code, c.code) << run.Both();
    for (const auto& part : c.said) EXPECT_NE(run.err.find(part), std::string::npos) << part << "\n" << run.Both();
    EXPECT_EQ(run.out.find("did not end"), std::string::npos) << run.Both();
    EXPECT_EQ(run.out.find("scene state World"), std::string::npos) << "stopped before the lobby\n" << run.Both();
  }
}

// A map whose desk is not among the game's own files must have its bundles
// downloaded: offline, its levels cannot be played. Map 2's desk ships with
// the game, so a copy of the resources without it stands for such a map.
TEST_F(BadFlagsTest, OfflineALevelOfAMapThatDoesNotShipCannotBePlayed) {
  const fs::path resources = dir / "resources";
  fs::copy(build_paths::ResourcesDir(), resources, fs::copy_options::recursive);
  ASSERT_TRUE(fs::remove_all(resources / "UI" / "Map2") > 0);
  const std::vector<BadFlags> cases = {
      {{"--autoplay", "--level", "2011"}, 1, {"level 2011 cannot be played", "map 2", "not on this device"}},
      {{"--offline", "--level", "2011"}, 1, {"level 2011 cannot be played"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    const fs::path runDir = dir / std::to_string(n++);
    args.insert(args.end(), {"--resources", resources.string(), "--data", (runDir / "data").string()});
    const e2e::GameRun run = e2e::RunGame(args, runDir);
    ASSERT_TRUE(run.code.has_value()) << "the run did not end\n" << run.Both();
    EXPECT_EQ(*run.code, c.code) << run.Both();
    for (const auto& part : c.said) EXPECT_NE(run.err.find(part), std::string::npos) << part << "\n" << run.Both();
    EXPECT_EQ(run.out.find("playing level 2011"), std::string::npos) << run.Both();
  }
}

// A copy of the shipped resources with one table broken.
struct BrokenTable {
  const char* name;
  const char* file;  // under Configs/, without ".json"
  std::function<void(std::string&)> breakIt;
  std::vector<std::string> said;
};

TEST_F(BadFlagsTest, ABrokenShippedTableStopsTheGameBeforeTheLobbyNamingFileAndPlace) {
  const std::vector<BrokenTable> cases = {
      {"truncated timeline file", "Map1Config/otherconfigs",
       [](std::string& text) { text.resize(text.size() / 2); },
       {"broken installation: Configs/Map1Config/otherconfigs: line ", "column "}},
      {"wrong type in the game file", "CommonConfig/game",
       [](std::string& text) {
         auto json = nlohmann::json::parse(text);
         json["shop"][0]["Id"] = "one";
         text = json.dump(1);
       },
       {"broken installation: Configs/CommonConfig/game: table shop", "\"Id\""}},
      {"truncated language file", "LocaleConfig/locale_en",
       [](std::string& text) { text.resize(text.size() / 2); },
       {"broken installation: Configs/LocaleConfig/locale_en: line ", "column "}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path runDir = dir / std::to_string(n++);
    const fs::path resources = runDir / "resources";
    fs::create_directories(runDir);
    fs::copy(build_paths::ResourcesDir(), resources, fs::copy_options::recursive);
    const fs::path table = resources / "Configs" / (std::string(c.file) + ".json");
    std::string text = e2e::ReadWhole(table);
    ASSERT_FALSE(text.empty()) << table;
    c.breakIt(text);
    std::ofstream(table, std::ios::binary | std::ios::trunc) << text;

    const e2e::GameRun run = e2e::RunGame(
        {"--autoplay", "--level", "1011", "--resources", resources.string(), "--data", (runDir / "data").string()},
        runDir);
    ASSERT_TRUE(run.code.has_value()) << "the run did not end\n" << run.Both();
    EXPECT_NE(*run.code, 0) << run.Both();
    for (const auto& part : c.said) EXPECT_NE(run.err.find(part), std::string::npos) << part << "\n" << run.Both();
    EXPECT_EQ(run.out.find("playing level 1011"), std::string::npos) << "stopped before any level\n" << run.Both();
  }
}

}  // namespace

}  // namespace bad_flags_test
