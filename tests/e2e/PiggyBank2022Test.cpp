// The 2022 piggy bank beside the first piggy bank, bought for real money
// through the store model, the purchase manager, the local platform store and
// the loopback game server: while it runs the piggy product goes to it, after
// its end to the first piggy bank, each paid once, also when the game is
// killed while the reward window is still open. And the game run against the
// sample events: the lobby button of the 2022 piggy bank opens its main window.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"
#include "activity/ActivityModel.h"
#include "activity/piggybank/PiggyBank2022Fixture.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "economy/iap/StoreFixture.h"
#include "net/APIManager.h"
#include "storage/StoragePiggyCardRecords.h"
#include "ui/UIManager.h"

namespace piggytest {
namespace {

constexpr int kRow = 61;  // the sample shop's first piggy bank row, sold by both editions here
// The product sold by row 61. Both editions sell it, so its payment count on the server covers
// purchases for either of them.
inline const std::string kProduct = "com.corvane.cafe.piggybank1";

using Corvane::PiggyBank2022ActivityModel;
using Corvane::PiggyBankActivityModel;
using Corvane::UIManager;

class PiggyBank2022PurchaseTest : public iaptest::StoreFixture {
 protected:
  // The game's start with both piggy banks announced; both sell row 61.
  void StartBothPiggyBanks(uint64_t end2022Offset = 7 * kDay) {
    // The order matters: the game has to be running before its storage can be used, and the store
    // and both piggy banks have to be set up before the events are applied to them.
    StartGame();
    auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
    ASSERT_NE(cook, nullptr);
    // Only a save below level 1 is raised, so a later start on the same data keeps the progress it
    // already has.
    if (cook->MaxLevel() < 1) cook->MaxLevel = 1;
    Corvane::StoreUIModel::Instance()->Init();
    Corvane::InstallPiggyBank();
    now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
    Json first = PiggyConfig();
    // Both editions get the same rows 61, 62 and 63 for their three piggies. A purchase of row 61
    // alone does not say whose it is, and the game has to decide.
    first["activityconfig"] = {Piggy("1", 61), Piggy("2", 62), Piggy("3", 63)};
    Json second = Piggy2022Config();
    second["activityconfig"] = {Piggy2022("1", 61), Piggy2022("2", 62), Piggy2022("3", 63)};
    // The first piggy bank is open for 7 days in every test. The end of the 2022 one is a
    // parameter, with its reward time ending a day after it.
    activitytest::ApplyEntry("11", "piggy-first", now - kHour, now + 7 * kDay, now + 8 * kDay, first.dump());
    activitytest::ApplyEntry("16", "piggy-second", now - kHour, now + end2022Offset, now + end2022Offset + kDay,
                             second.dump());
    Step(2);
    ASSERT_TRUE(First()->IsActivityOpened());
  }
  void TearDown() override {
    Corvane::UninstallPiggyBank();
    StoreFixture::TearDown();
  }
  static PiggyBankActivityModel* First() { return PiggyBankActivityModel::Instance(); }
  static PiggyBank2022ActivityModel* Second() { return PiggyBank2022ActivityModel::Instance(); }

  // Hands the saved data to a second process that buys and is killed, then opens it again here.
  // Closing the preferences before the fork keeps the two processes from using the file at the
  // same time, and saving them first gives the child the current state.
  void BuyInChildAndDieAfterTheGrant() {
    engine::Preferences::Save();
    engine::Preferences::Close();
    const std::string dataDir = engine::Application::PersistentDataPath().string();
    // The child takes over this device id, so its payment belongs to the same player that the
    // parent later starts as.
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("PIGGY2022_KILL_DATA", dataDir.c_str(), 1);
      setenv("PIGGY2022_KILL_DEVICE", device.c_str(), 1);
      // The program starts itself again with one test selected. The name in the filter has to
      // follow the child test's name, or no test runs and the child ends without the expected
      // signal.
      execl("/proc/self/exe", "e2e_tests",
            "--gtest_filter=PiggyBank2022KillChild.BuysInAStepAndDiesBeforeItsWindowCloses", nullptr);
      _exit(5);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // An ordinary end of the child is a failure too: status 3 says that the purchase never reached
    // its reward window, 5 that the program did not start.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
    engine::Preferences::Open(PreferencesFile());
  }

