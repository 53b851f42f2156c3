// The prepared rush saves (make_rush_saves.py) against the sample events:
// each puts its rush in the state it is made for, reached by taps from the
// lobby. A record under a key the game does not read would leave the rush
// fresh (its rules window first, no cards), so the windows that open show
// the records were taken.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"

namespace rush_saves_tap_test {

namespace {

struct Case {
  const char* name;
  const char* save;
  std::vector<std::string> taps;
  const char* opened;  // the tap output's line for the last tap
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RushSavesTapTest : public e2e::GameServerProcessTest, public ::testing::WithParamInterface<Case> {
 protected:
  RushSavesTapTest() : GameServerProcessTest("rush_saves_tap", {"--activities", build_paths::SampleEvents()}) {}
};

TEST_P(RushSavesTapTest, TheSaveOpensTheWindowItIsMadeFor) {
  const Case& c = GetParam();
  const std::string save = std::string(build_paths::TestFixturesDir()) + "/saves/" + c.save;
  Run run = RunGame({"--install-save", save, "--data", DataDir()});
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> args{"--data", DataDir()};
  for (const std::string& tap : c.taps) {
    args.push_back("--tap-button");
    args.push_back(tap);
  }
  run = RunGame(args);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find(c.opened), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("HamburgerRushHelpUI"), std::string::npos) << "the rules were shown already\n"
                                                                       << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    EachSave, RushSavesTapTest,
    ::testing::Values(
        // Stage 1 claimed on a streak of one: the main window claims nothing and shows the bar.
        Case{"HamburgerStreak", "rush_streak.json", {"HamburgerRush"},
             "tap-button: HamburgerRush opened HamburgerRush/HamburgerRushMainUI:"},
        // A target level banks the streaks; leaving it opens the first rush's exit warning.
        Case{"ExitWarning",
             "rush_streak.json",
             {"__SelectCheckpointButton", "PlayButton", "PauseButton", "ExitButton"},
             "tap-button: ExitButton opened DessertRush/DessertRushFailUI:"},
        // Rounds finished: the main window goes straight to the free card.
        Case{"HamburgerCards", "rush_cards.json", {"HamburgerRush"},
             "tap-button: HamburgerRush opened HamburgerRush/LevelRushScratchCardNormalMain:"},
        // The level rush's reached target: its button opens the main window and its free card.
        Case{"LevelRushCards", "rush_cards.json", {"LevelRush"},
             "tap-button: LevelRush opened DessertRush/LevelRushScratchCardNormalMain:"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace rush_saves_tap_test
