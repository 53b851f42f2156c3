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

// One object of the tree; the views and pointers point into the description.
struct LayoutTemplate::Node {
  struct Entry {
    std::string_view type;
    const nlohmann::json* fields;
    // "enabled" when a boolean (true when absent); anything else fails the
    // build if the component turns out to be a behaviour.
    bool enabled = true;
    bool enabledMalformed = false;
  };
  std::string_view name;
  std::string_view tag;
  int layer = 0;
  bool active = true;
  bool hasRect = false;
  const nlohmann::json* rect = nullptr;
  const nlohmann::json* transform = nullptr;
  std::vector<Entry> components;
  std::vector<Node> children;
};

namespace {

using Node = LayoutTemplate::Node;

constexpr std::string_view kDefaultName = "GameObject";
constexpr std::string_view kDefaultTag = "Untagged";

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

// A string field's text (kept in the description), `fallback` when absent;
// another kind of value is malformed.
std::string_view StringField(const nlohmann::json& node, const char* key, std::string_view fallback) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  return it->get_ref<const std::string&>();
}

bool BoolField(const nlohmann::json& node, const char* key, bool fallback) {
  auto it = node.find(key);
  return it == node.end() ? fallback : it->get<bool>();
}

const nlohmann::json* ObjectField(const nlohmann::json& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && it->is_object() ? &*it : nullptr;
}

void Read(const nlohmann::json& node, Node& out) {
  out.name = StringField(node, "name", kDefaultName);
  out.hasRect = node.contains("rect");
  out.active = BoolField(node, "active", true);
  out.tag = StringField(node, "tag", kDefaultTag);
  out.layer = LayerOf(node);
  out.rect = ObjectField(node, "rect");
  out.transform = ObjectField(node, "transform");
  if (auto it = node.find("components"); it != node.end() && it->is_array()) {
    out.components.reserve(it->size());
    for (const auto& entry : *it) {
      // An entry that is not an object has no fields to read: malformed.
      if (!entry.is_object()) throw std::invalid_argument("a component entry must be an object, not " + entry.dump());
      Node::Entry& read = out.components.emplace_back();
      read.type = StringField(entry, "type", {});
      read.fields = &entry;
      if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        read.enabledMalformed = !enabled->is_boolean();
        read.enabled = !read.enabledMalformed && enabled->get<bool>();
      }
    }
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array()) {
    out.children.reserve(it->size());
    for (const auto& child : *it) {
      if (!child.is_object()) continue;
      Read(child, out.children.emplace_back());
    }
  }
}

void BuildInto(const Node& node, GameObject* go) {
  go->SetTag(std::string(node.tag));
  go->SetLayer(node.layer);
  if (node.rect) go->transform()->Deserialize(*node.rect);
  if (node.transform) go->transform()->Deserialize(*node.transform);
  for (const Node::Entry& entry : node.components) {
    Component* c = ComponentRegistry::AddTo(go, entry.type);
    if (!c) continue;
    c->Deserialize(*entry.fields);
    if (auto* b = dynamic_cast<Behaviour*>(c))
      b->SetEnabled(entry.enabledMalformed ? BoolField(*entry.fields, "enabled", true) : entry.enabled);
  }
  for (const Node& child : node.children) {
    GameObject* c = GameObject::Create(std::string(child.name), go, child.hasRect);
    c->SetActive(child.active);
    BuildInto(child, c);
  }
}

}  // namespace

LayoutTemplate::LayoutTemplate(const nlohmann::json* description) : description_(description) {}
LayoutTemplate::~LayoutTemplate() = default;

std::shared_ptr<const LayoutTemplate> LayoutTemplate::Compile(nlohmann::json description) {
  auto owned = std::make_unique<nlohmann::json>(std::move(description));
  std::shared_ptr<LayoutTemplate> layout(new LayoutTemplate(owned.get()));
  layout->owned_ = std::move(owned);
  layout->Read();
  return layout;
}

void LayoutTemplate::Read() {
  if (!description_->is_object()) {
    error_ = "a layout must be a JSON object";
    return;
  }
  try {
    auto root = std::make_unique<Node>();
    engine::Read(*description_, *root);
    root_ = std::move(root);
  } catch (const std::exception& ex) {
    error_ = std::string("malformed description: ") + ex.what();
  }
}

const nlohmann::json& LayoutTemplate::Description() const { return *description_; }

GameObject* LayoutTemplate::Build(GameObject* parent) const {
  if (!root_) {
    Debug::LogError("layout: " + error_);
    return nullptr;
  }
  GameObject* root = nullptr;
  try {
    root = GameObject::Create(std::string(root_->name), parent, root_->hasRect);
    // Built inactive so that no component wakes before the tree is complete.
    root->SetActive(false);
    BuildInto(*root_, root);
    root->SetActive(root_->active);
    return root;
  } catch (const std::exception& ex) {
    Debug::LogError(std::string("layout: malformed description: ") + ex.what());
    if (root) DestroyImmediate(root);
    return nullptr;
  }
}

GameObject* Layout::Build(const nlohmann::json& node, GameObject* parent) {
  LayoutTemplate layout(&node);
  layout.Read();
  return layout.Build(parent);
}

GameObject* Layout::Build(const LayoutTemplate& layout, GameObject* parent) { return layout.Build(parent); }

}  // namespace engine
