#pragma once
// The front of haptics: an on/off switch over one handler (the Android one).
#include <cstdint>
#include <memory>

#include "sdk/HapticsBase.h"

namespace Corvane::Haptics {

class HapticsManager {
 public:
  // Switches haptics on (it is never switched off) and initialises the handler.
  static void Init();
  // Releases the handler; the switch stays on.
  static void Release();
  // Both do nothing until Init.
  static void Vibrate(std::int64_t milliseconds);
  static void Haptics(HapticTypes type);
  // Read the handler only if one exists (neither creates it).
  static bool Avaiable();
  static bool IsHapticsSupported();

  // The handler, created on first use.
  static HapticsBase* Handler();
  static bool Active();

 private:
  struct State;
  static State& state();
};

}  // namespace Corvane::Haptics
