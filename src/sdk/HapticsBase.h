#pragma once
// Short vibrations: the feedback types and the base of the platform handlers,
// whose fallback is the engine's one fixed-length vibration.
#include <cstdint>

namespace Corvane::Haptics {

enum class HapticTypes { Selection = 0, Success = 1, Warning = 2, Failure = 3, Light = 4, Medium = 5, Heavy = 6, None = 7 };

class HapticsBase {
 public:
  virtual ~HapticsBase() = default;
  // False when already initialised.
  virtual bool Init();
  // False when not initialised.
  virtual bool Release();
  // The generic device vibration; the length is the engine's own.
  virtual void Vibrate(std::int64_t milliseconds);
  virtual void Haptics(HapticTypes type);

  bool init = false;                // Init ran and Release did not
  bool Avaiable = false;            // the device vibrator could be reached
  bool IsHapticsSupported = true;
};

}  // namespace Corvane::Haptics
