// The Easter reward windows on their shipped layouts: the stage gift (boxes by
// the stage's position, up to six rewards, taps off until the box opened),
// the egg window (the egg shown, bells first and unmultiplied, items after
// them, taps off until the egg opened), the golden coupon notice (price or
// badge, offline message, closed by a delivered coupon), the golden props
// notice and reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Easter2020Fixture.h"
#include "MissingChildCase.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020RewardWindows.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace easter2020test {
namespace {

// Opens the Easter reward windows on real layouts, presses their buttons, runs frames and checks
// what is visible, what was claimed and what was reported. Timing matters throughout: a press
// during the opening animation is ignored, and a window stays open while it animates out, so the
// tests step forward between presses and checks. Sounds are checked through a log handler that is
// swapped in for each test. The log handler and the network reachability are global, so TearDown
// restores both, even after a test stopped early.
class Easter2020RewardWindowsTest : public Easter2020Fixture {
 protected:
  void SetUp() override {
    Easter2020Fixture::SetUp();
    // The windows are registered after the base setup, and before a test opens one.
    InstallEaster2020Windows();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    saved = engine::Debug::Handler();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(saved);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Easter2020Fixture::TearDown();
  }
  static bool IsOpen(const std::string& layout) { return UIManager::Instance()->IsWindowOpen("Easter2020/" + layout); }
  // Frames are counted at 60 a second; adding 0.5 before the cast rounds to the nearest frame, so
  // 0.3 seconds is 18 frames.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // A null reference counts as not shown. The object's own flag is read, so a hidden parent goes
  // unnoticed here.
  static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->ActiveSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    return c && c->gameObject()->ActiveSelf();
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = root ? root->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The sample configuration with these stages (every one claimable with one card).
  static Json WithStages(const Json& stages) {
    Json config = SampleConfig();
    config["stage"] = stages;
    return config;
  }
  static Json Stage(int id, std::vector<int> types, std::vector<int> counts) {
    return Json{{"Id", id},           {"NeedCard", 1}, {"RewardType", types}, {"RewardCount", counts},
                {"RewardCard", -1},   {"ActivityConfigId", 1}};
  }
  static Json WithEgg(int bells, std::vector<int> types, std::vector<int> counts) {
    Json config = SampleConfig();
    // The table is replaced by a single egg that unlocks after one level, so egg 1 is the one a
    // test opens. Types and counts are parallel lists.
    config["levelpassbonus"] = Json::array({Json{{"Id", 1}, {"UnlockActivityLevelId", 1}, {"RewardTokenCount", bells},
                                                 {"RewardType", types}, {"RewardCount", counts}}});
    return config;
  }
  std::shared_ptr<testsupport::CapturingLogHandler> log;
  // The handler that was active before the test, put back in TearDown.
  std::shared_ptr<engine::LogHandler> saved;
};

// ---- stage gift ----

TEST_F(Easter2020RewardWindowsTest, TheGiftShowsTheBoxOfTheStagesPositionAndUpToSixRewardsLeavingGapsForUnknownIds) {
  // Ids start at 11 to tell a stage's id from its position: stage 12 is second in the list and
  // shows box index 1. Stage 14 has three types but two counts, so two rewards appear; a type
  // without a count is dropped.
  List(WithStages(Json::array({Stage(11, {1}, {1}), Stage(12, {2}, {2}), Stage(13, {1}, {3}), Stage(14, {1, 2, 1}, {4, 5}),
                               Stage(15, {1, 999, 2, 1, 2, 1, 2}, {1, 2, 3, 4, 5, 6, 7})})),
       "easter-gifts");
  Albums().SaveCard(20001, false);
  struct Case {
    int stage;
    int box;  // -1: none
    std::vector<bool> cells;
  } cases[] = {
      {12, 1, {true, false, false, false, false, false}},
      {14, 3, {true, true, false, false, false, false}},  // three ids, two counts
      {15, -1, {true, false, true, true, true, true}},    // past the fourth stage; 999 unknown; the seventh cut
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    auto* gift = Easter2020GiftRewardController::Open(c.stage);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->Claimed());
    const auto& v = gift->view();
    // At most one box may be visible; with -1 no index matches, so all of them have to be hidden.
    for (int i = 0; i < Easter2020GiftRewardView::kGifts; ++i) EXPECT_EQ(Shown(v.GiftRewardCellButtons[i]), i == c.box) << i;
    for (int j = 0; j < Easter2020GiftRewardView::kRewards; ++j) EXPECT_EQ(Shown(v.Rewards[j]), c.cells[j]) << j;
    // The window is closed and a frame run before the next case, so each one opens a new window
    // instead of meeting the last.
    gift->CloseWindowWithinUIMgr(true, false);
    Step();
  }
  // Stage 15 was claimed in the loop, yet opening it again still fills the cells. The unknown 999
  // leaves the second cell empty. If the rewards closed up, the third cell would show the fourth
  // pair, 1 with count 4, instead of 2 with count 3.
  auto* gift = Easter2020GiftRewardController::Open(15);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(TextOf(gift->gameObject(), "ROOT/MiddleGroup/RewardGroup/**Reward3/__Text"),
            Config::RewardsConfig::ParseRewardNumTextByRewardId(2, 3))
      << "the third reward keeps its own cell";
}

