// A person at the window: the game in `--window` on a virtual display, driven
// by real pointer clicks from outside the process (the X server's own input),
// agrees to the consent window and presses Play on the login screen, and the
// first level starts. Skipped where the machine has no virtual display tools.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "engine/BuildPaths.h"

namespace window_click_test {

namespace {

using namespace std::chrono_literals;

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kXdotool = "/usr/bin/xdotool";

class WindowClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kXvfb) || !std::filesystem::exists(kXdotool))
      GTEST_SKIP() << "no virtual display (Xvfb, xdotool): scripts/setup.sh installs them";
    dir = std::filesystem::temp_directory_path() / ("window_click_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A display number of this run only. A lock file means another server has
    // it; two runs may pick the same free number at once, so the display is
    // ours only once its lock file names our server's process.
    int n = 90 + getpid() % 400;
    for (int tries = 0;; ++tries, ++n) {
      ASSERT_LT(tries, 40) << "no free display for the virtual display server";
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (std::filesystem::exists(lock)) continue;
      display = ":" + std::to_string(n);
      server.emplace(kXvfb, std::vector<std::string>{display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
      ASSERT_TRUE(server->Started());
      if (LockNames(lock, server->pid)) break;
      server.reset();
    }
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (Xdotool({"getmouselocation"}) != 0) {
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "the virtual display did not come up";
      std::this_thread::sleep_for(100ms);
    }
  }

  // Whether the lock file of a display names the process `pid` (waits a while
  // for the server to write it).
  static bool LockNames(const std::string& lock, pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
      std::ifstream in(lock);
      long owner = 0;
      if (in >> owner) return owner == static_cast<long>(pid);
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  void TearDown() override {
    game.reset();
    server.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  // Runs xdotool on the virtual display; its exit status (-1: it did not end).
  int Xdotool(const std::vector<std::string>& args, std::string* output = nullptr) {
    e2e::ChildProcess tool(kXdotool, args, {"DISPLAY=" + display});
    if (!tool.Started()) return -1;
    std::string text;
    while (auto line = tool.ReadLine(20s)) text += *line + "\n";
    if (output) *output = text;
    return tool.Wait(20s).value_or(-1);
  }

  // The game's window id, once it is mapped. The window system may replace
  // the first window the game makes (the drawing surface can need a window of
  // another kind), so the newest visible one is taken, and each click asks
  // again rather than keep an id that may be gone.
  std::string GameWindow(std::chrono::seconds limit = 120s) {
    std::string ids;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (Xdotool({"search", "--onlyvisible", "--pid", std::to_string(game->pid)}, &ids) == 0) {
        while (!ids.empty() && ids.back() == '\n') ids.pop_back();
        if (!ids.empty()) return ids.substr(ids.rfind('\n') + 1);
      }
      // The game's lines meanwhile, for the report of a failure.
      if (auto line = game->ReadLine(200ms)) output += *line + "\n";
    }
    return {};
  }

  // What a failure report says of the game: its lines so far and whether it ended.
  std::string GameReport() {
    const auto status = game->Wait(0ms);
    return "the game " + (status ? "ended with status " + std::to_string(*status) : std::string("still runs")) +
           "; its lines:\n" + output;
  }

  // Clicks at a point given as fractions of the game window's width and height.
  void Click(double fx, double fy) {
    const std::string window = GameWindow(20s);
    if (window.empty()) return;
    std::string geometry;
    if (Xdotool({"getwindowgeometry", "--shell", window}, &geometry) != 0) return;
    auto value = [&](const std::string& key) {
      const auto at = geometry.find(key + "=");
      return at == std::string::npos ? 0 : std::stoi(geometry.substr(at + key.size() + 1));
    };
    const int x = static_cast<int>(value("WIDTH") * fx), y = static_cast<int>(value("HEIGHT") * fy);
    Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
  }

  // Reads the game's lines until one holds `marker`; clicks at (fx, fy) every
  // few lines' wait meanwhile (a click before the button shows does nothing).
  // The game's output read so far, when the marker came.
  std::optional<std::string> ClickUntil(double fx, double fy, const std::string& marker) {
    const auto end = std::chrono::steady_clock::now() + 300s;
    auto nextClick = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
      if (fx >= 0 && std::chrono::steady_clock::now() >= nextClick) {
        Click(fx, fy);
        nextClick = std::chrono::steady_clock::now() + 3s;
      }
      if (auto line = game->ReadLine(500ms)) {
        output += *line + "\n";
        if (line->find(marker) != std::string::npos) return output;
      }
    }
    ADD_FAILURE() << "no \"" << marker << "\"; " << GameReport();
    return std::nullopt;
  }

  std::filesystem::path dir;
  std::string display;
  std::string output;  // the game's lines read so far
  std::optional<e2e::ChildProcess> server, game;
};

TEST_F(WindowClickTest, TwoClicksOnAgreeAndPlayReachTheFirstLevel) {
  game.emplace(build_paths::GameExecutable(),
               std::vector<std::string>{"--offline", "--window", "--data", (dir / "data").string(), "--seconds", "900"},
               std::vector<std::string>{"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"});
  ASSERT_TRUE(game->Started());
  ASSERT_FALSE(GameWindow().empty()) << "the game's window did not show; " << GameReport();
  // The consent window's Agree button, then the login screen's Play button.
  ASSERT_TRUE(ClickUntil(0.5, 0.708, "loading: start-of-run check"));
  ASSERT_TRUE(ClickUntil(-1, -1, "scene state Login (LoginScene)"));
  ASSERT_TRUE(ClickUntil(0.5, 0.781, "scene state Loading (LoginScene)"));
  ASSERT_TRUE(ClickUntil(-1, -1, "scene state Game (GameScene)"));
}

}  // namespace

}  // namespace window_click_test
