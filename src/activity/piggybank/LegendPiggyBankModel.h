#pragma once
// The legend piggy raid: an event that rides on the piggy bank. Once the
// current piggy holds a raid's trigger amount, the raid is armed; a lobby
// check (or a tap on the piggy button) starts it with its animation window.
// While it runs, the lobby shows the legend button in the piggy's slot and a
// purchase of the piggy pays its full capacity plus the raid's gifts, drawn
// once per raid without repetition. A raid ends after its life time, when the
// piggy runs out of time, when either event ends or when it is bought; a
// cool-down and a limit on the number of raids decide when the next may start.
// Times are server milliseconds; the configured seconds are taken in 64 bits.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/offerevents/OfferEventBase.h"
#include "app/BaseEvent.h"
#include "config/ConfigRecord.h"

namespace CorvaneKit::Storage {
class StorageCookLegendPiggyBankActivity;
class StorageCookLegendPiggyBankRaidInfo;
}  // namespace CorvaneKit::Storage

namespace Corvane {

using Config::Column;
using Config::ConfigRecord;

class LegendPiggyBankConfig : public ConfigRecord<LegendPiggyBankConfig> {
 public:
  Column<int> RewardType{this, "RewardType"};
  Column<int> ResId{this, "ResId"};
  Column<int> LimitCount{this, "LimitCount"};
};

class LegendPiggyBankRaidConfig : public ConfigRecord<LegendPiggyBankRaidConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> RewardType{this, "RewardType"};
  Column<int> PiggyId{this, "PiggyId"};
  Column<int> IsRaid{this, "IsRaid"};
  Column<int> TriggerPercent{this, "TriggerPercent"};  // diamonds, not a share
  Column<int> LifeTime{this, "LifeTime"};              // seconds
  Column<int> Cd{this, "Cd"};                          // seconds
  Column<int> RandomCount{this, "RandomCount"};
  Column<std::vector<int>> ItemType{this, "ItemType"};
  Column<std::vector<int>> ItemCount{this, "ItemCount"};
  Column<std::vector<int>> ItemWeight{this, "ItemWeight"};
  Column<int> ShowMore{this, "ShowMore"};

  int64_t LifeTimeMs() const { return static_cast<int64_t>(LifeTime()) * 1000; }
  int64_t CdMs() const { return static_cast<int64_t>(Cd()) * 1000; }
};

class LegendPiggyBankResConfig : public ConfigRecord<LegendPiggyBankResConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> ResName{this, "ResName"};
  Column<std::string> ResPath{this, "ResPath"};  // one folder name
};

class LegendPiggyBankConfigManager : public ActivityBaseConfigManager<LegendPiggyBankConfigManager> {
 public:
  // Replaces the three lists. Refused (previous load kept, logged): empty
  // text, no object, a raid with id 0, a repeated raid id, a negative
  // life or cool-down, or pool lists of different lengths.
  void InitConfigs(const std::string& json);

  const LegendPiggyBankConfig* GetActivityConfig() const;
  const LegendPiggyBankRaidConfig* GetRaidConfig(int raidId) const;
  const LegendPiggyBankRaidConfig* GetRaidConfig(int rewardType, int piggyId) const;
  // The theme; nullptr when absent or when its folder is no single safe name.
  const LegendPiggyBankResConfig* GetResConfig(int resId) const;

  const std::vector<LegendPiggyBankConfig>& LegendPiggyBankConfigs() const { return configs_; }
  const std::vector<LegendPiggyBankRaidConfig>& LegendPiggyBankRaidConfigs() const { return raids_; }
  const std::vector<LegendPiggyBankResConfig>& LegendPiggyBankResConfigs() const { return res_; }

 private:
  std::vector<LegendPiggyBankConfig> configs_;
  std::vector<LegendPiggyBankRaidConfig> raids_;
  std::vector<LegendPiggyBankResConfig> res_;
  std::map<int, std::vector<std::size_t>> byRewardType_;  // indexes into raids_, table order
};

// The lobby's legend button redraws its raid state on this bus event; no
// payload, and nothing in the raid's own code raises it.
class LegendPiggyBankRaidStateUpdateEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "LEGEND_PIGGY_BANK_RAID_STATE_UPDATE";
  LegendPiggyBankRaidStateUpdateEvent() : BaseEvent(kName) {}
};

class LegendPiggyBankActivityModel
    : public ConfiguredEventModel<LegendPiggyBankActivityModel, LegendPiggyBankConfigManager> {
 public:
  using Record = CorvaneKit::Storage::StorageCookLegendPiggyBankActivity;
  using RaidInfo = CorvaneKit::Storage::StorageCookLegendPiggyBankRaidInfo;
  // Under this much time left, a lobby check opens the running raid's window.
  static constexpr int64_t kEndingSoonMs = 299'999;

  static LegendPiggyBankConfigManager& Configs() { return LegendPiggyBankConfigManager::instance(); }

  // nullptr without a loaded save.
  std::shared_ptr<Record> GetStorage();
  std::shared_ptr<RaidInfo> GetRaidInfo(int raidId);
  std::shared_ptr<RaidInfo> GeneralRaidInfo(const LegendPiggyBankRaidConfig& raidConfig);

  // Whether a raid runs on the piggy; may arm the piggy's raid.
  bool IsRaidActived(int piggyId);
  bool IsPlayedRaidAnimation(int piggyId);
  int64_t GetCurrentRaidLeftTime(int piggyId);
  // Reward id -> amount; a repeated id keeps the later amount.
  std::map<int, int> GetRaidRewards(int piggyId);
  // Starts an armed raid (its animation window) or, with under five minutes
  // left and !onlyPlayAnim, opens the running raid's window; true when a window opened.
  bool TryPlayCollectFullAnimation(int piggyId, bool onlyPlayAnim);
  void OnPurchased(int piggyId);

  // "UI/LegendPiggyBank/<theme>/" and "LegendPiggyBank/<theme>/"; empty without a theme.
  std::string GetResPath();
  std::string GetUIPath();

#ifndef NDEBUG
  void Debug_ClearStorage();
#endif

 private:
  const LegendPiggyBankRaidConfig* PiggyRaid(int piggyId) const;
};

}  // namespace Corvane
