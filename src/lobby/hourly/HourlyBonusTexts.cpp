/*
 * Looks up localized texts and formats the remaining wait.
 */
#include "lobby/hourly/HourlyBonusTexts.h"

#include <algorithm>
#include <limits>

#include "config/LocalizationManager.h"
#include "sdk/Utils.h"

namespace Corvane::HourlyBonusTexts {

std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

std::string Countdown(int64_t remainingMs) {
  // Part seconds are dropped, so 3,661,900 ms counts as 3,661 s. Clamping comes before the
  // narrowing cast; overdue waits show zero.
  const int64_t seconds = std::clamp<int64_t>(remainingMs / 1000, 0, std::numeric_limits<int32_t>::max());
  return CorvaneKit::Utils::GetTimeString("%hh:%mm:%ss", static_cast<int32_t>(seconds));
}

}  // namespace Corvane::HourlyBonusTexts
