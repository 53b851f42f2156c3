// End to end: a login's profile sync across a process that ends in the middle
// of it, and an upload whose process is killed before its answer. The client in this process plays against a loopback game server of
// the test's own. A start logs in again (its stored token expired) and is
// stopped between the commit that stores the new token and the end of the
// profile sync: the data folder's files at that moment are what a killed
// process leaves, and the next start runs on a copy of them. Meanwhile another
// device of the account moves the server's copy on. The later starts log in
// with the stored token at once; what this device saved is neither lost nor
// replaced without the conflict choice, and the other device's copy is not
// overwritten before it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountEvents.h"
#include "account/AccountManager.h"
#include "boot/QuitSync.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game_server/GameServer.h"
#include "net/APIManager.h"
#include "platform/Offline.h"
#include "sdk/EventManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "tools/GameServerClient.h"

namespace profile_sync_stops_test {
namespace {

using namespace CorvaneKit;
using namespace CorvaneKit::Storage;
using CorvaneKit::Account::AccountManager;
using CorvaneKit::Account::LoginStatus;
namespace P = CorvaneKit::Network::API::Protocol;
namespace fs = std::filesystem;
using GameServerTesting::RawClient;
using GameServerTesting::Reply;

constexpr const char* kSecret = "e2e-sync-stops-secret";

enum class StopAt {
  TokenStored,     // the login's reply adopted, its token committed
  ReplyOnTheWay,   // the server has answered the profile fetch; the answer is not taken yet
};

struct Case {
  const char* name;
  StopAt at;
  bool offlineRunBetween;  // a start without network before the next online one
};

class ProfileSyncAcrossStopsTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/e2e_sync_stops.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Loopback::GameServer::Options options;
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    options.log = [this](std::string_view line) {
      if (line.find("CGetProfile") != std::string_view::npos) ++profileFetches;
    };
    std::string error;
    server = Loopback::GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    ASSERT_GT(server->Start(), 0);
    device = "e2e-sync-stops-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    other = std::make_unique<RawClient>(server->Port(), kSecret);
  }
  void TearDown() override {
    Network::SetOffline(false);
    engine::World::Reset();
    other.reset();
    server.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // A start of the game on the data folder `data`, as the boot starts the
  // store, the save, the transport and the account.
  void Start(const fs::path& data, bool online = true) {
    engine::World::Reset();
    engine::Application::SetPersistentDataPath(data);
    engine::SystemInfo::SetDeviceUniqueIdentifier(device);
    testsupport::PointClientAtServer(server->Port(), kSecret);
    Network::SetOffline(!online);
    engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : engine::NetworkReachability::NotReachable);
    engine::Preferences::Open(data / "preferences.sqlite");
    std::vector<std::shared_ptr<StorageBase>> records{std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()};
    if (extraRecord) records.push_back(extraRecord);
    Save()->Init(std::move(records));
    Network::API::APIManager::Instance();
    AccountManager::Instance();
  }

  // What a process killed now leaves of `data`: its files as they are, in a
  // folder of their own for the next start.
  fs::path FilesLeftBy(const fs::path& data) {
    const fs::path left = dir / ("left" + std::to_string(++stops));
    fs::copy(data, left, fs::copy_options::recursive);
    return left;
  }

  static StorageManager* Save() { return StorageManager::Instance(); }
  static StorageCook& Cook() { return Save()->GetStorage<StorageCook>(); }

  // Frames wait while a request is on the wire, so the machine's speed adds no game time.
  static bool StepUntil(const std::function<bool()>& done, double frame = 1.0 / 60, double gameSeconds = 1e9) {
    return testsupport::StepUntilWithin(done, frame, gameSeconds);
  }

  // Steps `seconds` of game time in frames of half a second.
  static void StepGameTime(double seconds) {
    ASSERT_TRUE(testsupport::StepGameSeconds(seconds));
  }

