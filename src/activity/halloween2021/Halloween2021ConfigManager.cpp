/*
 * Turns the event's configuration text into typed tables and answers lookups on them.
 * Halloween2021ConfigManager::InitConfigs parses the text once and hands the same JSON root to the
 * level manager, which keeps the level tables and starts the map and world load. The upgrade rows
 * are then copied back, so the level manager has to run first. Both managers are singletons that
 * replace their lists in place, so a reference to a list shows new rows after a reload, while a
 * shared_ptr row taken earlier keeps the old one alive.
 */
#include "activity/halloween2021/Halloween2021ConfigManager.h"

#include <utility>

#include "activity/easter2020/EventMapLevelConfig.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/ReplaceLocalConfigManager.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

namespace D = Halloween2021Define;

// The server's layout name is checked before it joins the folder: "Table01" gives
// "UI/Activities/Halloween2021/Table01", while a name with a slash is refused because folders are
// not allowed here.
std::string Halloween2021DecorationConfig::PrefabPath() const {
  return D::ResourcePath(D::PREFAB_BUILDING_FORMAT, Prefab());
}

// The empty name is tested first because ResourcePath would log an error for it. With the bare
// "{0}" format the result is the name itself, so the call serves only as the name check.
std::string Halloween2021DecorationConfig::SafeSfxName() const {
  return SfxName().empty() ? std::string() : D::ResourcePath("{0}", SfxName());
}

std::string Halloween2021DecorationGroupConfig::PrefabPath() const {
  return D::ResourcePath(D::PREFAB_BUILDING_FORMAT, Prefab());
}

// A group without a sound gives an empty string with no log line, as for a single building.
std::string Halloween2021DecorationGroupConfig::SafeSfxName() const {
  return SfxgroupName().empty() ? std::string() : D::ResourcePath("{0}", SfxgroupName());
}

// ---- levels ----------------------------------------------------------------------------------

Halloween2021LevelConfigManager& Halloween2021LevelConfigManager::Instance() {
  return Singleton<Halloween2021LevelConfigManager>::Instance();
}

// The level tables and the added texts are independent: when the level sections fail to load, the
// i18n rows are still registered and the map load is still tried.
void Halloween2021LevelConfigManager::InitConfigs(const Config::Json& root) {
  if (levels_.InitConfigsFromJson(root)) {
    // If no table comes back, designed_ is emptied, so rows of an earlier load do not mix with the
    // new levels_. When InitConfigsFromJson returns false, designed_ keeps its rows instead.
    auto rows = Config::ReadSharedTable<Halloween2021ActivityLevelConfig>(root, "level");
    designed_ = rows ? std::move(*rows) : Config::Rows<Halloween2021ActivityLevelConfig>{};
  }
  // Both an absent member and an explicit JSON null are passed over before the table is read.
  if (const Config::Json* i18n = Config::Member(root, "i18n"); i18n && !i18n->is_null())
    if (auto rows = Config::ReadTable<Config::AddedI18nConfig>(root, "i18n"))
      ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*rows);
  InitMapSetAndWorldConfig();
}

// This runs on each configuration load, but isInit_ stops it once the world rows have loaded.
// Until then each call builds a new map set and tries again.
void Halloween2021LevelConfigManager::InitMapSetAndWorldConfig() {
  if (isInit_) return;
  auto set = std::make_shared<Corvane::MapConfigSet>();
  set->InitConfigs(MapId);
  // The set is stored before the world rows are read, so GetMapConfigSet can return a set while
  // IsInit is still false.
  mapSet_ = std::move(set);
  isInit_ = EventMapLevelConfig::LoadWorldRows("Halloween2021LevelConfigManager", WorldId, MapId, world_, worldMap_);
}

std::shared_ptr<Halloween2021ActivityLevelConfig> Halloween2021LevelConfigManager::GetLevelConfigForLevelId(
    int mapLevelId) const {
  // Null rows are skipped. The match is on the map level's id and not on the position, so the
  // whole list may be walked.
  for (const auto& row : ActivityLevelConfigs())
    if (row && row->RmLevelId() == mapLevelId) return row;
  return nullptr;
}

