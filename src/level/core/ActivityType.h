#pragma once
// The server's event types by name. The enum itself lives beside the scene
// records (app/scenes/EActivityType.h), shared with the save records, and
// names only the types that keep a record; the types that keep none (the
// early kinds 0-9 and the two halves of the Christmas event, 23 and 24) are
// still valid values and have their names here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/scenes/EActivityType.h"

namespace Corvane {

using EActivityType = CorvaneKit::Storage::EActivityType;

// The values that the save's enum leaves without a member.
namespace ActivityTypes {
inline constexpr EActivityType NONE = static_cast<EActivityType>(0);
inline constexpr EActivityType OPS_EVENT_TYPE_XMAS_SNOW = static_cast<EActivityType>(23);
inline constexpr EActivityType OPS_EVENT_TYPE_XMAS_BELL = static_cast<EActivityType>(24);
inline constexpr int32_t kFirst = 0;
inline constexpr int32_t kLast = 50;  // OPS_EVENT_TYPE_COMMON_BATTLEPASS
}  // namespace ActivityTypes

// A main-map level: played plainly (0) or as the collection rank's level
// (13), which the level start gives main levels while that event collects;
// both keep the main-map rules (streaks, the last level).
inline bool IsMainMapLevel(EActivityType type) {
  const int value = static_cast<int>(type);
  return value == 0 || value == 13;
}

// The member name of a value from 0 to 50 ("NONE", "OPS_EVENT_TYPE_XMAS_SNOW",
// ...); the decimal value for anything else.
std::string ActivityTypeToName(EActivityType type);

// A member name in exact case, or a decimal value (any 32-bit value, as the
// server may send types newer than this build). nullopt for anything else.
std::optional<EActivityType> ParseActivityType(std::string_view text);

}  // namespace Corvane
