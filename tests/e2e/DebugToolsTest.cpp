// The debug build's debug entries in the running game: the lobby's debug
// button opens the debug menu (against the loopback game server), and in a
// level the robot plays, the HUD's debug button opens the in-level window,
// whose instant win ends the level won.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"

namespace debug_tools_test {

namespace {

class DebugToolsTest : public e2e::GameServerProcessTest {
 protected:
  DebugToolsTest() : GameServerProcessTest("debug_tools") {}
  void SetUp() override {
#ifdef NDEBUG
    GTEST_SKIP() << "the release game has no debug tools";
#endif
    GameServerProcessTest::SetUp();
  }
};

TEST_F(DebugToolsTest, TheLobbysDebugButtonOpensTheDebugMenu) {
  const std::string png = (dir / "menu.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "DebugButton", "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tap-button: DebugButton opened Common/DebugUi:"), std::string::npos) << run.output;
  for (const char* text : {"tap-button:   Debug menu", "tap-button:   Input A", "tap-button:   Close after a command"})
    EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
  EXPECT_EQ(run.output.find("&key."), std::string::npos) << run.output;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 4u);
}

TEST_F(DebugToolsTest, TheInLevelWindowsInstantWinEndsTheRobotsLevelWon) {
  e2e::ChildProcess game(build_paths::GameExecutable(),
                         {"--autoplay", "--level", "1012", "--level-debug", "直接成功", "--data", DataDir()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(300))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(60)), 0) << output;
  EXPECT_NE(output.find("autoplay: level-debug: tapping the HUD's debug button"), std::string::npos) << output;
  EXPECT_NE(output.find("autoplay: level-debug: tapping 直接成功"), std::string::npos) << output;
  EXPECT_NE(output.find("autoplay: level 1012 won"), std::string::npos) << output;
}

// In a level a tap entered, the debug command loses it; the failed window's
// retry button is then tapped and opens the retry window.
TEST_F(DebugToolsTest, InALevelATapEnteredTheInstantFailLeavesTheFailedWindowToTap) {
  e2e::ChildProcess game(build_paths::GameExecutable(),
                         {"--autoplay", "--tap-button", "__SelectCheckpointButton", "--tap-button", "PlayButton",
                          "--level-debug", "直接失败", "--tap-button", "RetryButton", "--data", DataDir()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(300))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(60)), 0) << output;
  EXPECT_NE(output.find("level-debug: tapping 直接失败"), std::string::npos) << output;
  EXPECT_NE(output.find("autoplay: level 1011 lost"), std::string::npos) << output;
  EXPECT_NE(output.find("tap-button: RetryButton opened Common/LevelRetry"), std::string::npos) << output;
}

TEST_F(DebugToolsTest, ACommandThatNeverShowsEndsTheRunWithStatusOne) {
  e2e::ChildProcess game(build_paths::GameExecutable(),
                         {"--autoplay", "--level", "1012", "--level-debug", "no such command", "--data", DataDir()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(300))) output += *line + "\n";
  EXPECT_EQ(game.Wait(std::chrono::seconds(60)), 1) << output;
  EXPECT_NE(output.find("level-debug: no command \"no such command\" showed"), std::string::npos) << output;
}

}  // namespace

}  // namespace debug_tools_test
