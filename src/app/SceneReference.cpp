/*
 * Reads an optional path from a component's fields and later resolves it from the top of the
 * object tree. A field that is absent or not a string counts as no reference, without a warning.
 */
#include "app/SceneReference.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace Corvane {

std::optional<std::string> ReadSceneReference(const nlohmann::json& fields) {
  auto it = fields.find("reference");
  if (it == fields.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

engine::Transform* FindSceneReference(engine::GameObject* self, const std::string& path) {
  if (!self) return nullptr;
  engine::GameObject* root = self;
  while (root->Parent()) root = root->Parent();
  // The search starts at the topmost parent, not at `self`, so the path must not include the
  // root's own name.
  engine::GameObject* found = path.empty() || path == "." ? root : root->Find(path);
  if (!found) {
    engine::Debug::LogWarning("scene reference of " + self->Name() + ": nothing at '" + path + "' under " +
                              root->Name());
    return nullptr;
  }
  return found->transform();
}

}  // namespace Corvane
