// The Apple sign-in manager over the real Sign in with Apple plug-in, on a
// device posed as an iPhone whose settings offer it: one pending receiver,
// an answer at once while signed in, and results on the main thread.
#include "account/social/AppleLoginManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountManager.h"
#include "account/SignInServices.h"
#include "account/share/ShareSeams.h"
#include "account/social/SignInInstall.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "platform/signin/AppleSignIn.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Account;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

namespace {

// Drives AppleLoginManager and AccountManager against the real plug-in, with the platform's
// answers queued in advance. SetUp poses the device and starts the plug-in, a test queues a
// credential or an error, calls a login, and then steps frames until the answer is delivered.
// Heard collects what a callback was given, how often it ran and on which thread, so a test can
// also prove that no call came. TearDown clears the services that were installed, because they
// outlive a single test.
struct Heard {
  int calls = 0;
  Adaptra::SDKError error;
  std::optional<Adaptra::UserInfo> user;
  std::thread::id thread;
};

// Builds both tokens from the user name, so a test can tell whose answer arrived: "user-1" gives
// "identity-of-user-1" and "code-of-user-1". The platform hands tokens over as bytes, hence the
// vectors.
SignIn::Credential Credential(const std::string& user) {
  SignIn::Credential c;
  c.user = user;
  const std::string identity = "identity-of-" + user, code = "code-of-" + user;
  c.identityToken = std::vector<std::uint8_t>(identity.begin(), identity.end());
  c.authorizationCode = std::vector<std::uint8_t>(code.begin(), code.end());
  return c;
}

class AppleLoginManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The settings that offer Sign in with Apple, as a downloaded resource.
    auto settings = engine::Resources::LoadJson(ConfigurationController::ConfigurationControllerPath);
    // The settings are dereferenced on the next line, so a failed load has to end SetUp here.
    ASSERT_TRUE(settings);
    (*settings)["iOSAddSignInWithApple"] = true;
    const auto root = engine::Application::PersistentDataPath() / "downloaded";
    std::filesystem::create_directories(root / "Settings");
    std::ofstream(root / "Settings" / "ConfigurationController.json") << settings->dump(2);
    // The edited copy must be on disk and its root registered before the services below start,
    // since they are meant to run under the setting that offers Apple sign-in.
    engine::Resources::SetDownloadedRoot(root);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    SignIn::AppleSignInPlatform::Instance().SetSupported(true);

    // Storage, plug-ins, SDK and sign-in services are brought up in this order; the assertion at
    // the end confirms that the Apple service exists before a test relies on it.
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<Storage::StorageCook>()});
    Adaptra::InstallSocialPlugins();
    Adaptra::SDK::GetInstance().Initialize(false);
    InstallSignInServices();
    ASSERT_NE(Adaptra::SDK::GetInstance().AppleLoginService(), nullptr) << "the plug-in started";
  }
  void TearDown() override {
    SignInServices::SetFacebook(nullptr);
    SignInServices::SetApple(nullptr);
    Corvane::ShareServices::SetFacebook(nullptr);
    WorldTest::TearDown();
  }
  static AppleLoginManager& A() { return *AppleLoginManager::Instance(); }
  // The returned callback shares ownership of the record, so an answer that comes late still
  // writes to live memory even if the test has dropped its own pointer.
  static AppleLoginManager::Callback Into(const std::shared_ptr<Heard>& heard) {
    return [heard](const std::string&, const std::optional<Adaptra::UserInfo>& user, const Adaptra::SDKError& error) {
      ++heard->calls;
      heard->user = user;
      heard->error = error;
      heard->thread = std::this_thread::get_id();
    };
  }
};

