// The transport's links to the account and analytics managers: their first
// question creates the manager, as asking it directly did, and with nothing
// linked the transport falls back quietly after one warning per hook.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/social/FacebookManager.h"
#include "analytics/BIManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "net/AccountLink.h"
#include "net/AnalyticsLink.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace CorvaneKit::Network::API;
using CorvaneKit::Account::AccountManager;
using CorvaneKit::Account::LoginStatus;
using Protocol::BiEventCommon;

// The hooks and the log handler are shared by the whole process, so the fixture remembers what was
// installed and puts it back. Tests may therefore unlink a whole set of hooks without affecting
// the tests that run after them.
class ServiceLinksTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Read after the base SetUp, so TearDown restores whatever handler was in place at that point.
    previousLog = engine::Debug::Handler();
    engine::Debug::SetHandler(logs);
  }
  void TearDown() override {
    // Put back even when a test failed halfway, since TearDown still runs after a fatal assertion
    // in the body.
    AccountLink::SetHooks(accountHooks);
    AnalyticsLink::SetHooks(analyticsHooks);
    engine::Debug::SetHandler(previousLog);
    WorldTest::TearDown();
  }

  // The common game events in the analytics queue, by type.
  static std::vector<BiEventCommon::CommonGameEventType> QueuedGameEvents() {
    // The queue is read through its saved form: the backup is forced into the preferences, then
    // decoded from Base64 and parsed as one CSendEvents message. Queue order is kept. Bytes that
    // can't be decoded or parsed give an empty list, the same as an empty queue.
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<BiEventCommon::CommonGameEventType> out;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    Protocol::CSendEvents queued;
    if (!bytes || !queued.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return out;
    for (const Protocol::BiEvent& e : queued.bi_events()) {
      BiEventCommon common;
      // The payload type is checked first, so bytes of another message type are never parsed as
      // BiEventCommon.
      if (e.payload_type() == "BiEventCommon" && common.ParseFromString(e.payload()) && common.has_common_game_event())
        out.push_back(common.common_game_event().common_game_event_type());
    }
    return out;
  }

  // Taken when the fixture object is built, before a test body can replace them; a later read
  // could save the empty hooks instead.
  const AccountLink::Hooks accountHooks = AccountLink::CurrentHooks();
  const AnalyticsLink::Hooks analyticsHooks = AnalyticsLink::CurrentHooks();
  std::shared_ptr<testsupport::CapturingLogHandler> logs = std::make_shared<testsupport::CapturingLogHandler>();
  std::shared_ptr<engine::LogHandler> previousLog;
};

TEST_F(ServiceLinksTest, AccountQuestionsReachTheAccountManagerCreatedOnTheFirstOne) {
  // Without this precondition the check after the question would prove nothing, as the manager
  // might already have been there.
  ASSERT_FALSE(AccountManager::HasInstance());
  EXPECT_EQ(AccountLink::LoginStatus(), AccountLink::LOGOUT);
  EXPECT_TRUE(AccountManager::HasInstance());

  Protocol::SLogin reply;
  reply.set_token("token-abc");
  reply.set_refresh_token("refresh-abc");
  reply.set_expire(3'600'000);
  AccountManager::Instance()->AdoptTokens(reply);
  EXPECT_EQ(AccountLink::LoginStatus(), AccountLink::LOGIN);
  EXPECT_TRUE(AccountLink::HasLogin());
  EXPECT_EQ(AccountLink::Token(), "token-abc");
  EXPECT_FALSE(AccountLink::HasBindFacebook());  // no save loaded
  AccountLink::OnTokenExpire();
  // An expired token is a state of its own, not LOGOUT, although Token() then answers with an
  // empty string just as it does when unlinked.
  EXPECT_EQ(AccountManager::Instance()->GetLoginStatus(), LoginStatus::TOKEN_EXPIRED);
  EXPECT_EQ(AccountLink::Token(), "");
  AccountLink::OnFacebookAuthExpire();  // the Facebook manager's reaction, which does nothing yet
  EXPECT_TRUE(CorvaneKit::Account::FacebookManager::HasInstance());
  EXPECT_EQ(AccountManager::Instance()->GetLoginStatus(), LoginStatus::TOKEN_EXPIRED);
  // With hooks linked, none of the calls above may have logged the fallback warning.
  EXPECT_FALSE(logs->Contains("AccountLink"));
}

TEST_F(ServiceLinksTest, UnlinkedAccountCountsLoggedOutAndLeavesTheManagerAlone) {
  Protocol::SLogin reply;
  reply.set_token("token-abc");
  reply.set_expire(3'600'000);
  AccountManager::Instance()->AdoptTokens(reply);
  // Default-constructed hooks unlink every question at once. The manager still holds a valid
  // login, so LOGOUT can only come from the link's own fallback.
  AccountLink::SetHooks({});
  EXPECT_EQ(AccountLink::LoginStatus(), AccountLink::LOGOUT);
  EXPECT_FALSE(AccountLink::HasLogin());
  EXPECT_EQ(AccountLink::Token(), "");
  // Both calls would change the login if they got through; the manager's unchanged status and
  // token show that they did not.
  AccountLink::OnTokenExpire();
  AccountLink::Clear();
  EXPECT_EQ(AccountManager::Instance()->GetLoginStatus(), LoginStatus::LOGIN);
  EXPECT_EQ(AccountManager::Instance()->Token(), "token-abc");
  EXPECT_TRUE(logs->Contains("AccountLink::SetHooks (loginStatus) is not connected"));
}

TEST_F(ServiceLinksTest, AnalyticsReportsReachTheQueueAndAreDroppedWhenUnlinked) {
  AnalyticsLink::SendCommonGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_SOCKET_IO_CONNECTED);
  EXPECT_EQ(QueuedGameEvents(),
            std::vector<BiEventCommon::CommonGameEventType>{BiEventCommon::COMMON_GAME_EVENT_TYPE_SOCKET_IO_CONNECTED});

  AnalyticsLink::SetHooks({});
  AnalyticsLink::SendCommonGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_SOCKET_IO_ERROR);
  // The one event left is the one sent while linked. A size of 1 shows that the second was dropped
  // and that unlinking did not empty the queue.
  EXPECT_EQ(QueuedGameEvents().size(), 1u);
  EXPECT_TRUE(logs->Contains("AnalyticsLink::SetHooks (sendCommonGameEvent) is not connected"));
}

}  // namespace
