#include "engine/Layout.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The "layer" number (0 when absent); a number outside int's range is a
// malformed description rather than a conversion with undefined behaviour.
int LayerOf(const nlohmann::json& node) {
  auto it = node.find("layer");
  if (it == node.end()) return 0;
  const bool inRange = it->is_number_unsigned()  ? it->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                       : it->is_number_integer() ? it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                       it->get<std::int64_t>() <= std::numeric_limits<int>::max()
                       : it->is_number_float()   ? it->get<double>() > std::numeric_limits<int>::min() - 1.0 &&
                                                     it->get<double>() < std::numeric_limits<int>::max() + 1.0
                                                 : true;  // not a number: get<int> below reports the type
  if (!inRange) throw std::out_of_range("layer " + it->dump() + " is out of range");
  return it->get<int>();
}

void BuildInto(const nlohmann::json& node, GameObject* go) {
  go->SetTag(node.value("tag", std::string("Untagged")));
  go->SetLayer(LayerOf(node));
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
