// The endless treasure's windows on their layouts: the strip's widths, rest
// position and glide, the action button of the current chest, the lobby
// button's life and reminder, and the chest tips.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../ui/ActivityUiTestSupport.h"
#include "activity/treasure/EndlessTreasureInstall.h"
#include "activity/treasure/EndlessTreasureModel.h"
#include "activity/treasure/EndlessTreasureWindows.h"
#include "config/GameConfig.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Threads.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WindowBind.h"
#include "ui/UIManager.h"
#include "config/GameTables.h"
#include "economy/LevelUiSeams.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include <utility>

namespace activitytest {
namespace {

using TwJson = nlohmann::json;
using Corvane::EndlessTreasureMainUIController;
using Corvane::UIManager;

// Free 11 (marked), video 12, paid 13 (three rewards), free 14 (marked, two rewards), video 15.
TwJson TwConfig() {
  return {{"activityconfig",
           {{{"Id", 1},
             {"OpenType", TwJson::array()},
             {"OpenTypeParam", TwJson::array()},
             {"RewardLines", {11, 12, 13, 14, 15}},
             {"RewardId", {11, 14}},
             {"RewardLevel", {2, 3}}}}},
          {"usergroup",
           {{{"Id", 1}, {"PaymentAmountMin", "-1"}, {"PaymentAmountMax", "100000"}, {"LastPaymentTimeMin", "-1"},
             {"LastPaymentTimeMax", "100000"}, {"AvgPaymentMin", "-1"}, {"AvgPaymentMax", "100000"},
             {"PiggyListId", 1}}}},
          {"chests",
           {{{"Id", 11}, {"Type", 1}, {"Rewards", {1}}, {"RewardsCount", {5}}},
            {{"Id", 12}, {"Type", 3}, {"Rewards", {1}}, {"RewardsCount", {6}}},
            {{"Id", 13}, {"Type", 2}, {"Rewards", {1, 3, 2}}, {"RewardsCount", {7, 1, 100}}, {"ShopId", 2301}},
            {{"Id", 14}, {"Type", 1}, {"Rewards", {1, 3}}, {"RewardsCount", {8, 1}}},
            {{"Id", 15}, {"Type", 3}, {"Rewards", {1}}, {"RewardsCount", {9}}}}}};
}

// Each test starts with the treasure installed and the clock fixed, but with no event running.
// StartTreasure supplies one, so a test can look at the state before it. Storage and the config
// tables are set up before the install. The tests then drive the model directly with Claim, or the
// windows with presses and frames.
class EndlessTreasureWindowsTest : public ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Corvane::GameConfigManager::Instance()->InitConfigs();
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    Corvane::InstallEndlessTreasure();
    // The lambda captures nothing and reads the static pinned on each call, so it may be set
    // before pinned gets its value below. That assignment has to stay in SetUp, because a static
    // keeps its value from one test to the next.
    Corvane::ActivityEntity::SetServerClock([] { return pinned; });
    pinned = kNow;
  }
  // The treasure is uninstalled before the base fixture takes down what it was installed on, the
  // reverse of SetUp.
  void TearDown() override {
    Corvane::UninstallEndlessTreasure();
    ActivityUiTest::TearDown();
  }
  // The event began an hour before the fixed clock, so it is already running when applied. The
  // frame that follows belongs to the start: tests open windows right after this call.
  static void StartTreasure() {
    ApplyEntry("49", "treasure-w", kNow - kHour, kNow + 2 * kDay, kNow + 3 * kDay, TwConfig().dump());
    Step();
  }
  static Corvane::EndlessTreasureActivityModel& Treasure() { return *Corvane::EndlessTreasureActivityModel::Instance(); }
  static EndlessTreasureMainUIController* Main() {
    return UIManager::Instance()->GetUIWindow<EndlessTreasureMainUIController>();
  }
  // A path that is not in the layout counts as not shown, the same as a hidden node. An
  // EXPECT_FALSE therefore also passes on a misspelt path, so each path should be expected true
  // somewhere as well. Only the node's own flag is read, so a node under a hidden parent can still
  // count as shown.
  static bool Shown(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t && t->gameObject()->ActiveSelf();
  }
  static bool Shown(Corvane::UIWindow* w, const std::string& path) { return Shown(w ? w->transform() : nullptr, path); }
  // Claims through the model alone, with no button, video or purchase. An open window is not told,
  // so a test that looks at it straight away calls RefreshGetRewardFinishUI itself. The temporary
  // that owns the chest lives until the call returns, which keeps the raw pointer valid.
  static void Claim(int chestId) { Treasure().GetChestReward(Treasure().Config().GetChestsByID(chestId).get()); }
  static inline uint64_t pinned = kNow;
};

