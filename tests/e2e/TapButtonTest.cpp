// `game --tap-button NAME` against the loopback game server: the game logs in,
// reaches the lobby, taps the named button through the engine's input and
// prints the texts of the window it opened; a further name is tapped in that
// window; a name that never shows ends the run with exit status 1.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"

namespace tap_button_test {

namespace {

class TapButtonTest : public e2e::GameServerProcessTest {
 protected:
  TapButtonTest() : GameServerProcessTest("tap_button") {}
};

// The text lines printed for the window that `name` opened.
std::string TextsAfter(const std::string& output, const std::string& opened) {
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

TEST_F(TapButtonTest, ALobbyButtonOpensItsWindowWhoseTextsArePrintedAndPictured) {
  const std::string png = (dir / "store.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "ShopButton", "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("account logged in"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("tap-button: the lobby shows"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("tap-button: tapping ShopButton in Common/MainUI"), std::string::npos) << run.output;
  const auto opened = run.output.find("tap-button: ShopButton opened ");
  ASSERT_NE(opened, std::string::npos) << run.output;
  const std::string window = run.output.substr(opened, run.output.find(':', opened + 12) - opened);
  EXPECT_EQ(window.find("Common/MainUI"), std::string::npos) << "the store is its own window: " << window;
  const std::string texts = TextsAfter(run.output, window);
  EXPECT_FALSE(texts.empty()) << run.output;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

TEST_F(TapButtonTest, EachFurtherNameIsTappedInTheWindowOpenedLast) {
  // The menu button opens a panel of the main window, whose settings entry opens the settings window.
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "IntegrationButton", "--tap-button", "Set"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tap-button: tapping IntegrationButton in Common/MainUI"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("tap-button: tapping Set in Common/MainUI"), std::string::npos) << run.output;
  const auto opened = run.output.find("tap-button: Set opened ");
  ASSERT_NE(opened, std::string::npos) << run.output;
  const std::string window = run.output.substr(opened, run.output.find(':', opened + 12) - opened);
  EXPECT_FALSE(TextsAfter(run.output, window).empty()) << run.output;
}

TEST_F(TapButtonTest, ANameThatNeverShowsEndsTheRunWithStatusOne) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    const char* message;
  };
  const Case cases[] = {
      {"unknown first name", {"NoSuchButton"}, "tap-button: NoSuchButton never showed in Common/MainUI"},
      {"unknown name in the opened window", {"ShopButton", "NoSuchNode"}, "tap-button: NoSuchNode never showed in "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args{"--data", DataDir(), "--offline"};
    for (const std::string& name : c.names) args.insert(args.end(), {"--tap-button", name});
    const Run run = RunGame(args);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

TEST_F(TapButtonTest, BadCombinationsAreRefused) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--tap-button", "ShopButton", "--world"},
           {"--tap-button", "ShopButton", "--level", "1011"},
           {"--tap-button", ""},
           {"--tap-button", "ShopButton", "--online"},
       }) {
    std::vector<std::string> withData = args;
    withData.insert(withData.end(), {"--data", DataDir()});
    EXPECT_EQ(RunGame(withData).status, 2) << testing::PrintToString(args);
  }
}

TEST_F(TapButtonTest, TheMenusDailyBonusEntryOpensTheDailyBonusOnAFreshStart) {
  const std::string png = (dir / "daily.png").string();
  const Run run = RunGame(
      {"--data", DataDir(), "--tap-button", "IntegrationButton", "--tap-button", "DailyBonus", "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto opened = run.output.find("tap-button: DailyBonus opened ");
  ASSERT_NE(opened, std::string::npos) << run.output;
  const std::string window = run.output.substr(opened, run.output.find(':', opened + 12) - opened);
  EXPECT_NE(window.find("Common/DailyBounsUI"), std::string::npos) << window;
  const std::string texts = TextsAfter(run.output, window);
  EXPECT_NE(texts.find("Daily Bonus"), std::string::npos) << texts;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

// The server announces the sample events; the fixture event's bundle is
// downloaded, its lobby button shows in the event list, and a tap opens its
// window with the texts of its table.
class TapButtonEventTest : public e2e::GameServerProcessTest {
 protected:
  TapButtonEventTest() : GameServerProcessTest("tap_button_event", {"--activities", build_paths::SampleEvents()}) {}
};

TEST_F(TapButtonEventTest, TheAnnouncedEventsButtonOpensItsWindow) {
  const std::string png = (dir / "event.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "FixtureEventButton", "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto opened = run.output.find("tap-button: FixtureEventButton opened ");
  ASSERT_NE(opened, std::string::npos) << run.output;
  const std::string window = run.output.substr(opened, run.output.find(':', opened + 12) - opened);
  const std::string texts = TextsAfter(run.output, window);
  EXPECT_NE(texts.find("Test event"), std::string::npos) << texts;
  EXPECT_NE(texts.find("A test event that checks the event list"), std::string::npos) << texts;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

// A window's own first-time guide covers the named node: each tap presses
// the guide's mask, as a finger there would, and the press after its last
// row opens the window that ends the guide.
TEST_F(TapButtonEventTest, TapsOnANodeUnderAWindowsGuidePressThroughTheGuide) {
  const std::string save = std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json";
  ASSERT_EQ(RunGame({"--install-save", save, "--data", DataDir()}).status, 0);
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "ExpressCompete2021", "--tap-button", "HelpButton",
                           "--tap-button", "HelpButton", "--tap-button", "HelpButton", "--tap-button", "HelpButton"});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string press = "presses the guide over it";
  size_t presses = 0;
  for (auto at = run.output.find(press); at != std::string::npos; at = run.output.find(press, at + 1)) ++presses;
  EXPECT_EQ(presses, 4u) << run.output;
  EXPECT_NE(run.output.find("tap-button: HelpButton opened Activities/ExpressCompete/ExpressCompeteGuideUI:"),
            std::string::npos)
      << run.output;
}

}  // namespace

}  // namespace tap_button_test
