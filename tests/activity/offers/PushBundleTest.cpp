// The pushed bundle on a simulated clock: the level gate, the payer groups,
// the growing intervals, the step down after an unbought push and the
// restart after any purchase.
#include <gtest/gtest.h>

#include <algorithm>

#include "OfferTestSupport.h"
#include "activity/storesale/StoreSaleWindows.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizedText.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "economy/store/StoreUIModel.h"
#include "storage/StorageShopRecords.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"

namespace offertest {
namespace {

using Corvane::PushBundleModel;
using Trigger = Corvane::PushBundleModel::TriggerType;

// Starts from a player who passes the level gate and a push sequence whose waits are measured from
// the pinned time. A test then picks the payer group with Paid() and moves the device clock.
class PushBundleTest : public OfferTest {
 protected:
  void SetUp() override {
    OfferTest::SetUp();
    // One above the gate of 2010, so the level does not hold back a push unless a test lowers it.
    Cook().MaxLevel = 2011;
    // Waits are counted from the last push, so the first push falls due exactly one day after the
    // starting clock.
    Cook().PushBundle->LastPushTime = device;
  }
  static PushBundleModel& Model() { return PushBundleModel::Instance(); }
  static auto& Push() { return *Cook().PushBundle; }
  // Pays `cents` once in total, `count` payments.
  void Paid(uint64_t cents, uint32_t count) {
    // The group is looked up from these two totals when it is needed, so a test can change them
    // between lookups.
    Common().RevenueUSDCents = cents;
    Common().RevenueCount = count;
  }
};

TEST_F(PushBundleTest, OnlyPastLevel2010AndOnlyOnStoreClose) {
  Paid(1000, 1);  // $10 average: group 2
  // Two days are more than the first wait of one day, so the refusals below come from the level
  // and the trigger and not from the interval.
  device += 2 * kDayMs;
  Cook().MaxLevel = 2010;
  EXPECT_FALSE(Model().TryTriggerPushBundle(Trigger::CloseShop));
  Cook().MaxLevel = 2011;
  // Refused attempts do not use up the push: the same moment still accepts the store-close trigger
  // on the next line.
  EXPECT_FALSE(Model().TryTriggerPushBundle(Trigger::LevelPass));
  EXPECT_TRUE(Model().TryTriggerPushBundle(Trigger::CloseShop));
  EXPECT_EQ(Model().GetCurrentActivedPushBundleId(), 2);
  EXPECT_FALSE(Model().TryTriggerPushBundle(Trigger::CloseShop));  // still live
}

TEST_F(PushBundleTest, GroupsMatchAboveTheirMinimumUpToTheirMaximum) {
  struct Case {
    uint64_t cents;
    // The pairs sit on the edges: 500 cents is still group 1 and 501 is group 2, while 2000 is
    // still group 2. A player with no payments at all also lands in group 1.
    uint32_t count;
    int group;
  } cases[] = {{0, 0, 1}, {500, 1, 1}, {501, 1, 2}, {2000, 1, 2}, {6000, 2, 3}};
  for (const Case& c : cases) {
    Paid(c.cents, c.count);
    const auto* g = Model().GetUserGroupConfig();
    ASSERT_TRUE(g) << c.cents;
    EXPECT_EQ(g->Id(), c.group) << c.cents;
  }
}

TEST_F(PushBundleTest, UnboughtPushesStepDownOneIdAfterGrowingWaits) {
  Paid(6000, 1);  // group 3 starts at bundle 3
  // Days to wait before push i, counted from the push before it. The wait grows from 1 to 3 to 7,
  // repeats the 7 and then starts again at 1.
  const int64_t waits[] = {1, 3, 7, 7, 1};
  // The bundle id drops by one after an unbought push and stays at 1 once it gets there, even when
  // the waits start over.
  const int bundles[] = {3, 2, 1, 1, 1};
  for (int i = 0; i < 5; ++i) {
    // One millisecond too early must be refused. That refusal leaves LastPushTime alone, so adding
    // 1 ms lands exactly on the due time. For i = 1 this is the first push plus 3 days.
    device = Push().LastPushTime() + (waits[i] * kDayMs) - 1;
    EXPECT_FALSE(Model().TryTriggerPushBundle(Trigger::CloseShop)) << i;
    device += 1;
    ASSERT_TRUE(Model().TryTriggerPushBundle(Trigger::CloseShop)) << i;
    EXPECT_EQ(Push().LastPushBundleId(), bundles[i]) << i;
  }
}

TEST_F(PushBundleTest, PurchaseGrantsTheBundleEndsThePushAndRestartsTheSequence) {
  Paid(1000, 1);
  device += kDayMs;
  ASSERT_TRUE(Model().TryTriggerPushBundle(Trigger::CloseShop));
  ASSERT_EQ(Model().GetCurrentActivedPushBundleId(), 2);
  // Taken before the delivery, so the check measures the 700 diamonds of this purchase whatever
  // the fresh save starts with.
  const int before = Diamonds();
  auto row = Corvane::StoreUIModel::GetShopConfigById(152);
  ASSERT_TRUE(row);
  Corvane::StoreUIModel::Instance()->GetIPAReward(*row, "push-1");
  EXPECT_EQ(Diamonds(), before + 700);
  // The purchase ends the push at once: the clock has not moved since the trigger, so its live
  // time cannot have run out.
  EXPECT_EQ(Model().GetCurrentActivedPushBundleId(), 0);
  EXPECT_EQ(Push().LastPushBundleId(), 0);  // bought, then the purchase restarted the sequence
  EXPECT_EQ(Push().LastPushTimeIntervalId(), 0);
  EXPECT_EQ(Push().LastPushTime(), device);
}

TEST_F(PushBundleTest, DiamondPurchaseDuringALivePushKeepsItRunning) {
  Paid(1000, 1);
  device += kDayMs;
  ASSERT_TRUE(Model().TryTriggerPushBundle(Trigger::CloseShop));
  auto pack = Corvane::StoreUIModel::GetShopConfigById(1);
  // Shop row 1 is not the pushed bundle's product, so delivering it must leave bundle 2 live.
  Corvane::StoreUIModel::Instance()->GetIPAReward(*pack, "gems-during-push");
  EXPECT_EQ(Model().GetCurrentActivedPushBundleId(), 2);
  EXPECT_EQ(Push().LastPushTimeIntervalId(), 0);
  // The live time is 86,400 s. At exactly that many seconds after the push it already counts as
  // over, and the time left reads 0 instead of going negative.
  device = Push().LastPushTime() + 86400LL * 1000;  // the live time runs out
  EXPECT_EQ(Model().GetCurrentActivedPushBundleId(), 0);
  EXPECT_EQ(Model().GetLeftTime(), 0);
}

TEST_F(PushBundleTest, WindowPopsOncePerRun) {
  int opened = 0;
  // The opener counts its calls and reports success, since the incremented count is above 0.
  PushBundleModel::SetWindowOpener([&] { return ++opened > 0; });
  // An attempt with nothing live does not spend the one pop of the run; the first attempt after
  // the trigger still opens the window.
  EXPECT_FALSE(Model().TryPopPushBundleUI());  // nothing live
  Paid(1000, 1);
  device += kDayMs;
  ASSERT_TRUE(Model().TryTriggerPushBundle(Trigger::CloseShop));
  EXPECT_TRUE(Model().TryPopPushBundleUI());
  EXPECT_FALSE(Model().TryPopPushBundleUI());
  EXPECT_EQ(opened, 1);
  // The opener refers to the local counter, so it must be removed before this test returns.
  PushBundleModel::SetWindowOpener(nullptr);
}

// The live push's window: one reward cell (with the reward's own icon and
// amount) per reward after the first, and its close button tweens out first.
TEST_F(PushBundleTest, WindowPlacesItsRewardCellsAndClosesAfterItsTween) {
  Paid(1000, 1);
  device += kDayMs;
  ASSERT_TRUE(Model().TryTriggerPushBundle(Trigger::CloseShop));
  const auto* bundle = Model().GetBundle(Model().GetCurrentActivedPushBundleId());
  ASSERT_NE(bundle, nullptr);
  ASSERT_TRUE(Corvane::PushBundleController::Open());
  auto& ui = *Corvane::UIManager::Instance();
  auto* w = ui.GetUIWindow<Corvane::PushBundleController>(Corvane::PushBundleController::kPath);
  ASSERT_NE(w, nullptr);
  // The shorter of the two lists decides, because a reward needs both an id and an amount. The
  // bundle must have at least one reward: with none, the unsigned subtraction would wrap around.
  const size_t extra = std::min(bundle->RewardItemList().size(), bundle->RewardItemCountList().size()) - 1;
  auto cells = w->gameObject()->GetComponentsInChildren<Corvane::PushBundleRewardCellController>(true);
  ASSERT_EQ(cells.size(), extra);
  for (size_t i = 0; i < cells.size(); ++i) {
    // Cell 0 shows reward 1, hence the shift by one in both lists.
    auto reward = Corvane::GameConfigManager::Instance()->GetRewardConfig(bundle->RewardItemList()[i + 1]);
    ASSERT_TRUE(reward);
    EXPECT_EQ(cells[i]->view.__QuantityText->GetText(),
              Corvane::Config::RewardsConfig::ParseRewardNumText(reward.get(), bundle->RewardItemCountList()[i + 1]));
    ASSERT_TRUE(cells[i]->view.__CommbodityIcon->sprite()) << "icon of reward " << reward->Id();
  }
  w->view.CloseButton->Press();
  // The second press arrives while the closing tween is still playing. It must neither close the
  // window at once nor disturb the close already under way.
  w->view.CloseButton->Press();
  EXPECT_TRUE(ui.IsWindowOpen(Corvane::PushBundleController::kPath)) << "the close tween plays first";
  // Sixty frames of 1/60 s give the tween a full second to finish.
  for (int i = 0; i < 60; ++i) engine::World::Step(1.0 / 60);
  EXPECT_FALSE(ui.IsWindowOpen(Corvane::PushBundleController::kPath));
}

// When the live time runs out the window closes by itself and the lobby
// button asks the list to drop it.
TEST_F(PushBundleTest, AtTheEndOfTheLiveTimeTheWindowClosesAndTheButtonLeavesTheList) {
  Paid(1000, 1);
  device += kDayMs;
  ASSERT_TRUE(Model().TryTriggerPushBundle(Trigger::CloseShop));
  const auto* bundle = Model().GetBundle(Model().GetCurrentActivedPushBundleId());
  ASSERT_NE(bundle, nullptr);
  ASSERT_TRUE(Corvane::PushBundleController::Open());
  auto* list = engine::GameObject::Create("List")->transform();
  auto* button = Corvane::PushBundleButtonController::Create(list);
  ASSERT_NE(button, nullptr);
  std::vector<int> removed;
  // The callback writes into a local vector, so the listener is removed by its token at the end of
  // the test.
  auto token = EventDispatcher::Instance()->AddEventListener(
      Corvane::RemoveButtonFromActivityListEvent::kName, [&](BaseEvent& e) {
        removed.push_back(static_cast<Corvane::RemoveButtonFromActivityListEvent&>(e).ButtonType);
      });
  auto& ui = *Corvane::UIManager::Instance();
  // These frames advance the engine by 1.5 s but not the pinned device clock. The time left
  // therefore stays the same, and the timer text can be compared exactly.
  for (int i = 0; i < 90; ++i) engine::World::Step(1.0 / 60);
  EXPECT_TRUE(ui.IsWindowOpen(Corvane::PushBundleController::kPath));
  EXPECT_TRUE(removed.empty());
  EXPECT_EQ(button->view.__TimerText->GetText(),
            CommonUtils::FormatLongToTimeStr(Model().GetLeftTime(), false));

  // LiveTime is in seconds and the clock in milliseconds. Widening before the multiplication keeps
  // a long live time from overflowing int. The clock lands exactly on the end, which already
  // counts as over.
  device = Push().LastPushTime() + static_cast<int64_t>(bundle->LiveTime()) * 1000;
  for (int i = 0; i < 90; ++i) engine::World::Step(1.0 / 60);
  EXPECT_FALSE(ui.IsWindowOpen(Corvane::PushBundleController::kPath)) << "closed within a second";
  // Must hold before front() is read, which is undefined on an empty vector.
  ASSERT_FALSE(removed.empty());
  EXPECT_EQ(removed.front(), 204);
  EventDispatcher::Instance()->RemoveEventListener(Corvane::RemoveButtonFromActivityListEvent::kName, token);
}

TEST(PushBundleWindowRows, FiveExtraRewardsSplitThreeAndTwoFourStayInTheFirstRow) {
  using Corvane::PushBundleController;
  EXPECT_EQ((std::vector<int>{PushBundleController::RowOf(0, 5), PushBundleController::RowOf(1, 5),
                              PushBundleController::RowOf(2, 5), PushBundleController::RowOf(3, 5),
                              PushBundleController::RowOf(4, 5)}),
            (std::vector<int>{0, 0, 0, 1, 1}));
  // The fourth cell has index 3 in both layouts, but it is in row 0 with four cells and in row 1
  // with five. The row depends on the total and not on the index alone.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PushBundleController::RowOf(i, 4), 0);
}

}  // namespace
}  // namespace offertest
