// The video reward chain window: its cells and time, the watch button's
// state, a watched video claiming the next bonus once (an unfinished one
// nothing), the window closing after the chain's last claim, a video that
// ends after the window has gone, the scroll positions, and the close.
#include <gtest/gtest.h>

#include <optional>

#include "AdRewardsFixture.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "plugins/adrewards/AdRewardsSetup.h"
#include "plugins/adrewards/TVRewardPropCellViewController.h"
#include "plugins/adrewards/TVRewardUIController.h"
#include "plugins/adrewards/views/TVRewardUIView.h"
#include "ui/CommonGetRewardController.h"

namespace adrewardstest {
namespace {

using Bi = RMBI::BiEventRM9;

// A follow-up routine: waits a frame on the UI root, then counts its run.
engine::Routine CountOnUIRoot(int* runs) {
  // The frame's wait separates starting the routine from finishing it: the count stays unchanged
  // until a later frame runs the rest. The counter behind the pointer must live until then.
  co_await engine::NextFrame{};
  ++*runs;
}

// The tests press the real buttons through the window's View() and finish the video themselves
// with playback.End(). Progress is then checked in two places, the saved chain and what the window
// draws.
class TVRewardUIControllerTest : public AdRewardsFixture {
 protected:
  // fromQueue tells the window who opened it. With the default, false, closing it leaves the
  // pop-up queue alone.
  TVRewardUIController* Open(TVRewardUIController::NextRoutine next = {}, bool fromQueue = false) {
    TVRewardUIController* w = TVRewardUIController::Open(std::move(next), fromQueue);
    Step(2);
    return w;
  }
  static bool IsOpen() { return UIManager::Instance()->Cached(TVRewardUIView::AssetPath4UIWindow) != nullptr; }
  static void Watch(TVRewardUIController* w) { w->View().WatchButtonButton->Press(); }
  // One mark per cell in chain order, so one claim out of three reads true, false, false.
  static std::vector<bool> Finished(TVRewardUIController* w) {
    std::vector<bool> marks;
    for (auto* cell : w->Cells()) marks.push_back(cell->IsFinishShown());
    return marks;
  }
  static void CloseRewardPopUp() {
    UIManager::Instance()->CloseWindow(CommonGetRewardController::kPath, true);
  }
};

TEST_F(TVRewardUIControllerTest, TheWindowShowsTheChainsCellsTheTimeLeftAndAnUsableWatchButton) {
  // The order matters: the zero time makes GetStorage() draw a new chain, which sets the claimed
  // count to 0, so the count can be planted only afterwards.
  Chain().LastResetTime = 0;
  Model().GetStorage();
  Chain().ClaimedCount = 1;
  // 3,723,000 ms is 3,600 s plus 120 s plus 3 s. The clock stays within kDay, so opening the
  // window does not reset the chain and its one claim is kept.
  nowMs = kDay * kDayMs + kDayMs - 3'723'000;  // 1:02:03 before midnight
  TVRewardUIController* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Cells().size(), 3u);
  EXPECT_EQ(Finished(w), (std::vector<bool>{true, false, false}));
  // A cell's index starts at 1 while the vector starts at 0.
  EXPECT_EQ(w->Cells()[2]->index, 3);
  EXPECT_EQ(w->Cells()[2]->bonuData.Id, 3);
  EXPECT_TRUE(Shown(Find(w->Cells()[2], "RewardGroup/TypeGroup/__BetterType"))) << "bonus 3 is gold";
  EXPECT_FALSE(Shown(Find(w->Cells()[0], "RewardGroup/TypeGroup/__BetterType")));
  EXPECT_EQ(TextOf(Find(w->Cells()[0], "RewardGroup/TypeGroup/__NormalType/__QuantityText")), "100");
  EXPECT_EQ(TextOf(Find(w, "Root/TimeGroup/__TimeText")), "01:02:03");
  // The bar shows claimed bonuses over the chain's length, here 1 of 3.
  EXPECT_FLOAT_EQ(w->View().ProgressBarSlider->Value(), 1.f / 3);
  EXPECT_TRUE(w->View().WatchButtonButton->interactable);
  EXPECT_TRUE(Shown(Find(w, "Root/BottomGroup/WatchButton/__NormalState")));
  EXPECT_FALSE(Shown(Find(w, "Root/BottomGroup/WatchButton/__DisablelState")));

