#include "debug/DebugOfferTabs.h"

#ifndef NDEBUG

#include <string>

#include "engine/Log.h"

namespace Corvane {

std::vector<DebugCfg> BuildOfferEventTab(std::string_view title, DebugModel&) {
  static bool warned = false;
  if (!warned) {
    warned = true;
    engine::Debug::LogWarning("debug menu: the offer and event tabs have no commands yet (first: \"" +
                              std::string(title) + "\")");
  }
  return {};
}

}  // namespace Corvane

#endif  // NDEBUG
