#pragma once
// The sheets every reward-track hub (Christmas 2020, Halloween 2020) reads
// from its entry's configuration text, and the lookups over them. An
// edition's sheet manager derives from it with its row types, calls
// ReadTrackSheets from its Initialize and reads its own sheets besides.
#include <memory>
#include <type_traits>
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

  // The first row of the shared sheet of T that `match` accepts; none
  // without one, or when T is no shared sheet's row.
  template <class T, class F>
  std::shared_ptr<T> Find(F&& match) const {
    return FirstMatch(SheetOf<T>(), match);
  }

 protected:
  // The shared sheet of rows of T; null for any other T. An edition with
  // sheets of its own picks those first and falls back on this.
  template <class T>
  const Rows<T>* SheetOf() const {
    if constexpr (std::is_same_v<T, Activity>) return &activities;
    else if constexpr (std::is_same_v<T, Bundle>) return &tokenBundle;
    else if constexpr (std::is_same_v<T, Coins>) return &levelUpCoins;
    else if constexpr (std::is_same_v<T, Rewards>) return &rewards;
    else if constexpr (std::is_same_v<T, Chests>) return &chests;
    else if constexpr (std::is_same_v<T, Random>) return &chestRandom;
    else if constexpr (std::is_same_v<T, Consts>) return &consts;
    else return nullptr;
  }
  // The first row of `rows` (none when null) that `match` accepts.
  template <class T, class F>
  static std::shared_ptr<T> FirstMatch(const Rows<T>* rows, F& match) {
    if (!rows) return nullptr;
    for (const auto& row : *rows)
      if (row && match(*row)) return row;
    return nullptr;
  }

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
