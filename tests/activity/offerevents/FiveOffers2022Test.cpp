// Five offers 2022: the payer group (lower bounds exclusive, upper inclusive,
// the negative-minimum default, kept per instance) picks the chain; packages
// are bought once and in chain order; the cells' three states; the
// analytics' package ids in the bought-state map's entry order.
#include <gtest/gtest.h>

#include "OfferEventFixture.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"

namespace five_offers_2022_test {
using namespace offereventtest;

namespace {

using Corvane::FiveOffers2022ActivityModel;
using Corvane::FiveOffers2022CellController;
using Corvane::FiveOffers2022MainUIController;
using Corvane::PayerFigures;
using State = FiveOffers2022CellController::State;

FiveOffers2022ActivityModel* Model() { return FiveOffers2022ActivityModel::Instance(); }

// The last payment time and average payment bounds are wide open, so the paid amount alone picks
// the group. Bounds are dollar strings, while the player's total is in cents. PiggyListId holds
// the id of the chain's first link.
Json Group(int id, const std::string& paidMin, const std::string& paidMax, int firstLink) {
  return Json{{"Id", id},
              {"PaymentAmountMin", paidMin},
              {"PaymentAmountMax", paidMax},
              {"LastPaymentTimeMin", "-1"},
              {"LastPaymentTimeMax", "100000"},
              {"AvgPaymentMin", "-1"},
              {"AvgPaymentMax", "100000"},
              {"PiggyListId", firstLink}};
}

// The count of 10 x id tells the packages' rewards apart, and ShopItemId is what a delivery in the
// tests below is matched by.
Json Package(int id, int shopItem) {
  return Json{{"Id", id},         {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()},
              {"RewardIdList", {1}}, {"RewardCountList", {10 * id}}, {"ShopItemId", shopItem},
              {"CurPrice", "$" + std::to_string(id)}, {"Discount", 30}, {"ShowName", "package"}};
}

// A link points at a package by ConfigId and at its successor by NextId; -1 ends the chain.
Json Link(int id, int next, int configId, const std::string& name) {
  return Json{{"Id", id}, {"NextId", next}, {"ConfigId", configId}, {"Name", name}};
}

// Group 1 (paid above $10) gets the chain 1 -> 2 -> 3 of packages 11..13;
// group 2 (the default, negative minimum) the chain 10 -> 11 of packages 13, 12.
Json Config() {
  // Package 13 ends one chain and starts the other, so the order of ids shows at once which group
  // was picked.
  return Json{{"activityconfig", {Package(11, 1811), Package(12, 1812), Package(13, 1813)}},
              {"activitylist",
               {Link(1, 2, 11, "one"), Link(2, 3, 12, "two"), Link(3, -1, 13, "three"), Link(10, 11, 13, "big first"),
                Link(11, -1, 12, "then")}},
              {"usergroup", {Group(1, "10", "1000", 1), Group(2, "-1", "10", 10)}}};
}

class FiveOffers2022Test : public OfferEventTest {
 protected:
  void SetUp() override {
    OfferEventTest::SetUp();
    // Each test starts as a player who never paid; tests that need group 1 call Pay again before
    // Start.
    Pay(0, 0);
  }
  void TearDown() override {
    // The payer hooks live in the model's static configuration, so they are emptied before the
    // base teardown and don't reach other tests.
    FiveOffers2022ActivityModel::Configs().payer = {};
    OfferEventTest::TearDown();
  }
  // The player's payments: total cents in `count` payments, the last a day ago.
  static void Pay(uint64_t cents, uint32_t count) {
    // The amounts are captured by value, because the model calls this function long after Pay has
    // returned.
    FiveOffers2022ActivityModel::Configs().payer.figures = [cents, count] {
      return PayerFigures{cents, static_cast<uint64_t>(kNow - kDay), count};
    };
    // The device clock is pinned to kNow as well, so the last payment is always exactly one day
    // old.
    FiveOffers2022ActivityModel::Configs().payer.deviceNowMs = [] { return static_cast<int64_t>(kNow); };
  }
  static std::vector<int> ChainIds() {
    std::vector<int> ids;
    for (const auto& p : FiveOffers2022ActivityModel::Configs().GetActivityConfigsByUserGroup()) ids.push_back(p.Id());
    return ids;
  }
  static FiveOffers2022MainUIController* OpenWindow() {
    auto* w = Corvane::UIManager::Instance()->OpenWindow<FiveOffers2022MainUIController>(
        Corvane::FiveOffers2022Define::WINDOW_PATH, Corvane::UIWindowType::PopupTip);
    Step();
    return w;
  }
};

// Walks the edges of group 1, which covers more than $10 and up to $1000. Amounts on the wrong
// side of an edge fall to the default chain {13, 12}.
TEST_F(FiveOffers2022Test, ThePayerGroupBoundsAreExclusiveBelowAndInclusiveAbove) {
  struct Case {
    uint64_t cents;
    std::vector<int> chain;
    const char* why;
  };
  const Case cases[] = {
      {0, {13, 12}, "a player who never paid gets the negative-minimum default"},
      {1000, {13, 12}, "exactly the group's minimum is not inside it"},
      {1001, {11, 12, 13}, "just above the minimum"},
      {100000, {11, 12, 13}, "exactly the maximum is inside"},
      {100001, {13, 12}, "above every group: the default"},
  };
  int n = 0;
  for (const Case& c : cases) {
    Pay(c.cents, 1);
    // A new instance id for each case: the group is kept per instance, so a shared id would repeat
    // the first case's choice.
    Start("44", "chain-" + std::to_string(n++), Config());
    EXPECT_EQ(ChainIds(), c.chain) << c.why << " (" << c.cents << " cents)";
  }
}

// Group 2 is chosen and saved first. $50 would fit group 1, but it takes effect only when the
// saved group disappears from the table.
TEST_F(FiveOffers2022Test, TheGroupIsKeptPerInstanceUntilTheConfigurationDropsIt) {
  Start("44", "chain-1", Config());
  EXPECT_EQ(ChainIds(), (std::vector<int>{13, 12}));
  Pay(5000, 1);
  EXPECT_EQ(ChainIds(), (std::vector<int>{13, 12})) << "a later payment does not move the player";
  EXPECT_EQ(FiveOffers2022ActivityModel::Configs().GetActivityConfigsByUserGroup()[0].ShowName(), "big first")
      << "the package takes the name of the link that reached it";

  Json without = Config();
  // Group 3 has the bounds and chain of group 2 under another id, so it is the missing id that
  // forces the new choice.
  without["usergroup"] = {Group(1, "10", "1000", 1), Group(3, "-1", "10", 10)};
  Start("44", "chain-1", without, kNow + 6 * kDay);  // the same instance, its entry changed
  EXPECT_EQ(ChainIds(), (std::vector<int>{11, 12, 13})) << "the saved group is gone: chosen again";
  int saved = 0;
  // The choice is stored by group id under "Activity_" plus the instance id; saved starts at 0, so
  // the 1 must come from storage.
  ASSERT_TRUE(Cook()->ActivityDataNew->ActivityFiveOffers2022Group.TryGetValue("Activity_chain-1", saved));
  EXPECT_EQ(saved, 1);
}

TEST_F(FiveOffers2022Test, AChainThatComesBackToALinkEndsThere) {
  Json config = Config();
  // Link 10 leads to 11 and 11 back to 10. The walk stops when it meets 10 again, so each package
  // is listed once and the read ends.
  config["activitylist"] = {Link(10, 11, 13, "a"), Link(11, 10, 12, "b")};
  Start("44", "loop", config);
  EXPECT_EQ(ChainIds(), (std::vector<int>{13, 12}));
}

TEST_F(FiveOffers2022Test, PackagesAreBoughtInChainOrderAndTheCellsFollow) {
  Pay(5000, 1);
  Start("44", "chain-1", Config());
  auto* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  // Reads the cells anew on each call, since their states change while the window stays open.
  auto states = [&] {
    std::vector<State> out;
    for (const auto& cell : window->Cells()) out.push_back(cell->CurrentState());
    return out;
  };
  // The first unbought package can be bought and those behind it are locked, so each purchase
  // moves the open cell along by one.
  EXPECT_EQ(states(), (std::vector<State>{State::Buyable, State::Locked, State::Locked}));
  auto* first = window->Cells()[0].Get();
  EXPECT_TRUE(first->transform()->Find("Root/LeftGroup/Button")->gameObject()->ActiveSelf());
  EXPECT_FALSE(window->Cells()[1]->transform()->Find("Root/LeftGroup/Button")->gameObject()->ActiveSelf());
  EXPECT_EQ(first->gameObject()->GetComponent<engine::Animator>()->CurrentState(), "open");

  Deliver(1811, "p1");
  // The purchase is already delivered here, but the window still shows the old state, so a check
  // made before the pop-up closes sees no change.
  EXPECT_EQ(states()[0], State::Buyable) << "the cells refresh when the reward pop-up closes";
  CloseRewardWindow();
  EXPECT_EQ(states(), (std::vector<State>{State::Bought, State::Buyable, State::Locked}));
  EXPECT_EQ(first->gameObject()->GetComponent<engine::Animator>()->CurrentState(), "finish");

  Deliver(1812, "p2");
  CloseRewardWindow();
  Deliver(1813, "p3");
  CloseRewardWindow();
  EXPECT_EQ(states(), (std::vector<State>{State::Bought, State::Bought, State::Bought}));
  EXPECT_FALSE(Model()->IsActivityOpened()) << "a fully bought chain closes the event";
  // The window closes itself once the event is over; these frames give it time to do so.
  Frames(12);
  EXPECT_EQ(FiveOffers2022MainUIController::Get(), nullptr);
}

// Reading the open state isn't free of effects: it adds an entry for the package it reaches, and
// the analytics ids are taken from those entries in the order they were added.
TEST_F(FiveOffers2022Test, AnalyticsIdsFollowTheBoughtStateMapsEntryOrder) {
  Pay(5000, 1);
  Start("44", "chain-1", Config());
  EXPECT_EQ(Model()->CurrentOpenPackageID(), -1) << "nothing read yet";
  // Stops at package 11, the first unbought one, so package 12 has no entry until 11 is bought and
  // the state is read again.
  ASSERT_TRUE(Model()->IsActivityOpened());  // reads package 11 first
  EXPECT_EQ(Model()->CurrentOpenPackageID(), 11);
  EXPECT_EQ(Model()->LastHadBoughtPackageID(), -1);
  Deliver(1811, "p1");
  CloseRewardWindow();
  ASSERT_TRUE(Model()->IsActivityOpened());  // adds package 12 behind 11
  EXPECT_EQ(Model()->CurrentOpenPackageID(), 12);
  EXPECT_EQ(Model()->LastHadBoughtPackageID(), 11);
  Deliver(1812, "p2");
  Deliver(1813, "p3");
  // With all three bought no package is open, which gives -1, and the last bought entry is 13.
  EXPECT_EQ(Model()->CurrentOpenPackageID(), -1);
  EXPECT_EQ(Model()->LastHadBoughtPackageID(), 13);
}

// The window has three cells whatever the chain's length, while the model counts the whole chain
// when it decides whether the event is over.
TEST_F(FiveOffers2022Test, FiveLinksShowThreeCellsAndKeepTheEventOpenAfterTheThird) {
  Json config = Config();
  config["activityconfig"] = {Package(11, 1811), Package(12, 1812), Package(13, 1813), Package(14, 1801),
                              Package(15, 1802)};
  config["activitylist"] = {Link(1, 2, 11, "a"), Link(2, 3, 12, "b"), Link(3, 4, 13, "c"), Link(4, 5, 14, "d"),
                            Link(5, -1, 15, "e")};
  Pay(5000, 1);
  Start("44", "five", config);
  auto* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Cells().size(), 3u);
  // Delivers the first three packages in chain order, closing the reward pop-up after each so that
  // the cells refresh.
  for (int shop : {1811, 1812, 1813}) {
    Deliver(shop, "t" + std::to_string(shop));
    CloseRewardWindow();
  }
  for (const auto& cell : window->Cells()) EXPECT_EQ(cell->CurrentState(), State::Bought);
  EXPECT_TRUE(Model()->IsActivityOpened()) << "packages four and five are unbought";
}

}  // namespace
}  // namespace five_offers_2022_test
