// A full piggy bought for real money through the store model, the purchase
// manager, the local platform store and the loopback game server: it pays
// once, also when the game is killed while its reward window is still open,
// and the next piggy of the chain follows.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"
#include "activity/ActivityModel.h"
#include "activity/piggybank/PiggyBankFixture.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "economy/iap/StoreFixture.h"
#include "net/APIManager.h"
#include "ui/UIManager.h"

namespace piggytest {
namespace {

constexpr int kPiggyRow = 61;  // the sample shop's first piggy bank row
inline const std::string kPiggyProduct = "com.corvane.cafe.piggybank1";

Json SampleShopPiggies() {
  Json config = PiggyConfig();
  config["activityconfig"] = {Piggy("1", 61), Piggy("2", 62), Piggy("3", 63)};
  return config;
}

class PiggyBankPurchaseTest : public iaptest::StoreFixture {
 protected:
  // The game's start with the piggy bank installed and its event announced.
  void StartPiggyGame() {
    StartGame();
    auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
    ASSERT_NE(cook, nullptr);
    if (cook->MaxLevel() < 1) cook->MaxLevel = 1;
    Corvane::StoreUIModel::Instance()->Init();
    Corvane::InstallPiggyBank();
    const uint64_t now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
    activitytest::ApplyEntry("11", "piggy-buy", now - kHour, now + 7 * kDay, now + 8 * kDay,
                             SampleShopPiggies().dump());
    Step(2);
    ASSERT_TRUE(Model()->IsActivityOpened());
  }
  void TearDown() override {
    Corvane::UninstallPiggyBank();
    StoreFixture::TearDown();
  }
  static Corvane::PiggyBankActivityModel* Model() { return Corvane::PiggyBankActivityModel::Instance(); }

  void BuyInChildAndDieAfterTheGrant() {
    engine::Preferences::Save();
    engine::Preferences::Close();
    const std::string dataDir = engine::Application::PersistentDataPath().string();
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("PIGGY_KILL_DATA", dataDir.c_str(), 1);
      setenv("PIGGY_KILL_DEVICE", device.c_str(), 1);
      execl("/proc/self/exe", "e2e_tests", "--gtest_filter=PiggyBankKillChild.BuysAndDiesBeforeItsWindowCloses",
            nullptr);
      _exit(5);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
    engine::Preferences::Open(PreferencesFile());
  }
};

TEST_F(PiggyBankPurchaseTest, AFullPiggyBoughtInTheStorePaysOnceAndTheNextPiggyFollows) {
  StartPiggyGame();
  Model()->GetOneData()->DiamondData = 500;
  const int before = Diamonds();
  BuyRow(kPiggyRow);
  EXPECT_EQ(Diamonds() - before, 500);
  auto* reward = Corvane::UIManager::Instance()->GetUIWindow<Corvane::PiggyBankRewardController>();
  ASSERT_NE(reward, nullptr) << "the purchase reward window shows";
  EXPECT_EQ(reward->GemNum(), 500);
  EXPECT_EQ(Model()->GetNowConfigId(), "2");
  EXPECT_EQ(Model()->GetFill(), 0);
  EXPECT_EQ(FulfilledOnServer(kPiggyProduct), 1);
  // Later chances to deliver grant nothing more.
  EXPECT_FALSE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds() - before, 500);
}

TEST_F(PiggyBankPurchaseTest, AKillWhileTheRewardWindowIsOpenGrantsNoSecondTime) {
  BuyInChildAndDieAfterTheGrant();
  StartPiggyGame();
  EXPECT_EQ(iaptest::LocalPurchaseStore::Instance()->PaidCount(kPiggyProduct), 1);
  DeliverThroughTheStore();
  Corvane::StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  SettleNetwork();
  EXPECT_EQ(Diamonds(), 500);
  EXPECT_EQ(Model()->GetNowConfigId(), "2");
  EXPECT_EQ(FulfilledOnServer(kPiggyProduct), 1);
  Restart();
  EXPECT_FALSE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds(), 500);
}

// The child's part; it runs only when the kill test starts it.
class PiggyBankKillChild : public PiggyBankPurchaseTest {
 protected:
  void SetUp() override {}
  void TearDown() override {}
};

TEST_F(PiggyBankKillChild, BuysAndDiesBeforeItsWindowCloses) {
  const char* data = std::getenv("PIGGY_KILL_DATA");
  if (!data) GTEST_SKIP() << "run by the kill test";
  engine::World::Reset();
  engine::Application::SetPersistentDataPath(data);
  engine::Preferences::Open(std::filesystem::path(data) / "preferences.sqlite");
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  engine::Resources::SetDownloadedRoot(std::filesystem::path(data) / "downloaded");
  engine::Screen::SetResolution(1080, 1920);
  engine::SystemInfo::SetDeviceUniqueIdentifier(std::getenv("PIGGY_KILL_DEVICE"));
  StartPiggyGame();
  Model()->GetOneData()->DiamondData = 500;
  Corvane::BIIAPExtra extra;
  Corvane::StoreUIModel::Instance()->Purchase(kPiggyRow, &extra);
  StepUntil([] {
    if (Diamonds() >= 500 &&
        Corvane::UIManager::Instance()->GetUIWindow<Corvane::PiggyBankRewardController>() != nullptr) {
      raise(SIGKILL);
      _exit(4);
    }
    return false;
  });
  _exit(3);
}

