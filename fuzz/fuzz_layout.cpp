// Layouts: object trees with components and values, as a downloaded bundle or
// the built-in resources give them, built into a fresh world and run for a
// frame.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/Layout.h"
#include "engine/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  auto json = nlohmann::json::parse(fuzzsupport::Text(data, size), nullptr, false);
  if (json.is_discarded()) return 0;
  engine::World::Reset();
  if (engine::Layout::Build(json)) engine::World::Step(1.0 / 60);
  engine::World::Reset();
  return 0;
}
