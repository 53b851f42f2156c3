/*
 * Both Request overloads build one request message and pass it to a shared sender, which registers
 * a success and a failure handler. On success the caller's callback runs first; then each group in
 * the reply is stored in the save and reported to analytics, following the order of the reply's
 * bytes. On failure the error is reported and logged before the callback gets false.
 */
#include "config/UserGroupConfigManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analytics/BIManager.h"
#include "engine/Log.h"
#include "net/APIManager.h"
#include "protocol/WireOrder.h"
#include "protocol/remote_config.proto.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::RemoteConfig {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::BIManager;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

void Send(const P::CGetSegmentationConfig& request, UserGroupConfigManager::Callback callback, bool listForm) {
  // Two handlers capture the callback, so it is moved once into shared ownership; moving it into
  // one handler would leave the other without it.
  auto shared = std::make_shared<UserGroupConfigManager::Callback>(std::move(callback));
  APIManager::Instance()->SendWithReplyBytes<P::CGetSegmentationConfig, P::SGetSegmentationConfig>(
      request,
      [shared, listForm](const P::SGetSegmentationConfig& reply, std::string_view bytes) {
        // Runs before the groups are stored, so a callback that reads RemoteGroupIdDatas still
        // sees the earlier values.
        if (*shared) (*shared)(true, &reply);
        // Null here skips only the writes to the save; the analytics events below are still sent.
        StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
        // A request with explicit groups leaves the stored campaign type code as it was.
        if (listForm && common) common->CampaignTypeCode = reply.campaign_type_code();
        for (const auto& [module, group] : GroupsInReplyOrder(reply, bytes)) {
          if (common) common->RemoteGroupIdDatas.Set(module, group);
          BIManager::Instance().SendCommonGameEvent(
              P::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_SUCCESS, {module, std::to_string(group)});
        }
      },
      [shared](CorvaneKit::Network::API::ErrorCode, const std::string& message, const P::SGetSegmentationConfig*) {
        BIManager::Instance().SendCommonGameEvent(P::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_FAILURE,
                                                  {message});
        CorvaneKit::GameLog::LogError("### SGetSegmentationConfig response Error ###" + message);
        if (*shared) (*shared)(false, nullptr);
      });
}

}  // namespace

std::vector<std::pair<std::string, std::uint32_t>> GroupsInReplyOrder(const P::SGetSegmentationConfig& reply,
                                                                      std::string_view replyBytes) {
  const auto& groups = reply.group_id_data();
  std::vector<std::pair<std::string, std::uint32_t>> ordered;
  ordered.reserve(groups.size());
  const std::optional<std::vector<std::string>> keys =
      P::MapKeysInWireOrder(replyBytes, P::SGetSegmentationConfig::kGroupIdDataFieldNumber);
  // Equal counts do not prove equal names. With keys b, x and a map of a, b, the loop stops at x
  // with one pair against two keys, so the size check below fails and the sorted fallback runs.
  if (keys && keys->size() == groups.size()) {
    for (const std::string& module : *keys) {
      auto found = groups.find(module);
      if (found == groups.end()) break;
      ordered.emplace_back(module, found->second);
    }
    if (ordered.size() == keys->size()) return ordered;
  }
  CorvaneKit::GameLog::LogError("SGetSegmentationConfig: the order of group_id_data cannot be read from the reply; "
                                "its groups follow in module id order");
  // Replaces any pairs gathered before a mismatch. Module ids are unique in the map, so the group
  // number never decides the order.
  ordered.assign(groups.begin(), groups.end());
  std::sort(ordered.begin(), ordered.end());
  return ordered;
}

void UserGroupConfigManager::Request(const std::vector<std::string>& configNames, Callback callback,
                                     bool onlyGroupConfig) {
  P::CGetSegmentationConfig request;
  for (const std::string& name : configNames) request.add_config_key(name);
  request.set_only_group_config(onlyGroupConfig);
  Send(request, std::move(callback), true);
}

void UserGroupConfigManager::Request(const std::vector<std::pair<std::string, std::uint32_t>>& configs,
                                     Callback callback, bool onlyGroupConfig) {
  if (configs.empty()) return;
  P::CGetSegmentationConfig request;
  for (const auto& [module, group] : configs) {
    // The key list carries the caller's order, which the map beside it does not; for a module
    // given twice, the map holds the later group.
    request.add_config_key(module);
    (*request.mutable_config_group_id())[module] = group;
  }
  request.set_only_group_config(onlyGroupConfig);
  Send(request, std::move(callback), false);
}

}  // namespace CorvaneKit::Network::RemoteConfig
