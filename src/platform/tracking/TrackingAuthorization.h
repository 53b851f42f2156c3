#pragma once
// The platform's tracking authorization (the consent question for tracking
// the device for advertising) as this build offers it. It poses as Android
// by default: status -1, nothing to ask, requests and the settings page do
// nothing. A test switches it to a platform that asks (status 0, not
// determined) and says how the player answers.
//
// A request on a platform that asks shows the system question once: the
// answer (accepted: status 3, refused: status 2) arrives at the next frame on
// the main thread, as OnATTAccepted / OnATTRefused on every IATTResponsor
// component of the engine object named by the request. Once determined the
// question is not shown again; a later request answers at once with the
// stored decision. A world reset restores everything. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tracking/TrackingPlatform.h"

namespace CorvaneKit::Tracking {

class TrackingAuthorization final : public ITrackingPlatform {
 public:
  static TrackingAuthorization& Instance();

  // ---- ITrackingPlatform ----
  std::int32_t ATTStatus() override { return asks ? status : -1; }
  bool NeedTrackingAuthorization() override { return asks && status == 0; }
  void RequestTrackingAuthorization(const std::string& receiverName) override;
  void OpenSettingIOS() override;
  bool HasTrackingAuthorization() override { return asks; }

  // ---- control ----
  // A platform that asks for tracking consent (status 0) or not (-1).
  void SetAsksForTracking(bool asksForTracking);
  // 0 not determined, 1 restricted, 2 denied, 3 authorized.
  void SetStatus(std::int32_t value) { status = value; }
  // How the player answers the next question (accept at first).
  void SetPlayerAccepts(bool accepts) { playerAccepts = accepts; }

  // ---- what a test reads ----
  // Times the system question was shown.
  int QuestionsShown() const { return questionsShown; }
  const std::vector<std::string>& Requests() const { return requests; }
  int SettingsOpened() const { return settingsOpened; }

 private:
  bool asks = false;
  std::int32_t status = -1;
  bool playerAccepts = true;
  int questionsShown = 0;
  int settingsOpened = 0;
  std::vector<std::string> requests;
};

}  // namespace CorvaneKit::Tracking
