// The daily-bonus window as the pop-up queue opens it: what it shows, the
// claim and the doubled claim through its buttons, and that every way out
// lets the queue go on exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BonusFixture.h"
#include "engine/render/Sprite.h"
#include "config/LocalizationManager.h"
#include "level/ui/LevelAdPlacements.h"
#include "lobby/bonus/DailyBonusModel.h"
#include "lobby/bonus/DailyBounsUIController.h"

namespace bonustest {
namespace {

using Pos = RewardedVideoPositionEnum;

// Opens the window through the model's pop-up step and works it by node path, checking the save,
// the visible nodes and the count of queue continues. A visit runs through two phases on one
// button: the first tap claims, the window then turns to tomorrow's reward, and the next tap is
// OK, which closes it and continues the queue. The doubled claim takes a detour through the
// recording ads service, where the test decides how the video ends. SetUp wins the unlock level,
// without which the pop-up step would refuse.
class DailyBounsUIControllerTest : public BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    UnlockDailyBonus();
  }
  // Opens the window through the pop-up step and lets its open tween end.
  DailyBounsUIController* OpenByQueue() {
    // Null tells the test that the pop-up step refused, for instance because today's bonus is
    // already claimed.
    if (!DailyBonusModel::Instance()->CheckDailyBonus()) return nullptr;
    Step(20);
    return UIManager::Instance()->GetUIWindow<DailyBounsUIController>(DailyBonusModel::kWindowPath);
  }
  static engine::Transform* Day(DailyBounsUIController* w, int day, const std::string& part) {
    // For day 4 and "DayText" this gives "DailyBounsUI/Day4/Day/DayText".
    return Find(w, "DailyBounsUI/Day" + std::to_string(day) + "/Day/" + part);
  }
  static engine::Transform* ClaimButton(DailyBounsUIController* w) { return Find(w, "DailyBounsUI/Button/NextButton"); }
  static engine::Transform* DoubleButton(DailyBounsUIController* w) {
    return Find(w, "DailyBounsUI/Button/DoubleBonusButton");
  }
  static std::string ClaimLabel(DailyBounsUIController* w) {
    return TextOf(Find(w, "DailyBounsUI/Button/NextButton/ButtonText"));
  }
  static std::string L(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }
  static bool IsOpen() { return UIManager::Instance()->Cached(DailyBonusModel::kWindowPath) != nullptr; }
  // Taps OK and lets the close tween run out.
  void TapOkAndClose(DailyBounsUIController* w) {
    // The label check makes sure that the tap closes the window and does not claim. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(ClaimLabel(w), L("&key.UI_button_ok"));
    Tap(ClaimButton(w));
    Step(30);
  }
};

TEST_F(DailyBounsUIControllerTest, TheDaysShowTheirRewardsAndTodaysDayIsMarked) {
  // Days 1 and 2 claimed on the two days before: day 3 is today's.
  Cook().LastLoginDay = kDay0 - 1;
  // Two days counted up to yesterday; opening the window counts today's login as the third, which
  // makes day 3 the current one.
  Cook().ConsecutiveLoginDays = 2;
  Cook().LastClaimDailyBonusDay = kDay0 - 1;
  auto* w = OpenByQueue();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TextOf(Day(w, 1, "NumberText")), "5");
  EXPECT_EQ(SpriteOf(Day(w, 7, "SpImage")), "daily_bonus_7");
  EXPECT_EQ(TextOf(Day(w, 4, "DayText")), LocalizationManager::Instance().Format("UI_daily_bonus_day", 4));
  // Days 1 and 2 carry both past marks and day 3 the current one. No day is tomorrow's yet, since
  // that mark comes with today's claim.
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(Shown(Day(w, day, "daycomplete")), day < 3);
    EXPECT_EQ(Shown(Day(w, day, "dayYesterday")), day < 3);
    EXPECT_EQ(Shown(Day(w, day, "dayCurrent")), day == 3);
    EXPECT_FALSE(Shown(Day(w, day, "dayTomorrow")));
  }
  EXPECT_TRUE(Shown(Find(w, "DailyBounsUI/Image/ndCookToday")));
  EXPECT_FALSE(Shown(Find(w, "DailyBounsUI/Image/ndCookTomorrow")));
  EXPECT_EQ(TextOf(Find(w, "DailyBounsUI/Image/sprCount")), "10") << "day 3's reward shown large";
  EXPECT_EQ(ClaimLabel(w), L("&key.UI_button_claim_text"));
  EXPECT_FALSE(Shown(DoubleButton(w))) << "no video to offer";
}

TEST_F(DailyBounsUIControllerTest, TheDoubleButtonCarriesTheDailyBonusVideoMonitorFromWake) {
  std::vector<std::pair<engine::GameObject*, Pos>> bound;
  // Installed before the window opens, because the button is bound while the window wakes. It is
  // removed straight afterwards, as the lambda holds a reference to the local vector.
  LevelAdPlacements::SetBinder([&bound](engine::GameObject* button, Pos pos) { bound.emplace_back(button, pos); });
  auto* w = OpenByQueue();
  LevelAdPlacements::SetBinder({});
  ASSERT_NE(w, nullptr);
  ASSERT_NE(DoubleButton(w), nullptr);
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_EQ(bound[0].first, DoubleButton(w)->gameObject());
  EXPECT_EQ(bound[0].second, Pos::E_DailyBonus);
}

