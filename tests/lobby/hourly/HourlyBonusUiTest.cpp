// The lobby's hourly-bonus entry (count-down on the frame step, the red point,
// collecting through the item notice, the first-time guide) and the
// hourly-bonus window (levels, get it now, upgrade, the store when short).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HourlyFixture.h"
#include "app/EColor.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "lobby/hourly/HourlyBonusButtonController.h"
#include "lobby/hourly/HourlyBonusController.h"
#include "ui/Notice4Controller.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace hourlytest {
namespace {

// Expected texts are looked up by key in the same localization table, so the tests check which
// text is chosen and do not depend on its wording.
std::string L(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// Builds the lobby entry by hand and opens the real window through the UI manager. Both read the
// same model, save and clock, which lets a test act on one and check the other. Entry paths start
// at the node that carries the controller; W and WShown put "HourlyBonus/" in front of window
// paths.
class HourlyBonusUiTest : public HourlyFixture {
 protected:
  // The lobby window's hourly-bonus node, as the main window's layout has it.
  HourlyBonusButtonController* MakeButton() {
    auto* node = engine::GameObject::Create("__HourlyBonus", nullptr, true);
    auto* cake = engine::GameObject::Create("CakeBg", node, true);
    cake->AddComponent<engine::Image>();
    cake->AddComponent<engine::Button>();
    for (const char* name : {"CandynumberText", "CandyTime"}) {
      auto* label = engine::GameObject::Create(name, cake, true);
      label->AddComponent<engine::Text>();
      label->AddComponent<LocalizeText>();
    }
    auto* candy = engine::GameObject::Create("CandyButton", cake, true);
    engine::GameObject::Create("CakeReminder", candy, true);
    engine::GameObject::Create("Automatic", cake, true);
    // The controller goes on last, once the labels, the red point and the "Automatic" node exist
    // under the names that the readers below also use.
    return node->AddComponent<HourlyBonusButtonController>();
  }
  // Frames of 20 ms, with the device clock moving along.
  void Frames(int n) {
    // Two clocks have to agree here: `now` is what the bonus model reads, the step length is what
    // the frame timers add up. Stepping one frame at a time moves them together, so 50 frames are
    // one second on both. A single Step(n) would show n frames the same device time.
    for (int i = 0; i < n; ++i) {
      now += 20;
      Step(1, 0.02);
    }
  }
  static std::string Time(HourlyBonusButtonController* b) { return TextOf(Find(b, "CakeBg/CandyTime")); }
  static std::string Count(HourlyBonusButtonController* b) { return TextOf(Find(b, "CakeBg/CandynumberText")); }
  static bool Red(HourlyBonusButtonController* b) { return Shown(Find(b, "CakeBg/CandyButton/CakeReminder")); }

  // Opening costs 400 ms of device time as well (20 frames of 20 ms), which tests that check a
  // remaining time have to allow for.
  HourlyBonusController* OpenWindow() {
    auto* window = UIManager::Instance()->OpenWindow<HourlyBonusController>(HourlyBonusController::kPath);
    Frames(20);  // the open tween
    return window;
  }
  static std::string W(HourlyBonusController* w, const std::string& path) { return TextOf(Find(w, "HourlyBonus/" + path)); }
  static bool WShown(HourlyBonusController* w, const std::string& path) { return Shown(Find(w, "HourlyBonus/" + path)); }
};

// The bonus falls due 5000 ms after the start, which is frame 250. The first refresh, on frame 1,
// sees 4980 ms left and shows 00:00:04, because part seconds are cut off. The refresh near frame
// 201 sees about 980 ms and shows 00:00:00, and the one near frame 251 is the first to find the
// bonus due.
TEST_F(HourlyBonusUiTest, TheEntryCountsDownAboutOnceASecondAndShowsTheRedPointWhenDue) {
  Cook().HourlyBonusTime = kStart + 5000;
  auto* button = MakeButton();
  std::vector<std::pair<int, std::string>> changes;  // frame, text
  std::string last;
  // The loop runs 50 frames past the due time because the entry notices it at its next refresh,
  // not at the exact millisecond.
  for (int frame = 1; frame <= 300; ++frame) {
    Frames(1);
    // `last` starts empty, so the first text shown is recorded as a change too. The assignment
    // inside the call stores the text and remembers it in one go.
    if (Time(button) != last) changes.emplace_back(frame, last = Time(button));
    if (frame < 250) {
      EXPECT_FALSE(Red(button)) << frame;
    }
  }
  std::vector<std::string> texts;
  for (const auto& [frame, text] : changes) texts.push_back(text);
  EXPECT_EQ(texts, (std::vector<std::string>{"00:00:04", "00:00:03", "00:00:02", "00:00:01", "00:00:00",
                                             L("&key.UI_button_collect")}));
  // Five count-down texts and the collect text. A seventh change would mean that the label
  // flickered between refreshes.
  ASSERT_EQ(changes.size(), 6u);
  // One frame of slack allows for rounding when steps of 0.02 s are added up to a second.
  for (size_t i = 1; i < changes.size(); ++i)
    EXPECT_NEAR(changes[i].first - changes[i - 1].first, 50, 1) << "a refresh per 50 frames of 20 ms";
  EXPECT_TRUE(Red(button));
  // The number label has two forms: the batch alone while a bonus can be collected, and held/cap
  // otherwise, as in "3/3" below.
  EXPECT_EQ(Count(button), "1") << "the batch on offer";
  EXPECT_FALSE(Shown(Find(button, "CakeBg/Automatic")));

  // Boosts up to the cap: full, no red point, even though the bonus is due.
  StoreUIModel::Instance()->AddBoost(HourlyBonusModel::kBoostId, 3, GetWay::Free,
                                     RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_DEBUG), true);
  Frames(2);  // the bus delivers the boost change
  EXPECT_EQ(Time(button), L("&key.UI_hourlybonus_full_text"));
  EXPECT_FALSE(Red(button));
  EXPECT_EQ(Count(button), "3/3");
}

// The save is empty and sets no due time, so the bonus is due from the first frame.
TEST_F(HourlyBonusUiTest, ATapWhenDueCollectsThroughTheNoticeAndTheQueueGoesOn) {
  auto* button = MakeButton();
  Frames(2);
  ASSERT_TRUE(Red(button));
  Tap(Find(button, "CakeBg"));
  auto* notice = UIManager::Instance()->GetUIWindow<Notice4Controller>(Notice4Controller::kPath);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->ItemNum, 1);
  EXPECT_EQ(notice->ItemID, HourlyBonusModel::kBoostId);
  // The tap only opens the notice; the boost is granted by its OK button.
  EXPECT_EQ(Candies(), 0) << "nothing before OK";
  ASSERT_NE(notice->view.OKButton.Get(), nullptr);
  notice->view.OKButton->Press();
  // These are frames 3 and 4 of the entry, long before its next timed refresh near frame 51. The
  // new texts checked below therefore come from the collect itself, not from the timer.
  Frames(2);
  EXPECT_EQ(Candies(), 1);
  // Comparing the whole list checks the order and also that each call came exactly once.
  EXPECT_EQ(queue.calls, (std::vector<std::string>{"RecoveryContinue", "ContinueCheck"}));
  EXPECT_FALSE(Red(button));
  EXPECT_EQ(Time(button), "03:59:59") << "the next wait, 40 ms on";
  EXPECT_EQ(Count(button), "1/3");

