// End to end: the client in this process against the game server executable
// on an ephemeral port. A fresh device logs in by its device id, finds no
// profile and creates it, saves a change locally and uploads it; a second
// device of the same account is played by the raw server client (the client's
// managers are process-wide singletons, so a second full client cannot share
// this process, and forking a process with worker threads is fragile), and
// its upload makes the first device's next upload a true conflict.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "account/AccountManager.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "sdk/Ciphers.h"
#include "sdk/EventManager.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "tools/GameServerClient.h"

namespace login_and_profile_sync_test {
using namespace CorvaneKit;
using namespace CorvaneKit::Storage;

namespace {

using CorvaneKit::Account::AccountManager;
namespace P = CorvaneKit::Network::API::Protocol;
using GameServerTesting::RawClient;
using GameServerTesting::Reply;

constexpr const char* kSecret = "e2e-loopback-secret";

class LoginAndProfileSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_login_sync.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::ofstream(dir / "server.json") << nlohmann::json{{"port", 0},
                                                         {"database", (dir / "server.sqlite").string()},
                                                         {"apiSecret", kSecret}}
                                              .dump();
    server = std::make_unique<e2e::ChildProcess>(build_paths::ServerExecutable(),
                                                 std::vector<std::string>{"--settings", (dir / "server.json").string()});
    port = e2e::ListeningPort(*server, std::chrono::seconds(30));
    ASSERT_GT(port, 0) << "the game server did not start";

    engine::World::Reset();
    PointClientAtServer();
    engine::SystemInfo::SetDeviceUniqueIdentifier("e2e-device-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Manager()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Network::API::APIManager::Instance();
    other = std::make_unique<RawClient>(port, kSecret);
  }
  void TearDown() override {
    engine::World::Reset();
    other.reset();
    server.reset();
    std::filesystem::remove_all(dir);
  }

  void PointClientAtServer() { testsupport::PointClientAtServer(port, kSecret); }

  static StorageManager* Manager() { return StorageManager::Instance(); }
  static StorageCook& Cook() { return Manager()->GetStorage<StorageCook>(); }
  static StorageCommon& Common() { return Manager()->GetStorage<StorageCommon>(); }

  // Steps frames of `frame` seconds until `done`; false after `gameSeconds` of
  // game time or 30 s of real time. Frames wait while a request is on the
  // wire, so the machine's speed adds no game time.
  static bool StepUntil(const std::function<bool()>& done, double frame = 1.0 / 60, double gameSeconds = 1e9) {
    const double start = engine::Time::GameTime();
    return testsupport::StepUntilDone([&] { return done() || engine::Time::GameTime() - start > gameSeconds; },
                                      frame) &&
           done();
  }

  void LogIn() {
    std::optional<bool> result;
    int created = 0;
    auto sub = EventManager::Instance().Subscribe<ProfileCreatedEvent>([&](ProfileCreatedEvent&) { ++created; });
    AccountManager::Instance()->Login([&](bool r) { result = r; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); })) << "the login never ended";
    ASSERT_EQ(result, true);
    EXPECT_EQ(created, 1) << "no profile on the server: created";
    EXPECT_GT(Manager()->RemoteVersionACK(), 0u) << "the created version is confirmed";
  }

  // The other device: its own session of the same account (same device id).
  std::string OtherDeviceToken() {
    Reply login = other->Send(GameServerTesting::DeviceLogin(Common().DeviceId(), kSecret));
    EXPECT_EQ(login.code, 0) << login.errmsg;
    return login.As<P::SLogin>().token();
  }
  // The server's copy, read by the other device.
  P::Profile ServerProfile(const std::string& token) {
    P::CGetProfile get;
    get.set_old_version(Manager()->RemoteVersionACK());
    Reply reply = other->Send(get, token);
    EXPECT_TRUE(reply.code == 0 || reply.code == 50) << reply.errmsg;
    return reply.As<P::SGetProfile>().profile();
  }
  static std::optional<Json> StoredSave() {
    if (!engine::Preferences::HasKey(StorageManager::storageKey)) return std::nullopt;
    const auto& settings = ConfigurationController::Instance();
    Util::RijndaelManager cipher(settings.RijndaelKey(), settings.RijndaelIV());
    auto bytes = Base64::Decode(engine::Preferences::GetString(StorageManager::storageKey));
    if (!bytes) return std::nullopt;
    auto text = cipher.DecryptStringFromBytes(*bytes);
    if (!text) return std::nullopt;
    return Json::parse(*text);
  }
  // A change is saved locally within a second and uploaded within 30 s of game time.
  void ExpectSavedAndUploaded(int maxLevel) {
    Cook().MaxLevel = maxLevel;
    EXPECT_TRUE(StepUntil([&] { auto s = StoredSave(); return s && (*s)["StorageCook"]["maxLevel"] == maxLevel; },
                          0.1, 1.05))
        << "not saved locally within a second";
    EXPECT_TRUE(StepUntil([] { return Manager()->SyncLock(); }, 0.5, 30)) << "no upload within 30 s";
    ASSERT_TRUE(StepUntil([] { return !Manager()->SyncLock(); })) << "the upload never ended";
  }

  std::filesystem::path dir;
  std::unique_ptr<e2e::ChildProcess> server;
  int port = 0;
  std::unique_ptr<RawClient> other;
};

