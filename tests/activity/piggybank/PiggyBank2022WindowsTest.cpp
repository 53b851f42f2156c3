// The 2022 piggy bank's windows on their layouts: the main window's discount
// block and its end, the discount window that opens a step from the lobby
// queue, the guide dialog's gift for a later piggy, the last-chance window's
// restart and the lobby button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PiggyBank2022Fixture.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StoragePiggyCardRecords.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/checks/WorldCheckModel.h"

namespace piggytest {
namespace {

using Corvane::PiggyBank2022ButtonController;
using Corvane::PiggyBank2022GiveAwayController;
using Corvane::PiggyBank2022LeadController;
using Corvane::PiggyBank2022MainUIController;
using Corvane::PiggyBank2022WarningController;
using Corvane::UIManager;

// Runs each window on its real layout over the shared 2022 fixture. The tests drive a window
// through its handlers, let frames pass with Step(), then compare the view's texts and visibility
// with the model and the saved record.
class PiggyBank2022WindowsTest : public PiggyBank2022Test {
 protected:
  void SetUp() override {
    PiggyBank2022Test::SetUp();
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    // Both hooks capture this test object and note in queue how the lobby queue was told to go on,
    // so a test can check the exact sequence of calls.
    UIManager::SetWorldCheckHooks([this] { queue.push_back("continue"); }, [this] { queue.push_back("break"); });
  }
  void TearDown() override {
    // The hooks hold a pointer to this test object, so they are dropped before it is destroyed; a
    // window closing later would otherwise write into a dead queue.
    UIManager::SetWorldCheckHooks(nullptr, nullptr);
    PiggyBank2022Test::TearDown();
  }
  // The tests read a null result as "this window is not open", so the same call checks both
  // opening and closing.
  template <class W>
  static W* Open() {
    return UIManager::Instance()->GetUIWindow<W>();
  }
  static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "(none)"; }
  static std::string L(const char* key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); }
  // Asks for activity in the hierarchy, so an element under a hidden parent counts as hidden even
  // if it is switched on itself. A GameObject is asked directly, a component through its object.
  template <class T>
  static bool Shown(const engine::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return ref && ref->ActiveInHierarchy();
    else
      return ref && ref->gameObject()->ActiveInHierarchy();
  }
  // For labels whose surrounding block is switched on or off as a whole: the label's parent is
  // checked here, not the label.
  static bool ParentShown(const engine::Ref<engine::Text>& ref) {
    return ref && ref->transform()->Parent()->gameObject()->ActiveInHierarchy();
  }
  // A full piggy whose first step is due.
  static void DueStep() {
    // The event must exist before GetOneData() has a piggy to change. Marking the guide as done
    // keeps the guide dialog from being due; 300 is the full amount, and the three wins then make
    // the first step due.
    Start2022();
    Model22()->GetOneData()->OldManOpenState = true;
    SetFill22(300);
    WinLevels(3);
  }

  std::vector<std::string> queue;
};

