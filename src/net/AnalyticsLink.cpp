/*
 * Hands analytics reports to replaceable functions kept in one shared Hooks object, or warns and
 * drops the report when the function is empty.
 */
#include "net/AnalyticsLink.h"

#include <utility>

#include "engine/Seam.h"

namespace CorvaneKit::Network::API::AnalyticsLink {
namespace {

// Constructed on first use, so SetHooks works during static initialisation whatever the order of
// the units.
Hooks& Slot() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void SetHooks(Hooks hooks) { Slot() = std::move(hooks); }
const Hooks& CurrentHooks() { return Slot(); }

void SendCommonGameEvent(GameEventType type, const std::vector<std::string>& args) {
  if (const auto& hook = Slot().sendCommonGameEvent) hook(type, args);
  else engine::WarnSeamUnfilled("AnalyticsLink::SetHooks (sendCommonGameEvent)", "the game event is not reported");
}

void SendException(const std::exception& error, std::string_view where) {
  if (const auto& hook = Slot().sendException) hook(error, where);
  else engine::WarnSeamUnfilled("AnalyticsLink::SetHooks (sendException)", "the exception is not reported");
}

}  // namespace CorvaneKit::Network::API::AnalyticsLink
