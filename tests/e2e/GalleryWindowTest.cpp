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

// Installs the fixture save past the gallery's level; gives the data folder.
std::string InstallGallerySave(const fs::path& dir) {
  const std::string save = std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json";
  const std::string data = (dir / "data").string();
  e2e::ChildProcess install(build_paths::GameExecutable(), {"--install-save", save, "--data", data});
  EXPECT_TRUE(install.Started());
  while (install.ReadLine(std::chrono::seconds(200))) {
  }
  EXPECT_EQ(install.Wait(std::chrono::seconds(200)), 0);
  return data;
}

TEST_F(GalleryWindowTest, TheGalleryButtonOpensTheMainWindowWithItsTopBar) {
  const std::string data = InstallGallerySave(dir);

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

// The shop's cells share their button's name; the tap tool finds a cell's
// button by the title the player reads on it.
TEST_F(GalleryWindowTest, AShopCellIsTappedByItsTitleAndOpensItsGame) {
  const std::string data = InstallGallerySave(dir);
  e2e::ChildProcess game(build_paths::GameExecutable(),
                         {"--offline", "--data", data, "--tap-button", "GalleryButton", "--tap-button",
                          "__cardPackageBtn", "--tap-button", "Lucky Wheel"});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(200))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(200)), 0) << output;
  EXPECT_NE(output.find("tap-button: Lucky Wheel opened GallerySpin/GallerySpin"), std::string::npos) << output;
}

}  // namespace

}  // namespace gallery_window_test
