// The game's test tool opens a shared window after boot and the snapshot at
// exit shows it: a decodable PNG that is more than one flat colour.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;

class ShowWindowSnapshotTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_show_window.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_P(ShowWindowSnapshotTest, TheSnapshotShowsTheWindow) {
  const fs::path png = dir / "shot.png";
  e2e::ChildProcess game(GAME_EXECUTABLE, {"--offline", "--seconds", "7", "--data", (dir / "data").string(), "--show",
                                           GetParam(), "--snapshot", png.string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(60)), 0) << output;
  EXPECT_NE(output.find("showing the " + GetParam() + " window"), std::string::npos) << output;
  ASSERT_TRUE(fs::exists(png)) << output;

  std::ifstream in(png, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto texture = engine::Texture::FromBytes(bytes, "shot");
  ASSERT_FALSE(texture->IsPlaceholder());
  const engine::PixelImage& image = texture->Pixels();
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 4)
    for (int x = 0; x < image.width; x += 4) {
      const uint8_t* p = image.At(x, y);
      colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
  // Background, mask, panel, buttons and text at least.
  EXPECT_GT(colours.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(SharedWindows, ShowWindowSnapshotTest, ::testing::Values("notice", "reward"));

}  // namespace