TEST_F(EndlessTreasureWindowsTest, TheStripGivesCellsTheirWidthsAndRestsTheCurrentCell410FromTheLeftEdge) {
  StartTreasure();
  ASSERT_NE(EndlessTreasureMainUIController::Open(false), nullptr);
  auto* strip = Main()->etHorizontalScroll.Get();
  ASSERT_NE(strip, nullptr);
  // One cell for each entry of RewardLines, in the same order: cells 0 to 4 stand for chests 11 to
  // 15.
  ASSERT_EQ(Main()->cellCtrDic.size(), 5u);
  auto width = [&](int i) {
    return dynamic_cast<engine::RectTransform*>(Main()->cellCtrDic[i]->transform())->sizeDelta.x;
  };
  EXPECT_FLOAT_EQ(width(0), 160.0f) << "one reward";
  EXPECT_FLOAT_EQ(width(2), 210.0f) << "several rewards";
  // Cell 0 has its middle at 160 / 2 = 80. Bringing that to 410 would push the strip 330 to the
  // right, so the result is held at 0.
  EXPECT_FLOAT_EQ(strip->CalculateGotoIndexPos(0).x, 0.0f) << "near the left end the strip does not move right";
  // 160 + 160 + 210 + 210 / 2 - 410
  EXPECT_FLOAT_EQ(strip->CalculateGotoIndexPos(3).x, -225.0f);
  // Index 9 is past the five cells, so all widths count and no half cell is added: 900 - 410 = 490
  // to the left.
  EXPECT_FLOAT_EQ(strip->CalculateGotoIndexPos(9).x, -(160 + 160 + 210 + 210 + 160 - 410.0f)) << "no right clamp";

  // A finger drags the strip; 2 s after it lifts the strip glides back to
  // the resting cell 0.
  auto* scrollRect = dynamic_cast<engine::RectTransform*>(strip->transform());
  ASSERT_NE(scrollRect, nullptr);
  // The press starts at the middle of the strip, turned into screen coordinates, so it lands on
  // the strip wherever the layout puts it.
  const engine::Vector2 from = engine::LocalToScreenPoint(scrollRect, scrollRect->GetRect().center());
  engine::Input::InjectPointerDown(0, from);
  Step();
  // Six moves of 40 to the left, each in a frame of its own, so the strip sees a drag and not a
  // single jump. The last one ends at 240, the point where the finger lifts.
  for (int i = 1; i <= 6; ++i) {
    engine::Input::InjectPointerMove(0, from - engine::Vector2{40.0f * static_cast<float>(i), 0});
    Step();
  }
  engine::Input::InjectPointerUp(0, from - engine::Vector2{240, 0});
  Step();
  // IsLerp is already true during the pause before the glide, not only while the content moves.
  ASSERT_TRUE(strip->IsLerp()) << "the drag's end starts the glide back";
  auto* scrollView = strip->gameObject()->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scrollView, nullptr);
  EXPECT_NE(scrollView->Velocity().x, 0.0f) << "the scroll view took the drag too";
  // The drag left the scroll view with speed. Unless it is stopped, it would carry the content on
  // by itself, and the exact check for -300 during the pause would fail.
  scrollView->StopMovement();
  strip->Content()->anchoredPosition = {-300, 0};
  Step(60);  // within the 2 s pause nothing moves
  EXPECT_FLOAT_EQ(strip->Content()->anchoredPosition.x, -300.0f);
  EXPECT_TRUE(strip->IsLerp());
  // With the 60 frames before, this makes 180 frames, 3 s at 60 frames a second: the 2 s pause and
  // about one more second for the glide.
  Step(120);
  EXPECT_FALSE(strip->IsLerp()) << "snapped once within 0.1";
  // An exact 0 can be expected because the glide ends by snapping to its target instead of
  // creeping towards it.
  EXPECT_FLOAT_EQ(strip->Content()->anchoredPosition.x, 0.0f);
}

