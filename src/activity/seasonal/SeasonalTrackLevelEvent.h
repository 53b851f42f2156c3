#pragma once
// The level hooks of a reward-track hub (Christmas 2020, Halloween 2020) over
// its seasonal level event (`Base`: SeasonalLevelEvent or
// SeasonalHookedLevelEvent of the edition's model). Its level analytics carry
// by default whether the golden ticket is owned and, while lucky days run,
// their reward rate; an edition adds its own fields to these.
#include "activity/level/ActivityLevelEvent.h"

namespace Corvane {

template <class Base>
class SeasonalTrackLevelEvent : public Base {
 public:
  ActivityLevelAnalytics LevelAnalytics(LevelCollection* /*lc*/) override {
    auto& m = Base::M();
    ActivityLevelAnalytics a;
    a.goldenTicket = m.goldenTicketState();
    if (m.luckyDaysActived()) a.luckyDaysRate = m.luckyDaysRewardRate();
    return a;
  }
};

}  // namespace Corvane
