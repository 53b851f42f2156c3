// The flip-card windows on a simulated clock: the board's shuffle and reveal
// timings, the k-th flip showing the k-th result, no leaving during a paid
// flip; the main window's card order, its stage offer and its end; the card
// purchase and the lack-of-resources window's gem buy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "FlipCardFixture.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreUINewController.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "activity/flipcard/FlipCardLobby.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/NoticeController.h"

namespace flipcardtest {
namespace {

// Drives the flip-card windows through their controllers' public click handlers and reads the
// outcome from the activity record, the album model, the balances and the window manager. Time
// passes just through Step and Seconds, so each wait picks a point before or after a known
// animation length. Tests share singletons such as UIManager and DiamondModel, so a test that
// needs a certain balance sets it first, and listeners on locals are removed before the end. A
// fresh player holds 30 tokens.
class FlipCardWindowsTest : public FlipCardFixture {
 protected:
  // Set in the constructor, which gtest runs before SetUp, so the flag already holds when the base
  // set-up starts.
  FlipCardWindowsTest() { installAll = true; }
  void SetUp() override {
    // The resource root goes in before the base set-up, so that anything loaded from there on
    // resolves against the build's resources folder.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    FlipCardFixture::SetUp();
  }
  // Converts seconds to steps at 60 a second. The added 0.5 rounds to the nearest step: 4.2 s
  // gives 252 steps even if the product lands slightly under 252, where plain truncation would
  // lose one.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Sets the gem balance to exactly n; it does not add to what is held. A test can therefore call
  // it again midway, as with 2 and later 5 gems.
  static void Gems(int n) {
    DiamondModel::Instance()->SetDiamondNumber(n, GetWay::Free,
                                               RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  }
  // Cell names count from 1, while OnCardOpenClick, ShownFace and OpenedCards count from 0: the
  // card opened by OnCardOpenClick(0) is Cell(board, 1).
  static engine::GameObject* Cell(ThanksgivingMainUI_FlipCardController* board, int n) {
    return board->gameObject()->Find("__ROOT/BackgroundImage/CardsGroup/ThanksgivingMainUICell_FlipCard" +
                                     std::to_string(n));
  }
  // A card is covered while its back image is active. A cell that lacks the back image reads as
  // uncovered, so an EXPECT_FALSE on this does not prove that the image exists.
  static bool Covered(ThanksgivingMainUI_FlipCardController* board, int n) {
    engine::GameObject* back = Cell(board, n)->Find("CardGroup/BackCrardImage");
    return back && back->ActiveSelf();
  }
  // Two paid flips of empty cards: 15 of the 30 tokens spent, the next flip costs 3 gems.
  static void PlayTwoEmptyCards(ThanksgivingMainUI_FlipCardController* board) {
    // The caller must first deal a board whose first two results are 0 and which still holds a
    // prize afterwards, or the board would be dealt again. The first flip costs 5 tokens and the
    // second 10.
    board->OnPlayClick();
    // Outlasts the 4.1 s shuffle; a card tapped sooner is ignored.
    Seconds(4.2);
    board->OnCardOpenClick(0);
    // Covers an empty card's 1.2 s reveal and the 0.4 s after it, 1.6 s in all.
    Seconds(1.7);
    board->OnPlayClick();
    // No wait is needed here: the shuffle belongs to a board's first flip, so the card can be
    // opened right after paying.
    board->OnCardOpenClick(1);
    Seconds(1.7);
  }
};

// Checks each duration from both sides: one wait ends just short of it and the next just past it.
// Changing a clip's length or a delay means moving both waits of the pair.
TEST_F(FlipCardWindowsTest, TheBoardShufflesThenRevealsTheKthResultWhateverCardIsTapped) {
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Record().ResetFlipTimes(), 1) << "every opening deals";
  EXPECT_FALSE(board->view().__TimerText->text().empty()) << "the time left shows at once";
  // Replaces the results after the window is open, because opening deals a board itself and would
  // overwrite them. A 0 is an empty card, and result 6 is shown as face 2.
  Deal({0, 6, 11, 0});
  board->OnPlayClick();
  EXPECT_EQ(M().LeavesNumber(), 25);
  EXPECT_TRUE(board->Busy());
  // A tap during the shuffle must be dropped, not queued: no card is counted as opened when the
  // shuffle ends.
  board->OnCardOpenClick(3);
  Seconds(4.0);
  EXPECT_TRUE(board->Busy()) << "1.5 + 0.5 + 2.1 s of shuffle";
  EXPECT_EQ(Record().BoughtCardCount(), 0);
  // Now 4.2 s since the payment, past the 4.1 s total.
  Seconds(0.2);
  EXPECT_FALSE(board->Busy());

  board->OnCardOpenClick(3);  // the first result: an empty card
  Seconds(1.1);
  EXPECT_EQ(Record().BoughtCardCount(), 0) << "the reveal takes 1.2 s";
  // 1.3 s after the tap: the card is recorded when its reveal ends, not when it is tapped.
  Seconds(0.2);
  EXPECT_EQ(Record().BoughtCardCount(), 1);
  EXPECT_TRUE(board->Busy()) << "then 0.4 s";
  // 1.7 s after the tap, beyond 1.2 + 0.4 s. Until then the board stays busy although the card is
  // already recorded.
  Seconds(0.4);
  EXPECT_FALSE(board->Busy());
  EXPECT_EQ(board->ShownFace(3), 0);

