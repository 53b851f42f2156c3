// End to end: the config hub, the segmentation requests and the persona
// service of this process against the loopback game server in process, after
// a real device login.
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

#include "account/AccountManager.h"
#include "config/ConfigHubManager.h"
#include "config/PlayerPropertiesManager.h"
#include "config/RemoteLevelConfig.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game_server/GameServer.h"
#include "net/APIManager.h"
#include "protocol/personas_common.proto.h"
#include "sdk/Ciphers.h"
#include "sdk/EventManager.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/ClientSettings.h"

namespace user_group_flows_test {
using namespace Corvane::ConfigHub;

namespace {

using CorvaneKit::Account::AccountManager;
using CorvaneKit::Network::PlayerProperties::PlayerPropertiesManager;
using CorvaneKit::Network::PlayerProperties::PlayerPurchaseType;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Loopback::GameServer;
namespace P = CorvaneKit::Network::API::Protocol;

// Both sides get this one value: SetUp puts it in the server's options, and PointClientAtServer
// hands it to the client.
constexpr const char* kSecret = "e2e-user-group-secret";

// Group 2 gives one row with Id 2, UserGroup 2, map 1 and level index 2. As the index equals the
// group, LevelGroupIndexFor(1) tells which group's data is in use.
std::string LevelData(int group) {
  return R"({"mapconfig":[{"Id":)" + std::to_string(group) + R"(,"UserGroup":)" + std::to_string(group) +
         R"(,"MapLevelConfigMapIDs":[1],"MapLevelConfigMapLevelIndexs":[)" + std::to_string(group) + "]}]}";
}

// The server runs inside the test process, so tests change and read its records directly through
// server->Data() while the client reaches it over its port.
class UserGroupFlowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_user_groups.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    GameServer::Options options;
    // With port 0 the system chooses a free port; Start returns the real one, which the client
    // needs.
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    std::string error;
    server = GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    port = server->Start();
    ASSERT_GT(port, 0);

    engine::World::Reset();
    PointClientAtServer();
    // The process id and the test's name keep the device ids of different runs and tests apart, so
    // each logs in as a device of its own.
    engine::SystemInfo::SetDeviceUniqueIdentifier("e2e-groups-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The storages are registered before the login; Common() and PlayerId() read from them
    // afterwards.
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    CorvaneKit::Network::API::APIManager::Instance();
    std::optional<bool> loggedIn;
    AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);
  }
  void TearDown() override {
    // The world is reset while the server still exists; the directory with its database goes last.
    engine::World::Reset();
    server.reset();
    std::filesystem::remove_all(dir);
  }

  void PointClientAtServer() { testsupport::PointClientAtServer(port, kSecret); }

