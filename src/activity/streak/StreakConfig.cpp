/*
 * Turns the streak events' configuration texts into typed rows and hands out the rows in use. Each
 * InitConfigs parses the text with ReadRoot, replaces its tables through ReadRows and passes extra
 * texts on with AddTexts. The getters then serve the first settings row, or find a linked row by
 * its Id. They return null until a load has brought such a row, so callers must check.
 */
#include "activity/streak/StreakConfig.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"

namespace Corvane {

// Separators and dots fail, so "Spring_2" passes while "../x" does not, and a joined name cannot
// lead to another folder. The ranges are spelled out so that the result does not depend on the
// locale.
bool IsSafeResFolderPart(std::string_view subType) {
  return std::all_of(subType.begin(), subType.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

namespace Config {
namespace {

// The text as a JSON object; null (logged) when it is empty or no object.
std::optional<Json> ReadRoot(const std::string& configJson, const char* errorLine) {
  if (configJson.empty()) {
    engine::Debug::LogError(errorLine);
    return std::nullopt;
  }
  // With exceptions switched off, malformed text comes back as a discarded value, so the test
  // below catches both broken JSON and valid JSON of another kind, such as an array.
  Json root = Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError(std::string(errorLine) + " The configuration is not a JSON object.");
    return std::nullopt;
  }
  return root;
}

// Flattens a table that could not be read into an empty list, so the managers' getters need only
// an emptiness test.
template <class R>
Rows<R> ReadRows(const Json& root, const char* name) {
  auto rows = ReadSharedTable<R>(root, name);
  return rows ? std::move(*rows) : Rows<R>{};
}

void AddTexts(const Json& root) {
  if (auto i18n = ReadTable<AddedI18nConfig>(root, "i18n")) ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*i18n);
}

// Rows are scanned in table order, so of two rows with the same Id the first wins. The pointer is
// borrowed from the list and must not be kept past its reload.
template <class R>
const R* FirstWithId(const Rows<R>& rows, int id) {
  for (const auto& row : rows)
    if (row && row->Id() == id) return row.get();
  return nullptr;
}

}  // namespace

void WinStreakConfigManager::InitConfigs(const std::string& configJson) {
  auto root = ReadRoot(configJson, "WinStreakConfig activity config error!");
  // Leaving before the first assignment is what keeps the earlier tables when the text is
  // unusable.
  if (!root) return;
  WinStreakConfigs = ReadRows<WinStreakConfig>(*root, "activityconfig");
  AddTexts(*root);
}

const WinStreakConfig* WinStreakConfigManager::GetWinStreakConfig() const {
  return WinStreakConfigs.empty() ? nullptr : WinStreakConfigs.front().get();
}

void WinStreakTimeBuffConfigManager::InitConfigs(const std::string& configJson) {
  auto root = ReadRoot(configJson, "WinStreakConfig activity config error!");
  if (!root) return;
  Configs = ReadRows<WinStreakTimeBuffConfig>(*root, "activityconfig");
  // Both tables are replaced in the same load, because the tiers in Configs name rewards rows by
  // Id and must match this set.
  RewardsConfigs = ReadRows<WinStreakTimeBuffRewardsConfig>(*root, "rewardsconfig");
  AddTexts(*root);
}

const WinStreakTimeBuffConfig* WinStreakTimeBuffConfigManager::GetConfig() const {
  return Configs.empty() ? nullptr : Configs.front().get();
}

const WinStreakTimeBuffRewardsConfig* WinStreakTimeBuffConfigManager::GetRewardsConfig(int id) const {
  return FirstWithId(RewardsConfigs, id);
}

void MysteryBoxConfigManager::InitConfigs(const std::string& configJson) {
  auto root = ReadRoot(configJson, "MysteryBoxConfig activity config error!");
  if (!root) return;
  MysteryBoxConfigs = ReadRows<MysteryBoxConfig>(*root, "activityconfig");
  MysteryBoxRandomConfigs = ReadRows<MysteryBoxRandomConfig>(*root, "randomconfig");
  AddTexts(*root);
}

const MysteryBoxConfig* MysteryBoxConfigManager::GetMysteryBoxConfig() const {
  return MysteryBoxConfigs.empty() ? nullptr : MysteryBoxConfigs.front().get();
}

const MysteryBoxRandomConfig* MysteryBoxConfigManager::GetMysteryBoxRandomConfig(int id) const {
  return FirstWithId(MysteryBoxRandomConfigs, id);
}

// Follows the link from the settings row: a RandomConfigId of 3 gives the first weight table with
// Id 3. Null also when no table has that Id, in which case GeneralBoostBuff leaves the stored
// boost alone.
const MysteryBoxRandomConfig* MysteryBoxConfigManager::GetMysteryBoxRandomConfig() const {
  const MysteryBoxConfig* row = GetMysteryBoxConfig();
  return row ? GetMysteryBoxRandomConfig(row->RandomConfigId()) : nullptr;
}

}  // namespace Config
}  // namespace Corvane
