// End to end: the loopback game server executable started as the play script
// starts it, with the built bundles and the built sample events file. It
// announces the fixture event, serves its bundle, and the client's download
// of that bundle checks its md5: the built bundle is taken, a damaged copy is
// not.
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "account/AccountManager.h"
#include "activity/ActivityModel.h"
#include "activity/fixture/FixtureEvent.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game_server/Settings.h"
#include "net/APIManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"

namespace sample_event_run_test {
using namespace Corvane;

namespace {

using CorvaneKit::Account::AccountManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
namespace fs = std::filesystem;

// The one id used three ways: compared with the model's ActivityId, as the key into
// m_ActivityResDict, and as the folder name under android/activities. The sample events file and
// the bundle folder must both use it.
constexpr const char* kFixtureId = "fixture-event";

// A file that cannot be opened reads as an empty string, not as an error. Two missing files would
// therefore compare equal, so callers check first that the file exists or that the bytes are not
// empty.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SampleEventRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/e2e_sample_events.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::string error;
    // The server process is started with this same settings file, so the client ends up with the
    // secret the server uses.
    auto settings = Loopback::LoadSettings(build_paths::ServerSettings(), error);
    ASSERT_TRUE(settings) << error;
    secret = settings->apiSecret;
  }
  void TearDown() override {
    // The client side is taken down while the server still runs. The server goes before the
    // folder, because its database lives there. The error_code overload keeps a failed removal
    // from throwing.
    UninstallFixtureEvent();
    engine::World::Reset();
    server.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // The server executable serving `resources` and announcing the built
  // sample events; the client pointed at it, logged in, the fixture event
  // installed as the test tools install it.
  void Start(const fs::path& resources) {
    // Port 0 lets the system pick a free port, so the real number is known only once ListeningPort
    // returns it, and the client's addresses are built after that.
    server = std::make_unique<e2e::ChildProcess>(
        build_paths::ServerExecutable(),
        std::vector<std::string>{"--settings", build_paths::ServerSettings(), "--port", "0", "--db",
                                 (dir / "server.sqlite").string(), "--resources", resources.string(), "--activities",
                                 build_paths::SampleEvents()});
    const int port = e2e::ListeningPort(*server, std::chrono::seconds(30));
    ASSERT_GT(port, 0) << "the game server did not start";

    engine::World::Reset();
    testsupport::PointClientAtServer(port, secret);
    // Only the resource address is replaced and the file's other settings are written back as
    // read. The reading stream is a temporary, closed at the end of its statement, before the file
    // is truncated.
    const fs::path file = engine::Resources::DownloadedRoot() / "Settings" / "ConfigurationController.json";
    auto client = nlohmann::json::parse(std::ifstream(file));
    client["Res_Server_URL_Beta"] = "http://127.0.0.1:" + std::to_string(port) + "/res/";
    std::ofstream(file, std::ios::trunc) << client.dump(2);
    engine::SystemInfo::SetDeviceUniqueIdentifier("e2e-sample-events-" + std::to_string(getpid()));
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    auto global = std::make_shared<Config::GlobalConfig>();
    global->SeverActivityDataFetchCD = 600;
    GameConfigManager::Instance()->GlobalConfig = global;
    CorvaneKit::Network::API::APIManager::Instance();
    // Empty means no answer yet, which keeps a login that never ended apart from one that was
    // refused.
    std::optional<bool> loggedIn;
    AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);
    InstallFixtureEvent();
  }

