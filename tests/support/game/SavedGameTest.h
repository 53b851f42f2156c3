#pragma once
// Fixture for tests over the save and what reports from it: a fresh world
// marked as the main thread, a session under way (so that the first tick
// reports none), the analytics sender and the common and cook save records.
#include <cstdint>
#include <memory>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Threads.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace testsupport {

class SavedGameTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    const std::uint64_t now = CorvaneKit::DeviceHelper::CurrentTimeMillis();
    engine::Preferences::SetString(CorvaneKit::BIManager::SESSION_STATE_KEY,
                                   CorvaneKit::BIManager::SessionState{now, now}.ToJson());
    engine::GameObject::Create("Analytics")->AddComponent<RMBI>();
    CorvaneKit::BIManager::Instance();
    CorvaneKit::Storage::StorageManager::Instance()->Init(
        {std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
  }

  static CorvaneKit::Storage::StorageCook& Cook() {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  }
};

}  // namespace testsupport
