// The sign-in package stand-in: answers are held until the manager's Update,
// a credential carries only what was asked for, credential states per user.
#include "platform/signin/AppleSignIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine/WorldTest.h"

using namespace CorvaneKit::SignIn;

namespace {

// Drives sign-in requests through AppleAuthManager against answers prepared on the
// AppleSignInPlatform singleton. A request runs no callback by itself; Update delivers what is
// waiting, so each test makes its requests, calls Update and then checks what the callbacks
// stored.
class AppleSignInTest : public testsupport::WorldTest {};

TEST_F(AppleSignInTest, AnswersArriveOnlyThroughUpdate) {
  auto& platform = AppleSignInPlatform::Instance();
  Credential credential;
  credential.user = "u1";
  credential.email = "a@b.c";
  PersonName name;
  name.givenName = "Ada";
  name.familyName = "Lovelace";
  credential.fullName = name;
  platform.QueueSignIn(credential);

  AppleAuthManager manager;
  std::vector<Credential> got;
  LoginArgs args;
  // The queued credential has both a name and an e-mail, but the options ask for the name alone,
  // so the e-mail must be dropped on the way.
  args.options = kIncludeFullName;
  // The callback holds got by reference and runs later, so got has to live until Update.
  manager.LoginWithAppleId(args, [&](const Credential& c) { got.push_back(c); }, {});
  EXPECT_TRUE(got.empty());
  manager.Update();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].fullName->Formatted(), "Ada Lovelace");
  EXPECT_FALSE(got[0].email) << "the e-mail was not asked for";
}

TEST_F(AppleSignInTest, WithoutAnAnswerTheSignInIsCancelled) {
  AppleAuthManager manager;
  // Starts at 0, so 1001 can only have come through the error callback.
  int code = 0;
  manager.LoginWithAppleId({}, {}, [&](const SignInError& e) { code = e.code; });
  manager.Update();
  EXPECT_EQ(code, 1001);
}

TEST_F(AppleSignInTest, CredentialStatesAreAnsweredPerUser) {
  auto& platform = AppleSignInPlatform::Instance();
  platform.SetCredentialState("known", CredentialState::Authorized);
  AppleAuthManager manager;
  std::vector<CredentialState> states;
  manager.GetCredentialState("known", [&](CredentialState s) { states.push_back(s); }, {});
  manager.GetCredentialState("other", [&](CredentialState s) { states.push_back(s); }, {});
  manager.Update();
  // Answers keep the order of the requests. A user with no state set gets NotFound through the
  // success callback, not an error.
  EXPECT_EQ(states, (std::vector<CredentialState>{CredentialState::Authorized, CredentialState::NotFound}));
  EXPECT_EQ(platform.CredentialChecks(), (std::vector<std::string>{"known", "other"}));
}

}  // namespace
