#include "engine/render/PictureDecode.h"

#include <utility>

#include "engine/render/SdlSupport.h"
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Texture> DecodePicture(std::span<const std::uint8_t> bytes, std::string name) {
  PixelImage pixels;
  if (bytes.empty() || !sdl::DecodeImage(bytes.data(), bytes.size(), pixels)) return nullptr;
  return std::make_shared<Texture>(std::move(pixels), std::move(name));
}

}  // namespace engine
