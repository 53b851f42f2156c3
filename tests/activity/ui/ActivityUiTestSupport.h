#pragma once
// What the event UI tests share: a fresh world with a UI root, layouts
// written into a downloaded resource root, the server clock, and server
// entries applied through the event list so that the models take their
// state the way they do in the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/BuildPaths.h"
#include "activity/ActivityModel.h"
#include "protocol/activity.proto.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "net/APIManager.h"
#include "support/engine/WorldTest.h"

namespace activitytest {

// A day in December 2026, server milliseconds.
inline constexpr uint64_t kNow = 1'798'000'000'000ULL;
inline constexpr uint64_t kHour = 3'600'000ULL;
inline constexpr uint64_t kDay = 24 * kHour;

// One server entry of the type, without bundles, through the event list.
inline void ApplyEntry(const std::string& type, const std::string& id, uint64_t start, uint64_t end,
                       uint64_t rewardEnd, const std::string& config = {}, const std::string& subType = {},
                       bool manualEnd = false) {
  CorvaneKit::Network::API::Protocol::SGetResActivities reply;
  auto* entry = reply.add_activities();
  entry->set_activity_id(id);
  entry->set_activity_type(type);
  entry->set_start_time(start);
  entry->set_end_time(end);
  entry->set_reward_end_time(rewardEnd);
  entry->set_config(config);
  entry->set_activity_sub_type(subType);
  entry->set_manual_end(manualEnd);
  Corvane::ActivityModel::Instance()->ParseActivityServerData(reply);
}

class ActivityUiTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    root = engine::Application::PersistentDataPath() / "res";
    std::filesystem::create_directories(root);
    engine::Resources::SetDownloadedRoot(root);
    SetServerTime(kNow);
  }

  static void SetServerTime(uint64_t ms) { CorvaneKit::Network::API::APIManager::Instance()->SaveServerTime(ms); }

  // Writes `json` as the resource `path` (".json" added).
  void WriteResource(const std::string& path, const nlohmann::json& json) const {
    const auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json.dump();
  }

  static void ApplyEntry(const std::string& type, const std::string& id, uint64_t start, uint64_t end,
                         uint64_t rewardEnd, const std::string& config = {}, const std::string& subType = {},
                         bool manualEnd = false) {
    activitytest::ApplyEntry(type, id, start, end, rewardEnd, config, subType, manualEnd);
  }

  std::filesystem::path root;
};

}  // namespace activitytest
