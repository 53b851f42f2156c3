#pragma once
// What the tracking-permission prompt asks of the platform and of the ad rules.
//
// The platform's tracking authorization is reached through the native bridge
// (the default; on this build's platform it reports status -1 and no need to
// ask). Tests and ports install their own. The ad rules' one-shot flag that
// makes the next interstitial check fail once belongs to a later part of the
// game: until it is installed the call does nothing (one warning).
// Set* keeps the pointer (not owned; null restores the default). Main thread only.
#include "platform/tracking/TrackingPlatform.h"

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
