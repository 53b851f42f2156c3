// The cards' windows and lobby buttons over their layouts: the buy window's
// price and preview, the sign-in window's buttons, cells and midnight
// refresh, the re-sign reminder, the final gift's flight, the weekly window's
// cells and countdown, and the buttons' periods and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MonthCardFixture.h"
#include "activity/ActivityEvents.h"
#include "activity/monthcard/MonthCardWindows.h"
#include "activity/monthcard/WeeklyDiamondsWindows.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/idle/IdleGuideFeatures.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"

namespace monthcardtest {
namespace {

using namespace Corvane;
using State = MonthCardActivityModel::SignInState;

// Fixture for the window tests: it adds text localization, short readers of what a window shows,
// and a diamond event counter to the month card fixture. The readers return strings, so a failed
// comparison prints the visible state.
class MonthCardWindowsTest : public MonthCardTest {
 protected:
  void SetUp() override {
    MonthCardTest::SetUp();
    // Texts that start with "&key" go through the localization manager and the rest pass
    // unchanged, so the tests below can compare the words a player reads.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    UIRoot::Instance();
  }
  void TearDown() override {
    // The localizer is static on UIRoot and would outlive this test, so it is reset before the
    // base fixture tears down.
    UIRoot::SetTextLocalizer(nullptr);
    MonthCardTest::TearDown();
  }
  static std::string TextOf(const engine::Component* c) {
    auto* text = c ? c->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  // Reads the object's own flag, not its parents', so an active child of a hidden group still
  // counts as active. Null counts as inactive.
  static bool Active(const engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
  // Formats the number through the game's own reward config, so expected texts follow its number
  // format instead of repeating it here.
  static std::string Amount(int rewardId, int num) {
    return Config::RewardsConfig::ParseRewardNumText(GameConfigManager::Instance()->GetRewardConfig(rewardId).get(),
                                                     num);
  }
  // Which bottom button of the sign-in window shows.
  static std::string Bottom(const MonthCardSignInController& w) {
    // Names are joined, each with a trailing space, so two buttons showing at once give "signed
    // today " and fail a comparison with one name. No button gives "".
    const auto& v = w.view();
    std::string shown;
    if (Active(v.__SignedInButtonButton.Get())) shown += "signed ";
    if (Active(v.ReSignButtonButton.Get())) shown += "resign ";
    if (Active(v.__SignInTodayButtonButton.Get())) shown += "today ";
    if (Active(v.__UpcomingButtonButton.Get())) shown += "upcoming ";
    return shown;
  }
  static std::string CellState(const MonthCardSignInCellController& c) {
    const auto& v = c.view();
    std::string shown;
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the braced entries then convert to that type.
    for (auto [go, name] : {std::pair{v.__SignInToday.Get(), "today"}, {v.__ReSign.Get(), "resign"},
                            {v.__Upcoming.Get(), "upcoming"}, {v.__SignedIn.Get(), "signed"}})
      if (go && go->ActiveSelf()) shown += name;
    return shown;
  }
  // Stays at 0 until ListenDiamonds is called. Tests set it back to 0 just before the step they
  // measure, since earlier grants may have raised the event too.
  int diamondEvents = 0;
  void ListenDiamonds() {
    EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED", [this](BaseEvent&) { ++diamondEvents; });
  }
};

// The help button reuses the re-sign reminder window as a preview, so this test also covers that
// window's second mode, with another title and another bottom group.
TEST_F(MonthCardWindowsTest, TheBuyWindowShowsTheStorePriceAndTheBonusAndItsHelpPreviewsTheWholeCard) {
  StartMonth(MonthConfig(30, {5}));
  MonthCardBuyController* buy = MonthCardBuyController::Open();
  ASSERT_NE(buy, nullptr);
  Step(2);
  EXPECT_EQ(buy->WindowName(), "MonthCard/MonthCardBuy");
  EXPECT_EQ(TextOf(buy->view().PriceButtonButton->transform()->Find("PriceText")), "$4.99")
      << "no platform product: a dollar sign and the configured price";
  EXPECT_EQ(TextOf(buy->view().SaleText.Get()), "+300% value");
  EXPECT_FALSE(TextOf(buy->view().__TimerTextTextMesh.Get()).empty());

  buy->view().ButtonHelpButton->Press();
  Step();
  auto* remind = UIManager::Instance()->GetUIWindow<MonthCardRemindReSignController>(MonthCardRemindReSignController::kPath);
  ASSERT_NE(remind, nullptr);
  // The 30 daily rows and the rest of the card are merged by reward id, which leaves two cells: id
  // 1 with 3000 and id 3 with 20.
  ASSERT_EQ(remind->Cells().size(), 2u) << "one cell per reward id, ascending";
  EXPECT_EQ(remind->Cells()[0]->QuantityText(), Amount(1, 3000));
  EXPECT_EQ(remind->Cells()[1]->QuantityText(), Amount(3, 20));
  // In the preview there is nothing to re-sign, so the re-sign group gives way to the confirm
  // group.
  EXPECT_FALSE(remind->view().BottomGroup->gameObject()->ActiveSelf());
  EXPECT_TRUE(remind->view().ConfirmGroup->gameObject()->ActiveSelf());
  EXPECT_EQ(TextOf(remind->view().__TitleTextTextMesh.Get()), "Challenge Rewards");
}

// Follows one window through a signed day, a refused gift and two midnights without reopening it,
// so the later states come from its own refresh.
TEST_F(MonthCardWindowsTest, TheSignInWindowSignsTodayAndReReadsEveryStateAtMidnight) {
  StartMonth(MonthConfig(30, {5, 6}));
  // A purchase late in the day tells calendar days from 24-hour days. The clock later moves to
  // 01:00 two midnights on, 29 hours after the purchase: counted by midnights that is day 3,
  // counted in 24-hour steps it would be day 2.
  BuyMonthAt(Midnight() + 20 * kHour);
  Step(2);
  MonthCardSignInController* w = MonthCardSignInController::GetUIWindow();
  ASSERT_NE(w, nullptr) << "the purchase opens the sign-in window";
  ASSERT_EQ(w->Cells().size(), 30u);
  EXPECT_EQ(w->SelectedDay(), 1);
  EXPECT_EQ(Bottom(*w), "today ");
  EXPECT_EQ(TextOf(w->view().__ProgressTextTextMesh.Get()), "0/30");

  // The balance is read first and compared as a difference, so the test doesn't depend on what the
  // purchase itself granted.
  const int gems = Gems();
  w->view().__SignInTodayButtonButton->Press();
  EXPECT_EQ(Gems(), gems + 10);
  // The grant and its flying effect are checked apart: the balance rises by 10, and one flight
  // carries reward 1 with the same count.
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].rewardId, 1);
  EXPECT_EQ(flights[0].count, 10);
  EXPECT_EQ(Bottom(*w), "signed ");
  EXPECT_EQ(CellState(*w->Cells()[0]), "signed");
  EXPECT_EQ(TextOf(w->view().__ProgressTextTextMesh.Get()), "1/30");
  EXPECT_EQ(TextOf(w->view().__DescriptionTextTextMesh.Get()), "Signed in today. Next reward in:");

