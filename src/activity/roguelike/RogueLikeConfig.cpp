/*
 * Parses JSON text into tables of shared rows and builds id lookups over some of them, held by
 * three singletons. The server configuration has to come first: its first config row picks a type
 * row, and that row names the reward and experience tables and gives the map and world ids. The
 * world and map loader takes its ids from there and runs lazily, from its dictionary getters,
 * while the buff tables load for whatever map id the caller passes. Lists and lookups share the
 * same row objects, so a row reached by id is the one in the list.
 */
#include "activity/roguelike/RogueLikeConfig.h"

#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "config/ConfigText.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"

namespace Corvane::Config::RogueLike {

namespace {

// The key is a pointer to a column member, so one template serves rows indexed by Id and by
// LevelId. A table that was not read gives an empty map, and null rows are skipped.
template <class R, class K>
std::map<int, std::shared_ptr<R>> IndexBy(const Table<R>& table, K key) {
  std::map<int, std::shared_ptr<R>> dic;
  if (!table) return dic;
  for (const auto& row : *table)
    if (row) dic[((*row).*key)()] = row;  // a later row replaces an earlier one
  return dic;
}

// The list is static because callers receive a reference, which must outlive the call.
const std::vector<int>& NoWeights() {
  static const std::vector<int> none;
  return none;
}

}  // namespace

// A slot outside 1..4 gets an empty list rather than an error, so check the size before picking a
// weight. For the four slots the reference points into this row and is valid only while the row
// lives.
const std::vector<int>& LevelBuff::TypeProbability(int slot) const {
  switch (slot) {
    case 1: return TpyeProbability1();
    case 2: return TpyeProbability2();
    case 3: return TpyeProbability3();
    case 4: return TpyeProbability4();
    default: return NoWeights();
  }
}

// Works by position, not through the id map: the row with Id n is expected at index n - 1, so its
// predecessor is at n - 2. Id 3 reads index 1, which is stage 2; Id 1 has no predecessor and gives
// null. Gaps or reordering in the table would return the wrong stage.
std::shared_ptr<Rewards> Rewards::GetPreRewardsConfg() const {
  const auto& list = RogueLikeConfigManager::Instance().RewardsList;
  const int at = Id() - 2;
  if (!list || Id() <= 1 || at >= static_cast<int>(list->size())) return nullptr;
  return (*list)[static_cast<size_t>(at)];
}

// With the row of Id n at index n - 1, the Id itself is the index of the next row. In a table of 3
// rows, Id 2 reads index 2 (stage 3) and Id 3 gives null.
std::shared_ptr<Rewards> Rewards::GetNextRewardsConfg() const {
  const auto& list = RogueLikeConfigManager::Instance().RewardsList;
  if (!list || Id() < 0 || Id() >= static_cast<int>(list->size())) return nullptr;
  return (*list)[static_cast<size_t>(Id())];
}

// Explicit ASCII ranges keep the result independent of the locale. Dots and slashes fail, so
// "map_7" passes while "../x" and the empty name do not.
bool IsPathToken(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// ---- the server configuration ------------------------------------------------------

RogueLikeConfigManager& RogueLikeConfigManager::Instance() {
  static RogueLikeConfigManager manager;
  return manager;
}

// Assigning a fresh object resets every table and map at once, including members added later. Rows
// still held elsewhere through a shared_ptr stay alive.
void RogueLikeConfigManager::Clear() { *this = RogueLikeConfigManager{}; }

void RogueLikeConfigManager::InitConfig(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("RogueLikeConfigManager load config error!");
    return;
  }
  // The last argument turns exceptions off: malformed text yields a discarded value, which the
  // object check below rejects before any table is touched.
  const Json root = Json::parse(configJson, nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError("RogueLikeConfigManager load config error! (the text is not a JSON object)");
    return;
  }
  ActivityConfigList = ReadSharedTable<RogueLike::ActivityConfig>(root, "activityconfig");
  ActivityTypeList = ReadSharedTable<RogueLike::ActivityType>(root, "activitytype");
  EnergyBundleList = ReadSharedTable<EnergyBundle>(root, "energybundle");
  // ActivityType() searches the config and type lists, so both must already be filled from the new
  // text. Read earlier, it would pick the table names from the previous configuration.
  auto type = ActivityType();
  // Without a matching type row there is no table name to read, so the list is emptied and the map
  // built from it ends up empty too, instead of keeping stale stages.
  RewardsList = type ? ReadSharedTable<Rewards>(root, type->RewardsTapName()) : std::nullopt;
  RewardsDictByLevelId = IndexBy(RewardsList, &Rewards::Id);
  LevelExList = type ? ReadSharedTable<LevelEx>(root, type->LevelExTapName()) : std::nullopt;
  LevelExDic = IndexBy(LevelExList, &LevelEx::LevelId);
  GalleryActivityModelManager::Instance()->GalleryCardTypeByDebris = type ? type->ActivityGalleryType() : "";
}

// Only the first row counts as the current configuration; further rows are ignored here.
std::shared_ptr<RogueLike::ActivityConfig> RogueLikeConfigManager::ActivityConfig() const {
  if (!ActivityConfigList || ActivityConfigList->empty()) return nullptr;
  return ActivityConfigList->front();
}

// Looked up again on each call, so it follows the lists as they are now. Null when there is no
// config row or no type carries its ActivityTypeId.
std::shared_ptr<RogueLike::ActivityType> RogueLikeConfigManager::ActivityType() const {
  auto cfg = ActivityConfig();
  if (!cfg) return nullptr;
  return FindFirst(ActivityTypeList, &RogueLike::ActivityType::Id, cfg->ActivityTypeId());
}

// This getter and the two id getters below return 0 when no type row is found, so callers need no
// null check but must treat 0 as no id.
int RogueLikeConfigManager::MapId() const {
  auto t = ActivityType();
  return t ? t->MapId() : 0;
}
int RogueLikeConfigManager::RogueLikeMapId() const {
  auto t = ActivityType();
  return t ? t->RogueLikeMapId() : 0;
}
int RogueLikeConfigManager::RogueLikeWorldId() const {
  auto t = ActivityType();
  return t ? t->RogueLikeWorldId() : 0;
}

// An absent name and a refused one both come back empty; only the refused one is logged.
std::string RogueLikeConfigManager::UiPath() const {
  auto t = ActivityType();
  if (!t || t->UiPath().empty()) return {};
  if (!IsPathToken(t->UiPath())) {
    engine::Debug::LogError("RogueLikeConfigManager: UiPath \"" + t->UiPath() + "\" is not [A-Za-z0-9_]+; refused");
    return {};
  }
  return t->UiPath();
}

std::string RogueLikeConfigManager::AtlasName() const {
  auto t = ActivityType();
  if (!t || t->AtlasName().empty()) return {};
  if (!IsPathToken(t->AtlasName())) {
    engine::Debug::LogError("RogueLikeConfigManager: AtlasName \"" + t->AtlasName() +
                            "\" is not [A-Za-z0-9_]+; refused");
    return {};
  }
  return t->AtlasName();
}

// Takes the Id of the last row, not the largest Id, so the rows must be in ascending order: 1, 2,
// 3 gives 3. An empty table or a null last row gives 0.
int RogueLikeConfigManager::GetMaxStageLevel() const {
  if (!RewardsList || RewardsList->empty() || !RewardsList->back()) return 0;
  return RewardsList->back()->Id();
}

// ---- the buff table ----------------------------------------------------------------

RogueLikeBuffConfigManager& RogueLikeBuffConfigManager::Instance() {
  static RogueLikeBuffConfigManager manager;
  return manager;
}

std::string RogueLikeBuffConfigManager::PathOf(int mapId) {
  return "Configs/RogueLikeMap" + std::to_string(mapId) + "BuffConfig/roguelikemapbuffconfigs";
}

void RogueLikeBuffConfigManager::Clear() { *this = RogueLikeBuffConfigManager{}; }

void RogueLikeBuffConfigManager::InitConfig(int mapId) {
  const std::string path = PathOf(mapId);
  std::optional<std::string> text = LoadConfigResource(path);
  if (!text) {
    engine::Debug::LogError("RogueLikeBuffConfigManager load config error! (" + path + ")");
    return;
  }
  InitConfigFromText(*text, path);
}

// False means that none of the buff tables was changed. On success all of them are replaced
// together, and the id map is rebuilt right after its list so that both hold the same rows.
bool RogueLikeBuffConfigManager::InitConfigFromText(const std::string& text, const std::string& source) {
  // Empty text becomes a JSON null, so it takes the same failure path as text that does not parse.
  const Json root = text.empty() ? Json() : Json::parse(text, nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError("RogueLikeBuffConfigManager load config error! (" + source + ")");
    return false;
  }
  BuffList = ReadSharedTable<Buff>(root, "buff");
  BuffDic = IndexBy(BuffList, &Buff::Id);
  PlayerTierList = ReadSharedTable<PlayerTier>(root, "playertier");
  PlayerTierDensityList = ReadSharedTable<PlayerTierDensity>(root, "playertierdensity");
  DensityCorrectionList = ReadSharedTable<DensityCorrection>(root, "densitycorrection");
  LevelBuffList = ReadSharedTable<LevelBuff>(root, "levelbuff");
  return true;
}

std::shared_ptr<Buff> RogueLikeBuffConfigManager::BuffOf(int id) const {
  auto it = BuffDic.find(id);
  return it == BuffDic.end() ? nullptr : it->second;
}

}  // namespace Corvane::Config::RogueLike

