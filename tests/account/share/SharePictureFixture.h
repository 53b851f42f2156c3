#pragma once
// A share layout written as a downloaded resource: a 750 x 1334 red root, a
// blue top-left quarter ("Corner") and a green bottom strip ("Strip", the
// part a filler component repaints). Pixel checks allow for JPEG at quality
// 50 smearing colours near edges, so they sample well inside each area.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"

namespace sharetest {

inline constexpr const char* kPictureLayout = "UI/ShareTest/Picture";
inline constexpr int kWidth = 750;
inline constexpr int kHeight = 1334;

inline std::filesystem::path DownloadedRoot() { return engine::Application::PersistentDataPath() / "downloaded"; }

inline void WriteResource(const std::string& relative, const std::string& bytes) {
  const auto path = DownloadedRoot() / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  engine::Resources::SetDownloadedRoot(DownloadedRoot());
}

inline void WritePictureLayout() {
  WriteResource(std::string(kPictureLayout) + ".json", R"({
    "name": "Picture",
    "rect": {"sizeDelta": [750, 1334]},
    "components": [{"type": "Image", "color": "#FF0000FF"}],
    "children": [
      {"name": "Corner",
       "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [375, 667]},
       "components": [{"type": "Image", "color": "#0000FFFF"}]},
      {"name": "Strip",
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 200]},
       "components": [{"type": "Image", "color": "#00FF00FF"}]}
    ]})");
}

// The share-picture component of the tests: repaints the strip.
class StripPainter : public engine::Behaviour {
 public:
  void Paint(engine::Color color) {
    engine::Transform* strip = gameObject()->transform()->Find("Strip");
    if (auto* image = strip ? strip->gameObject()->GetComponent<engine::Image>() : nullptr) image->color = color;
  }
};

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool IsJpeg(const std::vector<uint8_t>& bytes) {
  return bytes.size() > 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[bytes.size() - 2] == 0xFF &&
         bytes[bytes.size() - 1] == 0xD9;
}

// Decodes bytes; a placeholder (broken picture) fails the test.
inline engine::PixelImage Decode(const std::vector<uint8_t>& bytes) {
  auto texture = engine::Texture::FromBytes(std::span<const uint8_t>(bytes.data(), bytes.size()));
  EXPECT_FALSE(texture->IsPlaceholder());
  return texture->Pixels();
}

// The pixel at (x, y), from the top-left, is `rgb` within `tolerance` per channel.
inline ::testing::AssertionResult PixelNear(const engine::PixelImage& image, int x, int y, uint32_t rgb,
                                            int tolerance = 24) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return ::testing::AssertionFailure() << "outside";
  const uint8_t* p = image.At(x, y);
  const int want[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                       static_cast<int>(rgb & 0xFF)};
  for (int c = 0; c < 3; ++c)
    if (std::abs(p[c] - want[c]) > tolerance)
      return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1])
                                           << "," << int(p[2]) << ", expected " << std::hex << rgb;
  return ::testing::AssertionSuccess();
}

// Red root, blue corner, strip of `strip` colour.
inline void ExpectPicture(const engine::PixelImage& image, uint32_t strip = 0x00FF00) {
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  EXPECT_TRUE(PixelNear(image, 100, 100, 0x0000FF));    // top-left quarter
  EXPECT_TRUE(PixelNear(image, 600, 300, 0xFF0000));    // top right: the root
  EXPECT_TRUE(PixelNear(image, 200, 900, 0xFF0000));    // below the corner
  EXPECT_TRUE(PixelNear(image, 375, 1250, strip));      // the bottom strip
}

}  // namespace sharetest
