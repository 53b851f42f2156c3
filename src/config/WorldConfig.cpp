/*
 * Loads the world file and the map editor layouts into records, and supplies the geometry helpers
 * for those records. Loading worlds links each row to its own map table and indexes worlds and
 * maps by id; the lookups then work from those indexes. Editor layouts are read separately, one
 * file per map.
 */
#include "config/WorldConfig.h"

#include <algorithm>
#include <sstream>

#include "config/ConfigText.h"
#include "sdk/DebugUtil.h"

namespace Corvane::Config {

std::string WorldConfig::GetBGMKey(int) const { return "audios/bgm/" + WorldBGM() + ".ab"; }

void MapCoord::DoOffset(float xOffset, float yOffset) {
  CoordX = CoordX() + xOffset;
  CoordY = CoordY() + yOffset;
}

std::string MapCoord::ToString() const {
  std::ostringstream s;
  s << "x:" << CoordX() << " y:" << CoordY();
  return s.str();
}

Vector2f MapRegion::GetMin() const { return {std::min(x(), x1()), std::min(y(), y1())}; }
Vector2f MapRegion::GetMax() const { return {std::max(x(), x1()), std::max(y(), y1())}; }
// The midpoint is the same whichever corner comes first, so no sorting is needed. Corners (4, 1)
// and (0, 3) give centre (2, 2) and, through the sorted corners, size (4, 2).
Vector2f MapRegion::GetCenter() const { return {(x() + x1()) * 0.5f, (y() + y1()) * 0.5f}; }
Vector2f MapRegion::getSize() const {
  Vector2f min = GetMin(), max = GetMax();
  return {max.x - min.x, max.y - min.y};
}
Rectf MapRegion::GetRect() const { return {GetCenter(), getSize()}; }
void MapRegion::DoOffset(float xOffset, float yOffset) {
  x = x() + xOffset;
  x1 = x1() + xOffset;
  y = y() + yOffset;
  y1 = y1() + yOffset;
}
// Tests against the sorted corners, since x may be greater than x1 and a direct comparison would
// then reject every point between them.
bool MapRegion::Contains(float px, float py) const {
  Vector2f min = GetMin(), max = GetMax();
  return min.x <= px && px <= max.x && min.y <= py && py <= max.y;
}

}  // namespace Corvane::Config

namespace Corvane {

using namespace Config;

void WorldConfigManager::InitConfigs() {
  ConfigOrigin origin{};
  std::optional<Json> file = LoadConfigFile(kPath, "world", "Load world config error!", JsonShape::Object, &origin);
  if (!file) return;
  ConfigReadScope scope(origin, kPath);
  Table<WorldConfig> worlds = ReadSharedTable<WorldConfig>(*file, "worlds");
  // Copying the table shares its row objects, so the maps attached to each world below also show
  // up through WorldConfigs.
  WorldConfigs = worlds;
  if (!worlds) return;
  WorldConfigMap.clear();
  for (std::size_t i = 0; i < worlds->size(); ++i) {
    const auto& world = (*worlds)[i];
    // The index starts at 0 and the table names at 1: the first row reads "world1" even if its
    // WorldId is 7.
    const std::string name = "world" + std::to_string(i + 1);
    Table<WorldMapConfig> maps = ReadSharedTable<WorldMapConfig>(*file, name);
    // A listed world without its map table has no maps (and no map sets).
    if (!maps) ConfigIssues::Report("world", "table \"" + name + "\" is missing");
    world->MapConfigs = maps ? std::move(*maps) : Rows<WorldMapConfig>{};
    // For a repeated MapId the later row takes the index entry, while MapConfigs still holds both.
    for (const auto& map : world->MapConfigs) world->MapConfigMap[map->MapId()] = map;
    WorldConfigMap[world->WorldId()] = world;
  }
}

std::shared_ptr<WorldConfig> WorldConfigManager::GetWorldConfig(int id) const {
  auto it = WorldConfigMap.find(id);
  return it == WorldConfigMap.end() ? nullptr : it->second;
}

std::shared_ptr<WorldMapConfig> WorldConfigManager::GetWorldMapConfig(int mapId) const {
  const int count = WorldConfigs ? static_cast<int>(WorldConfigs->size()) : 0;
  // Searches by id, not by row, so the lowest id wins when several worlds hold the map. With ids
  // 1, 2 and 5 the count is 3, and ids 1 to 3 are tried.
  for (int id = 1; id <= count; ++id) {
    auto world = GetWorldConfig(id);
    if (!world) continue;  // ids not numbered 1..n: skip the gap rather than fail
    auto it = world->MapConfigMap.find(mapId);
    if (it != world->MapConfigMap.end()) return it->second;
  }
  return nullptr;
}

// Returning early leaves the set's tables as they were. Map 3 reads "Configs/MapEditor/map3".
void GameEditorConfigSet::InitConfigs(int mapId) {
  const std::string path = "Configs/MapEditor/map" + std::to_string(mapId);
  std::optional<std::string> text = LoadConfigResource(path);
  if (!text) {
    CorvaneKit::DebugUtil::LogError("Load map config error!");
    return;
  }
  std::optional<Json> file = ParseBuiltInText(*text, path);
  if (!file) return;
  ConfigReadScope scope(ConfigOrigin::BuiltIn, path);
  Decorations = ReadSharedTable<Decoration>(*file, "decorationList");
  CustomerEntrances = ReadSharedTable<MapCoord>(*file, "customerEntrances");
  TakeoutAreas = ReadSharedTable<MapCoord>(*file, "takeoutAreas");
  SupplyAreas = ReadSharedTable<SupplyArea>(*file, "supplyAreas");
}

void GameEditorConfigManager::InitConfigs() {
  for (int mapId = 1; mapId <= 4; ++mapId) {
    auto set = std::make_shared<GameEditorConfigSet>();
    set->InitConfigs(mapId);
    // The set is added even when its file failed to load, so after one call the layout of map n
    // sits at index n - 1.
    _GameEditorConfigSets.push_back(std::move(set));
  }
}

}  // namespace Corvane
