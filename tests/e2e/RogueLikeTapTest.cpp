// `game --tap-button RogueLike` against the loopback game server with the
// sample events: the rogue-like entry's bundle is downloaded, its lobby
// button shows, and a tap enters the event's scene (the map under the event's
// main window).
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"

namespace rogue_like_tap_test {
namespace {

class RogueLikeTapTest : public e2e::GameServerProcessTest {
 protected:
  RogueLikeTapTest() : GameServerProcessTest("roguelike_tap", {"--activities", build_paths::SampleEvents()}) {}
};

std::string LinesAfter(const std::string& output, const std::string& marker) {
  const auto at = output.find(marker);
  if (at == std::string::npos) return {};
  std::string texts;
  const std::string prefix = "tap-button:   ";
  for (auto line = output.find('\n', at); line != std::string::npos; line = output.find('\n', line + 1)) {
    if (output.compare(line + 1, prefix.size(), prefix) != 0) break;
    texts += output.substr(line + 1 + prefix.size(), output.find('\n', line + 1) - line - 1 - prefix.size()) + "|";
  }
  return texts;
}

TEST_F(RogueLikeTapTest, TheEventButtonEntersTheEventScene) {
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "RogueLike"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto tap = run.output.find("tap-button: tapping RogueLike");
  ASSERT_NE(tap, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("scene state Activity (ActivityScene)", tap), std::string::npos) << run.output;
  const std::string texts = LinesAfter(run.output, "tap-button: RogueLike opened ");
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
}

TEST_F(RogueLikeTapTest, TheCurrentDotOfTheMapLeadsToTheGeneratedLevelWhichTheRobotPlays) {
  const Run run = RunGame({"--data", DataDir(), "--autoplay", "--online", "--seed", "7", "--tap-button", "RogueLike",
                           "--tap-button", "RogueLikeDot", "--tap-button", "PlayButton"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tap-button: PlayButton entered a level"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("autoplay: level 60011 "), std::string::npos) << run.output;
}

// Without the robot, names after the one that entered the level are tapped in
// the running level: its pause button opens the event's own pause window.
TEST_F(RogueLikeTapTest, ThePauseButtonOfTheEventLevelOpensTheEventsPauseWindow) {
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "RogueLike", "--tap-button", "RogueLikeDot",
                           "--tap-button", "PlayButton", "--tap-button", "BuffButton", "--tap-button", "PauseButton"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tap-button: PlayButton entered a level"), std::string::npos) << run.output;
  const std::string texts = LinesAfter(run.output, "tap-button: PauseButton opened RogueLike/RogueLikePause");
  EXPECT_NE(texts.find("Level 1|"), std::string::npos) << run.output;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
}

}  // namespace
}  // namespace rogue_like_tap_test
