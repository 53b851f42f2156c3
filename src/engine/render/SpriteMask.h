#pragma once
// A sprite mask stand-in: it draws nothing but holds the sorting range it
// masks, from the back order (exclusive) to the front order (inclusive), each
// on its own sorting layer, as sorting components adjust it.
#include <string>

#include "engine/Component.h"

namespace engine {

class SpriteMask : public Behaviour {
 public:
  std::string frontSortingLayerName = "Default";
  int frontSortingOrder = 0;
  std::string backSortingLayerName = "Default";
  int backSortingOrder = 0;

  void Deserialize(const nlohmann::json& fields) override;
};

// How a renderer draws relative to sprite masks.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

}  // namespace engine
