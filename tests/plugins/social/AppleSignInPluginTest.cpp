// The Sign in with Apple plug-in: results only from its frame step, the user
// record and the kept user id, the start-up check of that id, failures, and
// the operations the service does not offer.
#include "plugins/adaptra/social/AppleSignInPlugin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "platform/signin/AppleSignIn.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "support/engine/WorldTest.h"

namespace apple_sign_in_plugin_test {
using namespace Adaptra;

namespace SignIn = CorvaneKit::SignIn;

namespace {

struct Heard {
  std::string event;
  std::string pluginId;
  std::optional<UserInfo> user;
  SDKError error;
};

class AppleSignInPluginTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SignIn::AppleSignInPlatform::Instance().SetSupported(true);
    Listen(dispatcher.onLoginOver, "login");
    Listen(dispatcher.onLogoutOver, "logout");
    Listen(dispatcher.onReauthAccessTokenOver, "reauth");
    Listen(dispatcher.onRefreshUserInfoOver, "refresh");
    Listen(dispatcher.onChangePermissionOver, "permission");
  }
  void Listen(UserLoginDispatcher::UserLoginEvent& event, std::string name) {
    event.Add(HandlerId{this, &event}, [this, name](const std::string& id, const std::optional<UserInfo>& user,
                                                    const SDKError& error) { heard.push_back({name, id, user, error}); });
  }
  static SignIn::Credential Credential(std::string user, bool withName, bool withEmail) {
    SignIn::Credential c;
    c.user = std::move(user);
    if (withName) {
      SignIn::PersonName name;
      name.givenName = "Grace";
      name.familyName = "Hopper";
      c.fullName = name;
    }
    if (withEmail) c.email = "grace@example.com";
    c.identityToken = std::vector<std::uint8_t>{'i', 'd', 't'};
    c.authorizationCode = std::vector<std::uint8_t>{'c', 'o', 'd', 'e'};
    return c;
  }

  UserLoginDispatcher dispatcher;
  std::vector<Heard> heard;
};

TEST_F(AppleSignInPluginTest, ASignInIsReportedFromTheFrameStepAndKeepsTheUserId) {
  SignIn::AppleSignInPlatform::Instance().QueueSignIn(Credential("apple-user-1", true, true));
  AppleSignInPlugin plugin(&dispatcher);
  plugin.Initialize();
  plugin.Login({});
  const auto& requests = SignIn::AppleSignInPlatform::Instance().SignInRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].options, SignIn::kIncludeEmail | SignIn::kIncludeFullName);
  EXPECT_FALSE(requests[0].nonce);
  EXPECT_FALSE(requests[0].state);
  EXPECT_TRUE(heard.empty()) << "only the frame step delivers";
  Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].event, "login");
  EXPECT_EQ(heard[0].pluginId, "Apple");
  EXPECT_EQ(heard[0].error.err, 0);
  ASSERT_TRUE(heard[0].user);
  EXPECT_EQ(heard[0].user->userId, "apple-user-1");
  EXPECT_EQ(heard[0].user->userToken, "apple-user-1");
  EXPECT_EQ(heard[0].user->status, 2);
  EXPECT_EQ(heard[0].user->userName, "Grace Hopper");
  EXPECT_EQ(heard[0].user->email, "grace@example.com");
  EXPECT_EQ(heard[0].user->appleIdentityToken, "idt");
  EXPECT_EQ(heard[0].user->appleAuthorizationCode, "code");
  EXPECT_EQ(engine::Preferences::GetString(AppleSignInPlugin::AppleUserIdKey), "apple-user-1");

  plugin.Logout();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].event, "logout");
  EXPECT_FALSE(heard[1].user);
  EXPECT_FALSE(plugin.CheckLoggedIn());
  EXPECT_EQ(plugin.GetUserLoginStatus(), 3);
  EXPECT_TRUE(engine::Preferences::HasKey(AppleSignInPlugin::AppleUserIdKey)) << "the id survives a logout";
}

TEST_F(AppleSignInPluginTest, ASignInWithoutNameOrEmailStillSucceeds) {
  SignIn::AppleSignInPlatform::Instance().QueueSignIn(Credential("u2", false, false));
  AppleSignInPlugin plugin(&dispatcher);
  plugin.Initialize();
  plugin.Login({});
  Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].error.err, 0);
  EXPECT_EQ(heard[0].user->userName, "");
  EXPECT_EQ(heard[0].user->email, "");
}

