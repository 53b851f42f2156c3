/*
 * Holds the Christmas event's config tables and answers lookups in them. A phase manager passes
 * its JSON to the shared manager_, takes one activity row by position, and offers stage, card and
 * level lookups; the snow and bell phases differ in their level key and in the extra rows they
 * read. The bell level manager fills itself from two resources, levels first and world second.
 * Loading has to come before the lookups, and callers must expect null or an empty optional when
 * no row fits.
 */
#include "activity/xmas/XmasConfig.h"

#include <cstddef>
#include <optional>

#include "activity/level/ActivityLevelConfig.h"
#include "config/ConfigRecord.h"
#include "config/ConfigText.h"
#include "config/MapConfig.h"
#include "config/ReplaceLocalConfigManager.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

// ---- phase managers ----------------------------------------------------------------------

void XmasPhaseConfigManager::InitConfigs(const std::string& configJson) {
  engine::Debug::Log(std::string(name_) + " InitConfigs");
  // A text that does not read fails back to the event's server-data handling.
  manager_.InitConfigs(configJson);
  // The row can only be read once manager_ has its tables, since its id drives the next call. With
  // no row at rowIndex_, the phase's own rows are not read either.
  auto row = GetActivityConfig();
  if (!row) return;
  manager_.CheckAndSetAllConfigs(row->Id());
  // Parsing with exceptions off turns malformed text into a discarded value, which is not an
  // object, so OnPhaseRows is skipped.
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_object()) OnPhaseRows(root);
}

// LevelKey decides which id is looked up: LevelId in the snow phase, ActivityLevelId in the bell
// phase.
std::shared_ptr<ActivityLevelProbability> XmasPhaseConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return manager_.GetActivityLevelProbabilityConfigById(LevelKey(lc));
}

std::shared_ptr<ActivityConfig> XmasPhaseConfigManager::GetActivityConfig() const {
  // An index of 1 needs at least two rows; a shorter table gives null.
  const auto& rows = manager_.ActivityConfigs();
  return rows.size() > rowIndex_ ? rows[rowIndex_] : nullptr;
}

std::shared_ptr<ActivityStage> XmasPhaseConfigManager::StageOf(int stageId) const {
  for (const auto& row : Stages())
    if (row && row->Id() == stageId) return row;
  return nullptr;
}

std::shared_ptr<ActivityCardConfig> XmasPhaseConfigManager::GetCardConfig(int cardId) const {
  for (const auto& row : Cards())
    if (row && row->CardID() == cardId) return row;
  return nullptr;
}

bool XmasPhaseConfigManager::IsFinalStage(int stageId) const {
  // Final means last in table order, not the highest id: with stages 1, 3, 2 the final one is 2.
  // An empty table or a null last row makes this false for every id.
  const auto& stages = Stages();
  return !stages.empty() && stages.back() && stages.back()->Id() == stageId;
}

XmasSnowActivityConfigManager& XmasSnowActivityConfigManager::instance() {
  static XmasSnowActivityConfigManager manager;
  return manager;
}

int XmasSnowActivityConfigManager::LevelKey(const LevelCollection& lc) const { return lc.LevelId; }

uint64_t XmasSnowActivityConfigManager::GetMultiSnowStartDays() const {
  const auto& rows = Multipliers();
  // Without a multiplier row the start day is 65535. A negative OpenTime wraps instead: -1 becomes
  // 18446744073709551615.
  if (rows.empty() || !rows.front()) return 65535;
  // Widened with its sign, as the period test compares unsigned numbers.
  return static_cast<uint64_t>(static_cast<int64_t>(rows.front()->OpenTime()));
}

int XmasSnowActivityConfigManager::GetMultiSnow() const {
  const auto& rows = Multipliers();
  // A factor of 1 leaves amounts unchanged when no multiplier is configured.
  return rows.empty() || !rows.front() ? 1 : rows.front()->Multiplier();
}

XmasBellActivityConfigManager& XmasBellActivityConfigManager::instance() {
  static XmasBellActivityConfigManager manager;
  return manager;
}

int XmasBellActivityConfigManager::LevelKey(const LevelCollection& lc) const { return lc.ActivityLevelId; }

void XmasBellActivityConfigManager::OnPhaseRows(const Config::Json& root) {
  decorations_ = ActivityConfigManager::ParseJson<XmasDecorationConfig>(root, "decorations");
}

std::shared_ptr<XmasDecorationConfig> XmasBellActivityConfigManager::GetDecorationConfig(int decorationId) const {
  for (const auto& row : decorations_)
    if (row && row->DecorID() == decorationId) return row;
  return nullptr;
}

// ---- bell levels ---------------------------------------------------------------------------

XmasBellLevelConfigManager& XmasBellLevelConfigManager::instance() {
  static XmasBellLevelConfigManager manager;
  return manager;
}

