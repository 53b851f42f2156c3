// The lobby's gallery button on a save past the gallery's level opens the
// gallery main window with its top bar, in English, pictured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace gallery_window_test {

namespace {

namespace fs = std::filesystem;

class GalleryWindowTest : public e2e::ScratchDirTest {};

TEST_F(GalleryWindowTest, TheGalleryButtonOpensTheMainWindowWithItsTopBar) {
  const std::string save = std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json";
  const std::string data = (dir / "data").string();
  e2e::ChildProcess install(build_paths::GameExecutable(), {"--install-save", save, "--data", data});
  ASSERT_TRUE(install.Started());
  while (install.ReadLine(std::chrono::seconds(200))) {
  }
  ASSERT_EQ(install.Wait(std::chrono::seconds(200)), 0);

  const fs::path png = dir / "gallery.png";
  e2e::ChildProcess game(build_paths::GameExecutable(), {"--offline", "--data", data, "--tap-button", "GalleryButton",
                                           "--snapshot", png.string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(200))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(200)), 0) << output;
  EXPECT_NE(output.find("tap-button: GalleryButton opened Gallery/GalleryUI"), std::string::npos) << output;
  const auto opened = output.find("tap-button: GalleryButton opened");
  ASSERT_NE(opened, std::string::npos) << output;
  const std::string after = output.substr(opened);
  EXPECT_EQ(after.find("&key."), std::string::npos) << after;
  EXPECT_NE(after.find("Card Gallery"), std::string::npos) << after;
  EXPECT_NE(after.find("Burger Diner"), std::string::npos) << after;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << output;
  EXPECT_GT(*colours, 10u);
}

}  // namespace

}  // namespace gallery_window_test
