/*
 * Maps class names to factories that attach a component to an object. Every access to the table
 * takes one mutex, but factories run outside it.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {
namespace {
// Hashed: every component of a layout read is looked up here by name. Nodes
// of the table stay where they are, so a found factory's address lasts.
struct NameHash {
  using is_transparent = void;
  // With is_transparent, this lets find take a string_view without building a std::string.
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using FactoryTable = std::unordered_map<std::string, ComponentRegistry::Factory, NameHash, std::equal_to<>>;
// Built on first use, since registrations run from static initializers of other units, whose order
// is not fixed.
FactoryTable& Table() {
  static FactoryTable table;
  return table;
}
std::mutex& TableMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

bool ComponentRegistry::Add(std::string name, Factory factory) {
  std::lock_guard lock(TableMutex());
  // A repeated name replaces the factory in its existing node and returns false.
  return Table().insert_or_assign(std::move(name), std::move(factory)).second;
}

bool ComponentRegistry::Has(std::string_view name) {
  std::lock_guard lock(TableMutex());
  return Table().find(name) != Table().end();
}

Component* ComponentRegistry::AddTo(GameObject* go, std::string_view name) {
  // Copied out so that the lock is released before the call: attaching can run Awake, which may
  // add components by name and would lock the same mutex again.
  Factory factory;
  {
    std::lock_guard lock(TableMutex());
    auto it = Table().find(name);
    if (it != Table().end()) factory = it->second;
  }
  if (!factory) {
    Debug::LogError("no component class named '" + std::string(name) + "'");
    return nullptr;
  }
  return go ? factory(go) : nullptr;
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view name) {
  std::lock_guard lock(TableMutex());
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::lock_guard lock(TableMutex());
  std::vector<std::string> names;
  for (auto& [name, _] : Table()) names.push_back(name);
  // The hash table's own order is unspecified.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
