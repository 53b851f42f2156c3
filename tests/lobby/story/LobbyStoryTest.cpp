// A player's visits to the lobby from a fresh save, on the real main window,
// pop-up queue, daily bonus and hourly bonus, with the device clock posed:
// the lobby shows its main window and top bar; once the daily bonus's level
// is reached the queue offers the bonus, once a day; the hourly bonus is
// collected and is collectable again only after its interval.
#include <gtest/gtest.h>

#include <cstdint>


#include "lobby/bonus/BonusClock.h"
#include "lobby/bonus/DailyBonusModel.h"
#include "lobby/bonus/DailyBounsUIController.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "lobby/main/MainUIFixture.h"
#include "lobby/main/TopUIController.h"
#include "world/checks/WorldCheck.h"
#include "world/checks/WorldCheckModel.h"

namespace {

using namespace Corvane;

constexpr int64_t kDay = 86'400'000;
// 2026-03-10 12:00 UTC on the device clock.
constexpr int64_t kStart = 1'773'144'000'000;

class LobbyStoryTest : public mainuitest::MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    BonusClock::SetDeviceClock([this] { return device; });
    HourlyBonusModel::SetClock([this] { return device; });
    HourlyBonusModel::Instance()->Init();
    // A player of the first levels cannot open the next world yet.
    newWorldGuide.canUnlock = false;
    // The queue's table, as the loading scene reads it.
    Config::WorldCheck::WorldCheckConfigManager::Instance()->InitConfig();
  }
  void TearDown() override {
    BonusClock::SetDeviceClock(nullptr);
    HourlyBonusModel::SetClock(nullptr);
    MainUIFixture::TearDown();
  }
  // A new arrival in the lobby: the queue walks its checks again.
  void Arrive() {
    WorldCheckModel::Instance()->Init(EnterWorldParm{});
    Step(30);
  }
  static DailyBounsUIController* DailyBonusWindow() {
    auto* window = UIManager::Instance()->GetUIWindow<DailyBounsUIController>(DailyBonusModel::kWindowPath);
    return window && window->mIsOpen && window->gameObject()->ActiveInHierarchy() ? window : nullptr;
  }
  // Claims the offered day with the window's claim button, then closes the
  // window with the same button, now its OK.
  void ClaimOffered() {
    DailyBounsUIController* window = DailyBonusWindow();
    ASSERT_NE(window, nullptr);
    window->OnClickClaim();
    Step(120);
    ASSERT_EQ(DailyBonusWindow(), window);
    window->OnClickClaim();
    Step(120);
    ASSERT_EQ(DailyBonusWindow(), nullptr) << "the window closes after the claim";
  }

  int64_t device = kStart;
};

TEST_F(LobbyStoryTest, FromAFreshSaveTheLobbyOffersTheDailyBonusOnceADayAndTheHourlyBonusAfterItsInterval) {
  // A fresh save reaches the lobby: the main window with its top bar and play button.
  MainUIController* lobby = OpenMainUI();
  ASSERT_NE(lobby, nullptr);
  Step(30);
  EXPECT_TRUE(lobby->gameObject()->ActiveInHierarchy());
  ASSERT_TRUE(lobby->TopUIController);
  EXPECT_TRUE(lobby->TopUIController->gameObject()->ActiveInHierarchy());
  ASSERT_TRUE(lobby->PlayButton);
  EXPECT_EQ(DailyBonusWindow(), nullptr) << "the daily bonus waits for its level";

  // The first levels are won: the next arrival offers the daily bonus.
  for (int level : {1011, 1012, 1013}) SetResult(level, true);
  Arrive();
  ASSERT_NE(DailyBonusWindow(), nullptr);
  ASSERT_NO_FATAL_FAILURE(ClaimOffered());
  EXPECT_EQ(DailyBonusModel::Instance()->GetDailyBonusState(1), DailyBonusModel::BonusState::NotCanClaim);

  // Later that day: not offered again.
  device += 6 * 3'600'000;
  Arrive();
  EXPECT_EQ(DailyBonusWindow(), nullptr) << "once a day";

  // The next day: offered again, for day 2.
  device = kStart + kDay;
  Arrive();
  ASSERT_NE(DailyBonusWindow(), nullptr);
  EXPECT_EQ(DailyBonusModel::Instance()->GetDailyBonusState(2), DailyBonusModel::BonusState::CanClaim);
  ASSERT_NO_FATAL_FAILURE(ClaimOffered());

  // The hourly bonus of a fresh save is due; after a collect, only after its interval.
  HourlyBonusModel* hourly = HourlyBonusModel::Instance();
  ASSERT_TRUE(hourly->IsReady());
  const int before = hourly->BoostsHeld();
  hourly->GetReward(false);
  EXPECT_EQ(hourly->BoostsHeld(), before + hourly->GetRewardNum());
  const int64_t interval = hourly->CurrentConfig().RefreshInterval() * HourlyBonusModel::kMsPerHour;
  ASSERT_GT(interval, 0);
  device += interval - 1;
  EXPECT_FALSE(hourly->IsReady());
  hourly->GetReward(false);
  EXPECT_EQ(hourly->BoostsHeld(), before + hourly->GetRewardNum()) << "nothing before the interval";
  device += 1;
  EXPECT_TRUE(hourly->IsReady());
  hourly->GetReward(false);
  EXPECT_EQ(hourly->BoostsHeld(), before + 2 * hourly->GetRewardNum());
}

}  // namespace