TEST_F(DailyBounsUIControllerTest, AClaimGrantsTurnsTheWindowToTomorrowAndOkClosesItContinuingTheQueueOnce) {
  auto* w = OpenByQueue();
  ASSERT_NE(w, nullptr);
  const int gems = Gems();
  Tap(ClaimButton(w));
  EXPECT_EQ(Gems(), gems + 5) << "granted before any effect";
  // The button is hidden until the window has refreshed, so the claim cannot be tapped again in
  // between.
  EXPECT_FALSE(Shown(ClaimButton(w)));
  Step(5);  // no lobby top bar here: the window refreshes at once
  EXPECT_TRUE(Shown(ClaimButton(w)));
  EXPECT_TRUE(Shown(Day(w, 1, "daycomplete")));
  EXPECT_TRUE(Shown(Day(w, 2, "dayTomorrow")));
  EXPECT_TRUE(Shown(Find(w, "DailyBounsUI/Image/ndCookTomorrow")));
  // Day 2's reward is 2 boosts, so the large number changes from day 1's 5 to 2.
  EXPECT_EQ(TextOf(Find(w, "DailyBounsUI/Image/sprCount")), "2") << "tomorrow's reward";
  // Claiming leaves the queue waiting; only closing the window continues it.
  EXPECT_EQ(continues, 0);

  Tap(ClaimButton(w));
  // The close tween is still running, so this tap reaches a window on its way out and must not
  // continue the queue a second time.
  Tap(ClaimButton(w));  // a second tap during the close tween
  Step(30);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(continues, 1);
  EXPECT_EQ(Gems(), gems + 5);
  const auto events = SentGameEvents();
  EXPECT_EQ(Count(events, RMBI::BiEventRM9::GAME_EVENT_CLAIM_DAIY_BONUS, "1"), 2) << "at the tap and after the flight";
  EXPECT_EQ(Count(events, RMBI::BiEventRM9::GAME_EVENT_FTE_TAP_LOGIN_REWARD_END, ""), 1);
}

TEST_F(DailyBounsUIControllerTest, ClosingTheWindowUnloadsItsAtlas) {
  auto* w = OpenByQueue();
  ASSERT_NE(w, nullptr);
  // Held weakly, so the test does not keep the atlas alive itself. That it has not expired on the
  // next line shows that another owner holds it while the window is open.
  const std::weak_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlas::Load(DailyBounsUIController::kAtlas);
  ASSERT_FALSE(atlas.expired());
  ASSERT_GT(atlas.lock()->Count(), 0u) << "the window's icons come from this atlas";
  UIManager::Instance()->CloseWindow(DailyBonusModel::kWindowPath, true);
  Step(2);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(atlas.expired()) << "no cache keeps the atlas once the window is gone";
}

TEST_F(DailyBounsUIControllerTest, TheDoubledClaimPaysOnlyAfterAFinishedVideo) {
  // The video has to be available before the window opens, because the double button is hidden
  // when there is none to offer.
  Ads().available.insert(Pos::E_DailyBonus);
  Ads().placeIds[Pos::E_DailyBonus] = "77";
  auto* w = OpenByQueue();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Shown(DoubleButton(w)));
  const int gems = Gems();
  Tap(DoubleButton(w));
  ASSERT_EQ(Ads().shown.size(), 1u);
  EXPECT_EQ(Gems(), gems) << "nothing before the video ends";
  Ads().Finish(true);
  // Day 1's 5 gems times 2.
  EXPECT_EQ(Gems(), gems + 10);
  Step(5);
  EXPECT_FALSE(Shown(DoubleButton(w))) << "tomorrow's day is not doubled today";
  TapOkAndClose(w);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(continues, 1);
}

TEST_F(DailyBounsUIControllerTest, ACancelledOrUnavailableVideoLeavesTheWindowUsableAndItStillContinuesTheQueue) {
  struct Case {
    const char* name;
    bool videoPlays;
  };
  for (const Case& c : {Case{"cancelled", true}, Case{"unavailable when tapped", false}}) {
    SCOPED_TRACE(c.name);
    // Both cases run on the same device day, and the first one ends with a claim. Without this
    // reset the pop-up step would refuse to open the window for the second.
    Cook().LastClaimDailyBonusDay = 0;
    Cook().LastLoginDay = 0;
    Cook().ConsecutiveLoginDays = 0;
    continues = 0;
    Ads().available.insert(Pos::E_DailyBonus);
    auto* w = OpenByQueue();
    ASSERT_NE(w, nullptr);
    // Cleared only after opening: the button is already visible, but its tap finds no video to
    // play.
    if (!c.videoPlays) Ads().available.clear();
    const int gems = Gems();
    Tap(DoubleButton(w));
    if (c.videoPlays) Ads().Finish(false);
    Step(5);
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(IsOpen());
    // The plain claim is still on offer and pays the undoubled 5 gems below.
    EXPECT_EQ(ClaimLabel(w), L("&key.UI_button_claim_text"));
    Tap(ClaimButton(w));
    EXPECT_EQ(Gems(), gems + 5);
    Step(5);
    TapOkAndClose(w);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(continues, 1);
  }
}

TEST_F(DailyBounsUIControllerTest, AVideoThatEndsAfterTheWindowIsGoneIsSafelyIgnored) {
  Ads().available.insert(Pos::E_DailyBonus);
  auto* w = OpenByQueue();
  ASSERT_NE(w, nullptr);
  Tap(DoubleButton(w));
  // The window goes away while the video is still running, so its end reports to a window that no
  // longer exists.
  UIManager::Instance()->CloseWindow(DailyBonusModel::kWindowPath, true, true);
  Step(2);
  const int gems = Gems();
  Ads().Finish(true);
  EXPECT_EQ(Gems(), gems);
  // The one continue comes from closing the window; the late end of the video adds neither gems
  // nor another continue.
  EXPECT_EQ(continues, 1);
}

}  // namespace
}  // namespace bonustest
