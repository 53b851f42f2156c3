/*
 * Shifts server milliseconds by a UTC offset, from an injected function or localtime_r.
 */
#include "activity/christmas2020/Christmas2020Util.h"

#include <ctime>
#include <utility>

namespace Corvane {

namespace {
// A function-local static is built on first use, whatever the initialisation order.
std::function<int64_t()>& UtcOffset() {
  static std::function<int64_t()> offset;
  return offset;
}
}  // namespace

std::chrono::sys_seconds Christmas2020Util::GetLocalTimeStampDate(uint64_t serverMs) {
  // Whole seconds first: 1999 ms with offset 3600 gives 3601 s.
  return std::chrono::sys_seconds(std::chrono::seconds(static_cast<int64_t>(serverMs / 1000) + UtcOffsetSeconds()));
}

void Christmas2020Util::SetUtcOffset(std::function<int64_t()> offsetSeconds) { UtcOffset() = std::move(offsetSeconds); }

int64_t Christmas2020Util::UtcOffsetSeconds() {
  if (UtcOffset()) return UtcOffset()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff);
}

}  // namespace Corvane
