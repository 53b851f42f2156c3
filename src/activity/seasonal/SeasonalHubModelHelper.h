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
// A hub with a scene entry of its own (Halloween 2021) derives from the state
// and time left alone, SeasonalHubLobbyState<Model>, whose steps are inline
// (its callers see the model's header). Main thread only.
#include <string>

#include "level/core/ActivityType.h"

namespace Corvane {

// The hub's state as the lobby sees it and its time left, read off
// `Model::Instance()`.
template <class Model>
class SeasonalHubLobbyState {
 public:
  enum class ActivityState { None = 0, Open = 1, Reward = 2 };
  static ActivityState CurrentState() {
    auto& m = *Model::Instance();
    if (m.IsActivityOpened()) return ActivityState::Open;
    if (m.IsActivityInReward()) return ActivityState::Reward;
    return ActivityState::None;
  }
  // The time to the end (Open) or to the reward end (Reward); None: the
  // current state's; empty when neither.
  static std::string GetLeftTimeStr(ActivityState state) {
    if (state == ActivityState::None) state = CurrentState();
    if (state == ActivityState::Open) return Model::Instance()->GetActivityLeftTimeString();
    if (state == ActivityState::Reward) return Model::Instance()->GetActivityRewardLeftTimeString();
    return {};
  }
};

template <class Model, class Bi, int kEntryGuide>
class SeasonalHubModelHelper : public SeasonalHubLobbyState<Model> {
  using Lobby = SeasonalHubLobbyState<Model>;

 public:
  using typename Lobby::ActivityState;
  using Lobby::CurrentState;
  using Lobby::GetLeftTimeStr;
  // NONE while the hub is neither open nor paying out.
  static EActivityType CurrentActivityType();
  // The lobby reloads behind the hub's loading screen (no recommended level)
  // with the entry guide step saved; the flag opens the start window there.
  static void EnterActivityScene(bool openLevelStartWindow);
  // The event list refreshes and the hub's completion is reported.
  static void OnSnowCompleted();
  static inline bool _openLevelStartWindow = false;
};

}  // namespace Corvane
