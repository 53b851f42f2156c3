// The daily-bonus window over the lobby main window: the claimed gems fly to
// the top bar, and only when they arrive does the counter hear of the change
// and the window come back with its OK button.
#include <gtest/gtest.h>

#include <memory>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "economy/currency/DiamondModel.h"
#include "lobby/bonus/BonusClock.h"
#include "lobby/bonus/DailyBonusModel.h"
#include "lobby/bonus/DailyBounsUIController.h"
#include "lobby/main/MainUIFixture.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace bonustest {
namespace {

using namespace Corvane;

// Plays one claim from start to end with the lobby main window present, which gives the gems a top
// bar to fly to. SetUp fixes the device clock, counts the queue's continues and marks the unlock
// level as won; the test then opens the lobby, lets the model open the bonus window on top of it,
// and steps frames to see what has changed before and after the flight. The main window has to be
// open before the claim.
class DailyBonusInLobbyTest : public mainuitest::MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    // Noon of day 20,000: the second number is half a day in milliseconds. The int64_t is needed
    // because the product, 1,728,000,000,000, does not fit in 32 bits.
    BonusClock::SetDeviceClock([] { return int64_t{20'000} * 86'400'000 + 43'200'000; });
    UIManager::SetWorldCheckHooks([this] { ++continues; }, [] {});
    auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
    // Level results are keyed by the level number as text. Without this won entry the daily bonus
    // stays locked and CheckDailyBonus opens nothing.
    CorvaneKit::Storage::GetOrCreateEntry(
        cook->UpgradeData->MapData(1)->LevelResults,
        std::to_string(GameConfigManager::Instance()->GlobalConfig->DailyBonusUnlockLevel()))
        ->Success = true;
  }
  void TearDown() override {
    UIManager::SetWorldCheckHooks({}, {});
    MainUIFixture::TearDown();
  }
  int continues = 0;
};

TEST_F(DailyBonusInLobbyTest, TheGemsFlyToTheTopBarBeforeTheCounterAndTheWindowMoveOn) {
  ASSERT_NE(OpenMainUI(), nullptr);
  Step(5);
  int diamondEvents = 0, lastTotal = -1;
  EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED", [&](BaseEvent& e) {
    ++diamondEvents;
    lastTotal = static_cast<DiamondChangeEvent&>(e).CurrentNumber;
  });
  ASSERT_TRUE(DailyBonusModel::Instance()->CheckDailyBonus());
  auto* w = UIManager::Instance()->GetUIWindow<DailyBounsUIController>(DailyBonusModel::kWindowPath);
  ASSERT_NE(w, nullptr);
  Step(20);
  // Read after the window has opened, so the 5 gems expected below come from the claim alone.
  const int gems = DiamondModel::Instance()->DiamondNumber();
  w->ButtonClaim->Press();
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), gems + 5) << "in the save before the flight";
  Step(10);
  EXPECT_EQ(diamondEvents, 0) << "the counter waits for the gems to arrive";
  EXPECT_FALSE(w->ButtonClaim->gameObject()->ActiveSelf());
  Step(120);  // the 1.2 s flight and its end
  EXPECT_EQ(diamondEvents, 1);
  EXPECT_EQ(lastTotal, gems + 5);
  ASSERT_TRUE(w->ButtonClaim->gameObject()->ActiveSelf());
  EXPECT_EQ(w->State, static_cast<int>(DailyBonusModel::BonusState::NextDayCanClaim));
  // The same button serves as OK now that State is NextDayCanClaim: this press closes the window
  // and grants nothing.
  w->ButtonClaim->Press();
  Step(30);
  EXPECT_EQ(UIManager::Instance()->Cached(DailyBonusModel::kWindowPath), nullptr);
  EXPECT_EQ(continues, 1);
}

}  // namespace
}  // namespace bonustest