  // Not due: the tap opens the hourly-bonus window.
  Tap(Find(button, "CakeBg"));
  EXPECT_NE(UIManager::Instance()->GetUIWindow<HourlyBonusController>(HourlyBonusController::kPath), nullptr);
}

// The entry is not told by its own tap here: the bonus is collected elsewhere, and the entry still
// has to drop its red point, start the new wait and raise the point again when that wait ends.
TEST_F(HourlyBonusUiTest, ACollectInTheWindowDoesNotLeaveTheEntryWithoutItsNextRedPoint) {
  auto* button = MakeButton();
  Frames(2);
  ASSERT_TRUE(Red(button));
  auto* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  // Unlike the tap on the entry, this one grants the boost at once, without a notice, so the count
  // is checked before another frame runs.
  Tap(Find(window, "HourlyBonus/LeftGroup/__GetItNowButton"));  // due: free
  EXPECT_EQ(Candies(), 1);
  // Sixty frames are 1.2 s, enough for at least one timed refresh of the entry.
  Frames(60);
  EXPECT_FALSE(Red(button));
  // The clock jumps over the whole four-hour wait without a frame in between. One boost of three
  // is held, so a full stock cannot be what hides the red point afterwards.
  now += 4 * 3'600'000;
  Frames(60);
  EXPECT_TRUE(Red(button)) << "the next due time shows again";
  EXPECT_EQ(Time(button), L("&key.UI_button_collect"));
}

