/*
 * Runs an event in which long combos on chosen levels earn spoons and spoons open a ladder of
 * chests. InitConfigs fills the level and chest tables; the stored record holds just the spoon
 * count and the opened chest ids, and the current stage is worked out from these on each question.
 * After a won level SaveSpoonCount compares the combo with the stage's target, adds a spoon, then
 * looks for a reached chest and claims it. The lookups assume that the chest table is sorted by
 * rising spoon target. Chest pointers handed out are borrowed from that table, so they must not be
 * kept across another InitConfigs.
 */
#include "activity/combomaster/ComboMasterActivityModel.h"

#include <algorithm>

#include "account/mail/MailModel.h"
#include "activity/ActivityRecords.h"
#include "activity/combomaster/ComboMasterWindows.h"
#include "activity/streak/StreakConfig.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/ReplaceLocalConfigManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageStreakPassRecords.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookComboMasterActivity;
using CorvaneKit::Storage::StorageManager;
using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
using Config::Json;

// False as well while no scene machine exists.
bool InGameScene() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm && fsm->GetCurrSceneType() == SceneType::Game;
}

}  // namespace

// ---- configuration ----

void ComboMasterActivityConfigManager::InitConfigs(const std::string& configJson) {
  if (configJson.empty()) {
    engine::Debug::LogError("ComboMasterActivityConfigManager config error!");
    return;
  }
  const Json root = Json::parse(configJson, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogError("ComboMasterActivityConfigManager config error! The configuration is not a JSON object.");
    return;
  }
  // Clearing waits until the text has proved to be an object, so a bad text leaves the old levels
  // in place.
  LevelConfigDict.clear();
  for (int n = 1;; ++n) {
    const std::string key = "map" + std::to_string(n) + "config";
    // The numbering must have no gaps: with map1config, map2config and map4config, the last is not
    // read. A key that is present but unreadable is merely skipped by the continue below.
    if (!root.contains(key)) break;
    auto rows = Config::ReadSharedTable<Config::ComboMasterActivityLevelConfig>(root, key);
    if (!rows) continue;
    for (auto& row : *rows) {
      // A target of 0 could show the level as counting and never pay its
      // spoon: such a stage reads as one the level sits out (logged); the
      // level's other stages keep their targets.
      std::vector<int> targets = row->ComboCount();
      bool zero = false;
      for (int& target : targets)
        if (target == 0) {
          // -1 is what LevelTargetAt treats as no target, so {5, 0, 8} becomes {5, -1, 8} and the
          // other stages keep their positions.
          target = -1;
          zero = true;
        }
      if (zero) {
        engine::Debug::LogError("ComboMasterActivityConfigManager: level " + std::to_string(row->LevelId()) +
                                " has a combo target of 0; it does not count at that stage");
        row->ComboCount = targets;
      }
      // If a level id occurs twice, in one map table or in two, the later row wins.
      LevelConfigDict[row->LevelId()] = row;
    }
  }
  ChestConfigs.clear();
  if (auto chests = Config::ReadSharedTable<Config::ComboMasterActivityChestConfig>(root, "chestconfig"))
    ChestConfigs = std::move(*chests);
  if (auto i18n = Config::ReadTable<Config::AddedI18nConfig>(root, "i18n"))
    ReplaceLocalConfigManager::Instance().AddedI18nConfigs(*i18n);
  // Reset first, so a configuration without an "activityconfig" row sets no minimum level instead
  // of inheriting the previous one.
  PlayerMinLevel = 0;
  if (auto rows = Config::ReadTable<Config::ComboMasterActivityConfig>(root, "activityconfig"); rows && !rows->empty())
    PlayerMinLevel = rows->front().PlayerMinLevel();
}

// ---- model ----

void ComboMasterActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                  uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                  bool manualEnd, const std::string& configJson,
                                                  const std::string& activitySubType) {
  // Checked before the base class stores anything, because GetResFolder appends the sub type to
  // the folder name. A refused entry leaves both the entity and the tables unchanged.
  if (!IsSafeResFolderPart(activitySubType)) {
    LogError("ComboMaster: entry {0} refused: its sub type may hold only letters, digits and _", activityId);
    return;
  }
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  Tables().InitConfigs(configJson);
}

