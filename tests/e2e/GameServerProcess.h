#pragma once
// The game server executable on a free port of a scratch folder, with its
// shipped development settings and the built bundles, and the settings
// override that points the game at it (as scripts/play.sh does). `RunGame`
// runs the game executable with that override and collects its output.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"

namespace e2e {

// The sample events file without the entries of `activityType` (e.g. "14",
// the candy event, which takes every level while it runs), written as
// `name` in the test's temporary folder; its path.
inline std::string SampleEventsWithout(const std::string& activityType, const std::string& name) {
  std::ifstream in(build_paths::SampleEvents());
  nlohmann::json events = nlohmann::json::parse(in, nullptr, false);
  if (events.is_object() && events.contains("activities") && events["activities"].is_array()) {
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& entry : events["activities"])
      if (entry.value("activityType", "") != activityType) kept.push_back(entry);
    events["activities"] = kept;
  }
  const std::string path = testing::TempDir() + name;
  std::ofstream(path) << events.dump();
  return path;
}

class GameServerProcessTest : public ::testing::Test {
 protected:
  // What a run of the game printed and how it ended.
  struct Run {
    std::string output;
    std::optional<int> status;
  };

  // `serverArgs` go to the server after the test's own (e.g. "--activities FILE").
  explicit GameServerProcessTest(std::string name, std::vector<std::string> serverArgs = {})
      : name_(std::move(name)), serverArgs_(std::move(serverArgs)) {}

  void SetUp() override {
    std::string pattern = "/tmp/" + name_ + "_e2e.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::vector<std::string> args{"--settings", build_paths::ServerSettings(), "--port", "0", "--db", ServerDatabase().string(),
                                  "--resources", build_paths::BundlesDir()};
    args.insert(args.end(), serverArgs_.begin(), serverArgs_.end());
    server = std::make_unique<ChildProcess>(build_paths::ServerExecutable(), args);
    port = ListeningPort(*server, std::chrono::seconds(30));
    ASSERT_GT(port, 0) << "the game server did not start";
    std::ofstream(dir / "override.json") << "{ \"API_Server_URL_Beta\": \"http://127.0.0.1:" << port
                                         << "\", \"Res_Server_URL_Beta\": \"http://127.0.0.1:" << port << "/res/\" }\n";
  }
  void TearDown() override {
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::filesystem::path ServerDatabase() const { return dir / "server.sqlite"; }
  std::string DataDir() const { return (dir / "data").string(); }

  // Runs the game to its end (a generous limit for a busy machine).
  Run RunGame(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(100)) {
    ChildProcess game(build_paths::GameExecutable(), args, {"GAME_SECRETS=" + (dir / "override.json").string()});
    Run run;
    EXPECT_TRUE(game.Started());
    while (auto line = game.ReadLine(limit)) run.output += *line + "\n";
    run.status = game.Wait(limit);
    return run;
  }

  // The save map texts of the server's profiles (read-only, beside the running server).
  std::vector<std::string> ServerProfiles() const {
    std::vector<std::string> profiles;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ServerDatabase().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 10000);
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT json FROM profiles", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
          profiles.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return profiles;
  }

  std::filesystem::path dir;
  std::unique_ptr<ChildProcess> server;
  int port = 0;

 private:
  std::string name_;
  std::vector<std::string> serverArgs_;
};

}  // namespace e2e
