// The piggy bank's windows on their layouts: the level-end fill window and
// the sequence it hands back, the lobby button's rise, the guide's dialogue
// and its starting gift, and how closing a window treats the lobby queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PiggyBankFixture.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/NoticeController.h"
#include "engine/ui/Selectable.h"
#include "level/ui/LevelCompletedSeams.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "ui/UIManager.h"

namespace piggytest {
namespace {

using Corvane::PiggyBankButtonController;
using Corvane::PiggyBankHelpController;
using Corvane::PiggyBankLeadController;
using Corvane::PiggyBankMainUIController;
using Corvane::PiggyBankMainUIView;
using Corvane::PiggyBankRewardAniController;
using Corvane::PiggyBankWarningController;
using Corvane::UIManager;

// Drives the real window controllers over a started piggy: a test opens a window, calls its
// handlers in place of taps, steps the frames so that tweens and closes can run, and then reads
// texts, open windows and the model. The lobby queue is replaced by two hooks that write
// "continue" or "break" into a list, which shows how a close treated it. The guide opens over the
// main window until the piggy's data says it is done, so tests that are not about the guide set
// that state first. Time only moves when a test moves the clock.
class PiggyBankWindowsTest : public PiggyBankTest {
 protected:
  void SetUp() override {
    PiggyBankTest::SetUp();
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    UIManager::SetWorldCheckHooks([this] { queue.push_back("continue"); }, [this] { queue.push_back("break"); });
  }
  void TearDown() override {
    // The hooks capture this test object. They are taken out before the base class tears down, so
    // that no later close can write into a queue that is gone.
    UIManager::SetWorldCheckHooks(nullptr, nullptr);
    PiggyBankTest::TearDown();
  }
  // Opens nothing, whatever its name says: it looks up a window that is already open, and null
  // means that there is none. The tests use it for both answers.
  template <class W>
  static W* Open() {
    return UIManager::Instance()->GetUIWindow<W>();
  }
  // A text that was not bound gives "(none)", so the comparison fails with a readable message
  // instead of a crash on null.
  static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "(none)"; }
  static std::string L(const char* key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); }

  // The main window over the current piggy holding `fill` just after its
  // time ran out (its guide done).
  static PiggyBankMainUIController* OpenTimedOut(int fill, bool isAuto) {
    Model()->GetOneData()->OldManOpenState = true;
    SetFill(fill);
    // Taken from the piggy's own end, not from a fixed time, so it also works for a piggy that was
    // restarted. One millisecond past it the piggy is over while the event, a week long, still
    // runs.
    At(static_cast<uint64_t>(Model()->GetOneData()->EndTimestamp()) + 1);
    auto* main = PiggyBankMainUIController::Open(isAuto);
    Step();
    return main;
  }

  std::vector<std::string> queue;
};

TEST_F(PiggyBankWindowsTest, TheFillWindowDropsAndHandsTheLevelsSequenceBackOnce) {
  StartPiggy();
  // One round lets the animation play out, the other taps first. Both the tap and the animation's
  // end lead to the close, and the level's callback must still run exactly once, or the sequence
  // would stall or go on twice.
  for (bool tapThrough : {false, true}) {
    int ran = 0;
    const int before = Model()->GetFill();
    ASSERT_TRUE(Corvane::LevelCompletedServices::Events().OpenPiggyBankReward([&] { ++ran; }, nullptr));
    auto* window = Open<PiggyBankRewardAniController>();
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->DiamondNum(), 5);
    EXPECT_LE(window->DiamondNum(), 9);
    // The drop is in the model as soon as the window is open, before any frame has run. The
    // animation only shows it.
    EXPECT_EQ(Model()->GetFill() - before, window->DiamondNum());
    if (tapThrough) window->OnTap();
    Step(60 * 6);  // the animation's end closes it
    EXPECT_EQ(Open<PiggyBankRewardAniController>(), nullptr) << tapThrough;
    EXPECT_EQ(ran, 1) << tapThrough;
  }
  SetFill(500);
  EXPECT_FALSE(Corvane::LevelCompletedServices::Events().OpenPiggyBankReward([] {}, nullptr)) << "a full piggy";
}