  // The gift before every day is signed: the text tip on the gift, no gift.
  w->OnGetGiftClick();
  // A frame passes before the tip is looked up and its position read.
  Step();
  auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>(TipBoxController::kPath);
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->TextBack.Get(), nullptr);
  EXPECT_EQ(TextOf(tip->MsgText.Get()), "Sign in on every day of the card to open the grand gift.");
  // The tip is placed at the gift button; half a unit of tolerance absorbs float rounding in the
  // layout.
  const engine::Vector3 at = tip->Back->Position(), gift = w->view().GetButtonButton->transform()->Position();
  EXPECT_NEAR(at.x, gift.x, 0.5f);
  EXPECT_NEAR(at.y, gift.y, 0.5f);
  // The refused tap leaves both the claim flag and the window as they were: the card isn't marked
  // as claimed and the sign-in window stays open.
  EXPECT_FALSE(Month().GetStorage()->ClaimedFinalReward());
  EXPECT_NE(UIManager::Instance()->GetUIWindow<MonthCardSignInController>(MonthCardSignInController::kPath), nullptr);
  // The tip is closed here so that it isn't left over the sign-in window for the steps that
  // follow.
  UIManager::Instance()->CloseWindow(TipBoxController::kPath, true);

  now = Midnight() + 2 * kDay + kHour;  // day 3, day 2 missed
  // 70 frames of 1/60 s make about 1.17 s, enough to cross a one-second tick wherever the last one
  // fell. Moving the clock alone doesn't redraw the cells.
  Step(70, 1.0 / 60);                    // past the next one-second tick
  EXPECT_EQ(CellState(*w->Cells()[1]), "resign");
  EXPECT_EQ(CellState(*w->Cells()[2]), "today");
  EXPECT_EQ(CellState(*w->Cells()[3]), "upcoming");
  EXPECT_EQ(w->SelectedDay(), 1) << "the selection stays";
  // Selecting the missed day switches the bottom button to re-sign and shows its price, 5, the
  // first entry of the {5, 6} list since nothing has been re-signed yet.
  w->SelectDay(2);
  EXPECT_EQ(Bottom(*w), "resign ");
  EXPECT_EQ(TextOf(w->view().__QuantityTextTextMesh.Get()), "5");
  // -1 is the value for no selection, and it hides all four state buttons.
  w->SelectDay(-1);
  EXPECT_EQ(Bottom(*w), "") << "no day selected: no state button";
}

// A player's tap on a cell's toggle.
void TapCell(const MonthCardSignInCellController& cell) {
  // Goes through the toggle's own click handler, so the toggle group reacts as it does to a tap.
  // SelectDay would skip that path.
  engine::PointerEventData e;
  cell.view().ToggleToggle->OnPointerClick(e);
}

// The days whose toggle is on.
std::string CheckedDays(const MonthCardSignInController& w) {
  // Read from the toggles and not from SelectedDay, so the two can be checked against each other.
  // Two checked cells would give "1 3 ".
  std::string on;
  for (const auto& cell : w.Cells())
    if (cell->view().ToggleToggle->IsOn()) on += std::to_string(cell->Day()) + " ";
  return on;
}

// Taps and SelectDay both have to leave the checked toggle and the selected day in agreement; each
// step below compares one or both.
TEST_F(MonthCardWindowsTest, TheDayCellsFormOneGroupSoTappingTheSelectedDayKeepsIt) {
  StartMonth(MonthConfig(3, {5}));
  BuyMonthAt(Midnight() + kHour);
  Step(2);
  MonthCardSignInController* w = MonthCardSignInController::GetUIWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Cells().size(), 3u);
  EXPECT_EQ(w->Cells()[2]->MonthCardRewardConfig().Day(), 3) << "each cell keeps its row";
  EXPECT_EQ(CheckedDays(*w), "1 ");

