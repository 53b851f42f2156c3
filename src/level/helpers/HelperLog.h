#pragma once
// How the level helpers report bad configuration: to the engine's log (the
// SDK's facade is silent in this build), once per fault key, so a broken row
// read every frame or every order does not flood the log. A world reset
// (tests) forgets which keys were reported.
#include <string>
#include <string_view>

#include "sdk/DebugUtil.h"

namespace Corvane::HelperLog {

// Logs `message` as an error unless `key` was reported before.
void ErrorOnce(std::string_view key, const std::string& message);

template <class... A>
void ErrorOnce(std::string_view key, std::string_view format, const A&... args) {
  const CorvaneKit::FormatArg list[] = {CorvaneKit::FormatArg::From(args)...};
  ErrorOnce(key, CorvaneKit::FormatComposite(format, list));
}

}  // namespace Corvane::HelperLog