  // The second flip: paid at once (no shuffle); the window cannot be left meanwhile.
  board->OnPlayClick();
  EXPECT_TRUE(board->CanOpenCard());
  EXPECT_FALSE(board->Busy());
  // The flip is paid but no card is chosen yet, so closing is refused and the board stays the
  // current window.
  board->OnCloseClick();
  Step();
  EXPECT_EQ(ThanksgivingMainUI_FlipCardController::GetUiWindow(), board);
  board->OnCardOpenClick(3);  // already opened: ignored
  EXPECT_FALSE(board->Busy());
  // This tap tells the two readings apart. By position card 0 would get the first entry, 0; as the
  // second flip it gets the second entry, 6, shown as face 2. Card 3 could not show this, since
  // both its position and its turn give 0.
  board->OnCardOpenClick(0);  // the second result: 50 coins, whatever card
  EXPECT_EQ(board->ShownFace(0), 2);
  Seconds(1.7);
  EXPECT_EQ(Record().BoughtCardCount(), 1) << "a prize reveal takes 1.8 s";
  Seconds(0.2);
  EXPECT_EQ(Record().BoughtCardCount(), 2);
  // The opened cards are kept as 0-based indexes in the order of the taps.
  EXPECT_EQ(Record().OpenedCards.Items(), (std::vector<int>{3, 0}));
  // 2.4 s after the tap, past the 1.8 s prize reveal and the 0.4 s that follow.
  Seconds(0.5);
  EXPECT_FALSE(board->Busy());
  // Two flips give two events; the ignored taps and the refused close add none.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_FLIPCARD).size(), 2u);
}

// Takes the board's one prize on the first flip, which leaves three empty cards and makes the
// board deal anew without a click.
TEST_F(FlipCardWindowsTest, ABoardWithOnlyEmptyCardsLeftIsDealtAgainByItself) {
  WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep);  // no tutorial board
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  // The single prize stands first in the list, so the first flip wins it whichever card is tapped.
  Deal({6, 0, 0, 0});
  board->OnPlayClick();
  Seconds(4.2);
  board->OnCardOpenClick(1);
  // Prize reveal, the pause after it and 0.1 s of margin. The new deal comes after the pause, so a
  // shorter wait would still find the old board.
  Seconds(1.8 + 0.4 + 0.1);
  EXPECT_EQ(Record().ResetFlipTimes(), 2) << "no prize left: a new board";
  // The new board starts its count at zero, so the flip just made no longer shows here.
  EXPECT_EQ(Record().BoughtCardCount(), 0);
  EXPECT_TRUE(board->Busy()) << "its refresh runs 0.7 + 0.5 s";
  Seconds(1.3);
  EXPECT_FALSE(board->Busy());
}

// Walks the tutorial by touching its mask, then leaves the last step alone to see the time-out.
// The guide needs a couple of steps after a touch before its next sub-step shows, hence the
// Step(2) calls.
TEST_F(FlipCardWindowsTest, TheBoardTutorialSetsItsBoardLeadsToThePaidFlipAndEndsOnATimeOut) {
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  // The positions passed are all zero: the Within value alone tells the guide that the touch hit
  // its target.
  auto touch = [&] { guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0}); };
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  Seconds(0.4);
  EXPECT_EQ(Record().RandomCardResults.Items(), (std::vector<int>{0, 6, 11, 0})) << "the tutorial board";
  ASSERT_TRUE(guide.IsRunning);
  EXPECT_EQ(guide.SubStep, 2);
  touch();
  Step(2);
  EXPECT_EQ(guide.SubStep, 3) << "the token counter";
  touch();
  Step(2);
  EXPECT_EQ(guide.SubStep, 4) << "the play button";
  // This touch runs the play button's action as well: 5 tokens are paid and the shuffle starts
  // without a call to OnPlayClick.
  touch();
  EXPECT_EQ(M().LeavesNumber(), 25) << "the step pays the first flip";
  EXPECT_TRUE(board->Busy());
  // The guide moves on to a card once the 4.1 s shuffle is over, as no card can be opened before.
  Seconds(4.3);
  ASSERT_TRUE(guide.IsRunning);
  EXPECT_EQ(guide.SubStep, 5) << "the first covered card";
  EXPECT_FALSE(guide.IsFinished(ThanksgivingGuider::kStep));
  // Left alone: a board step saves the tutorial on its time-out.
  Seconds(31);
  EXPECT_TRUE(guide.IsFinished(ThanksgivingGuider::kStep));
  std::vector<std::string> numbers;
  for (const auto& e : Ops(BiEventRM9::OPS_EVENT_ACTION_GUIDE)) numbers.push_back(e.data1());
  // The three touched sub-steps are reported under their own numbers; sub-step 5, which timed out,
  // adds no entry although the tutorial is saved.
  EXPECT_EQ(numbers, (std::vector<std::string>{"2", "3", "4"}));
}

// Follows one main window from opening to the end of the event, with a close and a second opening
// between.
TEST_F(FlipCardWindowsTest, TheMainWindowListsMissingCardsFirstOffersAStageAndGoesWhenTheEventEnds) {
  // Saved before the window opens, so that the card order, the bar and the opening check all start
  // with one card owned.
  Albums().SaveCard(10, false);
  M().OpenMainUi("lobby");
  auto* main = ThanksgivingMainUIController::GetWindow();
  ASSERT_NE(main, nullptr);
  // The owned card 10 moves behind the missing ones, which keep their order among themselves.
  EXPECT_EQ(main->CardOrder(), (std::vector<int>{11, 12, 13, 10}));
  EXPECT_FLOAT_EQ(main->Progress(), 0.25f);
  // One card owned passes stage 1: its reward window opens after the opening check.
  Step(3);
  auto* reward = UIManager::Instance()->GetUIWindow<ThanksgivingRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->StageId(), 1);
  // The stage is already claimed while its window is showing; the tap that follows just closes it,
  // so a window left unanswered does not lose the reward.
  EXPECT_TRUE(M().IsStageClaimed(1));
  reward->OnClick();
  Seconds(0.5);

  main->OnCloseClick();
  Seconds(0.5);
  EXPECT_EQ(ThanksgivingMainUIController::GetWindow(), nullptr) << "closed and destroyed";
  M().OpenMainUi("album");
  main = ThanksgivingMainUIController::GetWindow();
  ASSERT_NE(main, nullptr) << "opens again";
  // The final stage claimed: the event is over for the player and the window goes.
  Record().ClaimedFinalReward = true;
  Step(2);
  EXPECT_EQ(ThanksgivingMainUIController::GetWindow(), nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingMainUIController>(), nullptr);
}

