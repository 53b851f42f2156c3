#pragma once
// Shared fixture of the configuration tests: a fresh world, a remote
// configuration backend the test fills, and frame stepping until a fetch's
// result has reached the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "config/ChangeableConfig.h"
#include "config/ConfigRecord.h"
#include "platform/RemoteConfig.h"
#include "support/engine/WorldTest.h"

namespace configtest {

using CorvaneKit::FirebaseState;
using CorvaneKit::RemoteConfig;
using CorvaneKit::RemoteFetchReply;
using CorvaneKit::StaticRemoteConfigBackend;
using CorvaneKit::Asset::ChangeableConfig;

class ConfigTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    backend = std::make_shared<StaticRemoteConfigBackend>();
    RemoteConfig::SetBackend(backend);
    Corvane::Config::ConfigIssues::Take();
  }
  void TearDown() override {
    Corvane::Config::ConfigIssues::Take();
    WorldTest::TearDown();
  }

  static bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Makes the service ready with these remote values, fetched and activated.
  void UseRemoteValues(std::map<std::string, std::string> values) {
    FirebaseState::Initialized = true;
    RemoteFetchReply reply;
    reply.values = std::move(values);
    backend->SetReply(reply);
    auto task = ChangeableConfig::Instance().FetchDataAsync(true);
    ASSERT_TRUE(task);
    ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
  }

  std::shared_ptr<StaticRemoteConfigBackend> backend;
};

}  // namespace configtest
