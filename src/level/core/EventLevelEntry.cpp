/*
 * Keeps two separate maps of hooks keyed by event type number, one told of each level entry and
 * one asked for the count. A type may have either hook without the other, and each lookup falls
 * back on its own.
 */
#include "level/core/EventLevelEntry.h"

#include <map>
#include <string>
#include <utility>

#include "engine/Seam.h"

namespace Corvane {

namespace {
std::map<int, EventLevelEntry::Hook>& Hooks() {
  static std::map<int, EventLevelEntry::Hook> hooks;
  return hooks;
}
std::map<int, EventLevelEntry::CountHook>& CountHooks() {
  static std::map<int, EventLevelEntry::CountHook> hooks;
  return hooks;
}
}  // namespace

// An empty hook erases the key rather than being stored, because Entered calls whatever it finds
// and an empty std::function would throw.
void EventLevelEntry::SetHook(int activityType, Hook hook) {
  if (hook) Hooks()[activityType] = std::move(hook);
  else Hooks().erase(activityType);
}

void EventLevelEntry::Entered(int activityType, int activityLevelId) {
  auto it = Hooks().find(activityType);
  if (it != Hooks().end()) it->second(activityLevelId);
  else engine::WarnSeamUnfilled("EventLevelEntry (type " + std::to_string(activityType) + ")",
                                "the event does not count the level's entries");
}

void EventLevelEntry::SetCountHook(int activityType, CountHook hook) {
  if (hook) CountHooks()[activityType] = std::move(hook);
  else CountHooks().erase(activityType);
}

// nullopt means that no hook answered, which differs from a hook that answers 0 entries.
std::optional<int> EventLevelEntry::EnterTime(int activityType, int activityLevelId) {
  auto it = CountHooks().find(activityType);
  if (it != CountHooks().end()) return it->second(activityLevelId);
  engine::WarnSeamUnfilled("EventLevelEntry count (type " + std::to_string(activityType) + ")",
                           "the event level's record names no entries");
  return std::nullopt;
}

}  // namespace Corvane
