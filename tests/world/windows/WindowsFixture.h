/*
 * Gives each window test its own temporary folder of sprite atlases, registered as the engine's
 * download root, and helpers to find, read and press the nodes of a window. The atlases are
 * written before the root is registered, and the folder is removed only after the base teardown.
 * Lookups accept null, so a wrong path shows up as a failed comparison instead of a crash.
 * Analytics events are read back from the local backup in the preferences.
 */
#pragma once
// Fixture of the world windows' tests: the world progress fixture (sample
// world 1, entered), a resource root of test atlases (named sprites without
// pictures) so that the sprites a window picks can be read back, and the game
// events sent to analytics so far.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../ProgressFixture.h"
#include "analytics/BIManager.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"

namespace worldtest {

struct SentEvent {
  RMBI::BiEventRM9::GameEventType type;
  std::string data1, data2;
};

class WindowsFixture : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    // Process id and test name keep the folders of parallel runs and of different tests apart.
    root_ = std::filesystem::temp_directory_path() /
            ("windows_test_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_);
    WriteAtlas("World1FgAtlas/World1FgAtlas", {"map_unlock_1", "map_unlock_2"});
    WriteAtlas("UICommon/UICommon", {"icon_gem", "icon_coin_world1", "icon_energy", "icon_infinity_energy",
                                     "icon_boost_supercook"});
    engine::Resources::SetDownloadedRoot(root_);
  }
  void TearDown() override {
    ProgressFixture::TearDown();
    // With an error code given, a failed removal is ignored instead of throwing out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  void WriteFile(const std::string& path, const std::string& text) {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(file) << text;
  }
  // For the names a and b it writes {"sprites": [{"name": "a", "size": [64, 64]}, {"name": "b",
  // "size": [64, 64]}]}. Names go in unescaped, so they must not contain quotes or backslashes.
  void WriteAtlas(const std::string& path, const std::vector<std::string>& names) {
    std::string json = "{\"sprites\": [";
    for (size_t i = 0; i < names.size(); ++i)
      json += (i ? ", " : "") + std::string("{\"name\": \"") + names[i] + "\", \"size\": [64, 64]}";
    WriteFile(path + ".json", json + "]}");
  }

  // The game events queued for the analytics server so far.
  static std::vector<SentEvent> SentGameEvents() {
    using namespace CorvaneKit::Network::API::Protocol;
    // Forces the queue into the preferences first, since that copy is what gets decoded below. A
    // backup that cannot be decoded or parsed yields an empty list.
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<SentEvent> events;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    CSendEvents backup;
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return events;
    for (const BiEvent& e : backup.bi_events()) {
      BiEventRM9 message;
      if (e.payload_type() == "BiEventRM9" && message.ParseFromString(e.payload()) && message.has_game_event())
        events.push_back({message.game_event().game_event_type(), message.game_event().data1(),
                          message.game_event().data2()});
    }
    return events;
  }
  static int Count(const std::vector<SentEvent>& events, RMBI::BiEventRM9::GameEventType type,
                   const std::string& data1) {
    int n = 0;
    // Adds 1 for a match on type and first data field; the second field is not compared.
    for (const auto& e : events) n += e.type == type && e.data1 == data1;
    return n;
  }

  static engine::Transform* Find(engine::Component* window, const std::string& path) {
    return window ? window->gameObject()->transform()->Find(path) : nullptr;
  }
  // A missing node also counts as not shown, so a false result does not prove that the path
  // exists.
  static bool Shown(engine::Transform* t) { return t && t->gameObject()->ActiveInHierarchy(); }
  static std::string SpriteOf(engine::Transform* t) {
    auto* image = t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
    return image ? image->SpriteName() : std::string("<no image>");
  }
  static std::string TextOf(engine::Transform* t) {
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<no text>");
  }
  static void Tap(engine::Transform* t) {
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << "no button to tap";
    button->Press();
  }

 private:
  std::filesystem::path root_;
};

}  // namespace worldtest
