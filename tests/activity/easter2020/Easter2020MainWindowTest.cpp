// The Easter main window's stage gift boxes and their reward tips, its card
// cells (price, golden prop badges, new-card overlay, pooling), its stage
// check after a new card, and the puzzle buy window, on a simulated clock.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Easter2020Fixture.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020MainUICell.h"
#include "activity/easter2020/Easter2020Views.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/ObjectPoolManager.h"
#include "config/LocalizationManager.h"
#include "engine/Audio.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "sdk/AudioManager.h"
#include "ui/TipBoxController.h"
#include "ui/UIManager.h"

namespace easter2020test {
namespace {

// Drives the Easter windows through a simulated clock: each test sets up album and record state,
// opens a window, presses its buttons or dispatches an event, steps the clock, then reads back
// views, animator states and logged events. Saving a card changes only the data, so tests follow
// it with an event or a refresh before they expect a cell or the bar to change. State written
// before a window opens is what that window is built from. The helpers turn seconds into steps,
// treat missing view parts as inactive, and find cells by card id.
class Easter2020MainWindowTest : public Easter2020Fixture {
 protected:
  void SetUp() override {
    Easter2020Fixture::SetUp();
    InstallEaster2020Windows();
    LocalizationManager::Instance().SetCurrentLocale("en");
    // Every guide step done: the tests tap the window themselves.
    for (int step = 41001; step <= 41009; ++step) WorldGuideManager::Instance()->SaveStep(step);
  }
  // The guide is hidden first, while the base fixture is still up, and only then does the base
  // teardown run.
  void TearDown() override {
    WorldGuideManager::Instance()->HideGuide();
    Easter2020Fixture::TearDown();
  }
  static bool IsOpen(const std::string& layout) { return UIManager::Instance()->IsWindowOpen("Easter2020/" + layout); }
  // Sixty steps make a second. The added 0.5 rounds to the nearest step, since the cast alone cuts
  // down: 0.4 s gives 24.5 and so 24 steps, and a product that lands just under a whole number
  // does not lose a step.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // The assertion returns from this helper only. A missing button fails the test, but the caller
  // carries on with its next line.
  static void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->Press();
  }
  // Null counts as inactive, so an EXPECT_FALSE on this also passes when the view part does not
  // exist at all.
  static bool Active(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  template <class C>
  static bool Active(const engine::Ref<C>& c) {
    // The branch is chosen at compile time because a GameObject is asked directly while a
    // component is asked through its gameObject(). The branch not taken is never instantiated, so
    // neither type needs the other's method.
    if constexpr (std::is_same_v<C, engine::GameObject>) return c && c->ActiveInHierarchy();
    else return c && c->gameObject()->ActiveInHierarchy();
  }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("<none>"); }
  // Returns the first cell with the card id, or null when no cell shows it. The search goes by id
  // because a cell's position can change, as it does when a golden prop is claimed. The pointer is
  // borrowed from the window, so look it up again after reopening.
  static Easter2020MainUICellController* CellOf(Easter2020MainUIController* window, int cardId) {
    for (const auto& cell : window->CardsCells())
      if (cell && cell->CardId() == cardId) return cell.Get();
    return nullptr;
  }
  // Drops the five characters of "&key." before the lookup: "&key.UI_Easter_2020_album_notice1" is
  // looked up as "UI_Easter_2020_album_notice1". The prefix is not checked, so pass only keys that
  // carry it.
  static std::string Localized(const std::string& key) {
    return LocalizationManager::Instance().GetLocalizedString(key.substr(std::string("&key.").size()));
  }
};

// ---- stage gift boxes ----

TEST_F(Easter2020MainWindowTest, AStageTapShowsItsRewardTipWithPicturesAndHidesTheOtherTips) {
  Albums().SaveCard(20002, false);  // stage 2 (one card) is claimable
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  const auto& v = window->view();
  // Stage 3 (index 2): gems x10 and the card 20004.
  Press(v.Gift[2].Button);
  Easter2020StageCell* third = window->StageCell(2);
  ASSERT_NE(third, nullptr);
  ASSERT_NE(third->RewardView(), nullptr) << "made on the first tap";
  EXPECT_TRUE(third->TipShown());
  EXPECT_EQ(third->RewardView()->transform()->Parent(), v.Gift[2].Tip.Get()) << "under the box's tip anchor";
  EXPECT_TRUE(v.Gift[2].Animator->IsInState(Easter2020StageCell::kClick));
  const auto& tip = third->RewardView()->view();
  EXPECT_TRUE(Active(tip.Tip[0]));
  // The expected text comes from the same formatter for reward 1 and quantity 10, so the test does
  // not fix how quantities are written.
  EXPECT_EQ(TextOf(tip.Tips[0].QuantityText), Config::RewardsConfig::ParseRewardNumTextByRewardId(1, 10));
  EXPECT_FALSE(Active(tip.Tips[0].MultipleState));
  EXPECT_TRUE(Active(tip.Tip[1])) << "the stage's card";
  EXPECT_EQ(TextOf(tip.Tips[1].QuantityText), "1");
  EXPECT_FALSE(Active(tip.Tip[2]));
  // Counted before the other boxes are pressed, so the single event belongs to this first tap.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_VIEW_REWARD).size(), 1u);

  // A claimable stage's tap shows its tip; the gift window is the opening check's.
  Press(v.Gift[1].Button);
  EXPECT_FALSE(IsOpen("Easter2020GiftReward"));
  ASSERT_NE(window->StageCell(1)->RewardView(), nullptr);
  EXPECT_TRUE(window->StageCell(1)->TipShown());
  EXPECT_FALSE(third->TipShown()) << "one tip at a time";

  // Stage 1: gems x7 and an unknown reward, whose slot stays hidden.
  Press(v.Gift[0].Button);
  const auto& first = window->StageCell(0)->RewardView()->view();
  EXPECT_TRUE(Active(first.Tip[0]));
  EXPECT_FALSE(Active(first.Tip[1]));
  EXPECT_FALSE(Active(first.Tip[2]));
  Press(v.Gift[0].Button);
  EXPECT_FALSE(window->StageCell(0)->TipShown()) << "a second tap hides it";

  Press(v.Gift[2].Button);
  ASSERT_TRUE(third->TipShown());
  Press(v.TipRewardCloseButton);
  // The close button belongs to the window and not to one box, so all three stages are checked,
  // not just the one that was open.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(window->StageCell(i)->TipShown()) << i;
}

TEST_F(Easter2020MainWindowTest, AClaimedStageShowsNoBoxAndABoxBeyondTheStagesDoesNothing) {
  Albums().SaveCard(20002, false);
  // Claimed before the window opens, so the box has to be hidden by the initial build and not by a
  // claim made on screen.
  M().ClaimStage(2);
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  const auto& v = window->view();
  EXPECT_FALSE(Active(v.GiftCell[1])) << "claimed";
  EXPECT_TRUE(Active(v.GiftCell[3])) << "no fourth stage: the box stays as laid out";
  Press(v.Gift[3].Button);
  // The fourth box still has a stage cell, which is why it can be asked for its view; with no
  // stage behind it, the tap creates none and logs no view event.
  EXPECT_EQ(window->StageCell(3)->RewardView(), nullptr);
  EXPECT_TRUE(Ops(BiEventRM9::OPS_EVENT_ACTION_VIEW_REWARD).empty());
}

// ---- the opening and after a new card ----

TEST_F(Easter2020MainWindowTest, OpeningWithNothingToClaimMarksTheFirstOpenBoxAndTheListStillsForAMoment) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  const auto& v = window->view();
  ASSERT_TRUE(v.CardsGroup);
  // Read before any step, so the list must already be still when Open returns.
  EXPECT_FALSE(v.CardsGroup->inertia);
  Step(3);
  EXPECT_TRUE(v.Gift[0].Animator->IsInState(Easter2020StageCell::kClick));
  EXPECT_FALSE(IsOpen("Easter2020GiftReward"));
  // With the three steps above this makes 27 steps, or 0.45 s, which is past the 0.3 s mark.
  Seconds(0.4);
  EXPECT_TRUE(v.CardsGroup->inertia) << "on again after 0.3 s";
}

