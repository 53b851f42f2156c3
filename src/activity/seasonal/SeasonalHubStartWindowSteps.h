/*
 * Fills a level start window's target and boost panels from one level row and carries out its play
 * and retry taps. ShowLevelPanels builds the start model both panels read, and the boost handlers
 * do nothing while there is none. Play and retry pass the same energy check, then gather boosts,
 * run the caller's `entering` step and hand over to the level.
 */
#pragma once
// The steps of SeasonalHubStartWindow; included by an edition's window source
// (its panel types complete), which instantiates the window once:
//   template class SeasonalHubStartWindow<EditionTargets, EditionBoosts>;
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/seasonal/SeasonalHubLevelEntry.h"
#include "activity/seasonal/SeasonalHubStartWindow.h"
#include "activity/seasonal/SeasonalLevelWindows.h"
#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::OnCloseWindow(bool destroy) {
  // Listening ends before the base class closes the window.
  Listen(false);
  UIWindow::OnCloseWindow(destroy);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::OnDestroy() {
  // Repeats the stop made on close, so a window destroyed by another path also ends its listening.
  Listen(false);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::Listen(bool on) {
  seasonal::ListenBoostStore(this, on, listening_);
}

template <class Targets, class Boosts>
std::shared_ptr<ActivityLevelModel> SeasonalHubStartWindow<Targets, Boosts>::ShowLevelPanels(
    std::shared_ptr<ActivityLevelConfig> level, const char* warning, bool nullRowToo) {
  // The old model goes first, so a refused level leaves none behind and boost taps and store
  // events are then ignored.
  _levelStartModel.reset();
  // With `nullRowToo` a null level still gets a model and refreshed panels.
  if (!level && !nullRowToo) {
    engine::Debug::LogWarning(warning);
    return nullptr;
  }
  auto model = std::make_shared<ActivityLevelModel>(std::move(level));
  // Must be set before the refreshes below, which dereference it.
  _levelStartModel = std::make_unique<ActivityLevelStartModel>(model);
  if (_xmasLevelTargets) _xmasLevelTargets->Refresh(*_levelStartModel);
  if (_xmasLevelBoosts) _xmasLevelBoosts->Refresh(*_levelStartModel);
  return model;
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::LeaveRetry(const EventLevelWindowsSetup& setup) {
  CloseWindowWithinUIMgr(true, false);
  setup.LeaveToLobby(false, true);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::PlayRetry(const LevelCollection* lc,
                                                        const std::function<SeasonalPlayBoosts()>& boosts,
                                                        const std::function<void(int activityLevelId)>& entering) {
  // Without energy nothing below runs, so `entering` is not called for a retry that does not
  // start.
  if (!seasonal::EnergyOrOffer()) return;
  // Without a boost source of its own, a caller gets the panel's boosts and no free ones.
  const SeasonalPlayBoosts play = boosts ? boosts() : SeasonalPlayBoosts{PlayBoosts(), {}};
  const int activityLevelId = lc ? lc->ActivityLevelId : 0;
  if (entering) entering(activityLevelId);
  seasonal::RetryInPlace(*this, activityLevelId, play.active, play.free);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::PlayLevel(const StartPlay& play, int activityLevelId,
                                                        std::optional<int> levelId,
                                                        const std::function<void(int activityLevelId)>& entering,
                                                        const std::function<SeasonalPlayBoosts()>& boosts) {
  if (!seasonal::EnergyOrOffer()) return;
  // Tested before `entering` runs and before the id is dereferenced below.
  if (!levelId) {
    engine::Debug::LogWarning(play.noLevel);
    return;
  }
  SeasonalPlayBoosts chosen = boosts ? boosts() : SeasonalPlayBoosts{PlayBoosts(), {}};
  if (entering) entering(activityLevelId);
  // The scene change removes the window.
  seasonal::EnterEventLevel(play.window, activityLevelId, *levelId, std::move(chosen.active), play.type, play.loading,
                            std::move(chosen.free));
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::OnRefreshBoostStoreEvent(BaseEvent& /*e*/) {
  // Redraws the boosts alone, from the level already shown.
  if (_xmasLevelBoosts && _levelStartModel) _xmasLevelBoosts->Refresh(*_levelStartModel);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::OnClickBoost(int slot) {
  // Slots count from 0, so `kSlots` itself is already out of range.
  if (slot < 0 || slot >= kSlots || !_xmasLevelBoosts || !_levelStartModel) return;
  _xmasLevelBoosts->OnClickBoost(slot, false);
}

template <class Targets, class Boosts>
std::vector<BoostTypeEnum> SeasonalHubStartWindow<Targets, Boosts>::PlayBoosts() const {
  // The helper receives a null pointer when the window has no boost panel.
  return seasonal::ChosenAndStreakBoosts(_xmasLevelBoosts.get());
}

}  // namespace Corvane
