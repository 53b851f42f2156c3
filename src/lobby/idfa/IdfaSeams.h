#pragma once
// What the tracking-permission prompt asks of the platform and of the ad rules.
//
// The platform's tracking authorization is reached through the native bridge
// (the default; on this build's platform it reports status -1 and no need to
// ask). Tests and ports install their own. The ad rules' one-shot flag that
// makes the next interstitial check fail once belongs to a later part of the
// game: until it is installed the call does nothing (one warning).
// Set* keeps the pointer (not owned; null restores the default). Main thread only.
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

// The ad rules' one-shot "special order": the next interstitial check fails once.
class IIdfaAdRules {
 public:
  virtual ~IIdfaAdRules() = default;
  virtual void SetSpecialOrder() = 0;
};

struct IdfaServices {
  static ITrackingPlatform& Platform();
  static IIdfaAdRules& AdRules();
  static void SetPlatform(ITrackingPlatform* platform);
  static void SetAdRules(IIdfaAdRules* rules);
};
