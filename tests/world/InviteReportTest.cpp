/*
 * Wins levels through the world manager and counts the invite calls that reach a local API server.
 * The server refuses the first call and accepts the second; a flag in the save, set on acceptance,
 * then stops further calls. The server is created before the fixture boots the services and
 * released after their teardown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "protocol/Protocol.h"
#include "storage/StorageCommon.h"
#include "support/game/AccountStandIn.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "world/ProgressFixture.h"

namespace worldtest {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using testsupport::ApiCall;
using testsupport::ApiReply;

class InviteReportTest : public ProgressFixture {
 protected:
  void BeforeBoot() override {
    server = std::make_unique<testsupport::LoopbackApiServer>("invite-test-secret");
    testsupport::UseApiServer(*server);
  }
  void TearDown() override {
    ProgressFixture::TearDown();
    server.reset();
  }
  std::unique_ptr<testsupport::LoopbackApiServer> server;
};

// The sample's invite reward level is 1023.
TEST_F(InviteReportTest, TheInviteRewardIsReportedFromItsLevelUntilTheServerTakesIt) {
  testsupport::LoopbackApiServer& server = *this->server;
  testsupport::AccountStandIn account;
  account.Login("token");
  StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>()->InviteCode = "FRIEND42";
  // The fixture marks the report as done during SetUp to keep other tests off the network, so it
  // has to be reopened here.
  Cook().IsSentBeInvited = false;
  int answers = 0;
  server.On("CInviteFinished", [&answers](const ApiCall&) {
    return ++answers == 1 ? ApiReply::Error(1, "busy") : ApiReply::With(P::SInviteFinished{});
  });
  auto finish = [](int levelId) {
    Mgr().FinishLevel(levelId);
    ASSERT_TRUE(testsupport::StepSettled(3, 0.0));
  };

  finish(1022);
  EXPECT_EQ(server.CallCount(), 0u);

  finish(1023);  // refused: tried again after the next win
  ASSERT_EQ(server.CallCount(), 1u);
  EXPECT_FALSE(Cook().IsSentBeInvited());

  // Level 1031 isn't the reward level itself: a later win is enough to send the refused report
  // again.
  finish(1031);
  ASSERT_EQ(server.CallCount(), 2u);
  EXPECT_TRUE(Cook().IsSentBeInvited());
  auto* sent = dynamic_cast<const P::CInviteFinished*>(server.Calls()[1].message.get());
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->invite_code(), "FRIEND42");

  finish(1032);
  EXPECT_EQ(server.CallCount(), 2u);
}

}  // namespace
}  // namespace worldtest