TEST_F(PiggyBank2022WindowsTest, TheLobbyQueueOpensTheDiscountWindowWhichStartsTheStepAndLeadsToTheMainWindow) {
  DueStep();
  auto* checks = Corvane::WorldCheckModel::Instance();
  UIManager::SetWorldCheckHooks([this] { queue.push_back("continue"); }, [this] { queue.push_back("break"); });
  ASSERT_TRUE(checks->CheckAutoOpenPiggyBank2022());
  auto* giveAway = Open<PiggyBank2022GiveAwayController>();
  ASSERT_NE(giveAway, nullptr);
  EXPECT_EQ(Open<PiggyBank2022MainUIController>(), nullptr) << "the discount window comes instead";
  EXPECT_EQ(Record22()->DiscountIndex(), -1) << "the step starts when the window loads";
  // The clock moves five minutes between opening and loading. The end time expected below is
  // loaded + one hour, not kNow + one hour, which shows that the hour counts from the load.
  const uint64_t loaded = kNow + 5 * 60 * 1000;
  At(loaded);
  Step();
  const auto& view = giveAway->View();
  EXPECT_EQ(Record22()->DiscountIndex(), 0);
  EXPECT_EQ(Record22()->DiscountEndTime(), static_cast<int64_t>(loaded + kHour));
  // The window starts with both figures, the piggy's own 20 and the step's 30, next to the 50
  // extra diamonds and the 300 already held.
  EXPECT_EQ(Text(view.disCountValueText_Old), "20");
  EXPECT_EQ(Text(view.disCountValueText), "30");
  EXPECT_EQ(Text(view.addDiamondsValueText), "50");
  EXPECT_EQ(Text(view.HasDiamondText), "300");
  EXPECT_TRUE(ParentShown(view.addDiamondsValueText));
  Step(70);  // a little more than a second of frames
  // After that second the old figure's node is gone and only the new one stays, so checking right
  // after the first frame would be too early.
  EXPECT_FALSE(Shown(view.mDiscountGruopNode_Old));
  EXPECT_TRUE(Shown(view.mDiscountGruopNode));
  EXPECT_FALSE(Text(view.disCountTimeText).empty());

  giveAway->OnBtnOK();
  Step(2);
  EXPECT_EQ(Open<PiggyBank2022GiveAwayController>(), nullptr);
  EXPECT_NE(Open<PiggyBank2022MainUIController>(), nullptr);
  // Comparing the whole list shows that "break" came exactly once and "continue" not at all: going
  // on to the main window stops the lobby queue instead of resuming it.
  EXPECT_EQ(queue, std::vector<std::string>{"break"});
  EXPECT_FALSE(Model22()->CanShowDiscountNotice()) << "the running step is not announced again";
}

TEST_F(PiggyBank2022WindowsTest, TheMainWindowShowsTheRunningStepUntilItEndsAndBuysWithItsExtraDiamonds) {
  DueStep();
  // Starts the step straight on the model, without the discount window, so that the main window
  // finds it already running when it loads.
  Model22()->SetOpenedDiscountNotice(Row());
  auto* main = PiggyBank2022MainUIController::Open(false);
  ASSERT_NE(main, nullptr);
  Step();
  const auto& view = main->View();
  EXPECT_EQ(main->ShownDiscountIndex(), 0);
  EXPECT_EQ(Text(view.disCountValueText), "30");
  EXPECT_EQ(Text(view.disCountAddDaimentsText), "50");
  EXPECT_TRUE(ParentShown(view.disCountAddDaimentsText));
  EXPECT_TRUE(Shown(view.disCountTimeText));
  EXPECT_TRUE(Shown(view.BuyButton));
  // At 300 of 300 the full text takes the place of the progress bar.
  EXPECT_TRUE(Shown(view.FullTextTr));
  EXPECT_FALSE(Shown(view.ProgresBar));
  main->OnBtnBuy();
  EXPECT_EQ(Record22()->DiscountAddDiamonds(), 50);
  EXPECT_EQ(Record22()->ShowDiscountAddDiamonds(), 50);
  // Removes the 50 noted by the first purchase, so that the 0 at the end of the test shows that
  // the second one added nothing.
  Model22()->ClearAddDiamonds();

  // One millisecond past the step's end. The window is not told; it has to notice by itself during
  // the frames that follow, and the same window must still be open afterwards.
  At(static_cast<uint64_t>(Record22()->DiscountEndTime()) + 1);
  Step(70);
  ASSERT_EQ(Open<PiggyBank2022MainUIController>(), main);
  EXPECT_EQ(main->ShownDiscountIndex(), -1);
  EXPECT_EQ(Text(view.disCountValueText), "20") << "the piggy's own figure again";
  EXPECT_FALSE(ParentShown(view.disCountAddDaimentsText));
  EXPECT_FALSE(Shown(view.disCountTimeText));
  main->OnBtnBuy();
  EXPECT_EQ(Record22()->DiscountAddDiamonds(), 0) << "no step, no extra";
}

