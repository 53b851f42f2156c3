#pragma once
// The shared event sheets of the Christmas 2020 configuration text (event
// row, album cards, stages, customers, multipliers; filtered by the first
// event row's Id) and its level sheets ("levelconfig", "randomconfig").
// Main thread only.
#include "activity/ActivityEntityBaseModel.h"
#include "activity/level/LevelEventSheets.h"

namespace Corvane {

class Christmas2020ActivityConfigManager : public LevelEventSheets,
                                           public ActivityBaseConfigManager<Christmas2020ActivityConfigManager> {
 public:
  Christmas2020ActivityConfigManager() : LevelEventSheets("Christmas2020ConfigManager") {}
};

}  // namespace Corvane
