#pragma once
// The offer and live-event tabs of the debug menu's catalogue (debug builds only).
#ifndef NDEBUG

#include <string_view>
#include <vector>

#include "debug/DebugModel.h"

namespace Corvane {

// The commands of the offer or live-event tab with that catalogue title, in
// the tab's order; an empty list for a title that is none of them.
std::vector<DebugCfg> BuildOfferEventTab(std::string_view title, DebugModel& model);

}  // namespace Corvane

#endif  // NDEBUG
