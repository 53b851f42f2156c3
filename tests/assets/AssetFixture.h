#pragma once
// A fresh world with the loopback game server serving a folder of files
// below "/res/", and the client's resource server address pointed at it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game_server/GameServer.h"
#include "sdk/settings/ConfigurationController.h"

namespace assettest {

namespace fs = std::filesystem;

struct SeenRequest {
  std::string method, file, range;
};

class ServedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server first: starting it may read the client's settings, which
    // the world reset below then drops, so they are read again pointed at it.
    char pattern[] = "/tmp/asset_server_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    serverDir = pattern;
    served = serverDir / "served";
    fs::create_directories(served / "android");
    Loopback::GameServer::Options options;
    options.settings.port = 0;
    options.settings.apiSecret = "test-only-secret";
    options.settings.databasePath = (serverDir / "server.sqlite").string();
    options.files.root = served.string();
    options.files.onRequest = [this](const std::string& m, const std::string& f, const std::string& r) {
      std::lock_guard guard(lock);
      seen.push_back({m, f, r});
    };
    options.files.cutAfter = [this](const std::string& f) -> std::optional<std::uint64_t> {
      std::lock_guard guard(lock);
      if (cutOnce.first == f) {
        cutOnce.first.clear();
        return cutOnce.second;
      }
      return std::nullopt;
    };
    std::string error;
    server = Loopback::GameServer::Create(std::move(options), error);
    ASSERT_TRUE(server) << error;
    port = server->Start();
    ASSERT_GT(port, 0);
    engine::World::Reset();
    base = engine::Application::PersistentDataPath() / "test_files";
    fs::create_directories(base);
    PointResourcesAt("http://127.0.0.1:" + std::to_string(port) + "/res/");
  }
  void TearDown() override {
    server.reset();
    engine::World::Reset();
    std::error_code ec;
    fs::remove_all(serverDir, ec);
  }

  // The client's resource server address (the shipped settings otherwise).
  void PointResourcesAt(const std::string& url) {
    // Read straight from the file: a cached copy would hide the one written below.
    std::ifstream in(engine::Resources::BuiltInRoot() / "Settings" / "ConfigurationController.json");
    auto settings = std::make_optional(nlohmann::json::parse(in, nullptr, false));
    ASSERT_FALSE(settings->is_discarded());
    (*settings)["version"] = "DEBUG";
    (*settings)["Res_Server_URL_Beta"] = url;
    const fs::path root = engine::Application::PersistentDataPath() / "downloaded";
    fs::create_directories(root / "Settings");
    std::ofstream(root / "Settings" / "ConfigurationController.json") << settings->dump(2);
    engine::Resources::SetDownloadedRoot(root);
    engine::Resources::UnloadUnusedAssets();
  }
  // The built-in version file, as a downloaded resource (searched first).
  void SetBuiltInVersionFile(const std::string& text) {
    const fs::path root = engine::Application::PersistentDataPath() / "downloaded";
    fs::create_directories(root / "versionfile");
    std::ofstream(root / "versionfile" / "Version.txt", std::ios::binary | std::ios::trunc) << text;
    engine::Resources::UnloadUnusedAssets();
  }

  static void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Steps frames until `done`, with a generous real-time limit.
  static bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  std::vector<SeenRequest> Seen(const std::string& file) {
    std::lock_guard guard(lock);
    std::vector<SeenRequest> out;
    for (const auto& r : seen)
      if (r.file == file) out.push_back(r);
    return out;
  }
  void CutNextGet(const std::string& file, std::uint64_t bytes) {
    std::lock_guard guard(lock);
    cutOnce = {file, bytes};
  }

  fs::path serverDir, base, served;
  std::unique_ptr<Loopback::GameServer> server;
  int port = -1;
  std::mutex lock;
  std::vector<SeenRequest> seen;
  std::pair<std::string, std::uint64_t> cutOnce;
};

}  // namespace assettest
