/*
 * Turns encoded picture bytes into a Texture, or reads only the size from a PNG's header,
 * answering null or nullopt for input it cannot use.
 */
#include "engine/render/PictureDecode.h"

#include <cstring>
#include <utility>

#include "engine/render/SdlSupport.h"
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Texture> DecodePicture(std::span<const std::uint8_t> bytes, std::string name) {
  PixelImage pixels;
  if (bytes.empty() || !sdl::DecodeImage(bytes.data(), bytes.size(), pixels)) return nullptr;
  return std::make_shared<Texture>(std::move(pixels), std::move(name));
}

std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> bytes) {
  // The signature, then the first chunk: IHDR, whose data starts with the
  // width and the height (big-endian).
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes hold the signature (8), the chunk's length and type (4 each), the width and the
  // height (4 each), so the reads at 16 and 20 stay inside.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || std::memcmp(&bytes[12], "IHDR", 4) != 0)
    return std::nullopt;
  auto read = [&](std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           std::uint32_t{bytes[at + 3]};
  };
  const std::uint32_t w = read(16), h = read(20);
  // Checked while still unsigned, so a huge claimed side is refused instead of turning negative as
  // an int.
  if (w == 0 || h == 0 || w > sdl::kMaxPictureSide || h > sdl::kMaxPictureSide) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace engine
