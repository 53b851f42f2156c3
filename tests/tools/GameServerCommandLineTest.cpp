// The game_server executable and its settings file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildPaths.h"
#include "game_server/Settings.h"
#include "tools/GameServerClient.h"

// Checks the settings parser in process, then runs the real executable as a child process and
// watches it from outside. The child prints its address on standard output, which is read through
// a pipe to learn the port; a raw client then talks to it, and a signal ends it. Bad arguments are
// judged by the exit code alone.
extern char** environ;

namespace game_server_command_line_test {
using namespace GameServerTesting;

namespace {

// Reached by going two levels up from the fixtures directory, so moving that directory breaks the
// path. The executable tests start from this file too, and the secret they send must match the one
// in it.
const std::string kExampleSettings = std::string(build_paths::TestFixturesDir()) + "/../../tools/game_server/settings.example.json";

TEST(GameServerSettings, ExampleUsesTheClientsDevelopmentSecretAndPort) {
  std::string error;
  auto settings = Loopback::LoadSettings(kExampleSettings, error);
  ASSERT_TRUE(settings) << error;
  std::ifstream file(std::string(build_paths::ResourcesDir()) + "/Settings/ConfigurationController.json");
  const auto client = nlohmann::json::parse(file);
  EXPECT_EQ(settings->apiSecret, client.at("API_Server_Secret_Beta").get<std::string>());
  // The whole URL is compared as text, so a different host spelling or a trailing slash on the
  // client's side fails as well as another port.
  EXPECT_EQ("http://127.0.0.1:" + std::to_string(settings->port), client.at("API_Server_URL_Beta").get<std::string>());
}

TEST(GameServerSettings, ParsesValuesAndRefusesBadOnes) {
  std::string error;
  auto full = Loopback::ParseSettings(
      R"({"port":0,"database":"x.db","apiSecret":"s","tokenLifetimeSeconds":5,"refreshTokenLifetimeSeconds":50})",
      error);
  ASSERT_TRUE(full) << error;
  EXPECT_EQ(full->port, 0);
  EXPECT_EQ(full->databasePath, "x.db");
  // The file gives seconds and the settings hold milliseconds: 5 becomes 5000.
  EXPECT_EQ(full->tokenLifetimeMs, 5000);
  EXPECT_EQ(full->refreshTokenLifetimeMs, 50'000);

  for (const char* bad : {"", "[]", R"({"port":1})", R"({"apiSecret":""})", R"({"apiSecret":"s","port":70000})",
                          R"({"apiSecret":"s","port":"80"})", R"({"apiSecret":"s","database":""})",
                          R"({"apiSecret":"s","tokenLifetimeSeconds":0})",
                          R"({"apiSecret":"s","refreshTokenLifetimeSeconds":1.5})"}) {
    // Cleared each round so that the message must come from this text.
    error.clear();
    EXPECT_FALSE(Loopback::ParseSettings(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// The executable, started with a pipe on its standard output.
class Process {
 public:
  // Starts the child with the pipe's write end as its standard output and discards its error
  // output.
  explicit Process(const std::vector<std::string>& args) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // These pointers borrow the strings in args, which need to live only until the spawn call
    // returns. The list starts with the program path and must end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(build_paths::ServerExecutable()));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid, build_paths::ServerExecutable(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its copy of the write end, or reading would not report end of file
    // after the child exits.
    close(fds[1]);
    out = fds[0];
  }
  ~Process() {
    // A set exit code means that the child was already reaped, and its pid may by now belong to
    // another process, so it must not be signalled.
    if (pid > 0 && !exitCode) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    close(out);
  }

  // The first line on standard output, within `limit`.
  std::string ReadLine(std::chrono::milliseconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{out, POLLIN, 0};
      // Waits in slices of 50 ms so that the time limit is checked even while the child is silent.
      if (poll(&p, 1, 50) <= 0) continue;
      char c;
      // Reads one byte at a time, which leaves everything after the newline in the pipe. End of
      // file or an error also ends the line, so the result may be partial or empty.
      if (read(out, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }
  // The exit code, waiting at most `limit`; none when it did not exit normally.
  std::optional<int> Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        // A child killed by a signal gives -1, which differs from any real exit code and still
        // marks it as reaped.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitCode;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

  pid_t pid = -1;
  int out = -1;
  std::optional<int> exitCode;
};

class GameServerCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/game_server_cli.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(GameServerCommandLine, ListensOnAnEphemeralPortAndStopsOnSignals) {
  for (int signal : {SIGTERM, SIGINT}) {
    // Each round gets a new database name, so the existence check below can't be met by the file
    // of the round before.
    const std::string db = (dir / ("db" + std::to_string(signal))).string();
    Process server({"--settings", kExampleSettings, "--port", "0", "--db", db});
    const std::string line = server.ReadLine(std::chrono::seconds(30));
    ASSERT_EQ(line.rfind("listening on 127.0.0.1:", 0), 0u) << line;
    const int port = std::stoi(line.substr(line.find(':') + 1));
    ASSERT_GT(port, 0);

    RawClient client(port, "DEV-ONLY-beta-api-secret");
    Reply login = client.Send(DeviceLogin("cli-device", "DEV-ONLY-beta-api-secret"));
    EXPECT_EQ(login.code, 0) << login.errmsg;
    EXPECT_TRUE(std::filesystem::exists(db)) << "--db chooses the database";

    kill(server.pid, signal);
    // Exit code 0 shows that the server handled the signal and shut down by itself; dying from it
    // would give -1.
    EXPECT_EQ(server.Wait(std::chrono::seconds(30)), 0) << "signal " << signal;
  }
}

TEST_F(GameServerCommandLine, RefusesBadArguments) {
  const std::string missing = (dir / "missing.json").string();
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--port", "0"}, {"--settings"}, {"--settings", missing}, {"--settings", kExampleSettings, "--port", "x"},
           {"--settings", kExampleSettings, "--port", "65536"}, {"--settings", kExampleSettings, "--verbose", "1"}}) {
    Process server(args);
    // A server that wrongly accepted its arguments would keep running until the limit, yield no
    // exit code and fail here; the destructor then kills it. Port 65536 is one above the highest
    // valid port.
    EXPECT_EQ(server.Wait(std::chrono::seconds(30)), 2) << ::testing::PrintToString(args);
  }
}

}  // namespace

}  // namespace game_server_command_line_test
