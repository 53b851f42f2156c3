// End to end: a player's save file is damaged between two runs. The save in
// this process plays and syncs against the game server executable; then its
// store file is overwritten with bytes that are no database (the store moves
// it aside and starts empty) and the save starts again and logs in anew (the
// stored token went with the file): a device login to the server, then the
// profile fetch, as the account manager runs them. The progress played with
// afterwards must be the server's, and the server's copy must never be
// replaced by the new empty save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "net/AccountLink.h"
#include "sdk/DeviceHelper.h"
#include "sdk/EventManager.h"
#include "storage/SaveCopy.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "tools/GameServerClient.h"

namespace damaged_save_test {
using namespace CorvaneKit;
using namespace CorvaneKit::Storage;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
namespace fs = std::filesystem;
using GameServerTesting::RawClient;
using GameServerTesting::Reply;

constexpr const char* kSecret = "e2e-damaged-save-secret";

class DamagedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_damaged_save.XXXXXX";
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
    testsupport::PointClientAtServer(port, kSecret);
    engine::SystemInfo::SetDeviceUniqueIdentifier("e2e-damaged-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Manager()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Network::API::APIManager::Instance();
    raw = std::make_unique<RawClient>(port, kSecret);
    accountHooks = Network::API::AccountLink::CurrentHooks();
    LogOut();
  }
  void TearDown() override {
    Network::API::AccountLink::SetHooks(accountHooks);
    StorageManager::SetNetworkAvailableCheck(nullptr);
    StorageManager::SetHasLoginCheck(nullptr);
    engine::World::Reset();
    raw.reset();
    server.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  static StorageManager* Manager() { return StorageManager::Instance(); }
  static StorageCook& Cook() { return Manager()->GetStorage<StorageCook>(); }
  static fs::path StoreFile() { return engine::Preferences::File(); }

  // Frames wait while a request is on the wire, so the machine's speed adds no game time.
  static bool StepUntil(const std::function<bool()>& done, double frame = 1.0 / 60, double gameSeconds = 1e9) {
    return testsupport::StepUntilWithin(done, frame, gameSeconds);
  }

  // Steps `seconds` of game time in frames of half a second.
  static void StepGameTime(double seconds) {
    ASSERT_TRUE(testsupport::StepGameSeconds(seconds));
    ASSERT_TRUE(testsupport::SettleRequests());
  }

  // The session as the account manager keeps it: logged out, or logged in with a token.
  void LogOut() {
    token.clear();
    Network::API::AccountLink::Hooks hooks;
    hooks.loginStatus = [this] { return token.empty() ? Network::API::AccountLink::LOGOUT : Network::API::AccountLink::LOGIN; };
    hooks.token = [this] { return token; };
    Network::API::AccountLink::SetHooks(hooks);
    StorageManager::SetNetworkAvailableCheck([] { return true; });
    StorageManager::SetHasLoginCheck([this] { return !token.empty(); });
  }
  // A device login, then the profile fetch that follows every login.
  void LogIn() {
    Reply login = raw->Send(GameServerTesting::DeviceLogin(DeviceHelper::GetDeviceId(), kSecret));
    ASSERT_EQ(login.code, 0) << login.errmsg;
    token = login.As<P::SLogin>().token();
    ASSERT_FALSE(token.empty());
    std::optional<bool> result;
    Manager()->GetOrCreateProfile([&](bool r) { result = r; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); })) << "the profile fetch never ended";
    ASSERT_EQ(result, true);
    ASSERT_TRUE(testsupport::SettleRequests());
  }

  // The progress a player sees, as JSON, from a save map.
  static nlohmann::json ProgressOf(const Json& map) {
    const Json& cook = map["StorageCook"];
    return {{"maxLevel", cook.value("maxLevel", 0)},
            {"energy", cook.value("energy", 0)},
            {"diamonds", cook.contains("cookingDiamond") ? cook["cookingDiamond"].value("value", 0) : 0}};
  }
  static nlohmann::json Played() { return ProgressOf(Json::parse(Manager()->ToJson())); }

  // The server's copy, read as another session of the same account would.
  P::Profile ServerProfile() {
    Reply login = raw->Send(GameServerTesting::DeviceLogin(DeviceHelper::GetDeviceId(), kSecret));
    EXPECT_EQ(login.code, 0) << login.errmsg;
    P::CGetProfile get;
    get.set_old_version(0);
    Reply reply = raw->Send(get, login.As<P::SLogin>().token());
    EXPECT_TRUE(reply.code == 0 || reply.code == 50) << reply.errmsg;
    return reply.As<P::SGetProfile>().profile();
  }

  // Plays, then waits until the server has confirmed the whole save.
  void PlayAndSync() {
    LogIn();
    Cook().MaxLevel = 12;
    Cook().Energy = 23;
    Cook().CookingDiamond->SetValue(345);
    ASSERT_TRUE(StepUntil([] { return Manager()->RemoteVersionACK() == Manager()->LocalVersion(); }, 0.5, 120))
        << "the progress never reached the server";
    ASSERT_TRUE(testsupport::SettleRequests());
    synced = ServerProfile();
    ASSERT_EQ(ProgressOf(Json::parse(synced.json())), (nlohmann::json{{"maxLevel", 12}, {"energy", 23}, {"diamonds", 345}}));
  }

  // The process ends; its store file is damaged before the next start, which
  // reads the store again and logs in anew (the stored token went with the file).
  void RestartWithADamagedFile(bool keepCopy) {
    const fs::path file = StoreFile();
    const fs::path copy = StorageManager::LastGoodCopyFile();
    engine::Preferences::Close();
    ASSERT_TRUE(fs::exists(copy));
    if (!keepCopy) SaveCopy::Remove(copy);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
    std::error_code ec;
    fs::remove(file.string() + "-wal", ec);
    fs::remove(file.string() + "-shm", ec);
    engine::DestroyImmediate(Manager()->gameObject());
    LogOut();
    engine::Preferences::Open(file);
    ASSERT_TRUE(engine::Preferences::OpenedDamagedFile());
    ASSERT_TRUE(fs::exists(file.string() + ".corrupt")) << "the damaged file is kept aside";
    Manager()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  }

  fs::path dir;
  std::unique_ptr<e2e::ChildProcess> server;
  int port = 0;
  std::unique_ptr<RawClient> raw;
  P::Profile synced;
  std::string token;
  Network::API::AccountLink::Hooks accountHooks;
};

