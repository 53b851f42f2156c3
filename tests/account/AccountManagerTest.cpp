// The account manager's tokens and login status: enciphered storage, the
// status restored at start-up, reactions to the server refusing a token, and
// Clear.
#include "account/AccountManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "account/AccountEvents.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "sdk/Utils.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Account;
using engine::Preferences;

namespace {

// Feeds the account manager server replies, token refusals and Clear, and checks after each the
// state in memory and the keys in the preferences. The tests meet the manager at the three keys
// token, refreshToken and tokenExpire: some write them first and see what status a new manager
// draws from them, others let the manager write them and read them back. Restart joins both
// halves, because the next M() then has to rebuild its state from disk. Times are in milliseconds,
// so the constant is one hour.
constexpr std::uint64_t kAccountManagerHour = 3'600'000;

class AccountManagerTest : public testsupport::WorldTest {
 protected:
  // The log handler is global to the engine, so it is taken out here; otherwise a capturing
  // handler set by one test would go on receiving the log of the next.
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  // Looked up anew at each use. A reference kept across Restart would dangle, since Restart
  // destroys the object that holds the manager.
  static AccountManager& M() { return *AccountManager::Instance(); }
  // The lifetime is a duration, not a point in time: the manager adds it to its own clock to get
  // TokenExpire.
  static AccountManager::SLogin Reply(const std::string& token, const std::string& refresh, std::uint64_t lifetime) {
    AccountManager::SLogin reply;
    reply.set_token(token);
    reply.set_refresh_token(refresh);
    reply.set_expire(lifetime);
    reply.set_player_id(77);
    return reply;
  }
  // A process restart: the preferences are read back from disk and the
  // manager is made anew.
  static void Restart() {
    auto path = engine::Application::PersistentDataPath() / "preferences.sqlite";
    Preferences::Close();
    Preferences::Open(path);
    // Destroyed after the preferences are open again, so the manager that the next M() makes reads
    // the reopened store. The immediate form matters: a deferred destroy could let that M() still
    // find the old instance.
    engine::DestroyImmediate(M().gameObject());
  }
  // Reads through Utils, the counterpart of SaveToLocal, where Preferences::GetString would give
  // the enciphered text. The fallback is a text that no test expects, so a missing key fails the
  // comparison just as an unreadable one does.
  static std::optional<std::string> Deciphered(const std::string& key) {
    auto value = Utils::ReadFromLocal(key, "<absent>");
    return value ? std::optional<std::string>(*value) : std::nullopt;
  }
};

TEST_F(AccountManagerTest, TokensAreStoredEncipheredAndRestoredAfterARestart) {
  // The manager reads the clock somewhere between the two samples, which brackets the expiry: with
  // before = 1000 and after = 1004 it must lie from 3601000 to 3601004.
  std::uint64_t before = DeviceHelper::CurrentTimeMillis();
  M().AdoptTokens(Reply("access-SECRET-1", "refresh-SECRET-2", kAccountManagerHour));
  std::uint64_t after = DeviceHelper::CurrentTimeMillis();
  EXPECT_TRUE(M().HasLogin());
  EXPECT_EQ(M().Token(), "access-SECRET-1");
  EXPECT_EQ(M().RefreshToken(), "refresh-SECRET-2");
  EXPECT_GE(M().TokenExpire(), before + kAccountManagerHour);
  EXPECT_LE(M().TokenExpire(), after + kAccountManagerHour);
  ASSERT_TRUE(M().LoginResult());
  EXPECT_EQ(M().LoginResult()->player_id(), 77u);

  for (const char* key : {"token", "refreshToken"}) {
    ASSERT_TRUE(Preferences::HasKey(key)) << key;
    std::string raw = Preferences::GetString(key);
    // Both tokens contain the word SECRET, so one search serves both keys.
    EXPECT_EQ(raw.find("SECRET"), std::string::npos) << key << " is stored in the clear";
  }
  EXPECT_EQ(Deciphered("token"), "access-SECRET-1");
  EXPECT_EQ(Deciphered("refreshToken"), "refresh-SECRET-2");
  // The expiry is stored as plain decimal text, unlike the two tokens.
  EXPECT_EQ(Preferences::GetString("tokenExpire"), std::to_string(M().TokenExpire()));

  Restart();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGIN);
  EXPECT_TRUE(M().Inited());
  EXPECT_EQ(M().Token(), "access-SECRET-1");
  EXPECT_EQ(M().RefreshToken(), "refresh-SECRET-2");
  EXPECT_FALSE(M().LoginResult()) << "the reply itself is not kept";
}