  // A toggle outside a group would switch off on this second tap and leave a selected day with no
  // check.
  TapCell(*w->Cells()[0]);
  EXPECT_EQ(CheckedDays(*w), "1 ") << "the selected day stays checked";
  EXPECT_EQ(w->SelectedDay(), 1);
  EXPECT_EQ(Bottom(*w), "today ");

  // A day still to come can be selected; its bottom state is then "upcoming".
  TapCell(*w->Cells()[2]);
  EXPECT_EQ(CheckedDays(*w), "3 ") << "another day's tap moves the check";
  EXPECT_EQ(w->SelectedDay(), 3);
  EXPECT_EQ(Bottom(*w), "upcoming ");
  TapCell(*w->Cells()[2]);
  EXPECT_EQ(CheckedDays(*w), "3 ");

  // Selection from code moves the check as well, and -1 clears it, although a tap can't leave the
  // group with nothing checked.
  w->SelectDay(2);
  EXPECT_EQ(CheckedDays(*w), "2 ");
  w->SelectDay(-1);
  EXPECT_EQ(CheckedDays(*w), "") << "no day selected: no cell checked";
  EXPECT_EQ(w->SelectedDay(), -1);
}

// Walks the whole end of a card: last day signed with a gap, re-sign from the reminder, gift
// collected on close, gift window closed. Each stage depends on the state the previous one left.
TEST_F(MonthCardWindowsTest, SigningTheLastDayWithAMissedDayOpensTheReminderAndClosingCollectsTheGift) {
  StartMonth(MonthConfig(3, {5, 5}));
  ListenDiamonds();
  BuyMonthAt(Midnight() + kHour);
  // Day 1 is signed through the model, so day 2 is the one gap when the window opens on day 3.
  ASSERT_TRUE(Month().SignIn(1));
  now = Midnight() + 2 * kDay + kHour;  // day 3, day 2 missed
  MonthCardSignInController* w = MonthCardSignInController::Open();
  ASSERT_NE(w, nullptr);
  Step(2);
  // The window opens on the current day, so the press below signs day 3 and not the missed day.
  ASSERT_EQ(w->SelectedDay(), 3);
  w->view().__SignInTodayButtonButton->Press();
  Step();
  auto* remind = UIManager::Instance()->GetUIWindow<MonthCardRemindReSignController>(MonthCardRemindReSignController::kPath);
  ASSERT_NE(remind, nullptr) << "the last day signed with a day missing";
  // The reminder lists the rewards of the missed days: day 2 alone gives one cell with 20 of
  // reward 1, at a re-sign price of 5.
  ASSERT_EQ(remind->Cells().size(), 1u);
  EXPECT_EQ(remind->Cells()[0]->QuantityText(), Amount(1, 20));
  EXPECT_EQ(TextOf(remind->view().PreviewDescription.Get()), "Rewards of 1 missed days");
  EXPECT_EQ(TextOf(remind->view().__QuantityTextTextMesh.Get()), "5");

  // 100 gems cover the price of 5, so the re-sign below goes through.
  SetGems(100);
  // Re-signs the missed days in one press. With days 1, 2 and 3 signed, the final gift becomes
  // claimable.
  remind->view().OneTimeReSignButtonButton->Press();
  Step();
  EXPECT_EQ(TextOf(w->view().__ProgressTextTextMesh.Get()), "3/3") << "the sign-in window below is refreshed";
  ASSERT_TRUE(Month().IsCanClaimFinalReward());

  // The gift hasn't been tapped, so closing the window is what claims it and opens the gift
  // window.
  w->view().CloseButtonButton->Press();
  Step();
  EXPECT_TRUE(Month().GetStorage()->ClaimedFinalReward()) << "closing the window collects the gift";
  auto* gift =
      UIManager::Instance()->GetUIWindow<MonthCardSignInGiftRewardController>(MonthCardSignInGiftRewardController::kPath);
  ASSERT_NE(gift, nullptr);
  ASSERT_EQ(gift->Cells().size(), 1u);
  EXPECT_EQ(gift->Cells()[0]->QuantityText(), Amount(1, 500));
  // Pressed one frame after opening, this close must leave the same gift window in place; the
  // lookup compares the pointer, not just its presence.
  gift->OnCloseClick();
  Step();
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<MonthCardSignInGiftRewardController>(
                MonthCardSignInGiftRewardController::kPath),
            gift)
      << "a tap before the opening animation has finished is ignored";
  Step(45);  // past the animation's end event
  // Signing and re-signing may have recorded flights and events already, so both records are
  // emptied before the close that is measured.
  flights.clear();
  diamondEvents = 0;
  gift->OnCloseClick();
  Step(3);
  // One flight for the 500 gift, with a count of 10 x 500 = 5000. That number drives the effect
  // and isn't the granted amount.
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].count, 5000) << "ten times the amount sizes the effect";
  EXPECT_GE(diamondEvents, 1) << "a diamond gift updates the counter after its flight";
}

