// The legend raid on the current piggy: arming, the start, the purchase, the
// cool-down and the limit, on the pinned server clock.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "PiggyBankFixture.h"
#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "economy/currency/CoinModel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WorldTest.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/effects/EffectManager.h"
#include "ui/UIManager.h"

namespace piggytest {
namespace {

// Runs the piggy bank and the legend raid together, since a raid arms on the fill of the current
// piggy. SetFill() puts that piggy below or at the trigger, and the pinned clock moves the raid
// through its life and cool-down.
class LegendPiggyBankTest : public PiggyBankTest {
 protected:
  void SetUp() override {
    PiggyBankTest::SetUp();
    StartPiggy();
    StartLegend();
  }
  // Asks the model again on each call, so a test sees the current raid record. It is null until
  // raid 7 has been armed.
  static std::shared_ptr<Corvane::LegendPiggyBankActivityModel::RaidInfo> Raid() { return Legend()->GetRaidInfo(7); }
};

// Follows one raid through its states: none at 299, armed at 300, running after the animation
// call, cooling down, armed again, running a second time, and finally stopped by the limit.
TEST_F(LegendPiggyBankTest, ARaidArmsAtItsTriggerStartsCoolsDownAndStopsAtItsLimit) {
  SetFill(299);
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  EXPECT_EQ(Raid(), nullptr) << "below the trigger nothing is armed";

  SetFill(300);
  EXPECT_FALSE(Legend()->IsRaidActived(1)) << "armed, not running";
  ASSERT_NE(Raid(), nullptr);
  // An end time of 0 marks a raid that is armed but has not started; its hour does not run yet.
  EXPECT_EQ(Raid()->EndTime(), 0);

  // This call starts the armed raid: it counts one raid and sets the end to one hour from the
  // pinned clock. IsRaidActived alone did not start it.
  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  EXPECT_TRUE(Legend()->IsRaidActived(1));
  EXPECT_EQ(Legend()->GetStorage()->RaidedTimes(), 1);
  EXPECT_EQ(Raid()->EndTime(), static_cast<int64_t>(kNow + kHour));
  EXPECT_EQ(Legend()->GetCurrentRaidLeftTime(1), static_cast<int64_t>(kHour));
  EXPECT_FALSE(Legend()->TryPlayCollectFullAnimation(1, false)) << "more than five minutes left";

  // Leaves 299,999 ms, just under the five minutes at which the window may open again for a
  // running raid.
  At(kNow + kHour - 299'999);
  EXPECT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false)) << "ending soon: its window opens";
  // The clock and the raid are the same as in the accepted call above, so the second argument
  // alone causes the refusal.
  EXPECT_FALSE(Legend()->TryPlayCollectFullAnimation(1, true)) << "never from the piggy button";

