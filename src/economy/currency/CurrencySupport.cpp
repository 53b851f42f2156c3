/*
 * Gives the currency models one way to reach the save, add to a balance and warn without flooding
 * the log. Cook turns a save that is not set up into nullptr plus a single warning, so callers
 * test a pointer and need not catch an exception.
 */
#include "economy/currency/CurrencySupport.h"

#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane::Economy::detail {

namespace {
std::set<std::string, std::less<>>& Warned() {
  static std::set<std::string, std::less<>> warned;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::World::AddResetHook([] { Warned().clear(); });
  }
  return warned;
}
}  // namespace

CorvaneKit::Storage::StorageCook* Cook() {
  // Read several times a frame: found once, not looked up at each read (on the
  // main thread, as the save manager is).
  static CorvaneKit::Storage::RecordHandle<CorvaneKit::Storage::StorageCook> cook;
  try {
    return &cook.Get();
  } catch (const std::out_of_range&) {
    // Balances may be read every frame, hence a keyed warning and not a plain log call.
    WarnOnce("no-save", "[economy] the save is not set up; balances read 0 and changes are refused");
    return nullptr;
  }
}

int32_t ClampedAdd(int32_t balance, int64_t change, std::string_view what) {
  constexpr int64_t top = std::numeric_limits<int32_t>::max();
  // Added in 64 bits, since a 32-bit sum could overflow before the test: 2147483640 + 10 gives
  // 2147483650, which is seen to pass the top and becomes 2147483647. A sum below 0 becomes 0
  // without a log line.
  const int64_t sum = static_cast<int64_t>(balance) + change;
  if (sum < 0) return 0;
  if (sum > top) {
    engine::Debug::LogWarning(std::string("[economy] ") + std::string(what) + " would pass " + std::to_string(top) +
                              "; clamped");
    return static_cast<int32_t>(top);
  }
  return static_cast<int32_t>(sum);
}

void WarnOnce(std::string_view key, std::string_view message) {
  auto& warned = Warned();
  // The set's std::less<> lets find compare a string_view directly; a std::string is built only
  // for a new key.
  if (warned.find(key) != warned.end()) return;
  warned.emplace(key);
  engine::Debug::LogWarning(message);
}

}  // namespace Corvane::Economy::detail