// The counterpart of the diamond gift above: the same close and the same flight, but the reward id
// decides whether DIAMOND_CHANGED follows.
TEST_F(MonthCardWindowsTest, AGiftThatIsNotDiamondsFliesWithoutTheDiamondEvent) {
  // A card of one day with no re-sign prices and reward 3 as its final gift; signing day 1 makes
  // the gift claimable at once.
  StartMonth(MonthConfig(1, {}, 3));
  BuyMonthAt(Midnight() + kHour);
  ASSERT_TRUE(Month().SignIn(1));
  ListenDiamonds();
  ASSERT_TRUE(Month().ClaimFinalReward());
  auto* gift =
      UIManager::Instance()->GetUIWindow<MonthCardSignInGiftRewardController>(MonthCardSignInGiftRewardController::kPath);
  ASSERT_NE(gift, nullptr);
  flights.clear();
  Step(45);  // the opening animation lets it close
  // Reset after the animation frames, so only events raised by the close are counted.
  diamondEvents = 0;
  gift->OnCloseClick();
  Step(3);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].rewardId, 3);
  EXPECT_EQ(diamondEvents, 0);
}

TEST_F(MonthCardWindowsTest, AnEmptyRewardTableOpensTheSignInWindowWithAnEmptyBar) {
  StartMonth(MonthConfig(0, {}));
  BuyMonthAt(Midnight() + kHour);
  Step(2);
  MonthCardSignInController* w = MonthCardSignInController::GetUIWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Cells().empty());
  EXPECT_EQ(TextOf(w->view().__ProgressTextTextMesh.Get()), "0/0");
  // With no rows the progress is 0 of 0. A plain division would give NaN, which doesn't compare
  // equal to 0, so this check also proves the empty case is handled apart.
  EXPECT_EQ(w->view().ProgressBarSlider->Value(), 0.0f);
}

