#pragma once
// Local wall-clock dates of server times for the Christmas 2020 event: its
// streak day turns at the local time of day of the event's start. The device
// time zone's offset is read anew at every call (tests pin it). Main thread only.
#include <chrono>
#include <cstdint>
#include <functional>

namespace Corvane {

class Christmas2020Util {
 public:
  // The local date and time of a server time (ms since 1970): midnight of
  // 1 January 1970 plus the device zone's current offset from UTC plus the
  // milliseconds. The result's calendar fields read as the local wall clock.
  static std::chrono::sys_seconds GetLocalTimeStampDate(uint64_t serverMs);

  // The device zone's offset from UTC in seconds; `offsetSeconds` unset: the system's.
  static void SetUtcOffset(std::function<int64_t()> offsetSeconds);
  static int64_t UtcOffsetSeconds();
};

}  // namespace Corvane