TEST_F(EndlessTreasureWindowsTest, TheCurrentChestsKindPicksTheOneActionButtonAndClaimsGoInOrder) {
  StartTreasure();
  EndlessTreasureMainUIController::Open(false);
  auto* main = Main();
  const std::string buttons = "Root/MainGroup/ButtonGroup/";
  EXPECT_TRUE(Shown(main, buttons + "__ReceiveButton"));
  EXPECT_FALSE(Shown(main, buttons + "__AdsButton"));
  EXPECT_FALSE(Shown(main, buttons + "__BuyButton"));
  EXPECT_TRUE(Shown(main, "Root/MainGroup/__RewardTipText")) << "one reward: the tip text";
  // Goes through the button component, so the wiring from the button to the claim is covered too,
  // unlike Claim.
  main->transform()->Find(buttons + "__ReceiveButton")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Treasure().GetNeedBuyIndex(), 1) << "a resting strip acts at once";
  // Tells the window that chest 11 is finished, which moves it on to chest 12, a video chest: the
  // action button changes, cell 0 shows as finished and cell 2, not yet reachable, stays locked.
  main->RefreshGetRewardFinishUI(11);
  EXPECT_TRUE(Shown(main, buttons + "__AdsButton"));
  EXPECT_FALSE(Shown(main, buttons + "__ReceiveButton"));
  EXPECT_TRUE(Shown(main->cellCtrDic[0]->transform(), "TagStateGroup/__FinishState"));
  EXPECT_TRUE(Shown(main->cellCtrDic[2]->transform(), "TagStateGroup/__LockState"));

  Claim(12);
  main->RefreshGetRewardFinishUI(12);
  EXPECT_TRUE(Shown(main, buttons + "__BuyButton"));
  EXPECT_FALSE(Shown(main, "Root/MainGroup/__RewardTipText")) << "three rewards: their lines instead";
  EXPECT_EQ(main->transform()->Find("Root/MainGroup/__RewardGroup")->ChildCount(), 3);
  // Only that there is a text is checked, so the test does not depend on the price in the shop
  // table.
  EXPECT_FALSE(main->transform()->Find(buttons + "__BuyButton/__Label")->gameObject()->GetComponent<engine::Text>()
                   ->text()
                   .empty())
      << "the price";
}

TEST_F(EndlessTreasureWindowsTest, ThePressDuringAGlideActsHalfASecondAfterTheJumpAndTwoPressesActOnce) {
  StartTreasure();
  EndlessTreasureMainUIController::Open(false);
  auto* main = Main();
  engine::PointerEventData drag;
  // Ending a drag that never began is enough to leave the strip waiting to glide, without sending
  // pointer input through several frames.
  main->etHorizontalScroll->OnEndDrag(drag);  // a glide is pending
  main->ShowReceive();
  // If the second press counted as well, the index would reach 2 further down instead of 1.
  main->ShowReceive();
  EXPECT_EQ(Treasure().GetNeedBuyIndex(), 0) << "not yet";
  Step(40);  // 0.67 s of frames; the delay ignores the time scale
  EXPECT_EQ(Treasure().GetNeedBuyIndex(), 1);
  EXPECT_FALSE(main->IsReceiving);
}

TEST_F(EndlessTreasureWindowsTest, TheButtonLivesWhileOpenLightsBeforeAMarkedChestAndTheWindowClosesAfterTheLast) {
  engine::GameObject* list = engine::GameObject::Create("List", nullptr, true);
  // With no event running no button is made at all. The caller gets null, not a hidden button.
  EXPECT_EQ(Corvane::EndlessTreasureButtonController::CreateButton(list->transform()), nullptr) << "no event yet";
  StartTreasure();
  auto* button = Corvane::EndlessTreasureButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  auto reminder = [&] { return button->transform()->Find("Root/__Reminder")->gameObject()->ActiveSelf(); };
  EXPECT_TRUE(reminder()) << "marked chest 11 is current";
  Claim(11);
  // 70 frames are about 1.17 s. The button catches up with the model within a second, not at the
  // claim itself, so a shorter wait could still see the old reminder.
  Step(70);
  EXPECT_FALSE(reminder());
  Claim(12);
  // The paid chest is claimed the way a finished purchase does it. The shop row needs only its Id,
  // 2301, which is the ShopId of chest 13, the current one at this point.
  Treasure().OnPurchasedSuccessfully([] {
    Corvane::Config::ShopConfig row;
    row.Id = 2301;
    return row;
  }(), "t", nullptr);
  Step(70);
  EXPECT_TRUE(reminder()) << "marked chest 14 is current";

  // A tap on the button opens the main window.
  ASSERT_TRUE(button->view().RootButton);
  button->view().RootButton->Press();
  ASSERT_NE(Main(), nullptr);
  EXPECT_TRUE(Main()->mIsOpen);
  Claim(14);
  Claim(15);
  // With the fifth chest claimed the model closes the event at once. The button and the window
  // follow only after the frames below.
  EXPECT_FALSE(Treasure().IsActivityOpened());
  Step(70);
  // The button is hidden, not destroyed, so the pointer can still be used here.
  EXPECT_FALSE(button->gameObject()->ActiveSelf()) << "hidden within a second";
  // Passes whether the window is gone or is kept but closed.
  EXPECT_FALSE(Main() && Main()->mIsOpen) << "the main window closes within a second";
}

