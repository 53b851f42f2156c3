// The game's test tool opens a shared window after boot and the snapshot,
// taken 2 s of frame time after it showed, shows it: a decodable PNG that is
// more than one flat colour. The real-time cap only stops a hung game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace show_window_snapshot_test {

namespace {

namespace fs = std::filesystem;

class ShowWindowSnapshotTest : public e2e::ScratchDirTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShowWindowSnapshotTest, TheSnapshotShowsTheWindow) {
  const fs::path png = dir / "shot.png";
  e2e::ChildProcess game(build_paths::GameExecutable(), {"--offline", "--seconds", "300", "--data", (dir / "data").string(),
                                                                "--show", GetParam(), "--snapshot", png.string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(60)), 0) << output;
  EXPECT_NE(output.find("showing the " + GetParam() + " window"), std::string::npos) << output;
  ASSERT_TRUE(fs::exists(png)) << output;

  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value());
  // Background, mask, panel, buttons and text at least.
  EXPECT_GT(*colours, 4u);
}

INSTANTIATE_TEST_SUITE_P(SharedWindows, ShowWindowSnapshotTest, ::testing::Values("notice", "reward"));

}  // namespace

}  // namespace show_window_snapshot_test
