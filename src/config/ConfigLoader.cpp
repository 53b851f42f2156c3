/*
 * Runs the configuration load in a fixed order and keeps the state shared between runs: installed
 * hooks, whether a full run has finished, and which warnings were given. A full run calls the
 * managers in turn and tells the listener after each group, while a later default run only has the
 * map manager load again. The world file must come before the maps step, whose check looks up the
 * current world. A world reset replaces the shared state, so hooks must then be installed again
 * and the next default run is full.
 */
#include "config/ConfigLoader.h"

#include "config/ConfigText.h"
#include "config/ConflictDialogManager.h"
#include "config/GameConfig.h"
#include "config/LeaderBoardConfig.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "config/excavate/ExcavateConfigManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "sdk/GameLog.h"

namespace Corvane {

namespace {

struct LoaderState {
  ConfigLoader::Hooks hooks;
  bool loadedOnce = false;
  bool warnedPatch = false, warnedHub = false, warnedLocale = false;
  bool hooked = false;
};

// The reset hook assigns a fresh state, which also clears hooked, so the first call after a reset
// registers the hook again.
LoaderState& S() {
  static LoaderState state;
  if (!state.hooked) {
    state.hooked = true;
    engine::World::AddResetHook([] { S() = LoaderState{}; });
  }
  return state;
}

// The flag belongs to one hook, so a further full run stays quiet about it until a reset. The
// caller reports its step as done either way.
void RunHook(const std::function<void()>& hook, bool& warned, const char* what) {
  if (hook) {
    hook();
  } else if (!warned) {
    warned = true;
    CorvaneKit::GameLog::LogWarning(std::string("[config] no ") + what + " step is installed; skipped");
  }
}

// The current world's map files read on first use (timelines, formulas): a
// shipped one that does not parse is found now, before the lobby.
void CheckLazyTables(int worldId) {
  // Needs the world file loaded; a world without a config is skipped. The result of each check is
  // not used, because the check itself files a broken text as a built-in fault.
  auto world = WorldConfigManager::Instance()->GetWorldConfig(worldId);
  if (!world) return;
  for (const auto& map : world->MapConfigs)
    if (map) Config::CheckBuiltInText(MapConfigSet::OtherPath(map->MapId()));
}

// Counts whether the table exists, not its rows: one read from an empty array still counts as 1.
template <class T>
std::size_t Present(const Config::Table<T>& table) {
  return table ? 1 : 0;
}

}  // namespace

ConfigLoader::Hooks& ConfigLoader::GetHooks() { return S().hooks; }

bool ConfigLoader::HasLoadedOnce() { return S().loadedOnce; }

// Does not set loadedOnce, so a default Load after it can still be a full run.
engine::Routine ConfigLoader::E_ReadMapJson(int worldId, bool clearAll) {
  co_await MapConfigManager::Instance()->E_InitConfigs(worldId, clearAll);
}

void ConfigLoader::Load(int currentWorldId, const StepListener& onStep, std::optional<bool> fullRun) {
  LoaderState& s = S();
  auto done = [&onStep](StepName step) {
    if (onStep) onStep(step);
  };
  // An explicit value beats the flag: false on the very first call only loads the maps and leaves
  // loadedOnce unset.
  if (fullRun.value_or(!s.loadedOnce)) {
    RunHook(s.hooks.hotPatchList, s.warnedPatch, "hot-patch list");
    done(StepName::HotPatches);
    // The game-file loaders: the game file, the excavation tables, then the
    // tables of the features above (pushed bundles, idle guide, level rush,
    // lobby checks: they hear GameTables), the leaderboard last; the purchase
    // set-up hears GameFiles.
    GameConfigManager::Instance()->InitConfigs();
    Config::Excavate::ExcavateConfigManager::Instance()->InitConfig();
    done(StepName::GameTables);
    LeaderBoardConfigManager::Instance()->InitConfigs();
    done(StepName::GameFiles);
    RunHook(s.hooks.configHub, s.warnedHub, "config hub");
    done(StepName::ConfigHub);
    WorldConfigManager::Instance()->InitConfigs();
    done(StepName::World);
    NPCConfigManager::Instance()->InitConfigs();
    done(StepName::NPC);
    MapConfigManager::Instance()->InitConfigs(currentWorldId, true);
    CheckLazyTables(currentWorldId);
    done(StepName::Maps);
    ConflictDialogManager::Instance()->InitConfigs();
    RunHook(s.hooks.localeTables, s.warnedLocale, "locale tables");
    done(StepName::Conflict);
    AchievementConfigTable::Instance()->InitConfigs();
    GalleryConfigManager::Instance()->InitConfigs();
    GalleryConfigManager::Instance()->InitActivityConfigs();
    done(StepName::Gallery);
    // Set last, so a run cut short by an exception is made in full next time.
    s.loadedOnce = true;
  } else {
    MapConfigManager::Instance()->InitConfigs(currentWorldId, false);
  }
}

std::size_t ConfigLoader::LoadedTableCount() {
  std::size_t n = 0;
  const GameConfigManager* game = GameConfigManager::Instance();
  n += Present(game->ShopConfigs) + (game->GlobalConfig ? 1 : 0) + Present(game->RewardsConfigs) +
       Present(game->RecommendedLevelConfigs) + Present(game->DailyBonusConfigs) + Present(game->HourlyBonusConfigs) +
       Present(game->HourlyBonusPriceConfigs) + Present(game->BoostConfigs) + Present(game->RoundConfigs) +
       Present(game->TutorialConfigs) + (game->AdConfig ? 1 : 0) + (game->AdSettingConfigs.empty() ? 0 : 1) +
       Present(game->ComboConfigs) + Present(game->CustomerTypeConfigs) + Present(game->SpecialOfferConfigs) +
       Present(game->IAPUserGroupConfigs) + Present(game->NotificationConfigs) + Present(game->TaskConfigs) +
       Present(game->BlazePointConfigs) + Present(game->TaskBonusConfigs) + Present(game->BundleConfigs) +
       Present(game->ReturnBonusConfigs) + Present(game->AutoCandyConfigs) + Present(game->NewChefConfigs) +
       Present(game->RemoveAdBundleConfigs);
  const WorldConfigManager* worlds = WorldConfigManager::Instance();
  if (worlds->WorldConfigs) n += 1 + worlds->WorldConfigs->size();  // "worlds" and one map table per world
  n += NPCConfigManager::Instance()->NPCActionConfigsMap().empty() ? 0 : 1;
  // Each map set adds up to 7: six optional tables, and the unlock regions when not empty.
  for (const auto& set : MapConfigManager::Instance()->MapConfigSets()) {
    n += Present(set->CopyConfigs) + Present(set->FoodConfigs) + Present(set->PlateRegionConfigs) +
         Present(set->FoodRegionConfigs) + Present(set->CookRegionConfigs) + (set->UnlockRegionConfigDic.empty() ? 0 : 1) +
         Present(set->UpgradeConfigs);
  }
  n += MapConfigManager::Instance()->loadedMapLevelGroup ? 1 : 0;
  n += Present(ConflictDialogManager::Instance()->OrderConfigs);
  n += Present(AchievementConfigTable::Instance()->AchievementConfigs);
  return n;
}

std::optional<std::size_t> ConfigLoader::LoadedTextCount() {
  const auto& count = S().hooks.textCount;
  // An empty result tells an uninstalled hook from a locale step that loaded 0 texts.
  if (!count) return std::nullopt;
  return count();
}

}  // namespace Corvane