// Runs a table over the four cards: one owned, two for sale and one missing but not for sale.
TEST_F(FlipCardWindowsTest, CardCellsShowPriceOrOwnedAndOnlyAMissingCardForSaleOpensItsPurchase) {
  Albums().SaveCard(10, false);
  M().OpenMainUi("lobby");
  auto* main = ThanksgivingMainUIController::GetWindow();
  ASSERT_NE(main, nullptr);
  // Finds a cell by card id, not by place in the list, so the lookup holds whatever order the
  // cards are shown in. Gives null when the cell is missing.
  auto cell = [&](int id) {
    engine::Transform* t =
        main->transform()->Find("__ROOT/BackgroundImage/CardsGroup/Viewport/__Content/Card" + std::to_string(id));
    return t ? t->gameObject()->GetComponent<ThanksgivingMainUICellController>() : nullptr;
  };
  auto shown = [&](int id, const char* state) {
    engine::Transform* t = cell(id)->transform()->Find(std::string("__StateGroup/") + state);
    return t && t->gameObject()->ActiveSelf();
  };
  const struct {
    int id;
    // Card 12 has price -1: it shows neither the price nor the owned mark, and tapping it opens
    // nothing. Card 10 is owned, so its tap opens nothing either.
    bool normal, finish, opens;
  } cases[] = {{10, false, true, false}, {11, true, false, true}, {12, false, false, false}, {13, true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(cell(c.id), nullptr);
    EXPECT_EQ(shown(c.id, "__NormalState"), c.normal);
    EXPECT_EQ(shown(c.id, "__FinishState"), c.finish);
    cell(c.id)->OnClick();
    auto* buy = ThanksgivingPuzzleBuyController::GetWindow();
    EXPECT_EQ(buy != nullptr, c.opens);
    if (buy) {
      EXPECT_EQ(buy->CardId(), c.id);
      // Closed before the next turn; otherwise GetWindow would still find this window and a cell
      // that opens nothing would seem to have opened one.
      buy->CloseWindowWithinUIMgr(true);
      Step();
    }
  }
  engine::Transform* price = cell(11)->transform()->Find("__StateGroup/__NormalState/__QuantityText");
  EXPECT_EQ(price->gameObject()->GetComponent<engine::Text>()->text(), "40");
  // The price, the owned mark and the name stay clear of the card's painted
  // frame (12 units); the name may use the card's full width.
  {
    constexpr float kFrame = 12;
    // Of the world corners, 0 is bottom left, 1 top left and 2 top right. So 0 and 1 give the
    // lower and upper edges, and 0 and 2 the left and right ones.
    const auto card = cell(11)->gameObject()->rectTransform()->GetWorldCorners();
    for (const char* path :
         {"__StateGroup/__NormalState/__QuantityText", "__StateGroup/__FinishState/Text", "__CardNameText"}) {
      // The owned mark is measured too, although it is hidden on card 11: its rectangle exists
      // whether or not it is active.
      engine::Transform* t = cell(11)->transform()->Find(path);
      ASSERT_NE(t, nullptr) << path;
      const auto c = t->gameObject()->rectTransform()->GetWorldCorners();
      EXPECT_GE(c[0].y, card[0].y + kFrame) << path;
      EXPECT_LE(c[1].y, card[1].y - kFrame) << path;
      if (std::string(path) == "__CardNameText") continue;
      EXPECT_GE(c[0].x, card[0].x + kFrame) << path;
      EXPECT_LE(c[2].x, card[2].x - kFrame) << path;
    }
  }
  // A card gained while the window shows turns its cell to owned.
  Albums().SaveCard(11, false);
  Step(2);
  EXPECT_TRUE(shown(11, "__FinishState"));
  EXPECT_FALSE(shown(11, "__NormalState"));
}

// Reads the tips' slots first, then taps the gifts through their buttons and follows which tip is
// open.
TEST_F(FlipCardWindowsTest, StageGiftsListTheirRewardsAndShowOneTipAtATime) {
  M().OpenMainUi("lobby");
  auto* main = ThanksgivingMainUIController::GetWindow();
  ASSERT_NE(main, nullptr);
  Step(3);
  auto& cells = main->StageCells();
  ASSERT_EQ(cells.size(), 4u);
  // A missing tip controller or slot reads as not shown, so the same check serves filled and empty
  // slots.
  auto slotShown = [&](size_t cell, int slot) {
    auto* tips = cells[cell].tip->GetComponent<ThanksgivingMainUITipRewardController>();
    return tips && tips->Slot(slot) && tips->Slot(slot)->ActiveSelf();
  };
  // Stage 1: gems and coins; stage 2: a reward without a row leaves a gap;
  // stage 3: gems, then its card.
  const struct {
    size_t cell;
    // In the second row slot 0 stays empty and slot 1 is filled: a reward that cannot be found
    // does not make the next one move up.
    std::vector<bool> slots;
  } cases[] = {{0, {true, true, false}}, {1, {false, true, false}}, {2, {true, true, false}}};
  for (const auto& c : cases)
    for (size_t k = 0; k < c.slots.size(); ++k)
      EXPECT_EQ(slotShown(c.cell, static_cast<int>(k)), c.slots[k]) << "stage cell " << c.cell << " slot " << k;
  auto* cardSlot = cells[2].tip->GetComponent<ThanksgivingMainUITipRewardController>()->Slot(1);
  EXPECT_EQ(cardSlot->Find("Text")->GetComponent<engine::Text>()->text(), "1");
  EXPECT_FALSE(cells[3].stage) << "a fourth gift without a stage";

  // One tip at a time; a second tap closes it without the click clip.
  cells[1].button->onClick.Invoke();
  EXPECT_TRUE(cells[1].TipShown());
  EXPECT_TRUE(cells[1].animator->IsInState(TGStageCell::kClick));
  cells[2].button->onClick.Invoke();
  EXPECT_TRUE(cells[2].TipShown());
  EXPECT_FALSE(cells[1].TipShown());
  // Lets the click clip from the first tap run out, which the check on its normalized time relies
  // on.
  Seconds(0.5);
  cells[2].button->onClick.Invoke();
  EXPECT_FALSE(cells[2].TipShown());
  // A replay would restart the clip near 0; staying at 1 or above shows that the tap closed the
  // tip without touching the animator.
  EXPECT_GE(cells[2].animator->NormalizedTime(), 1.0f) << "the click clip is not played again";
  cells[0].button->onClick.Invoke();
  main->transform()->Find("__TipRewardCloseButton")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(cells[0].TipShown());

  // A stage claimed while the window shows hides its gift at the next refresh.
  Albums().SaveCard(10, false);
  // Claimed through the model, with no reward window, so the gift changes just because of the
  // Refresh below.
  ASSERT_TRUE(M().ClaimStage(1));
  main->Refresh();
  EXPECT_FALSE(cells[0].node->ActiveSelf());
  EXPECT_FALSE(cells[0].button->interactable);
  // The event is invoked directly and not through Press, so the click handler itself must refuse a
  // claimed stage, even with the button already disabled.
  cells[0].button->onClick.Invoke();
  EXPECT_FALSE(cells[0].TipShown());
}

// Tries the gem purchase twice, first with too few gems and then with enough, and checks card,
// tokens and gems each time.
TEST_F(FlipCardWindowsTest, ACardShortOfTokensIsBoughtThroughTheLackWindowWithGems) {
  auto* buy = ThanksgivingPuzzleBuyController::Open(11, false);  // 40 tokens, 30 held
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(buy->CostShown());
  // With 30 of 40 tokens the buy does not fail outright: it opens the lack window and leaves the
  // balance alone.
  buy->OnClickBuy();
  auto* lack = UIManager::Instance()->GetUIWindow<ThanksgivingLackOfResourcesController>();
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(M().LeavesNumber(), 30) << "nothing spent yet";

  // Too few gems: nothing is spent.
  Gems(2);
  lack->OnClickBuy();
  Seconds(0.5);
  EXPECT_FALSE(Albums().IsMyCard(11));
  EXPECT_EQ(M().LeavesNumber(), 30);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 2);

  // 10 tokens short at 0.3 gems each: 3 gems and every token. (The store
  // opened as a normal window above, which closed the purchase window.)
  Gems(5);
  // Clears the store and the lack window left from the first try, so the second try starts with
  // freshly opened windows.
  UIManager::Instance()->CloseAllWindows(true);
  Step();
  buy = ThanksgivingPuzzleBuyController::Open(11, false);
  ASSERT_NE(buy, nullptr);
  // The 999 does not set the price: the gems are worked out from the 10 tokens really missing, and
  // 3 are taken.
  lack = ThanksgivingLackOfResourcesController::Open(11, 999);
  ASSERT_NE(lack, nullptr);
  lack->OnClickBuy();
  // If this tap went through as well, the 2 gems left from 5 would not be untouched. A repeated
  // tap must not charge twice.
  lack->OnClickBuy();  // a second tap does nothing
  Seconds(0.5);
  EXPECT_TRUE(Albums().IsMyCard(11));
  EXPECT_EQ(M().LeavesNumber(), 0);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 2);
  EXPECT_FALSE(buy->CostShown()) << "the purchase window shows the card as obtained";
}

