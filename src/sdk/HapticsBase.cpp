/*
 * Tracks whether a handler is initialised, so that derived handlers do their setup and teardown
 * once per Init and Release pair.
 */
#include "sdk/HapticsBase.h"

#include "platform/Vibrator.h"

namespace Corvane::Haptics {

bool HapticsBase::Init() {
  if (init) return false;
  init = true;
  return true;
}

bool HapticsBase::Release() {
  if (!init) return false;
  init = false;
  return true;
}

void HapticsBase::Vibrate(std::int64_t) { platform::Vibrator::GenericVibrate(); }

void HapticsBase::Haptics(HapticTypes) {}

}  // namespace Corvane::Haptics
