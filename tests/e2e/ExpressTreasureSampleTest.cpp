// End to end: the loopback game server executable announces the sample
// express race and endless treasure with their bundles; once they are
// downloaded and checked both run, the race's record holds the player and
// four rivals, a won recommended level adds points, the treasure's chain is
// the configured one and the lobby's daily opening shows its window once.
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
#include "activity/ActivityModel.h"
#include "activity/express/ExpressCompeteInstall.h"
#include "activity/express/ExpressCompeteModel.h"
#include "activity/express/ExpressCompeteWindows.h"
#include "activity/level/ActivityUtils.h"
#include "activity/treasure/EndlessTreasureInstall.h"
#include "activity/treasure/EndlessTreasureModel.h"
#include "activity/treasure/EndlessTreasureWindows.h"
#include "assets/DownloadManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/LobbyFeatureChecks.h"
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
#include "ui/UIManager.h"

namespace express_treasure_sample_test {
using namespace Corvane;

namespace {

using CorvaneKit::Account::AccountManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
namespace fs = std::filesystem;

// Runs the client's side of two announced events inside the test process, against a server started
// as a child process. Each test calls Start, which brings up the server, points the client at it,
// logs in, installs both events, requests the announcements and fetches the bundles. Only after
// that do the tests wait for their event to open, because opening depends on the checked bundle.
// Frames advance only when the test steps the world, so every wait goes through StepUntil or a
// similar stepping call. The folder, the secret and the server process are shared between the
// set-up, Start and the teardown.
class ExpressTreasureSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/e2e_express_treasure.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::string error;
    auto settings = Loopback::LoadSettings(build_paths::ServerSettings(), error);
    ASSERT_TRUE(settings) << error;
    // The secret comes from the same settings file that the server is started with, so the two
    // sides agree on it.
    secret = settings->apiSecret;
  }
  // Runs even when SetUp failed, in which case server is still null and reset does nothing. The
  // events and the world go first, while the server is still there, and the folder with its
  // database is deleted once the process object is gone.
  void TearDown() override {
    UninstallExpressCompete();
    UninstallEndlessTreasure();
    engine::World::Reset();
    server.reset();
    std::error_code ec;
    // The overload with an error code keeps a failed deletion from throwing out of the teardown.
    fs::remove_all(dir, ec);
  }

  void Start() {
    // Port 0 lets the system choose a free port, so parallel runs do not collide; the number
    // actually chosen is found out below. The database lies in this test's own folder, so no
    // player or progress carries over from another test.
    server = std::make_unique<e2e::ChildProcess>(
        build_paths::ServerExecutable(),
        std::vector<std::string>{"--settings", build_paths::ServerSettings(), "--port", "0", "--db",
                                 (dir / "server.sqlite").string(), "--resources", build_paths::BundlesDir(), "--activities",
                                 build_paths::SampleEvents()});
    const int port = e2e::ListeningPort(*server, std::chrono::seconds(30));
    ASSERT_GT(port, 0) << "the game server did not start";
    engine::World::Reset();
    testsupport::PointClientAtServer(port, secret);
    const fs::path file = engine::Resources::DownloadedRoot() / "Settings" / "ConfigurationController.json";
    // The settings are read, one entry is changed and the whole is written back, so the other
    // entries survive. The resource address needs the port, which is known only now that the
    // server listens.
    auto client = nlohmann::json::parse(std::ifstream(file));
    client["Res_Server_URL_Beta"] = "http://127.0.0.1:" + std::to_string(port) + "/res/";
    // The temporary stream is closed at the end of this statement, so the complete file is on disk
    // before the configuration and login steps below.
    std::ofstream(file, std::ios::trunc) << client.dump(2);
    // The process id keeps test processes running side by side from using the same device
    // identifier.
    engine::SystemInfo::SetDeviceUniqueIdentifier("e2e-express-treasure-" + std::to_string(getpid()));
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    GameConfigManager::Instance()->InitConfigs();
    CorvaneKit::Network::API::APIManager::Instance();
    // Empty means no answer yet, false a refused login and true a successful one. The wait ends on
    // either answer and the check after it tells them apart, so a refusal is reported at once and
    // not as a timeout.
    std::optional<bool> loggedIn;
    AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);
    // Both events are installed before the announcements are requested, so they are in place when
    // the answer arrives.
    InstallExpressCompete();
    InstallEndlessTreasure();
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    ActivityModel::Instance()->TryPullActivityRes();
    auto* downloads = CorvaneKit::Asset::DownloadManager::Instance();
    ASSERT_TRUE(StepUntil([downloads] {
      // Both containers have to be empty: a download that has left the pending list may still be
      // running as a task.
      return downloads->pendingDownloads.empty() && downloads->m_DownloadingTasks.empty();
    })) << "the downloads never ended";
    // Has to come after the downloads have ended, since it looks at the state of the bundles that
    // the events wait for.
    ActivityModel::Instance()->CheckActivityResState();
    engine::World::Step(1.0 / 60);
  }

  // Frames until `done`, with a generous cap for a busy machine.
  static bool StepUntil(const std::function<bool()>& done) {
    // The limit is real time on a steady clock, which changes to the system time do not move. A
    // condition that already holds returns true without stepping a frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      // The pause leaves the processor to the server process and the network between frames. Game
      // time runs apart from real time: with 2 ms pauses, 60 seconds allow at most 30,000 frames,
      // which is 500 seconds of game time.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  fs::path dir;
  std::string secret;
  std::unique_ptr<e2e::ChildProcess> server;
};

