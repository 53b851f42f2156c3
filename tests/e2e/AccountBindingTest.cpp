// Account binding end to end in this process, against the loopback game
// server. Another device (the raw server client) plays under its own device
// login and binds the player's Facebook account. This device, with progress
// of its own, then binds the same Facebook account: the server answers that
// the account belongs to another player, so this device logs in as that
// player, the two saves conflict and the progress-choice window shows both
// (drawn, snapshot). Whichever copy the player picks ends up as the save of
// both devices: here, and on the server where the other device reads it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "account/AccountManager.h"
#include "account/AccountWindowsInstall.h"
#include "account/ChooseProgressController.h"
#include "account/SignInServices.h"
#include "account/social/SignInInstall.h"
#include "boot/SDKEventsHandler.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game_server/Accounts.h"
#include "platform/social/SocialSdk.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/SettleRequests.h"
#include "tools/GameServerClient.h"
#include "ui/UIManager.h"

namespace account_binding_test {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Account::AccountManager;
using CorvaneKit::Social::SocialSdk;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using GameServerTesting::RawClient;
using GameServerTesting::Reply;
using Json = nlohmann::json;

constexpr const char* kSecret = "binding-e2e-secret";
constexpr const char* kFacebookToken = "facebook-token-of-pat";
constexpr const char* kFacebookId = "2000200020002";
constexpr int kOtherDeviceLevel = 1030;
constexpr int kThisDeviceLevel = 1015;
constexpr int kOtherDeviceDiamonds = 40;
constexpr std::uint64_t kOtherDeviceVersion = 777;

class AccountBindingTest : public e2e::LoopbackLobbyFixture, public ::testing::WithParamInterface<bool> {
 protected:
  AccountBindingTest() : LoopbackLobbyFixture("binding", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Adaptra::InstallSocialPlugins();
    Adaptra::SDK::GetInstance().Initialize(false);
    CorvaneKit::Account::InstallSignInServices();
    Corvane::InstallAccountWindows();
    engine::GameObject* app = engine::GameObject::Create("GameMain", nullptr, true);
    engine::DontDestroyOnLoad(app);
    app->AddComponent<Corvane::SDKEventsHandler>();
    Step(2);  // the social SDK's start

    // The one Facebook account both devices sign in with.
    SocialSdk::Instance().SetUser({kFacebookId, "Pat", "pat@example.org"});
    SocialSdk::Instance().SetTokenText(kFacebookToken);
    server->Data().PutOutsideAccount(
        {"facebook", Loopback::TokenDigest(kFacebookToken), kFacebookId, "Pat", "pat@example.org"});
    other = std::make_unique<RawClient>(server->Port(), kSecret);
  }
  void TearDown() override {
    other.reset();
    CorvaneKit::Account::SignInServices::SetFacebook(nullptr);
    CorvaneKit::Account::SignInServices::SetApple(nullptr);
    LoopbackLobbyFixture::TearDown();
  }

  static StorageManager* Manager() { return StorageManager::Instance(); }
  static StorageCook& Cook() { return Manager()->GetStorage<StorageCook>(); }

  // The other device: logs in by its own device id, stores its progress as
  // its profile and binds the Facebook account. Returns its player id.
  std::uint64_t OtherDevicePlaysAndBinds() {
    Reply login = other->Send(GameServerTesting::DeviceLogin("other-device-of-pat", kSecret));
    EXPECT_EQ(login.code, 0) << login.errmsg;
    const auto session = login.As<P::SLogin>();
    otherToken = session.token();

    Json save = Json::parse(Manager()->ToJson());
    save["StorageCook"]["maxLevel"] = kOtherDeviceLevel;
    save["StorageCook"]["mergedDiamond"] = false;
    save["StorageCook"]["diamond"] = kOtherDeviceDiamonds;
    save["StorageCommon"]["updatedAt"] = 1766000000000.0;  // some days back
    P::CCreateProfile create;
    create.mutable_profile()->set_json(save.dump());
    create.mutable_profile()->set_version(kOtherDeviceVersion);
    Reply created = other->Send(create, otherToken, true);
    EXPECT_EQ(created.code, 0) << created.errmsg;

    P::CBindFacebook bind;
    bind.set_facebook_token(kFacebookToken);
    Reply bound = other->Send(bind, otherToken);
    EXPECT_EQ(bound.code, 0) << bound.errmsg;
    EXPECT_EQ(bound.As<P::SBindFacebook>().facebook_id(), kFacebookId);
    return session.player_id();
  }
  // The server's copy of the player, as the other device reads it.
  std::optional<int> OtherDeviceServerLevel() {
    P::CGetProfile get;
    get.set_old_version(0);
    Reply reply = other->Send(get, otherToken);
    if (reply.code != 0 && reply.code != P::PROFILE_VERSION_CONFLICTION_ERROR) return std::nullopt;
    const Json save = Json::parse(reply.As<P::SGetProfile>().profile().json(), nullptr, false);
    if (!save.is_object() || !save.contains("StorageCook")) return std::nullopt;
    return save["StorageCook"].value("maxLevel", 0);
  }
  static Corvane::ChooseProgressController* ChooseWindow() {
    for (auto& window : Corvane::UIManager::Instance()->mStackWindows)
      if (auto* choose = dynamic_cast<Corvane::ChooseProgressController*>(window.Get())) return choose;
    return nullptr;
  }
  static std::string ChooseProgressText(int level) { return Corvane::ChooseProgressController::LevelText(level); }