TEST_F(PiggyBank2022WindowsTest, TheBarPutsTheMinimumAtSixtyPercent) {
  Start2022();
  Model22()->GetOneData()->OldManOpenState = true;
  // The bar has two straight parts. Up to the minimum of 100 it is 0.6 * fill / 100, so 50 gives
  // 0.3; above it is 0.6 + 0.4 * (fill - 100) / 200, so 200 gives 0.8 and 299 gives 0.998. A fill
  // of 5 would give 0.03 and is raised to the lowest shown value, 0.07.
  struct Case {
    int fill;
    float bar;
  };
  for (const Case& c : {Case{5, 0.07f}, Case{50, 0.3f}, Case{100, 0.6f}, Case{200, 0.8f}, Case{299, 0.998f}}) {
    SetFill22(c.fill);
    auto* main = PiggyBank2022MainUIController::Open(false);
    ASSERT_NE(main, nullptr);
    Step();
    EXPECT_NEAR(main->View().ProgresBar->Value(), c.bar, 0.001f) << c.fill;
    // The buy button appears at the minimum itself: 100 shows it, 50 does not.
    EXPECT_EQ(Shown(main->View().BuyButton), c.fill >= 100) << c.fill;
    // Each fill gets a newly opened window; the two frames let the old one go before the next
    // Open().
    main->Close(true);
    Step(2);
  }
}

TEST_F(PiggyBank2022WindowsTest, ALaterPiggysGuideGivesItsStartDiamondsOnTheSecondTapUnlessTheMainWindowWentAway) {
  Json config = Piggy2022Config();
  config["activityconfig"][0]["RewardBegin"] = 15;
  Start2022(config);
  // Marks the very first guide as seen, so the dialog starts on the page for a later piggy.
  Record22()->IsOpenFirstOldMan = true;
  // The order matters. The pass that closes the main window first gives nothing and leaves the
  // guide due, which the second pass needs; the other way round, the guide would already be done
  // and the dialog would not open again.
  for (bool closeMainFirst : {true, false}) {
    auto* main = PiggyBank2022MainUIController::Open(false);
    ASSERT_NE(main, nullptr);
    Step();
    auto* lead = Open<PiggyBank2022LeadController>();
    ASSERT_NE(lead, nullptr) << closeMainFirst;
    Step();
    EXPECT_EQ(lead->Page(), PiggyBank2022LeadController::NewPiggyBan2022);
    EXPECT_EQ(Text(lead->View().DescText), "Once it holds enough diamonds you can break it open and keep them all.");
    // The first tap only moves the text on to the gift; the diamonds come with the second tap.
    lead->OnClickDialogButton();
    EXPECT_EQ(Text(lead->View().DescText), "Here is a little gift to get your piggy started!");
    // With the main window gone between the two taps, the second tap still closes the dialog but
    // gives no diamonds, and the fill stays 0 instead of 15.
    if (closeMainFirst) main->Close(true);
    Step();
    lead->OnClickDialogButton();
    Step(90);
    EXPECT_EQ(Open<PiggyBank2022LeadController>(), nullptr);
    EXPECT_EQ(Model22()->GetFill(), closeMainFirst ? 0 : 15) << closeMainFirst;
    EXPECT_EQ(Model22()->GetOneData()->OldManOpenState(), !closeMainFirst) << "the guide stays due";
    if (!closeMainFirst) {
      EXPECT_EQ(Text(main->View().HasDiamondText), "15");
    }
    // The main window is still open only after the second pass, hence the check before closing.
    if (auto* open = Open<PiggyBank2022MainUIController>()) open->Close(true);
    Step(2);
  }
}

TEST_F(PiggyBank2022WindowsTest, GivingUpATimedOutPiggyRestartsItAndClosesBothWindows) {
  Json config = Piggy2022Config();
  // Lets a timed-out piggy lose its diamonds, which is what the warning tells the player.
  config["activityconfig"][0]["IsTimeoutClear"] = true;
  Start2022(config);
  Model22()->GetOneData()->OldManOpenState = true;
  // 150 lies above the minimum of 100, so the piggy can still be bought when its time is up and
  // closing leads to the warning.
  SetFill22(150);
  At(static_cast<uint64_t>(Model22()->GetOneData()->EndTimestamp()) + 1);
  auto* main = PiggyBank2022MainUIController::Open(false);
  ASSERT_NE(main, nullptr);
  Step();
  // Closing does not close yet: the warning opens and the main window stays beneath it. Only
  // closing the warning too gives the piggy up and takes both windows away.
  main->OnBtnClose();
  Step();
  auto* warning = Open<PiggyBank2022WarningController>();
  ASSERT_NE(warning, nullptr) << "a piggy that can be bought gets its last chance";
  EXPECT_EQ(Open<PiggyBank2022MainUIController>(), main);
  EXPECT_EQ(Text(warning->View().DescText), "Your piggy's time is up! Break it open now or its diamonds will be lost.");
  warning->OnBtnClose();
  Step(2);
  EXPECT_EQ(Open<PiggyBank2022WarningController>(), nullptr);
  EXPECT_EQ(Open<PiggyBank2022MainUIController>(), nullptr);
  EXPECT_EQ(Model22()->GetFill(), 0) << "emptied to its start amount";
  EXPECT_GT(Model22()->GetOneDataEndTime(), 0) << "a new lifetime";
  auto* notice = Open<::NoticeController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString, L("&key.UI_piggybank_dump1")) << "emptied below the minimum, read as text";
}

