#pragma once
// Reading the query of a link that came from outside the app. Each name and
// value is percent-unescaped ("+" is a space) and checked before anything
// acts on it: a query that is too long, holds a broken escape, is not UTF-8
// or holds control characters, or has a name outside [A-Za-z0-9_.-], is
// refused as a whole.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/Utils.h"

namespace Corvane {

class DeepLinkQuery {
 public:
  static constexpr std::size_t kMaxQueryLength = 4096;

  // The unescaped pairs of the text after the first "?" (all of it without
  // one), in order; nothing when the query is refused (`error` says why).
  static std::optional<CorvaneKit::NameValueCollection> Parse(std::string_view query,
                                                              std::string* error = nullptr);
  // Percent-unescapes one component; nothing for a broken escape or bytes
  // that are not UTF-8.
  static std::optional<std::string> Unescape(std::string_view text);
};

}  // namespace Corvane
