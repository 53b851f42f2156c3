#pragma once
// Layouts ("prefabs"): object trees with their components and values in a
// JSON form.
//
//   { "name": "Panel", "tag": "Untagged", "layer": 5, "active": true,
//     "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "sizeDelta": [0,0] },
//     "transform": { "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1] },
//     "components": [ { "type": "Text", "enabled": true, "text": "Hi" } ],
//     "children": [ ... ] }
//
// "rect" gives the object a RectTransform. A component "type" is a registered
// class name; the rest of its entry goes to the component's Deserialize.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class GameObject;

class Layout {
 public:
  // Builds the tree under `parent`. Awake and OnEnable run once the whole tree
  // exists. Returns nullptr (and logs why) when the description is malformed.
  static GameObject* Build(const nlohmann::json& node, GameObject* parent = nullptr);
};

}  // namespace engine
