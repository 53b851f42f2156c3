#pragma once
// The analytics sender's way out to the outside services, through the
// plug-in layer's facade: analytics events to the analytics plug-in,
// attribution events to the attribution plug-in, app events to the social
// service, caught exceptions to the crash reports. A service whose slot is
// empty answers "not present" and is never called. Main thread.
#include "analytics/OutsideTracker.h"

namespace Corvane {

class SdkOutsideTracker : public CorvaneKit::IOutsideTracker {
 public:
  bool HasFirebase() const override;
  bool HasAdjust() const override;
  bool FacebookAppEventsReady() const override;
  bool FirebaseInitialized() const override;
  void FirebaseTrackEvent(const std::string& eventName,
                          const std::optional<CorvaneKit::TrackParameters>& parameters) override;
  void AdjustTrackEvent(const std::string& eventName, std::uint64_t secondsInUTC, const std::string& info) override;
  void FacebookLogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                           const std::optional<CorvaneKit::TrackParameters>& parameters) override;
  void ReportException(const std::string& typeName, const std::string& message) override;
};

}  // namespace Corvane