TEST_F(PiggyBankWindowsTest, TheFillWindowArrangedOnItsWindowObjectDropsAndHandsBackWithoutARelay) {
  StartPiggy();
  int ran = 0;
  Corvane::UIWindow::Args args;
  args.emplace_back(std::function<void()>([&] { ++ran; }));
  auto* window = UIManager::Instance()->OpenWindow<Corvane::PiggyBankRewardAniActivityController>(
      Corvane::PiggyBankRewardAniActivityController::kLayout, Corvane::UIWindowType::PopupTip, args);
  ASSERT_NE(window, nullptr);
  EXPECT_GE(window->DiamondNum(), 5);
  // The piggy was new and empty, so its whole fill is this one drop.
  EXPECT_EQ(Model()->GetFill(), window->DiamondNum());
  EXPECT_EQ(Text(window->View().NumText), "+" + std::to_string(window->DiamondNum()));
  // The search includes inactive children. With no relay component anywhere below the window, the
  // animation's events can only be received on the window object itself.
  EXPECT_EQ(window->gameObject()->GetComponentInChildren<Corvane::PiggyBankAnimationEvent>(true), nullptr);
  Step(60 * 4);  // the animation's events on the window object close it
  EXPECT_EQ(Open<Corvane::PiggyBankRewardAniActivityController>(), nullptr);
  EXPECT_EQ(ran, 1);
}

TEST_F(PiggyBankWindowsTest, TheGuideIsThePlayersChef) {
  StartPiggy();
  auto* lead = PiggyBankLeadController::Open(PiggyBankLeadController::FirstOpen);
  ASSERT_NE(lead, nullptr);
  engine::Transform* chef = lead->transform()->Find("Lead/Chef");
  ASSERT_NE(chef, nullptr);
  EXPECT_NE(chef->gameObject()->GetComponent<::ChefAvatar>(), nullptr);
}

TEST_F(PiggyBankWindowsTest, TheLobbyButtonShowsTheLastFillAndRisesToTheNewOne) {
  StartPiggy();
  auto data = Model()->GetOneData();
  // The fill last shown and the present one are set apart by hand, which gives the button 55 to
  // rise.
  data->LastDiamondData = 40;
  data->DiamondData = 95;
  engine::GameObject* list = engine::GameObject::Create("list");
  auto* button = PiggyBankButtonController::Create(list->transform());
  ASSERT_NE(button, nullptr);
  // Read before any frame runs, while the text still stands at the old fill. The stored value
  // checked next is already the new one.
  EXPECT_EQ(Text(button->View().ProgresText), "40/500");
  EXPECT_EQ(data->LastDiamondData(), 95) << "recorded as shown from the start of the rise";
  Step(90);
  EXPECT_EQ(Text(button->View().ProgresText), "95/500");
  EXPECT_FALSE(button->IsTop());
  // No frame is stepped before the next check, so the answer has to come from the data and not
  // from the text, which still shows 95.
  data->DiamondData = 500;
  EXPECT_TRUE(button->IsTop());
}

TEST_F(PiggyBankWindowsTest, TheFirstMeetingTalksFourTimesAndGivesTheStartingGift) {
  StartPiggy();
  auto* main = PiggyBankMainUIController::Open(false);
  ASSERT_NE(main, nullptr);
  // Nobody opened the guide here: the main window did, because this piggy has not had its first
  // meeting.
  auto* lead = Open<PiggyBankLeadController>();
  ASSERT_NE(lead, nullptr);
  // The first line is there on opening and three taps bring the other three. A fourth tap, after
  // the last line, ends the dialogue.
  std::vector<std::string> said{Text(lead->View().DescText)};
  for (int i = 0; i < 3; ++i) {
    lead->OnTap();
    said.push_back(Text(lead->View().DescText));
  }
  EXPECT_EQ(said.front(), "Hello, chef! I have brought you something special: a piggy bank.");
  EXPECT_EQ(said.back(), "Here is a little gift to get your piggy started!");
  lead->OnTap();
  Step(2);
  EXPECT_EQ(Open<PiggyBankLeadController>(), nullptr);
  // The model has the whole gift at once, while the window's number is still on its way up. Code
  // that needs the fill must ask the model and not the text.
  EXPECT_EQ(Model()->GetFill(), 20);
  EXPECT_TRUE(Model()->GetOneData()->OldManOpenState());
  EXPECT_TRUE(main->IsAnimating()) << "the gift counts up over a second";
  EXPECT_NE(Text(main->View().HasDiamondText), "20");
  Step(90);
  EXPECT_EQ(Text(main->View().HasDiamondText), "20");
  EXPECT_FALSE(main->IsAnimating());
  // A direct second call, as if the dialogue had ended twice, must leave 20 and not 40.
  main->GiveFreeDiamond();
  EXPECT_EQ(Model()->GetFill(), 20) << "one gift a piggy";
}