TEST_F(Easter2020MainWindowTest, ANewCardGrowsTheBarThenOpensTheFirstClaimableGiftUnlessItCameWithDiamonds) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  // Lets the opening run out first, so that what follows comes from the events and not from the
  // opening check.
  Seconds(0.5);
  ASSERT_TRUE(window->view().ProgressSlider);
  EXPECT_FLOAT_EQ(window->view().ProgressSlider->Value(), 0.0f);

  // Bought in the shortage window: the bar and the bells only.
  Albums().SaveCard(20002, false);
  // The second argument is true for a card bought with diamonds. Stage 2 is claimable by now, so
  // the gift window staying shut is due to this flag.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20002, true));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(window->view().ProgressSlider->Value(), 0.25f) << "1 of 4";
  EXPECT_FALSE(IsOpen("Easter2020GiftReward"));

  Albums().SaveCard(20004, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20004, false));
  // Two steps in, the bar still stands at its starting value. With c = 2 owned cards of n = 4,
  // that is (2-1)/4 = 0.25.
  Step(2);
  EXPECT_FLOAT_EQ(window->view().ProgressSlider->Value(), 0.25f) << "from (c-1)/n";
  // Twelve more steps, about 0.23 s after the event, are enough for the bar to reach 2/4 = 0.5.
  // The gift window is looked for only after a further 0.3 s, since it follows the bar.
  Seconds(0.2);
  EXPECT_FLOAT_EQ(window->view().ProgressSlider->Value(), 0.5f) << "to c/n";
  Seconds(0.3);
  ASSERT_TRUE(IsOpen("Easter2020GiftReward"));
  EXPECT_TRUE(M().IsStageClaimed(2)) << "the first claimable stage only";
  EXPECT_FALSE(M().IsStageClaimed(3));
}

