/*
 * Turns event type values into member names and back, through one table whose index is the enum
 * value. Both directions fall back to decimal text, so a type without a name here still survives a
 * round trip: 51 is written as "51" and read back as 51. The position of a name is its value, so
 * an entry inserted or removed in the middle would shift the names after it, and a new last entry
 * needs kLast raised with it, because kLast sizes the table and bounds the lookup.
 */
#include "level/core/ActivityType.h"

#include <array>
#include <charconv>

namespace Corvane {

namespace {

// Member names by value, 0 to 50.
constexpr std::array<std::string_view, ActivityTypes::kLast + 1> kNames{
    "NONE",
    "OPS_EVENT_TYPE_LEADERBOARD",
    "OPS_EVENT_TYPE_GAME_FEATURE",
    "OPS_EVENT_TYPE_COLLECTION",
    "OPS_EVENT_TYPE_NO_DIE_CHALLENGE",
    "OPS_EVENT_TYPE_INSTAL",
    "OPS_EVENT_TYPE_RETENTION",
    "OPS_EVENT_TYPE_SALE",
    "OPS_EVENT_TYPE_POLL",
    "OPS_EVENT_TYPE_RECALL",
    "OPS_EVENT_TYPE_ENDLESS",
    "OPS_EVENT_TYPE_PIGGY_BANK",
    "OPS_EVENT_TYPE_WIN_STREAK",
    "OPS_EVENT_TYPE_COLLECTION_RANK",
    "OPS_EVENT_TYPE_HALLOWEEN_CANDY",
    "OPS_EVENT_TYPE_NEW_PIGGY_BANK",
    "OPS_EVENT_TYPE_PIGGY_BANK_2022",
    "OPS_EVENT_TYPE_COMBO_MASTER",
    "OPS_EVENT_TYPE_THANKS_GIVING",
    "OPS_EVENT_TYPE_SPRING",
    "OPS_EVENT_TYPE_VALENTINE",
    "OPS_EVENT_TYPE_SPRINGPICNIC",
    "OPS_EVENT_TYPE_XMAS",
    "OPS_EVENT_TYPE_XMAS_SNOW",
    "OPS_EVENT_TYPE_XMAS_BELL",
    "OPS_EVENT_TYPE_EASTER",
    "OPS_EVENT_TYPE_MYSTERY_BOX",
    "OPS_EVENT_TYPE_BEACH_PARTY",
    "OPS_EVENT_TYPE_CHILDRENS_DAY",
    "OPS_EVENT_TYPE_MONTH_CARD",
    "OPS_EVENT_TYPE_PIGGY_RAID",
    "OPS_EVENT_TYPE_CIRCUS_FESTIVAL",
    "OPS_EVENT_TYPE_WESTERN",
    "OPS_EVENT_TYPE_WEIGH_ANCHOR",
    "OPS_EVENT_TYPE_HALLOWEEN2020",
    "OPS_EVENT_TYPE_CHRISTMAS2020",
    "OPS_EVENT_TYPE_ROGUELIKE",
    "OPS_EVENT_TYPE_VALENTINES2021",
    "OPS_EVENT_TYPE_DESSERT_RUSH",
    "OPS_EVENT_TYPE_HAMBURGER_RUSH",
    "OPS_EVENT_TYPE_COLOR_RUSH",
    "OPS_EVENT_TYPE_FOOD_FESTIVAL",
    "OPS_EVENT_TYPE_FIVE_OFFERS",
    "OPS_EVENT_TYPE_LIMIT_OFFERS",
    "OPS_EVENT_TYPE_FIVE_OFFERS_2022",
    "OPS_EVENT_TYPE_WEEKLY_DIAMOND",
    "OPS_EVENT_TYPE_EXPRESSCOMPETE2021",
    "OPS_EVENT_TYPE_HALLOWEEN2021",
    "OPS_EVENT_TYPE_UPGRADEPACKAGE",
    "OPS_EVENT_TYPE_ENDLESSTREASURE",
    "OPS_EVENT_TYPE_COMMON_BATTLEPASS",
};

}  // namespace

// The range check keeps the value a valid index into kNames. 23 gives "OPS_EVENT_TYPE_XMAS_SNOW",
// while 51 and -1 come back as "51" and "-1".
std::string ActivityTypeToName(EActivityType type) {
  const auto value = static_cast<int32_t>(type);
  if (value >= ActivityTypes::kFirst && value <= ActivityTypes::kLast) return std::string(kNames[value]);
  return std::to_string(value);
}

// Names are tried first by exact comparison, then the text is read as a number. Empty text ends as
// nullopt.
std::optional<EActivityType> ParseActivityType(std::string_view text) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == text) return static_cast<EActivityType>(i);
  // A decimal value: optional sign, digits only, nothing after.
  std::string_view digits = text;
  // One sign at most is dropped from this copy, so "+-5" fails the digit check below, and a lone
  // "-" is left empty and refused.
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  // from_chars accepts a leading minus but not a plus, so "+12" must become "12" first. The
  // front() call is valid because digits was not empty.
  if (text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  // Overflow shows up here: "2147483648" passes the digit check but does not fit int32_t, so it
  // gives nullopt.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return static_cast<EActivityType>(value);
}

}  // namespace Corvane