// Every notice of both editions reaches the player as text, never as its key.
TEST_F(PiggyBank2022WindowsTest, EveryPiggyNoticeShowsItsLocalizedText) {
  StartPiggy();
  Start2022();
  // A shop row that no piggy sells, used by the last case as a paid purchase without a match.
  AddShopRow(6199, "test.piggy.6199");
  Model22()->GetOneData()->OldManOpenState = true;
  SetFill22(150);
  // Each case names itself for the failure trace, triggers one notice, and gives the key whose
  // text that notice must show.
  const struct {
    const char* what;
    std::function<void()> act;
    const char* key;
  } cases[] = {
      {"first edition, bought offline", [] { Model()->Purchase(); }, "&key.UI_store_common_offlineerr_text"},
      {"2022 main window, bought offline",
       [] {
         if (auto* main = PiggyBank2022MainUIController::Open(false)) {
           // The window has to load for a frame before its buy handler is called.
           Step();
           main->OnBtnBuy();
         }
       },
       "&key.UI_store_common_offlineerr_text"},
      {"a paid purchase that matches no piggy", [] { Model22()->PopRewardUIWindow(*Shop(6199), 0, "t-x", nullptr); },
       "&key.UI_notice_order_resend_contactus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The network is off only while the action runs and is back before any frame passes, so the
    // cases without an offline purchase do not carry the state further.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    c.act();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
    auto* notice = Open<::NoticeController>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Data.DescString, L(c.key));
    // The comparison above would also pass if the lookup handed the key itself back; this check
    // catches that.
    EXPECT_EQ(notice->Data.DescString.find("&key"), std::string::npos) << notice->Data.DescString;
    // Closes the notice so that the next case cannot find it and pass on an old text.
    notice->CloseWindowWithinUIMgr(true, false);
    if (auto* main = Open<PiggyBank2022MainUIController>()) main->CloseWindowWithinUIMgr(true, false);
    Step(2);
  }
}

TEST_F(PiggyBank2022WindowsTest, TheLobbyButtonShowsTheLastFillAndHidesOnceTheEventIsOver) {
  Start2022();
  auto data = Model22()->GetOneData();
  // The button starts from the last shown fill, 10, and counts up to the current 35 over the
  // frames. Its bar has the same lowest value as the main window: 10 of 100 would give 0.06 and is
  // raised to 0.07.
  data->LastDiamondData = 10;
  data->DiamondData = 35;
  engine::GameObject* list = engine::GameObject::Create("list");
  auto* button = PiggyBank2022ButtonController::Create(list->transform());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Text(button->View().ProgresText), "10/300");
  EXPECT_NEAR(button->View().ProgresBar->Value(), 0.07f, 0.001f);
  Step(90);
  EXPECT_EQ(Text(button->View().ProgresText), "35/300");
  EXPECT_FALSE(button->IsTop());
  data->DiamondData = 300;
  // No frame passes between the change and this check: IsTop() answers from the data at once, and
  // is true for a full piggy.
  EXPECT_TRUE(button->IsTop());
  EXPECT_FALSE(Corvane::PiggyBank2022BI::sendEnd);
  // Past the event's end the button hides itself during its frames, and the end flag, still false
  // just before, is set along with it.
  At(kNow + 9 * kDay);
  Step(70);
  EXPECT_FALSE(button->gameObject()->ActiveSelf());
  EXPECT_TRUE(Corvane::PiggyBank2022BI::sendEnd);
}

}  // namespace
}  // namespace piggytest
