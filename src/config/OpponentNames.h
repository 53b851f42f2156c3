#pragma once
// The table of simulated opponents' names that the competitions share: 157
// texts "<gender>,<first name> <last name>" (72 "female" first, then 85
// "male"), built once per process in table order. It is one process-wide
// list: a feature that draws names may remove them, and they are then gone
// for every other feature as well, until a world reset puts the whole table
// back. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

struct OpponentNames {
  // Separator of a table text's gender and display name.
  static constexpr char playerSplit = ',';
  // The shared list.
  static std::vector<std::string>& Players();
  // The display name of a table text (the piece after the separator); the
  // whole text when it has no separator.
  static std::string DisplayName(std::string_view entry);
};

}  // namespace Corvane