TEST_F(FlipCardWindowsTest, TheGemBuyNeverTakesMoreTokensThanThePrice) {
  // The balance grew past the price while the lack window was open.
  ASSERT_NE(ThanksgivingLackOfResourcesController::Open(11, 999), nullptr);
  // 30 + 25 gives 55 tokens against a price of 40, so nothing is missing any more. With 0 gems the
  // purchase must still succeed, and 55 - 40 leaves 15: the price is taken, not the whole balance.
  M().ChangeLeaves(25, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), true);
  Gems(0);
  EXPECT_EQ(M().BuyCardWithDiamonds(11), ThanksgivingActivityModel::LackBuy::Bought);
  EXPECT_EQ(M().LeavesNumber(), 15);
  EXPECT_EQ(M().BuyCardWithDiamonds(11), ThanksgivingActivityModel::LackBuy::NotForSale) << "owned";
}

// Uses Press, which honours the interactable flag, where other tests invoke onClick. That is what
// makes the early tap a real check.
TEST_F(FlipCardWindowsTest, HelpAndStageRewardAnswerTapsOnlyOnceTheirClipsHaveRun) {
  auto* help = ThanksgivingHelpController::Open();
  ASSERT_NE(help, nullptr);
  auto* page = help->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->interactable) << "taps wait for the appear clip";
  page->Press();
  // Runs the appear clip to its end. Had the early tap been remembered, the window would be closed
  // by now.
  Seconds(0.6);
  ASSERT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingHelpController>(), help) << "an early tap is ignored";
  EXPECT_TRUE(page->interactable);
  page->Press();
  Seconds(0.5);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingHelpController>(), nullptr);

  // Owning one card passes stage 1, whose reward window is opened next.
  Albums().SaveCard(10, false);
  auto* reward = ThanksgivingRewardController::Open(1);
  ASSERT_NE(reward, nullptr);
  auto* backdrop = reward->gameObject()->GetComponent<engine::Button>();
  auto* confirm = reward->transform()->Find("__ROOT/BottomGroup/__ConfirmButton")->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(backdrop, nullptr);
  ASSERT_NE(confirm, nullptr);
  EXPECT_FALSE(backdrop->interactable);
  EXPECT_FALSE(confirm->interactable);
  Seconds(0.5);
  EXPECT_FALSE(confirm->interactable) << "the box is still opening";
  // 1.1 s after opening, when the box has finished and both buttons accept taps.
  Seconds(0.6);
  EXPECT_TRUE(backdrop->interactable);
  EXPECT_TRUE(confirm->interactable);
  backdrop->Press();  // a tap anywhere confirms
  Seconds(0.5);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingRewardController>(), nullptr);
}

