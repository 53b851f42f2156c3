// The purchase result pop-ups: what they show, the second pop-up of a random
// new-player bonus, the diamond flight and the close.
#include <gtest/gtest.h>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameTables.h"
#include "economy/store/StoreUIModelSeams.h"
#include "economy/store/result/shopPurchaseController.h"
#include "../model/StoreFixture.h"

namespace storetest {
namespace {

// A store sale that doubles packs and a new-player bonus of 30 shown apart, once per pack.
class DoublingOffers final : public Corvane::IStoreOfferServices {
 public:
  int GemMultiplier(int) override { return 2; }
  void AddGemBuyCount(int id) override { counted.push_back(id); }
  // Gives the bonus once per id: the first ask returns 30 with the flag to show it apart, and
  // later asks return an empty bonus. A delivery that asked twice would lose it the second time.
  NewPlayerBonus TakeNewPlayerBonus(int id) override {
    if (std::find(taken.begin(), taken.end(), id) != taken.end()) return {};
    taken.push_back(id);
    return {30, true};
  }
  void ResetPushBundleTrigger() override { ++resets; }
  void SetAdSpecialOrder() override {}
  // Logs of the ids in call order, so that a pack counted twice shows up as two entries.
  std::vector<int> counted, taken;
  int resets = 0;
};

class ResultPopupTest : public StoreFixture {
 protected:
  void TearDown() override {
    // The service list holds a plain pointer to an object that lives inside a test. Clearing it
    // here, even after a failed ASSERT, keeps the next test from calling it.
    Corvane::StoreOfferServices::Clear();
    StoreFixture::TearDown();
  }
};

TEST_F(ResultPopupTest, ADoubledPackWithARandomBonusShowsTwoPopUpsInTurn) {
  DoublingOffers offers;
  // Removes what is registered already, so that only the doubling offers take part in the sum.
  Corvane::StoreOfferServices::Clear();
  Corvane::StoreOfferServices::Add(&offers);
  Store().GetIPAReward(*Row(1), "t-1");
  EXPECT_EQ(Diamonds(), 260) << "(100 + 30) x 2, all paid";
  EXPECT_EQ(Corvane::DiamondModel::Instance()->PaidDiamondNumber(), 260);
  EXPECT_EQ(offers.counted, std::vector<int>{1});
  EXPECT_EQ(offers.resets, 1);

  auto* first = Window(shopPurchaseController::kPath);
  ASSERT_TRUE(IsOpen(shopPurchaseController::kPath));
  // The first pop-up leaves out 30 and shows 230; the second shows those 30. Together they make
  // the 260 granted, so the doubled bonus is not shown twice.
  EXPECT_EQ(TextAt(first, "Text"), "230");
  Tap(first, "Button");
  Settle(2);
  ASSERT_TRUE(IsOpen(shopPurchaseController::kPath)) << "the bonus pop-up";
  auto* second = Window(shopPurchaseController::kPath);
  // The bonus comes in a window of its own and does not reuse the first, so the path now leads to
  // a different object.
  EXPECT_NE(second, first);
  EXPECT_EQ(TextAt(second, "Text"), "30");
  Tap(second, "Button");
  Settle(2);
  EXPECT_FALSE(IsOpen(shopPurchaseController::kPath));
  EXPECT_EQ(Diamonds(), 260) << "the pop-ups grant nothing";
}

TEST_F(ResultPopupTest, ATapWithNoCounterOnScreenRaisesTheDiamondEventAtOnce) {
  std::vector<std::pair<int, int>> seen;
  EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED", [&](BaseEvent& e) {
    auto& d = static_cast<DiamondChangeEvent&>(e);
    seen.emplace_back(d.CurrentNumber, d.ChangedNumber);
  });
  Store().GetIPAReward(*Row(2), "t-2");
  Settle(1);
  // The delivery may raise events of its own. They are dropped, so that only the tap's event
  // remains.
  seen.clear();
  Tap(Window(shopPurchaseController::kPath), "Button");
  // There is no settling after the tap, so the event must come within it. It carries the balance
  // of 550 and a change of 0, because the diamonds were already granted at delivery.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{550, 0}}));
}

