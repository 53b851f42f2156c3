#pragma once
// What the seasonal hubs' own sheets share: the settings row of a reward-track
// hub, the level-pass bonus row of the family, and the reading steps of a
// hub's sheet manager (the text's check, one sheet by name, the sort by
// level). An edition's row derives from the template of itself and adds its
// own columns; its manager names its sheets.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane {

// The settings row ("activityconfig") of a reward-track hub.
template <class R>
class SeasonalHubConfigRow : public Config::ConfigRecord<R> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::vector<int>> openType{this, "openType"};
  Config::Column<std::vector<int>> openTypeParam{this, "openTypeParam"};
  Config::Column<int> isOpenTokenBundle{this, "isOpenTokenBundle"};
  // Seconds after the start.
  Config::Column<int> tokenBundleOpenTime{this, "tokenBundleOpenTime"};
  Config::Column<int> maxLevel{this, "maxLevel"};
  // Start (seconds after the event's start) and length of each lucky period.
  Config::Column<std::vector<int>> luckyDaysOpenTime{this, "luckyDaysOpenTime"};
  Config::Column<std::vector<int>> luckyDaysTime{this, "luckyDaysTime"};
  Config::Column<int> luckyDaysRewardsRate{this, "luckyDaysRewardsRate"};
  Config::Column<int> goldenTicketShopItem{this, "goldenTicketShopItem"};
  // The sub-level's extra time: diamonds, offers per sub-level (negative: any), seconds.
  Config::Column<int> addLifeCost{this, "addLifeCost"};
  Config::Column<int> addLifeTimes{this, "addLifeTimes"};
  Config::Column<int> addLifeTime{this, "addLifeTime"};
};

// A level's pass bonus as the event family declares it; no sheet of these hubs fills it.
template <class R>
class SeasonalLevelPassBonusRow : public Config::ConfigRecord<R> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> UnlockActivityLevelId{this, "UnlockActivityLevelId"};
  Config::Column<std::string> RewardToken{this, "RewardToken"};
  Config::Column<int> RewardTokenCount{this, "RewardTokenCount"};
  Config::Column<std::vector<int>> RewardType{this, "RewardType"};
  Config::Column<std::vector<int>> RewardCount{this, "RewardCount"};
  Config::Column<int> RewardCard{this, "RewardCard"};
};

namespace SeasonalHubSheets {

// The configuration text as one JSON object; none (logged as `manager`'s
// failed initialisation) when it is blank or no object.
std::optional<Config::Json> Parse(const std::string& json, const char* manager);

// The rows of sheet `name`; none when the sheet is missing.
template <class T>
Config::Rows<T> Sheet(const Config::Json& root, const char* name, bool ignoreCase = false) {
  auto rows = Config::ReadSharedTable<T>(root, name, ignoreCase);
  return rows ? std::move(*rows) : Config::Rows<T>{};
}

// Sorts rows by level, keeping the order of equal ones (an empty slot counts as level 0).
template <class T>
void SortByLevel(Config::Rows<T>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return (a ? a->level() : 0) < (b ? b->level() : 0);
  });
}

}  // namespace SeasonalHubSheets

}  // namespace Corvane
