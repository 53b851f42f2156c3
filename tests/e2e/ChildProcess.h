#pragma once
// A program of the build run as a child process with a pipe on its standard
// output, for the end-to-end tests. The child is stopped (SIGTERM, then
// SIGKILL) when the object goes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

class ChildProcess {
 public:
  // `env` entries ("NAME=value") are added to this process's environment.
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env = {}) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStore = env;
    // A name given in `env` replaces this process's entry of that name (the
    // first entry of a name is the one a program reads).
    auto given = [&](const char* entry) {
      const std::string_view text(entry);
      const std::string_view name = text.substr(0, text.find('='));
      for (const auto& e : envStore)
        if (std::string_view(e).substr(0, e.find('=')) == name) return true;
      return false;
    };
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
      if (!given(*e)) envp.push_back(*e);
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out = fds[0];
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  ~ChildProcess() {
    if (pid > 0 && !exited) {
      kill(pid, SIGTERM);
      if (!Wait(std::chrono::seconds(5))) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
    if (out >= 0) close(out);
  }

  bool Started() const { return pid > 0; }

  // Asks the child to end as the system would (SIGTERM).
  void Terminate() {
    if (pid > 0 && !exited) kill(pid, SIGTERM);
  }

  // The next whole line of output; nothing when none came within `limit` or
  // the output ended.
  std::optional<std::string> ReadLine(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (out >= 0 && std::chrono::steady_clock::now() < end) {
      if (auto nl = buffered.find('\n'); nl != std::string::npos) {
        std::string line = buffered.substr(0, nl);
        buffered.erase(0, nl + 1);
        return line;
      }
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      char chunk[512];
      ssize_t n = read(out, chunk, sizeof chunk);
      if (n <= 0) break;
      buffered.append(chunk, static_cast<size_t>(n));
    }
    return std::nullopt;
  }

  // Waits for the child to end; its exit status, when it ended within `limit`.
  std::optional<int> Wait(std::chrono::milliseconds limit) {
    if (exited) return status;
    // Asks at least once, so a limit of 0 tells whether it has ended.
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
      int s = 0;
      if (waitpid(pid, &s, WNOHANG) == pid) {
        exited = true;
        status = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
        return status;
      }
      if (std::chrono::steady_clock::now() >= end) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (true);
    return std::nullopt;
  }

  pid_t pid = -1;

 private:
  int out = -1;
  std::string buffered;
  bool exited = false;
  int status = 0;
};

// Everything the child prints until its output ends (each line within
// `lineLimit`); once a line holds `marker`, the child is asked to end as the
// system would (SIGTERM), so a run lasts as long as the machine needs to get
// there, never a fixed span of real time.
inline std::string ReadUntilEnd(ChildProcess& child, const std::string& marker, std::chrono::milliseconds lineLimit) {
  std::string output;
  while (auto line = child.ReadLine(lineLimit)) {
    output += *line + "\n";
    if (!marker.empty() && line->find(marker) != std::string::npos) child.Terminate();
  }
  return output;
}

// The port of the game server's "listening on 127.0.0.1:<port>" line; 0 when
// none came within `limit`.
inline int ListeningPort(ChildProcess& server, std::chrono::milliseconds limit) {
  const std::string prefix = "listening on 127.0.0.1:";
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    auto line = server.ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()));
    if (!line) return 0;
    if (line->rfind(prefix, 0) == 0) return std::stoi(line->substr(prefix.size()));
  }
  return 0;
}

}  // namespace e2e