  // The account's server copy, read by the other device.
  P::Profile ServerProfile() {
    Reply login = other->Send(GameServerTesting::DeviceLogin(device, kSecret));
    EXPECT_EQ(login.code, 0) << login.errmsg;
    P::CGetProfile get;
    get.set_old_version(0);
    Reply reply = other->Send(get, login.As<P::SLogin>().token());
    EXPECT_TRUE(reply.code == 0 || reply.code == 50) << reply.errmsg;
    return reply.As<P::SGetProfile>().profile();
  }
  // The other device uploads its own progress over the server's copy.
  P::Profile OtherDeviceUploads(int maxLevel) {
    const P::Profile current = ServerProfile();
    Reply login = other->Send(GameServerTesting::DeviceLogin(device, kSecret));
    nlohmann::json save = nlohmann::json::parse(current.json());
    save["StorageCook"]["maxLevel"] = maxLevel;
    P::CUpdateProfile update;
    update.mutable_profile()->set_json(save.dump());
    // Its own count of changes runs ahead of this device's.
    update.mutable_profile()->set_version(current.version() + 3);
    update.set_old_version(current.version());
    Reply stored = other->Send(update, login.As<P::SLogin>().token(), true);
    EXPECT_EQ(stored.code, 0) << stored.errmsg;
    return update.profile();
  }
  static int LevelOf(const P::Profile& profile) {
    return nlohmann::json::parse(profile.json())["StorageCook"].value("maxLevel", 0);
  }

  fs::path dir;
  std::string device;
  std::unique_ptr<Loopback::GameServer> server;
  std::unique_ptr<RawClient> other;
  std::atomic<int> profileFetches{0};
  int stops = 0;
  // A record of the test's own registered after the game's (none: only those).
  std::shared_ptr<StorageBase> extraRecord;
};

