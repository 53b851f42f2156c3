#pragma once
// The activity framework's check of an offer row's paired opening conditions
// (true when every condition holds), which the energy bundle and the
// more-guests bundle ask. The activity framework sets it when it installs.
// Until then a row without conditions passes, and a row with any condition
// fails: the condition is unknown without the framework (one warning).
// Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace Corvane {

struct OfferOpenCheck {
  using Check = std::function<bool(const std::vector<int>& openType, const std::vector<int>& openTypeParam,
                                   const std::string& logTitle, bool log)>;
  // Null restores the default.
  static void Set(Check check);
  static bool Run(const std::vector<int>& openType, const std::vector<int>& openTypeParam,
                  const std::string& logTitle, bool log);
};

}  // namespace Corvane
