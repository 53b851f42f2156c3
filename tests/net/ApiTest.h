#pragma once
// Fixture for API manager tests: a fresh world, a loopback API server that
// the settings point at, frames stepped until the worker's results are in,
// and recorders for what reaches the callbacks.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/Time.h"
#include "net/APIManager.h"
#include "net/AccountLink.h"
#include "protocol/Protocol.h"
#include "support/engine/WorldTest.h"
#include "support/game/AccountStandIn.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

namespace nettest {

using namespace CorvaneKit::Network::API;
using namespace CorvaneKit::Network::API::Protocol;
namespace AccountLink = CorvaneKit::Network::API::AccountLink;
using testsupport::ApiCall;
using testsupport::ApiReply;
using testsupport::LoopbackApiServer;

// A profile update whose serialised form is exactly `size` bytes.
inline CUpdateProfile UpdateOfSize(std::size_t size) {
  CUpdateProfile update;
  if (size < 16) ADD_FAILURE() << "too small for a profile update";
  // Adjust the text until the whole message has the size (a length prefix may grow).
  std::size_t n = size;
  for (int tries = 0; tries < 16; ++tries) {
    update.mutable_profile()->set_json(std::string(n, 'j'));
    const std::size_t now = update.ByteSizeLong();
    if (now == size) return update;
    n = now > size ? n - (now - size) : n + (size - now);
  }
  ADD_FAILURE() << "no update of " << size << " bytes";
  return update;
}

// What reached the callbacks of one request.
template <class T>
struct Result {
  int replies = 0;
  int errors = 0;
  std::optional<T> reply;
  ErrorCode code = SUCCESS;
  std::string text;
  std::optional<T> errorReply;  // the reply that came with an error
  std::int64_t frame = -1;      // frame in which a callback ran
  int Calls() const { return replies + errors; }
};

class ApiTest : public testsupport::WorldTest {
 protected:
  static constexpr const char* kSecret = "loopback-api-secret";

  void SetUp() override {
    WorldTest::SetUp();
    server = std::make_unique<LoopbackApiServer>(kSecret);
    testsupport::UseApiServer(*server);
  }
  void TearDown() override {
    APIManager::SetExceptionReporter({});
    APIManager::SetAttributionTracker({});
    WorldTest::TearDown();
    server.reset();
  }

  static APIManager* Api() { return APIManager::Instance(); }

  // Logged in with this access token, as the transport reads the account.
  void LogIn(const std::string& token) { account.Login(token); }

  // Steps frames until `done`; false after 30 s. While a transfer is on the
  // wire it waits without stepping, so a slow machine adds no frames.
  static bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    return testsupport::StepUntilDone(done, 1.0 / 60, limit);
  }

  // Waits, without stepping a frame, until no transfer is on the wire; false after 30 s.
  static bool WaitForTransfers() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Api()->TransfersRunning() > 0) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  template <class T1, class T2>
  std::shared_ptr<Result<T2>> SendAs(const T1& request) {
    auto result = std::make_shared<Result<T2>>();
    Api()->Send<T1, T2>(
        request,
        [result](const T2& reply) {
          ++result->replies;
          result->reply = reply;
          result->frame = engine::Time::FrameCount();
        },
        [result](ErrorCode code, const std::string& text, const T2* reply) {
          ++result->errors;
          result->code = code;
          result->text = text;
          if (reply) result->errorReply = *reply;
          result->frame = engine::Time::FrameCount();
        });
    return result;
  }

  // Steps until the request's one callback ran, then a few frames more to
  // show that nothing else follows.
  template <class T>
  void Settle(const std::shared_ptr<Result<T>>& result) {
    ASSERT_TRUE(StepUntil([&] { return result->Calls() > 0; })) << "no callback ran";
    Step(3);
    EXPECT_EQ(result->Calls(), 1);
  }

  std::unique_ptr<LoopbackApiServer> server;
  testsupport::AccountStandIn account;
};

}  // namespace nettest