TEST_P(ProfileSyncAcrossStopsTest, TheNextStartsLoseNothingAndAskOnlyAboutTheOtherDevicesCopy) {
  const Case& c = GetParam();
  const fs::path first = dir / "data";

  // A first start: logged in, the profile created, a level won and uploaded,
  // then one more won and saved on the device only.
  Start(first);
  std::optional<bool> loggedIn;
  AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
  ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the first login never ended";
  ASSERT_EQ(loggedIn, true);
  Cook().MaxLevel = 3;
  ASSERT_TRUE(StepUntil([] { return Save()->RemoteVersionACK() == Save()->LocalVersion(); }, 0.5, 120))
      << "the progress never reached the server";
  ASSERT_TRUE(testsupport::SettleRequests());
  ASSERT_EQ(LevelOf(ServerProfile()), 3);
  Cook().MaxLevel = 4;
  ASSERT_TRUE(Save()->SaveToLocal());
  // The access token runs out before the next start.
  engine::Preferences::SetString(AccountManager::tokenExpireKey, "0");
  ASSERT_TRUE(engine::Preferences::Save());
  const fs::path ended = FilesLeftBy(first);

  // The next start logs in again with its refresh token and is stopped in
  // the middle of that login's profile sync.
  Start(ended);
  ASSERT_EQ(AccountManager::Instance()->GetLoginStatus(), LoginStatus::TOKEN_EXPIRED);
  std::optional<fs::path> stopped;
  const int fetchesBefore = profileFetches;
  auto onLogin = EventManager::Instance().Subscribe<LoginEvent>([&](LoginEvent&) {
    if (c.at == StopAt::TokenStored) stopped = FilesLeftBy(ended);
  });
  ASSERT_TRUE(StepUntil([&] { return stopped.has_value() || Save()->SyncLock(); })) << "no login";
  if (c.at == StopAt::ReplyOnTheWay) {
    // No frame runs: the server's answer stays undelivered while it is written.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (profileFetches == fetchesBefore && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(profileFetches, fetchesBefore) << "the server never answered the fetch";
    stopped = FilesLeftBy(ended);
  }
  ASSERT_TRUE(stopped.has_value());

  // Another device of the account moves the server's copy on.
  const P::Profile moved = OtherDeviceUploads(55);

  int played = 4;
  if (c.offlineRunBetween) {
    // A start without network: the stored token logs in, the player plays
    // on, and nothing reaches the server.
    Start(*stopped, false);
    std::optional<bool> result;
    AccountManager::Instance()->Login([&](bool ok) { result = ok; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, true) << "the stored token is alive";
    Cook().MaxLevel = played = 5;
    StepGameTime(62);
    ASSERT_TRUE(Save()->SaveToLocal());
    const fs::path offline = FilesLeftBy(*stopped);
    EXPECT_EQ(ServerProfile().version(), moved.version()) << "nothing reached the server";
    stopped = offline;
  }

  // The next online start: the stored token is alive, so the login answers
  // at once; the first upload, based on the version this device knows, is
  // refused by the other device's copy and the player is asked.
  Start(*stopped);
  ASSERT_EQ(AccountManager::Instance()->GetLoginStatus(), LoginStatus::LOGIN);
  std::vector<P::Profile> conflicts;
  auto onConflict = EventManager::Instance().Subscribe<ProfileConflictEvent>(
      [&](ProfileConflictEvent& e) { conflicts.push_back(e.ServerProfile); });
  std::optional<bool> result;
  AccountManager::Instance()->Login([&](bool ok) { result = ok; });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result, true);
  ASSERT_TRUE(StepUntil([&] { return !conflicts.empty(); }, 0.5, 120)) << "the other device's copy was never met";
  ASSERT_TRUE(testsupport::SettleRequests());
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0].version(), moved.version());
  EXPECT_EQ(Cook().MaxLevel(), played) << "nothing replaced before the choice";
  EXPECT_EQ(LevelOf(ServerProfile()), 55) << "the other device's progress is not overwritten before the choice";

  // The player keeps this device's progress: it reaches the server over the other copy.
  ASSERT_TRUE(Save()->ResolveProfileConfict(conflicts[0], false));
  ASSERT_TRUE(StepUntil([] { return Save()->RemoteVersionACK() == Save()->LocalVersion(); }, 0.5, 120))
      << "the kept progress never reached the server";
  ASSERT_TRUE(testsupport::SettleRequests());
  const P::Profile latest = ServerProfile();
  EXPECT_EQ(LevelOf(latest), played);
  EXPECT_GT(latest.version(), moved.version());
}

// A record that writes one number and tells the test each time the save map
// is written: in the device's form (no nulls) for a local save, in the
// server's form for an upload.
class SaveMapWatch : public StorageBase {
 public:
  struct Member : StorageMember {
    using StorageMember::StorageMember;
    void WriteText(Storage::detail::TextWriter& out, bool writeNulls) const override {
      if (onWrite) onWrite(writeNulls);
      out.Number(0);
    }
    void ReadJson(const Json&) override {}
    void Reset() override {}
    std::function<void(bool serverForm)> onWrite;
  };
  Member watch{this, "watch"};
};

// The game is killed between an upload and its answer, inside the local save
// that follows the upload's send: the upload's own commit (its version and
// what it holds) is on the disk, the save's is not, and the upload still
// reaches the server and moves it on. The next start plays on from the save
// the kill left, finds its own upload on the server when its next upload is
// refused, and must end with the server holding what the player has.
class UploadKilledBeforeItsAnswerTest : public ProfileSyncAcrossStopsTest {};