TEST_F(AppleLoginManagerTest, SignedInLoginAnswersAtOnceAndNeverCallsBack) {
  EXPECT_TRUE(A().IsCurrentPlatformSupported());
  EXPECT_TRUE(A().CanShowAppleLogin());
  SignIn::AppleSignInPlatform::Instance().QueueSignIn(Credential("user-1"));
  auto first = std::make_shared<Heard>();
  // An empty result means that the login is pending and the callback will carry the answer.
  EXPECT_FALSE(A().Login(Into(first)).has_value());
  Step(3);
  ASSERT_EQ(first->calls, 1);
  EXPECT_EQ(first->error.err, 0);
  ASSERT_TRUE(first->user);
  EXPECT_EQ(first->user->appleIdentityToken, "identity-of-user-1");
  EXPECT_TRUE(A().IsLoggedIn());

  auto second = std::make_shared<Heard>();
  // Nothing is queued for this second login: the manager answers from the record of the first one,
  // through the return value.
  auto record = A().Login(Into(second));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->appleAuthorizationCode, "code-of-user-1");
  Step(3);
  // The caller already has its answer, so a callback as well would make it handle one login twice.
  EXPECT_EQ(second->calls, 0);

  auto out = std::make_shared<Heard>();
  // Logging out does report through the callback, with error code 0 for success.
  A().LogOut(Into(out));
  Step();
  EXPECT_EQ(out->calls, 1);
  EXPECT_EQ(out->error.err, 0);
  EXPECT_FALSE(A().IsLoggedIn());
}

TEST_F(AppleLoginManagerTest, TheAccountManagerGetsTheTokenPairAndCancelsStayCancels) {
  SignIn::AppleSignInPlatform::Instance().QueueSignIn(SignIn::SignInError{1001, "cancelled"});
  int cancels = 0;
  std::optional<std::string> identity;
  // Both lambdas write to locals by reference, so the frames that deliver the answer must be
  // stepped before the test returns.
  AccountManager::Instance()->GetAppleToken([&](const std::string& id, const std::string&) { identity = id; },
                                            [&] { ++cancels; });
  Step(3);
  EXPECT_EQ(cancels, 1);
  // A cancelled login must not reach the success callback, not even with an empty token.
  EXPECT_FALSE(identity);

  SignIn::AppleSignInPlatform::Instance().QueueSignIn(Credential("user-2"));
  std::optional<std::string> code;
  // No cancel callback is passed this time. The earlier cancel must not block this request, which
  // gets the tokens of the newly queued credential.
  AccountManager::Instance()->GetAppleToken([&](const std::string& id, const std::string& c) {
    identity = id;
    code = c;
  });
  Step(3);
  EXPECT_EQ(identity, "identity-of-user-2");
  EXPECT_EQ(code, "code-of-user-2");
}

TEST_F(AppleLoginManagerTest, ResultsReportedOnAnotherThreadArriveOnTheMainThread) {
  // Queued so that the plug-in has a late answer of its own, which competes with the one reported
  // from the other thread.
  SignIn::AppleSignInPlatform::Instance().QueueSignIn(SignIn::SignInError{1001, "cancelled"});
  auto heard = std::make_shared<Heard>();
  A().Login(Into(heard));  // its own answer waits for the plug-in's frame step
  Adaptra::UserInfo user;
  user.appleIdentityToken = "posed";
  std::thread reporter([&] {
    Adaptra::SDK::GetInstance().AppleLoginDispatcher()->ProcessLoginOver("Apple", user, Adaptra::SDKError(0, 0, ""));
  });
  // Joining first makes the zero below meaningful: the report has been made in full, yet the
  // callback has not run on the reporting thread.
  reporter.join();
  EXPECT_EQ(heard->calls, 0);
  Step(3);
  // Two answers were produced, the posed one and the queued cancel, but the first delivery uses up
  // the pending receiver, so the count stays at one.
  ASSERT_EQ(heard->calls, 1) << "the later answer finds no receiver";
  EXPECT_EQ(heard->thread, std::this_thread::get_id());
  EXPECT_EQ(heard->user->appleIdentityToken, "posed");
}

}  // namespace
