// `game --tap-button ThanksGiving` against the loopback game server with the
// sample events: the flip-card event's bundle is downloaded, its button shows
// in the lobby, a tap opens its main window with the album's cards and
// English texts, and a second tap opens the flip board.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"

namespace flip_card_tap_test {

namespace {

class FlipCardTapTest : public e2e::GameServerProcessTest {
 protected:
  FlipCardTapTest() : GameServerProcessTest("flip_card_tap", {"--activities", build_paths::SampleEvents()}) {}
};

// The text lines printed for the window a tap opened.
std::string FlipCardTexts(const std::string& output, const std::string& opened) {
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

std::string OpenedWindow(const std::string& output, const std::string& name) {
  const auto opened = output.find("tap-button: " + name + " opened ");
  if (opened == std::string::npos) return {};
  return output.substr(opened, output.find(':', opened + 12) - opened);
}

TEST_F(FlipCardTapTest, TheLobbyButtonOpensTheMainWindowAndItsButtonTheFlipBoard) {
  const std::string png = (dir / "flipcard.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "ThanksGiving", "--tap-button", "__FlipCardButton",
                           "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string main = OpenedWindow(run.output, "ThanksGiving");
  ASSERT_FALSE(main.empty()) << run.output;
  EXPECT_NE(main.find("Thanksgiving/ThanksgivingMainUI"), std::string::npos) << main;
  const std::string mainTexts = FlipCardTexts(run.output, main);
  EXPECT_NE(mainTexts.find("Festival Album"), std::string::npos) << mainTexts;
  EXPECT_NE(mainTexts.find("Pumpkin Pie"), std::string::npos) << "a card of the album: " << mainTexts;
  EXPECT_EQ(mainTexts.find("&key."), std::string::npos) << mainTexts;

  const std::string board = OpenedWindow(run.output, "__FlipCardButton");
  ASSERT_FALSE(board.empty()) << run.output;
  EXPECT_NE(board.find("Thanksgiving/ThanksgivingMainUI_FlipCard"), std::string::npos) << board;
  const std::string boardTexts = FlipCardTexts(run.output, board);
  EXPECT_NE(boardTexts.find("Lucky Board"), std::string::npos) << boardTexts;
  EXPECT_NE(boardTexts.find("30"), std::string::npos) << "the starting tokens: " << boardTexts;
  EXPECT_EQ(boardTexts.find("&key."), std::string::npos) << boardTexts;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

}  // namespace

}  // namespace flip_card_tap_test
