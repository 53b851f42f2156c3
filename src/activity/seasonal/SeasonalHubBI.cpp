#include "activity/seasonal/SeasonalHubBI.h"

#include <cstdint>

#include "analytics/RMBI.h"
#include "protocol/Protocol.h"

namespace Corvane::SeasonalHubBI {

void SendOpsEvent(const std::string& eventId, int eventType, int eventAction, bool isAuto, int round,
                  const std::string& data1, const std::string& data2, const std::string& data3) {
  using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
  BiEventRM9::OpsEvent event;
  event.set_event_id(eventId);
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(eventType));
  event.set_event_action(static_cast<BiEventRM9::OpsEventAction>(eventAction));
  event.set_is_auto(isAuto);
  event.set_round(static_cast<uint32_t>(round));
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

}  // namespace Corvane::SeasonalHubBI
