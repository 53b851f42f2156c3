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
}  // namespace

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

}  // namespace Corvane
