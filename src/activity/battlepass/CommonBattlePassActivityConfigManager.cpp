/*
 * Reads the battle pass's server text into typed row lists and two id maps, and serves them to
 * callers through one shared instance. InitConfigs also hands the whole text to the inner
 * _manager, which later answers the level probability lookups. The lists keep the order of the
 * text, while the maps serve lookups by Id.
 */
#include "activity/battlepass/CommonBattlePassActivityConfigManager.h"

#include "activity/halloween2021/Halloween2021Define.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

std::string CommonBattlePassActivityConfig::AtlasPath() const {
  return Halloween2021Define::ResourcePath("{0}", ParmString(), true);
}

CommonBattlePassActivityConfigManager& CommonBattlePassActivityConfigManager::Instance() {
  return Singleton<CommonBattlePassActivityConfigManager>::Instance();
}

void CommonBattlePassActivityConfigManager::InitConfigs(const std::string& configJson) {
  // With exceptions turned off, a malformed text gives a discarded value instead of a throw, so
  // the check below catches it together with valid JSON that is an array or a number.
  const Config::Json root = Config::Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError("CommonBattlePassActivityConfigManager: the configuration is not a JSON object; kept the old one");
    return;
  }
  // The shared tables first: a text that does not read fails back to the
  // event's server-data handling before this manager's own tables change.
  _manager.InitConfigs(configJson);
  if (const Config::Json* i18n = Config::Member(root, "i18n"); i18n && !i18n->is_null())
    if (auto rows = Config::ReadTable<Config::AddedI18nConfig>(root, "i18n"))
      ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*rows);
  _activityConfigList = ActivityConfigManager::ParseJson<CommonBattlePassActivityConfig>(root, "activityconfig");
  _rewardLineConfigList = ActivityConfigManager::ParseJson<CommonBattlePassRewardLineConfig>(root, "rewardline");
  // The maps are filled row by row, so they are emptied first; otherwise ids that the new text no
  // longer has would stay.
  _rewardImageConfigDic.clear();
  for (const auto& row : ActivityConfigManager::ParseJson<CommonBattlePassRewardImageConfig>(root, "rewardimage"))
    if (row) _rewardImageConfigDic[row->Id()] = row;
  _spinConfigList = ActivityConfigManager::ParseJson<CommonBattlePassSpinConfig>(root, "spin");
  _spinConfigDic.clear();
  // The map shares its row objects with the list. If two rows have the same Id, the list keeps
  // both and the map keeps the later one.
  for (const auto& row : _spinConfigList)
    if (row) _spinConfigDic[row->Id()] = row;
  _spinWeightConfigList = ActivityConfigManager::ParseJson<CommonBattlePassSpinWeightConfig>(root, "spinweight");
  _guideConfigList = ActivityConfigManager::ParseJson<CommonBattlePassGuideConfig>(root, "guide");
}

std::shared_ptr<ActivityLevelProbability> CommonBattlePassActivityConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  return _manager.GetActivityLevelProbabilityConfigById(lc.ActivityLevelId);
}

std::shared_ptr<CommonBattlePassActivityConfig> CommonBattlePassActivityConfigManager::GetActivityConfig() const {
  return _activityConfigList.empty() ? nullptr : _activityConfigList.front();
}

}  // namespace Corvane
