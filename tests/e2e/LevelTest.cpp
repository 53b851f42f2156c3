// `game --scene game` plays the first level of the sample map: the Game state
// builds the level and the snapshot at exit shows its desk.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace level_test {

namespace {

namespace fs = std::filesystem;

using LevelTest = e2e::ScratchDirTest;

TEST_F(LevelTest, TheGameSceneShowsTheDeskOfTheFirstLevel) {
  const fs::path png = dir / "level.png";
  // The run ends once the level's scene is up; 120 s only caps a run that never gets there.
  e2e::ChildProcess game(build_paths::GameExecutable(), {"--offline", "--scene", "game", "--seconds", "120", "--data",
                                           (dir / "data").string(), "--snapshot", png.string()});
  ASSERT_TRUE(game.Started());
  const std::string output = e2e::ReadUntilEnd(game, "scene state Game (GameScene)", std::chrono::seconds(60));
  ASSERT_EQ(game.Wait(std::chrono::seconds(60)), 0) << output;
  EXPECT_NE(output.find("playing level 1011"), std::string::npos) << output;
  EXPECT_NE(output.find("level 1011 ran for"), std::string::npos) << output;
  ASSERT_TRUE(fs::exists(png)) << output;

  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value());
  // Background, floor, counter, seats and devices at least.
  EXPECT_GT(*colours, 4u);
}

TEST_F(LevelTest, ALevelIdMustBeANumber) {
  e2e::ChildProcess game(build_paths::GameExecutable(), {"--offline", "--level", "abc", "--data", (dir / "data").string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
  EXPECT_EQ(game.Wait(std::chrono::seconds(60)), 2) << output;
}

}  // namespace

}  // namespace level_test