TEST_F(FlipCardWindowsTest, HelpSendsItsAnalyticsAndTheCompletionShowOpensNoAlbumWindowThatIsNotAllowed) {
  auto* help = ThanksgivingHelpController::Open();
  ASSERT_NE(help, nullptr);
  // The event is sent by the opening itself; no click is needed.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_HELP).size(), 1u);
  help->OnCloseClick();
  Seconds(0.5);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingHelpController>(), nullptr);

  auto* show = ThanksgivingCompleteShowController::Open();
  ASSERT_NE(show, nullptr);
  EXPECT_TRUE(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_HELP).size() == 1u) << "no analytics of its own";
  show->OnClickGallery();
  Seconds(0.5);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingCompleteShowController>(), nullptr);
  // The album row names no window, and no album window is allowed: nothing opens.
  auto album = M().GetGalleryActivityModel();
  ASSERT_TRUE(album);
  EXPECT_FALSE(OpenAlbumWindow(*album));
}

// Ties the shipped prefab to the code: the child paths, the animator state names and the moments
// at which the clips switch the card backs.
TEST_F(FlipCardWindowsTest, TheBoardsClipsCoverAndUncoverTheCardsAndTheTutorialFindsTheFirstCoveredOne) {
  WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep);
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  // The shipped layout carries every child the board's binding declares.
  EXPECT_EQ(board->view().MissingPaths(), std::vector<std::string>{});
  for (const auto& cell : board->view().Cells) EXPECT_EQ(cell.MissingPaths(), std::vector<std::string>{});
  auto* animator = board->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  for (const char* state : {"ThanksgivingMainUI_FlipCard_ShufflingTheTiles", "ThanksgivingMainUI_FlipCard_Refresh"})
    EXPECT_TRUE(animator->HasState(state)) << state;
  for (int n = 1; n <= 4; ++n) {
    auto* cell = Cell(board, n)->GetComponent<engine::Animator>();
    ASSERT_NE(cell, nullptr) << n;
    // The states are looked up by name, so renaming a clip in the asset without changing the code
    // shows up here.
    for (const char* state : {"ThanksgivingMainUICell_open", "ThanksgivingMainUICell_close", "ThanksgivingMainUICell_get",
                              "ThanksgivingMainUICell_normal"})
      EXPECT_TRUE(cell->HasState(state)) << n << " " << state;
    EXPECT_EQ(Cell(board, n)->Find("CardGroup/FrontCardImage/__IconImage/__PrizeText"), nullptr);
  }
  Deal({0, 6, 0, 11});
  board->OnPlayClick();
  Seconds(1.0);
  EXPECT_FALSE(Covered(board, 1)) << "the faces show before the shuffle";
  // 2.5 s after paying, inside the 2.1 s shuffle clip that starts at 2.0 s; by then the card backs
  // are on.
  Seconds(1.5);
  EXPECT_TRUE(Covered(board, 1));
  EXPECT_TRUE(animator->IsInState("ThanksgivingMainUI_FlipCard_ShufflingTheTiles"));
  Seconds(1.7);
  ASSERT_FALSE(board->Busy());
  // The tutorial points at the first card still covered, which is the first cell as long as
  // nothing is opened.
  EXPECT_EQ(board->GetCanFlipCardTransform(), Cell(board, 1));
  board->OnCardOpenClick(0);
  Seconds(1.7);
  EXPECT_FALSE(Covered(board, 1)) << "the opened card shows its face";
  for (int n = 2; n <= 4; ++n) EXPECT_TRUE(Covered(board, n)) << n;
  // With cell 1 opened the search skips it and gives the next covered cell.
  EXPECT_EQ(board->GetCanFlipCardTransform(), Cell(board, 2));
}

TEST_F(FlipCardWindowsTest, AFacesPrizeIconTakesItsSpritesNativeSize) {
  WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep);
  // Gives reward row 2, the one result 6 shows, a real sprite. This has to happen before the board
  // is dealt, since the faces are filled from the row.
  for (auto& row : *GameConfigManager::Instance()->RewardsConfigs)
    if (row->Id() == 2) {
      row->MaxAtlasPath = "GalleryActivityXmasAtlas/GalleryActivityXmasAtlas";
      row->MaxImage = "xmas_puzzle_piece";
    }
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  // The same prize on all four cards lets the loop check every cell's icon.
  Deal({6, 6, 6, 6});
  board->OnPlayClick();
  // One step is enough, as the faces are visible for the 1.5 s before the shuffle.
  Step();
  for (int n = 1; n <= 4; ++n) {
    engine::GameObject* icon = Cell(board, n)->Find("CardGroup/FrontCardImage/__IconImage");
    auto* image = icon->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite(), nullptr) << n;
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    const engine::Vector2 size = rect->sizeDelta;
    EXPECT_FLOAT_EQ(size.x, image->sprite()->size.x) << n;
    EXPECT_FLOAT_EQ(size.y, image->sprite()->size.y) << n;
  }
}

