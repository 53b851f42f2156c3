// `game --tap-button CollectChallengeButtonController` against the loopback
// game server with the sample events: the collect challenge's bundle is
// downloaded, its button shows in the lobby's event list, and a tap opens the
// leaderboard with the event's texts.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"

namespace collect_challenge_tap_test {

namespace {

class CollectChallengeTapTest : public e2e::GameServerProcessTest {
 protected:
  CollectChallengeTapTest() : GameServerProcessTest("collect_challenge_tap", {"--activities", build_paths::SampleEvents()}) {}
};

// The text lines printed for the window a tap opened.
std::string PrintedTexts(const std::string& output, const std::string& opened) {
  const auto at = output.find(opened);
  if (at == std::string::npos) return {};
  std::string texts;
  for (auto line = output.find('\n', at); line != std::string::npos; line = output.find('\n', line + 1)) {
    const std::string prefix = "tap-button:   ";
    if (output.compare(line + 1, prefix.size(), prefix) != 0) break;
    texts += output.substr(line + 1 + prefix.size(), output.find('\n', line + 1) - line - 1 - prefix.size()) + "|";
  }
  return texts;
}

TEST_F(CollectChallengeTapTest, TheLobbyButtonOpensTheLeaderboard) {
  const std::string png = (dir / "leaderboard.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "CollectChallengeButtonController", "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto opened = run.output.find("tap-button: CollectChallengeButtonController opened ");
  ASSERT_NE(opened, std::string::npos) << run.output;
  const std::string window = run.output.substr(opened, run.output.find(':', opened + 12) - opened);
  EXPECT_NE(window.find("CollectChallenge/CollectChallengeLeaderboard"), std::string::npos) << window;
  const std::string texts = PrintedTexts(run.output, window);
  EXPECT_NE(texts.find("Smile Challenge"), std::string::npos) << texts;
  EXPECT_NE(texts.find("Player."), std::string::npos) << "the own row: " << texts;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

}  // namespace

}  // namespace collect_challenge_tap_test
