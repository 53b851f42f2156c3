#pragma once
// What the end-to-end tests share around the game's snapshots: a scratch
// folder per test, and the number of colours a snapshot shows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "engine/render/Sprite.h"

namespace e2e {

// A fresh folder under /tmp for each test, removed afterwards.
class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_snapshot.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

// How many colours the PNG shows, sampled every 4 pixels; nothing when it
// does not decode.
inline std::optional<std::size_t> SnapshotColours(const std::filesystem::path& png) {
  std::ifstream in(png, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto texture = engine::Texture::FromBytes(bytes, "snapshot");
  if (texture->IsPlaceholder()) return std::nullopt;
  const engine::PixelImage& image = texture->Pixels();
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 4)
    for (int x = 0; x < image.width; x += 4) {
      const uint8_t* p = image.At(x, y);
      colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
  return colours.size();
}

// The share of sampled pixels (every 4th in each direction) that are
// `rgb` (0xRRGGBB) within `tolerance` per channel; nothing when the PNG does
// not decode.
inline std::optional<double> SnapshotColourShare(const std::filesystem::path& png, uint32_t rgb, int tolerance = 3) {
  std::ifstream in(png, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto texture = engine::Texture::FromBytes(bytes, "snapshot");
  if (texture->IsPlaceholder()) return std::nullopt;
  const engine::PixelImage& image = texture->Pixels();
  const int want[3] = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
  std::size_t total = 0, matching = 0;
  for (int y = 0; y < image.height; y += 4)
    for (int x = 0; x < image.width; x += 4) {
      const uint8_t* p = image.At(x, y);
      ++total;
      bool same = true;
      for (int c = 0; c < 3; ++c) same = same && std::abs(int(p[c]) - want[c]) <= tolerance;
      if (same) ++matching;
    }
  return total ? static_cast<double>(matching) / static_cast<double>(total) : 0.0;
}

}  // namespace e2e