TEST_F(FlipCardWindowsTest, TheBoardsGemBuyOpensTheStoreOnItsGemPacks) {
  WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep);
  // The store's model and window set-up are prepared first, because this test needs the store to
  // open for real.
  StoreUIModel::Instance()->Init();
  StoreWindowSetup::Init();
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  // After the two empty cards the prizes 6 and 11 remain. That keeps the board from dealing itself
  // again and makes the refresh ask for confirmation.
  Deal({0, 0, 6, 11});
  PlayTwoEmptyCards(board);
  Gems(0);
  board->OnRefreshButtonClick();  // a prize left and 3 gems short: buy first
  auto* confirm = UIManager::Instance()->GetUIWindow<FlipCardConfirmExitController>(FlipCardConfirmExitController::kPath);
  ASSERT_NE(confirm, nullptr);
  // The warn choice leads to the store; the dialog does not deal a new board here.
  confirm->OnWarnClick();
  Step(2);
  StoreUINewController* store = StoreUINewController::GetUIWindow();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->storeType(), StoreUIModel::StoreType::Purchase);
  EXPECT_EQ(store->showMode(), StoreUINewController::ShowMode::Whole) << "switched to the gem packs";
}

// Reaches the store from a flip that cannot be paid, through the notice and not the refresh
// dialog.
TEST_F(FlipCardWindowsTest, AFlipShortOfGemsOffersTheStoreOnItsGemPacks) {
  WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep);
  StoreUIModel::Instance()->Init();
  StoreWindowSetup::Init();
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  Deal({0, 0, 6, 11});
  PlayTwoEmptyCards(board);
  Gems(1);
  // A refused payment returns false and opens the notice as a side effect.
  EXPECT_FALSE(M().TryCostConsumeByOpenCard(M().GetConsumeNextOpenCard())) << "3 gems asked, 1 held";
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  // Counted before the click and compared by difference, so earlier events of this kind do not
  // matter.
  const size_t abandoned = Ops(BiEventRM9::OPS_EVENT_ACTION_ABANDON_BUY).size();
  // On this notice the cancel button is the one that opens the store, and it also reports the
  // abandoned purchase.
  notice->view.CancelButton->onClick.Invoke();
  Step(2);
  StoreUINewController* store = StoreUINewController::GetUIWindow();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->storeType(), StoreUIModel::StoreType::Purchase);
  EXPECT_EQ(store->showMode(), StoreUINewController::ShowMode::Whole) << "switched to the gem packs";
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_ABANDON_BUY).size(), abandoned + 1);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 1);
}

// Samples inertia at opening, at 0.2 s and at 0.4 s, on both sides of the moment it is restored.
TEST_F(FlipCardWindowsTest, TheCardsListHoldsStillForAMomentAfterOpening) {
  M().OpenMainUi("lobby");
  auto* main = ThanksgivingMainUIController::GetWindow();
  ASSERT_NE(main, nullptr);
  engine::ScrollRect* scroll = main->view().CardsGroup.Get();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->inertia);
  Seconds(0.2);
  EXPECT_FALSE(scroll->inertia);
  Seconds(0.2);
  EXPECT_TRUE(scroll->inertia) << "back on 0.3 s after opening";
}

// Samples the bar while it moves, then once it has settled, and checks that the reward window
// waits its turn.
TEST_F(FlipCardWindowsTest, ACardGainMovesTheBarFromOneCardLessThenOffersTheStageAfterItsClip) {
  M().OpenMainUi("lobby");
  auto* main = ThanksgivingMainUIController::GetWindow();
  ASSERT_NE(main, nullptr);
  // Lets the opening check pass with no card owned, so a reward window seen later can come just
  // from the card gain.
  Step(4);
  ASSERT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingRewardController>(), nullptr) << "nothing due yet";
  // Adds a first card without a purchase. Together with the bought card 10 that makes 2 of 4, so
  // the bar has to run from 0.25 to 0.5.
  Albums().SaveCard(11, false);
  ASSERT_TRUE(M().BuyCard(10));  // announces the card
  Step(2);
  EXPECT_LT(main->Progress(), 0.5f) << "starts from one card less (1 of 4)";
  EXPECT_GE(main->Progress(), 0.25f);
  Seconds(0.2);
  EXPECT_GT(main->Progress(), 0.25f) << "on its way to 2 of 4";
  EXPECT_TRUE(main->StageCells()[0].animator->IsInState(TGStageCell::kComplete));
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingRewardController>(), nullptr)
      << "the reward window waits 1/6 s after the gift's clip";
  Seconds(0.2);
  EXPECT_FLOAT_EQ(main->Progress(), 0.5f);
  auto* reward = UIManager::Instance()->GetUIWindow<ThanksgivingRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->StageId(), 1);
}

TEST_F(FlipCardWindowsTest, TheStageRewardWindowShowsTheStagesCardFittedAndItsCount) {
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs)
    if (row && row->ActivityType() == "OPS_EVENT_TYPE_THANKS_GIVING")
      row->Atlas = "GalleryActivityThanksgivingAtlas/GalleryActivityThanksgivingAtlas";
  GalleryConfigManager::Instance()->ActivityCardConfigsDict[13]->ImageName = "thanksgiving_card_frame";  // 150 x 190
  // Stage 3 is reached with these three cards; card 13, its reward, is left missing.
  for (int id : {10, 11, 12}) Albums().SaveCard(id, false);
  auto* reward = ThanksgivingRewardController::Open(3);  // 10 gems, then card 13
  ASSERT_NE(reward, nullptr);
  const auto& view = reward->view();
  auto shown = [](const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); };
  EXPECT_TRUE(shown(view.__Reward[0]));
  EXPECT_EQ(view.__RewardCell[0].__Text->text(), "10");
  ASSERT_TRUE(shown(view.__Reward[1])) << "the card's cell";
  EXPECT_EQ(view.__RewardCell[1].__Text->text(), "1");
  engine::Image* card = view.__RewardCell[1].__Image.Get();
  ASSERT_NE(card->sprite(), nullptr);
  EXPECT_EQ(card->sprite()->name, "thanksgiving_card_frame");
  auto* rect = dynamic_cast<engine::RectTransform*>(card->transform());
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 150.f) << "native size";
  // The factors are 81 / 150 = 0.54 for the width and 61 / 190, about 0.32, for the height. The
  // smaller one is applied to both, so the card keeps its shape and stays inside the box.
  EXPECT_FLOAT_EQ(card->transform()->LocalScale().x, 61.f / 190.f) << "fitted into 81 x 61";
  EXPECT_FALSE(shown(view.__Reward[2]));
}

