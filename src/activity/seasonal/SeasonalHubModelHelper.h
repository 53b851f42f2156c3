#pragma once
// The model helper the seasonal hubs (Christmas 2020, Easter 2020, Halloween
// 2020) share: the hub's state as the lobby sees it (open, paying out or
// neither), its time left, its type while shown, the way into its scene
// behind its loading screen and the news that its album is complete.
//
// An edition's helper derives from SeasonalHubModelHelper<Model, Bi,
// kEntryGuide> (its model, its analytics with `Completed()`, the guide step
// saved on the way into its scene) and adds only its own steps. The steps sit
// in SeasonalHubModelHelperSteps.h, instantiated once in the model's source.
// Main thread only.
#include <string>

#include "level/core/ActivityType.h"

namespace Corvane {

template <class Model, class Bi, int kEntryGuide>
class SeasonalHubModelHelper {
 public:
  enum class ActivityState { None = 0, Open = 1, Reward = 2 };
  static ActivityState CurrentState();
  // NONE while the hub is neither open nor paying out.
  static EActivityType CurrentActivityType();
  // The time to the end (Open) or to the reward end (Reward); None: the
  // current state's; empty when neither.
  static std::string GetLeftTimeStr(ActivityState state);
  // The lobby reloads behind the hub's loading screen (no recommended level)
  // with the entry guide step saved; the flag opens the start window there.
  static void EnterActivityScene(bool openLevelStartWindow);
  // The event list refreshes and the hub's completion is reported.
  static void OnSnowCompleted();
  static inline bool _openLevelStartWindow = false;
};

}  // namespace Corvane