TEST_F(PiggyBankWindowsTest, WithoutAGiftTheDialogueEndsAfterItsThirdLineAndDoesNotReturn) {
  Json config = PiggyConfig();
  // A starting reward of zero drops the gift line: one line on opening, two more by taps, and the
  // third tap closes the guide.
  config["activityconfig"][0]["RewardBegin"] = 0;
  StartPiggy(config);
  ASSERT_NE(PiggyBankMainUIController::Open(false), nullptr);
  auto* lead = Open<PiggyBankLeadController>();
  ASSERT_NE(lead, nullptr);
  lead->OnTap();
  lead->OnTap();
  lead->OnTap();
  Step(2);
  EXPECT_EQ(Open<PiggyBankLeadController>(), nullptr);
  EXPECT_TRUE(Model()->GetOneData()->OldManOpenState());
  // The main window is closed and opened again to show that the finished meeting is remembered in
  // the piggy's data and not in the window.
  Open<PiggyBankMainUIController>()->Close(true);
  Step(2);
  ASSERT_NE(PiggyBankMainUIController::Open(false), nullptr);
  EXPECT_EQ(Open<PiggyBankLeadController>(), nullptr);
}

TEST_F(PiggyBankWindowsTest, APlainCloseLetsTheQueueGoOnAndTheEventsEndBreaksIt) {
  StartPiggy();
  Model()->GetOneData()->OldManOpenState = true;
  auto* main = PiggyBankMainUIController::Open(true);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Text(main->View().RewardDownText), "200");
  EXPECT_FALSE(main->View().BuyButton->gameObject()->ActiveSelf()) << "below the threshold";
  main->OnBtnClose();
  Step(2);
  EXPECT_EQ(queue, std::vector<std::string>{"continue"});

  ASSERT_NE(PiggyBankMainUIController::Open(true), nullptr);
  // No handler is called this time. The window has to find out during the frames that the event
  // ended, close itself and break the queue instead of letting it go on.
  At(kNow + 8 * kDay);  // the event is over
  Step(70);
  EXPECT_EQ(Open<PiggyBankMainUIController>(), nullptr);
  EXPECT_EQ(queue.back(), "break");
}

