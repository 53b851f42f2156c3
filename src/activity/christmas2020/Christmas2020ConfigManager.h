#pragma once
// The Christmas 2020 event's own sheets of its server configuration text:
// the settings row, the level bundles, the coins per track level, the track's
// rewards, the chests and their random groups, the win-streak cycles and
// per-win rewards, and named constants. A section that is missing gives an
// empty sheet. A text that does not read as a whole changes no sheet. Main
// thread only.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/level/LevelEventTrackRows.h"
#include "activity/seasonal/SeasonalHubConfig.h"
#include "activity/seasonal/SeasonalTrackHubModelSheets.h"
#include "config/ConfigRecord.h"
#include "config/GameTables.h"

namespace Corvane {

class Christmas2020Config : public SeasonalHubConfigRow<Christmas2020Config> {
 public:
  // The golden ticket's extras by index 0 to 2.
  Config::Column<std::vector<int>> goldenTicketBundle{this, "goldenTicketBundle"};
};

class Christmas2020TokenBundleConfig : public LevelEventTokenBundleRow<Christmas2020TokenBundleConfig> {};

class Christmas2020LevelUpCoinsConfig : public LevelEventLevelUpCoinsRow<Christmas2020LevelUpCoinsConfig> {};

// Reward types of a track side: 1 item, 2 nothing granted, 3 chest, 4 album card.
class Christmas2020RewardsConfig : public Config::ConfigRecord<Christmas2020RewardsConfig> {
 public:
  Config::Column<int> level{this, "level"};
  Config::Column<int> freeRewardType{this, "freeRewardType"};
  Config::Column<int> freeReward{this, "freeReward"};
  Config::Column<int> freeRewardCount{this, "freeRewardCount"};
  Config::Column<int> goldenRewardType{this, "goldenRewardType"};
  Config::Column<int> goldenReward{this, "goldenReward"};
  Config::Column<int> goldenRewardCount{this, "goldenRewardCount"};
};

class Christmas2020ChestsConfig : public LevelEventChestRow<Christmas2020ChestsConfig> {};

class Christmas2020ChestRandomConfig : public LevelEventChestRandomRow<Christmas2020ChestRandomConfig> {};

// One cycle of full-streak days (ids from 1).
class Christmas2020WinStreakConfig : public Config::ConfigRecord<Christmas2020WinStreakConfig> {
 public:
  Config::Column<int> id{this, "id"};
  // A map level id: the streak runs on event levels above it.
  Config::Column<int> winStreakOpenLevel{this, "winStreakOpenLevel"};
  Config::Column<int> winStreakDays{this, "winStreakDays"};
  Config::Column<int> rewardItemList{this, "rewardItemList"};
  Config::Column<int> rewardItemCountList{this, "rewardItemCountList"};
};

// The reward candidates of win number `id` (1 to 5) of a streak day.
class Christmas2020WinStreakLevelRewardConfig
    : public Config::ConfigRecord<Christmas2020WinStreakLevelRewardConfig> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::vector<int>> rewardItemList{this, "rewardItemList"};
  Config::Column<std::vector<int>> rewardItemCountList{this, "rewardItemCountList"};
  Config::Column<std::vector<int>> weights{this, "weights"};
};

class Christmas2020ConstsConfig : public LevelEventConstRow<Christmas2020ConstsConfig> {};

// A level-pass bonus row of the level-event family; no sheet of this event fills it.
class Christmas2020LevelPassBonusConfig : public SeasonalLevelPassBonusRow<Christmas2020LevelPassBonusConfig> {};

class Christmas2020ConfigManager
    : public ActivityBaseConfigManager<Christmas2020ConfigManager>,
      public SeasonalTrackHubSheets<Christmas2020Config, Christmas2020TokenBundleConfig,
                                    Christmas2020LevelUpCoinsConfig, Christmas2020RewardsConfig,
                                    Christmas2020ChestsConfig, Christmas2020ChestRandomConfig,
                                    Christmas2020ConstsConfig> {
 public:
  template <class T>
  using Rows = Config::Rows<T>;

  // Reads the sheets; false (logged) for blank or unreadable text, which keeps
  // every sheet as it was. "levelupcoins" and "rewards" come sorted by level.
  // Without an "activityconfig" row `activity` keeps its previous value.
  bool Initialize(const std::string& json);

  // The shared sheets are SeasonalTrackHubSheets'; these are the event's own.
  Rows<Christmas2020WinStreakConfig> winStreakConfig;
  Rows<Christmas2020WinStreakLevelRewardConfig> winStreakLevelRewardConfig;
  // The level combo rows; no rule of this event reads them.
  Rows<Config::ComboConfig> ComboConfigs;

  // The first row of the sheet of T (the shared ones or the win streak's)
  // that `match` accepts; none without one.
  template <class T, class F>
  std::shared_ptr<T> Find(F&& match) const {
    return FirstMatch(OwnSheetOf<T>(), match);
  }

 private:
  template <class T>
  const Rows<T>* OwnSheetOf() const {
    if constexpr (std::is_same_v<T, Christmas2020WinStreakConfig>) return &winStreakConfig;
    else if constexpr (std::is_same_v<T, Christmas2020WinStreakLevelRewardConfig>) return &winStreakLevelRewardConfig;
    else return SheetOf<T>();
  }
};

}  // namespace Corvane
