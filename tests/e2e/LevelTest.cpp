// `game --scene game` plays the first level of the sample map: the Game state
// builds the level and the snapshot at exit shows its desk.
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

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_level.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_F(LevelTest, TheGameSceneShowsTheDeskOfTheFirstLevel) {
  const fs::path png = dir / "level.png";
  e2e::ChildProcess game(GAME_EXECUTABLE, {"--offline", "--scene", "game", "--seconds", "2", "--data",
                                           (dir / "data").string(), "--snapshot", png.string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(60)), 0) << output;
  EXPECT_NE(output.find("playing level 1011"), std::string::npos) << output;
  EXPECT_NE(output.find("level 1011 ran for"), std::string::npos) << output;
  ASSERT_TRUE(fs::exists(png)) << output;

  std::ifstream in(png, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto texture = engine::Texture::FromBytes(bytes, "level");
  ASSERT_FALSE(texture->IsPlaceholder());
  const engine::PixelImage& image = texture->Pixels();
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 4)
    for (int x = 0; x < image.width; x += 4) {
      const uint8_t* p = image.At(x, y);
      colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
  // Background, floor, counter, seats and devices at least.
  EXPECT_GT(colours.size(), 4u);
}

TEST_F(LevelTest, ALevelIdMustBeANumber) {
  e2e::ChildProcess game(GAME_EXECUTABLE, {"--offline", "--level", "abc", "--data", (dir / "data").string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
  EXPECT_EQ(game.Wait(std::chrono::seconds(60)), 2) << output;
}

}  // namespace
