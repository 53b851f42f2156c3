#pragma once
// What the seasonal hubs' start, retry and warning windows share, so a rule
// mended here holds for every edition: the level windows' set-up of a
// lucky-days hub, the boost store listeners, the energy check before a play,
// the boosts a play takes, the retry of a failed level in place, the level's
// title and result report and the first piggy bank's fill window. An
// edition passes its names and panels; what only it does stays in its window.
#include <functional>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "economy/LevelEnums.h"

namespace Corvane {

class Halloween2020LevelBoosts;
class LevelCollection;
class UIWindow;
struct EventLevelWindowsSetup;

namespace seasonal {

// The set-up of a hub whose wins are multiplied while `multiplied` holds and
// that has no ladder of levels to a reward (its counts are all 0): the layouts
// "<edition>LevelCompletedUI", "<edition>LevelFailedUI", "<edition>StartUI"
// and `pauseLayout` under `folder`. The edition adds its own answers.
EventLevelWindowsSetup LuckyDaysSetup(std::string folder, const std::string& edition, std::string pauseLayout,
                                      std::function<bool()> multiplied);

// "REFRESH_BOOST_STORE" and "REFRESH_PURCHASE_STORE" call `window`'s
// OnRefreshBoostStoreEvent while `on`; `listening` keeps it registered once.
template <class W>
void ListenBoostStore(W* window, bool on, bool& listening) {
  if (on == listening || !EventDispatcher::HasInstance()) return;
  listening = on;
  EventDispatcher* bus = EventDispatcher::Instance();
  for (const char* name : {"REFRESH_BOOST_STORE", "REFRESH_PURCHASE_STORE"}) {
    if (on) bus->AddEventListener(name, window, &W::OnRefreshBoostStoreEvent);
    else bus->RemoveEventListener(name, window, &W::OnRefreshBoostStoreEvent);
  }
}

// True when a level may be entered; with no energy (and none unlimited) the
// buy-energy window opens instead.
bool EnergyOrOffer();

// The chosen boosts of `panel` in their order, then every active buff of the
// win streak (a boost in both is listed twice; the level only asks whether a
// boost is on).
std::vector<BoostTypeEnum> ChosenAndStreakBoosts(const Halloween2020LevelBoosts* panel);

// The failed level again in place: `window` closes, the entry is reported
// as a retry, then "GameReset" restarts the level with `boosts` (`freeBoosts`:
// those of them the level does not spend).
void RetryInPlace(UIWindow& window, int activityLevelId, const std::vector<BoostTypeEnum>& boosts,
                  const std::vector<BoostTypeEnum>& freeBoosts = {});

// "Level N" of a window's title: the event level's number (0 without a level).
std::string LevelTitle(int activityLevelId);
std::string LevelTitle(const LevelCollection* lc);

// The level's result event, once an end window takes the level over.
void ReportResult(LevelCollection* lc);

// The first piggy bank's fill window, opened only while the bank is open and
// can still take diamonds; `next` runs when it goes. False when it did not open.
bool OpenFirstPiggyFill(std::function<void()> next, LevelCollection* lc);

}  // namespace seasonal
}  // namespace Corvane
