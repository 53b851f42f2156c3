#pragma once
// Haptics on Android: plain vibrations and the feedback patterns, played by the
// device's vibrator service (src/platform/Vibrator). From API level 26 a pattern
// plays as a waveform with amplitudes; before that as alternating off/on times.
#include <cstdint>
#include <map>
#include <vector>

#include "sdk/HapticsBase.h"

namespace platform {
class Vibrator;
}

namespace Corvane::Haptics {

class HapticsAndroid : public HapticsBase {
 public:
  static constexpr std::int64_t DurationLight = 20, DurationMedium = 40, DurationHeavy = 80;
  static constexpr int AmplitudeLight = 40, AmplitudeMedium = 120, AmplitudeHeavy = 255;

  HapticsAndroid();

  // Reads the API level from the operating-system text ("... API-30 ...") and
  // reaches the vibrator; any failure makes haptics unavailable, with the
  // warning "cannot init haptics:<reason>". Always true.
  bool Init() override;
  // Drops the vibrator. Always true.
  bool Release() override;
  void Vibrate(std::int64_t milliseconds) override;
  // None does nothing; a type without a pattern vibrates 200 ms.
  void Haptics(HapticTypes type) override;

  int SdkVersion = -1;
  platform::Vibrator* AndroidVibrator = nullptr;  // the system service "vibrator"
  bool VibrationEffectClass = false;              // waveforms can be made
  std::map<HapticTypes, std::vector<std::int64_t>> patterns;  // milliseconds
  std::map<HapticTypes, std::vector<int>> amplitudes;          // 0..255 per timing
};

}  // namespace Corvane::Haptics