  playback.ready = false;  // no video loaded: the next per-second refresh disables the button
  // 70 frames are enough for the per-second refresh to run. The button is not updated at the
  // moment the video becomes unavailable.
  Step(70);
  EXPECT_FALSE(w->View().WatchButtonButton->interactable);
  EXPECT_FALSE(Shown(Find(w, "Root/BottomGroup/WatchButton/__NormalState")));
  EXPECT_TRUE(Shown(Find(w, "Root/BottomGroup/WatchButton/__DisablelState")));
  EXPECT_EQ(TextOf(Find(w, "Root/TimeGroup/__TimeText")), "01:02:03") << "the test clock stood still";
}

TEST_F(TVRewardUIControllerTest, AWatchedVideoClaimsTheNextBonusOnceAndAnUnfinishedOneNothing) {
  TVRewardUIController* w = Open();
  ASSERT_NE(w, nullptr);
  const int coins = Coins();

  Watch(w);
  // Gives the press a frame to start the video before the test ends it.
  Step();
  ASSERT_TRUE(playback.End(false));
  Step(5);
  EXPECT_EQ(Coins(), coins) << "skipped: nothing granted";
  EXPECT_EQ(Chain().ClaimedCount(), 0);
  EXPECT_TRUE(IsOpen()) << "the window stays with unchanged progress";

  Watch(w);
  Step();
  ASSERT_EQ(playback.placements.back(), "E_MainScene");
  ASSERT_TRUE(playback.End(true));
  // End() returns whether a video was waiting to be finished. The second call finds none, so the
  // claim cannot run twice for one video.
  EXPECT_FALSE(playback.End(true)) << "one completion per video";
  Step(2);
  EXPECT_NE(UIManager::Instance()->Cached(CommonGetRewardController::kPath), nullptr) << "the reward is shown";
  Step(90);  // the claim's scroll and bar tweens end
  EXPECT_EQ(Coins(), coins + 100) << "the first bonus, once";
  EXPECT_EQ(Chain().ClaimedCount(), 1);
  EXPECT_EQ(Finished(w), (std::vector<bool>{true, false, false}));
  // Chain, cells and bar must agree after the animations: one of three claimed.
  EXPECT_FLOAT_EQ(w->View().ProgressBarSlider->Value(), 1.f / 3);
  // The skipped video's tap counts as well, since the press is reported before the outcome is
  // known.
  EXPECT_EQ(CountEvents(Bi::GAME_EVENT_TAP_WATCHADS_WATCH_BUTTON), 2);
  const auto events = SentGameEvents();
  EXPECT_EQ(Count(events, Bi::GAME_EVENT_WATCHADS_BONUS_CLAIM, "2"), 1);
  EXPECT_EQ(Count(events, Bi::GAME_EVENT_TAP_WATCHADS_WATCH_BUTTON, "2"), 1) << "the second watch of the day";
  EXPECT_TRUE(IsOpen());
}

TEST_F(TVRewardUIControllerTest, TheLastClaimOfAChainClosesTheWindowAndTheNextTurnStarts) {
  Chain().LastResetTime = 0;
  Model().GetStorage();
  // Two of three are claimed, so the next claim is bonus 3, which pays exactly 10 gems and
  // completes the chain.
  Chain().ClaimedCount = 2;
  TVRewardUIController* w = Open();
  ASSERT_NE(w, nullptr);
  const int gems = Gems();
  Watch(w);
  Step();
  ASSERT_TRUE(playback.End(true));
  // The window closes itself after the claim's animations, so the test lets these run out before
  // it looks.
  Step(90);
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_FALSE(IsOpen()) << "the chain is complete";
  EXPECT_EQ(Chain().TodayClaimTurn(), 1);
  EXPECT_EQ(Chain().ClaimedCount(), 0);
  EXPECT_EQ(continues, 0) << "opened by the button: the pop-up queue is not resumed";
}

TEST_F(TVRewardUIControllerTest, AVideoThatEndsAfterTheWindowHasGoneStillClaimsAndShowsTheReward) {
  TVRewardUIController* w = Open();
  ASSERT_NE(w, nullptr);
  const int coins = Coins();
  Watch(w);
  Step();
  // The window goes away while the video is still playing. The completion must therefore do the
  // claim through the model and must not touch the closed window.
  w->View().CloseButtonButton->Press();
  Step(2);
  ASSERT_FALSE(IsOpen());
  ASSERT_TRUE(playback.End(true));
  Step(2);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Chain().ClaimedCount(), 1);
  EXPECT_NE(UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath), nullptr)
      << "the player sees what was granted";
}

