// `game --tap-button HalloweenCandyButton` against the loopback game server
// with the sample events: the candy event's button shows in the lobby's
// event list and a tap opens its collection window, with its stages, the
// water gauge of a new player and English texts, pictured.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"

namespace halloween_candy_tap_test {

namespace {

class HalloweenCandyTapTest : public e2e::GameServerProcessTest {
 protected:
  HalloweenCandyTapTest() : GameServerProcessTest("halloween_candy_tap", {"--activities", build_paths::SampleEvents()}) {}
};

// The text lines printed for the window a tap opened, joined by "|".
std::string OpenedTexts(const std::string& output, const std::string& opened) {
  const auto at = output.find(opened);
  if (at == std::string::npos) return {};
  std::string texts;
  const std::string prefix = "tap-button:   ";
  for (auto line = output.find('\n', at); line != std::string::npos; line = output.find('\n', line + 1)) {
    if (output.compare(line + 1, prefix.size(), prefix) != 0) break;
    texts += output.substr(line + 1 + prefix.size(), output.find('\n', line + 1) - line - 1 - prefix.size()) + "|";
  }
  return texts;
}

TEST_F(HalloweenCandyTapTest, TheLobbyButtonOpensTheCollectionWindowWithItsWater) {
  const std::string png = (dir / "candy.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "HalloweenCandyButton", "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string opened = "tap-button: HalloweenCandyButton opened HalloweenCandy/HalloweenCandyCollectMain";
  ASSERT_NE(run.output.find(opened), std::string::npos) << run.output;
  const std::string texts = OpenedTexts(run.output, opened);
  // The sample's stages pour 10 + 10 + 15 + 15 + 20 + 30 water; a new player has none.
  EXPECT_NE(texts.find("0/100"), std::string::npos) << "the water gauge: " << texts;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

}  // namespace

}  // namespace halloween_candy_tap_test