TEST_F(UploadKilledBeforeItsAnswerTest, TheServerEndsHoldingTheSaveThePlayerHas) {
  auto watch = std::make_shared<SaveMapWatch>();
  extraRecord = watch;
  const fs::path first = dir / "data";
  Start(first);
  std::optional<bool> loggedIn;
  AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
  ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the first login never ended";
  ASSERT_EQ(loggedIn, true);
  Cook().MaxLevel = 3;
  Cook().Energy = 30;
  Cook().CookingDiamond->SetValue(22000);
  ASSERT_TRUE(StepUntil([] { return Save()->RemoteVersionACK() == Save()->LocalVersion(); }, 0.5, 120))
      << "the progress never reached the server";
  ASSERT_TRUE(testsupport::SettleRequests());
  ASSERT_TRUE(Save()->SaveToLocal());

  // Within a second of that save the player buys two packs, plays a level
  // and spends energy, and the upload starts before the next local save.
  Cook().CookingDiamond->SetValue(22550);
  Cook().CookingDiamond->SetValue(23100);
  Cook().MaxLevel = 4;
  Cook().Energy = 28;
  Cook().Energy = 25;
  const uint64_t uploaded = Save()->LocalVersion();
  std::optional<fs::path> killed;
  watch->watch.onWrite = [&](bool serverForm) {
    if (!serverForm && Save()->SyncLock() && !killed) killed = FilesLeftBy(first);
  };
  Save()->UploadProfile();
  watch->watch.onWrite = nullptr;
  ASSERT_TRUE(killed.has_value()) << "no local save followed the upload";
  // The killed game's upload reaches the server all the same.
  ASSERT_TRUE(StepUntil([&] { return Save()->RemoteVersionACK() == uploaded; }, 0.5, 120))
      << "the upload never reached the server";
  ASSERT_TRUE(testsupport::SettleRequests());
  const P::Profile moved = ServerProfile();
  ASSERT_EQ(moved.version(), uploaded);

  // The next start: the save as the kill left it; the player buys the two
  // packs again and plays on, and a while later the game quits.
  extraRecord = nullptr;
  Start(*killed);
  ASSERT_EQ(AccountManager::Instance()->GetLoginStatus(), LoginStatus::LOGIN);
  ASSERT_EQ(Cook().CookingDiamond->GetValue(), 22000) << "the kill took the save's last commit";
  ASSERT_LT(Save()->LocalVersion(), uploaded);
  std::optional<bool> result;
  AccountManager::Instance()->Login([&](bool ok) { result = ok; });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  ASSERT_EQ(result, true);
  Cook().CookingDiamond->SetValue(22550);
  Cook().CookingDiamond->SetValue(23100);
  std::vector<P::Profile> conflicts;
  auto onConflict = EventManager::Instance().Subscribe<ProfileConflictEvent>(
      [&](ProfileConflictEvent& e) { conflicts.push_back(e.ServerProfile); });
  StepGameTime(40);
  ASSERT_TRUE(testsupport::SettleRequests());
  const Corvane::SaveSyncOutcome atQuit = Corvane::WriteSaveAndSync(std::chrono::seconds(60));
  EXPECT_EQ(atQuit.kind, Corvane::SaveSyncOutcome::Kind::Held) << atQuit.Describe();
  EXPECT_TRUE(conflicts.empty()) << "the player was asked about this device's own upload";

  const P::Profile latest = ServerProfile();
  const nlohmann::json server = nlohmann::json::parse(latest.json())["StorageCook"];
  EXPECT_EQ(server["cookingDiamond"].value("value", 0), 23100);
  EXPECT_EQ(server.value("energy", 0), Cook().Energy()) << "the server holds other progress than the player has";
  EXPECT_EQ(server.value("maxLevel", 0), Cook().MaxLevel());
  EXPECT_EQ(latest.version(), Save()->LocalVersion());
  EXPECT_GT(latest.version(), moved.version());
}

INSTANTIATE_TEST_SUITE_P(Stops, ProfileSyncAcrossStopsTest,
                         ::testing::Values(Case{"TokenStored", StopAt::TokenStored, false},
                                           Case{"ReplyOnTheWay", StopAt::ReplyOnTheWay, false},
                                           Case{"OfflineRunBetween", StopAt::TokenStored, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace profile_sync_stops_test
