#pragma once
// The tables of the three streak events, read from their server entries'
// configuration texts: the plain win streak ("activityconfig"), its timed-buff
// edition ("activityconfig", "rewardsconfig") and the mystery box
// ("activityconfig", "randomconfig"); each may bring an "i18n" table of extra
// texts. An empty text logs the set's error line and keeps the tables; a text
// that is not a JSON object keeps them too (logged). A missing table reads as
// empty. Rows that cannot work are dropped when read (logged): a streak
// length below 1. Only the first settings row is used. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "config/ConfigRecord.h"

namespace Corvane {

// An event's sub type is joined into its resource folder: only letters,
// digits and "_" may be (an empty sub type is fine).
bool IsSafeResFolderPart(std::string_view subType);

namespace Config {

class WinStreakConfig : public ConfigRecord<WinStreakConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<int> MinWinLevelAmout{this, "MinWinLevelAmout"};
  Column<std::vector<int>> BuffReward{this, "BuffReward"};
};

class WinStreakTimeBuffConfig : public ConfigRecord<WinStreakTimeBuffConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  // Ascending thresholds, one per tier; the last is the streak's cap.
  Column<std::vector<int>> MinWinLevelAmout{this, "MinWinLevelAmout"};
  // Per tier, the Id of its rewards row.
  Column<std::vector<int>> BuffReward{this, "BuffReward"};
};

class WinStreakTimeBuffRewardsConfig : public ConfigRecord<WinStreakTimeBuffRewardsConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> ItemType{this, "ItemType"};  // boost ids
  Column<int> ItemTime{this, "ItemTime"};               // seconds of level time
};

class MysteryBoxConfig : public ConfigRecord<MysteryBoxConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<int> MinWinLevelAmout{this, "MinWinLevelAmout"};
  Column<int> RandomConfigId{this, "RandomConfigId"};
};

class MysteryBoxRandomConfig : public ConfigRecord<MysteryBoxRandomConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> ItemType{this, "ItemType"};
  Column<std::vector<int>> ItemWeight{this, "ItemWeight"};
};

class WinStreakConfigManager : public ActivityBaseConfigManager<WinStreakConfigManager> {
 public:
  void InitConfigs(const std::string& configJson);
  const WinStreakConfig* GetWinStreakConfig() const;
  Rows<WinStreakConfig> WinStreakConfigs;
};

class WinStreakTimeBuffConfigManager : public ActivityBaseConfigManager<WinStreakTimeBuffConfigManager> {
 public:
  void InitConfigs(const std::string& configJson);
  const WinStreakTimeBuffConfig* GetConfig() const;
  // The first rewards row of that Id, or null.
  const WinStreakTimeBuffRewardsConfig* GetRewardsConfig(int id) const;
  Rows<WinStreakTimeBuffConfig> Configs;
  Rows<WinStreakTimeBuffRewardsConfig> RewardsConfigs;
};

class MysteryBoxConfigManager : public ActivityBaseConfigManager<MysteryBoxConfigManager> {
 public:
  void InitConfigs(const std::string& configJson);
  const MysteryBoxConfig* GetMysteryBoxConfig() const;
  const MysteryBoxRandomConfig* GetMysteryBoxRandomConfig(int id) const;
  // The table the first row names; null without a row.
  const MysteryBoxRandomConfig* GetMysteryBoxRandomConfig() const;
  Rows<MysteryBoxConfig> MysteryBoxConfigs;
  Rows<MysteryBoxRandomConfig> MysteryBoxRandomConfigs;
};

}  // namespace Config
}  // namespace Corvane
