/*
 * Builds the state that the reminder tests start from and gives them short ways to change it.
 * SetUp sets the zone first, then the analytics and storage objects, then the energy tuning and
 * the two clocks. Both clocks read now_, so assigning it moves economy and reminder time together.
 * SetEnergy writes to the save record and needs the storage from SetUp, while SetTable replaces
 * the configured rows. TearDown gives the process its former time zone back.
 */
#pragma once
// Fixture of the reminder tests: a fresh world in a fixed device zone, the
// save records, the analytics sender, the energy tuning, a posed device
// clock and economy clock, the notification table and a started wrapper.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/EconomyClock.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Threads.h"
#include "lobby/notify/LocalNotificationService.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "lobby/notify/NotificationManager.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace notifytest {

using Corvane::Config::NotificationConfig;
using Row = std::shared_ptr<NotificationConfig>;

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// 2026-03-10 00:00 UTC.
constexpr int64_t kMidnight = 1'773'100'800'000;

// Hours count from midnight UTC, so they equal device hours only while the zone is UTC0. At(10,
// 30) is kMidnight plus 37,800,000 ms.
inline int64_t At(int hour, int minute = 0) { return kMidnight + hour * kHour + minute * kMinute; }

// The offset is in seconds, unlike the millisecond constants above. The defaults give one text
// with weight 1, so a row always has a message to pick unless a test says otherwise.
inline Row MakeRow(int id, int type, int timeInSecond, std::vector<std::string> texts = {"NOTIFY_miss_you"},
                   std::vector<int> weights = {1}) {
  auto row = std::make_shared<NotificationConfig>();
  row->Id = id;
  row->Type = type;
  row->AndroidTextList = std::move(texts);
  row->AndroidTextWeightList = std::move(weights);
  row->TimeInSecond = timeInSecond;
  return row;
}

class NotifyTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The value is copied before Zone changes the environment, because the pointer from getenv may
    // not survive setenv.
    if (const char* tz = std::getenv("TZ")) savedZone = tz, hadZone = true;
    Zone("UTC0");
    engine::MainThreadDispatcher::MarkMainThread();
    using CorvaneKit::BIManager;
    // Taken from DeviceHelper because now_ is still 0 at this point.
    const std::uint64_t now = CorvaneKit::DeviceHelper::CurrentTimeMillis();
    engine::Preferences::SetString(BIManager::SESSION_STATE_KEY, BIManager::SessionState{now, now}.ToJson());
    engine::GameObject::Create("Analytics")->AddComponent<RMBI>();
    BIManager::Instance();
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    auto global = std::make_shared<Corvane::Config::GlobalConfig>();
    // One unit every 600 seconds up to 5, so an empty store is full after 50 minutes.
    global->MaxUserEnergy = 5;
    global->EnergyRefillTime = 600;
    global->EnergyRefillAmount = 1;
    global->EnergyGemPrice = 12;
    Corvane::GameConfigManager::Instance()->GlobalConfig = global;
    now_ = At(12);
    Corvane::Economy::SetClock([this] { return now_; });
    Corvane::NotificationManager::SetClock([this] { return now_; });
  }
  void TearDown() override {
    // A TZ that was unset is removed again rather than left empty, since the two can mean
    // different zones.
    if (hadZone) setenv("TZ", savedZone.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    WorldTest::TearDown();
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    // The C library takes up a changed TZ reliably only through tzset.
    tzset();
  }
  static CorvaneKit::Storage::StorageCook& Cook() {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  }
  static void SetTable(std::vector<Row> rows) { Corvane::GameConfigManager::Instance()->NotificationConfigs = rows; }
  static void SetEnergy(int total, int64_t lastRefill) {
    // Written straight into the save record, past the energy model. lastRefill is an absolute time
    // in milliseconds.
    Cook().Energy = total;
    Cook().LastAddEnergyTime = lastRefill;
  }

  int64_t now_ = 0;
  std::string savedZone;
  bool hadZone = false;
};

}  // namespace notifytest
