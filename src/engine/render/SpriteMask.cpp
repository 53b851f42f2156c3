/*
 * Registers SpriteMask and fills its sorting range from JSON fields, keeping a member's current
 * value wherever its key is absent or holds another type.
 */
#include "engine/render/SpriteMask.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Deserialize(const nlohmann::json& f) {
  auto readString = [&f](const char* key, std::string& out) {
    if (f.contains(key) && f[key].is_string()) out = f[key].get<std::string>();
  };
  // Only JSON integers count: 2.0 or "2" leaves the order as it was.
  auto readInt = [&f](const char* key, int& out) {
    if (f.contains(key) && f[key].is_number_integer()) out = f[key].get<int>();
  };
  readString("frontSortingLayerName", frontSortingLayerName);
  readInt("frontSortingOrder", frontSortingOrder);
  readString("backSortingLayerName", backSortingLayerName);
  readInt("backSortingOrder", backSortingOrder);
}

}  // namespace engine
