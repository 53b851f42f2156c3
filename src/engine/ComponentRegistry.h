#pragma once
// Component classes by their bare class name, so layouts and the game can
// attach components by name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class GameObject;

class ComponentRegistry {
 public:
  using Factory = std::function<Component*(GameObject*)>;

  template <class T>
  static bool Register(std::string name);
  static bool Add(std::string name, Factory factory);
  static bool Has(std::string_view name);
  // Adds a component of the named class to `go`; nullptr (and a logged error) when unknown.
  static Component* AddTo(GameObject* go, std::string_view name);
  // The factory of a class found once, for code that adds it again and again
  // (a kept layout): null when unknown. It stays valid for the run (a class
  // registered again is reached through it); registration is a start-up
  // matter, so calling through it takes no lock.
  static const Factory* Find(std::string_view name);
  // Sorted.
  static std::vector<std::string> Names();
};

// Registers a component class under its bare name at start-up:
//   ENGINE_REGISTER_COMPONENT(Spinner);
#define ENGINE_REGISTER_COMPONENT(Type) \
  static const bool engine_registered_##Type [[maybe_unused]] = ::engine::ComponentRegistry::Register<Type>(#Type)
#define ENGINE_REGISTER_COMPONENT_AS(Type, Name)                                      \
  static const bool engine_registered_##Name [[maybe_unused]] = \
      ::engine::ComponentRegistry::Register<Type>(#Name)

template <class T>
bool ComponentRegistry::Register(std::string name) {
  return Add(std::move(name), [](GameObject* go) -> Component* { return detail::AddComponentTo<T>(go); });
}

}  // namespace engine
