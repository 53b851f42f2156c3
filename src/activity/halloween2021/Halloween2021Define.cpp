/*
 * Holds the building animation table and the check that server-sent names pass before they become
 * resource paths. The appear and idle tables are derived from the one main table, and ResourcePath
 * builds a path only after IsResourceName has accepted the name.
 */
#include "activity/halloween2021/Halloween2021Define.h"

#include "engine/Log.h"

namespace Corvane::Halloween2021Define {

// Built on the first call and then shared. Keys are matched whole, including a digit after the
// parenthesis: the three HallowmasUI_01_06 nodes differ only there, yet play different animations.
const std::map<std::string, BuildingAnimation>& BUILDING_ANIS() {
  // Node names are the skeleton graphic's default name and the asset in parentheses.
  static const std::map<std::string, BuildingAnimation> table{
      {"SkeletonGraphic (HallowmasUI_01_table)", {"appear", "idle"}},
      {"SkeletonGraphic (HallowmasUI_03_Fountain)", {"appear", "idle"}},
      {"SkeletonGraphic (HallowmasUI_05_tree)", {"appear", "idle"}},
      {"SkeletonGraphic (HallowmasUI_01_06)2", {"appear_Dancing", "idle_Dancing"}},
      {"SkeletonGraphic (HallowmasUI_01_06)1", {"appear_Pumpkin", "idle_Pumpkin"}},
      {"SkeletonGraphic (HallowmasUI_01_06)", {"appear_Chomper", "idle_Chomper"}},
      {"SkeletonGraphic (HallowmasUI_01_07)", {"appear_kulou", "idle_kulou"}},
      {"SkeletonGraphic (HallowmasUI_08_pumpkin)", {"appear1", "idle1"}},
      {"SkeletonGraphic (HallowmasUI_08_pumpkin)1", {"appear2", "idle2"}},
      {"SkeletonGraphic (HallowmasUI_09_cart)", {"appear", "idle"}},
  };
  return table;
}

// Derived from BUILDING_ANIS, so a new building is added there only.
const std::map<std::string, std::string>& BUILDING_ANIS_APPEAR() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> out;
    for (const auto& [node, anim] : BUILDING_ANIS()) out.emplace(node, anim.appear);
    return out;
  }();
  return table;
}

const std::map<std::string, std::string>& BUILDING_ANIS_IDLE() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> out;
    for (const auto& [node, anim] : BUILDING_ANIS()) out.emplace(node, anim.idle);
    return out;
  }();
  return table;
}

bool IsResourceName(std::string_view name, bool allowFolders) {
  if (name.empty()) return false;
  bool tokenStart = true;
  for (const char c : name) {
    // A slash counts only after at least one word character, which refuses "/a" and "a//b".
    if (c == '/' && allowFolders && !tokenStart) {
      tokenStart = true;
      continue;
    }
    // Explicit ranges keep the test independent of the locale. Dots, spaces, backslashes and
    // non-ASCII bytes all fail, so ".." cannot pass.
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word) return false;
    tokenStart = false;
  }
  // Still true after a closing slash, so "a/" is refused.
  return !tokenStart;
}

std::string ResourcePath(std::string_view format, std::string_view name, bool allowFolders) {
  if (!IsResourceName(name, allowFolders)) {
    engine::Debug::LogError("Halloween2021: [" + std::string(name) + "] is no resource name; nothing is loaded");
    return {};
  }
  std::string out(format);
  // Only the first "{0}" is replaced, 3 being its length; a format without it is returned
  // unchanged.
  if (const auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, name);
  return out;
}

}  // namespace Corvane::Halloween2021Define