// Takes the widget through no event, unbought, bought and signed. The card's id "m-7" leads both
// button keys, so another instance of the event gets other keys.
TEST_F(MonthCardWindowsTest, TheLobbyButtonsFollowTheCardsPeriods) {
  engine::GameObject* lobby = engine::GameObject::Create("MonthCardPoint");
  EXPECT_EQ(MonthCardBuyButtonController::Create(lobby->transform()), nullptr) << "no event";
  StartMonth(MonthConfig(30, {5}), "m-7");
  auto* point = lobby->AddComponent<MonthCardPointController>();
  Step(2);
  ASSERT_NE(point->BuyButton(), nullptr);
  EXPECT_EQ(point->SignInButton(), nullptr);
  EXPECT_TRUE(CorvaneKit::Asset::ResourcesManager::Instance()->IsCached(MonthCardBuyButtonController::kPath))
      << "the button's layout comes through the resources manager (a downloaded bundle serves it)";
  EXPECT_EQ(point->BuyButton()->Key(), "m-7MonthCardBuyButton");

  std::vector<int> removed;
  // The listener writes to a local vector by reference, so it has to be removed before this test
  // returns; the handle is kept for that.
  const auto listener = EventDispatcher::Instance()->AddEventListener(
      Corvane::RemoveButtonFromCommonListEvent::kName, [&removed](BaseEvent& e) {
        removed.push_back(static_cast<Corvane::RemoveButtonFromCommonListEvent&>(e).ButtonType);
      });
  BuyMonthAt(Midnight() + kHour);  // raises the update event
  Step(3);
  EXPECT_FALSE(point->BuyButton()->gameObject()->ActiveSelf()) << "the buy button goes";
  // Deactivated, it still ticks: the lobby list is asked to drop it.
  Step(70);
  const int buyType = static_cast<int>(Corvane::MainUICommonButtonListController::ButtonType::MonthCardBuy);
  // Searches the list instead of comparing it whole, since other removals or repeats may be
  // recorded too.
  EXPECT_NE(std::find(removed.begin(), removed.end(), buyType), removed.end());
  EventDispatcher::Instance()->RemoveEventListener(Corvane::RemoveButtonFromCommonListEvent::kName, listener);
  ASSERT_NE(point->SignInButton(), nullptr) << "the sign-in button comes";
  EXPECT_EQ(point->SignInButton()->Key(), "m-7MonthCardSignInButton");
  EXPECT_TRUE(point->SignInButton()->IsTop()) << "today can be signed";
  EXPECT_TRUE(point->SignInButton()->ReminderShown());
  EXPECT_EQ(IdleGuideMonthCard::SignInDue(), true) << "the idle hint points at the sign-in button";
  ASSERT_TRUE(Month().SignIn(1));
  // The button's place and reminder are read again on its tick, so the signed day shows after more
  // than a second of frames.
  Step(70);
  EXPECT_FALSE(point->SignInButton()->IsTop());
  EXPECT_FALSE(point->SignInButton()->ReminderShown());
  EXPECT_EQ(IdleGuideMonthCard::SignInDue(), false);

  StartWeekly(WeeklyConfig({1, 2}), kNow + kDay, kNow + 2 * kDay, "w-3");
  auto* weekly = WeeklyDiamondsButtonController::Create(lobby->transform());
  ASSERT_NE(weekly, nullptr);
  // The weekly key is put together the other way round from the month card's: a fixed word, a
  // space, then the instance id.
  EXPECT_EQ(weekly->Key(), "WeeklyDiamonds w-3");
}