namespace Corvane {

using Config::RogueLike::RogueLikeConfigManager;

RogueLikeLevelConfigManager& RogueLikeLevelConfigManager::Instance() {
  static RogueLikeLevelConfigManager manager;
  return manager;
}

std::string RogueLikeLevelConfigManager::MapPath(int mapId) {
  return "Configs/RogueLikeMap" + std::to_string(mapId) + "Config/roguelikemapconfigs";
}

// Also puts the loaded flag back to false, so the next dictionary access loads again, with the ids
// configured by then.
void RogueLikeLevelConfigManager::Reset() { *this = RogueLikeLevelConfigManager{}; }

int RogueLikeLevelConfigManager::ActivityWorldId() const { return RogueLikeConfigManager::Instance().RogueLikeWorldId(); }
int RogueLikeLevelConfigManager::ActivityMapId() const { return RogueLikeConfigManager::Instance().RogueLikeMapId(); }

// Reading may trigger the load. The map is empty if the event is not running or the load failed,
// so look ids up with find.
const std::map<int, std::shared_ptr<MapConfigSet>>& RogueLikeLevelConfigManager::MapConfigDict() {
  InitConfigs();
  return _mapConfigDict;
}

const std::map<int, std::shared_ptr<Config::WorldConfig>>& RogueLikeLevelConfigManager::WorldConfigDict() {
  InitConfigs();
  return _worldConfigDict;
}

void RogueLikeLevelConfigManager::InitConfigs() {
  if (_init) return;
  RogueLikeActivityModel* model = RogueLikeActivityModel::Instance();
  // Returns without setting the flag, so an access made too early does not block the load once the
  // event starts.
  if (!model->IsActivityOpened() && !model->IsActivityInReward()) return;
  std::optional<std::string> text = Config::LoadConfigResource(kWorldPath);
  const Config::Json root = text ? Config::Json::parse(*text, nullptr, false) : Config::Json();
  if (!root.is_object()) {
    engine::Debug::LogError("Load world " + std::to_string(ActivityWorldId()) + " config error!");
    return;
  }
  Config::Table<Config::WorldConfig> worlds = Config::ReadSharedTable<Config::WorldConfig>(root, "worlds");
  if (worlds)
    for (const auto& world : *worlds) {
      if (!world) continue;
      // Each world's maps sit in a table of the same document named after its id: world 3 reads
      // "world3".
      Config::Table<Config::WorldMapConfig> maps =
          Config::ReadSharedTable<Config::WorldMapConfig>(root, "world" + std::to_string(world->WorldId()));
      world->MapConfigs = maps ? std::move(*maps) : Config::Rows<Config::WorldMapConfig>{};
      // The id map points at the rows of the list above; if two maps share an id, the later one is
      // kept.
      for (const auto& map : world->MapConfigs)
        if (map) world->MapConfigMap[map->MapId()] = map;
      _worldConfigDict.emplace(world->WorldId(), world);  // the first world of an id wins
    }
  const int mapId = ActivityMapId();
  auto set = std::make_shared<MapConfigSet>();
  set->InitConfigs(mapId, MapPath(mapId));
  _mapConfigDict[mapId] = set;
  // Set last, so each early return above leaves the load to be tried again.
  _init = true;
}

// Two different map ids are used: MapId() names the ui and atlas bundles, while RogueLikeMapId,
// through ActivityMapId(), selects the map row that gives the music. A MapId of 12 gives
// "ui/map12.ab" and "spriteatlas/map12gameatlas.ab".
std::vector<std::string> RogueLikeLevelConfigManager::AllResInGameScene() {
  const std::string map = std::to_string(RogueLikeConfigManager::Instance().MapId());
  std::string music;
  const auto& worlds = WorldConfigDict();
  if (auto it = worlds.find(ActivityWorldId()); it != worlds.end() && it->second) {
    auto m = it->second->MapConfigMap.find(ActivityMapId());
    if (m != it->second->MapConfigMap.end() && m->second) music = m->second->MapMusic();
  }
  return {"ui/map" + map + ".ab", "audios/bgm/" + music + ".ab", "spriteatlas/map" + map + "gameatlas.ab"};
}

}  // namespace Corvane
