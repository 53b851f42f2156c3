#pragma once
// The level scene and an event meet here over the event's own levels: the
// scene tells the event that one of its levels was entered (built or
// restarted), so the event can count its entries, and the level's analytics
// record asks the event for that count (the event keeps it per event level;
// the save's per-level count knows nothing of event levels). One hook of
// each kind per event type number, filled by the event as it installs; a
// type without one warns once. Main thread only.
#include <functional>
#include <optional>

namespace Corvane {

struct EventLevelEntry {
  using Hook = std::function<void(int activityLevelId)>;
  // The entry count the record names for the event level.
  using CountHook = std::function<int(int activityLevelId)>;
  // Replaces the type's hook; an empty one removes it.
  static void SetHook(int activityType, Hook hook);
  static void Entered(int activityType, int activityLevelId);
  static void SetCountHook(int activityType, CountHook hook);
  // None when the type has no count hook (warns once).
  static std::optional<int> EnterTime(int activityType, int activityLevelId);
};

}  // namespace Corvane
