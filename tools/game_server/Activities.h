#pragma once
// The live events the server announces (CGetResActivities), as a person or a
// test writes them in the activities file:
//
//   {"activities": [
//     {"enabled": true, "activityId": "spring-1", "activityType": "OPS_EVENT_TYPE_SPRING",
//      "startTime": "1700000000000", "endTime": "1900000000000", "rewardEndTime": "1900086400000",
//      "config": "{...}", "resourcePath": ["spring_main_1_d41d8cd98f00b204e9800998ecf8427e.ab"],
//      "activitySubType": ""}
//   ]}
//
// Each entry is a ResActivity in the protocol's JSON form plus "enabled"
// (default true). A switched-off event is still listed, ended by hand
// (manualEnd true): a client keeps an event it stops hearing about until its
// end time, so leaving it out would not switch it off.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_server/Store.h"

namespace Loopback {

// The file's events in order; no value with the reason in `error` when the
// text is not such a list (an unknown key, a wrong type, an entry without id).
std::optional<std::vector<Store::Activity>> ParseActivities(std::string_view jsonText, std::string& error);
std::optional<std::vector<Store::Activity>> LoadActivities(const std::string& path, std::string& error);

}  // namespace Loopback