  At(kNow + kHour + 1000);  // life over, cool-down running
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  At(kNow + kHour + 601'000);  // cool-down over: armed again with its first gifts
  // Copied before the query below, so that the gifts can be compared across the re-arming.
  const auto giftsBefore = Raid()->RewardType.Items();
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  // The cleared flag shows that the raid is waiting for its start again, and the next animation
  // call starts raid number two.
  EXPECT_FALSE(Raid()->PlayedAnimation());
  EXPECT_EQ(Raid()->RewardType.Items(), giftsBefore);
  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  EXPECT_EQ(Legend()->GetStorage()->RaidedTimes(), 2);

  // The second raid began at one hour plus 601 s and ran for an hour. This moment is 602 s past
  // its end, so the limit is what holds a third raid back and not the cool-down.
  At(kNow + 2 * kHour + 601'000 + 601'000 + 1000);  // second raid over and cooled down
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  EXPECT_FALSE(Legend()->TryPlayCollectFullAnimation(1, false)) << "limit of 2 reached";
}

TEST_F(LegendPiggyBankTest, GiftsAreDrawnWithoutRepetitionAndTheLaterAmountWinsForOneId) {
  SetFill(300);
  // The result is dropped on purpose: the query is made for its effect on the raid, which has to
  // be armed before its gifts can be read.
  Legend()->IsRaidActived(1);
  ASSERT_NE(Raid(), nullptr);
  ASSERT_EQ(Raid()->RewardType.Count(), 3) << "five draws from a pool of three";
  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  const auto rewards = Legend()->GetRaidRewards(1);
  // Three drawn gifts give two reward ids because two of the gifts share id 3. The map keeps one
  // amount per id and does not add them up.
  ASSERT_EQ(rewards.size(), 2u);
  int later = 0;
  // Walks the draws in order and keeps overwriting, so it ends with the amount of the last gift
  // that has id 3. The order of the draws is not fixed, so the expected amount has to be worked
  // out here.
  for (int i = 0; i < Raid()->RewardType.Count(); ++i)
    if (Raid()->RewardType[i] == 3) later = Raid()->RewardCount[i];
  EXPECT_EQ(rewards.at(3), later);
  EXPECT_EQ(rewards.at(2), 20);
}

TEST_F(LegendPiggyBankTest, APurchaseDuringARaidPaysTheCapacityAndEndsTheRaid) {
  SetFill(300);
  Legend()->IsRaidActived(1);
  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  // The gifts are read while the raid is still running, because the purchase below ends it.
  const auto gifts = Legend()->GetRaidRewards(1);
  // Checked first because at(2) throws when the id is missing.
  ASSERT_EQ(gifts.count(2), 1u) << "the coin gift is among the draws";
  const int before = Gems();
  const int coins = Corvane::CoinModel::Instance()->CoinNumber();
  Model()->PopRewardUIWindow(*Shop(6101), "t-raid", nullptr);
  // The piggy holds 300, yet the raid purchase pays 500, the capacity.
  EXPECT_EQ(Gems() - before, 500);
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber() - coins, gifts.at(2));
  EXPECT_TRUE(Raid()->IsBought());
  EXPECT_EQ(Legend()->GetStorage()->LastBoughtTime(), static_cast<int64_t>(kNow));
  // The clock has not moved, so the hour is not over: the purchase itself ended the raid. It also
  // moved the chain on to piggy 2.
  EXPECT_FALSE(Legend()->IsRaidActived(1));
  EXPECT_EQ(Model()->GetNowConfigId(), "2");
}

TEST_F(LegendPiggyBankTest, TheThemeFolderMustBeOnePlainName) {
  // The names with a slash or with dots would lead out of the theme directory or into a nested
  // one, so they must give no path.
  for (const char* path : {"../Golden", "Gold/en", "..", ""}) {
    Json config = LegendConfig();
    config["resconfig"][0]["ResPath"] = path;
    // The hash gives each bad name an event id of its own, so every round is started as a separate
    // event.
    StartLegend(config, std::string("raid-") + std::to_string(std::hash<std::string>{}(path)));
    EXPECT_EQ(Legend()->GetUIPath(), "") << path;
  }
  StartLegend(LegendConfig(), "raid-good");
  // The layout path is relative to the UI root and the resource path includes it; both end in a
  // slash so that file names can be appended directly.
  EXPECT_EQ(Legend()->GetUIPath(), "LegendPiggyBank/Golden/");
  EXPECT_EQ(Legend()->GetResPath(), "UI/LegendPiggyBank/Golden/");
}

TEST_F(LegendPiggyBankTest, AConfigurationThatBreaksItsRulesIsRefused) {
  Json config = LegendConfig();
  // Two weights for a pool of three gifts cannot be matched up, so the load is refused.
  config["raidconfig"][0]["ItemWeight"] = {1, 1};
  StartLegend(config, "raid-bad");
  // The raid found here still has three weights, so the refused text replaced nothing of the
  // earlier configuration.
  ASSERT_NE(Corvane::LegendPiggyBankActivityModel::Configs().GetRaidConfig(7), nullptr);
  EXPECT_EQ(Corvane::LegendPiggyBankActivityModel::Configs().GetRaidConfig(7)->ItemWeight().size(), 3u)
      << "the previous load stays";
}

// The limit is strict: exactly 300,000 ms left still shows the normal timer, and one millisecond
// less shows the ending one.
TEST(LegendPiggyBankTimerTest, TheButtonSwitchesToItsEndingTimerUnderFiveMinutes) {
  EXPECT_TRUE(Corvane::LegendRaidEndingSoon(299'999));
  EXPECT_FALSE(Corvane::LegendRaidEndingSoon(300'000));
}

TEST_F(LegendPiggyBankTest, TheRaidWindowsSendNoOperationsEventsOfTheirOwn) {
  SetFill(120);
  // Counts the queued operations events that carry the raid's event id. Events of the piggy bank
  // or other features are left out, so the expected count can be zero.
  auto raidOps = [] {
    int n = 0;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_id() == "raid-1") ++n;
    return n;
  };
  ASSERT_NE(Corvane::LegendPiggyBankMainUIController::Open(), nullptr);
  ASSERT_NE(Corvane::LegendPiggyBankHelpController::Open(), nullptr);
  auto* warning = Corvane::LegendPiggyBankWarningController::Open();
  ASSERT_NE(warning, nullptr);
  warning->OnCancel();
  // Gives the opened windows and the cancelled warning two frames in which they could still send
  // something.
  Step(2);
  EXPECT_EQ(raidOps(), 0);
}

TEST_F(LegendPiggyBankTest, TheRewardCellRaisesTheDiamondChangeWhenItsFlightLands) {
  auto& table = Corvane::GameConfigManager::Instance()->RewardsConfigs;
  // A copy of the shared table, put back on the last line so that later tests see the usual
  // rewards again.
  const auto kept = table;
  auto diamonds = std::make_shared<Corvane::Config::RewardsConfig>();
  diamonds->Id = 101;
  diamonds->Type = 1;
  // With a single row in the table, reward 101 is certain to resolve to the diamond row built
  // here.
  table = Corvane::Config::Rows<Corvane::Config::RewardsConfig>{diamonds};
  // The lobby's gem counter the reward flies to.
  ui::LobbyFlyTargets lobby;
  lobby.hasTopBar = true;
  lobby.DiamondIcon = engine::GameObject::Create("DiamondIcon")->transform();
  // The lambda holds its own copy of the targets. The source is static and is reset at the end of
  // the test, because the icon it points to belongs to this test's world.
  ui::EffectManager::SetLobbyTargetsSource([lobby]() -> std::optional<ui::LobbyFlyTargets> { return lobby; });
  auto* parent = engine::GameObject::Create("content")->transform();
  auto* cell = Corvane::LegendPiggyBankRewardCellController::Create(parent);
  ASSERT_NE(cell, nullptr);
  cell->Init(101, 500);
  int changes = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED",
                                                                     [&](BaseEvent&) { ++changes; });
  // Destroying the cell starts the flight, and the event has to arrive although the cell that
  // caused it no longer exists.
  engine::Destroy(cell->gameObject());
  Step(6);  // 0.1 s: still flying
  EXPECT_EQ(changes, 0);
  // Together with the six frames before, 42 frames or 0.7 s have passed. The count of one also
  // shows that the landing raises the event a single time.
  Step(36);  // past the 0.5 s flight
  EXPECT_EQ(changes, 1);
  EventDispatcher::Instance()->RemoveEventListener("DIAMOND_CHANGED", token);
  ui::EffectManager::SetLobbyTargetsSource(nullptr);
  table = kept;
}

TEST_F(LegendPiggyBankTest, TheButtonRedrawsItsRaidStateOnTheRaidStateEvent) {
  SetFill(300);
  Legend()->IsRaidActived(1);
  // The raid must be running before the button is created, so that its first drawing shows the
  // raid state.
  ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false));
  auto* parent = engine::GameObject::Create("list")->transform();
  auto* button = Corvane::LegendPiggyBankButtonController::Create(parent);
  ASSERT_NE(button, nullptr);
  const Corvane::LegendPiggyBankButtonView& view = button->View();
  // A reference that was not bound counts as hidden. ActiveSelf looks at the object's own flag, so
  // hidden parents do not affect the answer.
  auto shown = [](const auto& ref) { return ref.Get() && ref->gameObject()->ActiveSelf(); };
  EXPECT_TRUE(shown(view.__ExtraStateTransform));
  EXPECT_FALSE(shown(view.__NormalStateTransform));

  // Writing the field directly raises no event, so the redraw checked below has to come from the
  // dispatch that follows.
  Raid()->PlayedAnimation = false;  // the raid state changed under the button
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<Corvane::LegendPiggyBankRaidStateUpdateEvent>());
  Step(2);
  EXPECT_TRUE(shown(view.__NormalStateTransform)) << "the event's own type reaches the button";
  EXPECT_TRUE(shown(view.SliderSlider));
  EXPECT_FALSE(shown(view.__ExtraStateTransform));
  engine::Destroy(button->gameObject());
}

