/*
 * Turns tutorial progress into analytics events. Three constant tables map a step or group id to
 * an event type and to the kind of data texts it carries; the step and group methods each search
 * their own table through SendFrom, which sends at most one event per call. An id without a row
 * sends nothing. SendNamed skips the tables and finds the event type from a text instead. No state
 * is kept between calls, so reporting the same step twice sends its event twice.
 */
#include "guide/level/GuideAnalytics.h"

#include <charconv>
#include <string>

#include "analytics/RMBI.h"
#include "app/GameEvents.h"
#include "guide/level/GGConfig.h"
#include "protocol/EnumText.h"
#include "protocol/Protocol.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using Type = BiEventRM9::GameEventType;

// What the event's data texts carry.
enum class Data { None, Level, LevelDropped, LevelBurnt };

// The id is a step id in the two step tables and a group id in kGroupEnded; data decides which
// texts SendFrom adds.
struct Row {
  int id;
  Type type;
  Data data;
};

constexpr Row kStepBegan[] = {
    {103, BiEventRM9::GAME_EVENT_FTE_POP_DRUMSTICK, Data::None},
    {105, BiEventRM9::GAME_EVENT_FTE_DRUMSTICK_DONE, Data::None},
    {106, BiEventRM9::GAME_EVENT_FTE_POP_VEGE, Data::None},
    {107, BiEventRM9::GAME_EVENT_FTE_DRUMSTICK_VEGE_READY, Data::None},
    {111, BiEventRM9::GAME_EVENT_FTE_POP_COKE_READY, Data::None},
    {201, BiEventRM9::GAME_EVENT_TIME_MODE_TUTORIAL_6_1, Data::None},
    {301, BiEventRM9::GAME_EVENT_FTE_FAIL_THROW_FOOD, Data::Level},
    {401, BiEventRM9::GAME_EVENT_FTE_FAIL_BURN_FOOD, Data::Level},
    {502, BiEventRM9::GAME_EVENT_FTE_FAIL_CUSTOMER_LEAVE, Data::Level},
    {601, BiEventRM9::GAME_EVENT_LIKE_GOAL_TUTORIAL_7_1, Data::None},
    {901, BiEventRM9::GAME_EVENT_FTE_POP_DOUBLE_CLICK_FOOD, Data::LevelDropped},
    {1001, BiEventRM9::GAME_EVENT_FTE_POP_BURN_FOOD, Data::LevelBurnt},
    {1101, BiEventRM9::GAME_EVENT_FTE_POP_CANDY_TUTORIAL, Data::None},
    {1105, BiEventRM9::GAME_EVENT_FTE_POP_USE_CANDY_TUTORIAL, Data::None},
    {1107, BiEventRM9::GAME_EVENT_FTE_POP_AUTO_USE_CANDY, Data::None},
    {1201, BiEventRM9::GAME_EVENT_FTE_POP_CAKE_TUTORIAL, Data::None},
    {4107, BiEventRM9::GAME_EVENT_FTE_COMBO_START_8_1, Data::None},
    {4113, BiEventRM9::GAME_EVENT_FTE_COMBO_HIGHLIGHT_DISH1_8_1, Data::None},
    {4114, BiEventRM9::GAME_EVENT_FTE_COMBO_HIGHLIGHT_DISH2_8_1, Data::None},
    {4115, BiEventRM9::GAME_EVENT_FTE_COMBO_HIGHLIGHT_DISH3_8_1, Data::None},
};

// Independent of kStepBegan: step 103 has a row in both, 301 only there and 1106 only here.
constexpr Row kStepEnded[] = {
    {103, BiEventRM9::GAME_EVENT_FTE_TAP_DRUMSTICK, Data::None},
    {105, BiEventRM9::GAME_EVENT_FTE_TAP_DRUMSTICK_READY, Data::None},
    {106, BiEventRM9::GAME_EVENT_FTE_TAP_VEGE, Data::None},
    {107, BiEventRM9::GAME_EVENT_FTE_SERVE_DRUMSTICK_VEGE, Data::None},
    {111, BiEventRM9::GAME_EVENT_FTE_TAP_SERVE_COKE, Data::None},
    {903, BiEventRM9::GAME_EVENT_FTE_THROW_FOOD, Data::LevelDropped},
    {1003, BiEventRM9::GAME_EVENT_FTE_THROW_BURNED_FOOD, Data::LevelBurnt},
    {1106, BiEventRM9::GAME_EVENT_FTE_TAP_USE_CANDY, Data::None},
    {1506, BiEventRM9::GAME_EVENT_FTE_COMPLETE_TUTORIAL_9_1, Data::None},
    {4113, BiEventRM9::GAME_EVENT_FTE_COMBO_TAP_DISH1_8_1, Data::None},
    {4114, BiEventRM9::GAME_EVENT_FTE_COMBO_TAP_DISH2_8_1, Data::None},
    {4115, BiEventRM9::GAME_EVENT_FTE_COMBO_TAP_DISH3_8_1, Data::None},
    {4116, BiEventRM9::GAME_EVENT_FTE_COMBO_END_8_1, Data::None},
    {4201, BiEventRM9::GAME_EVENT_FTE_TAP_EGG_LEVEL_2_1, Data::None},
};

