/*
 * Reads the JSON tables of each map into a MapConfigSet and keeps the sets by map id. A world load
 * reads the level-group names first, then every map's minimum-demand file; the decoration,
 * food-group, timeline and formula tables wait until an accessor asks for them. A map with a level
 * group has its other file parsed early, and that parse is kept for the accessor to take over.
 * Lists and dictionaries of one set share their rows through shared pointers, so a change to a row
 * shows in both, and DeepCopy is the way to get independent rows. The action lists of NPCs load
 * separately from a single file.
 */
#include "config/MapConfig.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "config/ChangeableConfig.h"
#include "config/ConfigText.h"
#include "config/GameConfig.h"
#include "config/WorldConfig.h"
#include "engine/World.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

using namespace Config;
using CorvaneKit::DebugUtil;

namespace {

constexpr const char* kFoodGroup = "foodgroup";  // MapNameConst.C_FoodGroup

// Builds the key under which a map's text passes the override gate: map 12 with "otherconfigs"
// gives "map12otherconfigs".
std::string MapKey(int mapId, const char* suffix) { return "map" + std::to_string(mapId) + suffix; }

// A map's other file as its level groups read it at the load (the shipped
// text), kept for the map's first read of its other tables: that read parses
// the same text again unless an override or a new file gives another. Taken
// by that read; dropped at a world reset, with the sets it was loaded for.
struct KeptOther {
  std::string text;
  Json file;
};
struct KeptOthers {
  std::map<int, KeptOther> byMap;
  bool hooked = false;
};
KeptOthers& Kept() {
  static KeptOthers kept;
  if (!kept.hooked) {
    kept.hooked = true;
    engine::World::AddResetHook([] { Kept() = KeptOthers{}; });
  }
  return kept;
}

// The kept file of `mapId` when the text to read now is the one it was parsed
// from and the override gate hands that text back (as the parse would read it).
std::optional<Json> TakeKeptOther(int mapId, const std::string& key, const std::string& text) {
  auto& byMap = Kept().byMap;
  auto it = byMap.find(mapId);
  if (it == byMap.end()) return std::nullopt;
  KeptOther kept = std::move(it->second);
  // Taken out before the checks, so a text that no longer matches also drops the kept parse and
  // frees its memory.
  byMap.erase(it);
  // Compares the whole text, not a path or a size: the kept parse is valid for exactly this text.
  if (kept.text != text) return std::nullopt;
  const std::optional<std::string> gated = CorvaneKit::Asset::ChangeableConfig::Instance().AddChangeableConfig(key, text);
  // No value from the gate counts as unchanged; a different text makes the caller parse afresh.
  if (gated && *gated != text) return std::nullopt;
  return std::move(kept.file);
}

// Maps each key to the row itself, not to a copy. With two rows of id 5 the later one overwrites
// the earlier; a table without a value gives an empty index.
template <class R>
std::map<int, std::shared_ptr<R>> IndexLastWins(const Table<R>& table, Column<int> R::*key) {
  std::map<int, std::shared_ptr<R>> index;
  if (table)
    for (const auto& row : *table) index[((*row).*key)()] = row;
  return index;
}

}  // namespace

std::string MapConfigSet::MinimumDemandPath(int mapId) {
  return "Configs/Map" + std::to_string(mapId) + "Config/minimumdemandconfigs";
}
std::string MapConfigSet::OtherPath(int mapId) { return "Configs/Map" + std::to_string(mapId) + "Config/otherconfigs"; }
std::string MapConfigSet::FullPath(int mapId) { return "Configs/Map" + std::to_string(mapId) + "Config/mapconfigs"; }

// CopyConfigDic points at the rows of CopyConfigs, so both must be rebuilt together, and the round
// numbers LoadWorldSets sets later are visible through either.
void MapConfigSet::ReadLevels(const Json& file) {
  CopyConfigs = ReadSharedTable<CopyConfig>(file, ConfigConst::C_LevelTableName);
  CopyConfigDic = IndexLastWins(CopyConfigs, &CopyConfig::LevelId);
}

