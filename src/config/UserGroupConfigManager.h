#pragma once
// Sends the segmentation-config request for the config hub: the server names
// a user group per configuration module and sends that group's data. Every
// group named is recorded in the save (StorageCommon.remoteGroupIdDatas) and
// reported to analytics, in the reply's order; a failure is reported too and
// answers false.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Singleton.h"

// Protocol messages, declared at the top level (no schema package).
class SGetSegmentationConfig;
namespace CorvaneKit::Network::API::Protocol {
using ::SGetSegmentationConfig;
}  // namespace CorvaneKit::Network::API::Protocol

namespace CorvaneKit::Network::RemoteConfig {

class UserGroupConfigManager : public Manager<UserGroupConfigManager> {
 public:
  // success, and the reply on success (nullptr on failure).
  using Callback = std::function<void(bool, const CorvaneKit::Network::API::Protocol::SGetSegmentationConfig*)>;

  // The named modules, groups left to the server; the reply's campaign type
  // code is stored too.
  void Request(const std::vector<std::string>& configNames, Callback callback, bool onlyGroupConfig);
  // The given modules in the given groups, in order; nothing is sent, and the
  // callback never runs, for an empty list.
  static void Request(const std::vector<std::pair<std::string, std::uint32_t>>& configs, Callback callback,
                      bool onlyGroupConfig);
};

// The reply's (module id, group) pairs of group_id_data in the order its wire
// bytes `replyBytes` list them: a map keeps no order, the bytes do. A module
// sent twice stands where it came first, with the map's group (the later one).
// Bytes that do not list exactly the map's modules (unreadable ones) are
// logged, and the pairs follow in module id order.
std::vector<std::pair<std::string, std::uint32_t>> GroupsInReplyOrder(
    const CorvaneKit::Network::API::Protocol::SGetSegmentationConfig& reply, std::string_view replyBytes);

}  // namespace CorvaneKit::Network::RemoteConfig
