// The scene windows' reports: each moment sends one ops event with its own
// action and fields, built by the event's analytics class.
#include <gtest/gtest.h>

#include <functional>

#include "RogueLikeFixture.h"
#include "activity/roguelike/RogueLikeSceneBI.h"
#include "support/game/QueuedAnalytics.h"

namespace rogueliketest {
namespace rogue_like_analytics_test {

using RogueLikeAnalyticsTest = RogueLikeFixture;
namespace SceneBI = Corvane::RogueLikeSceneBI;

// Sets the model to known numbers, runs a table of report calls one at a time and compares the
// event each one leaves at the end of the queue. The model is prepared before the table is built,
// because the reports read level, energy and price from it rather than from their callers: a last
// finished level of 1 is reported as "2", and a highest of 4 as "5".
TEST_F(RogueLikeAnalyticsTest, EveryWindowMomentSendsItsActionAndFields) {
  Record().LastFinishedLevel = 1;  // level position 2, limited
  Record().MaxFinishedLevel = 4;   // highest level 5
  Energy().Energy = 3;
  // The price is taken from the model and then pinned to 20, so the revive rows can tell it from
  // the 999 they pass in.
  const std::string price = std::to_string(M().GetReviveCurPrice());
  ASSERT_EQ(price, "20");
  // One row holds the call and the fields its event must carry. The expected strings are fixed
  // when the table is built, before the first report is sent.
  struct Case {
    std::function<void()> send;
    BiEventRM9::OpsEventAction action;
    // True only for the event promotion row.
    bool isAuto;
    // The fields are positional and their meaning depends on the action: opening the energy window
    // puts the energy 3 in data1, while buying energy puts the bundle name there and the 3 in
    // data2.
    std::string data1, data2, data3;
  };
  const Case cases[] = {
      {[] { SceneBI::ShowIcon(); }, BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, false, "", "", ""},
      {[] { SceneBI::PopMain(); }, BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, false, "", "", ""},
      {[] { SceneBI::PopHelp(); }, BiEventRM9::OPS_EVENT_ACTION_POP_HELP, false, "", "", ""},
      {[] { SceneBI::PopEventPromotion(); }, BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, "", "", ""},
      {[] { SceneBI::PopRoguelikeRewardStage(); }, BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_REWARD_STAGE, false,
       "5", "free", ""},
      {[] { SceneBI::ShowGoldenCoupon(); }, BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_BUY_KEY, false, "", "", ""},
      {[] { SceneBI::PopRoguelikeRefreshBuffConfirm("none"); },
       BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_REFRESH_BUFF_CONFIRM, false, "none", "", ""},
      {[] { SceneBI::PopRoguelikeUnlockBuffConfirm("ad_shown"); },
       BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_UNLOCK_BUFF_CONFIRM, false, "ad_shown", "", ""},
      {[] { SceneBI::PopRoguelikeBuyEnergy(); }, BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_BUY_ENERGY, false, "3",
       "free", ""},
      {[] { SceneBI::RoguelikeBuffRefresh("1,2"); }, BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_BUFF_REFRESH, false,
       "1,2", "", ""},
      {[] { SceneBI::RoguelikeActivityClaimRewards("normal"); },
       BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_ACTIVITY_CLAIM_REWARDS, false, "5", "free", "normal"},
      {[] { SceneBI::RoguelikePopKeyPurchase(); }, BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_POP_KEY_PURCHASE, false,
       "5", "", ""},
      // The revive reports carry the model's current price, whatever the caller passes.
      {[] { SceneBI::PopRoguelikeRevive(999); }, BiEventRM9::OPS_EVENT_ACTION_POP_ROGUELIKE_REVIVE, false, "2",
       price, "limited"},
      {[] { SceneBI::RoguelikeReviveYes(999); }, BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_REVIVE_YES, false, "2", price,
       "limited"},
      {[] { SceneBI::RoguelikeRefreshBuffOnce("gem"); }, BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_REFRESH_BUFF_ONCE,
       false, "gem", "", ""},
      {[] { SceneBI::RoguelikeRefreshBuffPermanent(); },
       BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_REFRESH_BUFF_PERMANENT, false, "", "", ""},
      {[] { SceneBI::RoguelikeUnlockBuffOnce("ad"); }, BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_UNLOCK_BUFF_ONCE, false,
       "ad", "", ""},
      {[] { SceneBI::RoguelikeUnlockBuffPermanent(); }, BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_UNLOCK_BUFF_PERMANENT,
       false, "", "", ""},
      {[] { SceneBI::RoguelikeBuyEnergy("bundle1"); }, BiEventRM9::OPS_EVENT_ACTION_ROGUELIKE_BUY_ENERGY, false,
       "bundle1", "3", ""},
  };
  for (const Case& c : cases) {
    // The rows have no names, so a failure is identified by the number of its action.
    SCOPED_TRACE(static_cast<int>(c.action));
    // The queue keeps the events of earlier rows, so each row measures growth from here instead of
    // expecting a fixed size.
    const size_t before = testsupport::QueuedRm9Events().size();
    c.send();
    // Held in a local because ops below refers into it until the end of the iteration.
    const auto queued = testsupport::QueuedRm9Events();
    // Exactly one more event: a report that sends nothing and one that sends twice both fail. It
    // must be an ASSERT, since back() on an empty queue is undefined.
    ASSERT_EQ(queued.size(), before + 1);
    ASSERT_TRUE(queued.back().has_ops_event());
    const auto& ops = queued.back().ops_event();
    // Id and type are the same for every row, as no call passes them.
    EXPECT_EQ(ops.event_id(), "rogue-1");
    EXPECT_EQ(ops.event_type(), BiEventRM9::OPS_EVENT_TYPE_ROGUELIKE);
    EXPECT_EQ(ops.event_action(), c.action);
    EXPECT_EQ(ops.is_auto(), c.isAuto);
    EXPECT_EQ(ops.data1(), c.data1);
    EXPECT_EQ(ops.data2(), c.data2);
    EXPECT_EQ(ops.data3(), c.data3);
  }
  // These calls return a purchase's placement instead of queuing an event, so they are compared
  // directly.
  EXPECT_EQ(SceneBI::ClickBuyGoldenCouponMonetization().placement, BiEventRM9::PLACEMENT_ROGUELIKE_KEY);
  EXPECT_EQ(SceneBI::ClickEnergyBundleBuyMonetization().placement, BiEventRM9::PLACEMENT_ROGUELIKE_ENERGY_BUNDLE);
  EXPECT_EQ(SceneBI::ChooseBuffCostDiamondMonetization().placement, BiEventRM9::PLACEMENT_UNKNOWN);
}

}  // namespace rogue_like_analytics_test
}  // namespace rogueliketest
