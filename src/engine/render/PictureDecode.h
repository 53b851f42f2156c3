#pragma once
// Decoding of downloaded picture bytes (PNG or JPEG) that tells a failure
// apart, for callers that must not take a placeholder for a picture.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Texture;

// The decoded picture, or null when the bytes are no picture.
std::shared_ptr<Texture> DecodePicture(std::span<const std::uint8_t> bytes, std::string name = {});

}  // namespace engine