TEST_F(TVRewardUIControllerTest, TheContentScrollsToTheClaimedBonus) {
  struct Focus {
    int claimed;
    // No value means the content stays where it is: with 4 claimed the opening does not scroll,
    // and from 5 on it moves further left.
    std::optional<float> x;
  } focus[] = {{4, std::nullopt}, {5, -513.f}, {6, -853.f}, {7, -1023.f}};
  for (const Focus& f : focus) {
    SCOPED_TRACE(f.claimed);
    EXPECT_EQ(TVRewardUIController::FocusX(f.claimed), f.x);
  }
  struct Next {
    int claimed;
    // The target after a claim. The opening position and this one differ: with 5 claimed the
    // window opens at -513, and the scroll for the next claim goes on to -683, 170 further left.
    float current, x;
  } next[] = {{1, 0.f, -369.2f}, {3, -100.f, -369.2f}, {4, -369.2f, -513.f}, {5, -513.f, -683.f}};
  for (const Next& n : next) {
    SCOPED_TRACE(n.claimed);
    EXPECT_FLOAT_EQ(TVRewardUIController::NextX(n.claimed, n.current), n.x);
  }

  // Repeated ids stay separate bonuses, which makes a chain of eight. With the repeats merged
  // there would be two, and the planted count of 6 would already complete the chain and reset it.
  LoadAdModule(Module("[1, 1, 1, 1, 1, 2, 2, 2]"));
  Chain().LastResetTime = 0;
  Model().GetStorage();
  Chain().ClaimedCount = 6;
  TVRewardUIController* w = Open();
  ASSERT_NE(w, nullptr);
  Step(70);
  // The same position FocusX(6) gives above, now reached by the real window. The small tolerance
  // allows for rounding in the scroll.
  EXPECT_NEAR(w->View().ScrollViewScrollRectContent->LocalPosition().x, -853.f, 0.01f);
}

TEST_F(TVRewardUIControllerTest, TheCloseRunsTheRoutineGivenAndResumesTheQueueOnlyWhenTheQueueOpenedIt) {
  int nextRuns = 0;
  TVRewardUIController* w = Open([&nextRuns] { return CountOnUIRoot(&nextRuns); });
  ASSERT_NE(w, nullptr);
  w->View().CloseButtonButton->Press();
  // Checked before any frame has run, so the routine cannot have passed its first wait.
  EXPECT_EQ(nextRuns, 0) << "the routine's first wait";
  Step(2);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(nextRuns, 1);
  EXPECT_EQ(continues, 0);

  // The pop-up queue's opening (after a lost level) lets the queue go on.
  InstallAdRewards();
  // The queue asks this question before it opens the window, so the test keeps the same order.
  ASSERT_TRUE(LobbyFeatureChecks::Features().MainSceneAdButtonMayShow());
  LobbyFeatureChecks::Features().OpenTVReward();
  Step(2);
  auto* queued = UIManager::Instance()->GetUIWindow<TVRewardUIController>(TVRewardUIView::AssetPath4UIWindow);
  ASSERT_NE(queued, nullptr);
  queued->View().CloseButtonButton->Press();
  Step(2);
  // The earlier close left the counter at 0, so this single resume comes from the window the queue
  // opened.
  EXPECT_EQ(continues, 1);
}

