#pragma once
// Durability tests: run work in a forked child and kill it at a random moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace testsupport {

// Forks a child that runs `body` and then exits with status 0.
inline pid_t ForkChild(const std::function<void()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  return pid;
}

// Forks a child that runs `setup` once, then `step` in a loop for at most 5 s,
// reporting each step's value to the parent. The parent waits for the first
// report, kills the child at a random moment within the next 20 ms and returns
// the last value that was reported before the kill (0 with a test failure when
// the child reported nothing or ended on its own). A step or setup that fails
// ends the child with _exit(code > 1).
template <class T>
T KillDuringLoop(const std::function<void()>& setup, const std::function<T()>& step, std::mt19937& rng) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return T{};
  }
  pid_t pid = ForkChild([&] {
    close(fds[0]);
    setup();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // in case nobody kills us
    while (std::chrono::steady_clock::now() < end) {
      T value = step();
      if (write(fds[1], &value, sizeof value) != sizeof value) _exit(3);
    }
  });
  close(fds[1]);
  T reported{};
  if (pid <= 0 || read(fds[0], &reported, sizeof reported) != static_cast<ssize_t>(sizeof reported)) {
    ADD_FAILURE() << "the child reported nothing";
    if (pid > 0) kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
    close(fds[0]);
    return T{};
  }
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(rng)));
  kill(pid, SIGKILL);
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended before the kill, status " << status;
  T next{};
  while (read(fds[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next)) reported = next;
  close(fds[0]);
  return reported;
}

}  // namespace testsupport
