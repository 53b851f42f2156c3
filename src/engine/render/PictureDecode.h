#pragma once
// Decoding of downloaded picture bytes (PNG or JPEG) that tells a failure
// apart, for callers that must not take a placeholder for a picture.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace engine {

class Texture;

// The decoded picture, or null when the bytes are no picture.
std::shared_ptr<Texture> DecodePicture(std::span<const std::uint8_t> bytes, std::string name = {});

// The width and height a PNG's header gives, without decoding it; nothing
// for bytes that are no PNG or a size no picture is decoded at.
std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> bytes);

}  // namespace engine
