/*
 * Opens the failed and retry windows over a level entered in the Game state, and reads back what
 * they showed and where they led. A test calls EnterWorldLevel first, because OpenFailed and
 * OpenRetry hand the window whatever Level() returns at that moment. A way out that changes scene
 * ends as an entry in loadingEntries, which GameEntries and WorldEntries filter by target scene.
 * The static helpers find widgets by layout path and report that path when the node or component
 * is missing.
 */
#pragma once
// Fixture of the failed and retry windows: a level of the sample map loaded in
// the Game state (the level driver's fixture), the window services recorded
// (ads, guides, events, store), the current world's models built, a scene
// state machine whose Loading state records what it is entered with, and a
// count of the level-end events ("LEVEL_RESULT") the windows send.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "config/ConfigSources.h"
#include "config/LocaleConfigManager.h"
#include "economy/currency/EconomyClock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/ui/LevelFailedUIController.h"
#include "level/ui/LevelRetryController.h"
#include "support/game/RecordingLevelUi.h"
#include "support/game/SceneRecorders.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"

#include "level/driver/LevelDriverTest.h"

namespace levelendtest {

using namespace Corvane;

using testsupport::KeptLog;
using testsupport::RecordingLoading;

// Calls are only counted, nothing is opened, so a test sees that the window chose the event's way
// out by a counter going up. The express event always reads as not running.
class RecordingFailedEvents final : public ILevelFailedEvents {
 public:
  void ResetSaveWinCounts() override { ++streakResets; }
  bool IsExpressCompeteRunning() override { return false; }
  void OpenXmasBellRetry(LevelCollection*) override { ++xmasRetries; }
  void EnterBellActivityScene(bool) override { ++bellScenes; }
  int streakResets = 0, xmasRetries = 0, bellScenes = 0;
};

class LevelEndWindowTest : public leveldrivertest::LevelDriverTest {
 protected:
  void SetUp() override {
    LevelDriverTest::SetUp();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // The lambda reads clockMs at each call, so a test moves the economy's time by adding to the
    // member; running frames does not change it.
    Economy::SetClock([this] { return clockMs; });
    // All levels count as unlocked unless a test sets its own check before it opens the window.
    Config::SetLevelUnlockedCheck([](int) { return true; });
    // Cleared first, so that this fixture's recorder is the one registered when the window reports
    // a failure.
    ILevelFailedEvents::Clear();
    ILevelFailedEvents::Add(&failedEvents);
    // Each Loading state made writes into the same loadingEntries, so entries add up over a test
    // until it clears them.
    SceneFsm::SetStateFactory(SceneType::Loading,
                              [this] { return std::make_unique<RecordingLoading>(&loadingEntries); });
    engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
    levelResultToken = EventDispatcher::Instance()->AddEventListener(
        "LEVEL_RESULT", [this](BaseEvent&) { ++levelResults; });
  }

  void TearDown() override {
    // The listener and the Loading factory both capture this fixture, so they are taken back
    // before it is destroyed; otherwise a later event or scene change would call into a dead
    // object.
    EventDispatcher::Instance()->RemoveEventListener("LEVEL_RESULT", levelResultToken);
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    ILevelFailedEvents::Clear();
    Config::SetLevelUnlockedCheck(nullptr);
    LevelDriverTest::TearDown();
  }

  // Enters the level and builds the models of world 1.
  void EnterWorldLevel(int levelId) {
    // The world comes before the level: with EnterLevel alone the retry window finds no
    // LevelStartModel and offers no boosts.
    ClientMgr::Instance()->EnterWorld(1);
    EnterLevel(levelId);
  }

  // Init runs after the opening and receives the current level; a window that could not be opened
  // is returned as null for the test to assert on.
  LevelFailedUIController* OpenFailed() {
    auto* window = UIManager::Instance()->OpenWindow<LevelFailedUIController>(LevelFailedUIController::kPath,
                                                                              UIWindowType::Normal);
    if (window) window->Init(Level());
    return window;
  }

  // Leaves IsRetryUINow as it is. The flag decides whether playing again happens in place or
  // through Loading, so the caller sets it beforehand.
  LevelRetryController* OpenRetry() {
    auto* window =
        UIManager::Instance()->OpenWindow<LevelRetryController>(LevelRetryController::kPath, UIWindowType::Normal);
    if (window) window->Init(Level());
    return window;
  }

  // Frames of the engine and the level, `seconds` long.
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  static engine::GameObject* Node(UIWindow* window, const std::string& path) {
    return window->gameObject()->Find(path);
  }
  // Reads the node's own active flag, so a child of a hidden parent can still count as shown. A
  // missing node fails the test even under EXPECT_FALSE, which would otherwise pass on a mistyped
  // path.
  static bool Shown(UIWindow* window, const std::string& path) {
    engine::GameObject* go = Node(window, path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->ActiveSelf();
  }
  static std::string TextOf(UIWindow* window, const std::string& path) {
    engine::GameObject* go = Node(window, path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    return text ? text->text() : std::string();
  }
  // The ASSERT leaves only this helper, so the calling test runs on after a missing button.
  static void Tap(UIWindow* window, const std::string& path) {
    engine::GameObject* go = Node(window, path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }

  // The game state entries the Loading state was handed, in order.
  std::vector<EnterGameParm> GameEntries() const {
    std::vector<EnterGameParm> found;
    // An entry holds the target scene first and its parameter second. The pointer form of any_cast
    // gives null for another parameter type, so such an entry is passed over instead of throwing.
    for (const auto& objs : loadingEntries)
      if (objs.size() > 1 && std::any_cast<SceneType>(objs[0]) == SceneType::Game)
        if (const auto* p = std::any_cast<EnterGameParm>(&objs[1])) found.push_back(*p);
    return found;
  }
  std::vector<::EnterWorldParm> WorldEntries() const {
    std::vector<::EnterWorldParm> found;
    for (const auto& objs : loadingEntries)
      if (objs.size() > 1 && std::any_cast<SceneType>(objs[0]) == SceneType::World)
        if (const auto* p = std::any_cast<::EnterWorldParm>(&objs[1])) found.push_back(*p);
    return found;
  }

  int64_t clockMs = kNow;
  testsupport::RecordingLevelUi ui;
  RecordingFailedEvents failedEvents;
  std::vector<ObjectArray> loadingEntries;
  int levelResults = 0;
  EventListenerToken levelResultToken{};
};

}  // namespace levelendtest
