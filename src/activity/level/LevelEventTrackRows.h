#pragma once
// The sheet rows every reward-track level event reads alike; an event's row
// class derives from the template of itself (each event keeps its own type).
#include <string>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane {

// A level bundle sold in the store.
template <class R>
class LevelEventTokenBundleRow : public Config::ConfigRecord<R> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<int> shopItemId{this, "shopItemId"};
  Config::Column<std::vector<int>> rewardItemList{this, "rewardItemList"};
  // The first count is the event coins of the bundle.
  Config::Column<std::vector<int>> rewardItemCountList{this, "rewardItemCountList"};
  Config::Column<std::string> discount{this, "discount"};
  Config::Column<std::string> Image{this, "Image"};
  Config::Column<std::string> atlasPath{this, "atlasPath"};
};

// Coins to leave `level`; holds up to the next row's level.
template <class R>
class LevelEventLevelUpCoinsRow : public Config::ConfigRecord<R> {
 public:
  Config::Column<int> level{this, "level"};
  Config::Column<int> coins{this, "coins"};
};

// Item ids, or -g for one draw of random group g.
template <class R>
class LevelEventChestRow : public Config::ConfigRecord<R> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::vector<int>> rewards{this, "rewards"};
  Config::Column<std::vector<int>> rewardCount{this, "rewardCount"};
  Config::Column<std::string> atlas{this, "atlas"};
  Config::Column<std::string> icon{this, "icon"};
  // 2: a random chest.
  Config::Column<int> type{this, "type"};
};

template <class R>
class LevelEventChestRandomRow : public Config::ConfigRecord<R> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::vector<int>> rewards{this, "rewards"};
  Config::Column<std::vector<int>> weights{this, "weights"};
  // One or two entries: the range of the drawn count.
  Config::Column<std::vector<int>> count{this, "count"};
};

template <class R>
class LevelEventConstRow : public Config::ConfigRecord<R> {
 public:
  Config::Column<int> id{this, "id"};
  Config::Column<std::string> value{this, "value"};
};

}  // namespace Corvane