// The game run against the server announcing the sample events: the lobby's
// piggy bank button opens the piggy bank's main window.
// The fill the piggy bank's main window showed last, as the game's log says; -1 for none.
int ShownFill(const std::string& dataDir) {
  const std::string marker = "piggy bank main window: piggy ";
  for (const char* name : {"game.log", "game.log.1"}) {
    std::ifstream in(std::filesystem::path(dataDir) / name);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = log.rfind(marker);
    if (at == std::string::npos) continue;
    const auto holds = log.find(" holds ", at);
    if (holds == std::string::npos) return -1;
    return std::atoi(log.c_str() + holds + 7);
  }
  return -1;
}

class PiggyBankRunTest : public e2e::GameServerProcessTest {
 protected:
  PiggyBankRunTest() : GameServerProcessTest("piggy_run", {"--activities", build_paths::SampleEvents()}) {}
};

TEST_F(PiggyBankRunTest, TheLobbysPiggyButtonOpensTheMainWindowWithTheGuidesWelcome) {
  const std::string png = (dir / "piggy.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "PiggyBank", "--snapshot", png});
  // PIGGY_RUN_SNAPSHOT_DIR keeps the picture, the log and the output for a person to look at.
  if (const char* keep = std::getenv("PIGGY_RUN_SNAPSHOT_DIR")) {
    const std::filesystem::path to(keep);
    std::error_code ec;
    std::filesystem::copy_file(png, to / "piggy.png", std::filesystem::copy_options::overwrite_existing, ec);
    std::filesystem::copy_file(std::filesystem::path(DataDir()) / "game.log", to / "piggy.log",
                               std::filesystem::copy_options::overwrite_existing, ec);
    std::ofstream(to / "piggy.out") << run.output;
  }
  ASSERT_EQ(run.status, 0) << run.output;
  // The new piggy's main window opens, and over it the guide's first words.
  EXPECT_EQ(ShownFill(DataDir()), 0) << run.output;
  EXPECT_NE(run.output.find("tap-button: PiggyBank opened PiggyBank/PiggyBankLead"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Hello, chef! I have brought you something special: a piggy bank."), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("&key."), std::string::npos) << run.output;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

TEST_F(PiggyBankRunTest, LevelsWonByTheRobotFillThePiggyThatTheNextRunShowsUntilItsRaidStarts) {
  // The first visit downloads the event's bundle and shows the empty piggy.
  Run run = RunGame({"--data", DataDir(), "--tap-button", "PiggyBank"});
  ASSERT_EQ(run.status, 0) << run.output;
  const int before = ShownFill(DataDir());
  ASSERT_GE(before, 0) << run.output;
  run = RunGame({"--autoplay", "--online", "--seed", "7", "--levels", "1011-1012", "--data", DataDir()},
                std::chrono::seconds(200));
  ASSERT_EQ(run.status, 0) << run.output;
  run = RunGame({"--data", DataDir(), "--tap-button", "PiggyBank"});
  ASSERT_EQ(run.status, 0) << run.output;
  // Two won levels drop 5 to 9 diamonds each.
  const int filled = ShownFill(DataDir());
  EXPECT_GE(filled, before + 10) << run.output;
  EXPECT_LE(filled, before + 18) << run.output;

  // (A fixed seed: the robot wins every level of the sample map with it.)
  // The sample map's next levels take it to the raid's trigger of 30: the next tap starts the raid.
  run = RunGame({"--autoplay", "--online", "--seed", "7", "--levels", "1013-1033", "--data", DataDir()},
                std::chrono::seconds(300));
  if (const char* keep = std::getenv("PIGGY_RUN_SNAPSHOT_DIR"))
    std::ofstream(std::filesystem::path(keep) / "autoplay.out") << run.output;
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string png = (dir / "raid.png").string();
  run = RunGame({"--data", DataDir(), "--tap-button", "PiggyBank", "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tap-button: PiggyBank opened LegendPiggyBank/Golden/LegendPiggyBankRewardAni"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("The Legend Piggy is here!"), std::string::npos) << run.output;
  if (const char* keep = std::getenv("PIGGY_RUN_SNAPSHOT_DIR")) {
    std::error_code ec;
    std::filesystem::copy_file(png, std::filesystem::path(keep) / "raid.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
}

}  // namespace
}  // namespace piggytest
