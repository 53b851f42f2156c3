#pragma once
// The combo master (server type 17): chosen levels carry a combo target per
// stage; winning such a level with a longest combo at or above the target
// earns one spoon, and a chest of the ladder opens (paying its rewards) once
// the spoon count reaches its target. The stage is the position of the target
// chest: the first whose spoon target is above the spoon count. The chest id
// is stored before its rewards are granted, so a chest never pays twice. A
// level entered with the event's display keeps counting in the Game scene
// after the end time passes. Tables come from the entry's configuration text;
// a level row whose targets hold a 0 is refused there (such a level could
// show its target and never earn). Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "config/ConfigRecord.h"

namespace CorvaneKit::Storage {
class StorageCookComboMasterActivity;
}

namespace Corvane {

namespace Config {

class ComboMasterActivityChestConfig : public ConfigRecord<ComboMasterActivityChestConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> SpoonTarget{this, "SpoonTarget"};  // cumulative spoon count
  Column<std::vector<int>> RewardType{this, "RewardType"};
  Column<std::vector<int>> RewardCount{this, "RewardCount"};
};

class ComboMasterActivityLevelConfig : public ConfigRecord<ComboMasterActivityLevelConfig> {
 public:
  Column<int> LevelId{this, "LevelId"};
  // Per stage, the combo target; negative (or missing): the level does not count then.
  Column<std::vector<int>> ComboCount{this, "ComboCount"};
};

class ComboMasterActivityConfig : public ConfigRecord<ComboMasterActivityConfig> {
 public:
  Column<int> PlayerMinLevel{this, "PlayerMinLevel"};
};

}  // namespace Config

class ComboMasterActivityConfigManager : public ActivityBaseConfigManager<ComboMasterActivityConfigManager> {
 public:
  // "map1config", "map2config", ... (up to the first missing), "chestconfig",
  // "activityconfig", "i18n". An empty text or one that is no object keeps the tables (logged).
  void InitConfigs(const std::string& configJson);

  Config::Rows<Config::ComboMasterActivityChestConfig> ChestConfigs;
  std::map<int, std::shared_ptr<Config::ComboMasterActivityLevelConfig>> LevelConfigDict;
  int PlayerMinLevel = 0;
};

class ComboMasterActivityModel : public ActivityEntityBaseModel<ComboMasterActivityModel> {
 public:
  using Chest = Config::ComboMasterActivityChestConfig;
  using Record = CorvaneKit::Storage::StorageCookComboMasterActivity;
  static constexpr EActivityType kType = static_cast<EActivityType>(17);
  static constexpr const char* kFolder = "ComboMaster";

  // A sub type that cannot be part of a resource folder refuses the entry (logged).
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;

  static ComboMasterActivityConfigManager& Tables() { return ComboMasterActivityConfigManager::instance(); }

  Record& GetStorageActivityData();
  // The record for readers: created on the first reading, as the spoon count
  // counts the instances a player has met (blank without a save or an id).
  const Record& ReadRecord() const;

  void OnEnterLevel(bool hasBeforeGameDisplay) { isCurrentLevelActivityOpened = hasBeforeGameDisplay; }
  void OnLevelStart() { GotNewSpoon = false; }
  bool IsActivityLevel(int levelId, const Chest* target = nullptr);
  const Chest* GetTargetChestConfig() const;
  uint32_t GetPlayerSpoonCount() const;
  uint32_t GetMaxSpoonCount() const;
  int GetTargetComboCount(int levelId) const;
  int GetTargetComboCount(int levelId, const Chest* target) const;
  bool DoesMeetTarget(int levelId, int comboCount) const;
  // After a won level: maybe a spoon, then at most one chest opened; returns it.
  const Chest* SaveSpoonCount(int levelId, int comboCount);
  const Chest* GetRewardChestConfig() const;
  void ClaimRewardChest(const Chest* chest);
  bool DoesAllChestOpened() const;
  const Chest* GetChestConfig(int index) const;
  const Chest* GetChestConfigById(int id) const;
  bool IsChestOpened(int index) const;
  float GetTotalProgress() const;
  int GetTargetSpoon(const Chest* chest) const;
  float GetProgress(const Chest* chest, bool before) const;
  uint32_t GetRound4BI() const;
  int GetStage4BI(int levelId) const;
  bool CheckActivityNoticePop();
  std::string GetResFolder() const { return kFolder + SubActivityType; }

  // One live-operations event of the combo master.
  void SendBI(int action, bool isAuto, const std::string& data1 = {}, const std::string& data2 = {}) const;

  bool isCurrentLevelActivityOpened = false;
  bool GotNewSpoon = false;
  bool _poped = false;

 private:
  // Position of a chest in the ladder (the first with its spoon target); -1 when none.
  int StageOfTarget(int spoonTarget) const;
  // The level's target at a stage; -1 when it has none.
  int LevelTargetAt(int levelId, int stage) const;
};

}  // namespace Corvane