TEST_F(LoginAndProfileSyncTest, FreshDeviceCreatesItsProfileAndUploadsChanges) {
  LogIn();
  ASSERT_TRUE(AccountManager::Instance()->HasLogin());
  const std::string token = OtherDeviceToken();
  P::Profile created = ServerProfile(token);
  EXPECT_EQ(created.version(), Manager()->RemoteVersionACK()) << "the server holds the created version";

  ExpectSavedAndUploaded(7);
  EXPECT_GT(Manager()->RemoteVersionACK(), created.version()) << "the upload was confirmed";
  P::Profile uploaded = ServerProfile(token);
  EXPECT_EQ(uploaded.version(), Manager()->RemoteVersionACK());
  EXPECT_EQ(Json::parse(uploaded.json())["StorageCook"]["maxLevel"], 7);
  EXPECT_FALSE(Manager()->InConflict());
}

TEST_F(LoginAndProfileSyncTest, ASecondDeviceOfTheAccountCausesAConflict) {
  LogIn();
  std::vector<P::Profile> conflicts;
  auto sub = EventManager::Instance().Subscribe<ProfileConflictEvent>(
      [&](ProfileConflictEvent& e) { conflicts.push_back(e.ServerProfile); });

  // The other device uploads its own progress over the version both knew.
  const std::string token = OtherDeviceToken();
  Json progress = Json::parse(Manager()->ToJson());
  progress["StorageCook"]["maxLevel"] = 55;
  P::CUpdateProfile update;
  update.mutable_profile()->set_json(progress.dump());
  update.mutable_profile()->set_version(Manager()->RemoteVersionACK() + 100);
  update.set_old_version(Manager()->RemoteVersionACK());
  Reply stored = other->Send(update, token, true);
  ASSERT_EQ(stored.code, 0) << stored.errmsg;
  const std::uint64_t otherVersion = update.profile().version();

  // This device's next upload finds the other copy.
  ExpectSavedAndUploaded(3);
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0].version(), otherVersion);
  EXPECT_TRUE(Manager()->InConflict());
  EXPECT_EQ(Cook().MaxLevel(), 3) << "nothing is replaced before the choice";

  // The player takes the other device's progress; later changes upload on top of it.
  Manager()->ResolveProfileConfict(conflicts[0], true);
  EXPECT_FALSE(Manager()->InConflict());
  EXPECT_EQ(Cook().MaxLevel(), 55);
  EXPECT_EQ(Manager()->RemoteVersionACK(), otherVersion);
  ExpectSavedAndUploaded(56);
  EXPECT_EQ(conflicts.size(), 1u);
  EXPECT_GT(Manager()->RemoteVersionACK(), otherVersion);
  P::Profile latest = ServerProfile(token);
  EXPECT_EQ(latest.version(), Manager()->RemoteVersionACK());
  EXPECT_EQ(Json::parse(latest.json())["StorageCook"]["maxLevel"], 56);
}

}  // namespace

}  // namespace login_and_profile_sync_test
