// The game's views of the world map for snapshots: `--world` shows the map,
// `--restaurant 1` the restaurant window on its level tab with the start
// panel, `--tab upgrade` its upgrade tab. Each run quits shortly after the
// view shows, writes a picture that is more than a few flat colours and
// prints the texts the view shows, localized.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace world_snapshot_test {

namespace {

namespace fs = std::filesystem;

class WorldSnapshotTest : public e2e::ScratchDirTest {
 protected:
  // Runs the game offline with `extra` and a snapshot; its output.
  std::string Snapshot(const fs::path& png, const std::vector<std::string>& extra) {
    // The view quits the game 2 s after it shows; --seconds only bounds a run that never gets there.
    std::vector<std::string> args{"--offline", "--seconds", "100", "--data", (dir / "data").string(), "--snapshot",
                                  png.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    e2e::ChildProcess game(build_paths::GameExecutable(), args);
    EXPECT_TRUE(game.Started());
    std::string output;
    while (auto line = game.ReadLine(std::chrono::seconds(110))) output += *line + "\n";
    EXPECT_EQ(game.Wait(std::chrono::seconds(110)), 0) << output;
    EXPECT_NE(output.find("snapshot written to " + png.string()), std::string::npos) << output;
    return output;
  }

  // The printed texts of the view ("... texts: a | b | c").
  static std::string Texts(const std::string& output, const std::string& view) {
    const auto at = output.find(view + " texts: ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
  }

  static void ExpectPicture(const fs::path& png, const std::string& output) {
    ASSERT_TRUE(fs::exists(png)) << output;
    const auto colours = e2e::SnapshotColours(png);
    ASSERT_TRUE(colours.has_value());
    EXPECT_GT(*colours, 4u) << "background, panels, buttons and texts";
  }
};

TEST_F(WorldSnapshotTest, TheWorldMap) {
  const fs::path png = dir / "world.png";
  const std::string output = Snapshot(png, {"--world"});
  ASSERT_NE(output.find("showing the world map"), std::string::npos) << output;
  if (output.find("(no lobby controller on it)") != std::string::npos)
    GTEST_SKIP() << "the world map has no lobby controller in this build";
  ExpectPicture(png, output);
  const std::string texts = Texts(output, "world map");
  ASSERT_FALSE(texts.empty()) << output;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << "every text is localized: " << texts;
}

TEST_F(WorldSnapshotTest, TheRestaurantWindowOnItsLevelTabWithTheStartPanel) {
  // The player has won level 1011: the window selects 1012, which can be played.
  e2e::ChildProcess first(build_paths::GameExecutable(), {"--autoplay", "--levels", "1011-1011", "--data", (dir / "data").string()});
  ASSERT_TRUE(first.Started());
  std::string played;
  while (auto line = first.ReadLine(std::chrono::seconds(110))) played += *line + "\n";
  ASSERT_EQ(first.Wait(std::chrono::seconds(110)), 0) << played;

  const fs::path png = dir / "restaurant.png";
  const std::string output = Snapshot(png, {"--restaurant", "1"});
  EXPECT_NE(output.find("showing the restaurant window of map 1 on the level tab"), std::string::npos) << output;
  ExpectPicture(png, output);
  const std::string texts = Texts(output, "restaurant window");
  ASSERT_FALSE(texts.empty()) << output;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << "every text is localized: " << texts;
  // The start panel of the level to play: its title and the play button.
  EXPECT_NE(texts.find("Level 1-2"), std::string::npos) << texts;
  EXPECT_NE(texts.find("Play"), std::string::npos) << texts;
}

TEST_F(WorldSnapshotTest, TheRestaurantWindowOnItsUpgradeTab) {
  const fs::path png = dir / "upgrade.png";
  const std::string output = Snapshot(png, {"--restaurant", "1", "--tab", "upgrade"});
  EXPECT_NE(output.find("showing the restaurant window of map 1 on the upgrade tab"), std::string::npos) << output;
  ExpectPicture(png, output);
  const std::string texts = Texts(output, "restaurant window");
  ASSERT_FALSE(texts.empty()) << output;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << "every text is localized: " << texts;
  EXPECT_NE(texts.find("Grill"), std::string::npos) << "the map's cookers are listed: " << texts;
}

TEST_F(WorldSnapshotTest, TheViewOptionsAreChecked) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--restaurant", "x"}, std::vector<std::string>{"--tab", "upgrade"},
        std::vector<std::string>{"--restaurant", "1", "--tab", "menu"},
        std::vector<std::string>{"--world", "--autoplay"}}) {
    e2e::ChildProcess game(build_paths::GameExecutable(), [&] {
      auto all = args;
      all.push_back("--data");
      all.push_back((dir / "data").string());
      return all;
    }());
    ASSERT_TRUE(game.Started());
    while (game.ReadLine(std::chrono::seconds(30))) {
    }
    EXPECT_EQ(game.Wait(std::chrono::seconds(30)), 2) << args[0] << " " << args[1];
  }
}

}  // namespace

}  // namespace world_snapshot_test
