#pragma once
// The device's vibrator as the native side offers it. There is no phone here:
// every request is recorded, so tests can read back what was played. The
// device may be posed as having no vibrator. Main thread only.
#include <cstdint>
#include <vector>

namespace platform {

class Vibrator {
 public:
  enum class Kind {
    Generic,   // the engine's own fixed-length vibration
    OneShot,   // vibrate(duration)
    Pattern,   // vibrate(timings, repeat): timings alternate off, on, off, ...
    Waveform,  // vibrate(createWaveform(timings, amplitudes, repeat)), API level 26 on
  };
  struct Request {
    Kind kind = Kind::Generic;
    std::vector<std::int64_t> timings;  // milliseconds; one entry for a one-shot
    std::vector<int> amplitudes;        // 0..255 per timing, waveforms only
    int repeat = -1;                    // index to repeat from, -1 to play once
    // Milliseconds the motor runs: a one-shot's duration, a pattern's on
    // timings, a waveform's timings with a non-zero amplitude.
    std::int64_t OnMilliseconds() const;
  };
  static constexpr std::int64_t kGenericMilliseconds = 400;

  // The system service "vibrator"; nullptr when the device has none.
  static Vibrator* GetSystemService();
  static void SetDeviceHasVibrator(bool present);

  void Vibrate(std::int64_t milliseconds);
  void Vibrate(const std::vector<std::int64_t>& timings, int repeat);
  void VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes, int repeat);
  // The engine's generic vibration (needs no service).
  static void GenericVibrate();

  // Every request since the last reset, in order.
  static const std::vector<Request>& Played();
  // A fresh device with a vibrator and nothing played (also on a world reset).
  static void Reset();
};

}  // namespace platform
