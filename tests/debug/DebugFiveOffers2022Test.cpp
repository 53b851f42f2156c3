// The 2022 five offers tab of the debug panel: its buy entry opens the window
// and delivers the next package of the chain, its clear entry forgets them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../activity/offerevents/OfferEventFixture.h"
#include "DebugCommandRunner.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "debug/DebugModel.h"
#include "debug/DebugOfferTabs.h"

namespace debugfiveoffers2022test {
namespace {

using namespace offereventtest;
using Corvane::FiveOffers2022ActivityModel;

// Makes one configuration row in which only the id and the shop item vary. The reward is fixed at
// 10 of item 1, and this is the amount the test later looks for in the gem count.
Json Package(int id, int shopItem) {
  return Json{{"Id", id},         {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()},
              {"RewardIdList", {1}}, {"RewardCountList", {10}},  {"ShopItemId", shopItem},
              {"CurPrice", "$1"},  {"Discount", 30},            {"ShowName", "package"}};
}

Json Chain() {
  // The activity list links the packages: entry 1 sells package 11 and points to entry 2, which
  // sells package 12 and ends the chain with NextId -1. The single user group has ranges from -1
  // to 100000.
  return Json{{"activityconfig", {Package(11, 1811), Package(12, 1812)}},
              {"activitylist",
               {{{"Id", 1}, {"NextId", 2}, {"ConfigId", 11}, {"Name", "one"}},
                {{"Id", 2}, {"NextId", -1}, {"ConfigId", 12}, {"Name", "two"}}}},
              {"usergroup",
               {{{"Id", 1},
                 {"PaymentAmountMin", "-1"},
                 {"PaymentAmountMax", "100000"},
                 {"LastPaymentTimeMin", "-1"},
                 {"LastPaymentTimeMax", "100000"},
                 {"AvgPaymentMin", "-1"},
                 {"AvgPaymentMax", "100000"},
                 {"PiggyListId", 1}}}}};
}

class DebugFiveOffers2022Test : public OfferEventTest {
 protected:
  static std::vector<Corvane::DebugCfg> Tab() {
    return Corvane::BuildOfferEventTab("新5联礼包2022", *Corvane::DebugModel::Instance());
  }
};

TEST_F(DebugFiveOffers2022Test, TheBuyEntryOpensTheWindowAndDeliversTheNextPackageAndTheClearForgetsThem) {
  Start("44", "chain-debug", Chain());
  auto* model = FiveOffers2022ActivityModel::Instance();
  ASSERT_TRUE(model->IsActivityOpened());  // reads package 11 into the map
  // Taken before the command runs, so the later comparison does not depend on the gems the save
  // starts with.
  const int gems = Gems();

  debugtest::RunCommand(Tab(), "打开界面并购买");
  Step();
  EXPECT_NE(Corvane::FiveOffers2022MainUIController::Get(), nullptr);
  EXPECT_EQ(model->GetBoughtCnt(11), 1);
  // One run buys one package only: 11 goes to 1 while its successor 12 stays at 0.
  EXPECT_EQ(model->GetBoughtCnt(12), 0);
  CloseRewardWindow();
  EXPECT_EQ(Gems(), gems + 10);

  debugtest::RunCommand(Tab(), "清空存档");
  auto record = model->GetStorageActivityData();
  ASSERT_TRUE(record);
  // The record itself is still there after the clear; only its bought entries are gone.
  EXPECT_EQ(record->BoughtState.Count(), 0);
}

}  // namespace
}  // namespace debugfiveoffers2022test
