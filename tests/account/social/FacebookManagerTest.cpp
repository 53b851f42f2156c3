// The Facebook sign-in manager over the real social-login plug-in and this
// build's social SDK: one pending sign-in receiver, Graph errors that mean a
// revoked token, friend lists (also from other threads and past a held
// queue lock) and what requests and shares hand to the SDK.
#include "account/social/FacebookManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountManager.h"
#include "account/SignInServices.h"
#include "account/share/ShareSeams.h"
#include "account/social/AppleLoginManager.h"
#include "account/social/SignInInstall.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/SDKEvents.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Account;
using CorvaneKit::Social::SocialSdk;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

namespace {

// What a sign-in callback was told. calls tells silence from an answer and reveals a second one,
// and thread shows where the callback ran.
struct FacebookManagerHeard {
  int calls = 0;
  Adaptra::SDKError error;
  std::optional<Adaptra::UserInfo> user;
  std::thread::id thread;
};

class FacebookManagerTest : public testsupport::WorldTest {
 protected:
  // Storage, the social plug-ins and the sign-in services are set up anew for each test, and the
  // final step lets the SDK start before the test body runs. Prompts are counted from the event
  // bus, which is the only trace the manager leaves when it asks the player to sign in again.
  void SetUp() override {
    WorldTest::SetUp();
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<Storage::StorageCook>()});
    Adaptra::InstallSocialPlugins();
    Adaptra::SDK::GetInstance().Initialize(false);
    InstallSignInServices();
    Step();  // the social SDK's start
    prompts = 0;
    promptSubscription = EventManager::Instance().Subscribe<ReauthFacebookAccessTokenComfirmEvent>(
        [this](ReauthFacebookAccessTokenComfirmEvent&) { ++prompts; });
  }
  // These services are reached through static setters and would outlive the fixture, so they are
  // cleared before the base class takes the world down.
  void TearDown() override {
    SignInServices::SetFacebook(nullptr);
    SignInServices::SetApple(nullptr);
    Corvane::ShareServices::SetFacebook(nullptr);
    WorldTest::TearDown();
  }
  static FacebookManager& F() { return *FacebookManager::Instance(); }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  // The callback shares ownership of the record, so an answer that comes late still writes to live
  // memory. A second answer overwrites the first but raises calls.
  static FacebookManager::Callback Into(const std::shared_ptr<FacebookManagerHeard>& heard) {
    return [heard](const std::string&, const std::optional<Adaptra::UserInfo>& user, const Adaptra::SDKError& error) {
      ++heard->calls;
      heard->user = user;
      heard->error = error;
      heard->thread = std::this_thread::get_id();
    };
  }
  // The friends' data can be read: a bound account with a live token.
  static void FriendsReadable() {
    // All three conditions matter: the bound id, the active token and the data access that has not
    // lapsed. The table of friend cases takes away one at a time.
    Common().FacebookId = "fb-me";
    AndroidNative::SetAnswer("isFaceBookAccessTokenActive", true);
    AndroidNative::SetAnswer("isFacebookDataAccessExpired", false);
  }
  // For conditions another thread brings about. It runs no frames, so it cannot be used to wait
  // for something that is delivered in Step. The limit of 30 seconds turns a hang into a failure.
  static bool WaitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  int prompts = 0;
  std::shared_ptr<void> promptSubscription;
};

TEST_F(FacebookManagerTest, LoginWhileSignedInAnswersAtOnceAndNeverCallsBack) {
  auto first = std::make_shared<FacebookManagerHeard>();
  // An empty return means that the answer will come through the callback; a value means it is
  // already there.
  EXPECT_FALSE(F().Login(Into(first)).has_value());
  Step(2);
  ASSERT_EQ(first->calls, 1);
  EXPECT_EQ(first->error.err, 0);
  ASSERT_TRUE(first->user);
  EXPECT_FALSE(first->user->userToken.empty());
  EXPECT_TRUE(F().IsLoggedIn());

  auto second = std::make_shared<FacebookManagerHeard>();
  // The record comes back directly, and the callback passed in is dropped.
  auto record = F().Login(Into(second));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->userToken, first->user->userToken);
  // Frames in which a wrongly kept callback would have had time to run.
  Step(3);
  EXPECT_EQ(second->calls, 0);
  EXPECT_EQ(SocialSdk::Instance().LoginRequests().size(), 1u) << "no second sign-in";
}