// Keeps no list: the rows live on only through the dictionary, so of several rows with one id just
// the last survives.
void MapConfigSet::ReadUnlockRegions(const Json& file) {
  auto rows = ReadSharedTable<UnlockRegionConfig>(file, ConfigConst::C_UnlockRegionTableName);
  UnlockRegionConfigDic = IndexLastWins(rows, &UnlockRegionConfig::Id);
}

void MapConfigSet::InitMinimumDemandConfigs(int mapId) {
  // Set before anything can fail, because EnsureOther needs the id to load the other tables even
  // when this file is missing.
  mapId_ = mapId;
  std::optional<std::string> text = LoadConfigResource(MinimumDemandPath(mapId));
  if (!text) {
    DebugUtil::LogError("MapConfigSet Load Minimum demand {0} configs error!", mapId);
    ConfigIssues::Report(MinimumDemandPath(mapId), "MapConfigSet Load Minimum demand configs error!");
    return;
  }
  ConfigOrigin origin{};
  std::optional<Json> file = ParseConfigText(MapKey(mapId, "minimumdemandconfigs"), *text, MinimumDemandPath(mapId),
                                             JsonShape::Object, &origin);
  if (!file) return;
  ConfigReadScope scope(origin, MinimumDemandPath(mapId));
  ReadLevels(*file);

  MapConfigManager* manager = MapConfigManager::Instance();
  // Relies on the level groups having been read already; a map without an entry there skips its
  // other file at this point.
  auto group = manager->MapLevelGroupConfigNamesDic.find(mapId);
  if (group != manager->MapLevelGroupConfigNamesDic.end()) {
    // Alternative level tables come from the local other file, never a remote text.
    std::optional<std::string> otherText = LoadConfigResource(OtherPath(mapId));
    std::optional<Json> other;
    if (otherText) other = ParseBuiltInText(*otherText, OtherPath(mapId));
    if (other) {
      ConfigReadScope otherScope(ConfigOrigin::BuiltIn, OtherPath(mapId));
      std::vector<Rows<CopyConfig>> tables;
      for (const std::string& name : group->second->level()) {
        auto rows = ReadSharedTable<CopyConfig>(*other, name);
        // A name without a table still adds an empty list, so the position in the result matches
        // the position in the group's level names.
        tables.push_back(rows ? std::move(*rows) : Rows<CopyConfig>{});
      }
      manager->MapLevelGroupConfigDic[mapId] = std::move(tables);
      // Comes after the last use of both values, since they are moved away. An entry left from an
      // earlier load of the map is replaced.
      Kept().byMap.insert_or_assign(mapId, KeptOther{std::move(*otherText), std::move(*other)});
    } else if (!otherText) {
      // A text that does not parse has been reported with its place already.
      ConfigIssues::Report(OtherPath(mapId), "map has a level-group row but no other-configs file");
    }
  }

  FoodConfigs = ReadSharedTable<FoodConfig>(*file, ConfigConst::C_FoodTableName);
  PlateRegionConfigs = ReadSharedTable<PlateRegionConfig>(*file, ConfigConst::C_TrayRegionTableName);
  FoodRegionConfigs = ReadSharedTable<FoodRegionConfig>(*file, ConfigConst::C_DishRegionTableName);
  ReadUnlockRegions(*file);
  UpgradeConfigs = ReadSharedTable<UpgradeConfig>(*file, ConfigConst::C_UpgradeTableName);
  // Must follow the read of FoodConfigs: merging looks up each supplied food there to collect its
  // ingredients.
  ParseCookRegionConfigs(ReadSharedTable<CookRegionConfig>(*file, ConfigConst::C_CookRegionTableName));
}

