#pragma once
// The endless treasure's configuration, read from its server entry's text:
// the chain definitions ("activityconfig"), the chest table ("chests"), the
// payer segments ("usergroup", the piggy bank's segment rows) and added
// texts ("i18n"). A missing "usergroup" or "chests" keeps the earlier rows.
// The player's segment is chosen once per instance and saved under the
// instance id; a segment's PiggyListId names its chain definition.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/piggybank/PiggyBankConfig.h"
#include "config/ConfigRecord.h"

namespace Corvane {

class EndlessTreasureActivityConfig : public Config::ConfigRecord<EndlessTreasureActivityConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::vector<int>> OpenType{this, "OpenType"};
  Config::Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Config::Column<std::vector<int>> RewardLines{this, "RewardLines"};  // the chain: chest ids in order
  Config::Column<std::vector<int>> RewardId{this, "RewardId"};        // the marked chests
  Config::Column<std::vector<int>> RewardLevel{this, "RewardLevel"};  // box level of each marked chest

  // Derived on load: chain positions of the marked chests, ascending, and for
  // each marked chest the chests after it up to the next marked one.
  std::vector<int> RewardIdIndex;
  std::map<int, std::vector<int>> ChestControlRangeDic;
};

class EndlessTreasureChestsConfig : public Config::ConfigRecord<EndlessTreasureChestsConfig> {
 public:
  static constexpr int kFree = 1, kPaid = 2, kVideo = 3;
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> Type{this, "Type"};
  Config::Column<std::vector<int>> Rewards{this, "Rewards"};
  Config::Column<std::vector<int>> RewardsCount{this, "RewardsCount"};
  Config::Column<int> ShopId{this, "ShopId"};
  Config::Column<std::string> CurPrice{this, "CurPrice"};

  // Run-time: the free tag of a cell, and the box picture's level.
  bool IsShowFree = false;
  int BoxLevel = 1;
};

class EndlessTreasureActivityConfigManager : public ActivityBaseConfigManager<EndlessTreasureActivityConfigManager> {
 public:
  void InitConfigs(const std::string& configJson, const std::string& activityId);
  std::shared_ptr<EndlessTreasureActivityConfig> GetActivityAnyConfig() const;
  // The player's segment, chosen and saved on first use; nullptr without segments.
  const UserGroupConfig* GetUserGroupConfig();
  // The chain definition of the player's segment; nullptr when none matches.
  std::shared_ptr<EndlessTreasureActivityConfig> GetActivitConfigWithUserGroup();
  // The chests of that chain in order (unknown ids logged and left out).
  std::vector<std::shared_ptr<EndlessTreasureChestsConfig>> GetChestsListWithUserGroup();
  std::shared_ptr<EndlessTreasureChestsConfig> GetChestsByIDWithUserGroup(int id);
  std::shared_ptr<EndlessTreasureChestsConfig> GetChestsByID(int id) const;
  // The first chest of the whole table sold as that shop item; nullptr when none.
  std::shared_ptr<EndlessTreasureChestsConfig> GetChestByShopId(int shopId) const;
  const std::map<int, std::shared_ptr<EndlessTreasureChestsConfig>>& GetChestsDic() const { return _chestsDic; }

  // Where the payment figures and the device clock (ms) come from; tests set
  // their own. Defaults: the common save and the device clock.
  std::function<PayerFigures()> payerFigures;
  std::function<int64_t()> deviceNowMs;
  int64_t DeviceNowMs() const;

  std::string currentActivityId;

 private:
  Config::Rows<EndlessTreasureActivityConfig> _activityConfigList;
  Config::Rows<EndlessTreasureChestsConfig> _chestsConfigList;
  std::map<int, std::shared_ptr<EndlessTreasureChestsConfig>> _chestsDic;
  std::vector<UserGroupConfig> _allUserGroupConfigs;
};

}  // namespace Corvane