TEST_F(FacebookManagerTest, OfTwoSignInsOnlyTheSecondReceiverHears) {
  auto first = std::make_shared<FacebookManagerHeard>(), second = std::make_shared<FacebookManagerHeard>();
  // There is one place for a waiting receiver, so the second call replaces the first before any
  // answer has arrived.
  F().Login(Into(first));
  F().Login(Into(second));
  Step(3);
  EXPECT_EQ(first->calls, 0);
  EXPECT_EQ(second->calls, 1) << "the first answer goes to the one pending receiver; the next finds none";
}

TEST_F(FacebookManagerTest, SignInResultsFromAnotherThreadArriveOnTheMainThread) {
  // Keeps the SDK from answering, so the receiver is still waiting when the thread below reports a
  // result.
  SocialSdk::Instance().QueueLoginAnswer(SocialSdk::Answer::NoResult);
  auto heard = std::make_shared<FacebookManagerHeard>();
  F().Login(Into(heard));
  Adaptra::UserInfo user;
  user.userToken = "posed-token";
  std::thread reporter([&] {
    // Error code 0 means success, so this reports a completed sign-in with the token set above.
    Adaptra::SDK::GetInstance().loginDispatcher()->ProcessLoginOver("FaceBook", user, Adaptra::SDKError(0, 0, ""));
  });
  // Joining first makes the next check certain: the report has been made in full, and the callback
  // still has not run.
  reporter.join();
  EXPECT_EQ(heard->calls, 0) << "nothing runs on the reporting thread";
  Step();
  ASSERT_EQ(heard->calls, 1);
  // The callback ran inside Step, on the thread that called it.
  EXPECT_EQ(heard->thread, std::this_thread::get_id());
  EXPECT_EQ(heard->user->userToken, "posed-token");
}

