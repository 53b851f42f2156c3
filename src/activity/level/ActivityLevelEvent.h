#pragma once
// How an event takes part in levels. The level hooks (ActivityUtils) try the
// events in fixed roles and a fixed order; an event model fills its role by
// installing an IActivityLevelEvent into its slot when it receives its server
// entry and clears it when it goes away. A slot left empty is an event that
// does not run: every hook then takes the normal-level path.
//
// The level events (their own map, world, level rows, timelines and upgrade
// levels) also hand out an IActivityLevelSource: the data a level of theirs is
// built from. Every member has a "none" default, so an event implements only
// what its levels use. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/EActivityType.h"

namespace engine {
class GameObject;
}

namespace Corvane {

namespace Config {
class CopyConfig;
class TimelineConfig;
class WorldConfig;
class WorldMapConfig;
}  // namespace Config

class MapConfigSet;
class LevelCollection;
class ActivityLevelConfig;
class LevelConfig;
class ActivitySpriteConfig;
class ActivityModelInterface;
class ActivityConfigManagerInterface;

// The roles the level hooks know, one event model each.
enum class ActivityLevelSlot : int {
  HalloweenCandy,
  Thanksgiving,  // the flip-card event, of whichever flip-card type the server sent
  XmasSnow,
  XmasBell,
  Easter2020,
  Christmas2020,
  ExpressCompete2021,
  Halloween2021,
  Halloween2020,
  RogueLike,
  Leaderboard,
  NoDieChallenge,
  CollectionRank,
  Count
};

// The data a level of a level event is built from.
class IActivityLevelSource {
 public:
  virtual ~IActivityLevelSource() = default;
  // The event's map configuration set for a map id (the level copies it).
  virtual std::shared_ptr<const MapConfigSet> MapConfigSetOf(int /*mapId*/) { return nullptr; }
  // The event's world row and that world's entry of a map.
  virtual std::shared_ptr<Config::WorldConfig> WorldConfigOf(int /*worldId*/) { return nullptr; }
  virtual std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int /*worldId*/, int /*mapId*/) { return nullptr; }
  // The event levels ("level" section), in table order.
  virtual std::vector<std::shared_ptr<ActivityLevelConfig>> ActivityLevelConfigs() { return {}; }
  // The customer timeline and the upgrade levels (upgrade id as text) of an event level.
  virtual std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int /*activityLevelId*/) {
    return nullptr;
  }
  virtual std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int /*activityLevelId*/) {
    return std::nullopt;
  }
  // The event's level rows and super-customer rows (matched by LevelId).
  virtual std::vector<std::shared_ptr<LevelConfig>> LevelConfigList() { return {}; }
  virtual std::vector<std::shared_ptr<ActivitySpriteConfig>> SpriteConfigList() { return {}; }
  // The event level is one of the event's configured levels.
  virtual bool IsLevelInConfig(int /*activityLevelId*/) { return false; }
  // The bundles of the event's map.
  virtual std::optional<std::vector<std::string>> AllResInGameScene() { return std::nullopt; }
  virtual std::optional<std::vector<std::string>> AllResInMap() { return std::nullopt; }
  // Levels that the event generates (its own copy config and timeline).
  virtual std::shared_ptr<Config::CopyConfig> CurrentLevelConfig(int /*levelId*/, int /*activityLevelId*/) {
    return nullptr;
  }
  virtual std::shared_ptr<Config::TimelineConfig> TimelineConfigOf(int /*levelId*/, int /*activityLevelId*/) {
    return nullptr;
  }
  // The event's own world and map ids, when they come from its configuration.
  virtual int ActivityWorldId() { return 0; }
  virtual int ActivityMapId() { return 0; }
  // The map whose kitchen and assets the event's levels use (0: the map of
  // the event's own tables).
  virtual int ResourceMapId() { return 0; }
};

// The level windows an event may take over.
enum class ActivityLevelWindow : int { Pause, Completed, Failed, Exit, MoreguestClose };

