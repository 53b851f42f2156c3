#pragma once
// The lobby's main window against a loopback game server of the test's own
// (a fresh database in a scratch folder), with English texts and the window
// services connected as the boot connects them. `Login` logs in through the
// account manager.
#include <unistd.h>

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
#include "config/ConfigSources.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "game_server/GameServer.h"
#include "lobby/main/MainUIFixture.h"
#include "support/game/ClientSettings.h"
#include "ui/UIServices.h"

namespace e2e {

class LoopbackLobbyFixture : public mainuitest::MainUIFixture {
 protected:
  // `name` names the scratch folder and the device; `secret` is the server's.
  LoopbackLobbyFixture(std::string name, std::string secret) : name_(std::move(name)), secret_(std::move(secret)) {}

  void SetUp() override {
    std::string pattern = "/tmp/" + name_ + "_e2e.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Loopback::GameServer::Options options;
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = secret_;
    std::string error;
    server = Loopback::GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    ASSERT_GT(server->Start(), 0);

    MainUIFixture::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    // The reward tables' amount units read through the localization (as the boot connects it).
    Corvane::Config::SetTextLookup(
        [](const std::string& key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); });
    Corvane::ConnectUiServices();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // After the world's reset, before anything reads the client's settings.
  void BeforeBoot() override {
    testsupport::PointClientAtServer(server->Port(), secret_);
    engine::SystemInfo::SetDeviceUniqueIdentifier(name_ + "-e2e-" + std::to_string(getpid()));
  }
  void TearDown() override {
    Corvane::Config::SetTextLookup({});
    MainUIFixture::TearDown();
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void Login() {
    std::optional<bool> loggedIn;
    CorvaneKit::Account::AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);
  }

  // Steps frames until `done`; false after 30 s of real time (a busy machine).
  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::filesystem::path dir;
  std::unique_ptr<Loopback::GameServer> server;

 private:
  std::string name_;
  std::string secret_;
};

}  // namespace e2e
