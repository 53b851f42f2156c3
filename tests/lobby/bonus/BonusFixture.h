#pragma once
// Fixture of the login bonuses' tests: the world windows' fixture (save,
// analytics, the sample configuration, test atlases), a device clock and a
// server time the test sets, the badge tree, a recording ads service, the
// player's last login, and a count of the lobby pop-up queue's continues.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/RedPointCenter.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Transform.h"
#include "lobby/bonus/BonusClock.h"
#include "lobby/bonus/ReturnBonusModel.h"
#include "net/APIManager.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/UIManager.h"
#include "world/windows/WindowsFixture.h"

namespace bonustest {

using namespace Corvane;
using worldtest::SentEvent;

class BonusFixture : public worldtest::WindowsFixture {
 protected:
  static constexpr int64_t kDayMs = 86'400'000;
  // Noon of a UTC day, so a few milliseconds either way stay on that day.
  static constexpr int64_t kDay0 = 20'000;

  void SetUp() override {
    WindowsFixture::SetUp();
    RedPointCenter::Instance()->Init();
    BonusClock::SetDeviceClock([this] { return deviceMs; });
    SetDeviceDay(kDay0);
    ReturnBonusModel::SetLastLoginSource([this] { return lastLogin; });
    UIManager::SetWorldCheckHooks([this] { ++continues; }, [this] { ++breaks; });
    levelUi = std::make_unique<testsupport::RecordingLevelUi>();
  }
  void TearDown() override {
    UIManager::SetWorldCheckHooks({}, {});
    levelUi.reset();
    WindowsFixture::TearDown();
  }

  void SetDeviceDay(int64_t day) { deviceMs = day * kDayMs + kDayMs / 2; }
  // Server time now is `ms` (the estimate then runs on with the device clock).
  static void SetServerTime(int64_t ms) {
    CorvaneKit::Network::API::APIManager::Instance()->SaveServerTime(static_cast<uint64_t>(ms));
  }
  // Unlocks the daily bonus (its unlock level is won).
  void UnlockDailyBonus() { SetResult(GameConfigManager::Instance()->GlobalConfig->DailyBonusUnlockLevel(), true); }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  static int Coins() { return CoinModel::Instance()->CoinNumber(); }
  static int Boosts(int id) { return StoreUIModel::Instance()->BoostCount(id); }
  testsupport::RecordingAds& Ads() { return levelUi->ads; }

  int64_t deviceMs = 0;
  std::optional<uint64_t> lastLogin;
  int continues = 0;
  int breaks = 0;
  std::unique_ptr<testsupport::RecordingLevelUi> levelUi;
};

}  // namespace bonustest
