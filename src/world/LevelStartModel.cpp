/*
 * Gathers what a start panel shows of a level by copying values out of its configuration row at
 * construction, so later changes to the level model do not reach it. The goals come from the row
 * of the player's user group, while OwnTimeOut keeps the limit of the level's own row. The boosts
 * are built even when the level has no row, so the panels can rely on four entries.
 */
#include "world/LevelStartModel.h"

#include <algorithm>
#include <string>

#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/LevelUiSeams.h"
#include "engine/Log.h"
#include "world/LevelModel.h"

namespace Corvane {

namespace {

std::shared_ptr<Config::BoostConfig> BoostRow(BoostTypeEnum type) {
  const auto& rows = GameConfigManager::Instance()->BoostConfigs;
  if (rows)
    for (const auto& row : *rows)
      if (row && row->Id() == static_cast<int>(type)) return row;
  engine::Debug::LogError("[boosts] the boost table has no row " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

}  // namespace

LevelStartModel::LevelStartModel(std::shared_ptr<LevelModel> model) : TheLevelModel(std::move(model)) {
  Boosts.reserve(kBoostTypes.size());
  std::shared_ptr<Config::CopyConfig> own = TheLevelModel ? TheLevelModel->StaticData : nullptr;
  if (TheLevelModel) LevelIdx = TheLevelModel->Idx;
  if (own) {
    OwnTimeOut = own->TimeOut();
    // A user group without a row of its own falls back to the level's row.
    std::shared_ptr<Config::CopyConfig> row = CommonUtils::CheckUserGroupConfig(own);
    if (!row) row = own;
    // The last digit of a level id is its sub-level: 1012 % 10 gives 2.
    SubLevelIdx = row->LevelId() % 10;
    ThePassType = static_cast<LevelPassType>(row->LevelPassType());
    LevelPassValue = row->LevelPassValue();
    SecondPassType = static_cast<LevelPassType>(row->SecondLevelPassType());
    SecondLevelPassValue = row->SecondLevelPassValue();
    TheFailedType = static_cast<FailedType>(row->LevelFailType());
    // A row without a positive time limit is limited by customers, and its TimeOut then reads 0.
    TheGlobalLimitType = row->TimeOut() > 0 ? GlobalLimitType::TimeOut : GlobalLimitType::PeopleNum;
    TimeOut = std::max(row->TimeOut(), 0);
  } else {
    engine::Debug::LogError("[boosts] a start panel was asked for a level without a row");
  }
  for (BoostTypeEnum type : kBoostTypes) Boosts.emplace_back(BoostRow(type), false);
}

// 65 seconds gives 1 and a rest of 5, padded to "1:05"; negative input reads as "0:00".
std::string LevelStartModel::TimeLimitText(int seconds) {
  seconds = std::max(seconds, 0);
  const int rest = seconds % 60;
  return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void LevelStartModel::Refresh() {
  for (BoostModel& boost : Boosts) boost.Refresh(false);
}

std::vector<BoostTypeEnum> LevelStartModel::ActivedBoosts(const LevelStartModel* model,
                                                          std::vector<BoostTypeEnum> chosen) {
  ILevelUiEvents& events = LevelUiServices::Events();
  // Event boosts are appended as they come; the search for duplicates below applies to the timed
  // boosts alone.
  for (BoostTypeEnum type : events.WinStreakActivedBuffs()) chosen.push_back(type);
  for (BoostTypeEnum type : events.MysteryBoxActivedBuffs()) chosen.push_back(type);
  if (!model) return chosen;
  for (const BoostModel& bm : model->Boosts)
    if (bm.TheBoostState == BoostState::UnlimitedInTime &&
        std::find(chosen.begin(), chosen.end(), bm.TheBoostType) == chosen.end())
      chosen.push_back(bm.TheBoostType);
  return chosen;
}

}  // namespace Corvane