bool ComboMasterActivityModel::IsActivityOpened() {
  // While the event runs, the level requirement alone decides, and a player below it does not
  // reach the fallback. The fallback covers a level entered with the event's display, and only
  // inside the Game scene, so the flag has no effect in other scenes.
  if (ActivityEntity::IsActivityOpened(false)) return ClientMgr::Instance()->MaxLevel() >= Tables().PlayerMinLevel;
  return InGameScene() && isCurrentLevelActivityOpened;
}

ComboMasterActivityModel::Record& ComboMasterActivityModel::GetStorageActivityData() {
  return WritableActivityRecord<StorageCookComboMasterActivity>(ActivityId);
}

const ComboMasterActivityModel::Record& ComboMasterActivityModel::ReadRecord() const {
  return ReadOrCreateActivityRecord<StorageCookComboMasterActivity>(ActivityId);
}

uint32_t ComboMasterActivityModel::GetPlayerSpoonCount() const { return ReadRecord().SpoonCount.Get(); }

uint32_t ComboMasterActivityModel::GetMaxSpoonCount() const {
  const auto& chests = Tables().ChestConfigs;
  // Takes the last row as the highest target, which holds only for a ladder in rising order. An
  // empty ladder gives 0, and so does a negative target, which would otherwise wrap to a huge
  // unsigned number.
  return chests.empty() ? 0u : static_cast<uint32_t>(std::max(0, chests.back()->SpoonTarget()));
}

const ComboMasterActivityModel::Chest* ComboMasterActivityModel::GetTargetChestConfig() const {
  // Widened to 64 bits so that the unsigned count and the signed target compare correctly. With
  // targets 3 and 8, a count of 2 gives the first chest, 3 gives the second, and 8 gives nullptr.
  const int64_t spoons = GetPlayerSpoonCount();
  for (const auto& chest : Tables().ChestConfigs)
    if (chest->SpoonTarget() > spoons) return chest.get();
  return nullptr;
}

int ComboMasterActivityModel::StageOfTarget(int spoonTarget) const {
  const auto& chests = Tables().ChestConfigs;
  for (size_t i = 0; i < chests.size(); ++i)
    if (chests[i]->SpoonTarget() == spoonTarget) return static_cast<int>(i);
  return -1;
}

int ComboMasterActivityModel::LevelTargetAt(int levelId, int stage) const {
  auto it = Tables().LevelConfigDict.find(levelId);
  if (it == Tables().LevelConfigDict.end() || stage < 0) return -1;
  const auto& targets = it->second->ComboCount();
  // A stage past the end of the list and a negative entry both mean that the level sits this stage
  // out.
  if (stage >= static_cast<int>(targets.size()) || targets[stage] < 0) return -1;
  return targets[stage];
}

bool ComboMasterActivityModel::IsActivityLevel(int levelId, const Chest* target) {
  auto it = Tables().LevelConfigDict.find(levelId);
  if (it == Tables().LevelConfigDict.end() || it->second->ComboCount().empty()) return false;
  // The target passed in only selects this branch and appears in the log; the stage comes from the
  // spoon count. With targets 3 and 8 and a count of 3, the chest just reached is index 0, whereas
  // GetTargetChestConfig already points at index 1.
  if (target) {
    // Just after an opening: the stage of the last chest at or below the spoon count.
    const int64_t spoons = GetPlayerSpoonCount();
    int index = -1;
    const auto& chests = Tables().ChestConfigs;
    for (size_t i = 0; i < chests.size(); ++i)
      if (chests[i]->SpoonTarget() <= spoons) index = static_cast<int>(i);
    // If no chest has been reached, index is still -1 and LevelTargetAt answers -1.
    if (LevelTargetAt(levelId, index) >= 0) return true;
    Log("ComboMaster:IsActivityLevel:{0} {1} {2}", levelId, index, target->Id());
    return false;
  }
  const Chest* next = GetTargetChestConfig();
  if (!next) {
    Log("ComboMaster:IsActivityLevel:{0} no target", levelId);
    return false;
  }
  if (LevelTargetAt(levelId, StageOfTarget(next->SpoonTarget())) >= 0)
    return GetPlayerSpoonCount() < GetMaxSpoonCount();
  Log("ComboMaster:IsActivityLevel:{0} {1}", levelId, -1);
  return false;
}

int ComboMasterActivityModel::GetTargetComboCount(int levelId) const {
  const Chest* next = GetTargetChestConfig();
  if (!next) return 0;
  // Turns the -1 of a level without a target into 0, which DoesMeetTarget never accepts as met.
  return std::max(0, LevelTargetAt(levelId, StageOfTarget(next->SpoonTarget())));
}

