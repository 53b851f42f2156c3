#pragma once
// Runs the game executable to its end with its standard output and error
// kept in files, for the end-to-end tests that check exit codes and
// messages. The wait is bounded; a run past the limit is killed and reads as
// not ended.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildPaths.h"

extern char** environ;

namespace e2e {

struct GameRun {
  std::optional<int> code;  // nothing: it did not end within the limit
  std::string out, err;
  // Both streams, for failure messages.
  std::string Both() const { return "--- stdout\n" + out + "--- stderr\n" + err; }
};

inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& dir,
                       std::chrono::seconds limit = std::chrono::seconds(240)) {
  GameRun run;
  std::filesystem::create_directories(dir);
  const std::string outPath = (dir / "stdout.txt").string(), errPath = (dir / "stderr.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string program = build_paths::GameExecutable();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!spawned) return run;
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (true) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  run.out = ReadWhole(outPath);
  run.err = ReadWhole(errPath);
  return run;
}

}  // namespace e2e
