#pragma once
// Where paid ad revenue goes: the facade's attribution plug-in and its
// analytics plug-in, each when the facade has it. Main thread.
#include <string>

namespace Adaptra {

void ForwardAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                      const std::string& placement, const std::string& adFormat);

}  // namespace Adaptra
