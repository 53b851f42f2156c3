/*
 * Passes one paid-ad record to the attribution and then the analytics plug-in; one the facade
 * lacks is skipped without affecting the other, and only the analytics call carries the ad format.
 */
#include "plugins/adaptra/ads/AdRevenueForwarding.h"

#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/firebase/FirebasePlugin.h"
#include "plugins/adaptra/social/AdjustPlugin.h"

namespace Adaptra {

void ForwardAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                      const std::string& placement, const std::string& adFormat) {
  SDK& sdk = SDK::GetInstance();
  if (AdjustPlugin* adjust = sdk.adjustPlugin()) adjust->TrackAdRevenue(revenue, network, adUnit, placement);
  if (FirebasePlugin* firebase = sdk.firebasePlugin())
    firebase->TrackAdRevenue(revenue, network, adUnit, placement, adFormat);
}

}  // namespace Adaptra
