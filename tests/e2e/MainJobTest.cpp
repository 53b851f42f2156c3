// The main job as a player runs it: the game server executable on a free port
// with its shipped development settings, and the game executable pointed at it
// through a settings override. The game must log in, create its server profile
// and report the sync; a second run of the same installation logs in again
// with its stored token and finds the server up to date.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "support/game/LoopbackApiServer.h"

namespace main_job_test {

namespace {

namespace fs = std::filesystem;

class MainJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_main_job.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    server = std::make_unique<e2e::ChildProcess>(
        build_paths::ServerExecutable(),
        std::vector<std::string>{"--settings", build_paths::ServerSettings(), "--port", "0", "--db", (dir / "server.sqlite").string(),
                                 "--resources", build_paths::BundlesDir()});
    port = e2e::ListeningPort(*server, std::chrono::seconds(30));
    ASSERT_GT(port, 0) << "the game server did not start";
    // The same server answers the game's requests and serves its resources.
    std::ofstream(dir / "override.json") << "{ \"API_Server_URL_Beta\": \"http://127.0.0.1:" << port
                                         << "\", \"Res_Server_URL_Beta\": \"http://127.0.0.1:" << port << "/res/\" }\n";
  }
  void TearDown() override {
    server.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Runs the game until it prints `until` (then ends it as the system would,
  // which saves and syncs like a closed window) or for at most `seconds`, and
  // returns everything it printed.
  std::string RunGame(const std::string& until, const char* seconds, std::vector<std::string> extra = {},
                      const std::string& overrideFile = "override.json") {
    // The player taps Play on the login screen, which logs in.
    std::vector<std::string> args{"--seconds", seconds, "--data", (dir / "data").string(), "--play"};
    args.insert(args.end(), extra.begin(), extra.end());
    e2e::ChildProcess game(build_paths::GameExecutable(), args, {"GAME_SECRETS=" + (dir / overrideFile).string()});
    EXPECT_TRUE(game.Started());
    const std::string output = e2e::ReadUntilEnd(game, until, std::chrono::seconds(60));
    EXPECT_EQ(game.Wait(std::chrono::seconds(60)), 0) << output;
    return output;
  }

  fs::path dir;
  std::unique_ptr<e2e::ChildProcess> server;
  int port = 0;
};

TEST_F(MainJobTest, GameLogsInCreatesItsProfileAndReportsTheSync) {
  // Each run ends once it printed what the test waits for; the span is only a
  // cap for a game that never gets there.
  std::string first = RunGame("server profile holds version", "120");
  EXPECT_NE(first.find("account logged in"), std::string::npos) << first;
  EXPECT_NE(first.find("login and profile sync done"), std::string::npos) << first;
  EXPECT_NE(first.find("server profile holds version"), std::string::npos) << first;
  EXPECT_NE(first.find("; logged in; save version"), std::string::npos) << first;

  // The same installation again: the stored token logs in, nothing is lost.
  std::string second = RunGame("account logged in", "120");
  EXPECT_NE(second.find("account logged in"), std::string::npos) << second;
  EXPECT_EQ(second.find("login failed"), std::string::npos) << second;
}

TEST_F(MainJobTest, OfflineGameWithAStoredTokenSendsNothing) {
  std::string first = RunGame("login and profile sync done", "120");
  ASSERT_NE(first.find("login and profile sync done"), std::string::npos) << first;

  // The same installation, offline, pointed at a server that records every
  // request, with the push sockets switched on: logged in by its stored token,
  // the game would open them at the first reconnect, 8 seconds in.
  testsupport::LoopbackApiServer watcher("unused");
  std::ofstream(dir / "watched.json") << "{ \"API_Server_URL_Beta\": \"" << watcher.Url()
                                      << "\", \"Socket_IO_Enabled\": true, \"Server_Notification_Enabled\": true }\n";
  std::string offline = RunGame("", "10", {"--offline"}, "watched.json");
  EXPECT_EQ(watcher.CallCount(), 0u) << offline;
}

}  // namespace

}  // namespace main_job_test
