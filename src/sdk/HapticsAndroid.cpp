/*
 * Turns feedback types into timing and amplitude lists and hands them to the vibrator service.
 * Init finds the API level and the service; Haptics then picks waveform or plain pattern by that
 * level, and Release forgets both. While no service is held, playing does nothing.
 */
#include "sdk/HapticsAndroid.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Vibrator.h"

namespace Corvane::Haptics {

namespace {

// The three characters after the first "-" of the system text, as an integer
// (blanks around it allowed).
int ParseApiLevel(const std::string& os) {
  // For "Android OS 11 / API-30 (x)" the first dash is the one after API, the three characters are
  // "30 " and the result is 30.
  const std::size_t dash = os.find('-');
  if (dash == std::string::npos) throw std::runtime_error("no API level in \"" + os + "\"");
  std::string digits = os.substr(dash + 1, 3);
  std::size_t b = digits.find_first_not_of(' '), e = digits.find_last_not_of(' ');
  std::string trimmed = b == std::string::npos ? std::string() : digits.substr(b, e - b + 1);
  bool numeric = !trimmed.empty();
  for (std::size_t i = 0; i < trimmed.size(); ++i)
    numeric = numeric && (std::isdigit(static_cast<unsigned char>(trimmed[i])) || (i == 0 && trimmed[i] == '-'));
  if (!numeric || trimmed == "-") throw std::runtime_error("API level \"" + digits + "\" is not a number");
  // At most three characters get here, so the conversion cannot overflow.
  return std::stoi(trimmed);
}

}  // namespace

HapticsAndroid::HapticsAndroid() {
  using T = HapticTypes;
  // Apart from Selection, each list starts with an off time and alternates: Success waits 0, runs
  // 20, pauses 20 and runs 80 ms.
  patterns = {
      {T::Selection, {DurationLight}},
      {T::Success, {0, DurationLight, DurationLight, DurationHeavy}},
      {T::Warning, {0, DurationHeavy, DurationLight, DurationMedium}},
      {T::Failure, {0, DurationMedium, DurationLight, DurationMedium, DurationLight, DurationHeavy, DurationLight, DurationLight}},
      {T::Light, {0, DurationLight}},
      {T::Medium, {0, DurationMedium}},
      {T::Heavy, {0, DurationHeavy}},
  };
  // Each list must have as many values as its pattern above, 0 standing at the pauses.
  amplitudes = {
      {T::Selection, {AmplitudeLight}},
      {T::Success, {0, AmplitudeLight, 0, AmplitudeHeavy}},
      {T::Warning, {0, AmplitudeHeavy, 0, AmplitudeMedium}},
      {T::Failure, {0, AmplitudeMedium, 0, AmplitudeMedium, 0, AmplitudeHeavy, 0, AmplitudeLight}},
      {T::Light, {0, AmplitudeLight}},
      {T::Medium, {0, AmplitudeMedium}},
      {T::Heavy, {0, AmplitudeHeavy}},
  };
}

bool HapticsAndroid::Init() {
  if (!HapticsBase::Init()) return true;  // already initialised: nothing is read again
  try {
    SdkVersion = ParseApiLevel(engine::SystemInfo::OperatingSystem());
    AndroidVibrator = platform::Vibrator::GetSystemService();
    if (!AndroidVibrator) throw std::runtime_error("no vibrator service");
    // Our native layer always offers waveforms; the API level decides whether they are used.
    VibrationEffectClass = true;
    Avaiable = IsHapticsSupported = true;
  } catch (const std::exception& ex) {
    engine::Debug::LogWarning(std::string("cannot init haptics:") + ex.what());
    // The base still counts as initialised after a failure, so another Init tries nothing until
    // Release has run.
    Avaiable = IsHapticsSupported = false;
  }
  return true;
}

bool HapticsAndroid::Release() {
  if (HapticsBase::Release()) {
    Avaiable = false;
    SdkVersion = -1;
    AndroidVibrator = nullptr;
    VibrationEffectClass = false;
  }
  return true;
}

void HapticsAndroid::Vibrate(std::int64_t milliseconds) {
  if (AndroidVibrator) AndroidVibrator->Vibrate(milliseconds);
}

void HapticsAndroid::Haptics(HapticTypes type) {
  if (type == HapticTypes::None) return;
  auto pattern = patterns.find(type);
  if (pattern == patterns.end()) {
    Vibrate(200);
    return;
  }
  if (!AndroidVibrator) return;
  // The constructor fills both maps with the same types, so this lookup adds no empty list. The -1
  // means the pattern is not repeated.
  if (SdkVersion > 25 && VibrationEffectClass) AndroidVibrator->VibrateWaveform(pattern->second, amplitudes[type], -1);
  else AndroidVibrator->Vibrate(pattern->second, -1);
}

}  // namespace Corvane::Haptics