// ---- card cells ----

TEST_F(Easter2020MainWindowTest, ACellShowsItsPriceItsGoldenPropAndTheBadgeOfItsState) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  auto* cell = CellOf(window, 20001);
  ASSERT_NE(cell, nullptr);
  const auto& v = cell->view();
  EXPECT_TRUE(Active(v.NormalState));
  EXPECT_EQ(TextOf(v.QuantityText), "50");
  EXPECT_FALSE(Active(v.FinishState));
  EXPECT_EQ(TextOf(v.GoldenPropQuantityText), Config::RewardsConfig::ParseRewardNumTextByRewardId(2, 100))
      << "the first golden reward";
  // One expected state of the cell: its golden reward state and which of the four badges is on.
  // Each row used below has exactly one badge on.
  struct Row {
    const char* what;
    ActivityGoldenRewardState state;
    bool notCard, notPay, claim, claimed;
  };
  // The lambda reads the live cell and view on every call, so one check serves all four states.
  // The trace puts the row's name into any failure message.
  auto expect = [&](const Row& r) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(cell->GoldenRewardState, r.state);
    EXPECT_EQ(Active(v.NotAvailableState), r.notCard);
    EXPECT_EQ(Active(v.PickableButNotRechargedState), r.notPay);
    EXPECT_EQ(Active(v.RechargedAndAvailableState), r.claim);
    EXPECT_EQ(Active(v.ClaimedState), r.claimed);
  };
  expect({"missing", ActivityGoldenRewardState::NOTCARD, true, false, false, false});
  Press(v.NotAvailableState);
  // This pointer is read again after the second badge is pressed, so both notices must appear in
  // the same tip box window.
  auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->MsgText->text(), Localized("&key.UI_Easter_2020_album_notice1"));

  Albums().SaveCard(20001, false);
  // No event is sent for this card, so the cell is refreshed by hand to pick up the new ownership.
  cell->Refresh(20001, false);
  expect({"owned, no coupon", ActivityGoldenRewardState::NOTALIPAY, false, true, false, false});
  EXPECT_FALSE(Active(v.NormalState));
  EXPECT_TRUE(Active(v.FinishState));
  Press(v.PickableButNotRechargedState);
  EXPECT_EQ(tip->MsgText->text(), Localized("&key.UI_Easter_2020_album_notice2"));

  // The record is changed first and the event sent after it, because the cell takes its new state
  // from the record when it handles the event.
  Record().GoldenCouponState = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
  Step();
  expect({"coupon bought", ActivityGoldenRewardState::CLAIM, false, false, true, false});
  Press(v.RechargedAndAvailableState);
  // Checked with no step in between: the press itself makes the claim and opens the reward window.
  // The badge is checked one step later.
  EXPECT_EQ(M().GetGoldenCoupoRewardState(20001), 3);
  auto* reward = UIManager::Instance()->GetUIWindow<Easter2020GoldenPropsRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->CardId, 20001);
  Step();
  expect({"claimed", ActivityGoldenRewardState::CLAIMED, false, false, false, true});
  EXPECT_EQ(window->CardOrder().back(), 20001) << "a claimed card's cell moves to the end at once";
}

