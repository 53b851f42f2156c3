#pragma once
// The tutorial's analytics: the fixed game events of some step ids and group
// ids, and the events a step names in its row. Main thread only.
#include <string_view>

class GuideGameEvent;

namespace Corvane {

struct GuideAnalytics {
  // `trigger` is the event that started the group (null when none); `levelId`
  // the bound level (0 outside one).
  static void OnStepBegan(int stepId, const GuideGameEvent* trigger, int levelId);
  static void OnStepEnded(int stepId, const GuideGameEvent* trigger, int levelId);
  static void OnGroupEnded(int groupId);
  // Sends the game event type of that program name ("GameEventFtePopDrumstick",
  // exact and case-sensitive) or, for a whole decimal number, of that number;
  // false when no type has it.
  static bool SendNamed(std::string_view name);
};

}  // namespace Corvane
