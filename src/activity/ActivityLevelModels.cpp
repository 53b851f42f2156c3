/*
 * Maps an event type to two callables that yield its level model and its configuration manager.
 * Each lookup calls the source again instead of keeping the pointer, and gives null for an unknown
 * type.
 */
#include <map>
#include <utility>

#include "activity/ActivityModelInterface.h"

namespace Corvane {

namespace {

struct Sources {
  ActivityLevelModels::ModelSource model;
  ActivityLevelModels::ConfigSource config;
};

std::map<EActivityType, Sources>& Table() {
  static std::map<EActivityType, Sources> table;
  return table;
}

}  // namespace

void ActivityLevelModels::Register(EActivityType type, ModelSource model, ConfigSource config) {
  // Registering a type again replaces both sources.
  Table()[type] = {std::move(model), std::move(config)};
}

void ActivityLevelModels::Unregister(EActivityType type) { Table().erase(type); }

ActivityModelInterface* ActivityLevelModels::ModelOf(EActivityType type) {
  auto it = Table().find(type);
  // An empty source is tested first, since calling an empty std::function throws.
  return it != Table().end() && it->second.model ? it->second.model() : nullptr;
}

ActivityConfigManagerInterface* ActivityLevelModels::ConfigOf(EActivityType type) {
  auto it = Table().find(type);
  return it != Table().end() && it->second.config ? it->second.config() : nullptr;
}

}  // namespace Corvane
