// The social-login plug-in: the permission list it asks for, when it answers
// from the held token and when it opens a login, the result of each handler
// on its event, a fresh nonce for every limited login, the profile refresh,
// app events and the time scale while the SDK covers the game.
#include "plugins/adaptra/social/FacebookSDKPlugin.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "sdk/NativeBridge.h"
#include "sdk/Utils.h"
#include "support/engine/WorldTest.h"

namespace facebook_sdk_plugin_test {
using namespace Adaptra;

using CorvaneKit::Social::AccessToken;
using CorvaneKit::Social::LoginKind;
using CorvaneKit::Social::SocialSdk;
using Answer = CorvaneKit::Social::SocialSdk::Answer;

namespace {

struct Heard {
  std::string event;
  std::string pluginId;
  std::optional<UserInfo> user;
  SDKError error;
};

class FacebookSDKPluginTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Listen(dispatcher.onLoginOver, "login");
    Listen(dispatcher.onLogoutOver, "logout");
    Listen(dispatcher.onRefreshUserInfoOver, "refresh");
    Listen(dispatcher.onChangePermissionOver, "permission");
    Listen(dispatcher.onReauthAccessTokenOver, "reauth");
    plugin.emplace(&dispatcher);
    plugin->Initialize();
    Step();  // the SDK's init answer
  }
  void TearDown() override {
    plugin.reset();
    WorldTest::TearDown();
  }
  void Listen(UserLoginDispatcher::UserLoginEvent& event, std::string name) {
    event.Add(HandlerId{this, &event}, [this, name](const std::string& id, const std::optional<UserInfo>& user,
                                                   const SDKError& error) { heard.push_back({name, id, user, error}); });
  }
  static SocialSdk& Sdk() { return SocialSdk::Instance(); }
  static AccessToken Token(std::vector<std::string> permissions, std::int64_t expiresInMs = 3'600'000) {
    AccessToken token;
    token.tokenString = "held-token";
    token.userId = "1000100010001";
    token.expirationTimeMs = CorvaneKit::Utils::TotalMilliseconds() + expiresInMs;
    token.permissions = std::move(permissions);
    return token;
  }

  UserLoginDispatcher dispatcher;
  std::optional<FacebookSDKPlugin> plugin;
  std::vector<Heard> heard;
};

TEST_F(FacebookSDKPluginTest, PermissionNumbersGiveNamesInAFixedOrderEachOnce) {
  struct Case {
    std::vector<int> asked;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{4, 2, 2}, {"public_profile", "email", "user_friends"}},
      {{3, 4, 2}, {"public_profile", "email", "publish_actions", "user_friends"}},
      {{3}, {"publish_actions"}},
      {{1, 9}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FacebookSDKPlugin::BuildPermissions(c.asked), c.names);
}

TEST_F(FacebookSDKPluginTest, AHeldTokenWithEveryPermissionAnswersAtOnce) {
  Sdk().SetAccessToken(Token({"public_profile", "email"}));
  plugin->Login({2});
  ASSERT_EQ(heard.size(), 1u) << "no login screen, no frame needed";
  EXPECT_TRUE(Sdk().LoginRequests().empty());
  EXPECT_EQ(heard[0].event, "login");
  EXPECT_EQ(heard[0].pluginId, "FaceBook");
  EXPECT_EQ(heard[0].error.err, 0);
  ASSERT_TRUE(heard[0].user);
  EXPECT_EQ(heard[0].user->userToken, "held-token");
  EXPECT_EQ(heard[0].user->userId, "1000100010001");
  EXPECT_EQ(heard[0].user->status, 2);
  EXPECT_EQ(heard[0].user->facebookMode, 0);
  EXPECT_TRUE(plugin->CheckLoggedIn());
}

TEST_F(FacebookSDKPluginTest, AMissingPermissionOrAnExpiredTokenOpensTheMatchingLogin) {
  struct Case {
    const char* name;
    AccessToken held;
    std::vector<int> asked;
    LoginKind kind;
  };
  const Case cases[] = {
      {"friends missing", Token({"public_profile", "email"}), {2, 4}, LoginKind::Read},
      {"publish asked", Token({"public_profile", "email"}), {2, 3}, LoginKind::Publish},
      {"expired", Token({"public_profile", "email"}, -1000), {2}, LoginKind::Read},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    heard.clear();
    plugin.emplace(&dispatcher);
    plugin->Initialize();
    Sdk().SetAccessToken(c.held);
    plugin->Login(c.asked);
    EXPECT_TRUE(heard.empty()) << c.name;
    ASSERT_EQ(Sdk().LoginRequests().size(), 1u) << c.name;
    EXPECT_EQ(Sdk().LoginRequests()[0].kind, c.kind) << c.name;
    Step();
    ASSERT_EQ(heard.size(), 1u) << c.name;
    EXPECT_EQ(heard[0].error.err, 0) << c.name;
  }
}

