// The new-restaurant window: what it shows for a map with and without an
// unlock bonus, what closing hands out and records, sharing, and the
// follow-up routine that starts once the window is gone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WindowsFixture.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Routine.h"
#include "ui/UIManager.h"
#include "world/windows/NewRestaurantController.h"
#include "world/windows/NewRestaurantSeams.h"

namespace worldtest {
namespace {

using BiEventRM9 = RMBI::BiEventRM9;

// Stands in for the coupon window and keeps what it is given. Each call appends one entry to both
// lists, so their size is the number of hand-outs, while title and text hold the last call only.
// It grants nothing to the player.
class RecordingCoupon : public INewRestaurantCoupon {
 public:
  bool OpenCoupon(const std::map<int, int>& rewards, const RMBI::ItemChangeReasonArgs& reason,
                  const std::string& title, const std::string& text) override {
    opened.push_back(rewards);
    reasons.push_back(reason.reason);
    this->title = title;
    this->text = text;
    return true;
  }
  std::vector<std::map<int, int>> opened;
  std::vector<BiEventRM9::ItemChangeReason> reasons;
  std::string title, text;
};

class RecordingShare : public INewRestaurantShare {
 public:
  void ShareRestaurant(int mapId) override { shared.push_back(mapId); }
  std::vector<int> shared;
};

// Enters world 1 and plugs the two recorders into the services the window uses. The services get
// the addresses of fixture members, so the recorders must stay registered no longer than the
// fixture lives.
class NewRestaurantControllerTest : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    Enter(1);
    NewRestaurantServices::SetCoupon(&coupon);
    NewRestaurantServices::SetShare(&share);
  }
  void TearDown() override {
    // Both services are reset before the base teardown: the recorders die with this fixture, and a
    // pointer kept past that would dangle in the next test.
    NewRestaurantServices::SetCoupon(nullptr);
    NewRestaurantServices::SetShare(nullptr);
    WindowsFixture::TearDown();
  }

  // Hands out the shared configuration row itself, so a write through it changes what the window
  // reads at its next opening. An unknown map id makes at() throw.
  static std::shared_ptr<Config::WorldMapConfig> MapRow(int mapId) {
    return WorldConfigManager::Instance()->GetWorldConfig(1)->MapConfigMap.at(mapId);
  }
  static bool IsOpen() { return UIManager::Instance()->Cached(NewRestaurantController::kPath) != nullptr; }
  static bool FlagOfWorld1() {
    bool flag = false;
    // False both when world 1 has no entry and when its entry is false.
    return Cook().NewWorldBounds.TryGetValue("1", flag) && flag;
  }
  static void Close(NewRestaurantController* window) {
    Tap(Find(window, "NewRestaurant/BonusLayout/Button/Button"));
    // Checks on the window being gone belong after these frames, because the tap only starts the
    // closing.
    Step(30);  // the close tween
  }
  static std::string Minutes() { return LocalizationManager::Instance().GetLocalizedString("&key.UI_common_time_m"); }

  RecordingCoupon coupon;
  RecordingShare share;
};

