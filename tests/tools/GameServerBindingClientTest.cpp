// The game client's binding against the loopback server in process: the
// account manager with the Facebook manager over this build's social SDK,
// whose posed token the server knows from its outside-account table.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "account/AccountManager.h"
#include "account/SignInServices.h"
#include "account/share/ShareSeams.h"
#include "account/social/SignInInstall.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "game_server/Accounts.h"
#include "game_server/GameServer.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "sdk/EventManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/engine/WorldTest.h"
#include "support/game/ClientSettings.h"

namespace game_server_binding_client_test {
using namespace CorvaneKit::Account;

using CorvaneKit::Social::SocialSdk;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

namespace {

constexpr const char* kSecret = "binding-client-secret";

class GameServerBindingClientTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    std::string pattern = "/tmp/binding_client.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Loopback::GameServer::Options options;
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    std::string error;
    server = Loopback::GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    ASSERT_GT(server->Start(), 0);
    server->Data().PutOutsideAccount(
        {"facebook", Loopback::TokenDigest("client-fb-token"), "fb-client", "Cleo", "cleo@example.com"});

    StartDevice("binding-device-1");
  }
  // A fresh client world, as on another device (the server stays).
  void StartDevice(const std::string& deviceId) {
    engine::World::Reset();
    WorldTest::SetUp();
    testsupport::PointClientAtServer(server->Port(), kSecret);
    engine::SystemInfo::SetDeviceUniqueIdentifier(deviceId);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
    Adaptra::InstallSocialPlugins();
    Adaptra::SDK::GetInstance().Initialize(false);
    InstallSignInServices();
    SocialSdk::Instance().SetTokenText("client-fb-token");
    // Whether a device's upload lands before the next login depends on how
    // many frames the requests take; a conflict that follows takes the
    // account's save, as the progress choice would.
    conflicts = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::ProfileConflictEvent>(
        [](CorvaneKit::ProfileConflictEvent& e) { StorageManager::Instance()->ResolveProfileConfict(e.ServerProfile, true); });
  }
  void TearDown() override {
    SignInServices::SetFacebook(nullptr);
    SignInServices::SetApple(nullptr);
    Corvane::ShareServices::SetFacebook(nullptr);
    WorldTest::TearDown();
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static AccountManager& M() { return *AccountManager::Instance(); }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Logs in by device id, or binds, and waits for the result.
  bool Run(const std::function<void(AccountManager::Callback)>& start) {
    std::optional<bool> result;
    start([&](bool ok) { result = ok; });
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); })) << "never ended";
    return result.value_or(false);
  }

  std::filesystem::path dir;
  std::unique_ptr<Loopback::GameServer> server;
  std::shared_ptr<CorvaneKit::EventFunctor<CorvaneKit::ProfileConflictEvent>> conflicts;
};

TEST_F(GameServerBindingClientTest, ASecondDeviceBindingTheSameAccountBecomesItsPlayer) {
  // The first device binds the Facebook account to its player.
  ASSERT_TRUE(Run([](auto done) { M().Login(done); }));
  const std::uint64_t first = Common().PlayerId();
  ASSERT_TRUE(Run([](auto done) { M().BindFacebook(done); }));
  EXPECT_EQ(Common().FacebookId(), "fb-client");
  EXPECT_EQ(Common().FacebookName(), "Cleo");

  // Another device: its own player first, then the same Facebook account.
  StartDevice("binding-device-2");
  ASSERT_TRUE(Run([](auto done) { M().Login(done); }));
  ASSERT_NE(Common().PlayerId(), first);
  ASSERT_TRUE(Run([](auto done) { M().BindFacebook(done); }));
  EXPECT_EQ(Common().PlayerId(), first) << "logged in as the account's player";
  EXPECT_TRUE(M().HasLogin());
  EXPECT_EQ(Common().FacebookId(), "fb-client");

  // Unbinding: the server and the sign-in service both let go.
  ASSERT_TRUE(Run([](auto done) { M().LogoutWithFacebook(done); }));
  EXPECT_EQ(Common().FacebookId(), "");
  EXPECT_EQ(Common().FacebookName(), "Cleo");
  EXPECT_FALSE(server->Data().BindingOf(first, "facebook"));
}

TEST_F(GameServerBindingClientTest, AFacebookTokenTheServerCannotCheckBindsNothing) {
  SocialSdk::Instance().SetTokenText("someone-elses-token");
  ASSERT_TRUE(Run([](auto done) { M().Login(done); }));
  const std::uint64_t player = Common().PlayerId();
  EXPECT_FALSE(Run([](auto done) { M().BindFacebook(done); }));
  EXPECT_EQ(Common().FacebookId(), "");
  EXPECT_EQ(Common().PlayerId(), player);
  EXPECT_TRUE(M().HasLogin()) << "the session stays";
  EXPECT_FALSE(M().LastErrorMessage().empty());
}

}  // namespace

}  // namespace game_server_binding_client_test
