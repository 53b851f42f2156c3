#pragma once
// The model of one level being played: its configuration rows, a private copy
// of the map's configuration set (the level may change rows without touching
// the shared tables), the upgrade level of every food and desk area, the
// level's boosts, its score keeper and timers, and the references through which
// every in-level part reaches the others. The level driver makes one per level
// and one per bonus sub-level; a retry resets it in place.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/EActivityType.h"
#include "config/MapConfig.h"
#include "economy/LevelEnums.h"

namespace Corvane {
namespace Config {
class CopyConfig;
class TimelineConfig;
class CustomerTypeConfig;
class ComboConfig;
class BoostConfig;
class WorldConfig;
class WorldMapConfig;
}  // namespace Config

class DeskController;
class ICustomerManager;
class IGameUIController;
class SceneFsmGame;
class ComboManager;
class LevelResult;
class ILevelBuffs;
class LevelConfig;
class ActivitySpriteConfig;

using EActivityType = CorvaneKit::Storage::EActivityType;

// The event type's enumerator name ("OPS_EVENT_TYPE_HALLOWEEN2020"); "NONE" for 0.
std::string ActivityTypeName(EActivityType type);

class LevelCollection {
 public:
  enum class SubLevelState : int { None = 0, Win = 1, Fail = 2 };

  LevelCollection(int levelId, std::vector<BoostTypeEnum> boosts, std::vector<BoostTypeEnum> freeBoosts,
                  int activityLvId, EActivityType type, bool subLevel);
  ~LevelCollection();
  LevelCollection(const LevelCollection&) = delete;
  LevelCollection& operator=(const LevelCollection&) = delete;

  // Reset for a retry (see the fields kept across it).
  void ResetByGame(std::vector<BoostTypeEnum> boosts, std::vector<BoostTypeEnum> freeBoosts);
  // Per-frame step with the scaled frame time.
  void Tick(float dt);

  std::shared_ptr<Config::ComboConfig> GetComboConfig(int comboCount) const;
  std::shared_ptr<Config::ComboConfig> GetLastComboConfig() const;
  bool IsHaveFreeBoost(BoostTypeEnum boost) const;
  bool IsUseActivityTimeline() const;
  int GetCurrentActivityCount(EActivityType type) const;
  void AddCurrentActivityCount(EActivityType type, int count);
  void DebugProduceSuperCustomer();

  // A level in the super-customer range of its event (not itself a sub-level).
  bool IsSuperCustomerComeOutLevel() const;

  // Map of a level id (level id / 1000); the round holding a level (0: none);
  // the world of a round (0: none).
  static int MapIdOfLevel(int levelId);
  static int RoundIdOfLevel(int levelId);
  static int WorldIdOfRound(int roundId);

  // What ends super cooking on the desk when a timed no-burn buff runs out
  // (the desk fills it with DeskController::BoostBuffEnd).
  static void SetDeskBuffEndHook(std::function<void(DeskController*)> hook);

  float RunningTime() const { return _runningTime; }
  int AutomaticGetSmallFoodPatientThreshold() const { return m_AutomaticGetSmallFoodPatientThreshold; }

  // Back references, set by the driver (not owned here).
  DeskController* DeskCtr = nullptr;
  ICustomerManager* CustomerMgr = nullptr;
  Corvane::SceneFsmGame* SceneFsmGame = nullptr;
  IGameUIController* GameUICtr = nullptr;
  ComboManager* ComboMgr = nullptr;

  std::shared_ptr<Config::CopyConfig> CopyConfig;
  std::shared_ptr<Config::TimelineConfig> TimelineConfig;
  std::vector<std::shared_ptr<Config::CustomerTypeConfig>> CustomerTypeConfigs;
  std::vector<std::shared_ptr<Config::ComboConfig>> ComboConfigs;
  std::shared_ptr<Config::WorldConfig> WorldConfig;
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfig;
  int LevelId = 0;
  int CurrentUnlockLevelId = 0;
  int MaxLevelId = 0;
  int MapId = 0;
  int WorldId = 0;
  bool FreeSmallCake = false;
  int ActivityLevelId = 0;
  EActivityType ActivityType{};
  bool SubLevel = false;
  SubLevelState SubLevelResult = SubLevelState::None;
  bool ShouldProduceSuperCustomer = false;
  int SubLevelScore = 0;
  int SubLevelTimeLeft = 0;
  int SubLevelContinueLifeCost = 0;
  int SubLevelContinueLifeTimes = 0;
  // Buffs of the level: empty (NoLevelBuffs) from construction, replaced by
  // the event layer's filled manager in a rogue-like level. Never null;
  // dropped with the collection.
  std::unique_ptr<ILevelBuffs> BuffMgr;
  std::map<std::string, bool> IsCollectionActivity;
  std::map<std::string, std::map<int, int>> ShapeShiftingCustomers;
  // The score keeper; replaced, never reset.
  std::unique_ptr<Corvane::LevelResult> LevelResult;
  Corvane::MapConfigSet MapConfigSet;
  std::map<int, int> FoodLevels;
  std::map<int, int> AreaLevels;
  std::vector<BoostTypeEnum> BoostIds;
  std::vector<BoostTypeEnum> FreeBoostIds;
  // Shared read-only rows of the game configuration.
  std::vector<std::shared_ptr<Config::BoostConfig>> BoostConfigs;
  unsigned int ComboBreakTimes = 0;
  bool LevelRushActived = false;
  std::vector<int> WinStreakBoosts;
  int LevelFailedTimes = 0;
  // The event's level row and super-customer row of the level (none for most levels).
  std::shared_ptr<Corvane::LevelConfig> ActivityLevelConfig;
  std::shared_ptr<Corvane::ActivitySpriteConfig> ActivitySpriteConfig;
  bool HasUnUpgradeCookerFood = false;

 private:
  std::shared_ptr<Config::CopyConfig> GetLevelConfig(Corvane::MapConfigSet& set);
  std::shared_ptr<Config::TimelineConfig> GetTimelineConfig(Corvane::MapConfigSet& set);
  void GenerateManualConfig();
  int GetUpgradeLevel(int upgradeId) const;
  void PrepareActivity();
  void InitLevelInfoWithUnlimitedBoosts();
  void InitBoostBuffCallBack();
  void InitWorld();
  void DrawSuperCustomer();
  void RebuildWinStreakBoosts();
  bool IsFree(BoostTypeEnum boost) const;
  static std::function<void(DeskController*)>& DeskBuffEndHook();

  float _runningTime = 0;
  bool _switchScene = false;
  int m_AutomaticGetSmallFoodPatientThreshold = 50;
  // Expires with the collection; the boost-buff callbacks check it.
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Corvane
