/*
 * Builds small game configurations for tests and reads back the analytics they cause. World and
 * map data take the long way: JSON text goes into a scratch directory, the resource roots are
 * pointed there, and the config managers parse it as they would any resource. Round and reward
 * rows skip the files and replace the tables in the game config manager directly. On the way out,
 * queued events are flushed to the preferences, decoded there and filtered by payload type.
 */
#pragma once
// Fixture for the level, upgrade and reward helpers over a base fixture that
// brings the save and the analytics sender: configuration written as files
// into a scratch resource root (worlds and maps go through their loaders) or
// set as tables (rounds, rewards, shop), and readers of the analytics sent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analytics/BIManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "support/engine/WorldTest.h"

namespace commonutilstest {

namespace Protocol = CorvaneKit::Network::API::Protocol;

// Base must supply SetUp and TearDown. A test class that overrides SetUp has to call this one
// before writing files or loading worlds, because root is an empty path until then.
template <class Base>
class CommonUtilsFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    root = engine::Application::PersistentDataPath() / "commonutils-fixture";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    UseRoot();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    // Installed after the base set-up, so log holds nothing that was logged during it.
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    Base::TearDown();
    std::filesystem::remove_all(root);
  }

  void UseRoot() {
    engine::Resources::Reset();
    // The fixture creates no "none" directory, so a built-in resource can't stand in for a file
    // the test did not write.
    engine::Resources::SetBuiltInRoot(root / "none");
    engine::Resources::SetDownloadedRoot(root);
  }
  // The path is relative to root, without its extension, and may contain folders. An existing file
  // is overwritten.
  void Write(const std::string& path, const std::string& text) {
    auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // resources are set up again.
    std::ofstream(file) << text;
    UseRoot();
  }

  // Worlds in order, each with its maps; every map gets its minimum-demand
  // file from `maps` (level rows, foods, regions, upgrades), then all load.
  void LoadWorlds(const std::vector<std::pair<int, std::vector<int>>>& worlds, const std::map<int, std::string>& maps) {
    std::string list, members;
    for (size_t i = 0; i < worlds.size(); ++i) {
      list.append(i ? "," : "").append("{\"WorldId\": ").append(std::to_string(worlds[i].first)).append("}");
      std::string rows;
      for (size_t m = 0; m < worlds[i].second.size(); ++m)
        rows.append(m ? "," : "").append("{\"MapId\": ").append(std::to_string(worlds[i].second[m])).append("}");
      // The key follows the position in the list, not the world's id: {{1, {1, 2}}, {5, {3}}}
      // gives "world1" with maps 1 and 2, and "world2" with map 3. Each member brings its own
      // leading comma, so an empty list still yields valid JSON.
      members.append(", \"world").append(std::to_string(i + 1)).append("\": [").append(rows).append("]");
    }
    Write(Corvane::WorldConfigManager::kPath, "{\"worlds\": [" + list + "]" + members + "}");
    for (const auto& [map, text] : maps) Write(Corvane::MapConfigSet::MinimumDemandPath(map), text);
    // Both managers read the files written above, so the writes come first. The maps are
    // initialised for the first world listed, or for 1 when there is none.
    Corvane::WorldConfigManager::Instance()->InitConfigs();
    Corvane::MapConfigManager::Instance()->InitConfigs(worlds.empty() ? 1 : worlds.front().first, true);
  }
  // {"level": [...]} with one row per id.
  static std::string Levels(const std::vector<int>& ids, const std::string& extraTables = "") {
    // extraTables is pasted in after the closing bracket, so it must start with a comma when it
    // isn't empty.
    std::string rows;
    for (size_t i = 0; i < ids.size(); ++i) rows += (i ? "," : "") + std::string("{\"LevelId\": ") + std::to_string(ids[i]) + "}";
    return "{\"level\": [" + rows + "]" + extraTables + "}";
  }
  // Every level of a map: level numbers 1..count, sub-levels 1..3.
  static std::vector<int> MapLevels(int map, int count) {
    // Map 2 with count 1 gives 2011, 2012 and 2013. Ids stay within the map's own thousand up to
    // level 99 (2993).
    std::vector<int> ids;
    for (int level = 1; level <= count; ++level)
      for (int sub = 1; sub <= 3; ++sub) ids.push_back(map * 1000 + level * 10 + sub);
    return ids;
  }

  struct Round {
    int id;
    std::string range;
    int keys, map, world;
  };
  static void SetRounds(const std::vector<Round>& rounds) {
    // The whole table is replaced, so rows from an earlier call are gone; fields not copied here
    // keep their defaults.
    Corvane::Config::Rows<Corvane::Config::RoundConfig> rows;
    for (const Round& r : rounds) {
      auto row = std::make_shared<Corvane::Config::RoundConfig>();
      row->Id = r.id;
      row->LevelRegion = r.range;
      row->UnlockFragmentCount = r.keys;
      row->MapId = r.map;
      row->WorldId = r.world;
      rows.push_back(row);
    }
    Corvane::GameConfigManager::Instance()->RoundConfigs = rows;
  }

  struct Reward {
    int id, type;
    std::string name;
    int boostId = 0;
    std::string image = "icon";
    std::string atlas = "UICommon/UICommon";
  };
  static void SetRewards(const std::vector<Reward>& rewards) {
    Corvane::Config::Rows<Corvane::Config::RewardsConfig> rows;
    for (const Reward& r : rewards) {
      auto row = std::make_shared<Corvane::Config::RewardsConfig>();
      row->Id = r.id;
      row->Type = r.type;
      row->Name = r.name;
      row->BoostId = r.boostId;
      row->Image = r.image;
      row->AtlasPath = r.atlas;
      rows.push_back(row);
    }
    Corvane::GameConfigManager::Instance()->RewardsConfigs = rows;
  }

  // The analytics envelopes queued so far, oldest first.
  static std::vector<Protocol::BiEvent> Sent() {
    // Flushes the queue to the preferences first, since events are read only from there. A missing
    // key, bad Base64 and an unparsable backup all give an empty list.
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<Protocol::BiEvent> events;
    if (!engine::Preferences::HasKey(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY)) return events;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    Protocol::CSendEvents backup;
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return events;
    for (const Protocol::BiEvent& e : backup.bi_events()) events.push_back(e);
    return events;
  }
  // The payload type is checked before parsing because protobuf bytes carry no type and may parse
  // as a different message.
  static std::vector<Protocol::BiEventRM9::MonetizationIAPEvent> Purchases() {
    std::vector<Protocol::BiEventRM9::MonetizationIAPEvent> out;
    for (const Protocol::BiEvent& e : Sent()) {
      Protocol::BiEventRM9 event;
      if (e.payload_type() == "BiEventRM9" && event.ParseFromString(e.payload()) && event.has_monetization_i_a_p_event())
        out.push_back(event.monetization_i_a_p_event());
    }
    return out;
  }
  static std::vector<Protocol::BiEventCommon::ErrorEvent> Errors() {
    std::vector<Protocol::BiEventCommon::ErrorEvent> out;
    for (const Protocol::BiEvent& e : Sent()) {
      Protocol::BiEventCommon event;
      if (e.payload_type() == "BiEventCommon" && event.ParseFromString(e.payload()) && event.has_error_event())
        out.push_back(event.error_event());
    }
    return out;
  }

  std::filesystem::path root;
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

}  // namespace commonutilstest