  uint64_t now = 0;
};

TEST_F(PiggyBank2022PurchaseTest, ThePiggyProductGoesToThe2022PiggyWhileItRunsThenToTheFirstOne) {
  StartBothPiggyBanks(2 * kHour);
  ASSERT_TRUE(Second()->IsActivityOpened());
  // Each edition chose its own segment under its own key.
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  // Each key is "Activity_" followed by the event's id, and the two editions keep their choices in
  // separate maps.
  EXPECT_TRUE(cook->ActivityDataNew->ActivityPiggyBankUserGroup.ContainsKey("Activity_piggy-first"));
  EXPECT_TRUE(cook->ActivityDataNew->ActivityPiggyBankUserGroup2022.ContainsKey("Activity_piggy-second"));
  // The two piggies hold different amounts, so the diamonds gained tell which one was opened: 300
  // for the 2022 edition and 500 for the first.
  First()->GetOneData()->DiamondData = 500;
  Second()->GetOneData()->DiamondData = 300;
  const int before = Diamonds();
  BuyRow(kRow);
  EXPECT_EQ(Diamonds() - before, 300);
  EXPECT_NE(UIManager::Instance()->GetUIWindow<Corvane::PiggyBank2022RewardController>(), nullptr);
  // The edition that was bought moves on to its next piggy while the other stays where it was, so
  // one payment has advanced just one of them.
  EXPECT_EQ(Second()->GetNowConfigId(), "2");
  EXPECT_EQ(First()->GetNowConfigId(), "1");
  EXPECT_EQ(FulfilledOnServer(kProduct), 1);
  // With the payment settled, asking the platform for a delivery finds nothing, and the diamonds
  // stay as they were.
  EXPECT_FALSE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds() - before, 300);

  // Once the 2022 piggy bank has ended the same product buys the first piggy.
  activitytest::ApplyEntry("16", "piggy-second", now - 2 * kHour, now - kHour, now + kDay,
                           Piggy2022Config().dump());
  // These frames let the new dates take effect. The entry has the same id as before, so it
  // replaces the running event with one that ended an hour ago.
  Step(2);
  ASSERT_FALSE(Second()->IsActivityOpened());
  BuyRow(kRow);
  // The first piggy's 500 come on top of the 300 from before. They were untouched by the earlier
  // purchase of the same product.
  EXPECT_EQ(Diamonds() - before, 800);
  EXPECT_NE(UIManager::Instance()->GetUIWindow<Corvane::PiggyBankRewardController>(), nullptr);
  EXPECT_EQ(First()->GetNowConfigId(), "2");
  // Both purchases were of one product, so the server now holds two fulfilled payments for it.
  EXPECT_EQ(FulfilledOnServer(kProduct), 2);
}

TEST_F(PiggyBank2022PurchaseTest, AKillWhileTheRewardWindowIsOpenGrantsTheStepsPurchaseOnce) {
  // This comes before the game is started here, as the child needs the data directory to itself.
  BuyInChildAndDieAfterTheGrant();
  StartBothPiggyBanks();
  // The platform's record of the payment has outlived the killed process, so a delivery could be
  // repeated from it.
  EXPECT_EQ(iaptest::LocalPurchaseStore::Instance()->PaidCount(kProduct), 1);
  // Both ways of delivery are tried, and the network is left to settle after them, so that a
  // second grant would have shown itself in the numbers below.
  DeliverThroughTheStore();
  Corvane::StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  SettleNetwork();
  EXPECT_EQ(Diamonds(), 300) << "250 in the piggy and the step's 50";
  EXPECT_EQ(Second()->GetNowConfigId(), "2");
  EXPECT_EQ(First()->GetNowConfigId(), "1");
  EXPECT_EQ(FulfilledOnServer(kProduct), 1);
  // One more start must find neither an open payment nor a changed total.
  Restart();
  EXPECT_FALSE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds(), 300);
}

