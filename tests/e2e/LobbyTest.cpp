// The lobby as a player meets it: from a fresh save `game --world` reaches
// the world map with the lobby's main window and its top bar drawn over it
// (a snapshot with its texts, localized), and `game --autoplay --levels`
// goes from the lobby into each level through the restaurant window and its
// start panel (the first one opened by the main window's play button, the
// next by the lobby itself after a win), and back to the lobby.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace lobby_test {

namespace {

namespace fs = std::filesystem;

class LobbyTest : public e2e::ScratchDirTest {
 protected:
  std::string Run(std::vector<std::string> args, int& code) {
    args.push_back("--data");
    args.push_back((dir / "data").string());
    e2e::ChildProcess game(build_paths::GameExecutable(), args);
    EXPECT_TRUE(game.Started());
    std::string output;
    while (auto line = game.ReadLine(std::chrono::seconds(110))) output += *line + "\n";
    code = game.Wait(std::chrono::seconds(110)).value_or(-1);
    return output;
  }
  static std::string LineOf(const std::string& output, const std::string& prefix) {
    const auto at = output.find(prefix);
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
  }
  static std::size_t Count(const std::string& output, const std::string& what) {
    std::size_t n = 0;
    for (auto at = output.find(what); at != std::string::npos; at = output.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(LobbyTest, AFreshSaveReachesTheLobbyWithTheMainWindowAndItsTopBarOverTheMap) {
  const fs::path png = dir / "lobby.png";
  int code = -1;
  const std::string output =
      Run({"--offline", "--seconds", "100", "--world", "--snapshot", png.string()}, code);
  ASSERT_EQ(code, 0) << output;
  EXPECT_NE(output.find("showing the world map"), std::string::npos) << output;
  EXPECT_EQ(output.find("(no lobby controller on it)"), std::string::npos) << output;
  EXPECT_NE(output.find("snapshot written to " + png.string()), std::string::npos) << output;

  const std::string texts = LineOf(output, "lobby main window texts: ");
  ASSERT_FALSE(texts.empty()) << output;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << "every text is localized: " << texts;
  EXPECT_NE(texts.find("Play"), std::string::npos) << "the play button: " << texts;

  ASSERT_TRUE(fs::exists(png)) << output;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value());
  EXPECT_GT(*colours, 6u) << "map, main window buttons, top bar and texts";
}

TEST_F(LobbyTest, TheRobotGoesFromTheLobbyIntoEachLevelThroughThePlayButtonAndBack) {
  int code = -1;
  const std::string output = Run({"--autoplay", "--levels", "1011-1012"}, code);
  ASSERT_EQ(code, 0) << output;
  for (int id : {1011, 1012}) {
    SCOPED_TRACE(id);
    const std::string level = std::to_string(id);
    // After a win the lobby's next-level check opens the restaurant window by itself.
    EXPECT_EQ(output.find("pressing the lobby's play button for level " + level) != std::string::npos, id == 1011)
        << output;
    EXPECT_NE(output.find("the lobby's play button opened the restaurant window on level " + level),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("playing level " + level + " from the start panel of restaurant 1"), std::string::npos)
        << output;
    EXPECT_FALSE(LineOf(output, "autoplay: level " + level + " won: ").empty()) << output;
    EXPECT_NE(output.find("back in the lobby after level " + level), std::string::npos) << output;
  }
  EXPECT_EQ(Count(output, "the lobby main window is not open"), 0u) << output;
  EXPECT_NE(output.find("2 of the levels from 1011 to 1012 won and recorded"), std::string::npos) << output;
}

}  // namespace

}  // namespace lobby_test
