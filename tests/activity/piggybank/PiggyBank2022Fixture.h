#pragma once
// The 2022 piggy bank on the piggy bank fixture's pinned clock: one chain of
// three piggies (RewardDown 100, RewardUp 300, shop rows 6101..6103, the
// same rows the first piggy bank sells) and the discount row of piggy 1:
// LevelNumber [3, 6], Time [3600, 7200] s, DiamondNumber [50, 100],
// Discount [30, 50]; the piggies' own discount figure is 20.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PiggyBankFixture.h"
#include "activity/piggybank/PiggyBank2022Model.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"

namespace piggytest {

inline Json Piggy2022(const std::string& id, int shopItem, Json extra = Json::object()) {
  Json row = Piggy(id, shopItem,
                   {{"RewardBegin", 0}, {"RewardDown", 100}, {"RewardUp", 300}, {"Discount", 20},
                    {"RandomDropDiamond", {25, 26}}});
  row.update(extra);
  return row;
}

inline Json DiscountRow(int id, Json levels = {3, 6}, Json times = {3600, 7200}) {
  return Json{{"Id", id}, {"LevelNumber", levels}, {"Time", times}, {"DiamondNumber", {50, 100}}, {"Discount", {30, 50}}};
}

inline Json Piggy2022Config() {
  Json config = PiggyConfig();
  config["activityconfig"] = {Piggy2022("1", 6101), Piggy2022("2", 6102), Piggy2022("3", 6103)};
  config["discount"] = Json::array({DiscountRow(1)});
  return config;
}

class PiggyBank2022Test : public PiggyBankTest {
 protected:
  void TearDown() override {
    Corvane::PiggyBank2022BI::sendEnd = false;
    PiggyBankTest::TearDown();
  }
  static void Start2022(const Json& config = Piggy2022Config(), const std::string& id = "piggy-2022",
                        uint64_t end = kNow + 7 * kDay) {
    ApplyEntry("16", id, kNow - kHour, end, end + kDay, config.dump());
    Step();
  }
  static Corvane::PiggyBank2022ActivityModel* Model22() { return Corvane::PiggyBank2022ActivityModel::Instance(); }
  static std::shared_ptr<Corvane::PiggyBank2022ActivityModel::Record> Record22() {
    return Model22()->GetStorageActivityData();
  }
  static void SetFill22(int fill) { Model22()->GetOneData()->DiamondData = fill; }
  // A level result as the level raises it, handled in the next frame.
  static void FinishLevel(bool won) {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<LevelResultEvent>(won));
    Step();
  }
  static void WinLevels(int count) {
    for (int i = 0; i < count; ++i) FinishLevel(true);
  }
  static const Corvane::PiggyBank2022DiscountConfig& Row() {
    return *Corvane::PiggyBank2022ActivityModel::Configs().GetDiscountConfig("1");
  }
};

}  // namespace piggytest