// The child's part; it runs only when the kill test starts it.
class PiggyBank2022KillChild : public PiggyBank2022PurchaseTest {
 protected:
  // The child works on the data that the parent prepared, so the fixture must not set up its own.
  // The teardown is empty because the process ends within the test, or skips it with nothing set
  // up.
  void SetUp() override {}
  void TearDown() override {}
};

TEST_F(PiggyBank2022KillChild, BuysInAStepAndDiesBeforeItsWindowCloses) {
  const char* data = std::getenv("PIGGY2022_KILL_DATA");
  if (!data) GTEST_SKIP() << "run by the kill test";
  // What the skipped SetUp would have done is done here with the parent's paths and device id. It
  // has to be complete before the game starts and reads its data.
  engine::World::Reset();
  engine::Application::SetPersistentDataPath(data);
  engine::Preferences::Open(std::filesystem::path(data) / "preferences.sqlite");
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  engine::Resources::SetDownloadedRoot(std::filesystem::path(data) / "downloaded");
  engine::Screen::SetResolution(1080, 1920);
  engine::SystemInfo::SetDeviceUniqueIdentifier(std::getenv("PIGGY2022_KILL_DEVICE"));
  StartBothPiggyBanks();
  // A full piggy, its first step opened, then 250 diamonds bought with the step's 50.
  Second()->GetOneData()->DiamondData = 300;
  Second()->GetStorageActivityData()->PassLevelCount = 3;
  // The step is opened while the piggy is still full; its contents are lowered only on the next
  // line.
  Second()->SetOpenedDiscountNotice(*Corvane::PiggyBank2022ActivityModel::Configs().GetDiscountConfig("1"));
  Second()->GetOneData()->DiamondData = 250;
  // The second argument is the step's extra amount. The purchase pays 250 + 50 = 300, which is the
  // total that the condition below waits for.
  Second()->Purchase(kRow, 50);
  // Runs frames until the diamonds have been added and the reward window is open, then kills the
  // process in that state, with no chance to save anything further. The condition never reports
  // success, so if the state is not reached the wait runs out and the exit below tells the parent.
  StepUntil([] {
    if (Diamonds() >= 300 && UIManager::Instance()->GetUIWindow<Corvane::PiggyBank2022RewardController>() != nullptr) {
      raise(SIGKILL);
      _exit(4);
    }
    return false;
  });
  _exit(3);
}

// Looks in the current log and in the one before it, as the wanted line may have moved there when
// the log was rotated. A file that does not exist reads as empty and matches nothing. The logs can
// hold lines of earlier runs on the same data directory, so the text has to be specific to the run
// that is meant.
bool LogHas(const std::string& dataDir, const std::string& text) {
  for (const char* name : {"game.log", "game.log.1"}) {
    std::ifstream in(std::filesystem::path(dataDir) / name);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (log.find(text) != std::string::npos) return true;
  }
  return false;
}

// The game run against the server announcing the sample events.
class PiggyBank2022RunTest : public e2e::GameServerProcessTest {
 protected:
  PiggyBank2022RunTest() : GameServerProcessTest("piggy2022_run", {"--activities", build_paths::SampleEvents()}) {}
};