// The window shows one extra gift group per drawn gift, in order, and hides the rest.
TEST_F(LegendPiggyBankTest, TheMainWindowShowsOneGiftGroupPerGift) {
  struct Case {
    const char* name;
    std::vector<int> itemTypes;  // empty: no raid runs
    std::string shown;
  };
  // The window has four groups, written as one digit each. Three drawn gifts give "1110" and no
  // raid gives "0000".
  for (const Case& c : {Case{"none", {}, "0000"}, Case{"three", {3, 2, 4}, "1110"}}) {
    Json config = LegendConfig();
    // The replacement keeps three gift types, which still matches the three weights of the raid
    // row.
    if (!c.itemTypes.empty()) config["raidconfig"][0]["ItemType"] = c.itemTypes;
    StartLegend(config, std::string("raid-") + c.name);
    if (!c.itemTypes.empty()) {
      SetFill(300);
      Legend()->IsRaidActived(1);
      ASSERT_TRUE(Legend()->TryPlayCollectFullAnimation(1, false)) << c.name;
    }
    // Read before a frame runs: without a raid the window's countdown closes it.
    auto* w = Corvane::LegendPiggyBankMainUIController::Open();
    ASSERT_NE(w, nullptr) << c.name;
    std::string shown;
    for (const auto* group : w->GiftGroups()) {
      // Checked for hidden groups too: the binding must be complete whether or not a group is
      // shown.
      ASSERT_NE(group->__MoreTextTextMesh.Get(), nullptr) << c.name << ": each group binds its label text";
      shown += group->gameObject->ActiveSelf() ? '1' : '0';
    }
    EXPECT_EQ(shown, c.shown) << c.name;
    if (!c.itemTypes.empty()) {
      EXPECT_EQ(w->View().__NumberTextTextMesh->text(), "+40%") << c.name;
      EXPECT_FALSE(w->GiftGroups()[0]->__NumTextTextMesh->text().empty()) << c.name;
    }
    w->CloseWindowWithinUIMgr(true, false);
    // Lets the close finish before the next round opens the same window again.
    Step(2);
  }
}