// With deserializeObject false this merely notes the map id, and the tables are read when an
// accessor first needs them. With true it reads all four at once, whichever of them was asked for.
void MapConfigSet::InitOtherConfigs(int mapId, bool deserializeObject) {
  mapId_ = mapId;
  if (!deserializeObject) return;
  std::optional<std::string> text = LoadConfigResource(OtherPath(mapId));
  if (!text) {
    DebugUtil::LogError("MapConfigSet InitOtherConfigs {0} error!", mapId);
    return;
  }
  const std::string key = MapKey(mapId, "otherconfigs");
  // BuiltIn is the right origin for a kept parse, which comes from the shipped text.
  // ParseConfigText receives the variable to report its own origin.
  ConfigOrigin origin = ConfigOrigin::BuiltIn;
  std::optional<Json> file = TakeKeptOther(mapId, key, *text);
  if (!file) file = ParseConfigText(key, *text, OtherPath(mapId), JsonShape::Object, &origin);
  if (!file) return;
  ConfigReadScope scope(origin, OtherPath(mapId));
  _decorationConfigs = ReadSharedTable<DecorationConfig>(*file, ConfigConst::C_DecorationTableName);
  _foodGroupConfigs = ReadSharedTable<FoodGroupConfig>(*file, kFoodGroup);
  _timelineConfigs = ReadSharedTable<TimelineConfig>(*file, ConfigConst::C_TimelineTableName);
  _formulaConfigs = ReadSharedTable<FormulaConfig>(*file, ConfigConst::C_FormulaTableName);
  DebugUtil::LogError("MapConfigSet InitOtherConfigs {0} success!", mapId);
}

// Fills the set from one file that holds all tables, including the four that otherwise load on
// demand. A missing or unreadable file leaves the tables as they were.
void MapConfigSet::InitConfigs(int mapId, const std::string& configPath) {
  const std::string path = configPath.empty() ? FullPath(mapId) : configPath;
  std::optional<std::string> text = LoadConfigResource(path);
  if (!text) return;
  ConfigOrigin origin{};
  std::optional<Json> file = ParseConfigText(MapKey(mapId, "configs"), *text, path, JsonShape::Object, &origin);
  if (!file) return;
  ConfigReadScope scope(origin, path);
  ReadLevels(*file);
  FoodConfigs = ReadSharedTable<FoodConfig>(*file, ConfigConst::C_FoodTableName);
  _foodGroupConfigs = ReadSharedTable<FoodGroupConfig>(*file, kFoodGroup);
  _decorationConfigs = ReadSharedTable<DecorationConfig>(*file, ConfigConst::C_DecorationTableName);
  _timelineConfigs = ReadSharedTable<TimelineConfig>(*file, ConfigConst::C_TimelineTableName);
  PlateRegionConfigs = ReadSharedTable<PlateRegionConfig>(*file, ConfigConst::C_TrayRegionTableName);
  FoodRegionConfigs = ReadSharedTable<FoodRegionConfig>(*file, ConfigConst::C_DishRegionTableName);
  ReadUnlockRegions(*file);
  _formulaConfigs = ReadSharedTable<FormulaConfig>(*file, ConfigConst::C_FormulaTableName);
  UpgradeConfigs = ReadSharedTable<UpgradeConfig>(*file, ConfigConst::C_UpgradeTableName);
  ParseCookRegionConfigs(ReadSharedTable<CookRegionConfig>(*file, ConfigConst::C_CookRegionTableName));
  // Starts a fresh list, so after this read the value is present even if the file has no such
  // table, and a repeated read does not add to the old rows.
  UpgradeExpectationConfigs.emplace();
  if (const Json* table = Member(*file, ConfigConst::C_UpgradeExpectationName); table && table->is_array()) {
    for (const Json& row : *table) {
      UpgradeExpectationConfig record;
      // A row with a bad value is reported but still added, so the list keeps one record per row
      // of the file.
      if (!record.FromJson(row)) ConfigIssues::Report("upgradeexpectation", "row has a value that is not a number");
      UpgradeExpectationConfigs->push_back(std::move(record));
    }
  }
}