TEST_F(FacebookSDKPluginTest, LoginAndReauthResultsReportTheirErrorsAndKeepTheRecordOnFailure) {
  struct Case {
    Answer answer;
    int err, channel;
    const char* loginText;
    const char* reauthText;
  };
  const Case cases[] = {
      {Answer::Cancel, 3, 0, "user canceled", "ReAuthCallback user canceled"},
      {Answer::Fail, 8, -1, "the service could not be reached", "the service could not be reached"},
      {Answer::NoResult, 5, 0, "result is null, but token is illigal, this shouldn't happen",
       "ReAuthCallback result is null, but token is illigal, this shouldn't happen"},
  };
  for (const Case& c : cases) {
    for (bool reauth : {false, true}) {
      engine::World::Reset();
      heard.clear();
      plugin.emplace(&dispatcher);
      plugin->Initialize();
      plugin->Login({2});  // a first login that succeeds
      Step();
      ASSERT_EQ(heard.size(), 1u);
      const std::string firstToken = heard[0].user->userToken;
      Sdk().LogOut();  // the token is gone, so the next attempt must log in
      Sdk().QueueLoginAnswer(c.answer);
      if (reauth) plugin->ReauthToken({2});
      else plugin->Login({2});
      Step();
      ASSERT_EQ(heard.size(), 2u);
      EXPECT_EQ(heard[1].event, reauth ? "reauth" : "login");
      EXPECT_EQ(heard[1].error.err, c.err);
      EXPECT_EQ(heard[1].error.channelErrno, c.channel);
      EXPECT_EQ(heard[1].error.errmsg, reauth ? c.reauthText : c.loginText);
      ASSERT_TRUE(heard[1].user) << "a failure reports the previous record";
      EXPECT_EQ(heard[1].user->userToken, firstToken);
    }
  }
}

TEST_F(FacebookSDKPluginTest, ReauthAlwaysOpensALogin) {
  Sdk().SetAccessToken(Token({"public_profile", "email"}));
  plugin->ReauthToken({2});
  EXPECT_EQ(Sdk().LoginRequests().size(), 1u);
  Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].event, "reauth");
  EXPECT_EQ(heard[0].error.err, 0);
  EXPECT_NE(heard[0].user->userToken, "held-token");
}

TEST_F(FacebookSDKPluginTest, EveryLimitedLoginCarriesAFreshRandomNonce) {
  Sdk().SetOffersLimitedLogin(true);
  plugin->Login({2});
  Step();
  Sdk().SetAuthenticationToken(std::nullopt);
  plugin->Login({2});
  plugin->ReauthToken({2});
  Step();
  const auto& requests = Sdk().LoginRequests();
  ASSERT_EQ(requests.size(), 3u);
  std::set<std::string> nonces;
  for (const auto& r : requests) {
    EXPECT_EQ(r.kind, LoginKind::Limited);
    EXPECT_EQ(r.nonce.size(), 32u);
    EXPECT_EQ(r.nonce.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << r.nonce;
    EXPECT_NE(r.nonce, "qiwup804");
    nonces.insert(r.nonce);
  }
  EXPECT_EQ(nonces.size(), 3u);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].user->facebookMode, 1);
  EXPECT_EQ(heard[0].user->userId, "1000100010001");
  EXPECT_TRUE(heard[0].user->userPermissions.empty());
}

TEST_F(FacebookSDKPluginTest, RefreshFillsNameAndEmailOnlyAfterALogin) {
  plugin->RefreshUserInfo();  // the service itself refuses without a token
  Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].error.err, 8);
  EXPECT_EQ(heard[0].error.channelErrno, -1);

  Sdk().SetAccessToken(Token({"public_profile"}));  // a token of an earlier run, no login yet
  plugin->RefreshUserInfo();
  Step();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].error.err, 10);
  EXPECT_EQ(heard[1].error.errmsg, "should login first");
  heard.erase(heard.begin());

  Sdk().SetUser({"77", "Ada", ""});  // no e-mail on the profile
  plugin->Login({2});
  Step();
  plugin->RefreshUserInfo();
  Step();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].event, "refresh");
  EXPECT_EQ(heard[2].error.err, 0);
  EXPECT_EQ(heard[2].user->userName, "Ada");
  EXPECT_EQ(heard[2].user->email, "");
  EXPECT_EQ(Sdk().GraphQueries().back(), "/me?fields=name,id,email,picture");

  Sdk().QueueGraphAnswer(Answer::Cancel);
  plugin->RefreshUserInfo();
  Step();
  EXPECT_EQ(heard.back().error.err, 3);
  EXPECT_EQ(heard.back().error.errmsg, "canceled");
}

