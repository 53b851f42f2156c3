#pragma once
// An analytics (data statistics) service: named events with a JSON text of
// parameters, and the service's id for this install.
#include <cstdint>
#include <string>

#include "plugins/adaptra/IServiceProvider.h"

namespace Adaptra {

class IDataStatProvider : public IServiceProvider {
 public:
  virtual void Initialize() = 0;
  // `info` is a JSON text of parameters; `secondsInUTC` 0 when the caller has no time.
  virtual void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info) = 0;
  virtual std::string GetTrackeeID() = 0;
  virtual std::string GetTrackerUrl(const std::string& name) = 0;
};

}  // namespace Adaptra