TEST_F(NewRestaurantControllerTest, ABonusMapShowsItsRewardsAndClosingHandsThemToTheCouponWindow) {
  auto* window = NewRestaurantController::Open(2);
  ASSERT_NE(window, nullptr);
  Step(20);  // the open tween
  EXPECT_FALSE(Shown(Find(window, "NewRestaurant/UnlockText")));
  EXPECT_TRUE(Shown(Find(window, "NewRestaurant/BonusLayout/Bonus")));
  EXPECT_EQ(SpriteOf(Find(window, "NewRestaurant/MapImage")), "map_unlock_2");
  // Map 2's bonus: 20 of reward 1 (gems) and 3600 seconds of reward 4 (timed: shown in minutes).
  EXPECT_EQ(SpriteOf(Find(window, "NewRestaurant/BonusLayout/Bonus/1/Icon")), "icon_gem");
  EXPECT_EQ(TextOf(Find(window, "NewRestaurant/BonusLayout/Bonus/1/Number")), "20");
  EXPECT_EQ(SpriteOf(Find(window, "NewRestaurant/BonusLayout/Bonus/2/Icon")), "icon_infinity_energy");
  // 3600 seconds divided by 60 gives 60. The suffix is looked up in the localization, so the check
  // holds in whatever language is loaded.
  EXPECT_EQ(TextOf(Find(window, "NewRestaurant/BonusLayout/Bonus/2/Number")), "60" + Minutes());
  EXPECT_FALSE(Shown(Find(window, "NewRestaurant/BonusLayout/Bonus/3")));

  Close(window);
  // An assertion rather than an expectation, because the lines below index the first entry.
  ASSERT_EQ(coupon.opened.size(), 1u);
  // Keyed by the reward row's position in the table (ids 1 and 4 are rows 0 and 3).
  EXPECT_EQ(coupon.opened[0], (std::map<int, int>{{0, 20}, {3, 3600}}));
  EXPECT_EQ(coupon.reasons[0], BiEventRM9::ITEM_CHANGE_REASON_UNLOCK_MAP);
  EXPECT_EQ(coupon.title, "&key.UI_title_take_reward");
  EXPECT_EQ(coupon.text, "&key.UI_take_your_reward_text");
  EXPECT_TRUE(FlagOfWorld1());
  EXPECT_FALSE(IsOpen());
}

TEST_F(NewRestaurantControllerTest, TimedBonusesShowWholeMinutes) {
  struct Case {
    int seconds;
    std::string shown;
  };
  // The 90-second case pins the rounding: 90 / 60 is 1 with 30 seconds left over, and the rest is
  // dropped, not rounded up to 2.
  for (const Case& c : {Case{1800, "30"}, Case{3600, "60"}, Case{90, "1"}}) {
    SCOPED_TRACE(c.seconds);
    // Amounts pair with the bonus ids by position, so the 20 gems stay in front and only the timed
    // second entry varies. The row has to change before the window opens on it.
    MapRow(2)->UnlockBonusAmount = std::optional<std::vector<int>>(std::vector<int>{20, c.seconds});
    auto* window = NewRestaurantController::Open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(Find(window, "NewRestaurant/BonusLayout/Bonus/2/Number")), c.shown + Minutes());
    Close(window);
  }
}

TEST_F(NewRestaurantControllerTest, AMapWithoutUsableBonusShowsTheUnlockTextOpensNoCouponAndStillSetsTheFlag) {
  struct Case {
    const char* name;
    int mapId;
    std::optional<std::vector<int>> bonus;
    bool unlockText;
  };
  // The second case has a bonus list whose ids match no reward row. The bonus area is then still
  // shown in place of the unlock text, yet closing has nothing to give to the coupon window.
  const std::vector<Case> cases = {
      {"no bonus list (map 1)", 1, std::nullopt, true},
      {"bonus ids without reward rows", 2, std::vector<int>{999, 998}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without clearing, the flag set by the first case would let the second one pass even if its
    // own closing set nothing.
    Cook().NewWorldBounds.Clear();
    if (c.mapId == 2) MapRow(2)->UnlockBonusType = c.bonus;
    auto* window = NewRestaurantController::Open(c.mapId);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(Find(window, "NewRestaurant/UnlockText")), c.unlockText);
    EXPECT_EQ(Shown(Find(window, "NewRestaurant/BonusLayout/Bonus")), !c.unlockText);
    Close(window);
    EXPECT_TRUE(coupon.opened.empty());
    EXPECT_TRUE(FlagOfWorld1());
    EXPECT_FALSE(IsOpen());
  }
}

TEST_F(NewRestaurantControllerTest, WithoutACouponWindowTheBonusIsGrantedOnClose) {
  // Takes out the recorder that SetUp registered, so closing has to grant by itself. The balance
  // is read before opening, and the difference must be the 20 gems of map 2's bonus.
  NewRestaurantServices::SetCoupon(nullptr);
  const int before = DiamondModel::Instance()->DiamondNumber();
  auto* window = NewRestaurantController::Open(2);
  ASSERT_NE(window, nullptr);
  Close(window);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), before + 20);
  EXPECT_TRUE(FlagOfWorld1());
}