namespace {

// Position n - 1 when its row is n, else the first row that is n, else
// position n - 1 (nothing outside the list).
template <class List, class IdOf>
const typename List::value_type* ByPosition(const List& rows, int n, IdOf idOf) {
  // The n >= 1 test comes first so that the cast to size_t cannot turn a negative index into a
  // huge one.
  const bool inside = n >= 1 && static_cast<size_t>(n - 1) < rows.size();
  // With rows numbered 1, 3, 2 and n = 3, position 2 says 2, so the scan below finds the row at
  // position 1. With rows 1, 2, 4 and n = 3 no row matches, and position 2 is returned although it
  // says 4.
  if (inside && idOf(rows[static_cast<size_t>(n - 1)]) == n) return &rows[static_cast<size_t>(n - 1)];
  for (const auto& row : rows)
    if (idOf(row) == n) return &row;
  return inside ? &rows[static_cast<size_t>(n - 1)] : nullptr;
}

}  // namespace

std::optional<std::map<std::string, int>> Halloween2021LevelConfigManager::GetUpgradeConfigByActivityLevelId(
    int activityLevelId) const {
  const auto& rows = ActivityUpgradeConfigs();
  if (rows.empty()) return std::nullopt;
  // Levels beyond the table keep the last upgrade row: with 5 rows, level 8 gives index 7 and so
  // the fifth row. This comes before ByPosition, so a row numbered 8 inside a shorter list is not
  // looked for.
  if (activityLevelId >= 1 && static_cast<size_t>(activityLevelId - 1) >= rows.size()) return rows.back();
  const auto* row = ByPosition(rows, activityLevelId, [](const std::map<std::string, int>& r) {
    const auto it = r.find("activityLevelId");
    // A row without the key counts as 0, so it cannot match a level of 1 or more by number, only
    // by position.
    return it == r.end() ? 0 : it->second;
  });
  if (!row) return std::nullopt;
  // The map is returned by value, so the caller's copy outlives a reload.
  return *row;
}

std::shared_ptr<Config::TimelineConfig> Halloween2021LevelConfigManager::GetTimeLineConfigByActivityLevelId(
    int activityLevelId) const {
  // There is no clamp to the last row here: a level past the end gives null unless some row
  // carries that number.
  const auto* row = ByPosition(TimelineConfigs(), activityLevelId,
                               [](const std::shared_ptr<Config::TimelineConfig>& r) { return r ? r->LevelId() : 0; });
  return row ? *row : nullptr;
}

std::shared_ptr<ActivityMilestoneConfig> Halloween2021LevelConfigManager::GetMilestoneConfigByMilestoneId(
    int milestoneId) const {
  const auto& rows = ActivityMilestoneConfigs();
  // The position is only a shortcut. Unlike ByPosition, a row whose id differs is not accepted as
  // a substitute, so an unknown milestone is logged and gives null.
  const bool inside = milestoneId >= 1 && static_cast<size_t>(milestoneId - 1) < rows.size();
  if (inside && rows[static_cast<size_t>(milestoneId - 1)] &&
      rows[static_cast<size_t>(milestoneId - 1)]->Id() == milestoneId)
    return rows[static_cast<size_t>(milestoneId - 1)];
  for (const auto& row : rows)
    if (row && row->Id() == milestoneId) return row;
  engine::Debug::LogError("### ActivityMilestoneConfigs Error ###" + std::to_string(milestoneId));
  return nullptr;
}

std::vector<std::string> Halloween2021LevelConfigManager::AllResInMap() {
  const std::string id = std::to_string(MapId);
  return {"ui/map" + id + ".ab", "audios/bgm/bgm_easter.ab", "spriteatlas/map" + id + "gameatlas.ab"};
}

// ---- event tables ----------------------------------------------------------------------------

Halloween2021ConfigManager& Halloween2021ConfigManager::Instance() {
  return Singleton<Halloween2021ConfigManager>::Instance();
}

