#pragma once
// The sheets every reward-track hub (Christmas 2020, Halloween 2020) reads
// from its entry's configuration text, and the lookups over them. An
// edition's sheet manager derives from it with its row types, calls
// ReadTrackSheets from its Initialize and reads its own sheets besides.
#include <memory>
#include <utility>

#include "activity/seasonal/SeasonalHubConfig.h"
#include "config/ConfigRecord.h"

namespace Corvane {

template <class Activity, class Bundle, class Coins, class Rewards, class Chests, class Random, class Consts>
class SeasonalTrackHubSheets {
 public:
  template <class T>
  using Rows = Config::Rows<T>;

  std::shared_ptr<Activity> activity;
  Rows<Activity> activities;
  Rows<Bundle> tokenBundle;
  Rows<Coins> levelUpCoins;
  Rows<Rewards> rewards;
  Rows<Chests> chests;
  Rows<Random> chestRandom;
  Rows<Consts> consts;

  // The first chest / random group row of `id`; none without one.
  std::shared_ptr<Chests> Chest(int id) const { return FirstOf(chests, id); }
  std::shared_ptr<Random> RandomGroup(int id) const { return FirstOf(chestRandom, id); }

 protected:
  // Reads the shared sheets from `root`, replacing the old ones together;
  // "levelupcoins" and "rewards" are sorted by level. `activity` becomes the
  // first settings row; without one it is kept as it was where
  // `keepActivityWithoutRow`, else it becomes none.
  void ReadTrackSheets(const Config::Json& root, bool keepActivityWithoutRow) {
    using SeasonalHubSheets::Sheet;
    auto newActivities = Sheet<Activity>(root, "activityconfig", true);
    auto newTokenBundle = Sheet<Bundle>(root, "tokenbundle");
    auto newLevelUpCoins = Sheet<Coins>(root, "levelupcoins");
    auto newRewards = Sheet<Rewards>(root, "rewards");
    auto newChests = Sheet<Chests>(root, "chests");
    auto newChestRandom = Sheet<Random>(root, "chestrandom");
    auto newConsts = Sheet<Consts>(root, "consts");
    SeasonalHubSheets::SortByLevel(newLevelUpCoins);
    SeasonalHubSheets::SortByLevel(newRewards);
    activities = std::move(newActivities);
    tokenBundle = std::move(newTokenBundle);
    levelUpCoins = std::move(newLevelUpCoins);
    rewards = std::move(newRewards);
    chests = std::move(newChests);
    chestRandom = std::move(newChestRandom);
    consts = std::move(newConsts);
    if (!activities.empty() && activities.front()) activity = activities.front();
    else if (!keepActivityWithoutRow) activity = nullptr;
  }

 private:
  template <class T>
  static std::shared_ptr<T> FirstOf(const Rows<T>& rows, int id) {
    for (const auto& row : rows)
      if (row && row->id() == id) return row;
    return nullptr;
  }
};

}  // namespace Corvane
