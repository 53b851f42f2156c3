// `game --scene game` plays the first level of the sample map: the Game state
// builds the level and the snapshot at exit shows its desk.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace {

namespace fs = std::filesystem;

using LevelTest = e2e::ScratchDirTest;

TEST_F(LevelTest, TheGameSceneShowsTheDeskOfTheFirstLevel) {
  const fs::path png = dir / "level.png";
  e2e::ChildProcess game(GAME_EXECUTABLE, {"--offline", "--scene", "game", "--seconds", "2", "--data",
                                           (dir / "data").string(), "--snapshot", png.string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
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
  e2e::ChildProcess game(GAME_EXECUTABLE, {"--offline", "--level", "abc", "--data", (dir / "data").string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
  EXPECT_EQ(game.Wait(std::chrono::seconds(60)), 2) << output;
}

}  // namespace
