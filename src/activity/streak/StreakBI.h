#pragma once
// The streak events' operations analytics event, built in one place (the
// seasonal hubs' sender; the streaks send no round and no third text).
#include <string>

#include "activity/seasonal/SeasonalHubBI.h"

namespace Corvane::StreakBI {

// One ops event; `type` and `action` are OpsEventType and OpsEventAction values.
inline void Send(const std::string& eventId, int type, int action, bool isAuto, const std::string& data1 = {},
                 const std::string& data2 = {}) {
  SeasonalHubBI::SendOpsEvent(eventId, type, action, isAuto, 0, data1, data2, {});
}

}  // namespace Corvane::StreakBI
