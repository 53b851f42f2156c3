#pragma once
// Shared fixture of the analytics plug-in tests: a fresh world with its main
// thread, a save, the analytics sender, a remote-configuration backend the
// test fills, and readers of what the analytics service was sent.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analytics/BIManager.h"
#include "config/ChangeableConfig.h"
#include "engine/Preferences.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "platform/RemoteConfig.h"
#include "platform/firebase/FirebaseService.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"

namespace firebasetest {

namespace FB = CorvaneKit::Firebase;
namespace P = CorvaneKit::Network::API::Protocol;

class FirebaseTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BeforeBoot();
    testsupport::BootLevelServices(0);
    backend = std::make_shared<CorvaneKit::StaticRemoteConfigBackend>();
    CorvaneKit::RemoteConfig::SetBackend(backend);
    FB::FirebaseService::TakeEvents();
  }

  // Runs after the world reset, before the save and the configuration start.
  virtual void BeforeBoot() {}

  // Steps frames (with a short real pause) until `done`, within a generous limit.
  static bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The service's thread has delivered everything, and the main thread has run it.
  static void Deliver() {
    ASSERT_TRUE(FB::FirebaseService::WaitIdle());
    Step();
  }

  // Remote daily thresholds for every country, fetched and activated.
  void UseThresholds(const std::string& list) {
    CorvaneKit::FirebaseState::Initialized = true;
    CorvaneKit::RemoteFetchReply reply;
    reply.values = {{"taichi_configs", R"({"OTHERS":{"android":{"country":"OTHERS","platform":"android","thresholds":)" +
                                           list + "}}}"}};
    backend->SetReply(reply);
    auto task = CorvaneKit::Asset::ChangeableConfig::Instance().FetchDataAsync(true);
    ASSERT_TRUE(task);
    ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
  }

  // The common game events queued for the analytics server, in order.
  static std::vector<P::BiEventCommon::CommonGameEvent> QueuedCommonGameEvents() {
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<P::BiEventCommon::CommonGameEvent> out;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    P::CSendEvents backup;
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return out;
    for (const P::BiEvent& e : backup.bi_events()) {
      P::BiEventCommon common;
      if (e.payload_type() == "BiEventCommon" && common.ParseFromString(e.payload()) && common.has_common_game_event())
        out.push_back(common.common_game_event());
    }
    return out;
  }

  std::shared_ptr<CorvaneKit::StaticRemoteConfigBackend> backend;
};

}  // namespace firebasetest