TEST_F(DamagedSaveTest, ANewSaveAfterADamagedFileTakesTheServersProgressAtTheNextLogin) {
  PlayAndSync();
  RestartWithADamagedFile(false);
  EXPECT_EQ(Played()["maxLevel"], 0) << "offline, a new save is all there is";
  EXPECT_TRUE(Manager()->AwaitingServerCopy());

  // The player plays a little on the new save before logging in.
  Cook().MaxLevel = 1;
  Cook().Energy = 30;
  StepGameTime(3);

  std::vector<std::string> asked;
  auto conflict = EventManager::Instance().Subscribe<ProfileConflictEvent>([&](auto&) { asked.push_back("asked"); });
  LogIn();
  EXPECT_TRUE(asked.empty()) << "the player was asked to choose";
  EXPECT_EQ(Played(), ProgressOf(Json::parse(synced.json()))) << "the progress is the server's";
  EXPECT_EQ(Manager()->RemoteVersionACK(), synced.version());
  EXPECT_FALSE(Manager()->AwaitingServerCopy());

  // Time goes on: whatever is uploaded carries the server's progress, never the new save's.
  StepGameTime(40);
  EXPECT_EQ(ProgressOf(Json::parse(ServerProfile().json())), ProgressOf(Json::parse(synced.json())));
}

TEST_F(DamagedSaveTest, ADamagedFileIsPlayedFromItsLastGoodCopyAndSyncsOn) {
  PlayAndSync();
  RestartWithADamagedFile(true);
  EXPECT_EQ(Played(), ProgressOf(Json::parse(synced.json()))) << "restored before any login";
  EXPECT_FALSE(Manager()->AwaitingServerCopy());

  std::vector<std::string> asked;
  auto conflict = EventManager::Instance().Subscribe<ProfileConflictEvent>([&](auto&) { asked.push_back("asked"); });
  LogIn();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Played(), ProgressOf(Json::parse(synced.json())));

  // Later progress reaches the server on top of it.
  Cook().MaxLevel = 13;
  ASSERT_TRUE(StepUntil([] { return Manager()->RemoteVersionACK() == Manager()->LocalVersion(); }, 0.5, 120));
  ASSERT_TRUE(testsupport::SettleRequests());
  EXPECT_EQ(ProgressOf(Json::parse(ServerProfile().json()))["maxLevel"], 13);
}

}  // namespace

}  // namespace damaged_save_test
