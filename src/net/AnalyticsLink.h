#pragma once
// What the transport and the save report to analytics: common game events
// (push-socket state, profile sync, native version) and caught exceptions.
// Kept in one place so these layers name the analytics manager nowhere.
//
// The analytics manager fills the hooks as its unit loads, so the first
// report starts it as a direct call would. Unfilled, reports are dropped;
// each hook warns once.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Protocol.h"

namespace CorvaneKit::Network::API::AnalyticsLink {

using GameEventType = Protocol::BiEventCommon::CommonGameEventType;

struct Hooks {
  std::function<void(GameEventType type, const std::vector<std::string>& args)> sendCommonGameEvent;
  // An exception event per level of `error`, `where` naming the call.
  std::function<void(const std::exception& error, std::string_view where)> sendException;
};
// Replaces every hook; the current ones, for a test that swaps them.
void SetHooks(Hooks hooks);
const Hooks& CurrentHooks();

void SendCommonGameEvent(GameEventType type, const std::vector<std::string>& args = {});
void SendException(const std::exception& error, std::string_view where);

}  // namespace CorvaneKit::Network::API::AnalyticsLink
