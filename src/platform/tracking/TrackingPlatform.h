#pragma once
// What the game asks of the platform's tracking authorization (the consent
// question for tracking the device for advertising).
#include <cstdint>
#include <string>

// The platform's tracking authorization.
class ITrackingPlatform {
 public:
  virtual ~ITrackingPlatform() = default;
  // 0 not determined, 1 restricted, 2 denied, 3 authorized; -1 none.
  virtual std::int32_t ATTStatus() = 0;
  // The system question still has to be asked.
  virtual bool NeedTrackingAuthorization() = 0;
  // Asks the question; the answer comes as OnATTAccepted / OnATTRefused on the
  // engine object named `receiverName`.
  virtual void RequestTrackingAuthorization(const std::string& receiverName) = 0;
  // Opens the app's page of the system settings.
  virtual void OpenSettingIOS() = 0;
  // The platform asks for tracking permission at all (the server
  // configuration is fetched only there).
  virtual bool HasTrackingAuthorization() = 0;
};