// An unexpired token gives LOGIN; failing that, a refresh token gives TOKEN_EXPIRED; with neither
// it is LOGOUT. A missing expiry counts as unexpired, but one that is not a number counts as
// expired. An expired token stays in memory, so liveToken is "tok" even where the status is
// LOGOUT.
TEST_F(AccountManagerTest, StartUpStatusFromTheStoredTokens) {
  // Sampled before any manager exists, so the manager's clock is at this value or later. The case
  // passes only if an expiry equal to the current millisecond already counts as expired.
  const std::string now = std::to_string(DeviceHelper::CurrentTimeMillis());
  const std::string future = std::to_string(DeviceHelper::CurrentTimeMillis() + kAccountManagerHour);
  const std::string past = std::to_string(DeviceHelper::CurrentTimeMillis() - kAccountManagerHour);
  struct Case {
    const char* name;
    std::optional<std::string> token, refresh, expire;
    LoginStatus status;
    const char* liveToken;  // the token the manager holds afterwards
  } cases[] = {
      {"live token", "tok", "ref", future, LoginStatus::LOGIN, "tok"},
      {"token without a known expiry", "tok", std::nullopt, std::nullopt, LoginStatus::LOGIN, "tok"},
      {"expired token and a refresh token", "tok", "ref", past, LoginStatus::TOKEN_EXPIRED, "tok"},
      {"token expiring this millisecond or before", "tok", "ref", now, LoginStatus::TOKEN_EXPIRED, "tok"},
      {"expired token alone", "tok", std::nullopt, past, LoginStatus::LOGOUT, "tok"},
      {"refresh token alone", std::nullopt, "ref", std::nullopt, LoginStatus::TOKEN_EXPIRED, ""},
      {"nothing stored", std::nullopt, std::nullopt, std::nullopt, LoginStatus::LOGOUT, ""},
      {"expiry not a number", "tok", "ref", "soon", LoginStatus::TOKEN_EXPIRED, "tok"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh world. If the manager or the keys of the case before carried over,
    // "nothing stored" would still find the refresh token of the case above it.
    engine::World::Reset();
    // The tokens go through SaveToLocal because the manager ignores text that does not decipher;
    // the expiry below is written as it is.
    if (c.token) {
      ASSERT_TRUE(Utils::SaveToLocal("token", *c.token));
    }
    if (c.refresh) {
      ASSERT_TRUE(Utils::SaveToLocal("refreshToken", *c.refresh));
    }
    if (c.expire) Preferences::SetString("tokenExpire", *c.expire);
    EXPECT_EQ(M().GetLoginStatus(), c.status) << c.name;
    EXPECT_EQ(M().Token(), c.liveToken) << c.name;
    EXPECT_EQ(M().HasLogin(), c.status == LoginStatus::LOGIN) << c.name;
  }
}

TEST_F(AccountManagerTest, AStoredTokenThatDoesNotDecipherIsIgnored) {
  Preferences::SetString("token", "plain-token-text");
  ASSERT_TRUE(Utils::SaveToLocal("refreshToken", "ref"));
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // Set before the first M() of the test, because the complaint is logged while the new manager
  // reads the stored tokens.
  engine::Debug::SetHandler(log);
  // The unreadable token counts as absent, which leaves the refresh token alone: TOKEN_EXPIRED,
  // not LOGOUT.
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::TOKEN_EXPIRED);
  EXPECT_EQ(M().Token(), "");
  EXPECT_TRUE(log->Contains("\"token\" cannot be deciphered"));
  EXPECT_FALSE(log->Contains("plain-token-text")) << "a token never reaches the log";
}

TEST_F(AccountManagerTest, AccessTokenRefused) {
  // LOGIN becomes TOKEN_EXPIRED; any other status stays.
  M().AdoptTokens(Reply("tok", "ref", kAccountManagerHour));
  // The refused token goes from memory and disk together with its expiry, while the refresh token
  // stays in both.
  M().OnTokenExpire();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::TOKEN_EXPIRED);
  EXPECT_EQ(M().Token(), "");
  EXPECT_EQ(M().TokenExpire(), AccountManager::noExpiry);
  EXPECT_FALSE(Preferences::HasKey("token"));
  EXPECT_FALSE(Preferences::HasKey("tokenExpire"));
  EXPECT_EQ(M().RefreshToken(), "ref");
  EXPECT_EQ(Deciphered("refreshToken"), "ref");

  M().OnTokenExpire();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::TOKEN_EXPIRED);
  M().Clear();
  // After Clear there is no login to expire, so a late refusal must not lift LOGOUT to
  // TOKEN_EXPIRED.
  M().OnTokenExpire();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGOUT);

  // The state on disk gives the same status after a restart.
  M().AdoptTokens(Reply("tok", "ref", kAccountManagerHour));
  M().OnTokenExpire();
  Restart();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::TOKEN_EXPIRED);
}

