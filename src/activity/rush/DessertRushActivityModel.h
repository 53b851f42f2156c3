#pragma once
// The dessert rush (server type 38): the seasonal rush whose main window shows
// the stage picture its tables name. Its claim of the last stage opens the
// card window at once (no bar, no caller's action). Tables:
// DessertRushConfigManager; save: StorageCookDessertRushActivity under the
// instance's key.
#include "activity/rush/SeasonalRushModel.h"

namespace Corvane {

class DessertRushActivityModel
    : public SeasonalRushModel<DessertRushActivityModel, CorvaneKit::Storage::StorageCookDessertRushActivity,
                               RushConfig::DessertRushConfigManager, DessertRushBIManager, RushKind::Dessert> {};

}  // namespace Corvane