TEST_F(ResultPopupTest, TheStarterPackShowsItsLastDiamondCountAndItsOtherRewardsAsLines) {
  auto offer = std::make_shared<Corvane::Config::SpecialOfferConfig>();
  offer->ShopItemId.Set(7);
  offer->Icon.Set("starter_icon");
  // The two lists are read in pairs by position: reward 1 with 100, 2 with 500, 1 again with 250,
  // 77 with 9 and 11 with 2.
  offer->RewardItemList.Set({1, 2, 1, 77, 11});
  offer->RewardItemCountList.Set({100, 500, 250, 9, 2});
  Corvane::GameConfigManager::Instance()->SpecialOfferConfigs = Corvane::Config::Rows<Corvane::Config::SpecialOfferConfig>{offer};
  auto* popup = shopPurchase3Controller::Open(Row(7));
  ASSERT_NE(popup, nullptr);
  // Reward 1 appears twice and the later entry wins: 250, not the sum of 350.
  EXPECT_EQ(TextAt(popup, "Text"), "250");
  // Coins and the boost; the unknown reward 77 is skipped.
  EXPECT_EQ(popup->gameObject()->Find("Content")->transform()->ChildCount(), 2);
  // The pop-up finds its offer through the ShopItemId, which matches row 7.
  EXPECT_EQ(popup->SpecialOfferConfig, offer);
}

TEST_F(ResultPopupTest, TheStarterPackReportsThePopUpWithTheSellingSalesBundleId) {
  auto offer = std::make_shared<Corvane::Config::SpecialOfferConfig>();
  offer->ShopItemId.Set(7);
  offer->RewardItemList.Set({1});
  offer->RewardItemCountList.Set({100});
  Corvane::GameConfigManager::Instance()->SpecialOfferConfigs = Corvane::Config::Rows<Corvane::Config::SpecialOfferConfig>{offer};
  // Returns copies of the ops events queued from the given position on, passing over the other
  // kinds.
  auto opsEvents = [](std::size_t from) {
    std::vector<P::BiEventRM9::OpsEvent> out;
    const auto queued = testsupport::QueuedRm9Events();
    for (std::size_t i = from; i < queued.size(); ++i)
      if (queued[i].has_ops_event()) out.push_back(queued[i].ops_event());
    return out;
  };
  struct Case {
    const char* name;
    shopPurchase3Controller::SaleBundleIdSource source;
    std::string eventId;
  };
  const Case cases[] = {
      {"a sale sells the pack", [](int id) { return id == 7 ? std::string("bundle_sale_7") : std::string(); },
       "bundle_sale_7"},
      {"no sale sells it", [](int) { return std::string(); }, ""},
      {"no sale feature", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A source that answers with an empty text and no source at all must look the same in the
    // event: the pop-up is reported either way, with an empty id.
    shopPurchase3Controller::SetSaleBundleIdSource(c.source);
    const std::size_t before = testsupport::QueuedRm9Events().size();
    auto* popup = shopPurchase3Controller::Open(Row(7));
    ASSERT_NE(popup, nullptr);
    const auto ops = opsEvents(before);
    // One report for each opening; a second would count the same purchase twice.
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].event_id(), c.eventId);
    EXPECT_EQ(static_cast<int>(ops[0].event_type()), 5);     // sale
    EXPECT_EQ(static_cast<int>(ops[0].event_action()), 12);  // pop purchase success
    EXPECT_EQ(ops[0].data1(), "lobby");
    // Closed before the next case, so that each Open starts with a window of its own.
    popup->CloseWindowWithinUIMgr(true, false);
    Settle(2);
  }
  // The source is static, so it is taken out again for the tests that follow.
  shopPurchase3Controller::SetSaleBundleIdSource(nullptr);
}

TEST_F(ResultPopupTest, OpenedWithoutArgumentsItLoadsNothing) {
  // Goes through the window manager without passing a shop row, so the pop-up has neither a
  // configuration nor an amount.
  auto* popup = Windows().OpenWindow<shopPurchaseController>(shopPurchaseController::kPath, Corvane::UIWindowType::Fixed);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->shopConfig, nullptr);
  EXPECT_EQ(popup->amount, 0);
  // The button must cope with the missing row and close at once, without a diamond flight to wait
  // for.
  Tap(popup, "Button");
  EXPECT_FALSE(IsOpen(shopPurchaseController::kPath));
}

}  // namespace
}  // namespace storetest