TEST_F(AccountManagerTest, RefreshTokenRefusedLogsOutTellsTheGameAndKeepsTheAccessToken) {
  int raised = 0;
  auto handler = EventManager::Instance().Subscribe<AccountLoginOtherDeviceEvent>(
      [&](AccountLoginOtherDeviceEvent&) {
        ++raised;
        EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGOUT) << "logged out before the event";
      });
  M().AdoptTokens(Reply("tok", "ref", kAccountManagerHour));
  const std::uint64_t expiry = M().TokenExpire();
  M().OnRefreshTokenExpire();
  // Checked with no step in between, so the event has to be delivered inside OnRefreshTokenExpire.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGOUT);
  EXPECT_EQ(M().RefreshToken(), "");
  EXPECT_FALSE(Preferences::HasKey("refreshToken"));
  EXPECT_EQ(M().Token(), "tok") << "only the refresh token is dropped";
  EXPECT_EQ(M().TokenExpire(), expiry);
  EXPECT_TRUE(Preferences::HasKey("token"));
  EXPECT_TRUE(Preferences::HasKey("tokenExpire"));

  // Restarted before the access token's expiry: it is live again.
  Restart();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGIN);
  EXPECT_EQ(M().Token(), "tok");
  EXPECT_EQ(M().RefreshToken(), "");
}

TEST_F(AccountManagerTest, ClearForgetsEverything) {
  M().AdoptTokens(Reply("tok", "ref", kAccountManagerHour));
  M().Clear();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGOUT);
  EXPECT_EQ(M().Token(), "");
  EXPECT_EQ(M().RefreshToken(), "");
  for (const char* key : {"token", "refreshToken", "tokenExpire"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
  // Memory was checked above; the restart shows that the disk holds nothing that could bring the
  // login back.
  Restart();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGOUT);
}

TEST_F(AccountManagerTest, ALifetimeTooLongToAddMeansNoKnownExpiry) {
  // Added to the clock this would wrap round: with the time at 1000 the sum comes out as 994, long
  // past, and the new token would count as expired at once. The manager takes noExpiry instead,
  // and the restart below still gives LOGIN.
  M().AdoptTokens(Reply("tok", "ref", std::numeric_limits<std::uint64_t>::max() - 5));
  EXPECT_EQ(M().TokenExpire(), AccountManager::noExpiry);
  Restart();
  EXPECT_EQ(M().GetLoginStatus(), LoginStatus::LOGIN);
}

TEST_F(AccountManagerTest, AnEmptyRefreshTokenInTheReplyLeavesNoKey) {
  // An older token is put there first, so the test tells removing the key from merely not writing
  // it.
  ASSERT_TRUE(Utils::SaveToLocal("refreshToken", "old"));
  M().AdoptTokens(Reply("tok", "", kAccountManagerHour));
  EXPECT_FALSE(Preferences::HasKey("refreshToken"));
  Restart();
  EXPECT_EQ(M().RefreshToken(), "");
}

TEST_F(AccountManagerTest, TheSaveManagerSeesTheLoginStatus) {
  M().AdoptTokens(Reply("tok", "ref", kAccountManagerHour));
  EXPECT_TRUE(Storage::StorageManager::HasLogin());
  // TOKEN_EXPIRED is no login for the save manager, although the refresh token is still held.
  M().OnTokenExpire();
  EXPECT_FALSE(Storage::StorageManager::HasLogin());
}

TEST_F(AccountManagerTest, NoTokenReachesTheLog) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // The unreadable expiry is in place before the manager is made and the handler is already
  // capturing, so start-up is covered as well as the four calls below.
  Preferences::SetString("tokenExpire", "garbage");
  M().AdoptTokens(Reply("access-SECRET-1", "refresh-SECRET-2", kAccountManagerHour));
  M().OnTokenExpire();
  M().OnRefreshTokenExpire();
  M().Clear();
  for (const auto& [type, text] : log->entries) EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
}

}  // namespace