int ComboMasterActivityModel::GetTargetComboCount(int levelId, const Chest* target) const {
  if (!target) return GetTargetComboCount(levelId);
  return std::max(0, LevelTargetAt(levelId, StageOfTarget(target->SpoonTarget())));
}

bool ComboMasterActivityModel::DoesMeetTarget(int levelId, int comboCount) const {
  const int target = GetTargetComboCount(levelId);
  return target > 0 && comboCount >= target;
}

const ComboMasterActivityModel::Chest* ComboMasterActivityModel::SaveSpoonCount(int levelId, int comboCount) {
  // Cleared before the early return, so a win after the event has closed does not show the
  // previous spoon as new.
  GotNewSpoon = false;
  if (!IsActivityOpened()) return nullptr;
  // Has to run before the count is raised, since the target depends on the stage and the stage on
  // the count. With chests at 3 and 8, the win that lifts the count from 2 to 3 is measured
  // against the target of stage 0.
  if (DoesMeetTarget(levelId, comboCount)) {
    const uint32_t before = GetPlayerSpoonCount();
    RMBI::ItemChangeReasonArgs reason(BI::ITEM_CHANGE_REASON_PASS_LEVEL);
    reason.data1 = std::to_string(levelId);
    RMBI::SendItemChangeEvent(BI::ITEM_EVENT_COMBO_SPOON, 1, before, reason);
    GetStorageActivityData().SpoonCount.Set(before + 1);
    GotNewSpoon = true;
  }
  // Runs even when no spoon was earned, so a chest reached earlier but still unopened is opened on
  // this win.
  const Chest* chest = GetRewardChestConfig();
  ClaimRewardChest(chest);
  return chest;
}

const ComboMasterActivityModel::Chest* ComboMasterActivityModel::GetRewardChestConfig() const {
  const int64_t spoons = GetPlayerSpoonCount();
  const auto& opened = ReadRecord().ChestIdList;
  for (const auto& chest : Tables().ChestConfigs) {
    if (chest->SpoonTarget() > spoons) continue;
    // The first reached chest whose id is not stored, in table order. If several are due, each
    // SaveSpoonCount call opens one: at 8 spoons with chests at 3 and 8 unopened, the first call
    // opens the chest at 3 and the next the one at 8.
    if (std::find(opened.begin(), opened.end(), chest->Id()) == opened.end()) return chest.get();
  }
  return nullptr;
}

void ComboMasterActivityModel::ClaimRewardChest(const Chest* chest) {
  if (!chest) return;
  auto& record = GetStorageActivityData();
  if (std::find(record.ChestIdList.begin(), record.ChestIdList.end(), chest->Id()) != record.ChestIdList.end()) {
    LogError("ComboMasterActivityModel: ClaimRewardChest:Error: {0} {1} has been claimed!", StorageKey(), chest->Id());
    return;
  }
  // The id first: a reward that fails half-way never pays the chest twice.
  record.ChestIdList.Add(chest->Id());
  const auto& types = chest->RewardType();
  const auto& counts = chest->RewardCount();
  const auto& table = GameConfigManager::Instance()->RewardsConfigs;
  // Types and counts are paired by position; the surplus of the longer list is ignored.
  for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    const int index = MailModel::ParseRewardId(types[i]);
    // The parsed id is used as a position in the rewards table, so it is bounds-checked before the
    // lookup. One bad reward skips only itself, and the rest of the chest is still paid.
    if (index < 0 || !table || index >= static_cast<int>(table->size())) {
      LogError("ComboMaster: chest {0} names reward {1}, which is not in the rewards table; it is skipped",
               chest->Id(), types[i]);
      continue;
    }
    RMBI::ItemChangeReasonArgs reason(BI::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
    reason.data1 = std::to_string(chest->Id());
    // Type 1 rewards go through the diamond model; the others go through AddReward, whose unsigned
    // amount is why a negative count is raised to 0 first.
    if ((*table)[index]->Type() == 1)
      DiamondModel::Instance()->AddDiamond(counts[i], reason, GetWay::Free, false);
    else
      CommonUtils::AddReward(index, static_cast<uint32_t>(std::max(0, counts[i])), reason);
  }
}