TEST_F(Easter2020RewardWindowsTest, TheGiftIgnoresTapsUntilItsBoxOpenedAndFinishesOnlyASuccessfulClaim) {
  Albums().SaveCard(20001, false);
  int completed = 0;
  // The listener counts into a local variable by reference, so it is removed further down, before
  // that variable goes out of scope.
  auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_STAGE_COMPLETED", [&](BaseEvent&) { ++completed; });
  auto* gift = Easter2020GiftRewardController::Open(2);
  ASSERT_NE(gift, nullptr);
  // The stage is claimed as the window opens, not by the tap that closes it.
  EXPECT_TRUE(M().IsStageClaimed(2));
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_REWARD).size(), 1u);
  // Both buttons are pressed too early and must have no effect. After 0.9 seconds in total the box
  // is open and a single press closes the window, which then needs time to animate out.
  gift->view().ConfirmButton->Press();
  gift->view().Button->Press();
  Seconds(0.3);
  EXPECT_TRUE(IsOpen("Easter2020GiftReward")) << "the box is still opening";
  Seconds(0.6);
  gift->view().Button->Press();
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020GiftReward"));
  EXPECT_EQ(completed, 1);

  // The same stage again: nothing to claim, the rewards still shown, nothing finished.
  gift = Easter2020GiftRewardController::Open(2);
  ASSERT_NE(gift, nullptr);
  // The flag separates the two visits: the window looks the same and closes the same way, but
  // without a claim it sends no completion event, so the count stays at 1.
  EXPECT_FALSE(gift->Claimed());
  EXPECT_TRUE(Shown(gift->view().Rewards[0]));
  Seconds(1);
  gift->view().ConfirmButton->Press();
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020GiftReward"));
  EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_STAGE_COMPLETED", token);
  EXPECT_EQ(completed, 1);
}

// ---- egg ----

TEST_F(Easter2020RewardWindowsTest, TheEggWindowPutsTheBellsFirstAndTheItemsAfterThemInSixCells) {
  // Bells take the first cell when there are some; otherwise the items start there. Four bells and
  // six items make seven rewards for six cells, so the last item is cut. In the third case the
  // bells fill cell 0, type 2 cell 1, the unknown 999 leaves cell 2 empty and type 1 keeps cell 3.
  struct Case {
    const char* name;
    int bells;
    std::vector<int> types, counts;
    std::vector<bool> cells;
  } cases[] = {
      {"no bells", 0, {2}, {40}, {true, false, false, false, false, false}},
      {"bells and six items", 4, {2, 1, 2, 1, 2, 1}, {1, 2, 3, 4, 5, 6}, {true, true, true, true, true, true}},
      {"an unknown second id", 4, {2, 999, 1}, {1, 2, 3}, {true, true, false, true, false, false}},
  };
  int entry = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new entry each time: the list hands the model only a changed one.
    List(WithEgg(c.bells, c.types, c.counts), "easter-eggs-" + std::to_string(++entry));
    auto* egg = Easter2020EggLevelRewardController::Open(1);
    ASSERT_NE(egg, nullptr);
    const auto& v = egg->view();
    // Egg ids count from 1 and the array from 0, so egg 1 is index 0.
    for (int n = 0; n < Easter2020EggLevelRewardView::kEggs; ++n) EXPECT_EQ(Shown(v.Eggs[n]), n == 0) << n;
    for (int j = 0; j < Easter2020EggLevelRewardView::kRewards; ++j) EXPECT_EQ(Shown(v.Rewards[j]), c.cells[j]) << j;
    if (c.bells == 0) {
      EXPECT_EQ(TextOf(v.Rewards[0]->gameObject(), "__Text"), Config::RewardsConfig::ParseRewardNumTextByRewardId(2, 40));
    }
    egg->CloseWindowWithinUIMgr(true, false);
    Step();
  }
}

