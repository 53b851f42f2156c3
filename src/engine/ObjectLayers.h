#pragma once
// The named object layers a game object can sit on (GameObject::SetLayer
// takes the number). Cameras and ray-casters pick objects by these numbers;
// "UI" is the layer of everything drawn by canvases.
#include <string_view>

namespace engine {

struct ObjectLayers {
  static constexpr int Default = 0;
  static constexpr int UI = 5;
  // The layer's number; -1 for a name that is no layer.
  static constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "UI") return UI;
    return -1;
  }
  // The layer's name; empty for a number without one.
  static constexpr std::string_view LayerToName(int layer) {
    if (layer == Default) return "Default";
    if (layer == UI) return "UI";
    return {};
  }
};

}  // namespace engine