TEST_F(EndlessTreasureWindowsTest, ChestTipsReplaceTheirLinesKeepPressesInsideAndCloseOnOthers) {
  StartTreasure();
  engine::GameObject* anchor = engine::GameObject::Create("Anchor", nullptr, true);
  auto chest13 = Treasure().Config().GetChestsByID(13);
  auto chest14 = Treasure().Config().GetChestsByID(14);
  auto* tips = Corvane::EndlessTreasureBoxTipsController::Open(*chest13, anchor->transform(), 0, 40);
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->LineCount(), 3);
  // Opening the tips for another chest reuses the window that is already up, which is why the
  // first pointer is still the one checked. The count goes from 3 to 2; lines merely added would
  // give 5.
  Corvane::EndlessTreasureBoxTipsController::Open(*chest14, anchor->transform(), 0, 40);
  Step();
  EXPECT_EQ(tips->LineCount(), 2) << "a second chest replaces the lines";
  EXPECT_TRUE(tips->TakesPress({0, 0})) << "the middle of the lines";
  EXPECT_FALSE(tips->TakesPress({5000, 0}));
  engine::Input::InjectPointerDown(0, {-5000, -5000});
  Step();
  // Refusing the location lets the raycast go on to whatever lies under the tips, so the press
  // that closes them is not swallowed.
  EXPECT_FALSE(tips->IsRaycastLocationValid({-5000, -5000}, nullptr)) << "a press outside goes on below";
  Step();
  engine::Input::InjectPointerUp(0, {-5000, -5000});
  Step();
  // The window is looked up again instead of using tips, which may not outlive the closing. No
  // window and a closed one both pass.
  EXPECT_FALSE(UIManager::Instance()->GetUIWindow<Corvane::EndlessTreasureBoxTipsController>() &&
               UIManager::Instance()->GetUIWindow<Corvane::EndlessTreasureBoxTipsController>()->mIsOpen);
}

TEST_F(EndlessTreasureWindowsTest, AmountsReadAsTheirRewardKindGivesThemAndUnknownRewardsGetNoLine) {
  // Free 11 gives an hour of unlimited energy; paid 13 two hours of it, a
  // coin amount and a reward the table does not know.
  TwJson config = TwConfig();
  // The chests are changed by their place in the array, not by Id: 0 is chest 11 and 2 is chest
  // 13. Reordering TwConfig would change the wrong ones.
  config["chests"][0]["Rewards"] = {4};
  config["chests"][0]["RewardsCount"] = {3600};
  config["chests"][2]["Rewards"] = {1, 4, 999};
  config["chests"][2]["RewardsCount"] = {7, 7200, 5};
  // Applied here instead of through StartTreasure, which would send the unchanged config.
  ApplyEntry("49", "treasure-w", kNow - kHour, kNow + 2 * kDay, kNow + 3 * kDay, config.dump());
  Step();
  auto* main = EndlessTreasureMainUIController::Open(false);
  ASSERT_NE(main, nullptr);
  const std::string hour = "x" + Corvane::Config::RewardsConfig::ParseRewardNumTextByRewardId(4, 3600);
  // The expected text comes from the same formatter the game uses. This makes sure it really turns
  // 3600 into something else; otherwise a cell showing the raw number would pass.
  ASSERT_NE(hour, "x3600");
  auto text = [](engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Text>()->text() : std::string("<none>");
  };
  EXPECT_EQ(text(main->cellCtrDic[0]->transform(), "RewardState/__EndlessTreasureSingleState/__QuantityText"), hour);

  // The current chest is still the free one, so this button is hidden now. Its component can be
  // fetched all the same.
  auto* monitor = main->transform()
                      ->Find("Root/MainGroup/ButtonGroup/__AdsButton")
                      ->gameObject()
                      ->GetComponent<Corvane::AdRewardedVideoPlacementMonitor>();
  ASSERT_NE(monitor, nullptr) << "the video button follows its placement";
  EXPECT_EQ(monitor->PlacementId(), "E_EndlessTreasure");

  Claim(11);
  Claim(12);
  // One refresh for the last claim is enough to bring up chest 13, although chest 11 was claimed
  // without one.
  main->RefreshGetRewardFinishUI(12);
  engine::Transform* group = main->transform()->Find("Root/MainGroup/__RewardGroup");
  ASSERT_EQ(group->ChildCount(), 2) << "no line for the unknown reward";
  // The lines keep the order of the config: the 7 first, then the two hours. Skipping reward 999
  // does not shift an amount to another reward.
  EXPECT_EQ(text(group->GetChild(0), "__QuantityText"), "x7");
  EXPECT_EQ(text(group->GetChild(1), "__QuantityText"), "x" + Corvane::Config::RewardsConfig::ParseRewardNumTextByRewardId(4, 7200));
}