TEST_F(Easter2020RewardWindowsTest, TheEggsBellsShowUnmultipliedWithTheBadgeOnlyOnceTheMultiplierRuns) {
  for (const bool multiplied : {false, true}) {
    SCOPED_TRACE(multiplied);
    // One millisecond after the start, then one millisecond past the multiplier's 3600 seconds;
    // both limits are strict.
    now = kStart + (multiplied ? 3'600'001 : 1);
    auto* egg = Easter2020EggLevelRewardController::Open(1);
    ASSERT_NE(egg, nullptr);
    engine::GameObject* bell = egg->view().Rewards[0]->gameObject();
    // The text stays at 4 in both rounds, although a claim made in the second would bring 8 bells.
    EXPECT_EQ(TextOf(bell, "__Text"), "4") << "the claim applies the multiplier";
    EXPECT_EQ(bell->Find("__MultipleState")->ActiveSelf(), multiplied);
    // The badge's text is filled in even while the badge is hidden, so it is checked in both
    // rounds.
    EXPECT_EQ(TextOf(bell, "__MultipleState/__MultipleText"), "X2");
    egg->CloseWindowWithinUIMgr(true, false);
    Step();
  }
}

TEST_F(Easter2020RewardWindowsTest, TheEggWindowIgnoresTapsUntilTheEggOpenedThenClaimsOnce) {
  // Three wins unlock the first egg of the sample configuration.
  Win(3);
  auto* egg = Easter2020EggLevelRewardController::Open(1);
  ASSERT_NE(egg, nullptr);
  egg->view().ConfirmButton->Press();
  egg->view().Button->Press();
  Seconds(0.3);
  // Unlike the gift window, opening this one claims nothing; the claim waits for an accepted tap.
  EXPECT_EQ(Record().FinishLevelPassBound(), 0);
  EXPECT_TRUE(IsOpen("Easter2020EggLevelReward"));
  Seconds(0.6);
  // Two presses in a row, with no frame between them, must claim one egg. A second claim would go
  // on to the next egg, raising the bound to 2 and the bells above 9.
  egg->view().Button->Press();
  egg->view().ConfirmButton->Press();
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020EggLevelReward"));
  EXPECT_EQ(Record().FinishLevelPassBound(), 1);
  EXPECT_EQ(M().Bell(), 5 + 4);
}

// ---- golden coupon ----

TEST_F(Easter2020RewardWindowsTest, TheCouponNoticeShowsThePriceOrTheActiveBadge) {
  // The notice picks its face from the recorded coupon state as it opens: the price button without
  // a coupon, the badge with one. The state is set directly here, without a purchase.
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active);
    Record().GoldenCouponState = active;
    auto* notice = Easter2020GoldenCouponActiveNoticeController::Open();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Shown(notice->view().CostButton), !active);
    EXPECT_EQ(Shown(notice->view().AlreadyActivatedButton), active);
    if (!active) {
      EXPECT_EQ(notice->view().CostText->text(), M().GetGoldenCouponPrice());
    }
    notice->CloseWindowWithinUIMgr(true, false);
    Step();
  }
  // Each opening is reported, also the one where the coupon is already active.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_GOLDEN_TICKET_PURCHASE).size(), 2u);
}

