#include "engine/Layout.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

void BuildInto(const nlohmann::json& node, GameObject* go) {
  go->SetTag(node.value("tag", std::string("Untagged")));
  go->SetLayer(node.value("layer", 0));
  if (auto it = node.find("rect"); it != node.end() && it->is_object()) go->transform()->Deserialize(*it);
  if (auto it = node.find("transform"); it != node.end() && it->is_object()) go->transform()->Deserialize(*it);
  if (auto it = node.find("components"); it != node.end() && it->is_array()) {
    for (const auto& entry : *it) {
      std::string type = entry.value("type", std::string());
      Component* c = ComponentRegistry::AddTo(go, type);
      if (!c) continue;
      c->Deserialize(entry);
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(entry.value("enabled", true));
    }
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array()) {
    for (const auto& child : *it) {
      if (!child.is_object()) continue;
      GameObject* c = GameObject::Create(child.value("name", std::string("GameObject")), go, child.contains("rect"));
      c->SetActive(child.value("active", true));
      BuildInto(child, c);
    }
  }
}

}  // namespace

GameObject* Layout::Build(const nlohmann::json& node, GameObject* parent) {
  if (!node.is_object()) {
    Debug::LogError("layout: a layout must be a JSON object");
    return nullptr;
  }
  GameObject* root = nullptr;
  try {
    root = GameObject::Create(node.value("name", std::string("GameObject")), parent, node.contains("rect"));
    // Built inactive so that no component wakes before the tree is complete.
    root->SetActive(false);
    BuildInto(node, root);
    root->SetActive(node.value("active", true));
    return root;
  } catch (const std::exception& ex) {
    Debug::LogError(std::string("layout: malformed description: ") + ex.what());
    if (root) DestroyImmediate(root);
    return nullptr;
  }
}

}  // namespace engine