TEST_F(FacebookSDKPluginTest, PermissionChangeUpdatesTheRecordAndLogoutDropsIt) {
  plugin->Login({2});
  Step();
  plugin->ChangePermission({4});
  Step();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].event, "permission");
  EXPECT_EQ(heard[1].error.err, 0);
  EXPECT_EQ(heard[1].user->userPermissions, (std::vector<int>{3, 2, 4}));

  plugin->Logout();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].event, "logout");
  EXPECT_FALSE(heard[2].user);
  EXPECT_EQ(heard[2].error.err, 0);
  EXPECT_FALSE(plugin->CheckLoggedIn());
  EXPECT_EQ(plugin->GetUserLoginStatus(), 3);
}

TEST_F(FacebookSDKPluginTest, OnlyInterstitialAndRewardedImpressionsAndClicksBecomeAppEvents) {
  plugin->LogAdEvent(AD_Type::Banner, AD_Event_Type::Impression);
  plugin->LogAdEvent(AD_Type::Interstitial, AD_Event_Type::Impression);
  plugin->LogAdEvent(AD_Type::RewardVideo, AD_Event_Type::Click);
  const auto& events = Sdk().AppEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "AdImpression");
  EXPECT_EQ(events[0].valueToSum, 1.0);
  EXPECT_EQ(events[0].parameters.at("ad_type"), "Interstitial");
  EXPECT_EQ(events[1].name, "AdClick");
  EXPECT_EQ(events[1].parameters.at("ad_type"), "Rewarded");
}

TEST_F(FacebookSDKPluginTest, NothingIsLoggedBeforeTheSdkIsInitialised) {
  engine::World::Reset();
  Sdk().SetInitSucceeds(false);
  FacebookSDKPlugin fresh(&dispatcher);
  fresh.Initialize();
  Step();
  fresh.LogPurchaseEvent(1.99, "USD", "gems_1", "tx-1");
  fresh.LogAdEvent(AD_Type::Interstitial, AD_Event_Type::Impression);
  EXPECT_TRUE(Sdk().Purchases().empty());
  EXPECT_TRUE(Sdk().AppEvents().empty());
  EXPECT_EQ(Sdk().Activations(), 0);

  engine::World::Reset();  // an SDK that starts
  FacebookSDKPlugin working(&dispatcher);
  working.Initialize();
  Step();
  EXPECT_EQ(Sdk().Activations(), 1);
  working.LogPurchaseEvent(1.99, "USD", "gems_1", "tx-1");
  ASSERT_EQ(Sdk().Purchases().size(), 1u);
  EXPECT_EQ(Sdk().Purchases()[0].price, 1.99);
  EXPECT_EQ(Sdk().Purchases()[0].currency, "USD");
  const std::map<std::string, std::string> logged{{"transactionId", "tx-1"}, {"productId", "gems_1"}};
  EXPECT_EQ(Sdk().Purchases()[0].parameters, logged);
}

TEST_F(FacebookSDKPluginTest, TheGameIsPausedWhileTheSdkCoversIt) {
  engine::Time::SetTimeScale(0.5f);
  Sdk().HideGame(false);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  Sdk().HideGame(true);
  EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
  plugin.reset();
  Sdk().HideGame(false);  // a plug-in that is gone is not called
  EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(FacebookSDKPluginTest, TheBridgesTokenRefreshGoesThroughTheSdk) {
  Sdk().SetAccessToken(Token({"public_profile"}, 1000));
  int answer = -1;
  CorvaneKit::CorvaneNativeBridge::ReauthorizeFacebookDataAccess([&](std::int32_t a) { answer = a; });
  Step(2);  // two refreshes, each answered on a later frame
  EXPECT_NE(answer, -1);
  EXPECT_GT(Sdk().CurrentAccessToken()->expirationTimeMs, CorvaneKit::Utils::TotalMilliseconds() + 3'600'000);
}

TEST_F(FacebookSDKPluginTest, ALoginAnswerAfterThePluginIsGoneIsDropped) {
  plugin->Login({2});
  plugin.reset();
  Step();
  EXPECT_TRUE(heard.empty());
}

}  // namespace

}  // namespace facebook_sdk_plugin_test
