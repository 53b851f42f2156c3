// End to end: the game executable taps Play on the login screen against a
// loopback game server in this process, which counts the requests. One login
// asks the config hub's segmentation request once and starts the persona sync
// and upload once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ChildProcess.h"
#include "engine/BuildPaths.h"
#include "game_server/GameServer.h"
#include "game_server/Settings.h"

namespace login_requests_test {

namespace {

namespace fs = std::filesystem;

class LoginRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_login_requests.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::string error;
    auto settings = Loopback::LoadSettings(build_paths::ServerSettings(), error);
    ASSERT_TRUE(settings) << error;
    Loopback::GameServer::Options options;
    options.settings = *settings;
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.resourceRoot = build_paths::BundlesDir();
    options.log = [this](std::string_view line) {
      std::lock_guard guard(lock);
      for (const char* name : {"CLogin", "CGetSegmentationConfig", "CGetPersonas", "CUpdatePersonas"})
        if (line.find(std::string(" ") + name + " ") != std::string_view::npos) ++counts[name];
    };
    server = Loopback::GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    const int port = server->Start();
    ASSERT_GT(port, 0);
    std::ofstream(dir / "override.json") << "{ \"API_Server_URL_Beta\": \"http://127.0.0.1:" << port
                                         << "\", \"Res_Server_URL_Beta\": \"http://127.0.0.1:" << port << "/res/\" }\n";
  }
  void TearDown() override {
    server.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  int Count(const char* name) {
    std::lock_guard guard(lock);
    return counts[name];
  }

  fs::path dir;
  std::unique_ptr<Loopback::GameServer> server;
  std::mutex lock;
  std::map<std::string, int> counts;
};

TEST_F(LoginRequestsTest, APlayLoginAsksForTheGroupsAndSyncsThePersonaOnce) {
  // The player taps Play; the game runs on a few seconds past the login's
  // profile sync (the requests of the login all leave in the login's frame).
  e2e::ChildProcess game(build_paths::GameExecutable(),
                         {"--seconds", "60", "--data", (dir / "data").string(), "--play"},
                         {"GAME_SECRETS=" + (dir / "override.json").string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  bool synced = false, terminated = false;
  std::chrono::steady_clock::time_point end{};
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < limit) {
    auto line = game.ReadLine(std::chrono::milliseconds(500));
    if (line) output += *line + "\n";
    if (line && !synced && line->find("login and profile sync done") != std::string::npos) {
      synced = true;
      // The requests of the login left in its frame, before the profile's
      // reply; a doubled one has had ample time to arrive 3 s later.
      end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    }
    if (synced && !terminated && std::chrono::steady_clock::now() > end) {
      game.Terminate();
      terminated = true;
    }
    if (!line && game.Wait(std::chrono::milliseconds(0))) break;
  }
  ASSERT_TRUE(game.Wait(std::chrono::seconds(60)).has_value()) << output;
  ASSERT_TRUE(synced) << output;
  EXPECT_EQ(Count("CLogin"), 1) << output;
  EXPECT_EQ(Count("CGetSegmentationConfig"), 1) << "the logged-out request of the first loading fails in the client";
  EXPECT_EQ(Count("CGetPersonas"), 1);
  EXPECT_EQ(Count("CUpdatePersonas"), 1);
}

}  // namespace

}  // namespace login_requests_test