TEST_F(HourlyBonusUiTest, TheFirstTimeGuidePointsAtTheEntryAndItsTapCollects) {
  // The unlock has to come before the entry is built, as the guide is expected within the entry's
  // first two frames.
  UnlockTheBonus();
  auto* button = MakeButton();
  Frames(2);
  ASSERT_EQ(levelUi.guides.worldGuides.size(), 1u);
  EXPECT_EQ(levelUi.guides.currentStep, 3);
  const WorldGuideData& guide = levelUi.guides.worldGuides[0];
  EXPECT_EQ(guide.step, 3);
  EXPECT_EQ(guide.tutorialId, 210);
  EXPECT_TRUE(guide.hasCircle);
  EXPECT_EQ(guide.target, Find(button, "CakeBg")->gameObject());
  // The tap inside collects (due) and reports the guided claim.
  guide.callbackInside();
  // The guided tap takes the same road as a plain one: it opens the notice, and the boost arrives
  // only after OK.
  auto* notice = UIManager::Instance()->GetUIWindow<Notice4Controller>(Notice4Controller::kPath);
  ASSERT_NE(notice, nullptr);
  notice->view.OKButton->Press();
  Frames(2);
  EXPECT_EQ(Candies(), 1);
  const auto events = SentGameEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), BiEventRM9::GAME_EVENT_FTE_TAP_CLAIM_CANDY), 1);
}

