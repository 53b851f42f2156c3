#pragma once
// Private to the renderer folder: picture decoding and encoding through
// SDL_image, without SDL types in the header.
#include <cstddef>
#include <filesystem>

#include "engine/render/Sprite.h"

namespace engine::sdl {

// The largest picture side decoded or drawn (8192^2 RGBA is 256 MB).
inline constexpr int kMaxPictureSide = 8192;

bool DecodeImage(const void* bytes, std::size_t size, PixelImage& out);
// PNG, or JPEG (quality 90) when `jpeg`. Returns false (and logs) on failure.
bool EncodeImage(const PixelImage& image, const std::filesystem::path& path, bool jpeg);

}  // namespace engine::sdl
