#pragma once
// The level scene tells an event that one of its levels was entered (built
// or restarted), so the event can count its entries. One hook per event type
// number; an event type without one warns once. Main thread only.
#include <functional>

namespace Corvane {

struct EventLevelEntry {
  using Hook = std::function<void(int activityLevelId)>;
  // Replaces the type's hook; an empty one removes it.
  static void SetHook(int activityType, Hook hook);
  static void Entered(int activityType, int activityLevelId);
};

}  // namespace Corvane
