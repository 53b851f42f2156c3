#pragma once
// The shared event sheets of the Christmas 2020 configuration text (event
// row, album cards, stages, customers, multipliers; filtered by the first
// event row's Id) and its level sheets ("levelconfig", "randomconfig").
// Main thread only.
#include "activity/ActivityEntityBaseModel.h"
#include "activity/level/LevelEventSheets.h"
#include "engine/Log.h"

namespace Corvane {

class Christmas2020ActivityConfigManager : public LevelEventSheets,
                                           public ActivityBaseConfigManager<Christmas2020ActivityConfigManager> {
 public:
  Christmas2020ActivityConfigManager() : LevelEventSheets("Christmas2020ConfigManager") {}

  // The first shared event row; null, logged as "Activity list is empty.", without one.
  std::shared_ptr<ActivityConfig> GetActivityConfig() const {
    auto row = LevelEventSheets::GetActivityConfig();
    if (!row) engine::Debug::LogWarning("Christmas2020ActivityModel: Activity list is empty.");
    return row;
  }
};

}  // namespace Corvane
