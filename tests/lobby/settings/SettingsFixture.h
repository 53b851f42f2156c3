#pragma once
// Fixture of the settings tests: the level boot (an empty save, analytics,
// the sample configuration), a Loading scene state that records each entry,
// the game events queued for analytics, and a restart of the save and the
// settings as a new process would do it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "app/AudioManager.h"
#include "app/SceneFsm.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/QueuedAnalytics.h"
#include "support/game/SceneRecorders.h"
#include "ui/UIManager.h"
#include "world/SetModel.h"

namespace settingstest {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

struct SentEvent {
  RMBI::BiEventRM9::GameEventType type;
  std::string data1, data2;
};

class SettingsFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(0);
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    SceneFsm::SetStateFactory(SceneType::Loading,
                              [this] { return std::make_unique<testsupport::RecordingLoading>(&loadingEntries); });
    engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
  }
  void TearDown() override {
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    WorldTest::TearDown();
  }

  static StorageCommon& Common() { return *StorageManager::LoadedStorage<StorageCommon>(); }
  static StorageCook& Cook() { return *StorageManager::LoadedStorage<StorageCook>(); }
  static uint64_t Version() { return StorageManager::Instance()->LocalVersion(); }

  // The save is written, the process ends (the audio facade and the localizer
  // forget their state) and a new one starts as GameMain does: the storage,
  // the language match, then the settings.
  static void Restart() {
    ASSERT_TRUE(StorageManager::Instance()->SaveToLocal());
    ASSERT_TRUE(engine::Preferences::Save());
    const auto file = engine::Application::PersistentDataPath() / "preferences.sqlite";
    engine::Preferences::Close();
    Corvane::AudioManager::MusicClose(false);
    Corvane::AudioManager::SoundClose(false);
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    engine::Preferences::Open(file);
    engine::DestroyImmediate(StorageManager::Instance()->gameObject());
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Corvane::LocalizationManager::Instance().MatchLanguage();
    Corvane::SetModel::Init();
  }

  // The game events queued for the analytics server so far.
  static std::vector<SentEvent> SentGameEvents() {
    std::vector<SentEvent> events;
    for (const auto& message : testsupport::QueuedRm9Events())
      if (message.has_game_event())
        events.push_back({message.game_event().game_event_type(), message.game_event().data1(),
                          message.game_event().data2()});
    return events;
  }
  static std::vector<SentEvent> EventsOf(RMBI::BiEventRM9::GameEventType type) {
    std::vector<SentEvent> out;
    for (const auto& e : SentGameEvents())
      if (e.type == type) out.push_back(e);
    return out;
  }

  static engine::Transform* Find(engine::Component* window, const std::string& path) {
    return window ? window->gameObject()->transform()->Find(path) : nullptr;
  }
  static bool Shown(engine::Transform* t) { return t && t->gameObject()->ActiveInHierarchy(); }
  static std::string TextOf(engine::Transform* t) {
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<no text>");
  }
  // A tap on the button at `path`, then the frame that runs its action.
  static void Tap(engine::Component* window, const std::string& path) {
    engine::Transform* t = Find(window, path);
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << "no button at " << path;
    button->Press();
    Step(2);
  }
  static bool IsOpen(const std::string& path) { return Corvane::UIManager::Instance()->IsWindowOpen(path); }

  std::vector<ObjectArray> loadingEntries;
};

}  // namespace settingstest
