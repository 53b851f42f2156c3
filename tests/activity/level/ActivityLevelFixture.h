/*
 * Gives a test an event object it fully controls: plain public fields supply the answers, and
 * other fields keep what the code under test passed in. One TestEvent acts as level event, model
 * and configuration manager at once, and lends out its TestSource member as the level source. A
 * test installs the event in a slot, sets its fields, builds a level of the matching type, calls
 * ActivityUtils and then reads the recording fields. Slots and avatar tables are reached through
 * static functions and outlast a test, so the fixture clears them on both sides of it.
 */
#pragma once
// Fixture of the level hook tests: the level boot (save, analytics, the
// sample configuration of world 1), clean hook state, levels built on the
// real LevelCollection, and a programmable event that stands in for the
// seasonal events that are not built (it records what the hooks asked).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/level/ActivityUtils.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "level/core/ActivitySpriteConfig.h"
#include "level/core/ActivityType.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/AvatarConfig.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"

namespace activityleveltest {

using namespace Corvane;
using Slot = ActivityLevelSlot;
using EActivityType = CorvaneKit::Storage::EActivityType;  // not the global forward declaration

// Casts without a range check, so a test can form a value that has no enumerator. Type(0) is the
// default type of Level() and stands for an ordinary level.
inline EActivityType Type(int value) { return static_cast<EActivityType>(value); }

// Level data of a stand-in event: whatever the test puts in.
class TestSource : public IActivityLevelSource {
 public:
  // Notes the id before answering, so a test can check which map was asked for; a later call
  // overwrites it. The answer is null until the test fills set.
  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) override {
    askedMap = mapId;
    return set;
  }
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int) override { return world; }
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int, int) override { return worldMap; }
  std::vector<std::shared_ptr<ActivityLevelConfig>> ActivityLevelConfigs() override { return levels; }
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int) override { return timeline; }
  // An unset optional means there is no upgrade table, which differs from a table that is present
  // but empty.
  std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int) override { return upgrades; }
  std::vector<std::shared_ptr<LevelConfig>> LevelConfigList() override { return levelRows; }
  std::vector<std::shared_ptr<ActivitySpriteConfig>> SpriteConfigList() override { return sprites; }
  bool IsLevelInConfig(int) override { return inConfig; }
  // Both bundle getters answer from the same field, so one assignment serves the map list and the
  // game scene list.
  std::optional<std::vector<std::string>> AllResInMap() override { return bundles; }
  std::optional<std::vector<std::string>> AllResInGameScene() override { return bundles; }
  int ActivityMapId() override { return rogueMapId; }
  int ActivityWorldId() override { return rogueWorldId; }

  std::shared_ptr<const MapConfigSet> set;
  std::shared_ptr<Config::WorldConfig> world;
  std::shared_ptr<Config::WorldMapConfig> worldMap;
  std::vector<std::shared_ptr<ActivityLevelConfig>> levels;
  std::shared_ptr<Config::TimelineConfig> timeline;
  std::optional<std::map<std::string, int>> upgrades;
  std::vector<std::shared_ptr<LevelConfig>> levelRows;
  std::vector<std::shared_ptr<ActivitySpriteConfig>> sprites;
  bool inConfig = false;
  std::optional<std::vector<std::string>> bundles;
  int rogueMapId = 0, rogueWorldId = 0;
  int askedMap = 0;
};

// A stand-in event with its model and configuration faces.
class TestEvent : public IActivityLevelEvent, public ActivityModelInterface, public ActivityConfigManagerInterface {
 public:
  explicit TestEvent(EActivityType t, bool isOpened = true) : type(t), opened(isOpened) {}

