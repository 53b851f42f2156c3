/*
 * SetUp points the client at a loopback server and installs the two fake sign-in services and a
 * Loading state factory; TearDown takes those static hooks out again before the fixture goes. In
 * between, a test scripts a fake's user or error, opens a window or taps a button, and lets Step
 * or Settle run the frames. It then checks the windows, loadingEntries, or the events read back
 * from the analytics queue. The fakes and loadingEntries are fixture members, so the installed
 * hooks work on the very objects the test reads.
 */
#pragma once
// The social windows against an empty save: the level boot (analytics, the
// sample tables), English texts, a Loading state that records its entries,
// fake sign-in services whose answers each test sets, and helpers that read
// the game events queued for analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/SignInServices.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "protocol/Protocol.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/ClientSettings.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/QueuedAnalytics.h"
#include "support/game/SceneRecorders.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace invitetest {

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Account::AppleSignIn;
using CorvaneKit::Account::FacebookSignIn;
using CorvaneKit::Account::SignInError;

struct FakeFacebook : FacebookSignIn {
  std::optional<User> user;
  std::optional<SignInError> error;
  int logins = 0;
  // Independent of error and of Login, so a test can script a login that fails while a user is
  // still known.
  std::optional<User> GetUserInfo() override { return user; }
  void Login(Callback cb) override {
    ++logins;
    // A set error wins over a set user, and with neither set the callback gets nullopt twice. The
    // callback runs before Login returns, so the answer itself needs no frame.
    error ? cb(std::nullopt, error) : cb(user, std::nullopt);
  }
};

struct FakeApple : AppleSignIn {
  std::optional<User> user;
  std::optional<SignInError> error;
  int logins = 0;
  // Fixed to true, so the answer does not depend on the machine the tests run on.
  bool IsCurrentPlatformSupported() override { return true; }
  std::optional<User> GetUserInfo() override { return user; }
  void Login(Callback cb) override {
    ++logins;
    error ? cb(std::nullopt, error) : cb(user, std::nullopt);
  }
};

// SentGameEvents fills this by position, so the field order matters: data1 and status are both
// strings and would swap without a compile error.
struct SentEvent {
  BiEventRM9::GameEventType type;
  std::string data1, status;
  bool isAuto = false;
};

class InviteFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The client reads its server settings once, at its first request.
    server = std::make_unique<testsupport::LoopbackApiServer>("secret");
    // The port comes from the server object, so the server is made first; both sides are given the
    // same secret string.
    testsupport::PointClientAtServer(server->Port(), "secret");
    testsupport::BootLevelServices(0);
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    // The factory captures this and hands out a pointer to loadingEntries, so it must not outlive
    // the fixture; TearDown replaces it with nullptr.
    SceneFsm::SetStateFactory(SceneType::Loading,
                              [this] { return std::make_unique<testsupport::RecordingLoading>(&loadingEntries); });
    engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
    CorvaneKit::Account::SignInServices::SetFacebook(facebook);
    CorvaneKit::Account::SignInServices::SetApple(apple);
  }
  // The hooks come out while the fixture's members are still alive, then the world goes, and the
  // server last, so it is still there while the world is torn down.
  void TearDown() override {
    CorvaneKit::Account::SignInServices::SetFacebook(nullptr);
    CorvaneKit::Account::SignInServices::SetApple(nullptr);
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    WorldTest::TearDown();
    server.reset();
  }

  // The scripted game server with a logged-in account; each test adds its answers.
  testsupport::LoopbackApiServer& StartServer() {
    // The server has been up since SetUp, so this only adds the login: a hand-made SLogin goes
    // straight to the account manager, and no login answer has to be scripted.
    CorvaneKit::Network::API::Protocol::SLogin login;
    login.set_token("token");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
    return *server;
  }
  // The downloaded resource root (searched first), which holds the server settings.
  static std::filesystem::path DownloadedRoot() { return engine::Application::PersistentDataPath() / "downloaded"; }
  // Requests carried through, their results delivered in frames without game time.
  static void Settle() {
    // A failed ASSERT here returns from Settle only, and the calling test runs on; the same holds
    // for the one in Tap.
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(2, 0);
  }

  // Returns the loaded storage itself, not a copy, so a test can write a field such as FacebookId
  // in place. The pointer is dereferenced as it comes, so the storage must be loaded first.
  static CorvaneKit::Storage::StorageCommon& Common() {
    return *CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  }

  // Reading does not empty the queue, so each call returns what has been queued so far and counts
  // grow over a test. Messages without a game event are skipped.
  static std::vector<SentEvent> SentGameEvents() {
    std::vector<SentEvent> events;
    for (const auto& message : testsupport::QueuedRm9Events())
      if (message.has_game_event())
        events.push_back({message.game_event().game_event_type(), message.game_event().data1(),
                          message.game_event().status(), message.game_event().is_auto()});
    return events;
  }
  // Keeps the queue's order, so back() is the latest event of that type.
  static std::vector<SentEvent> EventsOf(BiEventRM9::GameEventType type) {
    std::vector<SentEvent> out;
    for (const auto& e : SentGameEvents())
      if (e.type == type) out.push_back(e);
    return out;
  }
  static std::vector<BiEventRM9::GameEventType> EventTypes() {
    std::vector<BiEventRM9::GameEventType> out;
    for (const auto& e : SentGameEvents()) out.push_back(e.type);
    return out;
  }

  // A null window gives null, as a path that leads nowhere does, so the result can go straight
  // into Shown.
  static engine::Transform* Find(engine::Component* window, const std::string& path) {
    return window ? window->gameObject()->transform()->Find(path) : nullptr;
  }
  // In all three overloads a null object counts as not shown, so false does not tell a hidden
  // object from a mistyped path. An inactive parent also makes the answer false.
  static bool Shown(engine::Transform* t) { return t && t->gameObject()->ActiveInHierarchy(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
  static bool Shown(engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
  // A tap on the button at `path`, then the frames that run its action.
  static void Tap(engine::Component* window, const std::string& path) {
    engine::Transform* t = Find(window, path);
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << "no button at " << path;
    // Presses the component directly; whether the button is shown is not checked, so a test that
    // cares asks Shown first.
    button->Press();
    Step(2);
  }
  static bool IsOpen(const std::string& path) { return Corvane::UIManager::Instance()->IsWindowOpen(path); }

  std::shared_ptr<FakeFacebook> facebook = std::make_shared<FakeFacebook>();
  std::shared_ptr<FakeApple> apple = std::make_shared<FakeApple>();
  std::vector<ObjectArray> loadingEntries;
  std::unique_ptr<testsupport::LoopbackApiServer> server;
};

}  // namespace invitetest