// Installing again (a new boot in the same process) after another feature
// layered its side buttons over the ad rewards' must not link the two layers
// into a loop: every question still reaches the bottom.
TEST_F(TVRewardUIControllerTest, InstallingAgainOverALayerAboveTheAdRewardsLeavesNoLoop) {
  ILobbySideButtonFeatures* before = &LobbyButtonServices::SideButtons();
  InstallAdRewards();
  // This layer passes its questions on to the ad rewards' layer, which was on top when it was
  // made.
  ForwardingSideButtonFeatures above(LobbyButtonServices::SideButtons());
  LobbyButtonServices::SetSideButtons(&above);
  // If the second installation reused the first layer and set it on top of this one, the two would
  // forward to each other and HasInviteWindow() would never return.
  InstallAdRewards();
  ILobbySideButtonFeatures& top = LobbyButtonServices::SideButtons();
  EXPECT_NE(&top, static_cast<ILobbySideButtonFeatures*>(&above)) << "a new ad-rewards layer is on top";
  EXPECT_EQ(top.HasInviteWindow(), before->HasInviteWindow());
  EXPECT_EQ(above.HasInviteWindow(), before->HasInviteWindow());
  // The layer above is a local object, so the global pointer has to be moved off it before the
  // test returns.
  LobbyButtonServices::SetSideButtons(before);
}

// A new world (the next test, a new boot) starts from the providers that were
// there before the ad rewards were installed.
TEST_F(TVRewardUIControllerTest, AWorldResetTakesTheSideButtonAndStoreLayersOffAgain) {
  ILobbySideButtonFeatures* side = &LobbyButtonServices::SideButtons();
  IStoreOffers* offers = &StoreWindowServices::Offers();
  InstallAdRewards();
  // These two checks show that installing really replaced both providers. Without them the
  // comparisons after the reset would also pass if nothing had been installed.
  ASSERT_NE(&LobbyButtonServices::SideButtons(), side);
  ASSERT_NE(&StoreWindowServices::Offers(), offers);
  engine::World::Reset();
  EXPECT_EQ(&LobbyButtonServices::SideButtons(), side);
  EXPECT_EQ(&StoreWindowServices::Offers(), offers);
}

TEST_F(TVRewardUIControllerTest, TheLobbySideButtonAsksTheChainOpensItAndDrawsItsBonus) {
  // A chain of one bonus and one turn a day: the random draw below can give only bonus 3, and a
  // single claim uses up the day.
  LoadAdModule(Module("[3]", /*turns=*/1));
  InstallAdRewards();
  ILobbySideButtonFeatures& side = LobbyButtonServices::SideButtons();
  EXPECT_TRUE(side.IsMainSceneAdRoundAvailable());
  std::optional<MainSceneAdBonus> bonus = side.RandomMainSceneAdBonus();
  ASSERT_TRUE(bonus.has_value());
  EXPECT_EQ(bonus->Type, "gem");
  EXPECT_EQ(bonus->Min, 10);
  side.OpenTVReward();
  Step(2);
  EXPECT_TRUE(IsOpen());
  // The claim goes straight to the model, without a video, because the test is about the button's
  // answer. The button reads the same chain, so its answer changes at once.
  ASSERT_TRUE(Model().ClaimNext(1).has_value());
  EXPECT_FALSE(side.IsMainSceneAdRoundAvailable()) << "the day's one turn is used";
}

}  // namespace
}  // namespace adrewardstest