  std::unique_ptr<RawClient> other;
  std::string otherToken;
};

TEST_P(AccountBindingTest, BindingAnAccountOfAnotherDeviceEndsWithTheChosenSaveOnBoth) {
  const bool takeServerCopy = GetParam();
  const std::uint64_t otherPlayer = OtherDevicePlaysAndBinds();
  ASSERT_FALSE(HasFailure());

  // This device plays under its own device login first.
  Login();
  const std::uint64_t thisPlayer = AccountManager::Instance()->LoginResult()->player_id();
  ASSERT_NE(thisPlayer, otherPlayer);
  Cook().MaxLevel = kThisDeviceLevel;
  ASSERT_TRUE(StepUntil([] { return Json::parse(Manager()->ToJson())["StorageCook"]["maxLevel"] == kThisDeviceLevel; }));

  std::optional<bool> bound;
  AccountManager::Instance()->BindFacebook([&](bool ok) { bound = ok; });
  ASSERT_TRUE(StepUntil([] { return ChooseWindow() != nullptr; })) << "no progress choice after the switch";
  EXPECT_FALSE(bound.has_value()) << "the binding waits for the choice";
  EXPECT_EQ(AccountManager::Instance()->LoginResult()->player_id(), otherPlayer) << "logged in as the account's player";
  EXPECT_EQ(Cook().MaxLevel(), kThisDeviceLevel) << "nothing is replaced before the choice";

  Step(10);
  auto* window = ChooseWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ServerData.Level, kOtherDeviceLevel);
  EXPECT_EQ(window->LocalData.Level, kThisDeviceLevel);
  EXPECT_EQ(window->ServerData.DiamoNum, kOtherDeviceDiamonds);
  ExpectDrawn("choose_progress", window->gameObject(),
              {"40", ChooseProgressText(kOtherDeviceLevel), ChooseProgressText(kThisDeviceLevel)}, 4);

  (takeServerCopy ? window->view.ServerButton : window->view.LocalButton)->Press();
  ASSERT_TRUE(StepUntil([&] { return bound.has_value(); })) << "the binding never ended";
  EXPECT_EQ(bound, true);
  EXPECT_EQ(ChooseWindow(), nullptr) << "the window closed";
  EXPECT_TRUE(AccountManager::Instance()->HasBindFacebook());

  const int chosen = takeServerCopy ? kOtherDeviceLevel : kThisDeviceLevel;
  EXPECT_EQ(Cook().MaxLevel(), chosen) << "this device holds the chosen save";
  // The other device finds the chosen save on the server (uploaded within 30 s of game time when kept here).
  ASSERT_TRUE(StepUntil([&] { return OtherDeviceServerLevel() == chosen && !Manager()->SyncLock(); }))
      << "the server holds " << OtherDeviceServerLevel().value_or(-1) << ", not the chosen " << chosen;
  EXPECT_FALSE(Manager()->InConflict());
}

INSTANTIATE_TEST_SUITE_P(Choice, AccountBindingTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("ServerCopy") : std::string("ThisDevice");
                         });

}  // namespace

}  // namespace account_binding_test
