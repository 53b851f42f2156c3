/*
 * Searches the current world's level list with small predicates, taking the first or the last
 * level that fits, and has the lobby open the restaurant window on it. The Pick functions only
 * choose; their Find counterparts pass the choice through Found to OnLevelFound, which closes the
 * open windows and looks for the map node of the level's restaurant. The world is looked up afresh
 * on a call and nothing is remembered between calls. Without a world or a fitting level a picker
 * yields null, which OnLevelFound ignores.
 */
#include "world/map/RestaurantUtils.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/BaseEvent.h"
#include "app/GameEvents.h"
#include "config/CardConfig.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "economy/currency/KeyModel.h"
#include "engine/Log.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldController.h"
#include "world/upgrade/UpgradeDetailModel.h"
#include "world/upgrade/UpgradeShopItemModel.h"

namespace Corvane {
namespace {

using LevelPtr = RestaurantUtils::LevelPtr;
using Levels = std::vector<LevelPtr>;

// The cast yields null when the manager holds no controller or one of another type, so callers
// have a single null test for "no lobby".
WorldController* Lobby() {
  ClientMgr* mgr = ClientMgr::Instance();
  return mgr ? dynamic_cast<WorldController*>(mgr->WorldController) : nullptr;
}

// The lobby's world; while no lobby is up, the current world model (the
// same model the lobby is given).
std::shared_ptr<WorldModel> CurrentWorld() {
  // A lobby that is up but has not been given its model yet falls through to the manager's world.
  if (WorldController* lobby = Lobby(); lobby && lobby->WorldModel) return lobby->WorldModel;
  ClientMgr* mgr = ClientMgr::Instance();
  return mgr ? mgr->WorldModel() : nullptr;
}

// Returns a reference into the world, so the caller has to hold its shared_ptr for as long as it
// uses the list. A null world gives the static empty list, which lets loops run without a check.
const Levels& WorldLevels(const WorldModel* world) {
  static const Levels none;
  return world ? world->Levels : none;
}

// A level without static data counts as -1, below any real id it is compared with.
int LevelIdOf(const LevelModel& level) { return level.StaticData ? level.StaticData->LevelId() : -1; }

// Map ids are compared as text. A level that passes has static data, so code working on the result
// of LevelsOfMap reads StaticData without testing it again.
bool BelongsTo(const LevelPtr& level, const std::string& mapId) {
  return level && level->StaticData && level->StaticData->MapId() == mapId;
}

// The world's levels of the map (map id as decimal text), in world order.
Levels LevelsOfMap(const WorldModel* world, int mapId) {
  const std::string id = std::to_string(mapId);
  Levels out;
  for (const LevelPtr& level : WorldLevels(world))
    if (BelongsTo(level, id)) out.push_back(level);
  return out;
}

bool Is(const LevelModel& level, std::initializer_list<LevelState> states) {
  return std::find(states.begin(), states.end(), level.LevelState) != states.end();
}

// The sub-level (0 to 2) to play next; -1 when the level has none to play.
int NextSubLevel(const LevelModel& level) {
  // The stars won equal the index of the next sub-level: a Star1 level has sub-level 0 behind it
  // and goes on with 1. Star3, KeyBox, Reunlock and the remaining states give -1, which callers
  // must test before using it as an index.
  switch (level.LevelState) {
    case LevelState::Normal: return 0;
    case LevelState::Star1: return 1;
    case LevelState::Star2: return 2;
    default: return -1;
  }
}

// A sub-level without a config row counts as giving no key.
bool AwardsKey(const LevelModel& level, int subLevel) {
  auto row = level.GetSublevelConfig(subLevel);
  return row && row->UnlockFragment() > 0;
}

// Having exactly the cost is enough: 20 keys open a box that costs 20. Null is accepted because
// neighbouring levels are passed in straight from the world's list.
bool IsAffordableKeyBox(const LevelPtr& level) {
  return level && level->LevelState == LevelState::KeyBox && KeyModel::PlayerKeys() >= level->KeysCost();
}

// One re-unlocked sub-level out of the three is enough; sub-levels without a row are skipped.
bool HasReunlockSubLevel(const LevelModel& level) {
  for (int i = 0; i < 3; ++i)
    if (auto row = level.GetSublevelConfig(i); row && CommonUtils::IsReunlockLevel(row->LevelId())) return true;
  return false;
}

// Also proves that the level has static data, so a caller that tests this first may read it.
bool IsUnlocked(const LevelModel& level) {
  return level.StaticData && CommonUtils::IsLevelUnlocked(level.StaticData->LevelId());
}

// Null entries are skipped here, so predicates take a reference and need no null test. The result
// shares ownership and outlives the list it came from.
template <class Pred>
LevelPtr First(const Levels& levels, Pred pred) {
  for (const LevelPtr& level : levels)
    if (level && pred(*level)) return level;
  return nullptr;
}

// The same search from the back: since levels stand in world order, it gives the furthest level
// that fits.
template <class Pred>
LevelPtr Last(const Levels& levels, Pred pred) {
  for (auto it = levels.rbegin(); it != levels.rend(); ++it)
    if (*it && pred(**it)) return *it;
  return nullptr;
}

// The lobby may be null here; OnLevelFound then still closes the windows but opens nothing.
void Found(const LevelPtr& level) { RestaurantUtils::OnLevelFound(Lobby(), level); }

}  // namespace

LevelPtr RestaurantUtils::FindLevel(const std::shared_ptr<RestaurantModel>& restaurantModel) {
  return restaurantModel ? FindLevel(*restaurantModel) : nullptr;
}

// The rules run from strongest to weakest and the first hit returns, so their order is the
// priority. A rule is tried on the whole restaurant before the next one: a Normal level at the end
// of the list beats a Star1 level with a key at its start.
LevelPtr RestaurantUtils::FindLevel(const RestaurantModel& restaurantModel) {
  auto world = CurrentWorld();
  if (!world) return nullptr;
  const Levels mine = LevelsOfMap(world.get(), restaurantModel.MapId());

  // 1. A level open and not yet won.
  if (auto level = First(mine, [](const LevelModel& l) { return l.LevelState == LevelState::Normal; })) return level;
  // 2. A level whose next sub-level gives a key.
  if (auto level = First(mine, [](const LevelModel& l) {
        // Rule 1 has already returned any Normal level, so in practice this finds Star1 and Star2
        // levels. A Star1 level is checked for a key in sub-level 1 only.
        const int next = NextSubLevel(l);
        return l.KeyState == KeyState::Normal && next >= 0 && AwardsKey(l, next);
      }))
    return level;
  // 3. A level with a key in any sub-level still to play.
  if (auto level = First(mine, [](const LevelModel& l) {
        if (l.KeyState != KeyState::Normal) return false;
        // Looks past the next sub-level: a Star1 level whose key lies in sub-level 2 fails rule 2
        // but passes here. A next sub-level of -1 ends the loop at once.
        for (int sub = NextSubLevel(l); sub >= 0 && sub < 3; ++sub)
          if (AwardsKey(l, sub)) return true;
        return false;
      }))
    return level;
  // 4. A key box the player can open.
  if (auto level = First(mine, [](const LevelModel& l) {
        return l.LevelState == LevelState::KeyBox && KeyModel::PlayerKeys() >= l.KeysCost();
      }))
    return level;
  if (!mine.empty()) {
    const LevelPtr& last = mine.back();
    // The restaurant's last level is located in the full world list, because the key box that
    // follows it belongs to another map and is not in `mine`.
    const Levels& all = world->Levels;
    auto at = std::find(all.begin(), all.end(), last);
    // 5. The level after the restaurant's last is a key box the player can
    // open: the restaurant's last level leads there.
    if (at != all.end() && at + 1 != all.end() && IsAffordableKeyBox(*(at + 1))) return last;
    // 6. The world's last restaurant: the next world's first level, when it
    // is a key box the player can open.
    if (!all.empty() && all.back() == last) {
      // The manager needs no null test: both sources of CurrentWorld go through it, so a world in
      // hand means it exists. The next world may be missing or empty, and then rule 7 follows.
      auto next = ClientMgr::Instance()->GetWorldModel(world->WorldId() + 1);
      if (next && !next->Levels.empty() && IsAffordableKeyBox(next->Levels.front())) return next->Levels.front();
    }
  }
  // 7. A level partly won.
  if (auto level = First(mine, [](const LevelModel& l) { return Is(l, {LevelState::Star1, LevelState::Star2}); }))
    return level;
  // 8. The last re-unlocked level.
  return Last(mine, [](const LevelModel& l) { return l.LevelState == LevelState::Reunlock; });
}

int RestaurantUtils::FindLevelNewest() { return FindLevelNewest(nullptr); }

int RestaurantUtils::FindLevelNewest(const LevelFilter& isLevelModelOK) {
  // The id reports which level was picked, not that a window opened: with no lobby or no matching
  // node it is returned all the same.
  LevelPtr found = PickLevelNewest(isLevelModelOK);
  if (!found) return -1;
  Found(found);
  return LevelIdOf(*found);
}

LevelPtr RestaurantUtils::PickLevelNewest(const LevelFilter& isLevelModelOK) {
  auto world = CurrentWorld();
  // An empty filter accepts everything and must not be called, hence the test before it. The
  // filter runs ahead of the state check, so it may be handed levels that are finished or key
  // boxes.
  return Last(WorldLevels(world.get()), [&](const LevelModel& l) {
    return IsUnlocked(l) && (!isLevelModelOK || isLevelModelOK(l)) &&
           Is(l, {LevelState::Normal, LevelState::Star1, LevelState::Star2, LevelState::Reunlock});
  });
}

namespace {
// The first restaurant with the room wins. Rooms are a separate number from map ids, so the
// result's MapId is what leads to its levels.
std::shared_ptr<RestaurantModel> RestaurantOfRoom(const WorldModel* world, int room) {
  if (!world) return nullptr;
  for (const auto& r : world->Restaurants)
    if (r && r->StaticData && r->StaticData->MapRoom() == room) return r;
  return nullptr;
}
}  // namespace

void RestaurantUtils::FindLevel(const Config::CardConfig& cfg) {
  const int room = cfg.GalleryMapRoom();
  if (room == -1) {
    FindLevelNewest();
    return;
  }
  auto world = CurrentWorld();
  if (RestaurantOfRoom(world.get(), room)) {
    // When the restaurant is in this world but has no fitting level, the null pick makes this do
    // nothing, and no notice is shown.
    Found(PickLevel(cfg));
    return;
  }
  if (room < 1) return;
  // A room of another world: name the world to reach.
  const int worldId = room / 100;
  auto worldRow = WorldConfigManager::Instance()->GetWorldConfig(worldId);
  std::string worldName;
  if (worldRow) {
    worldName = LocalizationManager::Instance().GetLocalizedString(worldRow->WorldName());
  } else {
    engine::Debug::LogWarning("[world] gallery room " + std::to_string(room) + " names an unknown world");
    worldName = std::to_string(worldId);
  }
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().Format("&key.UI_achievement_tip", worldName);
  data.HasCloseButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

LevelPtr RestaurantUtils::PickLevel(const Config::CardConfig& cfg) {
  if (cfg.GalleryMapRoom() == -1) return PickLevelNewest(nullptr);
  auto world = CurrentWorld();
  auto restaurant = RestaurantOfRoom(world.get(), cfg.GalleryMapRoom());
  if (!restaurant) return nullptr;
  const Levels mine = LevelsOfMap(world.get(), restaurant->MapId());
  // Prefers the furthest unlocked level that still lacks its third star. Only when all the
  // unlocked ones have it does the fallback look for a re-unlocked sub-level.
  LevelPtr level = Last(mine, [](const LevelModel& l) { return IsUnlocked(l) && l.LevelState != LevelState::Star3; });
  return level ? level : Last(mine, [](const LevelModel& l) { return HasReunlockSubLevel(l); });
}

void RestaurantUtils::FindKey() {
  // The close goes out first; sent second, it could shut the window that the scroll event has just
  // opened.
  CommonEvent<>::DispatchEvent("CLOSE_LEVEL_PROPERY_WINDOW");
  CommonEvent<>::DispatchEvent("SCROLL_TO_1ST_KEY_LEVEL_CELL");
}

namespace {
std::shared_ptr<RestaurantModel> RestaurantOfLevel(const WorldModel* world, const LevelModel& model) {
  if (!world || !model.StaticData) return nullptr;
  for (const auto& r : world->Restaurants)
    if (r && std::to_string(r->MapId()) == model.StaticData->MapId()) return r;
  return nullptr;
}
}  // namespace

void RestaurantUtils::FindExtraLevel(const LevelModel& model) {
  auto world = CurrentWorld();
  // A level whose restaurant is not in the current world ends here silently; the notice below is
  // only for a known restaurant without a re-unlocked level.
  if (!RestaurantOfLevel(world.get(), model)) return;
  if (LevelPtr level = PickExtraLevel(model)) {
    Found(level);
    return;
  }
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_game_level_tips_1");
  data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_gallery_go_level");
  data.OKCallback = [] { FindLevelNewest(); };
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

LevelPtr RestaurantUtils::PickExtraLevel(const LevelModel& model) {
  auto world = CurrentWorld();
  auto restaurant = RestaurantOfLevel(world.get(), model);
  if (!restaurant) return nullptr;
  const int mapId = restaurant->MapId();
  // The restaurant's own levels come first, even when an earlier restaurant has a fitting level
  // too.
  if (LevelPtr level = Last(LevelsOfMap(world.get(), mapId), HasReunlockSubLevel)) return level;
  // An earlier restaurant's (map ids count up through the world).
  return Last(world->Levels, [mapId](const LevelModel& l) {
    return l.StaticData && l.StaticData->RestaurantId() <= mapId && HasReunlockSubLevel(l);
  });
}

void RestaurantUtils::FindLevelFromCookerLevelUpAtRestaurantUI(const UpgradeDetailModel& detailModel) {
  Found(PickLevelFromCookerLevelUpAtRestaurantUI(detailModel));
}

LevelPtr RestaurantUtils::PickLevelFromCookerLevelUpAtRestaurantUI(const UpgradeDetailModel& detailModel) {
  if (!detailModel.TheItemModel) {
    engine::Debug::LogWarning("[world] level finder: an upgrade detail without its item");
    return nullptr;
  }
  const int from = detailModel.TheItemModel->UnlockLevelId;
  auto world = CurrentWorld();
  // Example with an unlock level of 12: if 12 has three stars and nothing re-unlocked and 13 has
  // one star, 13 is picked. Levels below 12 are passed over whatever their state.
  return First(WorldLevels(world.get()), [from](const LevelModel& l) {
    return LevelIdOf(l) >= from && (l.LevelState != LevelState::Star3 || HasReunlockSubLevel(l));
  });
}

void RestaurantUtils::FindLevelFromCookerLevelUpAtRestaurantUI2(int levelID, const UpgradeDetailModel& detailModel) {
  Found(PickLevelFromCookerLevelUpAtRestaurantUI2(levelID, detailModel));
}

LevelPtr RestaurantUtils::PickLevelFromCookerLevelUpAtRestaurantUI2(int levelID, const UpgradeDetailModel& detailModel) {
  if (!detailModel.TheItemModel) {
    engine::Debug::LogWarning("[world] level finder: an upgrade detail without its item");
    return nullptr;
  }
  const int from = detailModel.TheItemModel->UnlockLevelId;
  auto world = CurrentWorld();
  const Levels& all = WorldLevels(world.get());
  // 1. The first easy level from the item's unlock level on, not yet done.
  if (LevelPtr level = First(all, [from](const LevelModel& l) {
        return LevelIdOf(l) >= from && Is(l, {LevelState::Normal, LevelState::Star1, LevelState::Star2}) &&
               l.StaticData->LevelDifficulty() == 0;
      }))
    return level;
  // 2. Open levels of the map, easiest first, then the lowest id.
  Levels candidates;
  // This step searches the map of `levelID`, not the levels after the item's unlock level, so it
  // can return a level with a lower id than `from`.
  for (const LevelPtr& level : LevelsOfMap(world.get(), CommonUtils::GetMapIdByLevelId(levelID)))
    if (IsUnlocked(*level) &&
        Is(*level, {LevelState::Normal, LevelState::Star1, LevelState::Star2, LevelState::Reunlock}))
      candidates.push_back(level);
  auto fresh = [](const LevelModel& l) { return !Is(l, {LevelState::Star3, LevelState::Reunlock}); };
  auto ofDifficulty = [fresh](int difficulty) {
    return [=](const LevelModel& l) { return l.StaticData->LevelDifficulty() == difficulty && fresh(l); };
  };
  // The first group with a member wins, whatever the ids: a difficulty 1 level with id 40 beats a
  // difficulty 2 level with id 12. The last group catches levels whose difficulty is outside 0 to
  // 2.
  const std::function<bool(const LevelModel&)> groups[] = {
      ofDifficulty(0), ofDifficulty(1), ofDifficulty(2),
      [](const LevelModel& l) { return l.LevelState != LevelState::Reunlock; }};
  for (const auto& inGroup : groups) {
    LevelPtr best;
    for (const LevelPtr& level : candidates)
      if (inGroup(*level) && (!best || LevelIdOf(*level) < LevelIdOf(*best))) best = level;
    if (best) return best;
  }
  return nullptr;
}

// Windows are closed before the node opens its own, as closing afterwards would take that one down
// too. Only the first node with the level's map id is asked, and its answer is not passed on.
void RestaurantUtils::OnLevelFound(WorldController* worldController, const LevelPtr& levelModel) {
  if (!levelModel || !levelModel->StaticData) return;
  UIManager::Instance()->CloseAllWindows(true);
  if (!worldController) return;
  const std::string& mapId = levelModel->StaticData->MapId();
  for (const auto& node : worldController->RestaurantControllers) {
    RestaurantController* restaurant = node.Get();
    if (!restaurant || std::to_string(restaurant->MapId()) != mapId) continue;
    restaurant->OpenLevelProperty(OpenLevelUIEvent::Tab::Level, levelModel);
    return;
  }
}

}  // namespace Corvane
