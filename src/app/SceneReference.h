#pragma once
// A transform a component names in its layout or scene data (field
// "reference"): a slash path from the root of the tree the component's
// object sits in ("" or "." for that root). Read in Deserialize, found in
// Awake, when the whole tree exists; a path that finds nothing is one logged
// warning and leaves the reference empty.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

std::optional<std::string> ReadSceneReference(const nlohmann::json& fields);
engine::Transform* FindSceneReference(engine::GameObject* self, const std::string& path);

}  // namespace Corvane