bool ComboMasterActivityModel::DoesAllChestOpened() const {
  // Compares how many ids are stored with the number of chests, not the ids themselves. An empty
  // ladder therefore counts as fully opened, which also keeps CheckActivityNoticePop quiet.
  const bool all = static_cast<size_t>(ReadRecord().ChestIdList.Count()) >= Tables().ChestConfigs.size();
  if (all) Log("ComboMasterActivityModel: all chest opened");
  return all;
}

const ComboMasterActivityModel::Chest* ComboMasterActivityModel::GetChestConfig(int index) const {
  const auto& chests = Tables().ChestConfigs;
  if (index < 0 || index >= static_cast<int>(chests.size())) return nullptr;
  return chests[index].get();
}

const ComboMasterActivityModel::Chest* ComboMasterActivityModel::GetChestConfigById(int id) const {
  for (const auto& chest : Tables().ChestConfigs)
    if (chest->Id() == id) return chest.get();
  return nullptr;
}

bool ComboMasterActivityModel::IsChestOpened(int index) const {
  const auto& chests = Tables().ChestConfigs;
  if (index < 0 || index >= static_cast<int>(chests.size())) return false;
  const auto& opened = ReadRecord().ChestIdList;
  // The search starts at this chest and goes up the ladder, so a later opened chest marks the
  // earlier ones as opened too: if only index 2 is stored, indexes 0 to 2 all answer true.
  for (size_t i = index; i < chests.size(); ++i)
    if (std::find(opened.begin(), opened.end(), chests[i]->Id()) != opened.end()) return true;
  return false;
}

float ComboMasterActivityModel::GetTotalProgress() const {
  const uint32_t max = GetMaxSpoonCount();
  return max == 0 ? 0.f : static_cast<float>(GetPlayerSpoonCount()) / static_cast<float>(max);
}

int ComboMasterActivityModel::GetTargetSpoon(const Chest* chest) const {
  if (chest) return chest->SpoonTarget();
  // Without a given chest the next unreached one sets the target; once every chest is reached, the
  // top of the ladder does.
  if (const Chest* next = GetTargetChestConfig()) return next->SpoonTarget();
  return static_cast<int>(GetMaxSpoonCount());
}

float ComboMasterActivityModel::GetProgress(const Chest* chest, bool before) const {
  const int target = GetTargetSpoon(chest);
  // Guards the division, for instance when the ladder is empty and the target falls back to 0.
  if (target == 0) return 0.f;
  const uint32_t spoons = GetPlayerSpoonCount();
  // The earlier value is simply one spoon fewer, held at 0 because the count is unsigned. With 3
  // spoons and a target of 4, before gives 0.5 and after gives 0.75.
  const uint32_t v = before ? (spoons == 0 ? 0 : spoons - 1) : spoons;
  return static_cast<float>(v) / static_cast<float>(target);
}

uint32_t ComboMasterActivityModel::GetRound4BI() const {
  const StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  // The round is the number of combo master records in the save, or 0 while no save is loaded.
  return cook ? static_cast<uint32_t>(cook->ActivityDataNew.Get().ActivityComboMaster.Count()) : 0u;
}

int ComboMasterActivityModel::GetStage4BI(int levelId) const {
  const Chest* next = GetTargetChestConfig();
  // 0 stands for no stage: either the whole ladder is reached or this level has no target at the
  // current stage. Otherwise the chest's id is reported, not its position.
  if (!next || LevelTargetAt(levelId, StageOfTarget(next->SpoonTarget())) < 0) return 0;
  return next->Id();
}

bool ComboMasterActivityModel::CheckActivityNoticePop() {
  if (!IsActivityOpened() || _poped || DoesAllChestOpened()) return false;
  GetStorageActivityData();
  // Set before the window opens, so a check made during the opening finds the notice already
  // shown. The flag lives in the model and is not saved.
  _poped = true;
  ComboMasterWindows::OpenNotice();
  return true;
}

void ComboMasterActivityModel::SendBI(int action, bool isAuto, const std::string& data1,
                                      const std::string& data2) const {
  BI::OpsEvent event;
  event.set_event_id(ActivityId);
  event.set_event_type(BI::OPS_EVENT_TYPE_COMBO_MASTER);
  event.set_event_action(static_cast<BI::OpsEventAction>(action));
  event.set_round(GetRound4BI());
  event.set_is_auto(isAuto);
  event.set_data1(data1);
  event.set_data2(data2);
  RMBI::SendEvent(event);
}

}  // namespace Corvane
