// The candy event's screens on the engine's frame clock: the lobby button's
// states, the collection window's first-open show, opening a box (marked
// before it pays, the pumpkin growing and the water bar filling from 1.5 s
// over 1.8 s with its 0.07 minimum), the final reward, the leave warning and
// the level counters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "HalloweenCandyFixture.h"
#include "activity/halloweencandy/HalloweenCandyWindows.h"
#include "activity/streak/StreakUi.h"
#include "app/RedPointCenter.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/UIManager.h"

namespace halloweencandytest {
namespace {

namespace ui = Corvane::StreakUi;
using Main = HalloweenCandyCollectMainController;

// Paths are resolved from the window's own transform and therefore begin with the layout's name.
// The text is a child of the bar.
constexpr const char* kBar = "HalloweenCandyCollectMain/Background/MiddleGroup/GetWaterScheduleGroup";
constexpr const char* kBarText = "HalloweenCandyCollectMain/Background/MiddleGroup/GetWaterScheduleGroup/ScheduleText";
constexpr const char* kPumpkin = "HalloweenCandyCollectMain/Background/MiddleGroup/Pumpkin_Ghost/Pumpkin";
constexpr const char* kPlay = "HalloweenCandyCollectMain/Background/PlayButton";
constexpr const char* kClaim = "HalloweenCandyCollectMain/Background/GetButton";

class HalloweenCandyWindowsTest : public HalloweenCandyFixture {
 protected:
  void SetUp() override {
    HalloweenCandyFixture::SetUp();
    // The windows and buttons are built from the project's real layouts, so the resource root has
    // to be set before a test opens one.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  }
  static bool IsOpen(const std::string& layout) {
    return UIManager::Instance()->IsWindowOpen("HalloweenCandy/" + layout);
  }
  // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, since a
  // product that lands just under a whole number would otherwise lose one: 1.45 s is 87 frames.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  static int Coins() { return CoinModel::Instance()->CoinNumber(); }
  // Gives -1 when the bar or its slider is missing, a value that no expected fill can equal.
  static float Bar(Main* w) {
    engine::GameObject* go = ui::Child(w->transform(), kBar);
    auto* slider = go ? go->GetComponent<engine::Slider>() : nullptr;
    return slider ? slider->Value() : -1.f;
  }
  static std::string TextOf(engine::Transform* root, const std::string& path) {
    engine::GameObject* go = ui::Child(root, path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Names the animation now on track 0, which is how the tests tell the pumpkin's level and
  // whether it is appearing or looping.
  static std::string Pumpkin(Main* w) {
    engine::GameObject* go = ui::Child(w->transform(), kPumpkin);
    auto* figure = go ? go->GetComponent<engine::SkeletonFigure>() : nullptr;
    auto run = figure && figure->Tracks() ? figure->Tracks()->OnTrack(0) : nullptr;
    return run ? run->Name() : "<none>";
  }
  // The collection window after its first-open show ran in an earlier visit.
  static Main* OpenSeen() {
    // Has to be set before Open, because the window decides there whether to run the first-open
    // show.
    Record().OpenedWindow = true;
    Main* w = Main::Open();
    Step();
    return w;
  }
};

TEST_F(HalloweenCandyWindowsTest, TheButtonCountsDownWhileOpenThenShowsItsRewardGroupThenHides) {
  engine::GameObject* list = engine::GameObject::Create("List", nullptr, true);
  auto* button = HalloweenCandyButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  Step(2);
  EXPECT_TRUE(ui::Shown(button->transform(), "HalloweenCandyButton/TimerGroup"));
  EXPECT_FALSE(ui::Shown(button->transform(), "HalloweenCandyButton/EndGroup"));
  EXPECT_FALSE(ui::Shown(button->transform(), "EndlessReminder"));
  EXPECT_NE(TextOf(button->transform(), "HalloweenCandyButton/TimerGroup/TimerText"), "");
  button->OnClick();
  EXPECT_TRUE(IsOpen("HalloweenCandyCollectMain"));
  UIManager::Instance()->CloseWindow(Main::kPath, true);

  now = kEnd + 1;
  SetCandy(10);  // box 1 waits
  // Moving the clock notifies nobody, so the button needs a little over a second to notice the
  // change by itself.
  Seconds(1.1);
  EXPECT_FALSE(ui::Shown(button->transform(), "HalloweenCandyButton/TimerGroup"));
  EXPECT_TRUE(ui::Shown(button->transform(), "HalloweenCandyButton/EndGroup"));
  EXPECT_TRUE(ui::Shown(button->transform(), "EndlessReminder"));
  EXPECT_NE(HalloweenCandyButtonController::CreateButton(list->transform()), nullptr) << "in reward, still offered";

  // Ten candies reach only box 1, and with 10 of 100 water the final reward is not due. Opening
  // that box therefore ends the reward period, which hides this button and makes CreateButton
  // return null.
  M().SetOneStageClamedState(1, true);  // nothing left to claim
  Seconds(1.1);
  EXPECT_FALSE(button->gameObject()->ActiveSelf());
  EXPECT_EQ(HalloweenCandyButtonController::CreateButton(list->transform()), nullptr);
  engine::Destroy(list);
}

TEST_F(HalloweenCandyWindowsTest, TheButtonsBadgeShowsWhileABoxOrTheFinalRewardWaits) {
  RedPointCenter::Instance()->Init();
  engine::GameObject* list = engine::GameObject::Create("List", nullptr, true);
  auto* button = HalloweenCandyButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  Seconds(1.1);
  EXPECT_FALSE(ui::Shown(button->transform(), "HalloweenReminder")) << "nothing to claim yet";

  SetCandy(10);  // box 1 can be opened
  Seconds(1.1);
  EXPECT_EQ(RedPointCenter::Instance()->Get(HalloweenCandyModel::kBadge), 1);
  EXPECT_TRUE(ui::Shown(button->transform(), "HalloweenReminder"));

  M().SetOneStageClamedState(1, true);  // opened: the badge goes with the claim, not a second later
  // Two frames are far less than the button's regular wait, so this passes only if the claim
  // itself updates the badge.
  Step(2);
  EXPECT_FALSE(ui::Shown(button->transform(), "HalloweenReminder"));

  // Every box opened, the final reward waiting, then taken.
  SetCandy(60);
  // Box 1 is already open, so these five bring the water to 100. The badge must then stay on for
  // the final reward alone.
  for (int stage = 2; stage <= 6; ++stage) M().SetOneStageClamedState(stage, true);
  Step(2);
  EXPECT_TRUE(ui::Shown(button->transform(), "HalloweenReminder"));
  M().ClaimFinalReward();
  Step(2);
  EXPECT_FALSE(ui::Shown(button->transform(), "HalloweenReminder"));
  engine::Destroy(list);
}

TEST_F(HalloweenCandyWindowsTest, TheFirstOpenShowRunsOnceAndOpensTheHelpFourSecondsIn) {
  Main* w = Main::Open();
  ASSERT_NE(w, nullptr);
  // Two separate flags: this one stops the window from being offered automatically again, the one
  // in the record stops the show from running again. As the record is written when the show
  // starts, closing the window halfway does not bring the show back.
  EXPECT_TRUE(M().IsAotuOpenWindow);
  EXPECT_TRUE(Record().OpenedWindow()) << "saved as the show starts";
  Seconds(1.5);
  EXPECT_EQ(Pumpkin(w), "LV1_Appear");
  // This brings the time to 3.8 s and the next wait to 4.2 s, which brackets the help window's
  // opening at 4 s.
  Seconds(2.3);
  EXPECT_FALSE(IsOpen("HalloweenCandyHelp"));
  Seconds(0.4);
  EXPECT_TRUE(IsOpen("HalloweenCandyHelp"));
  UIManager::Instance()->CloseWindow(HalloweenCandyHelpController::kPath, true);
  UIManager::Instance()->CloseWindow(Main::kPath, true);
  Step();

  // Later visits show the current level's loop at once and no help.
  M().SetOneStageClamedState(2, true);
  w = Main::Open();
  Step();
  EXPECT_EQ(Pumpkin(w), "LV2_Loop");
  // Waits beyond the 4 s mark, where the help would have opened on a first visit.
  Seconds(5);
  EXPECT_FALSE(IsOpen("HalloweenCandyHelp"));
}

TEST_F(HalloweenCandyWindowsTest, OpeningABoxMarksItPaysOnceGrowsThePumpkinAndFillsTheWaterLate) {
  // 15 candies are enough for box 1 at 10 and too few for box 2 at 20, so a single total covers
  // both outcomes.
  SetCandy(15);
  Main* w = OpenSeen();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TextOf(w->transform(), kBarText), "0/100");
  EXPECT_TRUE(ui::Shown(w->transform(), kPlay));
  EXPECT_FALSE(ui::Shown(w->transform(), kClaim));

  // Not enough candy for box 2: the notice, nothing opens.
  w->Box(2)->OnClaim();
  Seconds(1);
  EXPECT_FALSE(IsOpen("HalloweenCandyReward"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice"));
  UIManager::Instance()->CloseWindow("Common/Notice", true);

  w->Box(1)->OnClaim();
  // The reward window must still be closed after 0.4 s and open after 0.6 s, leaving time for the
  // box's own opening animation.
  Seconds(0.4);
  EXPECT_FALSE(IsOpen("HalloweenCandyReward")) << "the box opens first";
  Seconds(0.2);
  auto* reward = UIManager::Instance()->GetUIWindow<HalloweenCandyRewardController>(HalloweenCandyRewardController::kPath);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->StageId, 1);

  const int gems = Gems();
  // The box is marked before the gems are paid, so the second OnGet below finds it opened and
  // stops. Paying first would leave a moment in which a repeated tap could pay again.
  reward->OnGet();
  EXPECT_TRUE(M().GetOneStageClaimedState(1));
  EXPECT_EQ(Gems() - gems, 5);
  EXPECT_EQ(EventRewardItems().size(), 1u);
  reward->OnGet();
  EXPECT_EQ(Gems() - gems, 5) << "a second tap pays nothing";
  EXPECT_EQ(M().GetStageBoxState(1), Box::CLAIMED);

  // The water starts 1.5 s after the show and takes 1.8 s; a small amount shows at least 0.07.
  Seconds(1.45);
  EXPECT_TRUE(w->IsAnimationning());
  EXPECT_FLOAT_EQ(w->NowValue(), 0.f);
  Seconds(0.1);
  EXPECT_GT(w->NowValue(), 0.f);
  EXPECT_LT(w->NowValue(), 1.f);
  // Less than 1 of 100 would fill under 0.01 of the bar, so the minimum takes over.
  EXPECT_FLOAT_EQ(Bar(w), 0.07f);
  // Now 2.45 s in, or 0.95 s into the 1.8 s fill. That is about 53% of the 10 water, a little over
  // 5, hence the tolerance of 0.5.
  Seconds(0.9);
  EXPECT_NEAR(w->NowValue(), 5.f, 0.5f);
  EXPECT_FLOAT_EQ(Bar(w), 0.07f) << "5 of 100 still shows the minimum";
  // At 3.65 s the fill, due to end at 1.5 + 1.8 = 3.3 s, is over and the exact amount is shown.
  Seconds(1.2);
  EXPECT_FALSE(w->IsAnimationning());
  EXPECT_FLOAT_EQ(w->NowValue(), 10.f);
  EXPECT_EQ(TextOf(w->transform(), kBarText), "10/100");
  EXPECT_EQ(Pumpkin(w), "LV2_Loop");
  EXPECT_FALSE(IsOpen("HalloweenCandyReward"));

  // A reward window for a box already opened: get does nothing, the window stays.
  auto* again = HalloweenCandyRewardController::Open(1);
  ASSERT_NE(again, nullptr);
  // SetData names the box the window stands for. Box 1 is already marked, so OnGet returns without
  // paying or closing.
  again->SetData(1);
  again->OnGet();
  Seconds(1);
  EXPECT_TRUE(IsOpen("HalloweenCandyReward"));
  EXPECT_EQ(Gems() - gems, 5);
}

TEST_F(HalloweenCandyWindowsTest, AFullPumpkinOffersOnlyItsClaimAndPaysTheFinalRewardOnce) {
  SetCandy(60);
  for (int id = 1; id <= 6; ++id) M().SetOneStageClamedState(id, true);
  Main* w = OpenSeen();
  EXPECT_FALSE(ui::Shown(w->transform(), kPlay));
  EXPECT_TRUE(ui::Shown(w->transform(), kClaim));
  EXPECT_FLOAT_EQ(Bar(w), 1.f);
  // Six opened boxes give level 7, the last one before the pumpkin itself is opened.
  EXPECT_EQ(Pumpkin(w), "LV7_Loop");

  // Stage id 0 stands for the final reward, since box ids in the sample start at 1.
  auto* reward = HalloweenCandyRewardController::Open(0);
  ASSERT_NE(reward, nullptr);
  reward->SetData(0);
  const int coins = Coins();
  reward->OnGet();
  reward->OnGet();
  EXPECT_EQ(Coins() - coins, 100);
  EXPECT_TRUE(M().GetFinalRewardClaimedState());
  // No frame runs between the claim and this check: the collection window swaps its buttons during
  // the claim itself, while the pumpkin's new animation is checked only after 1.5 s.
  EXPECT_TRUE(ui::Shown(w->transform(), kPlay));
  EXPECT_FALSE(ui::Shown(w->transform(), kClaim));
  Seconds(1.5);
  EXPECT_EQ(Pumpkin(w), "Opened_Loop");
}

TEST_F(HalloweenCandyWindowsTest, WaterWithoutStagesNeverDividesByZero) {
  // A limit of 0 counts as full whatever the water is, which keeps the division from running.
  // Otherwise the ratio is plain: 5 / 20 = 0.25.
  EXPECT_FLOAT_EQ(Main::WaterRatio(0, 0), 1.f);
  EXPECT_FLOAT_EQ(Main::WaterRatio(3, 0), 1.f);
  EXPECT_FLOAT_EQ(Main::WaterRatio(5, 20), 0.25f);
  C().InitConfigs(R"({"activityconfig": [{"Id": 1, "FinalReward": "2,10"}], "stage": []})");
  Main* w = OpenSeen();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(std::isfinite(Bar(w)));
  EXPECT_EQ(TextOf(w->transform(), kBarText), "0/0");
}

TEST_F(HalloweenCandyWindowsTest, TheWarningLeavesOrGoesBackAndRunsItsActionOnce) {
  struct Case {
    bool leave;
    int stays, leaves;
  };
  // Leaving must run only the second action and going back only the first, each exactly once.
  for (const Case& c : {Case{true, 0, 1}, Case{false, 1, 0}}) {
    SCOPED_TRACE(c.leave);
    int stays = 0, leaves = 0;
    ASSERT_TRUE(HudEventWidgets::Get().OpenWarning(IHudEventWidgets::Warning::HalloweenCandy, [&] { ++stays; },
                                                   [&] { ++leaves; }, nullptr, "quit"));
    auto* w = UIManager::Instance()->GetUIWindow<HalloweenCandyDiscontinueWarningController>(
        HalloweenCandyDiscontinueWarningController::kPath);
    ASSERT_NE(w, nullptr);
    if (c.leave) w->ButtonClose();
    else w->ButtonContinue();
    // Lets the window finish closing before the next pass. The actions hold references to this
    // pass's counters, so the window must not outlive them.
    Step();
    EXPECT_FALSE(IsOpen("HalloweenCandyDiscontinueWarning"));
    EXPECT_EQ(stays, c.stays);
    EXPECT_EQ(leaves, c.leaves);
  }
}

TEST_F(HalloweenCandyWindowsTest, TheLevelCountersShowTheLevelsTotalAndFlyTwoToSixCandies) {
  LevelCollection level(1011, {}, {}, 0, activitytest::Type(0), false);
  if (!level.LevelResult) level.LevelResult = std::make_unique<LevelResult>(&level);
  engine::GameObject* group = engine::GameObject::Create("Group", nullptr, true);

  auto* completed = HalloweenCandyCompletedCandyQuantityController::Create(group, &level);
  ASSERT_NE(completed, nullptr);
  EXPECT_EQ(TextOf(completed->transform(), "CandyQuantityGroup/QuantityText"), "0") << "an open event shows 0";

  // The number of flying candies follows the count but is kept between 2 and 6: 0 and 1 still fly
  // two, and 9 flies six.
  for (auto [count, flown] : {std::pair{0, 2}, {1, 2}, {4, 4}, {6, 6}, {9, 6}}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(HalloweenCandyGameUIController::FlyCount(count), flown);
  }
  auto* counter = HalloweenCandyGameUIController::Create(&level, group);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(TextOf(counter->transform(), "NumberText"), "0");
  // The flying candies are added as children of the counter, so this baseline shows both that six
  // appear and that all are gone after the flight.
  const int before = counter->transform()->ChildCount();
  level.AddCurrentActivityCount(HalloweenCandyModel::kType, 9);
  counter->SetData(level.GetCurrentActivityCount(HalloweenCandyModel::kType), {0, -300});
  EXPECT_EQ(counter->transform()->ChildCount(), before + 6);
  Seconds(2.0);
  EXPECT_EQ(counter->transform()->ChildCount(), before);
  EXPECT_EQ(TextOf(counter->transform(), "NumberText"), "9") << "the level's total, not the increment";

  // A counter created later starts from what the level already holds, without a SetData call.
  auto* later = HalloweenCandyCompletedCandyQuantityController::Create(group, &level);
  EXPECT_EQ(TextOf(later->transform(), "CandyQuantityGroup/QuantityText"), "9");
  now = kEnd + 1;
  // Once the event has ended no counter is made, even though the level still holds its 9 candies.
  EXPECT_EQ(HalloweenCandyCompletedCandyQuantityController::Create(group, &level), nullptr);
  engine::Destroy(group);
}

}  // namespace
}  // namespace halloweencandytest