// Each case breaks one condition and keeps the others met. The last two are unlocked, so it is the
// finished step or the running guide, not the lock, that holds the guide back.
TEST_F(HourlyBonusUiTest, NoGuideBeforeTheUnlockAfterItsStepOrWhileAnotherGuideHoldsTheLobby) {
  struct Case {
    const char* name;
    bool unlocked;
    bool finished;
    int otherStep;
  };
  const Case cases[] = {{"not unlocked", false, false, 0}, {"finished", true, true, 0}, {"another guide runs", true, false, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp once and will run TearDown once more at the end, so each round
    // tears down first and sets up again. That keeps the calls paired and gives each case a fresh
    // save.
    TearDown();
    SetUp();
    // The recorded guides belong to the fixture object, which outlives the manual SetUp, so they
    // are emptied by hand.
    levelUi.guides.worldGuides.clear();
    levelUi.guides.finishedSteps.clear();
    if (c.unlocked) UnlockTheBonus();
    if (c.finished) levelUi.guides.finishedSteps.insert(HourlyBonusButtonController::kGuideStep);
    levelUi.guides.currentStep = c.otherStep;
    MakeButton();
    Frames(2);
    EXPECT_TRUE(levelUi.guides.worldGuides.empty());
    // A running guide has to keep its step: the entry may neither show its own guide nor overwrite
    // the current one.
    EXPECT_EQ(levelUi.guides.currentStep, c.otherStep);
  }
}

TEST_F(HourlyBonusUiTest, TheWindowShowsTheLevelTheAttributesAndTheTrack) {
  // Ten diamonds are fewer than the 50 of the first upgrade, which gives the price its warning
  // colour.
  SetDiamonds(10);
  auto* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  const std::string quantity = "RightGroup/LevelAttributeGroup/QuantityGroup/DataGroup/";
  const std::string capacity = "RightGroup/LevelAttributeGroup/CapacityGroup/DataGroup/";
  EXPECT_EQ(W(window, "RightGroup/ScheduleGroup/LevelNoticeInstancePointGroup/__LevelNotice/__CurrentLevelText"),
            "Lv.1");
  EXPECT_EQ(W(window, quantity + "CurrentGroup/__CurrcentLevelAttributeText"), "1");
  EXPECT_EQ(W(window, quantity + "__NextGroup/__NextLevelAttributeText"), "2");
  EXPECT_EQ(W(window, capacity + "CurrentGroup/__CurrcentLevelAttributeText"), "3");
  EXPECT_EQ(W(window, capacity + "__NextGroup/__NextLevelAttributeText"), "5");
  EXPECT_EQ(W(window, "RightGroup/__UpgradeButton/__NumberText"), "50");
  EXPECT_EQ(window->_view._txt_NumberText_1->UiText()->color.r, 1.f);
  EXPECT_NEAR(window->_view._txt_NumberText_1->UiText()->color.g, 101 / 255.f, 1e-4) << "too few diamonds: red";
  EXPECT_TRUE(WShown(window, "RightGroup/__UpgradeButton"));
  EXPECT_FALSE(WShown(window, "RightGroup/__LevelMaxButton"));
  EXPECT_EQ(W(window, "CandyNumberGroup/__CandyNumberText"), "0/3");
  const std::string bars = "RightGroup/ScheduleGroup/LevelShedule/HorzontalLayoutGroup/__FillLevel_";
  // The bars fill up to the current level: one at level 1, all three at level 3.
  EXPECT_TRUE(WShown(window, bars + "1"));
  EXPECT_FALSE(WShown(window, bars + "2"));
  // Due: collect, no price.
  EXPECT_EQ(W(window, "LeftGroup/__TimerText"), L("&key.UI_button_collect"));
  EXPECT_FALSE(WShown(window, "LeftGroup/__GetItNowButton/__NumberText"));

  // The top level: the badge instead of the button, no next values.
  Cook().HourlyBonusLevel = 2;
  // The save counts levels from zero, so the stored 2 is shown as Lv.3, the last of the sample
  // levels. The value was written straight into the save, so the window is told to refresh.
  window->Refresh();
  EXPECT_EQ(W(window, "RightGroup/ScheduleGroup/LevelNoticeInstancePointGroup/__LevelNotice/__CurrentLevelText"),
            "Lv.3");
  EXPECT_FALSE(WShown(window, "RightGroup/__UpgradeButton"));
  EXPECT_TRUE(WShown(window, "RightGroup/__LevelMaxButton"));
  EXPECT_FALSE(WShown(window, quantity + "__NextGroup"));
  EXPECT_FALSE(WShown(window, capacity + "__ToImage"));
  EXPECT_TRUE(WShown(window, bars + "3"));
  // The level badge moves along the track: level 3 takes the placeholder at index 2.
  EXPECT_EQ(window->_view.tf_LevelNotice->LocalPosition().x, window->_placeholders[2]->LocalPosition().x);
}

TEST_F(HourlyBonusUiTest, GetItNowInTheWindowPaysOrOpensTheStoreAndTheFullTipWhenFull) {
  // Collecting the free batch first starts the four-hour wait and leaves one boost held, which the
  // counts below build on.
  Model().GetReward(false);
  now += 4 * 3'600'000 - 30 * 60'000;  // 30 minutes left: 20 diamonds
  SetDiamonds(19);
  auto* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(W(window, "LeftGroup/__GetItNowButton/__NumberText"), "20");
  // The opening tween took 400 ms, so a little under 30 minutes is left. Only hours and minutes
  // are compared, which leaves the seconds free.
  EXPECT_EQ(W(window, "LeftGroup/__TimerText").substr(0, 5), "00:29");
  // One diamond short: the tap opens the store and leaves diamonds and boosts as they were.
  Tap(Find(window, "HourlyBonus/LeftGroup/__GetItNowButton"));
  ASSERT_EQ(levelUi.store.opened.size(), 1u);
  const auto& store = levelUi.store.opened[0];
  EXPECT_EQ(store.tab, ILevelUiStore::Tab::Purchase);
  EXPECT_FALSE(store.popup);
  EXPECT_EQ(static_cast<int>(store.position), 3) << "candy";
  EXPECT_EQ(store.levelId, -1);
  EXPECT_EQ(store.boostType, BoostTypeEnum::E_None);
  EXPECT_EQ(static_cast<int>(store.extra.placement), 30);
  EXPECT_EQ(store.extra.data1, "1");
  EXPECT_EQ(Diamonds(), 19);
  EXPECT_EQ(Candies(), 1);

  // Exactly the price is enough, and the balance ends at zero.
  SetDiamonds(20);
  Tap(Find(window, "HourlyBonus/LeftGroup/__GetItNowButton"));
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(Candies(), 2);
  // No frame has run since the tap, so the full wait shows, already refreshed by the purchase.
  EXPECT_EQ(W(window, "LeftGroup/__TimerText"), "04:00:00");

  // Three is the cap at level 1. The frames that follow give the window time to refresh itself.
  SetCandies(3);
  Frames(60);
  EXPECT_EQ(W(window, "LeftGroup/__TimerText"), L("&key.UI_hourlybonus_full_text"));
  EXPECT_FALSE(WShown(window, "LeftGroup/__GetItNowButton"));
  EXPECT_TRUE(WShown(window, "LeftGroup/__GetItNowButtonDisabled"));
  // The active button is hidden when full, so the handler is called directly. It has to refuse by
  // itself: a tip, no boost, and no second visit to the store.
  window->OnClickGetItNow();
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString, L("&key.UI_hourlybonus_full_tip"));
  EXPECT_FALSE(notice->Data.HasCloseButton);
  EXPECT_EQ(Candies(), 3);
  EXPECT_EQ(levelUi.store.opened.size(), 1u);
}

