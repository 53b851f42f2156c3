// The debug menu's catalogue of tabs, and the lenient number reading its
// commands share.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "debug/DebugModel.h"

namespace debugcataloguetest {
namespace {

using Corvane::DebugInputError;
using Corvane::DebugInput::Int;
using Corvane::DebugInput::TryInt;

TEST(DebugLenientInputTest, BlanksAndOneSignAroundAWhole32BitDecimal) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const std::vector<Case> cases = {
      {"12", 12},
      {"  12\t", 12},
      {"\n-3 ", -3},
      {"+4", 4},
      {" +0 ", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1 2", std::nullopt},
      {"2.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"0x10", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"++5", std::nullopt},
      {"- 5", std::nullopt},
      {"5x", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(TryInt(c.text), c.value);
    if (c.value) {
      EXPECT_EQ(Int(c.text), *c.value);
    } else {
      EXPECT_THROW(Int(c.text), DebugInputError);
    }
  }
}

}  // namespace
}  // namespace debugcataloguetest