// Rows here need Data::None, because OnGroupEnded passes no trigger and level 0; a Data::Level row
// would send the text "0".
constexpr Row kGroupEnded[] = {
    {11, BiEventRM9::GAME_EVENT_FTE_TAP_USE_CANDY, Data::None},
    {12, BiEventRM9::GAME_EVENT_FTE_TAP_USE_CAKE, Data::None},
    {13, BiEventRM9::GAME_EVENT_COMPLETE_TUTORIAL_16_1, Data::None},
    {14, BiEventRM9::GAME_EVENT_COMPLETE_TUTORIAL_5_1, Data::None},
};

// Taking the array by reference lets the compiler deduce N, so a table can grow without a separate
// count. The first row with the id wins and ends the search, so a second row with the same id in
// one table would never be sent.
template <size_t N>
void SendFrom(const Row (&rows)[N], int id, const GuideGameEvent* trigger, int levelId) {
  for (const Row& row : rows) {
    if (row.id != id) continue;
    const std::string level = std::to_string(levelId);
    switch (row.data) {
      case Data::None:
        RMBI::SendGameEvent(row.type);
        break;
      case Data::Level:
        RMBI::SendGameEvent(row.type, level);
        break;
      case Data::LevelDropped:
        // Without a trigger the food text is "0", so the event still carries two texts. Step 901
        // in level 5 with DropFoodId 12 sends "5" and "12".
        RMBI::SendGameEvent(row.type, level, std::to_string(trigger ? trigger->DropFoodId : 0));
        break;
      case Data::LevelBurnt:
        RMBI::SendGameEvent(row.type, level, std::to_string(trigger ? trigger->BurnFoodId : 0));
        break;
    }
    return;
  }
}

}  // namespace

// The trigger may be null; it is read only for rows that carry a food id.
void GuideAnalytics::OnStepBegan(int stepId, const GuideGameEvent* trigger, int levelId) {
  SendFrom(kStepBegan, stepId, trigger, levelId);
}

void GuideAnalytics::OnStepEnded(int stepId, const GuideGameEvent* trigger, int levelId) {
  SendFrom(kStepEnded, stepId, trigger, levelId);
}

void GuideAnalytics::OnGroupEnded(int groupId) { SendFrom(kGroupEnded, groupId, nullptr, 0); }

// Returns true only when an event was sent.
bool GuideAnalytics::SendNamed(std::string_view name) {
  // An empty name has no non-digit either, so it would pass the number test below.
  if (name.empty()) return false;
  const google::protobuf::EnumDescriptor* descriptor = BiEventRM9::GameEventType_descriptor();
  // A whole decimal number names the value of that number.
  if (name.find_first_not_of("0123456789") == std::string_view::npos) {
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // A number too large for int sets ec, and one the enum lacks fails IsValid. Both return false
    // without trying the name search. Leading zeros are accepted: "007" reads as 7.
    if (ec != std::errc() || end != name.data() + name.size() || !BiEventRM9::GameEventType_IsValid(number))
      return false;
    RMBI::SendGameEvent(static_cast<Type>(number));
    return true;
  }
  for (int i = 0; i < descriptor->value_count(); ++i) {
    const google::protobuf::EnumValueDescriptor* value = descriptor->value(i);
    // The name must equal EnumProgramName's result exactly, including case.
    if (CorvaneKit::Network::API::Protocol::EnumProgramName(descriptor->name(), value->name()) == name) {
      // Uses the value's number, not the index i, since enum numbers need not run from 0 without
      // gaps.
      RMBI::SendGameEvent(static_cast<Type>(value->number()));
      return true;
    }
  }
  return false;
}

}  // namespace Corvane