TEST_F(HourlyBonusUiTest, TheUpgradeButtonBuysTheNextLevelOrOpensTheStore) {
  auto* button = MakeButton();
  Frames(2);
  // One diamond below the price of level 2, then the exact price further down, so both sides of
  // the limit are covered.
  SetDiamonds(49);
  auto* window = OpenWindow();
  ASSERT_NE(window, nullptr);
  Tap(Find(window, "HourlyBonus/RightGroup/__UpgradeButton"));
  ASSERT_EQ(levelUi.store.opened.size(), 1u);
  EXPECT_EQ(static_cast<int>(levelUi.store.opened[0].extra.placement), 3);
  EXPECT_EQ(Model().GetHourlyBonusLevel(), 1);
  EXPECT_EQ(Diamonds(), 49);

  SetDiamonds(50);
  Tap(Find(window, "HourlyBonus/RightGroup/__UpgradeButton"));
  EXPECT_EQ(Model().GetHourlyBonusLevel(), 2);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(W(window, "RightGroup/__UpgradeButton/__NumberText"), "120");
  // Nothing has been collected, so the label still shows the batch on offer, which level 2 raises
  // from 1 to 2. No frame runs between the tap and this check.
  EXPECT_EQ(Count(button), "2") << "the entry shows the new batch at once";

  Tap(Find(window, "HourlyBonus/__CloseButton"));
  Frames(30);  // the close tween
  EXPECT_EQ(UIManager::Instance()->Cached(HourlyBonusController::kPath), nullptr) << "closed and destroyed";
}

}  // namespace
}  // namespace hourlytest
