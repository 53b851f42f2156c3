#pragma once
// The world progress fixture with a resource server: the loopback file server
// serves bundles of the remote version "1_0_1" and the client's resource
// address points at it. Bundles are published into a group of the remote
// version record; the local record starts with every group empty, so each
// published bundle needs an update until it is downloaded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildPaths.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/platform/LoopbackFileServer.h"
#include "world/ProgressFixture.h"
#include "world/download/RestaurantDownloadingListener.h"

namespace downloadtest {

namespace fs = std::filesystem;
using namespace Corvane;
using CorvaneKit::Asset::AssetBundleInfo;
using CorvaneKit::Asset::DownloadManager;
using CorvaneKit::Asset::VersionInfo;
using CorvaneKit::Asset::VersionItemInfo;
using CorvaneKit::Asset::VersionManager;

inline constexpr const char* kVersion = "1_0_1";

// Every report of a download, in order.
class RecordingListener : public RestaurantDownloadingListener {
 public:
  void Prepare2Download(bool isDownloadingStarter) override {
    calls.push_back(isDownloadingStarter ? "prepare-starter" : "prepare");
  }
  void OnDownloadVersionFileFailed() override { calls.push_back("version-failed"); }
  void OnDownloadResFailed() override { calls.push_back("res-failed"); }
  void OnDownloadFinished() override { calls.push_back("finished"); }
  void OnDownloading(float rate) override { rates.push_back(rate); }
  // The reports that end a download.
  std::vector<std::string> Endings() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c != "prepare" && c != "prepare-starter") out.push_back(c);
    return out;
  }
  std::vector<std::string> calls;
  std::vector<float> rates;
};

class DownloadFixture : public worldtest::ProgressFixture {
 protected:
  void BeforeBoot() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    PointResourcesAt(server.Url("/res/"));
    VersionManager::SetVersionCodeSource([] { return std::string("7"); });
  }
  void SetUp() override {
    ProgressFixture::SetUp();
    // Downloads exist for a game that reads bundles; said here so that no
    // earlier test's way of reading files carries over.
    ReadBundles();
    local = std::make_shared<VersionInfo>();
    local->Version = "1_0_0";
    remote = std::make_shared<VersionInfo>();
    remote->Version = kVersion;
    for (const char* group : {"MapRes", "WorldRes", "ShareRes"}) {
      local->Add(group, std::make_shared<VersionItemInfo>());
      remote->Add(group, std::make_shared<VersionItemInfo>());
    }
  }
  void TearDown() override {
    VersionManager::SetVersionCodeSource(nullptr);
    CorvaneKit::Asset::FilePathTools::SetUseAssetBundleSource(nullptr);
    ProgressFixture::TearDown();
  }

  // The client's resource server address (the shipped settings otherwise).
  static void PointResourcesAt(const std::string& url) {
    std::ifstream in(engine::Resources::BuiltInRoot() / "Settings" / "ConfigurationController.json");
    auto settings = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(settings.is_discarded());
    settings["version"] = "DEBUG";
    settings["Res_Server_URL_Beta"] = url;
    const fs::path root = engine::Application::PersistentDataPath() / "downloaded";
    fs::create_directories(root / "Settings");
    std::ofstream(root / "Settings" / "ConfigurationController.json") << settings.dump(2);
    engine::Resources::SetDownloadedRoot(root);
    engine::Resources::UnloadUnusedAssets();
  }

  static std::string Md5Of(const std::string& s) {
    return CorvaneKit::Asset::AssetUtils::Md5Hex({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
  }
  static std::string BodyOf(const std::string& name) { return "bundle bytes of " + name + std::string(300, 'x'); }
  static std::string Served(const std::string& name) { return std::string("/res/android/") + kVersion + "/" + name; }

  // Lists the bundle in the remote record and serves it (unless `serve` is false).
  void Publish(const std::string& group, const std::string& name, bool serve = true,
               testsupport::LoopbackFileServer::File file = {}) {
    const std::string body = BodyOf(name);
    AssetBundleInfo info;
    info.AssetBundleName = name;
    info.HashString = "hash-" + Md5Of(body);
    info.Md5 = Md5Of(body);
    remote->GetVersionItemInfo(group)->Add(name, info);
    if (!serve) return;
    if (file.body.empty() && file.status == 200) file.body.assign(body.begin(), body.end());
    server.Put(Served(name), std::move(file));
  }
  void PublishMap(int mapId, bool serve = true) {
    Publish("MapRes", "spriteatlas/uigamepictureatlas.ab", serve);
    for (const std::string& name : RestaurantModel::AllRes(mapId)) Publish("MapRes", name, serve);
  }
  // The bundle as the device would hold it after a download (file and local record).
  void Install(const std::string& group, const std::string& name) {
    const std::string body = BodyOf(name);
    WriteFile(name, body);
    AssetBundleInfo info;
    info.AssetBundleName = name;
    info.HashString = "hash-" + Md5Of(body);
    info.Md5 = Md5Of(body);
    local->GetVersionItemInfo(group)->Add(name, info);
  }
  static void WriteFile(const std::string& name, const std::string& bytes) {
    const fs::path path = CorvaneKit::Asset::FilePathTools::GetBundleLoadPath(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static bool OnDevice(const std::string& name) { return CorvaneKit::Asset::FilePathTools::IsFileExists(name); }

  // Hands both records to the version manager, fresh, so loading answers at once.
  void UseVersions() {
    VersionManager* vm = VersionManager::Instance();
    vm->localVersionFile = local;
    vm->SetRemoteVersion(remote);
    vm->lastDownloadRemoteVersionTime = static_cast<float>(engine::Time::GameTime()) + 1;
  }

  // Steps frames until `done`, with a generous real-time limit for the
  // server's threads.
  static bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  testsupport::LoopbackFileServer server;
  std::shared_ptr<VersionInfo> local, remote;
};

}  // namespace downloadtest
