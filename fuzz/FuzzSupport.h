#pragma once
// What every fuzz target shares: a quiet logger (the targets log on every bad
// input, and writing that out would dominate the run) and the input as text.
// Targets that touch the engine world reset it per input, so each input runs
// from the same state and a crash replays alone.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"

namespace fuzzsupport {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Once per process.
inline void Quiet() {
  static const bool done = [] {
    engine::Debug::SetEnabled(false);
    return true;
  }();
  (void)done;
}

}  // namespace fuzzsupport