  // Steps frames until `done`; false after 10 s of real time.
  static bool StepUntil(const std::function<bool()>& done, double frame = 1.0 / 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(frame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Steps until `n` more hub updates arrived.
  bool WaitForUpdates(int& counter, int n) {
    // The target counts from the counter's value at the call: with 1 update seen and n = 2 it
    // waits for 3. Updates that arrived earlier do not count.
    const int target = counter + n;
    return StepUntil([&] { return counter >= target; });
  }

  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }
  std::uint64_t PlayerId() const { return Common().PlayerId(); }

  std::filesystem::path dir;
  int port = 0;
  std::unique_ptr<GameServer> server;
};

TEST_F(UserGroupFlowsTest, TheHubFollowsTheServersGroupsAndKeepsThePinnedOne) {
  // Both groups' rows are stored before the hub starts, so its first request already finds them.
  server->Data().PutSegmentConfig({"config_level", 1, 81, 87, LevelData(1)});
  server->Data().PutSegmentConfig({"config_level", 2, 81, 87, LevelData(2)});
  int updates = 0;
  // The subscription comes before hub->Init, so the first update is counted too.
  auto sub = CorvaneKit::EventManager::Instance().Subscribe<ConfigHubUpdatedEvent>(
      [&](ConfigHubUpdatedEvent&) { ++updates; });

  auto& level = level::levelConfigManager::Instance();
  level.Init();
  ConfigHubManager* hub = ConfigHubManager::Instance();
  hub->AutoSync = true;
  hub->Init();
  EXPECT_FALSE(level.IsRemote) << "first the local file";
  ASSERT_TRUE(WaitForUpdates(updates, 1));
  EXPECT_TRUE(level.IsRemote);
  EXPECT_EQ(level.LevelGroupIndexFor(1), 1);
  EXPECT_EQ(hub->GetGroupIdSpecified("config_level"), 1);
  std::uint32_t stored = 0;
  EXPECT_TRUE(Common().RemoteGroupIdDatas.TryGetValue("config_level", stored));
  EXPECT_EQ(stored, 1u);
  EXPECT_EQ(hub->GetStatusInfo().at("config_level"), "1");

  // The first level-row swap pins group 1; the server then moves the player to 2.
  level.GetConfig(CacheOperate::UseCache, -1);
  // The pinned group is separate from the one the hub names: after the move below, GetCacheGroupId
  // still decides the variant while GetGroupIdSpecified says 2.
  EXPECT_EQ(level.GetCacheGroupId(), 1);
  // This changes the server's record only; the client learns of it through the requests that
  // OnLoginSuccess starts.
  server->Data().AssignGroup(PlayerId(), "config_level", 2);
  hub->DebugCacheL1Clear(0);  // forget the cached data: the pinned group must be fetched again
  hub->OnLoginSuccess();
  ASSERT_TRUE(WaitForUpdates(updates, 2)) << "the list reply, then the reply for the missing pinned group";
  EXPECT_EQ(hub->GetGroupIdSpecified("config_level"), 2);
  EXPECT_TRUE(hub->CacheExist("config_level", 1)) << "the pinned group's data came back by the group form";
  EXPECT_EQ(level.LevelGroupIndexFor(1), 1) << "still group 1's variant";
  EXPECT_TRUE(Common().RemoteGroupIdDatas.TryGetValue("config_level", stored));
  EXPECT_EQ(stored, 1u) << "the last reply named group 1 (asked for)";

  // Opening a restaurant's level window moves the pin to the named group.
  level.GetConfig(CacheOperate::UpdateCache, -1);
  // UpdateCache moves the pin from 1 to 2, where UseCache above had set it to 1, and the level
  // index follows to 2.
  EXPECT_EQ(level.GetCacheGroupId(), 2);
  EXPECT_EQ(level.LevelGroupIndexFor(1), 2);
  level.Release();
}

TEST_F(UserGroupFlowsTest, PersonaSyncUploadAndMarketingOverride) {
  // Email and country are set before Init, because the persona uploaded later is checked for these
  // values.
  Common().Email = "chef@example.invalid";
  Common().Country = "DE";
  PlayerPropertiesManager* personas = PlayerPropertiesManager::Instance();
  std::optional<bool> synced;
  personas->Init([&](bool ok) { synced = ok; });
  std::optional<bool> second;
  // Init has already started a sync. The refusal is checked without stepping a frame, so the
  // callback must run inside this call.
  personas->Sync([&](bool ok) { second = ok; });
  EXPECT_EQ(second, false) << "a sync in flight answers a second one at once";
  ASSERT_TRUE(StepUntil([&] { return synced.has_value(); }));
  EXPECT_EQ(synced, true);
  EXPECT_TRUE(personas->IsInitialized());
  EXPECT_EQ(personas->PlayerProperties().player_id(), PlayerId());

  // The upload reaches the server with what the client knows.
  ASSERT_TRUE(StepUntil([&] {
    // Until the upload arrives there may be no persona, or one without the email, so each pass
    // reads and parses the record afresh.
    auto wire = server->Data().GetPersona(PlayerId());
    P::Personas kept;
    return wire && kept.ParseFromString(*wire) && kept.email() == "chef@example.invalid";
  }));
  P::Personas kept;
  kept.ParseFromString(*server->Data().GetPersona(PlayerId()));
  EXPECT_EQ(kept.country(), "DE");
  EXPECT_EQ(kept.platform(), "android");
  EXPECT_FALSE(kept.device_memory().empty());
  EXPECT_EQ(kept.player_type(), 0u) << "no Facebook account";

  // The server's persona comes back on the next sync and is kept as Base64
  // of its wire form.
  synced.reset();
  // The flag was emptied first; still holding the first sync's answer, it would end the wait below
  // before this sync replied.
  personas->Sync([&](bool ok) { synced = ok; });
  ASSERT_TRUE(StepUntil([&] { return synced.has_value(); }));
  EXPECT_EQ(personas->PlayerProperties().email(), "chef@example.invalid");
  // The cached copy is unpacked by hand, from preference string through Base64 to the protocol
  // message, which checks the stored format itself and not just the manager's view of it.
  auto stored = CorvaneKit::Base64::Decode(engine::Preferences::GetString(PlayerPropertiesManager::PLAYER_PROPERTIES_KEY));
  ASSERT_TRUE(stored);
  P::Personas cached;
  ASSERT_TRUE(cached.ParseFromArray(stored->data(), static_cast<int>(stored->size())));
  EXPECT_EQ(cached.email(), "chef@example.invalid");

  // The periodic step asks the campaign table; the first matching member of 1
  // or more, in the table's own order, becomes the stored marketing override.
  server->Data().PutClientConfig("campaigns_group", R"({"winter push": 0, "winterpush": 3, "Winter": 4})");
  // "winter push" has 0 and is passed over. "winterpush" still matches this campaign despite the
  // capitals, the space and the year, so the result is 3; "Winter" would give 4 but comes later.
  Common().Marketing->Campaign = "Winter Push 2026";
  // One step as long as the whole interval makes the periodic sync due at once; the ordinary
  // frames after it let the reply arrive.
  engine::World::Step(PlayerPropertiesManager::SYNC_INTERVAL);
  ASSERT_TRUE(StepUntil([&] { return Common().AdsUserGroupMarketingOverride(); }));
  EXPECT_EQ(Common().AdsPredictUserGroup(), 3) << "\"winterpush\" comes before \"Winter\" in the table";
  EXPECT_EQ(personas->GetPlayerPurchaseType(), PlayerPurchaseType::LOW_POSSIBILITY_TO_PAY);

  // A paying player asks no more.
  Common().RevenueUSDCents = 499;
  server->Data().PutClientConfig("campaigns_group", R"({"winter": 4})");
  engine::World::Step(PlayerPropertiesManager::SYNC_INTERVAL);
  // A request that must not happen cannot be waited for, so a fixed 30 frames, half a second of
  // game time, leave room for a wrong reply to show.
  for (int i = 0; i < 30; ++i) engine::World::Step(1.0 / 60);
  // The purchase type now follows the revenue, although the stored group is still 3, which gave
  // LOW_POSSIBILITY_TO_PAY before.
  EXPECT_EQ(personas->GetPlayerPurchaseType(), PlayerPurchaseType::PAID);
  EXPECT_EQ(Common().AdsPredictUserGroup(), 3);
}

}  // namespace

}  // namespace user_group_flows_test