// Joins rows of the same area into the first of them, in order of first appearance, and then
// derives each area's ingredient list. Two rows for area 3 with materials 101 and 102 become one
// entry with SupplyMaterialList {101, 102} and IsCombinedFoodCook set.
void MapConfigSet::ParseCookRegionConfigs(Table<CookRegionConfig> rows) {
  // A table without a value stays that way, so callers can tell it from one with no rows.
  if (!rows) {
    CookRegionConfigs = std::nullopt;
    return;
  }
  Rows<CookRegionConfig> merged;
  for (auto& row : *rows) {
    auto kept = std::find_if(merged.begin(), merged.end(),
                             [&](const auto& entry) { return entry->AreaId() == row->AreaId(); });
    if (kept != merged.end()) {
      CookRegionConfig& entry = **kept;
      entry.IsCombinedFoodCook = true;
      // The four lists grow in step: index i of each belongs to the same source row. A new per-row
      // column needs its push here and its first value below.
      entry.SupplyMaterialList.push_back(row->SupplyMaterial());
      entry.PhaseFormulaId1_List.push_back(row->PhaseFormulaId1());
      entry.PhaseFormulaId2_List.push_back(row->PhaseFormulaId2());
      entry.PhaseFormulaId3_List.push_back(row->PhaseFormulaId3());
      continue;
    }
    row->SupplyMaterialList = {row->SupplyMaterial()};
    row->PhaseFormulaId1_List = {row->PhaseFormulaId1()};
    row->PhaseFormulaId2_List = {row->PhaseFormulaId2()};
    row->PhaseFormulaId3_List = {row->PhaseFormulaId3()};
    merged.push_back(row);
  }
  // A second pass, because an area's materials are complete only after all rows have been merged.
  for (auto& entry : merged) {
    entry->IngredientsList.clear();
    // Adds an id once, in order of first use: foods with ingredients {1, 2} and {2, 5} give {1, 2,
    // 5}.
    auto add = [&](int id) {
      if (std::find(entry->IngredientsList.begin(), entry->IngredientsList.end(), id) == entry->IngredientsList.end())
        entry->IngredientsList.push_back(id);
    };
    for (int material : entry->SupplyMaterialList) {
      auto food = GetFoodConfigByFoodId(material);
      // A material that is not in the food table contributes nothing.
      if (!food) continue;
      if (!food->Ingredients().empty())
        for (int id : food->Ingredients()) add(id);
      else
        add(food->Id());
    }
  }
  CookRegionConfigs = std::move(merged);
}

// Runs on each access while the wanted table has no value, so a load that failed is tried again by
// the next call. mapId_ must have been set by one of the Init methods.
void MapConfigSet::EnsureOther(bool missing) {
  if (missing) InitOtherConfigs(mapId_, true);
}

// May read a file on the first call, which is why this accessor and the lookups built on it are
// not const. The reference is to the member, so a later load changes what it shows.
const Table<FormulaConfig>& MapConfigSet::FormulaConfigs() {
  EnsureOther(!_formulaConfigs);
  return _formulaConfigs;
}
const Table<DecorationConfig>& MapConfigSet::DecorationConfigs() {
  EnsureOther(!_decorationConfigs);
  return _decorationConfigs;
}
const Table<TimelineConfig>& MapConfigSet::TimelineConfigs() {
  EnsureOther(!_timelineConfigs);
  return _timelineConfigs;
}
const Table<FoodGroupConfig>& MapConfigSet::FoodGroupConfigs() {
  EnsureOther(!_foodGroupConfigs);
  return _foodGroupConfigs;
}