// The objects an event adds to its levels.
enum class ActivityLevelObject : int {
  GameUI,            // the event level's own HUD (replaces the common one)
  SubSceneGameUI,    // the super-customer sub-level's HUD
  DeskController,    // the sub-level's desk
  LevelLoading,      // the curtain between level and sub-level
  FoodLink,          // the linked-foods marker of the order frame
  GameUITop,         // the widget at the top of the HUD
  HudPiece,          // the event's piece in the common HUD
};

// The second chances of a super-customer sub-level, from the event's configuration.
struct SubLevelContinueConfig {
  int addLifeTimes = 0;  // negative: no limit
  int addLifeCost = 0;   // diamonds
  int addLifeTime = 0;   // seconds added
};

// What an event adds to the level analytics record (absent: not reported).
struct ActivityLevelAnalytics {
  std::optional<bool> goldenTicket;
  std::optional<int> levelCount;       // the event's configured levels
  std::optional<int> reward;           // the level's reward, additions included
  std::optional<int> luckyDaysRate;    // set while lucky days run
  std::optional<int> playerScore;      // express compete: the level's score
  std::optional<std::string> buffStatus;  // active buff ids joined with ","
  std::optional<int> protectedTime;    // shield buffs consumed
};

// One event as the level hooks see it.
class IActivityLevelEvent {
 public:
  virtual ~IActivityLevelEvent() = default;
  // The event's type (for the flip-card event, the one the server sent).
  virtual CorvaneKit::Storage::EActivityType ActivityType() const = 0;
  // Running (state 1) and reward period (state 2).
  virtual bool IsActivityOpened() const = 0;
  virtual bool IsInRewardPeriod() const { return false; }
  // The model and configuration faces of the event (Prepare2PlayLevel,
  // SaveResult; the currency drop rows); null when the event has none.
  virtual ActivityModelInterface* Model() = 0;
  virtual ActivityConfigManagerInterface* ConfigManager() = 0;
  // The event's customer avatar names (NPC name followed by the type name).
  virtual std::vector<std::string> AvatarNames() const { return {}; }
  // The event's resource folder ("" when it has none).
  virtual std::string GetResFolder() const { return {}; }
  // The level data of a level event; null for events without levels of their own.
  virtual IActivityLevelSource* LevelSource() { return nullptr; }
  // The loading art of the way back to the world ("" keeps the common one).
  virtual std::string GetLoadingResPath() const { return {}; }
  // The event's own window for `window` over the level: true when it opened
  // (the caller then skips its common window). For Exit the event does its
  // own bookkeeping; true also when it then wants the way back to the world.
  virtual bool OpenLevelWindow(ActivityLevelWindow /*window*/, LevelCollection* /*lc*/) { return false; }
  // Makes one of the event's level objects from the template at `path`
  // under `parent` (the default: the template alone); null when none.
  virtual engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path,
                                                LevelCollection* lc, engine::GameObject* parent);
  // The sub-level's second chances; none when the event offers none.
  virtual std::optional<SubLevelContinueConfig> SubLevelContinue() { return std::nullopt; }
  // Opens the event's continue offer; `okAction` adds the bought time.
  virtual bool OpenSubLevelMoreguest(const SubLevelContinueConfig& /*cfg*/, std::function<void()> /*okAction*/,
                                     std::function<void()> /*exitAction*/, LevelCollection* /*lc*/) {
    return false;
  }
  // Opens the event's own second-chance offer of a lost level, with the
  // purchase analytics placement (level fail), the level id and the event level id.
  virtual bool OpenActivityMoreguest(LevelCollection* /*lc*/, int /*placement*/, const std::string& /*data1*/,
                                     const std::string& /*data2*/) {
    return false;
  }
  // The reward of a super-customer sub-level (0 when it was lost).
  virtual void AddCurLvRewardNum(int /*num*/) {}
  // The express-compete score of a level (0: none).
  virtual int GetPlayerScore(int /*levelId*/) { return 0; }
  // The event's part of the level analytics record.
  virtual ActivityLevelAnalytics LevelAnalytics(LevelCollection* /*lc*/) { return {}; }
};

}  // namespace Corvane