TEST_F(Easter2020RewardWindowsTest, BuyingOfflineShowsTheOfflineMessageAndADeliveredCouponClosesTheNotice) {
  auto* notice = Easter2020GoldenCouponActiveNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  // The notice first gets time to appear, so that the press reaches a button that is ready.
  Seconds(0.5);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  notice->view().CostButton->Press();
  // The press is reported and heard before the connection matters: offline, the purchase action is
  // still logged once and the click sound played, while the coupon stays unbought and the notice
  // open.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_PURCHASE).size(), 1u);
  EXPECT_TRUE(log->Contains("sfx_button_s"));
  auto* offline = UIManager::Instance()->GetUIWindow<NoticeController>();
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->Data.DescString,
            LocalizationManager::Instance().GetLocalizedString("&key.UI_store_common_offlineerr_text"));
  EXPECT_FALSE(offline->Data.HasCloseButton);
  EXPECT_TRUE(IsOpen("Easter2020GoldenCouponActiveNotice"));
  EXPECT_FALSE(Record().GoldenCouponState());
  offline->CloseWindowWithinUIMgr(true, false);

  // Delivered: it closes with the face it opened with, never turning to the active badge.
  Record().GoldenCouponState = true;
  // The coupon is already recorded when the event goes out, so a notice that redrew itself on the
  // event would switch to the badge. The checks after one frame make sure it does not.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
  Step();
  ASSERT_TRUE(IsOpen("Easter2020GoldenCouponActiveNotice")) << "still tweening out";
  EXPECT_TRUE(Shown(notice->view().CostButton));
  EXPECT_FALSE(Shown(notice->view().AlreadyActivatedButton));
  // After this second the window is gone, and `notice` must not be used any more.
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020GoldenCouponActiveNotice")) << "a delivered coupon closes the notice";
  // Closed: the listener is gone with it.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
  Step();
}

// ---- golden props ----

TEST_F(Easter2020RewardWindowsTest, ThePropsNoticeRingsAndItsWholeWindowClosesItOnceItAppeared) {
  auto* notice = Easter2020GoldenPropsGetNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(log->Contains("sfx_bell_get"));
  EXPECT_FALSE(notice->view().Button->interactable);
  // The button is not interactable while the notice appears, so this press is lost: a second later
  // the window is still open, and the same button now closes it.
  notice->view().Button->Press();
  Seconds(1);
  EXPECT_TRUE(IsOpen("Easter2020GoldenPropsGetNotice"));
  EXPECT_TRUE(notice->view().Button->interactable);
  notice->view().Button->Press();
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020GoldenPropsGetNotice"));
}

TEST_F(Easter2020RewardWindowsTest, ThePropsRewardShowsTheFirstGoldenRewardOfTheCardOrNothingForAnUnknownCard) {
  auto* reward = Easter2020GoldenPropsRewardController::Open(20001);
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reward->reward().Text);
  // The card's first golden reward is type 2 with count 100, the same 100 coins the model pays
  // when the reward is claimed.
  EXPECT_EQ(reward->reward().Text->text(), Config::RewardsConfig::ParseRewardNumTextByRewardId(2, 100));
  EXPECT_TRUE(log->Contains("sfx_bell_use"));
  reward->CloseWindowWithinUIMgr(true, false);
  Step();
  // A card id without a golden reward still opens the window, with an empty text in place of a
  // reward.
  reward = Easter2020GoldenPropsRewardController::Open(77777);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->reward().Text->text(), "");
  // No button is pressed here; the end of the animation closes the window by itself.
  Seconds(2);
  EXPECT_FALSE(IsOpen("Easter2020GoldenPropsReward")) << "it still closes at the end of its animation";
}