void Halloween2021ConfigManager::InitConfigs(const std::string& json) {
  if (json.empty()) {
    engine::Debug::LogError("ActivityConfigManager config error!");
    return;
  }
  // A text that does not read fails back to the event's server-data handling.
  _manager.InitConfigs(json);
  // With exceptions switched off, unreadable text becomes a discarded value, which is not an
  // object, so the return below leaves this class's own lists as they were. _manager has been
  // given the text by then.
  const Config::Json root = Config::Json::parse(json, nullptr, false);
  if (!root.is_object()) return;
  auto globals = ActivityConfigManager::ParseJson<Halloween2021GlobalConfig>(root, D::CONFIG_NAME_GLOBAL);
  // Falls back to a default row, so GlobalConfig is not null after a load even when the section is
  // empty.
  GlobalConfig = !globals.empty() && globals.front() ? globals.front() : std::make_shared<Halloween2021GlobalConfig>();
  DecorationConfigList = ActivityConfigManager::ParseJson<Halloween2021DecorationConfig>(root, D::CONFIG_NAME_DECORATION);
  CardConfigList = ActivityConfigManager::ParseJson<Halloween2021CardConfig>(root, D::CONFIG_NAME_CARDCONFIG);
  GuideConfigList = ActivityConfigManager::ParseJson<Halloween2021GuideConfig>(root, D::CONFIG_GUIDE);
  SpinConfigList = ActivityConfigManager::ParseJson<Halloween2021SpinConfig>(root, D::CONFIG_SPIN_CONFIG);
  SpinWeightList = ActivityConfigManager::ParseJson<Halloween2021SpinWeightConfig>(root, D::CONFIG_SPINWEIGHT_CONFIG);
  Halloween2021LevelConfigManager::Instance().InitConfigs(root);
  LevelConfigList = ActivityConfigManager::ParseJson<LevelConfig>(root, D::CONFIG_NAME_LEVELCONFIG);
  // A copy, so it must follow the level manager's InitConfigs above; taken earlier it would hold
  // the previous load's rows.
  ActivityUpgradeConfigs = Halloween2021LevelConfigManager::Instance().ActivityUpgradeConfigs();
  BundleConfigList = ActivityConfigManager::ParseJson<Halloween2021BundleConfig>(root, D::CONFIG_NAME_BUNDLE);
  RandomConfigList = ActivityConfigManager::ParseJson<Halloween2021RandomConfig>(root, D::CONFIG_RANDOM_CONFIG);
  SpriteConfigList = ActivityConfigManager::ParseJson<ActivitySpriteConfig>(root, D::CONFIG_SPRITE_CONFIG);
  activities_ = ActivityConfigManager::ParseJson<Halloween2021ActivityConfig>(root, "activityconfig");
  // The previous event row stays when the new text has none, although activities_ has already been
  // replaced. The shop lookup below therefore uses the kept row.
  if (!activities_.empty() && activities_.front()) actConfig_ = activities_.front();
  m_doubleProp = GameConfigManager::Instance()->GetShopConfig(actConfig_ ? actConfig_->PassShopId() : 0);

  ProgressRewardList =
      ActivityConfigManager::ParseJson<Halloween2021ProgressRewardConfig>(root, D::CONFIG_PROGRESS_REWARD);
  int progress = 0;
  int value = 0;
  // Progress values 10, 20 and 30 give running sums of 10, 30 and 60 in row order, so the order of
  // the section matters. Null rows add nothing.
  for (const auto& row : ProgressRewardList) {
    if (!row) continue;
    progress += row->Progress();
    value += row->DisplayValue();
    row->CumulativeProgress = progress;
    row->CumulativeValue = value;
  }
  // A second pass is needed because the totals, 60 in that example, are known only after the last
  // row has been added.
  for (const auto& row : ProgressRewardList) {
    if (!row) continue;
    row->MaxProgress = progress;
    row->MaxValue = value;
  }
  // Cleared first so that icons missing from the new text disappear; for a repeated Id the later
  // row wins.
  RewardIconDict.clear();
  for (const auto& row : ActivityConfigManager::ParseJson<Halloween2021RewardIconConfig>(root, D::CONFIG_REWARD_ICON))
    if (row) RewardIconDict[row->Id()] = row;
}

const std::vector<std::shared_ptr<ActivityNPCList>>& Halloween2021ConfigManager::NPCNames() const {
  engine::Debug::LogError("Halloween2021ConfigManager.NPCNames is not implemented for this event");
  // Static, so the returned reference stays valid after the call.
  static const std::vector<std::shared_ptr<ActivityNPCList>> none;
  return none;
}

std::shared_ptr<ActivityLevelProbability> Halloween2021ConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return _manager.GetActivityLevelProbabilityConfigById(lc.ActivityLevelId);
}

// If several bundles share a store item, the first in the section's order is returned; null means
// no bundle sells it.
std::shared_ptr<Halloween2021BundleConfig> Halloween2021ConfigManager::GetBundleByShopItem(int shopItemId) const {
  for (const auto& row : BundleConfigList)
    if (row && row->ShopItemId() == shopItemId) return row;
  return nullptr;
}

std::shared_ptr<ActivitySpriteConfig> Halloween2021ConfigManager::GetSpriteConfig(int mapLevelId) const {
  for (const auto& row : SpriteConfigList)
    if (row && row->LevelId() == mapLevelId) return row;
  return nullptr;
}

}  // namespace Corvane