// The last chance's cancel: while the event runs the piggy restarts and both
// windows close; once it is over the first cancel warns, the second finishes.
TEST_F(PiggyBankWindowsTest, TheLastChancesCancelRestartsThePiggyOrWarnsThenFinishesTheEvent) {
  Json config = PiggyConfig();
  config["activityconfig"][0]["IsTimeoutClear"] = true;
  StartPiggy(config);
  Model()->GetOneData()->OldManOpenState = true;
  // A fill of 250 is above the threshold of 200, so closing the timed-out piggy leads to the last
  // chance. The lambda uses EXPECT with an explicit null check because a fatal ASSERT can only
  // stand in a function that returns void.
  auto openLastChance = [&] {
    auto* main = OpenTimedOut(250, false);
    EXPECT_NE(main, nullptr);
    if (main) main->OnBtnClose();
    Step();
    return Open<PiggyBankWarningController>();
  };
  auto* warning = openLastChance();
  ASSERT_NE(warning, nullptr);
  warning->OnCancel();
  Step(2);
  EXPECT_EQ(Open<PiggyBankWarningController>(), nullptr);
  EXPECT_EQ(Open<PiggyBankMainUIController>(), nullptr);
  EXPECT_EQ(Model()->GetFill(), 20) << "emptied to its starting gift";
  EXPECT_GT(Model()->GetOneDataEndTime(), 0) << "a new life";
  auto* notice = Open<::NoticeController>();
  ASSERT_NE(notice, nullptr) << "the diamonds went: a notice says so";
  // The notice is closed before the second round so that it does not stay open over the windows
  // opened next.
  notice->CloseWindowWithinUIMgr(true, false);
  Step();

  // The restarted piggy has a new end, so the clock moves on by another day: the first life ended
  // at kNow + kDay, the second ends a day after the restart. That is still well inside the event's
  // week.
  warning = openLastChance();
  ASSERT_NE(warning, nullptr);
  At(kNow + 7 * kDay + kHour);  // the event is over while the window shows
  warning->OnCancel();
  Step();
  auto* lead = Open<PiggyBankLeadController>();
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->Page(), PiggyBankLeadController::EndWarning);
  EXPECT_EQ(Open<PiggyBankWarningController>(), warning) << "the first cancel keeps the window";
  lead->CloseWindowWithinUIMgr(true, false);
  // The same window is asked again, and its pointer is still valid because it was just seen open.
  // The warning has been given, so this cancel goes through.
  warning->OnCancel();
  Step(2);
  EXPECT_EQ(Open<PiggyBankWarningController>(), nullptr);
  EXPECT_TRUE(Model()->GetStorageActivityData()->IsFinishAll()) << "the second finishes the event";
}

// The main window's layout binding: the root's four components and the six
// buttons and bar; the root moves to the origin; a missing child fails the
// bind and leaves only its own fields empty.
TEST_F(PiggyBankWindowsTest, TheMainWindowsViewBindsItsRootAndSixChildren) {
  engine::GameObject* go = engine::Resources::InstantiateLayout(PiggyBankMainUIView::AssetPath4Component);
  ASSERT_NE(go, nullptr);
  // Moved away from the origin first, or the check that binding resets the position would pass
  // without any reset.
  go->transform()->SetLocalPosition({3, 4, 0});
  PiggyBankMainUIView view;
  ASSERT_TRUE(view.FindChildren(go->transform())) << testing::PrintToString(view.MissingPaths());
  EXPECT_EQ(go->transform()->LocalPosition().x, 0);
  EXPECT_EQ(view.gameObject.Get(), go);
  EXPECT_TRUE(view.RectTransform && view.Image && view.Animator && view.Canvas);
  // Each transform is paired with the component bound from the same path. Comparing their objects
  // catches a component that was picked up from a parent or a neighbour.
  const std::vector<std::pair<engine::Transform*, engine::Component*>> pairs{
      {view.CloseButtonTransform.Get(), view.CloseButtonButton.Get()},
      {view.PiggyBankButtonTransform.Get(), view.PiggyBankButtonButton.Get()},
      {view.PromptButtonTransform.Get(), view.PromptButtonButton.Get()},
      {view.SliderTransform.Get(), view.SliderSlider.Get()},
      {view.BuyButtonTransform.Get(), view.BuyButtonButton.Get()},
      {view.CanNotBuyButtonTransform.Get(), view.CanNotBuyButtonButton.Get()}};
  for (const auto& [tr, component] : pairs) {
    ASSERT_NE(tr, nullptr);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->gameObject(), tr->gameObject());
  }
  EXPECT_EQ(view.PromptButtonTransform.Get(), go->transform()->Find("PiggyBankMainUI/MiddleGroup/PromptButton"));

  // Children are found by path, so a renamed node counts as missing for the next bind.
  go->transform()->Find("PiggyBankMainUI/MiddleGroup/Slider")->gameObject()->SetName("Gone");
  EXPECT_FALSE(view.FindChildren(go->transform(), false));
  // The path appears twice because two fields hang on it, the transform and the slider, and each
  // reports its own failure.
  EXPECT_EQ(view.MissingPaths(),
            (std::vector<std::string>{"PiggyBankMainUI/MiddleGroup/Slider", "PiggyBankMainUI/MiddleGroup/Slider"}));
  // The first bind had filled this field. A failed bind must empty it and not keep the old slider,
  // while the buttons are still bound.
  EXPECT_FALSE(view.SliderSlider);
  EXPECT_TRUE(view.BuyButtonButton);
}