TEST_F(FacebookManagerTest, GraphErrorsThatMeanARevokedToken) {
  struct Case {
    const char* name;
    std::string raw;
    // Goes into ReauthFacebookAccessTokenCareCode, which decides whether the error type is enough
    // or the codes must match as well.
    bool careCode;
    int prompts;
  };
  // With the codes cared about, the OAuth type prompts only together with 190 and 460, so sub-code
  // 458 or a missing one stays silent. With them not cared about, the same body without a sub-code
  // does prompt. Bodies that are not JSON or have no error object must be passed over without a
  // prompt.
  const std::vector<Case> cases = {
      {"190/460", R"({"error":{"type":"OAuthException","code":190,"error_subcode":460}})", true, 1},
      {"any letter case", R"({"error":{"type":"OAUTHEXCEPTION","code":190,"error_subcode":460}})", true, 1},
      {"codes as text", R"({"error":{"type":"oauthexception","code":"190","error_subcode":"460"}})", true, 1},
      {"sub-code 458", R"({"error":{"type":"OAuthException","code":190,"error_subcode":458}})", true, 0},
      {"no sub-code", R"({"error":{"type":"OAuthException","code":190}})", true, 0},
      {"no sub-code, codes not cared about", R"({"error":{"type":"OAuthException","code":190}})", false, 1},
      {"another type", R"({"error":{"type":"GraphMethodException","code":100}})", false, 0},
      {"no error object", R"({"data":[]})", false, 0},
      {"not JSON", "<html>bad gateway</html>", false, 0},
      {"error that is not an object", R"({"error":"x"})", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter belongs to the fixture and would otherwise add up over the rows.
    prompts = 0;
    F().ReauthFacebookAccessTokenCareCode = c.careCode;
    Social::GraphResult result;
    // Set in every row, so the rows without a prompt are decided by the raw body and not by the
    // lack of an error.
    result.error = "graph failed";
    result.rawResult = c.raw;
    F().CheckGraphAPIError(result);
    EXPECT_EQ(prompts, c.prompts);
  }
}

TEST_F(FacebookManagerTest, FriendsWhoPlay) {
  auto& sdk = SocialSdk::Instance();
  sdk.SetFriends({{"f1", "Ann", "https://pic/1", 50, 40, false}, {"f2", "Bo", "https://pic/2", 60, 60, true}});
  // A sign-in nobody listens to; an empty callback is accepted.
  F().Login({});
  Step(2);
  struct Case {
    const char* name;
    std::function<void()> given;
    // Zero and nothing differ: zero means the action was called with an empty list, so a waiting
    // caller can go on.
    std::optional<std::size_t> friends;  // nothing: the action is never called
    int prompts;
  };
  // Most failures still answer with an empty list. The inactive token is the exception: the player
  // is asked to sign in again and the action stays uncalled. A revoked token reported by Graph
  // does both, prompting and answering empty.
  const std::vector<Case> cases = {
      {"no bound account: empty at once", [] {}, 0, 0},
      {"readable", [] { FriendsReadable(); }, 2, 0},
      {"token inactive: the prompt only",
       [] {
         FriendsReadable();
         AndroidNative::SetAnswer("isFaceBookAccessTokenActive", false);
       },
       std::nullopt, 1},
      {"data access lapsed and not renewed",
       [] {
         FriendsReadable();
         AndroidNative::SetAnswer("isFacebookDataAccessExpired", true);
       },
       0, 0},
      {"graph error",
       [&] {
         FriendsReadable();
         // Makes the SDK fail a Graph request, so the sign-in and the local token checks still
         // pass and the failure comes from the query itself.
         sdk.QueueGraphAnswer(SocialSdk::Answer::Fail);
       },
       0, 0},
      {"graph answers a revoked token",
       [&] {
         FriendsReadable();
         sdk.SetGraphErrorReply(R"({"error":{"type":"OAuthException","code":190,"error_subcode":460}})");
         sdk.QueueGraphAnswer(SocialSdk::Answer::Fail);
       },
       0, 1},
      {"reply that is not JSON",
       [&] {
         FriendsReadable();
         sdk.SetGraphReply("me/friends?fields=id,name,picture", {false, "", "not json"});
       },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts unbound, and a row that needs the account binds it through FriendsReadable.
    // That also puts both native answers back to their good values after a row has changed one.
    Common().FacebookId = "";
    prompts = 0;
    c.given();
    // Stays empty unless the action is called, which an empty vector could not show.
    std::optional<std::vector<FacebookFriendInfoModel>> got;
    F().GetFBFriendInGame([&](const std::vector<FacebookFriendInfoModel>& friends) { got = friends; });
    Step(4);
    EXPECT_EQ(prompts, c.prompts);
    if (!c.friends) {
      EXPECT_FALSE(got.has_value());
      // There is no list to measure when the action was rightly left uncalled.
      continue;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->size(), *c.friends);
    // The revoked-token body must not stay behind, or a later failing query would prompt as well.
    sdk.SetGraphErrorReply("");
  }
  // The readable case's models, in the reply's order.
  FriendsReadable();
  // Replaces the unreadable reply the last row left for this query. The second entry writes its
  // keys in another letter case and leaves out the sizes.
  SocialSdk::Instance().SetGraphReply("me/friends?fields=id,name,picture",
                                      {false, "", R"({"data":[{"id":"f1","name":"Ann","picture":{"data":)"
                                                  R"({"height":50,"width":40,"is_silhouette":false,"url":"u1"}}},)"
                                                  R"({"ID":"f2","NAME":"Bo","Picture":{"Data":{"Url":"u2"}}}]})"});
  std::vector<FacebookFriendInfoModel> got;
  F().GetFBFriendInGame([&](const std::vector<FacebookFriendInfoModel>& friends) { got = friends; });
  Step(3);
  ASSERT_EQ(got.size(), 2u);
  // The numbers are height then width, so 50 and 40 would reveal a swap.
  EXPECT_EQ(got[0], (FacebookFriendInfoModel{"f1", "Ann", "u1", 50, 40, false}));
  // Missing sizes and a missing silhouette flag become 0, 0 and false; the friend is kept all the
  // same.
  EXPECT_EQ(got[1], (FacebookFriendInfoModel{"f2", "Bo", "u2", 0, 0, false})) << "keys in any letter case";
  EXPECT_EQ(sdk.GraphQueries().back(), "me/friends?fields=id,name,picture");
}

TEST_F(FacebookManagerTest, InvitableFriendsNeedABoundAccount) {
  SocialSdk::Instance().SetInvitableFriends({{"i1", "Cy", "u", 1, 1, false}});
  F().Login({});
  Step(2);
  int calls = 0;
  // Signing in is not enough. Without a bound account this call stays silent, unlike
  // GetFBFriendInGame, which answers with an empty list.
  F().GetFBFriendInvitable([&](const std::vector<FacebookFriendInfoModel>&) { ++calls; });
  Step(3);
  EXPECT_EQ(calls, 0) << "nothing without a bound account";
  FriendsReadable();
  std::vector<FacebookFriendInfoModel> got;
  F().GetFBFriendInvitable([&](const std::vector<FacebookFriendInfoModel>& friends) { got = friends; });
  Step(3);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Id, "i1");
  // This query starts with a slash, while the one for friends who play does not.
  EXPECT_EQ(SocialSdk::Instance().GraphQueries().back(), "/me/invitable_friends?fields=id,name,picture");
}

// A friend list handed over from another thread while a slow frame holds the
// queue's lock past the wait is kept and delivered on a later frame.
TEST_F(FacebookManagerTest, QueuedResultsFromOtherThreadsAreNeverDropped) {
  // Two flags pass control between the threads: locked says that the lock is held, and release
  // lets the holder go.
  std::atomic<bool> locked{false}, release{false};
  std::thread slowFrame([&] {
    F().ActionQueueLock().EnterWriteLock();
    locked = true;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    F().ActionQueueLock().ExitWriteLock();
  });
  // The worker must not start before the lock is held, or its action would be queued without any
  // wait and the test would prove nothing.
  ASSERT_TRUE(WaitFor([&] { return locked.load(); }));
  std::vector<std::thread::id> ranOn;
  std::atomic<bool> queued{false};
  std::thread worker([&] {
    // The action records the thread it runs on, so the end of the test can tell delivery on a
    // frame from a run on the worker.
    F().QueueAction([&] { ranOn.push_back(std::this_thread::get_id()); });
    queued = true;
  });
  worker.join();  // returns once the wait for the lock gave up
  EXPECT_TRUE(queued);
  Step();  // the frame cannot take the lock either
  // With the lock still held, the frame returns without running the action instead of blocking on
  // it.
  EXPECT_TRUE(ranOn.empty());
  release = true;
  // Joined before the next frame, so the lock is certainly free when that frame tries to take it.
  slowFrame.join();
  Step();
  // Exactly one run: the action was neither lost when the wait gave up nor queued twice.
  ASSERT_EQ(ranOn.size(), 1u) << "kept and delivered";
  EXPECT_EQ(ranOn[0], std::this_thread::get_id());
}

TEST_F(FacebookManagerTest, RequestsAndSharesReachTheSdk) {
  auto& sdk = SocialSdk::Instance();
  F().Login({});
  Step(2);
  // The result is false whether or not a post went out, so the number of posts is what tells the
  // two calls apart.
  EXPECT_FALSE(F().SendRequest({"id-1", "id-2"}));
  EXPECT_FALSE(F().SendRequest({})) << "no recipient: nothing sent";
  ASSERT_EQ(sdk.GraphPosts().size(), 1u);
  EXPECT_EQ(sdk.GraphPosts()[0].query, "id-1/apprequests") << "only the first id";
  EXPECT_EQ(sdk.GraphPosts()[0].form, (std::map<std::string, std::string>{{"action_type", "SEND"}, {"message", "Come play"}}));
  // Ids end up in the query path, so each dot becomes %2E and each slash %2F. Left as they are,
  // these characters would lead the post to another Graph path than the apprequests of one id.
  F().SendRequest({"../me/feed"});
  EXPECT_EQ(sdk.GraphPosts().back().query, "%2E%2E%2Fme%2Ffeed/apprequests") << "an id stays one path segment";

  EXPECT_TRUE(F().AppRequest("Join me"));
  ASSERT_EQ(sdk.AppRequests().size(), 1u);
  EXPECT_EQ(sdk.AppRequests()[0].message, "Join me");
  // No recipient is named when only a message is given.
  EXPECT_TRUE(sdk.AppRequests()[0].to.empty());

  // Of the six values, the link, name, description and picture are checked in what the SDK
  // receives; the caption and the media text are not compared.
  EXPECT_TRUE(F().FeedShare("https://link", "Name", "Caption", "Description", "https://pic", "media"));
  ASSERT_EQ(sdk.ShareLinks().size(), 1u);
  EXPECT_EQ(sdk.ShareLinks()[0].contentUrl, "https://link");
  EXPECT_EQ(sdk.ShareLinks()[0].contentTitle, "Name");
  EXPECT_EQ(sdk.ShareLinks()[0].contentDescription, "Description");
  EXPECT_EQ(sdk.ShareLinks()[0].photoUrl, "https://pic");

  AndroidNative::SetAnswer("FBMessagerShare", true);
  EXPECT_TRUE(F().MessangerShare("l", "i", "p", "t", "s", "b"));
  // Here the native call itself fails instead of answering false. The manager has to turn that
  // into a plain false and not let the failure reach the caller.
  AndroidNative::SetFailure("FBMessagerShare", "no Messenger");
  EXPECT_FALSE(F().MessangerShare("l", "i", "p", "t", "s", "b")) << "a failing bridge is a failed share";
  Step(2);
}

TEST_F(FacebookManagerTest, TheAccountManagerSignsInAndOutThroughTheManagers) {
  std::optional<std::string> token;
  // Goes through the account manager and not the Facebook manager, which shows that the installed
  // sign-in service leads to the same manager F returns.
  AccountManager::Instance()->GetFacebookToken([&](const std::string& t, int) { token = t; });
  Step(3);
  ASSERT_TRUE(token);
  EXPECT_FALSE(token->empty());
  EXPECT_TRUE(F().IsLoggedIn());

  // Empty until the callback runs, then true only if no error came with it, so a missing answer
  // and a failed sign-out both fail the check below.
  std::optional<bool> signedOut;
  SignInServices::Facebook().LogOut(
      [&](const std::optional<FacebookSignIn::User>&, const std::optional<SignInError>& error) { signedOut = !error; });
  Step(2);
  EXPECT_EQ(signedOut, true);
  EXPECT_FALSE(F().IsLoggedIn());
  // The sign-out reached the SDK and did not merely clear the manager's own state.
  EXPECT_EQ(SocialSdk::Instance().LogOuts(), 1);
}

TEST_F(FacebookManagerTest, AppleAnswersWhereItIsNotOffered) {
  AppleLoginManager& apple = *AppleLoginManager::Instance();
  EXPECT_FALSE(apple.IsCurrentPlatformSupported());
  EXPECT_FALSE(apple.CanShowAppleLogin());
  auto heard = std::make_shared<FacebookManagerHeard>();
  // On an unsupported platform the callback still comes, with an error code other than 0, so a
  // caller waiting for the result is not left hanging.
  apple.Login(Into(heard));
  Step();
  ASSERT_EQ(heard->calls, 1) << "a sign-in that cannot start still answers";
  EXPECT_NE(heard->error.err, 0);

  // Support alone is enough to offer the button while no Apple account is bound; the next lines
  // bind one and the offer goes away although the platform is still supported.
  SignIn::AppleSignInPlatform::Instance().SetSupported(true);
  EXPECT_TRUE(apple.CanShowAppleLogin());
  Common().AppleAccountId = "apple-1";
  EXPECT_FALSE(apple.CanShowAppleLogin()) << "already bound";
}

}  // namespace
