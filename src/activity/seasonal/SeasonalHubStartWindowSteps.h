#pragma once
// The steps of SeasonalHubStartWindow; included by an edition's window source
// (its panel types complete), which instantiates the window once:
//   template class SeasonalHubStartWindow<EditionTargets, EditionBoosts>;
#include <vector>

#include "activity/level/ActivityLevelModel.h"
#include "activity/seasonal/SeasonalHubStartWindow.h"
#include "activity/seasonal/SeasonalLevelWindows.h"

namespace Corvane {

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::OnCloseWindow(bool destroy) {
  Listen(false);
  UIWindow::OnCloseWindow(destroy);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::OnDestroy() {
  Listen(false);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::Listen(bool on) {
  seasonal::ListenBoostStore(this, on, listening_);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::OnRefreshBoostStoreEvent(BaseEvent& /*e*/) {
  if (_xmasLevelBoosts && _levelStartModel) _xmasLevelBoosts->Refresh(*_levelStartModel);
}

template <class Targets, class Boosts>
void SeasonalHubStartWindow<Targets, Boosts>::OnClickBoost(int slot) {
  if (slot < 0 || slot >= kSlots || !_xmasLevelBoosts || !_levelStartModel) return;
  _xmasLevelBoosts->OnClickBoost(slot, false);
}

template <class Targets, class Boosts>
std::vector<BoostTypeEnum> SeasonalHubStartWindow<Targets, Boosts>::PlayBoosts() const {
  return seasonal::ChosenAndStreakBoosts(_xmasLevelBoosts.get());
}

}  // namespace Corvane