std::shared_ptr<FoodConfig> MapConfigSet::GetFoodConfigByFoodId(int foodId) const {
  return FindFirst(FoodConfigs, &FoodConfig::Id, foodId);
}
// Searches the list rather than CopyConfigDic, which holds the last row of a repeated level id.
std::shared_ptr<CopyConfig> MapConfigSet::GetCopyConfig(int levelId) const {
  return FindFirst(CopyConfigs, &CopyConfig::LevelId, levelId);
}
// After ParseCookRegionConfigs has merged the rows, the result has at most one entry per area; it
// is empty for an unknown area.
Rows<CookRegionConfig> MapConfigSet::GetAreaConfigs(int areaId) const {
  Rows<CookRegionConfig> out;
  if (CookRegionConfigs)
    for (const auto& row : *CookRegionConfigs)
      if (row->AreaId() == areaId) out.push_back(row);
  return out;
}
std::shared_ptr<TimelineConfig> MapConfigSet::GetTimeLineConfigByLvId(int lvId) {
  return FindFirst(TimelineConfigs(), &TimelineConfig::LevelId, lvId);
}
std::shared_ptr<UnlockRegionConfig> MapConfigSet::GetUnlockRegionConfigByAreaId(int areaId) const {
  auto it = UnlockRegionConfigDic.find(areaId);
  return it == UnlockRegionConfigDic.end() ? nullptr : it->second;
}
std::shared_ptr<FormulaConfig> MapConfigSet::GetFormulaConfigById(int id) {
  return FindFirst(FormulaConfigs(), &FormulaConfig::Id, id);
}
Rows<FoodConfig> MapConfigSet::GetChildrenFoodConfigs() const {
  Rows<FoodConfig> out;
  if (FoodConfigs)
    for (const auto& row : *FoodConfigs)
      if (!row->FoodHungPoint().empty()) out.push_back(row);
  return out;
}
// Looks one level up only: it returns the foods that list the id directly, not those that contain
// such a food in turn.
Rows<FoodConfig> MapConfigSet::GetParentFoodConfigsByChildId(int foodId) const {
  Rows<FoodConfig> out;
  if (FoodConfigs)
    for (const auto& row : *FoodConfigs) {
      const auto& ingredients = row->Ingredients();
      if (std::find(ingredients.begin(), ingredients.end(), foodId) != ingredients.end()) out.push_back(row);
    }
  return out;
}
Rows<UpgradeConfig> MapConfigSet::GetUpgradeConfigs(int id) const {
  Rows<UpgradeConfig> out;
  if (UpgradeConfigs)
    for (const auto& row : *UpgradeConfigs)
      if (row->Id() == id) out.push_back(row);
  return out;
}

// Gives a set whose rows can be changed without touching this one. It reads no file: the on-demand
// tables are copied as they stand.
MapConfigSet MapConfigSet::DeepCopy() const {
  MapConfigSet copy;
  // Lets the copy load its own other tables on demand later.
  copy.mapId_ = mapId_;
  // Levels: the dictionary points into the copied list (last row of an id).
  copy.CopyConfigs = CloneTable(CopyConfigs);
  copy.CopyConfigDic = IndexLastWins(copy.CopyConfigs, &CopyConfig::LevelId);
  copy.FoodConfigs = CloneTable(FoodConfigs);
  copy.PlateRegionConfigs = CloneTable(PlateRegionConfigs);
  copy.FoodRegionConfigs = CloneTable(FoodRegionConfigs);
  copy.CookRegionConfigs = CloneTable(CookRegionConfigs);
  // These rows have no list to clone from, so each one is copied directly into the new dictionary.
  for (const auto& [id, row] : UnlockRegionConfigDic) copy.UnlockRegionConfigDic[id] = std::make_shared<UnlockRegionConfig>(*row);
  copy.UpgradeConfigs = CloneTable(UpgradeConfigs);
  // Holds records by value, not through shared pointers, so plain assignment already separates
  // them.
  copy.UpgradeExpectationConfigs = UpgradeExpectationConfigs;
  copy._formulaConfigs = CloneTable(_formulaConfigs);
  copy._decorationConfigs = CloneTable(_decorationConfigs);
  copy._timelineConfigs = CloneTable(_timelineConfigs);
  copy._foodGroupConfigs = CloneTable(_foodGroupConfigs);
  return copy;
}

void MapConfigManager::LoadLevelGroups() {
  // The flag is set only on success.
  if (ReadLevelGroups(kLevelGroupPath)) loadedMapLevelGroup = true;
}

bool MapConfigManager::ReadLevelGroups(const char* path) {
  std::optional<std::string> text = LoadConfigResource(path);
  if (!text) {
    DebugUtil::LogError(" Load levelgroupconfig configs error!");
    return false;
  }
  std::optional<Json> file = ParseBuiltInText(*text, path);
  if (!file) return false;
  ConfigReadScope scope(ConfigOrigin::BuiltIn, path);
  auto rows = ReadSharedTable<MapLevelGroupConfig>(*file, ConfigConst::C_MapLevelGroupConfigTableName);
  // Replaces the whole index; every failure returns earlier and leaves the previous names in
  // place.
  MapLevelGroupConfigNamesDic = IndexLastWins(rows, &MapLevelGroupConfig::MapId);
  return true;
}

// Both containers hold the same sets and must be emptied together. A caller still holding a set's
// shared pointer keeps that set alive. Level-group names are not touched.
void MapConfigManager::ClearSets() {
  _MapConfigSets.clear();
  _MapConfigDict.clear();
}

