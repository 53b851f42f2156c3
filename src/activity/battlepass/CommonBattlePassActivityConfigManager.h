#pragma once
// The battle pass's tables, read from the configuration text of its server
// entry (type 50): its settings row, the reward line (one row per pass
// level), reward images, the spin's prizes and weight columns, and the guide
// steps. Each load replaces every table; a missing section reads as empty.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityConfigManager.h"
#include "config/ConfigRecord.h"

namespace Corvane {

class CommonBattlePassActivityConfig : public Config::ConfigRecord<CommonBattlePassActivityConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::vector<int>> OpenType{this, "OpenType"};
  // The golden pass's shop row id.
  Config::Column<int> GoldenTicketShopItem{this, "GoldenTicketShopItem"};
  // Experience one spin costs.
  Config::Column<int> ParmInt{this, "ParmInt"};
  // Atlas of the reward images (see AtlasPath).
  Config::Column<std::string> ParmString{this, "ParmString"};

  // ParmString when it is a resource name ("Folder/Atlas" of [A-Za-z0-9_]); else empty (logged).
  std::string AtlasPath() const;
};

// One pass level; Level equals the row's position.
class CommonBattlePassRewardLineConfig : public Config::ConfigRecord<CommonBattlePassRewardLineConfig> {
 public:
  Config::Column<int> Level{this, "Level"};
  // Experience from this level to the next.
  Config::Column<int> Coins{this, "Coins"};
  // A reward table id, or a decoration card id of the Halloween 2021 event.
  Config::Column<int> FreeReward{this, "FreeReward"};
  Config::Column<int> FreeRewardCount{this, "FreeRewardCount"};
  Config::Column<int> GoldenReward{this, "GoldenReward"};
  Config::Column<int> GoldenRewardCount{this, "GoldenRewardCount"};
};

class CommonBattlePassRewardImageConfig : public Config::ConfigRecord<CommonBattlePassRewardImageConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::string> Name{this, "Name"};
};

class CommonBattlePassSpinConfig : public Config::ConfigRecord<CommonBattlePassSpinConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  // Reward table id and amount of the prize.
  Config::Column<int> Type{this, "Type"};
  Config::Column<int> Position{this, "Position"};
  Config::Column<int> Value{this, "Value"};
  // One weight per column; column k (from 1) is element k - 1.
  Config::Column<std::vector<int>> Weight{this, "Weight"};
};

// Applies while the spins already played are at most Id; WeightId 0: the last row's column.
class CommonBattlePassSpinWeightConfig : public Config::ConfigRecord<CommonBattlePassSpinWeightConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> WeightId{this, "WeightId"};
};

class CommonBattlePassGuideConfig : public Config::ConfigRecord<CommonBattlePassGuideConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<bool> FastSave{this, "FastSave"};
  Config::Column<bool> IsForce{this, "IsForce"};
  Config::Column<bool> ShowHand{this, "ShowHand"};
  Config::Column<int> MaskType{this, "MaskType"};
  Config::Column<int> MaskParm1{this, "MaskParm1"};
  Config::Column<int> MaskParm2{this, "MaskParm2"};
  Config::Column<std::string> TextKey{this, "TextKey"};
  Config::Column<float> NpcScale{this, "NpcScale"};
};

class CommonBattlePassActivityConfigManager : public ActivityConfigManagerInterface {
 public:
  static CommonBattlePassActivityConfigManager& Instance();

  // An empty text or one that is no JSON object is logged and keeps the tables.
  void InitConfigs(const std::string& configJson) override;
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return npcNames_; }
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::None; }
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;

  // The first settings row; null when there is none.
  std::shared_ptr<CommonBattlePassActivityConfig> GetActivityConfig() const;
  const Config::Rows<CommonBattlePassRewardLineConfig>& GetRewardLine() const { return _rewardLineConfigList; }
  const std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>>& GetRewardImage() const {
    return _rewardImageConfigDic;
  }
  const Config::Rows<CommonBattlePassSpinConfig>& GetSpinList() const { return _spinConfigList; }
  const std::map<int, std::shared_ptr<CommonBattlePassSpinConfig>>& GetSpinDic() const { return _spinConfigDic; }
  const Config::Rows<CommonBattlePassSpinWeightConfig>& GetSpinWeightList() const { return _spinWeightConfigList; }
  const Config::Rows<CommonBattlePassGuideConfig>& GetGuidConfigList() const { return _guideConfigList; }

 private:
  ActivityConfigManager _manager;
  Config::Rows<CommonBattlePassActivityConfig> _activityConfigList;
  Config::Rows<CommonBattlePassRewardLineConfig> _rewardLineConfigList;
  std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>> _rewardImageConfigDic;
  Config::Rows<CommonBattlePassSpinConfig> _spinConfigList;
  std::map<int, std::shared_ptr<CommonBattlePassSpinConfig>> _spinConfigDic;
  Config::Rows<CommonBattlePassSpinWeightConfig> _spinWeightConfigList;
  Config::Rows<CommonBattlePassGuideConfig> _guideConfigList;
  std::vector<std::shared_ptr<ActivityNPCList>> npcNames_;
};

}  // namespace Corvane
