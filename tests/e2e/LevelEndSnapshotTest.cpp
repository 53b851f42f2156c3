// `game --autoplay --snapshot` pictures a level the robot played: at the end
// of the level the HUD over the desk, and, with --after-end, the completed
// window that the win opens a few seconds later.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace level_end_snapshot_test {

namespace {

namespace fs = std::filesystem;

// The panel colour of the completed window's layout.
constexpr uint32_t kCompletedPanel = 0xF3E2C0;

class LevelEndSnapshotTest : public e2e::ScratchDirTest {
 protected:
  // Runs the game on level 1011 with `extra` arguments; its output.
  std::string Play(const fs::path& png, const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--autoplay", "--level", "1011", "--data", (dir / "data").string(), "--snapshot",
                                  png.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    e2e::ChildProcess game(build_paths::GameExecutable(), args);
    EXPECT_TRUE(game.Started());
    std::string output;
    while (auto line = game.ReadLine(std::chrono::seconds(120))) output += *line + "\n";
    EXPECT_EQ(game.Wait(std::chrono::seconds(120)), 0) << output;
    EXPECT_NE(output.find("snapshot written to " + png.string()), std::string::npos) << output;
    return output;
  }
};

TEST_F(LevelEndSnapshotTest, TheLevelSnapshotShowsTheHudOverTheDesk) {
  const fs::path png = dir / "level.png";
  const std::string output = Play(png, {});
  ASSERT_TRUE(fs::exists(png)) << output;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value());
  EXPECT_GT(*colours, 4u);  // desk, HUD panels, icons and texts
  const auto panel = e2e::SnapshotColourShare(png, kCompletedPanel);
  ASSERT_TRUE(panel.has_value());
  EXPECT_LT(*panel, 0.01);  // no completed window yet
}

TEST_F(LevelEndSnapshotTest, AfterTheEndTheSnapshotShowsTheCompletedWindow) {
  const fs::path png = dir / "completed.png";
  const std::string output = Play(png, {"--after-end", "3"});
  EXPECT_NE(output.find("autoplay: level 1011 won"), std::string::npos) << output;
  EXPECT_NE(output.find("ran 3.00 s after the end"), std::string::npos) << output;
  ASSERT_TRUE(fs::exists(png)) << output;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value());
  EXPECT_GT(*colours, 4u);
  // The window's panel covers a good part of the screen.
  const auto panel = e2e::SnapshotColourShare(png, kCompletedPanel);
  ASSERT_TRUE(panel.has_value());
  EXPECT_GT(*panel, 0.05);
}

TEST_F(LevelEndSnapshotTest, AfterEndNeedsANumberOfSeconds) {
  for (const char* bad : {"-1", "soon", "601"}) {
    e2e::ChildProcess game(build_paths::GameExecutable(), {"--autoplay", "--after-end", bad, "--data", (dir / "data").string()});
    ASSERT_TRUE(game.Started());
    while (game.ReadLine(std::chrono::seconds(30))) {
    }
    EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 2) << bad;
  }
}

}  // namespace

}  // namespace level_end_snapshot_test