TEST_F(AppleSignInPluginTest, AFailedSignInReportsCancelOrUnknownAndKeepsTheRecord) {
  auto& platform = SignIn::AppleSignInPlatform::Instance();
  platform.QueueSignIn(Credential("u3", true, true));
  platform.QueueSignIn(SignIn::SignInError{1001, "cancelled"});
  platform.QueueSignIn(SignIn::SignInError{1000, "failed"});
  AppleSignInPlugin plugin(&dispatcher);
  plugin.Initialize();
  plugin.Login({});
  plugin.Login({});
  plugin.Login({});
  Step();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[1].error.err, 3);
  EXPECT_EQ(heard[1].error.errmsg, "cancelled");
  EXPECT_EQ(heard[2].error.err, 5);
  EXPECT_EQ(heard[2].error.channelErrno, 0);
  for (int i : {1, 2}) {
    ASSERT_TRUE(heard[i].user);
    EXPECT_EQ(heard[i].user->userId, "u3");
  }
}

TEST_F(AppleSignInPluginTest, TheStartDropsAKeptIdWhoseCredentialIsRevokedOrUnknown) {
  struct Case {
    std::optional<SignIn::CredentialState> state;  // none: the check fails
    bool kept;
  };
  const Case cases[] = {
      {SignIn::CredentialState::Revoked, false},   {SignIn::CredentialState::NotFound, false},
      {SignIn::CredentialState::Authorized, true}, {SignIn::CredentialState::Transferred, true},
      {std::nullopt, true},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    auto& platform = SignIn::AppleSignInPlatform::Instance();
    platform.SetSupported(true);
    if (c.state) platform.SetCredentialState("kept", *c.state);
    else platform.FailCredentialCheck({1000, "no network"});
    engine::Preferences::SetString(AppleSignInPlugin::AppleUserIdKey, "kept");
    AppleSignInPlugin plugin(&dispatcher);
    plugin.Initialize();
    Step();
    EXPECT_EQ(platform.CredentialChecks(), std::vector<std::string>{"kept"});
    EXPECT_EQ(engine::Preferences::HasKey(AppleSignInPlugin::AppleUserIdKey), c.kept);
  }
}

TEST_F(AppleSignInPluginTest, WithoutPlatformSupportNothingIsAsked) {
  SignIn::AppleSignInPlatform::Instance().SetSupported(false);
  engine::Preferences::SetString(AppleSignInPlugin::AppleUserIdKey, "kept");
  AppleSignInPlugin plugin(&dispatcher);
  plugin.Initialize();
  plugin.Login({});
  Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(SignIn::AppleSignInPlatform::Instance().SignInRequests().empty());
  EXPECT_TRUE(SignIn::AppleSignInPlatform::Instance().CredentialChecks().empty());
  EXPECT_EQ(plugin.MyDefine()->m_PluginName, "Apple");
}

TEST_F(AppleSignInPluginTest, OperationsTheServiceLacksReportNotSupported) {
  AppleSignInPlugin plugin(&dispatcher);
  plugin.Initialize();
  plugin.ReauthToken({});
  plugin.RefreshUserInfo();
  plugin.ChangePermission({});
  plugin.LogAdEvent(AD_Type::Interstitial, AD_Event_Type::Impression);
  plugin.LogPurchaseEvent(1, "USD", "p", "t");
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].event, "reauth");
  EXPECT_EQ(heard[1].event, "refresh");
  EXPECT_EQ(heard[2].event, "permission");
  for (const Heard& h : heard) EXPECT_EQ(h.error.err, 7);
}

TEST_F(AppleSignInPluginTest, AnAnswerAfterThePluginIsGoneIsDropped) {
  SignIn::AppleSignInPlatform::Instance().QueueSignIn(Credential("u4", false, false));
  {
    AppleSignInPlugin plugin(&dispatcher);
    plugin.Initialize();
    plugin.Login({});
  }
  Step(2);
  EXPECT_TRUE(heard.empty());
}

}  // namespace

}  // namespace apple_sign_in_plugin_test