TEST_F(Easter2020RewardWindowsTest, EveryRewardWindowBindsItsLayoutAndAMissingChildFailsTheBindNamingIt) {
  using windowbindtest::Attach;
  // Each row names a layout, one child to take away and the controller that must then fail to bind
  // and name that child. The asterisks and underscores are part of the children's names, so a path
  // has to match the layout exactly. A child renamed in a layout shows up here.
  const windowbindtest::MissingChildCase cases[] = {
      {"Easter2020/Easter2020GiftReward", "ROOT/MiddleGroup/RewardGroup/**Reward6", Attach<Easter2020GiftRewardController>},
      {"Easter2020/Easter2020GiftReward", "ROOT/MiddleGroup/__GiftGroup/__GiftRewardCell4",
       Attach<Easter2020GiftRewardController>},
      {"Easter2020/Easter2020GiftReward", "ROOT/BottomGroup/ConfirmButton", Attach<Easter2020GiftRewardController>},
      {"Easter2020/Easter2020EggLevelReward", "ROOT/MiddleGroup/__EggGroup/**Egg8", Attach<Easter2020EggLevelRewardController>},
      {"Easter2020/Easter2020EggLevelReward", "ROOT/MiddleGroup/RewardGroup/**Reward1",
       Attach<Easter2020EggLevelRewardController>},
      {"Easter2020/Easter2020EggLevelReward", "ROOT/BottomGroup/ConfirmButton", Attach<Easter2020EggLevelRewardController>},
      {"Easter2020/Easter2020GoldenCouponActiveNotice", "Root/BottomGroup/__AlreadyActivatedButton",
       Attach<Easter2020GoldenCouponActiveNoticeController>},
      {"Easter2020/Easter2020GoldenCouponActiveNotice", "Root/BottomGroup/CostButton/__Text",
       Attach<Easter2020GoldenCouponActiveNoticeController>},
      {"Easter2020/Easter2020GoldenCouponActiveNotice", "Root/TopGroup/CloseButton",
       Attach<Easter2020GoldenCouponActiveNoticeController>},
      {"Easter2020/Easter2020GoldenPropsGetNotice", "ROOT/BottomGroup/ConfirmButton",
       Attach<Easter2020GoldenPropsGetNoticeController>},
      {"Easter2020/Easter2020GoldenPropsReward", "ROOT/MiddleGroup/RewardGroup/**Reward1",
       Attach<Easter2020GoldenPropsRewardController>},
  };
  for (const auto& c : cases) windowbindtest::ExpectTheBindFailsWithoutTheChild(c);
  // The cells bind their own children.
  const struct {
    // A reward cell has a view class of its own, so binding the window does not prove that the
    // cell's children are found. The factory lets one loop build these different views through
    // their common base.
    const char* layout;
    const char* cell;
    std::function<std::unique_ptr<CodeGenView>()> make;
  } cells[] = {
      {"Easter2020/Easter2020GiftReward", "ROOT/MiddleGroup/RewardGroup/**Reward2",
       [] { return std::make_unique<Easter2020GiftRewardRewardView>(); }},
      {"Easter2020/Easter2020EggLevelReward", "ROOT/MiddleGroup/RewardGroup/**Reward2",
       [] { return std::make_unique<Easter2020EggLevelRewardRewardView>(); }},
      {"Easter2020/Easter2020GoldenPropsReward", "ROOT/MiddleGroup/RewardGroup/**Reward1",
       [] { return std::make_unique<Easter2020GoldenPropsRewardRewardView>(); }},
      {"Easter2020/Easter2020EggLevelCell1", "", [] { return std::make_unique<Easter2020EggLevelCell1View>(); }},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(std::string(c.layout) + " " + c.cell);
    engine::GameObject* root = engine::Resources::InstantiateLayout(std::string("UI/") + c.layout);
    ASSERT_NE(root, nullptr);
    // An empty path stands for the layout's root, which is the case for the level cell, a layout
    // that is itself the cell.
    engine::GameObject* cell = *c.cell ? root->Find(c.cell) : root;
    ASSERT_NE(cell, nullptr);
    auto view = c.make();
    EXPECT_TRUE(view->FindChildren(cell->transform(), false));
    // The list of missing paths is checked beside the return value, since it names the child when
    // a bind fails.
    EXPECT_TRUE(view->MissingPaths().empty());
    // The instance is destroyed and a frame run, so the next row starts without leftovers of this
    // layout.
    engine::Destroy(root);
    Step();
  }
}

}  // namespace
}  // namespace easter2020test
