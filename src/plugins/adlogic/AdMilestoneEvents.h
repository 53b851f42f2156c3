#pragma once
// Where the ad rules' daily milestones ("RM11_RV_DIDREWARD_STAGE_3", ...) go
// as app events of the social SDK. The social plug-in installs its sender;
// until then the first event logs one warning and none is sent.
#include <functional>
#include <string>

namespace Corvane::AdMilestoneEvents {

// Logs an app event without value or parameters when the SDK is initialised.
using Sender = std::function<void(const std::string& name)>;
// nullptr restores the default.
void SetSender(Sender sender);
void LogAppEvent(const std::string& name);

}  // namespace Corvane::AdMilestoneEvents