TEST_F(LegendPiggyBankTest, AGiftGroupMissingItsLabelFailsTheMainBindingAndIsNamed) {
  using View = Corvane::LegendPiggyBankMainUIView;
  engine::GameObject* root = engine::Resources::InstantiateLayout(View::AssetPath4Component);
  ASSERT_NE(root, nullptr) << "the binding's path names the default theme's layout";
  const std::string group = "PiggyBankMainUI/MiddleGroup/GiftGroup/**ExtraGiftGroup3";
  engine::Transform* groupTransform = root->transform()->Find(group);
  ASSERT_NE(groupTransform, nullptr);
  // Remembered before the binding, to show afterwards that binding leaves the layout's own
  // position untouched.
  const engine::Vector3 groupAt = groupTransform->LocalPosition();
  // Removed at once and not at the end of the frame, so the binding a few lines below already
  // misses it.
  engine::DestroyImmediate(groupTransform->Find("LabelImage")->gameObject());
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // The handler is swapped in just around the binding, so the captured text comes from that step.
  // It is put back before the checks can write to the log.
  engine::Debug::SetHandler(log);
  View view;
  const bool bound = view.FindChildren(root->transform());
  engine::Debug::SetHandler(nullptr);
  EXPECT_FALSE(bound);
  // A miss inside a group is listed by that group's view, while the main binding still returns
  // false as a whole.
  EXPECT_TRUE(view.MissingPaths().empty()) << "the window's own children are all there";
  EXPECT_TRUE(view.xxExtraGiftGroup2View.MissingPaths().empty());
  // Each field bound on the label's path misses it (its transform, rect and text).
  ASSERT_EQ(view.xxExtraGiftGroup3View.MissingPaths().size(), 3u);
  for (const std::string& missing : view.xxExtraGiftGroup3View.MissingPaths())
    EXPECT_EQ(missing, "LabelImage/__MoreText");
  // Binding goes on after a miss: the group's other text is found although the label is gone.
  EXPECT_NE(view.xxExtraGiftGroup3View.__NumTextTextMesh.Get(), nullptr);
  EXPECT_TRUE(log->Contains("LabelImage/__MoreText"));
  EXPECT_TRUE(log->Contains("LegendPiggyBankMainUI")) << "the log names the layout";
  const engine::Vector3 after = view.xxExtraGiftGroup3Transform->LocalPosition();
  EXPECT_EQ(after.x, groupAt.x) << "a gift group keeps its place";
  EXPECT_EQ(after.y, groupAt.y);
  engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace piggytest
