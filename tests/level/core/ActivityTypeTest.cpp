// The event types' names: every value from 0 to 50 reads back from its member
// name and from its decimal text; other values and texts as the server sends them.
#include <gtest/gtest.h>

#include <string>

#include "level/core/ActivityType.h"

namespace leveltest {
namespace {

using Corvane::ActivityTypeToName;
using Corvane::EActivityType;
using Corvane::ParseActivityType;

EActivityType Type(int value) { return static_cast<EActivityType>(value); }

TEST(ActivityTypeText, NamesAndDecimalValuesReadBack) {
  for (int value = 0; value <= 50; ++value) {
    const auto type = static_cast<EActivityType>(value);
    EXPECT_EQ(ParseActivityType(ActivityTypeToName(type)), type) << value;
    EXPECT_EQ(ParseActivityType(std::to_string(value)), type) << value;
  }
  EXPECT_EQ(ActivityTypeToName(Type(23)), "OPS_EVENT_TYPE_XMAS_SNOW");
  EXPECT_EQ(ActivityTypeToName(Type(77)), "77");
  EXPECT_EQ(ParseActivityType("77"), Type(77)) << "a type newer than this build";
  EXPECT_EQ(ParseActivityType("-3"), Type(-3));
  for (const char* bad : {"", "-", "+", "1.5", "0x10", "99999999999", " 12", "12 ", "None", "OPS_EVENT_TYPE_spring"})
    EXPECT_FALSE(ParseActivityType(bad).has_value()) << bad;
}

}  // namespace
}  // namespace leveltest