TEST_F(EndlessTreasureWindowsTest, EveryAddedCellPutsTheStripBackAtItsLeftEnd) {
  StartTreasure();
  auto* main = EndlessTreasureMainUIController::Open(false);
  ASSERT_NE(main, nullptr);
  auto* strip = main->etHorizontalScroll.Get();
  auto* scroll = strip->gameObject()->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // A strip well wider than its view, scrolled to its right end.
  for (int i = 0; i < 12; ++i)
    strip->AddChild(engine::GameObject::Create("Wide", nullptr, true)->rectTransform(), 210);
  // 12 * 210 = 2520 on top of the 900 of the five chests. The frame comes before the scroll
  // position is set, so that the position applies to the widened strip.
  Step();
  scroll->SetHorizontalNormalizedPosition(1);
  Step();
  // Without this the test would prove nothing: a strip that had never left its left end would pass
  // the last check too.
  ASSERT_GT(scroll->HorizontalNormalizedPosition(), 0.5f);
  engine::GameObject* cell = engine::GameObject::Create("Cell", nullptr, true);
  strip->AddChild(cell->rectTransform(), 160);
  // No frame runs between AddChild and this check, so the strip has to be put back within the call
  // itself.
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-4);
}

// Both windows reach their children through their views: each binds its whole
// layout with the root moved to its local zero; a child the layout lacks fails
// the bind naming the layout and the path, and the window still sets up.
TEST_F(EndlessTreasureWindowsTest, EachWindowBindsItsLayoutThroughItsViewAndAMissingChildFailsTheBind) {
  using Corvane::EndlessTreasureBoxTipsController;
  using testsupport::WindowOn;
  StartTreasure();
  const std::string buy = "Root/MainGroup/ButtonGroup/__BuyButton";
  // The lobby button and a chest cell are parts bound where they are made.
  auto part = [](const std::string& layout, auto bindPart) {
    // The layout and the bind function are captured by value, because the returned function is
    // called later, from the loop at the end, when part has long returned.
    return [layout, bindPart](const std::string& removed) {
      return testsupport::BindLayout(layout, removed, false, bindPart);
    };
  };
  // Each case gives a name, a way to bind the layout, the child to take out, and the paths then
  // expected to fail. A path appears once for each view field bound to it, including fields on
  // children of the removed node. A new field there needs another entry.
  const std::vector<testsupport::WindowCase> cases = {
      // The buy button is bound as its node, rectangle, button and image, its price label under it.
      {"EndlessTreasureMain", WindowOn<EndlessTreasureMainUIController>("UI/Activities/EndlessTreasure2022/EndlessTreasureMain"),
       buy, {buy, buy, buy, buy, buy + "/__Label", buy + "/__Label", buy + "/__Label"}},
      {"EndlessTreasureButton",
       part("UI/Activities/EndlessTreasure2022/EndlessTreasureButton",
            [](engine::GameObject* go, testsupport::WindowBind& out) {
              // The view is read straight after AddComponent with no frame between, so the button
              // has to bind its children while it is being added.
              testsupport::Record(go->AddComponent<Corvane::EndlessTreasureButtonController>()->view(), out);
            }),
       "Root/__Reminder", {"Root/__Reminder", "Root/__Reminder"}},
      {"EndlessTreasureRewardCell",
       part("UI/Activities/EndlessTreasure2022/EndlessTreasureRewardCell",
            [](engine::GameObject* go, testsupport::WindowBind& out) {
              Corvane::EndlessTreasureRewardCellView view;
              view.FindChildren(go->transform(), true);
              testsupport::Record(view, out);
            }),
       "TagStateGroup/__FreeState",
       {"TagStateGroup/__FreeState", "TagStateGroup/__FreeState", "TagStateGroup/__FreeState",
        "TagStateGroup/__FreeState/__QuantityText", "TagStateGroup/__FreeState/__QuantityText",
        "TagStateGroup/__FreeState/__QuantityText"}},
      {"EndlessTreasureTipReward",
       WindowOn<EndlessTreasureBoxTipsController>("UI/Activities/EndlessTreasure2022/EndlessTreasureTipReward"),
       "Root/__RewardsContent", {"Root/__RewardsContent"}},
  };
  for (const auto& c : cases) testsupport::ExpectBindsWholeAndFailsWithout(c);
}

}  // namespace
}  // namespace activitytest
