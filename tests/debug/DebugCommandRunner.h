#pragma once
// Runs one command of a built command list by its title, as a tap with the
// two input texts would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/DebugModel.h"

namespace debugtest {

inline void RunCommand(const std::vector<Corvane::DebugCfg>& list, const std::string& title,
                       const std::string& a = "", const std::string& b = "") {
  for (const auto& c : list)
    if (c.TitleStr == title) return c.ClickCallBack(a, b);
  ADD_FAILURE() << "no command " << title;
}

}  // namespace debugtest
