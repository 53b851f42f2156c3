#pragma once
// Kinds shared by the currency, energy and boost models: how an amount was
// obtained, the gallery fragment colours (declared with the gallery types), and
// a sprite named by atlas path.
#include <cstdint>
#include <string>

#include "config/gallery/GalleryTypes.h"  // GalleryDebrisType

namespace Corvane {

// How an amount was obtained. Spends take the free part first.
enum class GetWay : int32_t { Free = 0, Exchanged = 1, Paid = 2 };

// A sprite as the UI loads it: the atlas path and the sprite's name.
struct SpriteRef {
  std::string atlasPath;
  std::string spriteName;
  bool operator==(const SpriteRef&) const = default;
};

}  // namespace Corvane