  // The level face.
  EActivityType ActivityType() const override { return type; }
  // Independent of rewardPeriod, so a test can build an event that is closed but still in its
  // reward period.
  bool IsActivityOpened() const override { return opened; }
  bool IsInRewardPeriod() const override { return rewardPeriod; }
  // The event is its own model, so a test can compare a looked-up model with Model() by pointer.
  // The pointer owns nothing and dies with the event.
  ActivityModelInterface* Model() override { return this; }
  ActivityConfigManagerInterface* ConfigManager() override { return this; }
  std::vector<std::string> AvatarNames() const override { return avatars; }
  std::string GetResFolder() const override { return resFolder; }
  std::string GetLoadingResPath() const override { return loadingArt; }
  // Points into this object, so it must not outlive the event. Clearing hasSource gives an event
  // without level data.
  IActivityLevelSource* LevelSource() override { return hasSource ? &source : nullptr; }
  // Records the request before answering, so a window that is refused through takesWindows still
  // shows up in windows.
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection*) override {
    windows.push_back(window);
    return takesWindows;
  }
  std::optional<SubLevelContinueConfig> SubLevelContinue() override { return continues; }
  // Accepts the offer but runs nothing: the ok action is kept for the test to call later, and the
  // other callback is dropped. A second offer replaces the stored action.
  bool OpenSubLevelMoreguest(const SubLevelContinueConfig&, std::function<void()> ok, std::function<void()>,
                             LevelCollection*) override {
    okAction = std::move(ok);
    ++offers;
    return true;
  }
  // Turns the placement into text so that all three values compare as one vector; a new call
  // replaces the old record.
  bool OpenActivityMoreguest(LevelCollection*, int placement, const std::string& data1,
                             const std::string& data2) override {
    moreguest = {std::to_string(placement), data1, data2};
    return true;
  }
  void AddCurLvRewardNum(int num) override { rewards.push_back(num); }
  int GetPlayerScore(int) override { return playerScore; }
  ActivityLevelAnalytics LevelAnalytics(LevelCollection*) override { return analytics; }

  // The model face.
  bool IsGalleryUnlocked() override { return false; }
  void Prepare2PlayLevel(LevelCollection&, bool isOpened) override { prepared.push_back(isOpened); }
  void SaveResult(LevelCollection&) override { ++saved; }

  // The configuration face.
  void InitConfigs(const std::string&) override {}
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return npcs; }
  ActivityCurrencyType CurrencyType() const override { return currency; }
  // Hands out a fresh copy per call, so a caller that changes the row leaves the field as it was.
  // Null means that no row is configured.
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection&) override {
    return probability ? std::make_shared<ActivityLevelProbability>(*probability) : nullptr;
  }

  EActivityType type;
  bool opened = true;
  bool rewardPeriod = false;
  std::vector<std::string> avatars;
  std::string resFolder;
  std::string loadingArt;
  bool hasSource = true;
  TestSource source;
  bool takesWindows = true;
  std::vector<ActivityLevelWindow> windows;
  std::optional<SubLevelContinueConfig> continues;
  std::function<void()> okAction;
  int offers = 0;
  std::vector<std::string> moreguest;
  std::vector<int> rewards;
  int playerScore = 0;
  ActivityLevelAnalytics analytics;
  std::vector<bool> prepared;
  int saved = 0;
  std::vector<std::shared_ptr<ActivityNPCList>> npcs;
  ActivityCurrencyType currency = ActivityCurrencyType::FreeToken;
  std::optional<ActivityLevelProbability> probability;
};

class ActivityLevelFixture : public testsupport::WorldTest {
 protected:
  // The base set-up comes first, and the static state is cleared before the boot so that the
  // clearing cannot undo anything the boot puts there.
  void SetUp() override {
    WorldTest::SetUp();
    ActivityUtils::ResetForTests();
    AvatarConfig::Clear();
    testsupport::BootLevelServices(0);
  }
  // Clears before the base tear-down, so the events are released while the base fixture is still
  // set up.
  void TearDown() override {
    ActivityUtils::ResetForTests();
    AvatarConfig::Clear();
    WorldTest::TearDown();
  }

  // Installs a stand-in event into its slot; the fixture keeps it alive.
  TestEvent& Install(Slot slot, EActivityType type, bool opened = true) {
    // The local pointer ends with this function, so the returned reference relies on the share
    // handed to the slot. Do not use it after ResetForTests or after the slot gets another event.
    auto event = std::make_shared<TestEvent>(type, opened);
    ActivityUtils::SetLevelEvent(slot, event);
    return *event;
  }

  // A real level of the sample map (1011: 90 s, a coin goal) as the level of `type`.
  static std::unique_ptr<LevelCollection> Level(EActivityType type = Type(0), int levelId = 1011, bool sub = false,
                                                int activityLevelId = 1) {
    // Both boost lists are empty, so the level starts without boosts. The test owns the level and
    // passes raw pointers to the hooks.
    return std::make_unique<LevelCollection>(levelId, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{},
                                             activityLevelId, type, sub);
  }

  static ActivityLevelProbability Probability(float probability, float timeCoefficient,
                                              std::vector<int> bellExpectation = {}) {
    ActivityLevelProbability row;
    row.Probability = probability;
    row.TimeCoefficient = timeCoefficient;
    row.BellExpectation = std::move(bellExpectation);
    // The same range goes into all rows made here, so tests vary the three parameters alone.
    row.LevelRange = std::vector<int>{0, -1};
    return row;
  }
};

}  // namespace activityleveltest