TEST_F(Easter2020MainWindowTest, AMissingCardOpensItsPurchaseOnlyWithAPriceAndWhileTheEventRuns) {
  Json config = SampleConfig();
  // Index 3 is the fourth card, 20004. The price is changed before the window opens, so its cell
  // is built without one.
  config["cardconfig"][3]["RedeemPrice"] = -1;  // 20004 cannot be redeemed
  List(config);
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  auto* unpriced = CellOf(window, 20004);
  ASSERT_NE(unpriced, nullptr);
  // Neither state shows: the card is not owned, so it is not finished, and it has no price to
  // display.
  EXPECT_FALSE(Active(unpriced->view().NormalState));
  EXPECT_FALSE(Active(unpriced->view().FinishState));
  Press(unpriced->view().Card);
  EXPECT_FALSE(IsOpen("Easter2020PuzzleBuy"));

  auto* priced = CellOf(window, 20002);
  ASSERT_NE(priced, nullptr);
  // The clock is moved while the window stays open, and then back again for the second press. The
  // same cell refuses and then accepts, so the time is checked at the press and not when the cell
  // is built.
  now = kStart + 300'000'000;  // after the reward period
  Press(priced->view().Card);
  EXPECT_FALSE(IsOpen("Easter2020PuzzleBuy"));
  now = kStart + 150'000'000;  // in the reward period
  Press(priced->view().Card);
  EXPECT_TRUE(IsOpen("Easter2020PuzzleBuy"));
}

TEST_F(Easter2020MainWindowTest, ABoughtCardPlaysTheOverlayThenShowsOwnedAndPooledCellsComeBackClean) {
  auto* window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  auto* cell = CellOf(window, 20002);
  ASSERT_NE(cell, nullptr);
  Albums().SaveCard(20002, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20002, true));
  Step();
  EXPECT_EQ(cell->Overlay(), nullptr) << "a diamond purchase plays no overlay";
  EXPECT_TRUE(Active(cell->view().NormalState)) << "nor refreshes the cell";

  // The same card is announced again, this time as not bought with diamonds, so the flag alone
  // accounts for the overlay.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20002, false));
  Step();
  ASSERT_NE(cell->Overlay(), nullptr);
  EXPECT_EQ(cell->Overlay()->transform()->Parent(), cell->view().anim->transform());
  EXPECT_FALSE(Active(cell->view().lockIcon));
  EXPECT_FALSE(Active(cell->view().NormalState));
  // One second is enough for the overlay to finish. The child count shows that its object has left
  // the anim node, beyond the cell just dropping its pointer.
  Seconds(1);
  EXPECT_EQ(cell->Overlay(), nullptr);
  EXPECT_EQ(cell->view().anim->transform()->ChildCount(), 0);
  EXPECT_TRUE(Active(cell->view().FinishState));

  // An overlay cut short by the close: the pooled cell comes back without it.
  Albums().SaveCard(20004, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20004, false));
  // A single step starts the overlay and leaves it unfinished, so the close below catches it
  // midway.
  Step();
  ASSERT_NE(CellOf(window, 20004)->Overlay(), nullptr);
  // The objects are remembered by address only, to recognise them after reopening; they are
  // compared and never dereferenced.
  std::set<const engine::GameObject*> first;
  for (const auto& c : window->CardsCells()) first.insert(c->gameObject());
  window->CloseWindowWithinUIMgr(true, false);
  Step(2);
  window = Easter2020MainUIController::Open("lobby");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->CardsCells().size(), first.size());
  for (const auto& c : window->CardsCells()) {
    EXPECT_TRUE(first.count(c->gameObject())) << "the pooled copy is reused";
    EXPECT_EQ(c->view().anim->transform()->ChildCount(), 0) << c->CardId();
  }
}

// ---- puzzle buy ----

