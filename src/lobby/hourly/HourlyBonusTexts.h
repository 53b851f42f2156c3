#pragma once
// Names and texts shared by the hourly-bonus entry and window.
#include <cstdint>
#include <string>

namespace Corvane::HourlyBonusTexts {

inline constexpr const char* kWindowPath = "Common/HourlyBonus";
inline constexpr const char* kRefreshBoostStore = "REFRESH_BOOST_STORE";
inline constexpr const char* kFull = "&key.UI_hourlybonus_full_text";
inline constexpr const char* kFullTip = "&key.UI_hourlybonus_full_tip";
inline constexpr const char* kCollect = "&key.UI_button_collect";
inline constexpr const char* kNoticeTitle = "&key.UI_hourlybonus_upgrade_title_text";

std::string Localized(const char* key);
// "hh:mm:ss" of a remaining wait in ms (hours not wrapped; a wait beyond the
// 32-bit second count is held there).
std::string Countdown(int64_t remainingMs);

}  // namespace Corvane::HourlyBonusTexts