TEST_F(NewRestaurantControllerTest, SharingKeepsTheWindowAndEachEventGoesOnce) {
  auto* window = NewRestaurantController::Open(2);
  ASSERT_NE(window, nullptr);
  Tap(Find(window, "NewRestaurant/BonusLayout/Button/Button2"));
  Step(5);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(share.shared, std::vector<int>{2});
  // A second tap on close while the close tween runs hands out nothing more.
  Tap(Find(window, "NewRestaurant/BonusLayout/Button/Button"));
  // No frame runs between the two taps, so the button still exists for the second one. Only the
  // steps after it let the tween end.
  Tap(Find(window, "NewRestaurant/BonusLayout/Button/Button"));
  Step(30);
  EXPECT_EQ(coupon.opened.size(), 1u);
  const auto events = SentGameEvents();
  EXPECT_EQ(Count(events, BiEventRM9::GAME_EVENT_UNLOCK_MAP_POP, "2"), 1);
  EXPECT_EQ(Count(events, BiEventRM9::GAME_EVENT_UNLOCK_MAP_SHARE, "2"), 1);
  EXPECT_EQ(Count(events, BiEventRM9::GAME_EVENT_UNLOCK_MAP_OK, "2"), 1);
  // This event carries the map's room in its first data field, while the three above carry the map
  // id.
  EXPECT_EQ(Count(events, BiEventRM9::GAME_EVENT_ALBUM_UNLOCK_MAP, std::to_string(MapRow(2)->MapRoom())), 1);
}

// Records whether the window was still there when the follow-up started.
struct FollowUp {
  // The window flag starts as true, so a later check for false passes only if the follow-up really
  // ran and found no window.
  int started = 0;
  bool windowThere = true;
  bool finished = false;
};

// The pointer is a parameter and so is copied into the coroutine's frame, where it stays valid
// across the suspension. The finished flag is set only if something resumes the routine a frame
// later.
engine::Routine RunFollowUp(FollowUp* f) {
  ++f->started;
  f->windowThere = UIManager::Instance()->Cached(NewRestaurantController::kPath) != nullptr;
  co_await engine::NextFrame{};
  f->finished = true;
}

TEST_F(NewRestaurantControllerTest, TheFollowUpStartsOnceAfterTheWindowIsGone) {
  FollowUp f;
  // A coroutine lambda: its capture lives in the function object, which must
  // outlast the window that handed it on.
  auto* window = NewRestaurantController::Open(1, [fp = &f]() -> engine::Routine {
    ++fp->started;
    fp->windowThere = UIManager::Instance()->Cached(NewRestaurantController::kPath) != nullptr;
    co_await engine::NextFrame{};
    fp->finished = true;
  });
  ASSERT_NE(window, nullptr);
  Step(10);
  EXPECT_EQ(f.started, 0);
  Close(window);
  // A few frames more, so that the routine can start and also get past its wait for the next
  // frame.
  Step(3);
  EXPECT_EQ(f.started, 1);
  EXPECT_FALSE(f.windowThere);
  EXPECT_TRUE(f.finished);  // it ran on the UI root, not on the destroyed window
}

TEST_F(NewRestaurantControllerTest, AnEmptyFirstArgumentClearsTheFollowUp) {
  FollowUp f;
  // A plain lambda that returns a routine: its capture is needed only during the call, since
  // RunFollowUp takes its own copy of the pointer.
  auto* window = NewRestaurantController::Open(1, [&f] { return RunFollowUp(&f); });
  ASSERT_NE(window, nullptr);
  // Opened again over itself (cached) with an empty element: the follow-up goes.
  UIManager::Instance()->OpenWindow<NewRestaurantController>(NewRestaurantController::kPath, UIWindowType::PopupTip,
                                                             {std::any()});
  // The first pointer is still the right one here, because the second opening reused the cached
  // window.
  Close(window);
  Step(3);
  EXPECT_EQ(f.started, 0);
}

}  // namespace
}  // namespace worldtest