// The card's widget and the lobby's event list both need the buttons. The counts and pointer
// comparisons show that they hold one object instead of creating one each.
TEST_F(MonthCardWindowsTest, InTheLobbyTheCardShowsOneBuyButtonThatTheWidgetShares) {
  StartMonth(MonthConfig(30, {5}), "m-7");
  auto* window = UIManager::Instance()->OpenWindow<MainUIController>(MainUIController::kPath, UIWindowType::Fixed);
  ASSERT_NE(window, nullptr);
  Step(3);
  // The argument true includes inactive children, so neither the widget nor a duplicate button can
  // go unnoticed by being hidden.
  auto* point = window->gameObject()->GetComponentInChildren<MonthCardPointController>(true);
  ASSERT_NE(point, nullptr) << "the main window carries the card's widget";
  Corvane::MainUICommonButtonListController* events = window->MainUICommonButtonListController.Get();
  ASSERT_NE(events, nullptr);
  // The widget sits on the list's content object itself, so a button under it is also an entry of
  // the list.
  EXPECT_EQ(point->transform(), events->Content()) << "on the event list";
  EXPECT_EQ(window->gameObject()->GetComponentsInChildren<MonthCardBuyButtonController>(true).size(), 1u);
  ASSERT_NE(point->BuyButton(), nullptr);
  // The list hands out its buttons by interface, so the widget's button is cast to that interface
  // before the pointers are compared.
  EXPECT_EQ(dynamic_cast<Corvane::IMainUIScrollListButton*>(point->BuyButton()),
            events->GetButton(Corvane::MainUICommonButtonListController::ButtonType::MonthCardBuy));

  // Bought: the sign-in button comes once, the list's, held by the widget too.
  BuyMonthAt(Midnight() + kHour);
  Step(3);
  EXPECT_EQ(window->gameObject()->GetComponentsInChildren<MonthCardSignInButtonController>(true).size(), 1u);
  ASSERT_NE(point->SignInButton(), nullptr);
  EXPECT_EQ(dynamic_cast<Corvane::IMainUIScrollListButton*>(point->SignInButton()),
            events->GetButton(Corvane::MainUICommonButtonListController::ButtonType::MonthCardSignIn));
  // The main window is closed inside the test, and one frame runs afterwards so that the closing
  // is carried through before teardown.
  UIManager::Instance()->ClearAllWindows();
  Step();
}

