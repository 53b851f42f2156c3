#pragma once
// Pictures of the store's cells and windows from an atlas: a sprite the atlas
// lacks keeps the layout's own picture, and the miss is logged.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/ui/Graphic.h"

namespace Corvane::StoreCellArt {

inline bool SetSprite(engine::Image* image, std::string_view atlas, std::string_view name, bool nativeSize) {
  if (!image) return false;
  std::shared_ptr<engine::Sprite> before = image->sprite();
  if (!image->SetSprite(atlas, name)) {
    image->SetSprite(std::move(before));
    engine::Debug::LogWarning("store: no sprite \"" + std::string(name) + "\" in " + std::string(atlas));
    return false;
  }
  if (nativeSize) image->SetNativeSize();
  return true;
}

}  // namespace Corvane::StoreCellArt