// Counts refresh announcements around a plain token purchase: none while the window shows the
// card, one when it closes.
TEST_F(FlipCardWindowsTest, ATokenBuyShowsTheCardObtainedOnceAndItsCloseAnnouncesIt) {
  M().ChangeLeaves(10, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), false);  // 40, the price
  auto* buy = ThanksgivingPuzzleBuyController::Open(11, false);
  ASSERT_NE(buy, nullptr);
  int announced = 0;
  // The listener holds a reference to a local counter, so it must be removed before the test
  // returns; the dispatcher outlives the test.
  const uint64_t token = EventDispatcher::Instance()->AddEventListener(
      "GALLERY_REFRESH_ACTIVITY_MAIN_UI", [&](BaseEvent&) { ++announced; });
  buy->OnClickBuy();
  EXPECT_TRUE(Albums().IsMyCard(11));
  EXPECT_EQ(M().LeavesNumber(), 0);
  EXPECT_FALSE(buy->CostShown());
  Seconds(1.5);
  EXPECT_EQ(announced, 0) << "the window shows the card itself; no announcement replays its obtained show";
  buy->OnCloseClick();
  Seconds(0.5);
  EXPECT_EQ(announced, 1) << "the close announces the card";
  EventDispatcher::Instance()->RemoveEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", token);
}

// Builds a larger album to reach a cell beyond the sample's four cards.
TEST_F(FlipCardWindowsTest, ThePurchaseGridHasEighteenCellsAndRaisesTheOfferedOneAboveTheMask) {
  Json config = SampleConfig();
  std::string album = R"({"activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicType": 1024,
      "CardType": 1024, "CardChipType": 1024, "PicActType": 1024, "DownloadRes": []}], "cardconfig": [)";
  for (int id = 1; id <= 12; ++id) {
    album += std::string(id > 1 ? "," : "") + R"({"CardId": )" + std::to_string(100 + id) +
             R"(, "ActivityType": "OPS_EVENT_TYPE_THANKS_GIVING", "PicActType": 1024})";
    // Cards 105 to 112 are added to the sample's four rows, so the activity lists 12 cards, as
    // many as the album built here.
    if (id > 4) config["cardconfig"].push_back({{"CardID", 100 + id}, {"RedeemPrice", 5}, {"ShowOrder", id}});
  }
  album += "]}";
  // The album rows are loaded before Albums().Init, and the activity is listed after both, so that
  // each is set up on the new data.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(album);
  Albums().Init();
  List(config, "flip-twelve");
  auto* buy = ThanksgivingPuzzleBuyController::Open(111, false);
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->view().MissingPaths(), std::vector<std::string>{});
  EXPECT_EQ(buy->Cells().size(), 12u) << "a cell for each card row";
  // Card 111 is the eleventh of the ids 101 to 112, hence index 10.
  engine::GameObject* cell11 = buy->view().Cells[10].Get();
  ASSERT_NE(cell11, nullptr);
  EXPECT_TRUE(cell11->ActiveSelf());
  // Later siblings are drawn over earlier ones, so being the last child puts the cell in front of
  // the mask.
  EXPECT_EQ(cell11->transform()->GetSiblingIndex(), cell11->transform()->Parent()->ChildCount() - 1)
      << "raised above the mask";
}

TEST_F(FlipCardWindowsTest, TheLackWindowShowsTheCardAndAGemShortBuyOpensTheFullStore) {
  StoreUIModel::Instance()->Init();
  StoreWindowSetup::Init();
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs)
    if (row && row->ActivityType() == "OPS_EVENT_TYPE_THANKS_GIVING")
      row->Atlas = "GalleryActivityThanksgivingAtlas/GalleryActivityThanksgivingAtlas";
  GalleryConfigManager::Instance()->ActivityCardConfigsDict[11]->ImageName = "thanksgiving_card_frame";
  auto* lack = ThanksgivingLackOfResourcesController::Open(11, 999);
  ASSERT_NE(lack, nullptr);
  EXPECT_EQ(lack->view().MissingPaths(), std::vector<std::string>{});
  ASSERT_NE(lack->view().__card->sprite(), nullptr);
  EXPECT_EQ(lack->view().__card->sprite()->name, "thanksgiving_card_frame");
  // Ten tokens are missing and no gems are held, so the buy cannot go through and turns to the
  // store; the tokens and the card stay as they were.
  Gems(0);
  lack->OnClickBuy();
  Seconds(0.5);
  StoreUINewController* store = StoreUINewController::GetUIWindow();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->m_WindowType, UIWindowType::Normal);
  EXPECT_EQ(M().LeavesNumber(), 30);
  EXPECT_FALSE(Albums().IsMyCard(11));
}