// Uses one open window throughout: first unbought, then on day 5, then at the edge of day 6. The
// purchase and claims are written into the model as synchronized data, without a store.
TEST_F(MonthCardWindowsTest, TheWeeklyWindowSellsUnboughtThenShowsEachDaysStateAndTheTimeToTheNextDay) {
  StartWeekly(WeeklyConfig({1, 2, 3, 4, 5, 6, 7}), kNow + 10 * kDay, kNow + 20 * kDay);
  WeeklyDiamondsUIController* w = WeeklyDiamondsUIController::Open();
  ASSERT_NE(w, nullptr);
  // Bindings are checked first, because a missing child would otherwise turn up later as a wrong
  // text or an inactive button.
  EXPECT_TRUE(w->view().MissingPaths().empty()) << "the shipped layout has every bound child";
  EXPECT_NE(w->view().ScrollViewScrollRect.Get(), nullptr);
  EXPECT_NE(w->view().LeftButtonButton.Get(), nullptr);
  Step(2);
  EXPECT_EQ(TextOf(w->view().PurchasePriceText.Get()), "$1.99");
  EXPECT_EQ(TextOf(w->view().__NumberTextTextMesh.Get()), "+200%");
  // 28 is 1 + 2 + ... + 7: at 20 times the day number the seven days add up to 560.
  EXPECT_EQ(TextOf(w->view().ShowPriceText.Get()), std::to_string(20 * 28)) << "the days' first rewards";
  EXPECT_TRUE(Active(w->view().PurchaseButtonButton.Get()));
  EXPECT_FALSE(Active(w->view().GetButtonButton.Get()));
  for (const auto& cell : w->Cells()) EXPECT_EQ(cell->ShownState(), "__Upcoming");

  // Day 5 of 7 with days 1 and 3 claimed.
  Weekly().SycBought(static_cast<int64_t>(now - 4 * kDay - 10 * kHour));
  Weekly().SycReceiveState(1);
  Weekly().SycReceiveState(3);
  // The state above was set directly on the model, so the window is redrawn by hand.
  w->Refresh();
  // Days 1 and 3 are claimed, 2 and 4 have passed unclaimed, 5 is today, and 6 and 7 are still to
  // come.
  const std::vector<std::string> expected{"__Signedln", "__ReSign",   "__Signedln", "__ReSign",
                                          "__SignInToday", "__Upcoming", "__Upcoming"};
  ASSERT_EQ(w->Cells().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(w->Cells()[i]->ShownState(), expected[i]) << i + 1;

  ASSERT_TRUE(Active(w->view().GetButtonButton.Get()));
  // Claims day 5. The claim button then gives way to the countdown to the next day.
  w->view().GetButtonButton->Press();
  Step();
  EXPECT_EQ(w->Cells()[4]->ShownState(), "__Signedln");
  ASSERT_TRUE(Active(w->view().__DescribeTextTextMesh.Get()));
  w->UpdateTime();
  // 14:00:00 less 1.1 s is 13:59:58.9, and the fraction is cut off, not rounded.
  EXPECT_EQ(TextOf(w->view().__DescribeTextTextMesh.Get()), "Next reward in: 13:59:58")
      << "14 hours less 1.1 s, whole seconds";

  // Day 6 starts 5 days after the purchase. At 1151 ms before that, the 1100 ms deduction leaves
  // 51 ms; one millisecond later 50 ms are left, which already counts as finished.
  now = static_cast<uint64_t>(Weekly().BoughtTime()) + 5 * kDay - 1151;
  w->UpdateTime();
  EXPECT_TRUE(Active(w->view().__DescribeTextTextMesh.Get())) << "51 ms left";
  now += 1;
  w->UpdateTime();
  EXPECT_FALSE(Active(w->view().__DescribeTextTextMesh.Get())) << "50 ms left: the claim button comes back";
  EXPECT_TRUE(Active(w->view().GetButtonButton.Get()));
  // The button returns 1150 ms before day 6, while the current day is still the claimed day 5, so
  // the press leaves the balance alone.
  const int gems = Gems();
  w->view().GetButtonButton->Press();
  EXPECT_EQ(Gems(), gems) << "a tap before the day changes claims nothing";
}

TEST_F(MonthCardWindowsTest, TheHelpWindowClosesOnlyAfterItsOpeningAnimation) {
  auto* help = MonthCardSignInHelpController::Open();
  ASSERT_NE(help, nullptr);
  // Asks the manager again on each call, so the answer can't come from a pointer to a window that
  // has been closed.
  auto open = [] { return UIManager::Instance()->IsWindowOpen(MonthCardSignInHelpController::kPath); };
  help->OnCloseClick();
  Step();
  EXPECT_TRUE(open()) << "a tap during the animation is ignored";
  // The same click works after 45 frames, so the first one was refused for its timing alone.
  Step(45);
  help->OnCloseClick();
  Step();
  EXPECT_FALSE(open());
}

// The one-page layout's bindings over a tree built here: the nested day cell
// binds with its host and keeps its place; a missing child fails the bind.
TEST_F(MonthCardWindowsTest, TheOnePageBindingBindsItsCellInPlaceAndNamesAMissingChild) {
  // Builds the page by hand so that a single child can be left out. The flag drops the date text
  // of the finished group and nothing else.
  auto build = [](bool withFinishedDate) {
    engine::GameObject* root = engine::GameObject::Create("MonthCard", nullptr, true);
    auto child = [](engine::GameObject* parent, const std::string& name) {
      return engine::GameObject::Create(name, parent, true);
    };
    engine::GameObject* r = child(root, "Root");
    child(child(r, "TipsGroup"), "HelpButton")->AddComponent<engine::Button>();
    engine::GameObject* cell = child(child(child(r, "DateGroup"), "MonthCardDate"), "MonthCardCell");
    // A position other than zero, so a bind that reset the cell's transform would show up.
    cell->transform()->SetLocalPosition({40, 12, 0});
    child(cell, "Toggle")->AddComponent<engine::Toggle>();
    // The four state groups differ: all have an icon, the finished one has no quantity, and the
    // expired one alone has a tips text. The names must match the binding's paths exactly.
    for (const char* group : {"__CanCheckIn", "__Expired", "__Normal", "__Finished"}) {
      engine::GameObject* g = child(cell, group);
      child(g, "__Icon")->AddComponent<engine::Image>();
      if (withFinishedDate || std::string(group) != "__Finished") child(g, "__DateText")->AddComponent<engine::Text>();
      if (std::string(group) != "__Finished") child(g, "__QuantityText")->AddComponent<engine::Text>();
      if (std::string(group) == "__Expired") child(g, "__TipsText")->AddComponent<engine::Text>();
    }
    return root;
  };
  {
    engine::GameObject* root = build(true);
    MonthCardView view;
    EXPECT_TRUE(view.FindChildren(root->transform()));
    EXPECT_NE(view.HelpButtonButton.Get(), nullptr);
    // These fields belong to the nested cell view, so finding them set shows that the page's one
    // FindChildren call binds the cell too.
    EXPECT_NE(view.MonthCardCellView.ExpiredTips.Get(), nullptr);
    EXPECT_NE(view.MonthCardCellView.FinishedDate.Get(), nullptr);
    EXPECT_EQ(view.MonthCardCellTransform->LocalPosition().x, 40) << "the cell keeps its place";
    // Destroyed at once, so this tree is gone before the second one with the same names is built.
    engine::DestroyImmediate(root);
  }
  {
    engine::GameObject* root = build(false);
    MonthCardView view;
    // The page's own children are all there; the failure comes up from the nested cell.
    EXPECT_FALSE(view.FindChildren(root->transform()));
    // The gap is recorded on the cell's view with a path relative to the cell, and nothing else is
    // reported missing.
    ASSERT_EQ(view.MonthCardCellView.MissingPaths().size(), 1u);
    EXPECT_EQ(view.MonthCardCellView.MissingPaths().front(), "__Finished/__DateText");
    engine::DestroyImmediate(root);
  }
}

}  // namespace
}  // namespace monthcardtest
