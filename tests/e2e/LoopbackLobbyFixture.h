#pragma once
// The lobby's main window against a loopback game server of the test's own
// (a fresh database in a scratch folder), with English texts and the window
// services connected as the boot connects them. `Login` logs in through the
// account manager.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SnapshotCheck.h"
#include "protocol/activity.proto.h"
#include "account/AccountManager.h"
#include "config/ConfigSources.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/World.h"
#include "game_server/GameServer.h"
#include "lobby/main/MainUIFixture.h"
#include "sdk/Utils.h"
#include "support/game/ClientSettings.h"
#include "ui/UIServices.h"
#include "world/WorldTools.h"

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

  // The server's secret, which a client of this fixture's server signs with.
  const std::string& Secret() const { return secret_; }

  void Login() {
    std::optional<bool> loggedIn;
    CorvaneKit::Account::AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);
  }

  // The configuration text of `activityId` in the sample events file; empty
  // when the file has no such entry.
  static std::string SampleEventConfig(const std::string& activityId) {
    const auto file = nlohmann::json::parse(std::ifstream(build_paths::SampleEvents()), nullptr, false);
    if (file.is_discarded() || !file.contains("activities")) return {};
    for (const auto& a : file["activities"])
      if (a.value("activityId", "") == activityId) return a.value("config", "");
    return {};
  }
  // Puts an event on this fixture's server: started `startedAgoMs` ago,
  // running for a week, its reward period one day more.
  void PutRunningEvent(const std::string& id, const std::string& type, const std::string& config,
                       const std::string& subType = "", std::uint64_t startedAgoMs = 3'600'000) {
    const auto now = static_cast<std::uint64_t>(CorvaneKit::Utils::TotalMilliseconds());
    CorvaneKit::Network::API::Protocol::ResActivity e;
    e.set_activity_id(id);
    e.set_activity_type(type);
    e.set_start_time(now - startedAgoMs);
    e.set_end_time(now + 7 * 86'400'000ULL);
    e.set_reward_end_time(now + 8 * 86'400'000ULL);
    if (!subType.empty()) e.set_activity_sub_type(subType);
    e.set_config(config);
    server->Data().PutActivity({id, e.SerializeAsString(), true});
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

  // Draws the screen to `name`.png in the scratch folder and checks it shows
  // more than `minColours` colours, that every text under `window` is
  // localized and that each of `mustShow` is among them. <NAME>_SNAPSHOT_DIR
  // (the fixture's name in capitals) keeps a copy for a person to look at.
  void ExpectDrawn(const std::string& name, engine::GameObject* window, const std::vector<std::string>& mustShow,
                   std::size_t minColours) {
    const std::filesystem::path png = dir / (name + ".png");
    ASSERT_TRUE(engine::Screen::CaptureToFile(png));
    const auto colours = e2e::SnapshotColours(png);
    ASSERT_TRUE(colours.has_value());
    EXPECT_GT(*colours, minColours) << name << ": too few colours for a drawn window";
    std::string keepVariable;
    for (char c : name_) keepVariable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (const char* keep = std::getenv((keepVariable + "_SNAPSHOT_DIR").c_str()))
      std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    std::string texts;
    for (const std::string& text : Corvane::WorldTools::ShownTexts(window)) texts += text + " | ";
    EXPECT_EQ(texts.find("&key."), std::string::npos) << name << ": every text is localized: " << texts;
    for (const std::string& text : mustShow) EXPECT_NE(texts.find(text), std::string::npos) << text << " in " << texts;
  }

  std::filesystem::path dir;
  std::unique_ptr<Loopback::GameServer> server;

 private:
  std::string name_;
  std::string secret_;
};

}  // namespace e2e
