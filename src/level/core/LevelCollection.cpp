#include "level/core/LevelCollection.h"

#include <algorithm>
#include <string>
#include <utility>

#include "analytics/GameBIManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/RemoteLevelConfig.h"
#include "config/WorldConfig.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Random.h"
#include "engine/Seam.h"
#include "level/core/ActivitySpriteConfig.h"
#include "level/core/ActivityType.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelBuffs.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelRushSeam.h"
#include "level/core/LevelSeams.h"
#include "level/robot/BoostBuffModel.h"
#include "sdk/DebugUtil.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"

namespace Corvane {

using CorvaneKit::DebugUtil;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

namespace {

StorageCook* Save() { return StorageManager::LoadedStorage<StorageCook>(); }

}  // namespace

// The event type's enumerator name (the key of the level's event counts).
std::string ActivityTypeName(EActivityType type) { return ActivityTypeToName(type); }

int LevelCollection::MapIdOfLevel(int levelId) { return levelId / 1000; }

int LevelCollection::RoundIdOfLevel(int levelId) {
  const auto& rounds = GameConfigManager::Instance()->RoundConfigs;
  if (!rounds) return 0;
  for (const auto& row : *rounds) {
    auto range = row->LevelRange();
    if (range && range->first <= levelId && levelId <= range->second) return row->Id();
  }
  return 0;
}

int LevelCollection::WorldIdOfRound(int roundId) {
  const auto& rounds = GameConfigManager::Instance()->RoundConfigs;
  if (!rounds) return 0;
  for (const auto& row : *rounds)
    if (row->Id() == roundId) return row->WorldId();
  return 0;
}

LevelCollection::LevelCollection(int levelId, std::vector<BoostTypeEnum> boosts, std::vector<BoostTypeEnum> freeBoosts,
                                 int activityLvId, EActivityType type, bool subLevel) {
  // Identity of the play.
  BuffMgr = std::make_unique<NoLevelBuffs>();
  m_AutomaticGetSmallFoodPatientThreshold = 50;
  WinStreakBoosts.clear();
  LevelId = levelId;
  BoostIds = std::move(boosts);
  FreeBoostIds = std::move(freeBoosts);
  ActivityLevelId = activityLvId;
  ActivityType = type;
  ComboBreakTimes = 0;
  SubLevel = subLevel;

  // The map and a private copy of its set.
  std::shared_ptr<const Corvane::MapConfigSet> eventSet;
  int eventMapId = 0;
  if (LevelEvents::Get().InitMapIdAndMapConfig(this, eventMapId, eventSet)) {
    MapId = eventMapId;
    MapConfigSet = eventSet->DeepCopy();
  } else if (MapId = MapIdOfLevel(LevelId); auto shared = MapConfigManager::Instance()->GetMapConfigSet(MapId)) {
    // The map's other tables (timelines, formulas, ...) are read into the
    // shared set once; every level copies them instead of reading them again.
    shared->TimelineConfigs();
    MapConfigSet = shared->DeepCopy();
  } else {
    // A level whose map has no loaded set plays on an empty set (logged).
    DebugUtil::LogError("[level] no configuration set for map {0} of level {1}; the level has no rows", MapId,
                        LevelId);
  }

  // The event's level and super-customer rows.
  ActivityLevelConfig = LevelEvents::Get().GetActivityLevelConfig(type, LevelId);
  ActivitySpriteConfig = LevelEvents::Get().GetActivitySpriteConfig(type, LevelId);
  DrawSuperCustomer();

  // The level row and its timeline.
  CopyConfig = GetLevelConfig(MapConfigSet);
  TimelineConfig = GetTimelineConfig(MapConfigSet);
  if (!CopyConfig) DebugUtil::LogError("[level] level {0} has no row in map {1}", LevelId, MapId);

  // The patience percent under which the small food comes by itself.
  if (CopyConfig) {
    const auto& rows = GameConfigManager::Instance()->AutoCandyConfigs;
    m_AutomaticGetSmallFoodPatientThreshold =
        AutoCandyConfig::ThresholdFor(rows ? *rows : Config::Rows<AutoCandyConfig>{}, LevelId,
                                      CopyConfig->LevelPassType(), CopyConfig->TimeOut());
  }
  if (LevelId == 1101) m_AutomaticGetSmallFoodPatientThreshold = 65;

  // Boosts active from the win-streak and mystery-box events.
  RebuildWinStreakBoosts();

  // The score keeper.
  LevelResult = std::make_unique<Corvane::LevelResult>(this);

  // Private copies of the game-wide customer and combo rows; shared boost rows.
  auto* game = GameConfigManager::Instance();
  if (game->CustomerTypeConfigs)
    for (const auto& row : *game->CustomerTypeConfigs)
      CustomerTypeConfigs.push_back(std::make_shared<Config::CustomerTypeConfig>(*row));
  if (game->ComboConfigs)
    for (const auto& row : *game->ComboConfigs) ComboConfigs.push_back(std::make_shared<Config::ComboConfig>(*row));
  if (game->BoostConfigs) BoostConfigs = *game->BoostConfigs;

  // The world and the world's row of this map.
  if (!LevelEvents::Get().InitWorldIdAndWorldConfig(type, MapId, WorldId, WorldConfig, WorldMapConfig)) InitWorld();

  // Level 1101's one free small food per save.
  if (LevelId == 1101) {
    if (StorageCook* save = Save(); save && !save->FreeSmallCakeUsed()) {
      save->FreeSmallCakeUsed = true;
      FreeSmallCake = true;
    }
  }

  // The event reward, upgrade levels, event preparation, boost records and buff callbacks.
  LevelEvents::Get().InitActivityReward(this);
  GenerateManualConfig();
  PrepareActivity();
  InitLevelInfoWithUnlimitedBoosts();
  InitBoostBuffCallBack();
}

LevelCollection::~LevelCollection() = default;

std::function<void(DeskController*)>& LevelCollection::DeskBuffEndHook() {
  static std::function<void(DeskController*)> hook;
  return hook;
}

void LevelCollection::SetDeskBuffEndHook(std::function<void(DeskController*)> hook) { DeskBuffEndHook() = std::move(hook); }

void LevelCollection::InitWorld() {
  WorldId = WorldIdOfRound(RoundIdOfLevel(LevelId));
  auto* worlds = WorldConfigManager::Instance();
  // World 0 (no round holds the level) or one past the table: no world rows (logged).
  if (WorldId >= 1 && worlds->WorldConfigs && WorldId <= static_cast<int>(worlds->WorldConfigs->size()))
    WorldConfig = (*worlds->WorldConfigs)[WorldId - 1];
  if (!WorldConfig) {
    DebugUtil::LogError("[level] level {0} has no world row (world {1}); it plays without world rows", LevelId,
                        WorldId);
    return;
  }
  for (const auto& map : WorldConfig->MapConfigs)
    if (map && map->MapId() == MapId) {
      WorldMapConfig = map;
      break;
    }
  if (!WorldMapConfig)
    DebugUtil::LogError("[level] world {0} has no row for map {1}", WorldId, MapId);
}

void LevelCollection::DrawSuperCustomer() {
  // The super-customer row comes from the event layer; a level without one
  // never switches to a sub-level.
  if (ActivitySpriteConfig) ShouldProduceSuperCustomer = engine::Random::Range(0, 100) < ActivitySpriteConfig->Chance();
}

void LevelCollection::RebuildWinStreakBoosts() {
  WinStreakBoosts.clear();
  // The win streak's boosts, then the mystery box's, each once.
  ILevelUiEvents& events = LevelUiServices::Events();
  for (const auto& list : {events.WinStreakActivedBuffs(), events.MysteryBoxActivedBuffs()})
    for (BoostTypeEnum boost : list)
      if (std::find(WinStreakBoosts.begin(), WinStreakBoosts.end(), static_cast<int>(boost)) == WinStreakBoosts.end())
        WinStreakBoosts.push_back(static_cast<int>(boost));
}

std::shared_ptr<Config::CopyConfig> LevelCollection::GetLevelConfig(Corvane::MapConfigSet& set) {
  if (std::shared_ptr<Config::CopyConfig> eventRow;
      LevelEvents::Get().GetLevelConfig(this, ActivityLevelId, set, eventRow))
    return eventRow;
  auto row = set.GetCopyConfig(LevelId);
  if (!row) return nullptr;
  // A row of the player's level group is shared by the config hub: the level
  // plays on its own copy, like every other row it takes.
  auto chosen = ConfigHub::level::CheckUserGroupConfig(row);
  if (chosen && chosen != row) return std::make_shared<Config::CopyConfig>(*chosen);
  return chosen;
}

std::shared_ptr<Config::TimelineConfig> LevelCollection::GetTimelineConfig(Corvane::MapConfigSet& set) {
  if (std::shared_ptr<Config::TimelineConfig> eventTimeline;
      LevelEvents::Get().GetTimelineConfig(this, set, eventTimeline))
    return eventTimeline;
  return set.GetTimeLineConfigByLvId(LevelId);
}

void LevelCollection::GenerateManualConfig() {
  if (LevelEvents::Get().IsGenerateManualConfigFromStorage(ActivityType)) {
    if (StorageCook* save = Save()) {
      MaxLevelId = save->MaxLevel();
    }
    // The world progress's current level (the next level to earn a star in).
    // A world level also counts as reached itself: in the world's last round
    // no later round exists and the progress stays at the highest won level,
    // which would leave the played level without the devices that open with
    // it. The bell and Easter levels (24, 25) have ids of their own (99xxx,
    // 98xxx) and take the progress alone.
    const int type = static_cast<int>(ActivityType);
    const bool eventLevelIds = type == 24 || type == 25;
    CurrentUnlockLevelId = ClientMgr::Instance()->CurrLevelId;
    if (!eventLevelIds) CurrentUnlockLevelId = std::max(CurrentUnlockLevelId, LevelId);
  }
  FoodLevels.clear();
  AreaLevels.clear();
  if (!MapConfigSet.UpgradeConfigs) return;
  const auto& rows = *MapConfigSet.UpgradeConfigs;
  // Three consecutive rows per upgrade (its levels 0, 1, 2); the first names the ids.
  const size_t groups = rows.size() / 3;
  for (size_t i = 0; i < groups; ++i) {
    const auto& row = rows[3 * i];
    if (!row) continue;
    const int level = GetUpgradeLevel(row->Id());
    for (int food : row->FoodIds()) FoodLevels[food] = level;
    for (int area : row->AreaIds()) AreaLevels[area] = level;
  }
}

int LevelCollection::GetUpgradeLevel(int upgradeId) const {
  if (int eventLevel = 0; LevelEvents::Get().GetUpgradeLevel(upgradeId, ActivityType, ActivityLevelId, eventLevel))
    return eventLevel;
  StorageCook* save = Save();
  if (!save) return 0;
  std::shared_ptr<CorvaneKit::Storage::StorageCookUpgradeData> data;
  if (!save->UpgradeData->MapUpgradeData.TryGetValue(std::to_string(MapId), data) || !data) return 0;
  int level = 0;
  if (!data->UpgradeLevels.TryGetValue(std::to_string(upgradeId), level)) return 0;
  return level;
}

void LevelCollection::PrepareActivity() {
  IsCollectionActivity.clear();
  ShapeShiftingCustomers.clear();
  LevelEvents::Get().PrepareActivity(this);
  LevelRushActived = LevelRushSeam::IsLevelCounted(LevelId);
}

void LevelCollection::InitLevelInfoWithUnlimitedBoosts() {
  auto& info = GameBIManager::Instance()->LevelInfo;
  auto* store = StoreUIModel::Instance();
  auto unlimited = [&](BoostTypeEnum boost, int id) {
    return IsFree(boost) && store->GetUnlimitedBoost(id) > 0;
  };
  if (unlimited(BoostTypeEnum::E_InstantCook, 13)) info.set_boost_instanct_cook_infinite(1);
  if (unlimited(BoostTypeEnum::E_DoubleProfit, 12)) info.set_boost_double_coins_infinite(1);
  if (unlimited(BoostTypeEnum::E_SupperCook, 11)) info.set_boost_no_burn_infinite(1);
  if (unlimited(BoostTypeEnum::E_AddComboTime, 14)) info.set_boost_combo_twister_infinite(1);
}

// The buffs outlive the collection (a sub-level's collection is dropped while
// its buffs run on): a callback of a collection that is gone does nothing.
void LevelCollection::InitBoostBuffCallBack() {
  auto* buffs = BoostBuffModel::Instance();
  if (BoostBuff* buff = buffs->GetBuff(BoostTypeEnum::E_SupperCook)) {
    buff->finishCallBack = [this, alive = std::weak_ptr<int>(lifeToken_)] {
      if (alive.expired() || !DeskCtr) return;
      if (DeskBuffEndHook()) DeskBuffEndHook()(DeskCtr);
      else engine::WarnSeamUnfilled("LevelCollection::SetDeskBuffEndHook", "the desk keeps its no-burn state");
    };
  }
  if (BoostBuff* buff = buffs->GetBuff(BoostTypeEnum::E_AddComboTime)) {
    buff->finishCallBack = [this, alive = std::weak_ptr<int>(lifeToken_)] {
      if (!alive.expired() && GameUICtr) GameUICtr->BoostBuffEnd();
    };
  }
}

bool LevelCollection::IsFree(BoostTypeEnum boost) const {
  return std::find(FreeBoostIds.begin(), FreeBoostIds.end(), boost) != FreeBoostIds.end();
}

bool LevelCollection::IsHaveFreeBoost(BoostTypeEnum boost) const {
  const int id = static_cast<int>(boost);
  return std::find(WinStreakBoosts.begin(), WinStreakBoosts.end(), id) != WinStreakBoosts.end() || IsFree(boost);
}

bool LevelCollection::IsUseActivityTimeline() const { return LevelEvents::Get().IsUseActivityTimeline(ActivityType); }

std::shared_ptr<Config::ComboConfig> LevelCollection::GetComboConfig(int comboCount) const {
  for (const auto& row : ComboConfigs)
    if (row && row->Id() == comboCount) return row;
  auto last = GetLastComboConfig();
  if (last && comboCount > last->ComboCount()) return last;
  return nullptr;
}

std::shared_ptr<Config::ComboConfig> LevelCollection::GetLastComboConfig() const {
  return ComboConfigs.empty() ? nullptr : ComboConfigs.back();
}

int LevelCollection::GetCurrentActivityCount(EActivityType type) const {
  if (!LevelResult) return 0;
  auto it = LevelResult->CurrentActivityCount.find(ActivityTypeName(type));
  return it == LevelResult->CurrentActivityCount.end() ? 0 : it->second;
}

void LevelCollection::AddCurrentActivityCount(EActivityType type, int count) {
  if (!LevelResult) return;
  LevelResult->CurrentActivityCount[ActivityTypeName(type)] += count;
}

bool LevelCollection::IsSuperCustomerComeOutLevel() const {
  return LevelEvents::Get().IsSuperCustomerComeOutLevel(this);
}

void LevelCollection::Tick(float dt) {
  _runningTime += dt;
  if (BuffMgr) BuffMgr->Update(dt);
  BoostBuffModel::Instance()->Tick(dt);
  if (GameUICtr) GameUICtr->UpdateBoostBuff(dt);

  // The level's own fields first: a normal level asks nothing of the live events each frame.
  if (!ShouldProduceSuperCustomer || !ActivitySpriteConfig || _switchScene || !IsSuperCustomerComeOutLevel()) return;
  const int spawnValue = ActivitySpriteConfig->SpawnValue();
  bool fire = false;
  if (ActivitySpriteConfig->SpawnType() == 0) fire = CustomerMgr && CustomerMgr->CreatedCustomerCount() > spawnValue;
  else if (ActivitySpriteConfig->SpawnType() == 1) fire = _runningTime > static_cast<float>(spawnValue);
  if (!fire) return;
  _switchScene = true;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameSwitchScene, ActivityType);
}

void LevelCollection::DebugProduceSuperCustomer() {
  _switchScene = true;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameSwitchScene, ActivityType);
}

void LevelCollection::ResetByGame(std::vector<BoostTypeEnum> boosts, std::vector<BoostTypeEnum> freeBoosts) {
  BoostIds = std::move(boosts);
  FreeBoostIds = std::move(freeBoosts);
  FreeSmallCake = false;
  _runningTime = 0;
  _switchScene = false;
  SubLevelContinueLifeCost = 0;
  SubLevelContinueLifeTimes = 0;
  SubLevelResult = SubLevelState::None;
  DrawSuperCustomer();
  RebuildWinStreakBoosts();
  LevelResult = std::make_unique<Corvane::LevelResult>(this);
  LevelEvents::Get().InitActivityReward(this);
  PrepareActivity();
  InitLevelInfoWithUnlimitedBoosts();
}

}  // namespace Corvane