// Each failure returns at once and keeps what was already set. If the world file fails, the new
// levels and map set stay in place while world_ and worldMap_ keep their earlier values.
void XmasBellLevelConfigManager::InitConfigs() {
  std::optional<std::string> levels = Config::LoadConfigResource(kLevelsPath);
  if (!levels || levels->empty()) {
    engine::Debug::LogError(std::string("XmasBellLevelConfigManager ") + kLevelsPath + " error!");
    return;
  }
  const Config::Json levelsRoot = Config::Json::parse(*levels, nullptr, false);
  if (!levels_.InitConfigsFromJson(levelsRoot)) return;
  if (const Config::Json* timeline = Config::Member(levelsRoot, "timeline"))
    engine::Debug::Log("XmasBellLevelConfigManager timeline " + timeline->dump());
  // The level file may carry texts of its own ("i18n"), as the other event maps' files do.
  if (auto i18n = Config::ReadTable<Config::AddedI18nConfig>(levelsRoot, "i18n"))
    ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*i18n);
  // The set is filled before it is assigned, so mapConfigSet_ does not point to a half-loaded one.
  auto set = std::make_shared<MapConfigSet>();
  set->InitConfigs(MapId, "");
  mapConfigSet_ = std::move(set);

  std::optional<std::string> world = Config::LoadConfigResource(kWorldPath);
  if (!world || world->empty()) {
    engine::Debug::LogError(std::string("XmasBellLevelConfigManager ") + kWorldPath + " error!");
    return;
  }
  const Config::Json root = Config::Json::parse(*world, nullptr, false);
  // Malformed text also ends here, because a discarded value is not an object.
  if (!root.is_object()) {
    engine::Debug::LogError(std::string("XmasBellLevelConfigManager ") + kWorldPath + " is not a JSON object");
    return;
  }
  auto worlds = ActivityConfigManager::ParseJson<Config::WorldConfig>(root, "worlds");
  auto maps = ActivityConfigManager::ParseJson<Config::WorldMapConfig>(root, "world99");
  world_ = worlds.empty() ? nullptr : worlds.front();
  // The world may list other event maps too: map 99's row, else the first.
  worldMap_ = maps.empty() ? nullptr : maps.front();
  for (const auto& row : maps)
    if (row && row->MapId() == MapId) {
      // This replaces the first-row fallback, and stopping here lets the earliest match win if the
      // id is listed twice.
      worldMap_ = row;
      break;
    }
}

namespace {

// Position id - 1 when its row has the id, else the first row with the id,
// else position id - 1 when it exists; null (-1) when none.
template <class Rows, class IdOf>
std::ptrdiff_t InLevelOrder(const Rows& rows, int id, IdOf idOf) {
  // Testing id >= 1 first keeps a negative id from turning into a huge size_t. With row ids 1, 2,
  // 3, id 2 is found at index 1 without a scan; with 5, 6, 7, id 6 has no slot and the scan finds
  // index 1.
  const bool hasSlot = id >= 1 && static_cast<size_t>(id) <= rows.size();
  if (hasSlot && idOf(rows[id - 1]) == std::optional<int>(id)) return id - 1;
  for (size_t i = 0; i < rows.size(); ++i)
    if (idOf(rows[i]) == std::optional<int>(id)) return static_cast<std::ptrdiff_t>(i);
  // The row returned here carries another id or none: with row ids 1, 9, 3, asking for 2 gives
  // index 1, the row of id 9.
  return hasSlot ? id - 1 : -1;
}

}  // namespace

std::shared_ptr<Config::TimelineConfig> XmasBellLevelConfigManager::GetTimeLineConfigByActivityLevelId(
    int activityLevelId) const {
  const auto& rows = levels_.TimelineConfigs();
  const std::ptrdiff_t at = InLevelOrder(rows, activityLevelId, [](const auto& row) -> std::optional<int> {
    // A null row reports no id and so cannot match, but the position fallback can still pick it,
    // making the result null.
    if (!row) return std::nullopt;
    return row->LevelId();
  });
  return at < 0 ? nullptr : rows[static_cast<size_t>(at)];
}

std::optional<std::map<std::string, int>> XmasBellLevelConfigManager::GetUpgradeConfigByActivityLevelId(
    int activityLevelId) const {
  const auto& rows = levels_.UpgradeConfigs();
  const std::ptrdiff_t at = InLevelOrder(rows, activityLevelId, [](const auto& row) -> std::optional<int> {
    // A row without this key counts as having no id, and find leaves the const row untouched.
    auto it = row.find("activityLevelId");
    if (it == row.end()) return std::nullopt;
    return it->second;
  });
  if (at < 0) return std::nullopt;
  // The row is copied out, so changes to the result do not reach the table.
  return rows[static_cast<size_t>(at)];
}

std::shared_ptr<ActivityMilestoneConfig> XmasBellLevelConfigManager::GetMilestoneConfigByMilestoneId(
    int milestoneId) const {
  const auto& rows = levels_.MilestoneConfigs();
  const bool hasSlot = milestoneId >= 1 && static_cast<size_t>(milestoneId) <= rows.size();
  // Unlike InLevelOrder, a slot whose id differs is not used as a fallback: with row ids 10 and
  // 20, asking for 2 logs the error and gives null.
  if (hasSlot && rows[milestoneId - 1] && rows[milestoneId - 1]->Id() == milestoneId) return rows[milestoneId - 1];
  for (const auto& row : rows)
    if (row && row->Id() == milestoneId) return row;
  engine::Debug::LogError("### ActivityMilestoneConfigs Error ###" + std::to_string(milestoneId));
  return nullptr;
}

}  // namespace Corvane
