#pragma once
// Privacy consent: whether it is still missing, the consent window and the
// record of the answer (the preference "GDPR" and the save flag
// Privacy_agreed, either of which counts as consent given). The loading
// sequence asks ShouldShowPrivacy at its start, waits for PrivacyAcceptedEvent
// and then calls SetPrivacyAgreed(true). Main thread only.
namespace Corvane {

class PrivacyModel {
 public:
  static constexpr const char* kWindowPath = "Common/PrivacyPolicy";
  static constexpr const char* kPreferenceKey = "GDPR";

  static PrivacyModel& Instance();

  // True while neither the preference nor the save flag is set.
  bool ShouldShowPrivacy() const;
  // Opens the consent window (Normal) when consent is missing; true when it opened.
  bool TryToShowPrivacy();
  // Writes the preference and the save flag (the save is written at once).
  void SetPrivacyAgreed(bool agreed);
};

}  // namespace Corvane
