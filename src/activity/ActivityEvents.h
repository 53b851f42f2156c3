#pragma once
// Bus events of the event list.
#include "app/BaseEvent.h"

namespace Corvane {

// Raised once per applied server entry (new or changed), no payload.
class ActivityUpdateEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "ACTIVITY_UPDATE";
  ActivityUpdateEvent() : BaseEvent(kName) {}
};

}  // namespace Corvane