TEST_F(PiggyBank2022RunTest, TheLobbysButtonOpensTheMainWindowWithItsDiscountBlock) {
  const std::string png = (dir / "piggy2022.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "PiggyBank2022", "--snapshot", png});
  // With this variable set, the picture and the output are copied out for looking at. This happens
  // before the first assertion so that a failed run leaves them too, and the error code keeps a
  // missing picture from throwing.
  if (const char* keep = std::getenv("PIGGY_RUN_SNAPSHOT_DIR")) {
    std::error_code ec;
    std::filesystem::copy_file(png, std::filesystem::path(keep) / "piggy2022.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
    std::ofstream(std::filesystem::path(keep) / "piggy2022.out") << run.output;
  }
  ASSERT_EQ(run.status, 0) << run.output;
  // The data directory is new, so the first piggy must be empty. The amount is read from the log
  // line, which names the piggy and its size as well.
  EXPECT_TRUE(LogHas(DataDir(), "piggy bank 2022 main window: piggy 1 holds 0 of 300")) << run.output;
  EXPECT_NE(run.output.find("tap-button: PiggyBank2022 opened Activities/PiggyBank/PiggyBankMainUI"),
            std::string::npos)
      << run.output;
  for (const char* shown : {"Piggy Bank Deluxe", "Discount", "0"})
    EXPECT_NE(run.output.find(std::string("tap-button:   ") + shown), std::string::npos) << shown << run.output;
  EXPECT_EQ(run.output.find("&key."), std::string::npos) << run.output;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

// The sample events without the first piggy bank, which takes every won level
// while its own piggy is not full, and without its legend raid.
std::filesystem::path WithoutTheFirstPiggyBankFile() {
  // The process id keeps test processes that run at the same time from writing to or removing each
  // other's file.
  return std::filesystem::temp_directory_path() / ("piggy2022_only_" + std::to_string(getpid()) + ".json");
}
std::string SampleEventsWithoutTheFirstPiggyBank() {
  const auto path = WithoutTheFirstPiggyBankFile();
  std::ifstream in(build_paths::SampleEvents());
  nlohmann::json events = nlohmann::json::parse(in);
  auto& list = events["activities"];
  // remove_if moves the events that stay to the front and returns the start of the rest, which
  // erase then cuts off. An event without a type reads as an empty string and stays.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const nlohmann::json& e) {
                              const std::string type = e.value("activityType", "");
                              return type == "11" || type == "30";
                            }),
             list.end());
  // The stream is a temporary, so it is flushed and closed at the end of this statement. The file
  // is complete before its path is handed to the server.
  std::ofstream(path) << events.dump();
  return path.string();
}

class PiggyBank2022FillRunTest : public e2e::GameServerProcessTest {
 protected:
  // The argument is evaluated before the base constructor runs, so the file exists by the time the
  // base class learns its path.
  PiggyBank2022FillRunTest()
      : GameServerProcessTest("piggy2022_fill", {"--activities", SampleEventsWithoutTheFirstPiggyBank()}) {}
  // The file is kept for the whole test and removed at the end. The form with an error code is
  // used because an exception leaving a destructor would end the program.
  ~PiggyBank2022FillRunTest() override {
    std::error_code ec;
    std::filesystem::remove(WithoutTheFirstPiggyBankFile(), ec);
  }
};

TEST_F(PiggyBank2022FillRunTest, LevelsWonByTheRobotFillThePiggyThatTheMainWindowThenShowsFull) {
  // The first visit downloads the event's bundle and shows the empty piggy.
  Run run = RunGame({"--data", DataDir(), "--tap-button", "PiggyBank2022"});
  ASSERT_EQ(run.status, 0) << run.output;
  // This is the starting point of the test: the full piggy seen at the end has to come from the
  // levels won in between.
  ASSERT_TRUE(LogHas(DataDir(), "piggy bank 2022 main window: piggy 1 holds 0 of 300")) << run.output;
  // The robot plays on the same data directory with a fixed seed. Its three levels bring between
  // 300 and 315 diamonds, and as the piggy holds no more than 300, the amount expected at the end
  // is the same for the whole range.
  run = RunGame({"--autoplay", "--online", "--seed", "7", "--levels", "1011-1013", "--data", DataDir()},
                std::chrono::seconds(300));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string png = (dir / "piggy2022_full.png").string();
  // A third process opens the window again, so the contents it shows have come through the saved
  // data.
  run = RunGame({"--data", DataDir(), "--tap-button", "PiggyBank2022", "--snapshot", png});
  ASSERT_EQ(run.status, 0) << run.output;
  // Three drops of 100 to 105 fill its 300.
  EXPECT_TRUE(LogHas(DataDir(), "piggy bank 2022 main window: piggy 1 holds 300 of 300")) << run.output;
  EXPECT_NE(run.output.find("tap-button:   Discount"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("&key."), std::string::npos) << run.output;
  if (const char* keep = std::getenv("PIGGY_RUN_SNAPSHOT_DIR")) {
    std::error_code ec;
    std::filesystem::copy_file(png, std::filesystem::path(keep) / "piggy2022_full.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
}

}  // namespace
}  // namespace piggytest
