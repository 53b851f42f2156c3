#pragma once
// Fixture for analytics tests: a fresh world marked as the main thread, a
// recording outside tracker, a session under way on request, the save records
// on demand, and a reader of the pending queue through the manager's own
// backup.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "engine/Preferences.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace analyticstest {

using namespace CorvaneKit::Network::API::Protocol;
using CorvaneKit::BIManager;
using CorvaneKit::OutsideTrackCall;
using CorvaneKit::RecordingOutsideTracker;
using CorvaneKit::ThirdPartyTrackingConfig;
using CorvaneKit::TrackParameters;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

class AnalyticsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    tracker = std::make_shared<RecordingOutsideTracker>();
    BIManager::SetOutsideTracker(tracker);
    Restart();
  }
  void TearDown() override {
    BIManager::SetOutsideTracker(nullptr);
    BIManager::SetCommonBlockSources({});
    RMBI::SetBalanceSource(nullptr);
    CorvaneKit::Network::API::APIManager::SetExceptionReporter({});
    WorldTest::TearDown();
  }

  // A fresh world, as a new run of the game.
  static void Restart() {
    engine::World::Reset();
    engine::MainThreadDispatcher::MarkMainThread();
  }
  static BIManager& Bi() { return BIManager::Instance(); }
  // A session under way, so that the run's first tick (which would report a
  // session from 0 to 0) reports nothing in tests about other things.
  static void SessionUnderWay() {
    const std::uint64_t now = CorvaneKit::DeviceHelper::CurrentTimeMillis();
    Bi().GetSessionState() = {now, now};
  }
  static void InitSave() {
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  }
  static StorageCommon& Account() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  static StorageCook& Cook() { return StorageManager::Instance()->GetStorage<StorageCook>(); }

  // The stored backup, when there is one.
  static std::optional<CSendEvents> StoredBackup() {
    if (!engine::Preferences::HasKey(BIManager::LOCAL_BI_LOG_KEY)) return std::nullopt;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(BIManager::LOCAL_BI_LOG_KEY));
    CSendEvents backup;
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
      ADD_FAILURE() << "backup is not Base64 of a CSendEvents";
      return std::nullopt;
    }
    return backup;
  }
  static void StoreBackup(const CSendEvents& backup) {
    engine::Preferences::SetString(BIManager::LOCAL_BI_LOG_KEY,
                                   CorvaneKit::Base64::Encode(CorvaneKit::AsBytes(backup.SerializeAsString())));
  }
  // The pending queue, oldest first, read through a backup written now.
  static std::vector<BiEvent> Pending() {
    Bi().LocalBackupImmediately();
    std::vector<BiEvent> events;
    if (auto backup = StoredBackup())
      for (const BiEvent& e : backup->bi_events()) events.push_back(e);
    return events;
  }
  template <class T>
  static T Payload(const BiEvent& envelope) {
    T message;
    EXPECT_TRUE(message.ParseFromString(envelope.payload())) << envelope.payload_type();
    return message;
  }

  std::shared_ptr<RecordingOutsideTracker> tracker;
};

}  // namespace analyticstest