TEST_F(PiggyBankWindowsTest, TheDialogueAndHelpBindTheirAnimatedNodesAndTheHelpShowsTheEventsTime) {
  StartPiggy();
  auto* lead = PiggyBankLeadController::Open(PiggyBankLeadController::EndActivity);
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->View().mAniNode.Get(), lead->transform()->Find("Lead")->gameObject());
  EXPECT_EQ(Text(lead->View().DescText), L("&key.UI_piggybank_finishtalk1"));
  // The dialogue is closed first, so that the help is the only window left to look at.
  lead->CloseWindowWithinUIMgr(true, false);
  auto* help = PiggyBankHelpController::Open();
  ASSERT_NE(help, nullptr);
  Step();
  EXPECT_EQ(help->View().mAniNode.Get(), help->transform()->Find("PiggyBankHelp")->gameObject());
  // The piggy lives a day, the event a week: the help shows the event's.
  EXPECT_EQ(Text(help->View().TimeText), Model()->GetActivityLeftTimeString());
  EXPECT_NE(Text(help->View().TimeText), Model()->GetPiggyBankLeftTimeString());
}

TEST_F(PiggyBankWindowsTest, TheCantBuyNoticeSaysWhatIsMissingAndItsOkClosesTheWindow) {
  StartPiggy();
  Model()->GetOneData()->OldManOpenState = true;
  // With 120 in the piggy and a threshold of 200, the notice has to name the missing 80.
  SetFill(120);
  auto* main = PiggyBankMainUIController::Open(false);
  ASSERT_NE(main, nullptr);
  Step();
  main->OnBtnCanNotBuy();
  Step();
  auto* notice = Open<::NoticeController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(notice->Data.DescString.find("80"), std::string::npos) << notice->Data.DescString;
  EXPECT_EQ(notice->Data.DescString.find("%s"), std::string::npos);
  ASSERT_TRUE(notice->Data.OKCallback);
  notice->Data.OKCallback();
  Step(60);  // the close tween
  EXPECT_EQ(Open<PiggyBankMainUIController>(), nullptr);
  // This way out breaks the lobby queue, unlike the main window's plain close, which lets it go
  // on.
  EXPECT_EQ(queue.back(), "break");
}

// Closing after the piggy's time ran out below the threshold: a piggy the
// time-out empties asks first; its OK restarts the piggy and the lobby queue
// goes on.
TEST_F(PiggyBankWindowsTest, ClosingATimedOutPiggyBelowItsThresholdRestartsItAfterTheNotice) {
  Json config = PiggyConfig();
  config["activityconfig"][0]["IsTimeoutClear"] = true;
  StartPiggy(config);
  // The fill of 150 is below the threshold of 200, so the close leads to a notice and not to the
  // last chance.
  auto* main = OpenTimedOut(150, true);
  ASSERT_NE(main, nullptr);
  main->OnBtnClose();
  Step();
  EXPECT_EQ(Open<PiggyBankWarningController>(), nullptr) << "below the threshold there is no last chance";
  auto* notice = Open<::NoticeController>();
  ASSERT_NE(notice, nullptr);
  // The player reads the text, not its key.
  EXPECT_EQ(notice->Data.DescString, L("&key.UI_piggybank_dump1"));
  EXPECT_EQ(notice->Data.DescString.find("&key"), std::string::npos);
  // Without a close button the OK is the notice's only button for going on, and the restart hangs
  // on its callback.
  EXPECT_FALSE(notice->Data.HasCloseButton);
  EXPECT_EQ(Open<PiggyBankMainUIController>(), main) << "nothing happens before the OK";
  EXPECT_EQ(Model()->GetFill(), 150);
  notice->Data.OKCallback();
  Step(2);
  EXPECT_EQ(Open<PiggyBankMainUIController>(), nullptr);
  EXPECT_EQ(queue.back(), "continue");
  EXPECT_EQ(Model()->GetFill(), 20) << "emptied to its starting gift";
  EXPECT_GT(Model()->GetOneDataEndTime(), 0) << "a new life";
}

}  // namespace
}  // namespace piggytest