TEST_F(ExpressTreasureSampleTest, TheAnnouncedRaceRunsWithFourRivalsAndAWonRecommendedLevelAddsPoints) {
  Start();
  auto& race = *ExpressCompete2021ActivityModel::Instance();
  ASSERT_TRUE(race.initedFromServer()) << "the server announced the race";
  EXPECT_EQ(race.ActivityId, "express-race");
  ASSERT_TRUE(StepUntil([&] { return race.IsActivityOpened(); })) << "the race runs once its bundle is checked";
  const auto racers = race.GetPlayersdata();
  // Five is the player and four rivals. The player is expected at index 0, so the loop over the
  // rivals' names starts at 1.
  ASSERT_EQ(racers.size(), 5u);
  EXPECT_TRUE(racers[0]->Isme());
  for (size_t i = 1; i < racers.size(); ++i) EXPECT_FALSE(racers[i]->PlayerName().empty());

  // The level is made the recommended one and its start is counted before the score is asked for,
  // as the 30 points expected below are those of a first start on a recommended level.
  ActivityUtils::SetActivtiyRecommendLevelID(1011);
  race.AddEnterGameTimes(1011);
  race.AddPlayerScore(race.GetPlayerScore(1011));
  EXPECT_EQ(race.GetCurrTurnTotalScore(), 30u) << "the sample's first start is worth 30";
  EXPECT_TRUE(LobbyFeatureChecks::Features().ExpressCompeteIsOpened());
  ASSERT_NE(ExpressCompete2021ActivityController::OpenMainUI(false), nullptr);
  auto* window = UIManager::Instance()->GetUIWindow<ExpressCompeteRankingListMainUIController>();
  ASSERT_NE(window, nullptr);
  // The window keeps the rivals apart from the player, hence four entries for five racers.
  EXPECT_EQ(window->m_PlayerOthers.size(), 4u);
}

TEST_F(ExpressTreasureSampleTest, TheAnnouncedTreasureKeepsItsChainAndTheLobbyOpensItOnceADay) {
  Start();
  auto& treasure = *EndlessTreasureActivityModel::Instance();
  ASSERT_TRUE(treasure.initedFromServer()) << "the server announced the treasure";
  ASSERT_TRUE(StepUntil([&] { return treasure.IsActivityOpened(); }));
  std::vector<int> chain;
  for (const auto& entry : treasure.GetAllChests()) chain.push_back(entry->Id());
  // Comparing vectors checks the order as well as the ids, and the order is what makes it a chain.
  EXPECT_EQ(chain, (std::vector<int>{11, 12, 13, 14, 15}));
  EXPECT_TRUE(LobbyFeatureChecks::Features().EndlessTreasurePopMainUI());
  auto* window = UIManager::Instance()->GetUIWindow<EndlessTreasureMainUIController>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->mIsOpen);
  // One cell for each of the five chests in the chain.
  EXPECT_EQ(window->cellCtrDic.size(), 5u);
  // The same call returned true above; the repeat on the same day has to refuse.
  EXPECT_FALSE(LobbyFeatureChecks::Features().EndlessTreasurePopMainUI()) << "once a day";
}

}  // namespace

}  // namespace express_treasure_sample_test
