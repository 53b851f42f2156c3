/*
 * Fills the id fields of three map components from their layout data, through one shared reader
 * that accepts integers only.
 */
#include "ui/widgets/WorldMapTags.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(UINextWorldParm);
ENGINE_REGISTER_COMPONENT(UIPreWorldParm);
ENGINE_REGISTER_COMPONENT(UIWorldMapParm);

namespace {
// A missing field, or a value such as "3" in quotes or 3.0, leaves out unchanged, so the default 0
// stays.
void ReadInt(const nlohmann::json& fields, const char* name, int& out) {
  if (auto it = fields.find(name); it != fields.end() && it->is_number_integer()) out = it->get<int>();
}
}  // namespace

void UINextWorldParm::Deserialize(const nlohmann::json& fields) {
  Component::Deserialize(fields);
  ReadInt(fields, "WorldId", WorldId);
}
void UIPreWorldParm::Deserialize(const nlohmann::json& fields) {
  Component::Deserialize(fields);
  ReadInt(fields, "WorldId", WorldId);
}
void UIWorldMapParm::Deserialize(const nlohmann::json& fields) {
  Component::Deserialize(fields);
  ReadInt(fields, "ID", ID);
}