  // Frames until `done`, with a generous cap for a busy machine.
  static bool StepUntil(const std::function<bool()>& done) {
    // The limit is real time, since the server is a separate process that frame time does not
    // drive. The condition is tested before the clock, so one that already holds succeeds without
    // a step. With 2 ms of sleep per pass, 60 s allows at most 30000 frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

    // A loading run's request for the event list, then the lobby's pull of the
  // missing bundles, carried until the download manager has no job left
  // (a failed md5 check is retried while the job's retries last).
  void ListAndPull() {
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    ASSERT_TRUE(FixtureEventModel::Instance()->initedFromServer()) << "the server announced the fixture event";
    // at() throws for an unknown id, so the check that the event was announced comes first.
    const auto& entries = ActivityModel::Instance()->m_ActivityResDict.at(kFixtureId);
    ASSERT_EQ(entries.size(), 1u);
    entry = entries[0];
    ActivityModel::Instance()->TryPullActivityRes();
    auto* downloads = CorvaneKit::Asset::DownloadManager::Instance();
    // Without a queued job the wait below would end at once, and the damaged-copy test would find
    // no files simply because nothing was fetched.
    ASSERT_FALSE(downloads->pendingDownloads.empty()) << "the pull queued the bundle";
    ASSERT_TRUE(StepUntil([downloads] {
      // Both containers must be empty: a job that has left the pending list may still be
      // downloading. This says the work ended, not that it succeeded.
      return downloads->pendingDownloads.empty() && downloads->m_DownloadingTasks.empty();
    })) << "the download never ended";
    ActivityModel::Instance()->CheckActivityResState();
    engine::World::Step(1.0 / 60);
  }
  static fs::path Downloads() { return CorvaneKit::Asset::FilePathTools::persistentRootPath_Platform(); }
  // The announced entry string is itself the served file's name, below whichever root the server
  // was given.
  static fs::path Served(const fs::path& root, const std::string& name) {
    return root / "android" / "activities" / kFixtureId / name;
  }

  fs::path dir;
  // SetUp fills `secret` and Start uses it; `entry` stays empty until ListAndPull, so tests read
  // it only afterwards.
  std::string secret, entry;
  std::unique_ptr<e2e::ChildProcess> server;
};

TEST_F(SampleEventRunTest, TheServerAnnouncesTheFixtureEventAndItsBundleArrivesChecked) {
  Start(build_paths::BundlesDir());
  ListAndPull();
  FixtureEventModel& model = *FixtureEventModel::Instance();
  EXPECT_EQ(model.ActivityId, kFixtureId);
  EXPECT_LE(model.StartTime, static_cast<uint64_t>(CorvaneKit::Network::API::APIManager::Instance()->GetServerTime()))
      << "the built file starts it before now";

  // The client stores the bundle under this fixed name, not under the entry's name, so the
  // comparison below pairs two different file names.
  const fs::path bundle = Downloads() / "ui" / "fixtureevent.ab";
  ASSERT_TRUE(fs::is_regular_file(bundle)) << "the bundle was not downloaded";
  EXPECT_EQ(ReadAll(bundle), ReadAll(Served(build_paths::BundlesDir(), entry))) << "byte for byte what the server serves";
  const auto parsed = ActivityResEntry::Parse(entry);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(CorvaneKit::Asset::AssetUtils::BuildFileMd5(bundle.string()), parsed->md5);
  EXPECT_TRUE(fs::exists(parsed->MarkerPath())) << "its marker";
  EXPECT_TRUE(ActivityModel::Instance()->IsActivityResourcesDownloaded(kFixtureId));
  EXPECT_EQ(model.state(), 1) << "the event runs";
  EXPECT_TRUE(model.IsActivityOpened());
}

TEST_F(SampleEventRunTest, ADamagedCopyOfTheBundleFailsItsMd5AndTheEventDoesNotRun) {
  // The same served folder with the fixture's bundle damaged by one byte.
  const fs::path copy = dir / "res";
  // fs::copy creates the target folder but not its parents, so `android` has to exist first.
  fs::create_directories(copy / "android");
  fs::copy(fs::path(build_paths::BundlesDir()) / "android" / "activities", copy / "android" / "activities",
           fs::copy_options::recursive);
  // Each file in the folder is damaged, so the loop needs no entry name, which is not known before
  // the server announces it. The names stay as they are, so the announced entry still finds its
  // file.
  for (const auto& file : fs::directory_iterator(copy / "android" / "activities" / kFixtureId)) {
    std::string bytes = ReadAll(file.path());
    ASSERT_FALSE(bytes.empty());
    // Flipping one bit always changes the byte and keeps the length: in a 10-byte file, index 5
    // would go from 0x41 to 0x61. Only the content gives the damage away.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
    std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << bytes;
  }
  // The announcements still come from the built sample events, so the md5 the client expects is
  // not recomputed for the damaged bytes.
  Start(copy);
  ListAndPull();
  const auto parsed = ActivityResEntry::Parse(entry);
  ASSERT_TRUE(parsed);
  EXPECT_FALSE(fs::exists(parsed->MarkerPath())) << "no marker for a bundle whose md5 does not match";
  EXPECT_FALSE(fs::exists(Downloads() / "ui" / "fixtureevent.ab")) << "nor the file";
  EXPECT_FALSE(ActivityModel::Instance()->IsActivityResourcesDownloaded(kFixtureId));
  EXPECT_EQ(FixtureEventModel::Instance()->state(), 0);
}

}  // namespace

}  // namespace sample_event_run_test