// Loads the sets of every world in one go, not just those of worldId, which only selects the maps
// prepared for their other tables. Without clearAll, maps already loaded keep their sets. The
// level groups come first because each set looks up its names while loading.
void MapConfigManager::InitConfigs(int worldId, bool clearAll) {
  if (clearAll) ClearSets();
  if (!loadedMapLevelGroup) LoadLevelGroups();  // tried again by the next load when it fails
  const auto& worlds = WorldConfigManager::Instance()->WorldConfigs;
  if (!worlds) return;
  for (const auto& world : *worlds) LoadWorldSets(*world, worldId);
}

// Spreads the work over frames, one world per frame. Until it finishes, GetMapConfigSet gives
// nullptr for maps of worlds not reached yet.
engine::Routine MapConfigManager::E_InitConfigs(int worldId, bool clearAll) {
  if (clearAll) ClearSets();
  // This form reads its own copy of the level groups and leaves the flag of
  // InitConfigs alone; without that copy it loads no set.
  if (!ReadLevelGroups(kStepLevelGroupPath)) co_return;
  // The world list as it is now: a reload between frames does not pull it away.
  const auto& current = WorldConfigManager::Instance()->WorldConfigs;
  if (!current) co_return;
  // Copies the shared pointers, which also keeps each world's record alive across the frame waits.
  const std::vector<std::shared_ptr<Config::WorldConfig>> worlds(current->begin(), current->end());
  for (const auto& world : worlds) {
    LoadWorldSets(*world, worldId);
    co_await engine::NextFrame{};
  }
}

void MapConfigManager::LoadWorldSets(const Config::WorldConfig& world, int worldId) {
  int n = 0;
  const bool requested = world.WorldId() == worldId;
  for (const auto& map : world.MapConfigs) {
    const int mapId = map->MapId();
    if (auto it = _MapConfigDict.find(mapId); it != _MapConfigDict.end()) {
      // The set stays as it is; it only gets ready to read its other tables when they are asked
      // for.
      if (requested && !it->second->IsOtherConfigInited()) it->second->InitOtherConfigs(mapId, false);
      continue;
    }
    auto set = std::make_shared<MapConfigSet>();
    set->InitMinimumDemandConfigs(mapId);
    if (requested) set->InitOtherConfigs(mapId, false);
    // A map whose file or level table is missing numbers nothing.
    if (set->CopyConfigs)
      for (const auto& level : *set->CopyConfigs) {
        // Three levels share a round, and n runs on across the world's maps. If a first map has
        // four levels, they get rounds 1, 1, 1, 2, and the next map's first level (n = 4) gets 4 /
        // 3 + 1 = 2.
        const int round = n / 3 + 1;
        level->SetIdx(round, round);
        ++n;
      }
    _MapConfigSets.push_back(set);
    // Filed even when its files could not be read, so later loads skip this map until the sets are
    // cleared.
    _MapConfigDict[mapId] = set;
  }
}

std::shared_ptr<MapConfigSet> MapConfigManager::GetMapConfigSet(int mapId) const {
  auto it = _MapConfigDict.find(mapId);
  return it == _MapConfigDict.end() ? nullptr : it->second;
}

void NPCConfigManager::InitConfigs() {
  ConfigOrigin origin{};
  std::optional<Json> file = LoadConfigFile(kPath, "npc", "Load npc config error!", JsonShape::Object, &origin);
  if (!file) return;
  ConfigReadScope scope(origin, kPath);
  // Each member of the file's object is one avatar: its name is the key and its value the list of
  // actions.
  for (auto it = file->begin(); it != file->end(); ++it) {
    auto rows = ReadRecords<ActionConfig>(&*it, it.key());
    if (!rows) {
      DebugUtil::LogError("NPCConfigManager.InitConfigs {0} {1}", it.key(), "not a list of actions");
      ConfigIssues::Report("npc", "avatar \"" + it.key() + "\" is not a list of actions");
      // One bad list does not stop the rest, and actions stored for that avatar by an earlier load
      // stay.
      continue;
    }
    _NPCActionConfigsMap[it.key()] = std::move(*rows);
  }
}

}  // namespace Corvane
