// The ad box on the way back to the lobby: it opens only when the video may
// be offered, shows the super-bundle box for bonus ids from 1000, pays its
// drawn bonus once when the video is watched (Min up to but not including
// Max), pays nothing otherwise, and in every case lets the lobby pop-up queue
// go on and starts the placement's cool-down.
#include <gtest/gtest.h>

#include <string>

#include "AdRewardsFixture.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/ui/Selectable.h"
#include "plugins/adrewards/AdRewardsSetup.h"
#include "plugins/adrewards/NewSeeADSGetBoxController.h"
#include "ui/CommonGetRewardController.h"

namespace adrewardstest {
namespace {

using Bi = RMBI::BiEventRM9;
using Pos = RewardedVideoPositionEnum;

// A follow-up routine: waits a frame on the UI root, then counts its run.
engine::Routine CountOnUIRoot(int* runs) {
  // Suspending first means the count rises only if something keeps running the routine after it
  // was started. The pointer must stay valid until then, so the caller's counter has to outlive
  // the routine.
  co_await engine::NextFrame{};
  ++*runs;
}

// The video is played by the fixture's playback double: a test sets whether one is ready and calls
// End() itself to finish it, watched or not. The counters breaks and continues record what the box
// does to the lobby pop-up queue.
class NewSeeADSGetBoxControllerTest : public AdRewardsFixture {
 protected:
  // Returns null when the box refuses to open, which the tests use as the answer to whether the
  // video may be offered.
  NewSeeADSGetBoxController* Open(NewSeeADSGetBoxController::NextRoutine next = {}) {
    NewSeeADSGetBoxController* box = NewSeeADSGetBoxController::Open(std::move(next));
    Step(2);
    return box;
  }
  static bool BoxOpen() { return UIManager::Instance()->Cached(NewSeeADSGetBoxController::kPath) != nullptr; }
  static bool RewardOpen() { return UIManager::Instance()->Cached(CommonGetRewardController::kPath) != nullptr; }
  // Only starts the video. Nothing is paid until the test calls playback.End().
  void Watch(NewSeeADSGetBoxController* box) {
    Tap(Find(box, "ROOT/ADSLevelButton"));
    Step(2);
  }
  // The watch times are keyed by the placement's enum number written as text and are kept in
  // seconds, hence the comparisons with nowMs / 1000. A placement without an entry gives 0.
  int64_t CoolDownStart() {
    int64_t at = 0;
    Cook().AdVideoWatchTime.TryGetValue(std::to_string(static_cast<int>(Pos::E_RewardBoxFromLevel)), at);
    return at;
  }
};

TEST_F(NewSeeADSGetBoxControllerTest, OpensOnlyWhenTheVideoMayBeOfferedAndShowsTheBoxOfItsBonus) {
  // The two conditions are broken one at a time, and each is restored before the next check, so
  // each null has a single cause.
  SetResult(kUnlockLevel, false);
  EXPECT_EQ(Open(), nullptr) << "locked below the rewarded videos' level";
  SetResult(kUnlockLevel, true);
  playback.ready = false;
  EXPECT_EQ(Open(), nullptr) << "no video loaded";
  playback.ready = true;

  struct Case {
    const char* bonus;
    // Id 2 is below 1000 and gets the plain box, 1001 gets the bundle box, and an empty bonus list
    // falls back to the plain one.
    const char* sprite;
  } cases[] = {{"[2]", "background_box"}, {"[1001]", "background_box2"}, {"[]", "background_box"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    LoadAdModule(Module("[1, 2, 3]", 2, c.bonus));
    NewSeeADSGetBoxController* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(SpriteOf(Find(box, "ROOT/UIBG/DecorateGroup/BoxImage")), c.sprite);
    // Each round closes its box so that the next Open() shows a new one drawn from the newly
    // loaded module.
    Tap(Find(box, "ROOT/CloseButton"));
    Step(2);
  }
  // Five openings were tried in this test and two were refused, so a refused box must not report a
  // show.
  EXPECT_EQ(CountEvents(Bi::GAME_EVENT_MYSTERY_BOX_SHOW), 3);
}

TEST_F(NewSeeADSGetBoxControllerTest, AWatchedVideoPaysTheBonusOnceAndTheRewardWindowResumesTheQueue) {
  nowMs += 5000;
  NewSeeADSGetBoxController* box = Open();
  ASSERT_NE(box, nullptr);
  const int coins = Coins();
  Watch(box);
  EXPECT_FALSE(BoxOpen()) << "watching closes the box at once";
  EXPECT_EQ(breaks, 1) << "... without resuming the queue";
  EXPECT_EQ(continues, 0);
  ASSERT_EQ(playback.placements.back(), "E_RewardBoxFromLevel");
  ASSERT_TRUE(playback.End(true));
  Step(2);
  const int paid = Coins() - coins;
  EXPECT_GE(paid, 5);
  // Bonus 2 has Min 5 and Max 8, so the box pays 5, 6 or 7, while the chain's own draw can also
  // give 8.
  EXPECT_LT(paid, 8) << "the box's draw excludes Max";
  ASSERT_TRUE(RewardOpen());
  EXPECT_EQ(continues, 0) << "the reward window holds the queue";
  // The coins were granted before this press. Claiming in the reward window ends the presentation,
  // and the total must not move again.
  UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath)->ClaimButton->Press();
  Step(120);
  EXPECT_EQ(Coins() - coins, paid) << "granted once";
  EXPECT_GE(continues, 1) << "the reward window's completion resumes the queue";
  // The event's value tells the two buttons apart: "true" for watching, "false" for the close
  // button.
  EXPECT_EQ(Count(SentGameEvents(), Bi::GAME_EVENT_MYSTERY_TAPBUTTON_BOX, "true"), 1);
  EXPECT_EQ(CoolDownStart(), nowMs / 1000);
}

TEST_F(NewSeeADSGetBoxControllerTest, AnUnfinishedVideoOrAMissingBonusPaysNothingAndTheQueueGoesOn) {
  struct Case {
    const char* name;
    const char* bonus;
    bool rewarded;
  } cases[] = {{"closed early", "[2]", false}, {"no bonus configured", "[]", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadAdModule(Module("[1, 2, 3]", 2, c.bonus));
    // The counter adds up over the whole test, so it is cleared to let each row expect exactly one
    // resume.
    continues = 0;
    NewSeeADSGetBoxController* box = Open();
    ASSERT_NE(box, nullptr);
    const int coins = Coins();
    Watch(box);
    ASSERT_TRUE(playback.End(c.rewarded));
    Step(2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(RewardOpen());
    // No reward window opens in these cases, so the box itself has to resume the queue when the
    // video ends. Otherwise the lobby's later pop-ups would stay blocked.
    EXPECT_EQ(continues, 1) << "nothing else would let the queue go on";
  }
  // The tap is reported when the button is pressed, so both rows count although neither pays.
  EXPECT_EQ(Count(SentGameEvents(), Bi::GAME_EVENT_MYSTERY_TAPBUTTON_BOX, "true"), 2);
}

TEST_F(NewSeeADSGetBoxControllerTest, TheCloseButtonResumesTheQueueReportsAndRunsTheRoutine) {
  int nextRuns = 0;
  // The box is given a function that makes the routine, not a running routine, so nothing starts
  // before the box closes.
  NewSeeADSGetBoxController* box = Open([&nextRuns] { return CountOnUIRoot(&nextRuns); });
  ASSERT_NE(box, nullptr);
  Tap(Find(box, "ROOT/CloseButton"));
  // The frames cover the close and the one frame the routine itself waits.
  Step(3);
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(nextRuns, 1);
  EXPECT_EQ(Count(SentGameEvents(), Bi::GAME_EVENT_MYSTERY_TAPBUTTON_BOX, "false"), 1);
  // Declining the video starts the cool-down just as watching it does.
  EXPECT_EQ(CoolDownStart(), nowMs / 1000);
}

TEST_F(NewSeeADSGetBoxControllerTest, TheLobbyQueueOpensTheBoxThroughTheLobbyFeatures) {
  // Installing puts the ad rewards behind LobbyFeatureChecks, so this test takes the route the
  // lobby queue takes instead of calling the box directly.
  InstallAdRewards();
  EXPECT_TRUE(LobbyFeatureChecks::Features().OpenSeeAdsBox());
  Step(2);
  EXPECT_TRUE(BoxOpen());
  // The feature call returns only whether a box opened, so the window is looked up by its path.
  Tap(Find(UIManager::Instance()->Cached(NewSeeADSGetBoxController::kPath), "ROOT/CloseButton"));
  Step(2);
  playback.ready = false;
  EXPECT_FALSE(LobbyFeatureChecks::Features().OpenSeeAdsBox()) << "no video: the queue tries its interstitial";
}

}  // namespace
}  // namespace adrewardstest
