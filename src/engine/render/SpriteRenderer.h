#pragma once
// A sprite in the level's world, seen through the main camera. Sprite
// renderers draw before the UI, ordered by sorting layer, then by their order
// inside the layer, then by hierarchy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/render/DrawnState.h"
#include "engine/ui/Color.h"

namespace engine {

struct Sprite;

// The named sorting layers, back to front ("Default" is always there).
class SortingLayers {
 public:
  static void Define(std::vector<std::string> namesBackToFront);
  // The layer's place from the back; an unknown name sorts as "Default".
  static int IndexOf(std::string_view name);
  static const std::vector<std::string>& Names();
  static void Reset();
};

class SpriteRenderer : public Behaviour, public DrawnState {
 public:
  void AddDrawnState(StateHash& hash) const override;
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  bool SetSprite(std::string_view atlasPath, std::string_view name);
  void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
