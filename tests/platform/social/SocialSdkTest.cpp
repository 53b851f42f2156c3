// The social SDK stand-in: logins end as told, on a later frame; a successful
// login holds a token with the permissions granted so far; graph requests
// answer the logged-in user's fields.
#include "platform/social/SocialSdk.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Social;

namespace {

// Runs logins and graph requests against the SocialSdk singleton and collects the callbacks'
// results. Callbacks wait for Step, while the tokens can be read as soon as a login call returns.
class SocialSdkTest : public testsupport::WorldTest {};

TEST_F(SocialSdkTest, LoginAnswersComeOnALaterFrameAsTold) {
  auto& sdk = SocialSdk::Instance();
  // Two answers are queued for three logins. They are used up in order, and the third login,
  // finding none left, succeeds.
  sdk.QueueLoginAnswer(SocialSdk::Answer::Cancel);
  sdk.QueueLoginAnswer(SocialSdk::Answer::NoResult);
  std::vector<std::string> outcomes;
  auto record = [&](const LoginResult* r) {
    // A null result is a possible outcome, so it is tested before anything is read through the
    // pointer.
    outcomes.push_back(!r ? "none" : r->cancelled ? "cancelled" : !r->error.empty() ? "failed" : "ok");
  };
  sdk.LogInWithReadPermissions({"public_profile"}, record);
  sdk.LogInWithReadPermissions({"public_profile"}, record);
  sdk.LogInWithReadPermissions({"public_profile"}, record);
  EXPECT_TRUE(outcomes.empty());
  Step();
  EXPECT_EQ(outcomes, (std::vector<std::string>{"cancelled", "none", "ok"}));
  EXPECT_TRUE(sdk.IsLoggedIn());
}

TEST_F(SocialSdkTest, PermissionsAccumulateAndLimitedLoginKeepsTheNonce) {
  auto& sdk = SocialSdk::Instance();
  sdk.LogInWithReadPermissions({"public_profile", "email"}, {});
  sdk.LogInWithPublishPermissions({"publish_actions"}, {});
  // Read without a Step in between: the second login has already added its permission behind the
  // two from the first.
  EXPECT_EQ(sdk.CurrentAccessToken()->permissions,
            (std::vector<std::string>{"public_profile", "email", "publish_actions"}));
  sdk.LogInWithLimited({"public_profile"}, "n0nce123", {});
  EXPECT_EQ(sdk.CurrentAuthenticationToken()->nonce, "n0nce123");
  EXPECT_EQ(sdk.LoginRequests().back().kind, LoginKind::Limited);
}

TEST_F(SocialSdkTest, GraphAnswersNeedALogin) {
  auto& sdk = SocialSdk::Instance();
  std::vector<GraphResult> results;
  auto keep = [&](const GraphResult* r) { results.push_back(*r); };
  // Asked before the login. It fails even though the user is logged in by the time Step delivers
  // the answer, so the outcome is fixed when the request is made.
  sdk.GraphGet("/me?fields=name,id,email,picture", keep);
  sdk.SetUser({"42", "Name", "e@x.y"});
  sdk.LogInWithReadPermissions({"public_profile"}, {});
  sdk.GraphGet("/me?fields=name,id,email,picture", keep);
  Step();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[0].error.empty());
  // rawResult is JSON text; its fields come from the user given to SetUser.
  auto reply = nlohmann::json::parse(results[1].rawResult);
  EXPECT_EQ(reply["name"], "Name");
  EXPECT_EQ(reply["email"], "e@x.y");
}

}  // namespace
