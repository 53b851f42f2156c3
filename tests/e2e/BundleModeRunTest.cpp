// The game as it ships: no plain-files switch, so every window comes from the
// bundles that the first start copies from the build's packed set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameServerProcess.h"

namespace bundle_mode_run_test {
namespace {

namespace fs = std::filesystem;

class BundleModeRunTest : public e2e::GameServerProcessTest {
 protected:
  BundleModeRunTest() : GameServerProcessTest("bundle_mode") {}

  // Runs the game with the suite's plain-files switch turned off.
  Run RunInBundleMode(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(100)) {
    e2e::ChildProcess game(build_paths::GameExecutable(), args,
                           {"GAME_SECRETS=" + (dir / "override.json").string(), "GAME_PLAIN_RESOURCES=0"});
    Run run;
    EXPECT_TRUE(game.Started());
    while (auto line = game.ReadLine(limit)) run.output += *line + "\n";
    run.status = game.Wait(limit);
    return run;
  }
};

std::vector<std::string> MissingAssets(const fs::path& log) {
  std::ifstream in(log);
  std::vector<std::string> missing;
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find("Asset not found at path:");
    // No hot-patch list ships with the game.
    if (at != std::string::npos && line.find("patches/patchlist") == std::string::npos) missing.push_back(line);
  }
  return missing;
}

TEST_F(BundleModeRunTest, TheFirstStartExportsThePackedSetAndTheLobbysDebugMenuOpensFromIt) {
  const std::string fixture = std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json";
  const Run install = RunInBundleMode({"--data", DataDir(), "--install-save", fixture});
  ASSERT_EQ(install.status, 0) << install.output;

  const fs::path png = dir / "menu.png";
  // The release game has no debug menu: it opens the store from the bundles instead.
#ifdef NDEBUG
  const std::string button = "ShopButton";
#else
  const std::string button = "DebugButton";
#endif
  const Run run =
      RunInBundleMode({"--data", DataDir(), "--seconds", "10", "--tap-button", button, "--snapshot", png.string()},
                      std::chrono::seconds(240));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tap-button: " + button + " opened "), std::string::npos) << run.output;
#ifndef NDEBUG
  EXPECT_NE(run.output.find("Choose a tab, then a command"), std::string::npos) << "the debug menu opened\n" << run.output;
#endif
  EXPECT_TRUE(fs::exists(png));
  const fs::path downloads = fs::path(DataDir()) / "DownLoad" / "android";
  for (const char* bundle : {"ui/common.ab", "configs/commonconfig.ab", "settings.ab"})
    EXPECT_TRUE(fs::is_regular_file(downloads / bundle)) << bundle << " was not exported";
  const std::vector<std::string> missing = MissingAssets(fs::path(DataDir()) / "game.log");
  std::ostringstream lines;
  for (const std::string& line : missing) lines << line << "\n";
  EXPECT_TRUE(missing.empty()) << lines.str();
}

}  // namespace
}  // namespace bundle_mode_run_test