// Takes each choice in turn with just that choice's action set, then the close button with both
// set.
TEST_F(FlipCardWindowsTest, AConfirmChoiceRunsItsActionWhileTheDialogIsStillOpen) {
  for (bool warn : {true, false}) {
    SCOPED_TRACE(warn);
    auto* confirm = FlipCardConfirmExitController::Open();
    ASSERT_NE(confirm, nullptr);
    bool heldWhenRun = false;
    int runs = 0;
    // Notes whether the dialog is still open at the moment the action runs. An action that opens
    // another window depends on this order: run first, close after.
    auto action = [&] {
      ++runs;
      heldWhenRun = UIManager::Instance()->IsWindowOpen(FlipCardConfirmExitController::kPath);
    };
    // The first argument is the warn action, the second the sure action. The one not used in this
    // turn is null.
    confirm->Init(warn ? std::function<void()>(action) : nullptr, warn ? nullptr : std::function<void()>(action),
                  "&key.UI_button_buy_text");
    if (warn) confirm->OnWarnClick();
    else confirm->OnSureClick();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(heldWhenRun);
    Step();
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(FlipCardConfirmExitController::kPath));
  }
  // The close button runs neither action.
  auto* confirm = FlipCardConfirmExitController::Open();
  int runs = 0;
  confirm->Init([&] { ++runs; }, [&] { ++runs; }, "&key.UI_button_buy_text");
  confirm->view().CloseButton->onClick.Invoke();
  Step();
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(FlipCardConfirmExitController::kPath));
}

// Keeps a pointer to the counter's text beyond the close and watches whether it still changes.
TEST_F(FlipCardWindowsTest, AClosedBoardNoLongerHearsTheTokenAndAlbumRefreshes) {
  WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep);
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  auto* quantity = board->gameObject()->Find("Mapleleaves/__QuantityText")->GetComponent<engine::Text>();
  EXPECT_EQ(quantity->text(), "30");
  // The object must survive the close, or the text pointer below would dangle and there would be
  // nothing to read.
  UIManager::Instance()->CloseWindow(ThanksgivingMainUI_FlipCardController::kPath, false);  // hidden, not destroyed
  // The balance is 35 now. A listener left behind would write that into the hidden text, which
  // must stay at 30.
  M().ChangeLeaves(5, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), true);
  Step();
  EXPECT_EQ(quantity->text(), "30") << "the listeners went with the close";
}

TEST_F(FlipCardWindowsTest, TheGiftsHoldTheFirstFourStagesAndAGiftWithoutAStageStaysAsLaidOut) {
  M().OpenMainUi("lobby");
  auto* main = ThanksgivingMainUIController::GetWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(main->StageCells().size(), 4u);
  EXPECT_FALSE(main->StageCells()[3].stage) << "three stages configured";
  EXPECT_TRUE(main->StageCells()[3].node->ActiveSelf()) << "left alone";
  main->Refresh();
  EXPECT_TRUE(main->StageCells()[3].node->ActiveSelf());
  main->OnCloseClick();
  Seconds(0.5);

  Json five = SampleConfig();
  // Adds stages 4 and 5 to the sample's three, one more than there are gifts: the fifth gets no
  // cell.
  for (int i = 4; i <= 5; ++i) five["stage"].push_back({{"Id", i}, {"NeedCard", i}, {"RewardCard", -1}});
  List(five, "flip-five");
  M().OpenMainUi("lobby");
  main = ThanksgivingMainUIController::GetWindow();
  ASSERT_NE(main, nullptr);
  std::vector<int> shown;
  // A gift without a stage would appear as -1, so the comparison also proves that all four are
  // filled.
  for (const auto& cell : main->StageCells()) shown.push_back(cell.stage ? cell.stage->Id() : -1);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
}

// Runs the main window's tutorial twice, once for each kind of first card, and checks that
// touching the card does what its own click does.
TEST_F(FlipCardWindowsTest, TheTutorialsCardStepRunsTheFirstCellsOwnClick) {
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  auto touch = [&] { guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0}); };
  // The first card of the list is for sale (card 10), or not (card 12, price -1).
  for (int first : {10, 12}) {
    SCOPED_TRACE(first);
    Json config = SampleConfig();
    for (auto& card : config["cardconfig"])
      if (card["CardID"] == first) card["ShowOrder"] = 0;
    List(config, "flip-guide-" + std::to_string(first));
    // The first turn saves the tutorial as finished; without clearing the saved steps it would not
    // start in the second turn.
    Cook().GuiderStepArray.Clear();
    M().OpenMainUi("lobby");
    auto* main = ThanksgivingMainUIController::GetWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->CardOrder().front(), first);
    Step(4);
    ASSERT_TRUE(guide.IsRunning);
    EXPECT_EQ(guide.SubStep, 2) << "the token counter";
    touch();
    Step(2);
    ASSERT_TRUE(guide.IsRunning);
    EXPECT_EQ(guide.SubStep, 3) << "the first card";
    touch();
    Step();
    EXPECT_TRUE(guide.IsFinished(ThanksgivingGuider::kStep)) << "the card's touch saves the tutorial";
    auto* buy = ThanksgivingPuzzleBuyController::GetWindow();
    EXPECT_EQ(buy != nullptr, first == 10) << "a card not for sale opens nothing";
    EXPECT_EQ(M().LeavesNumber(), 30);
    // Leaves no window from this turn, so that the next one opens its main window and looks for a
    // purchase window from a clean state.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

// Opens the purchase window directly, past the cell that would refuse the tap, so the buy itself
// has to reject the price of -1.
TEST_F(FlipCardWindowsTest, APurchaseWindowOnACardNotForSaleBuysNothing) {
  auto* buy = ThanksgivingPuzzleBuyController::Open(12, false);  // price -1
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->Cells().size(), 4u) << "a cell for each of the four card rows";
  buy->OnClickBuy();
  Step();
  EXPECT_FALSE(Albums().IsMyCard(12));
  EXPECT_EQ(M().LeavesNumber(), 30);
  // A negative price must not be treated as a shortage either: the gem offer stays closed.
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<ThanksgivingLackOfResourcesController>(), nullptr);
}

}  // namespace
}  // namespace flipcardtest
