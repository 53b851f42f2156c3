/*
 * Keeps named mask properties in two maps and hands out one shared instance; reading an absent
 * name does not insert it.
 */
#include "guide/widgets/GuideMaskMaterial.h"

#include "engine/World.h"

namespace Corvane {

GuideMaskMaterial& GuideMaskMaterial::Shared() {
  static GuideMaskMaterial* shared = [] {
    auto* m = new GuideMaskMaterial();
    // Assigned in place, so pointers that masks hold stay valid.
    engine::World::AddResetHook([m] { *m = GuideMaskMaterial(); });
    return m;
  }();
  return *shared;
}

GuideMaskVector GuideMaskMaterial::GetVector(const std::string& name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? GuideMaskVector{} : it->second;
}

float GuideMaskMaterial::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace Corvane
