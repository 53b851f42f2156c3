#include "plugins/adaptra/ads/AdRevenueForwarding.h"

#include "app/Seam.h"

namespace Adaptra {

void ForwardAdRevenue(double /*revenue*/, const std::string& /*network*/, const std::string& /*adUnit*/,
                      const std::string& /*placement*/, const std::string& /*adFormat*/) {
  app::WarnSeamUnfilled("AdRevenue.Forward", "the revenue is not reported");
}

}  // namespace Adaptra