TEST_F(Easter2020MainWindowTest, BuyingWithExactlyThePriceKeepsTheWindowAndItsCloseAloneTellsTheMainWindow) {
  // The sound check further down needs a clip that really loads, so the sounds root points at the
  // real folder for this test and is emptied again at the end.
  engine::AudioClip::SetSoundsRoot(build_paths::SoundsDir());
  // Clears sounds left over from earlier, so one found after the purchase was started by it.
  CorvaneKit::Audio::AudioManager::StopAllSounds();
  // Exactly the price, the edge case: the purchase must go through and leave 20 - 20 = 0 bells.
  Record().Bell = 20;
  int refreshes = 0;
  // Starts as true, so the final check for false proves that the event wrote it.
  bool special = true;
  // The listener captures local variables by reference, so it has to be removed before they go out
  // of scope. The cast inside relies on this event name carrying a GalleryRefreshMainUIEvent.
  auto token = EventDispatcher::Instance()->AddEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", [&](BaseEvent& e) {
    ++refreshes;
    special = static_cast<GalleryRefreshMainUIEvent&>(e).SpecialValue;
  });
  auto* buy = Easter2020PuzzleBuyController::Open(20002);
  ASSERT_NE(buy, nullptr);
  Step();
  const auto& v = buy->view();
  EXPECT_EQ(TextOf(v.NumberText), "20");
  EXPECT_EQ(TextOf(v.Snowflake.QuantityText), "20");
  EXPECT_TRUE(Active(v.CostButton));
  EXPECT_TRUE(Active(v.MaskImage));
  EXPECT_FALSE(Active(v.ShareButton));
  EXPECT_FALSE(Active(v.CheckButton));
  // Eighteen piece cells exist although the sample album has only four cards, so a cell's index
  // must not be taken as proof of a card.
  ASSERT_EQ(buy->Cells().size(), 18u);
  // Album order 20001..20004: piece 2 is the chosen one, above the mask.
  engine::GameObject* piece = buy->Cells()[1]->gameObject();
  EXPECT_TRUE(Active(piece));
  EXPECT_GT(piece->transform()->GetSiblingIndex(), v.MaskImage->transform()->GetSiblingIndex());
  EXPECT_TRUE(Active(buy->Cells()[1]->selectedState));
  EXPECT_FALSE(Active(buy->Cells()[0]->gameObject())) << "a missing card's piece is hidden";

  Press(v.CostButton);
  EXPECT_TRUE(Albums().IsMyCard(20002));
  EXPECT_EQ(M().Bell(), 0);
  auto clip = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_snow_use");
  EXPECT_TRUE(clip && CorvaneKit::Audio::AudioManager::GetSoundAudio(clip) != nullptr);
  // No step has run since the press: the price and mask go, and the complete clip starts, within
  // the click itself.
  EXPECT_FALSE(Active(v.CostButton));
  EXPECT_FALSE(Active(v.MaskImage));
  EXPECT_TRUE(piece->GetComponent<engine::Animator>()->IsInState("PuzzleBuy_complete"));
  Seconds(1.5);
  EXPECT_TRUE(IsOpen("Easter2020PuzzleBuy"));
  EXPECT_TRUE(Active(v.ShareButton)) << "shown at the end of the complete clip";
  EXPECT_TRUE(Active(v.CheckButton));
  // The card is already owned and paid for here, yet the main window has not been told. It hears
  // of the purchase once, when this window closes.
  EXPECT_EQ(refreshes, 0) << "nothing until the window closes";

  Press(v.ReturnButton);
  Seconds(1);
  EXPECT_FALSE(IsOpen("Easter2020PuzzleBuy"));
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(special);
  EventDispatcher::Instance()->RemoveEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", token);
  engine::AudioClip::SetSoundsRoot({});
}

TEST_F(Easter2020MainWindowTest, AfterTheFinalStageThePieceShowsCompleteWithoutPriceMaskOrBells) {
  // This flag stands in for claiming each stage in turn; the assertion confirms that it is enough.
  // Card 20002 is not saved here, so the complete look comes from the finished stages and not from
  // owning the card.
  Record().ClaimedFinalReward = true;
  ASSERT_TRUE(M().AllStagesClaimed());
  auto* buy = Easter2020PuzzleBuyController::Open(20002);
  ASSERT_NE(buy, nullptr);
  Step();
  const auto& v = buy->view();
  EXPECT_FALSE(Active(v.CostButton));
  EXPECT_FALSE(Active(v.MaskImage));
  EXPECT_FALSE(Active(v.SnowflakeView));
  EXPECT_TRUE(buy->Cells()[1]->gameObject()->GetComponent<engine::Animator>()->IsInState("PuzzleBuy_complete"));
}

TEST_F(Easter2020MainWindowTest, ShareSendsItsEventAndTheAlbumButtonClosesEverythingForTheEventsAlbum) {
  Albums().SaveCard(20002, false);
  // Opened underneath the buy window so that the album button has both windows to close.
  Easter2020MainUIController::Open("lobby");
  auto* buy = Easter2020PuzzleBuyController::Open(20001);
  ASSERT_NE(buy, nullptr);
  Step();
  // The handler is called directly because card 20001 is not owned, and for a missing card the
  // share button is hidden.
  buy->OnClickShare();
  const auto share = Ops(BiEventRM9::OPS_EVENT_ACTION_REWARD_SHARE);
  ASSERT_EQ(share.size(), 1u);
  EXPECT_EQ(share[0].data1(), "1");
  buy->OnClickGallery();
  Step(2);
  EXPECT_FALSE(IsOpen("Easter2020PuzzleBuy"));
  EXPECT_FALSE(IsOpen("Easter2020MainUI"));
  auto album = M().GetGalleryActivityModel();
  ASSERT_TRUE(album);
  // The expected window name is taken from the event's own album config, so the test checks that
  // this album opened and not merely some album.
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(album->Config().GalleryPrefab()));
}

}  // namespace
}  // namespace easter2020test
