// A paid endless treasure chest bought on the local store against the
// loopback game server, with the game killed between the payment and the
// delivery (after the payment, or inside the delivery): the next start
// delivers the chest exactly once and the store sells again.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "LoopbackLobbyFixture.h"
#include "activity.pb.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/treasure/EndlessTreasureInstall.h"
#include "activity/treasure/EndlessTreasureModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "game_server/GameServer.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace endless_treasure_kill_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;
using Json = nlohmann::json;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "endless-treasure-kill-secret";
constexpr int64_t kDay = 86'400'000;
constexpr int kChestRow = 2301;
constexpr const char* kChestProduct = "com.corvane.cafe.endlesstreasure1";
constexpr int kChestGems = 120;

enum class KillAt { AfterPayment = 1, InsideGrant = 2 };

// A chain of one paid chest (120 gems) and one free chest after it.
std::string EventConfig() {
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "RewardLines": [13, 14], "RewardId": [13],
                        "RewardLevel": [2]}],
    "usergroup": [{"Id": 1, "Desc": "everyone", "PaymentAmountMin": "-1", "PaymentAmountMax": "1000000",
                   "LastPaymentTimeMin": "-1", "LastPaymentTimeMax": "1000000", "AvgPaymentMin": "-1",
                   "AvgPaymentMax": "1000000", "PiggyListId": 1}],
    "chests": [{"Id": 13, "Type": 2, "Rewards": [1], "RewardsCount": [120], "ShopId": 2301, "CurPrice": "$4.99"},
               {"Id": 14, "Type": 1, "Rewards": [1], "RewardsCount": [20], "ShopId": 0, "CurPrice": ""}]})")
      .dump();
}

[[noreturn]] void Die() {
  raise(SIGKILL);
  _exit(4);
}

class EndlessTreasureKillTest : public e2e::LoopbackLobbyFixture {
 protected:
  EndlessTreasureKillTest() : LoopbackLobbyFixture("endless_treasure_kill", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    now = static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
    P::ResActivity e;
    e.set_activity_id("treasure-kill");
    e.set_activity_type("49");
    e.set_start_time(static_cast<uint64_t>(now - kDay));
    e.set_end_time(static_cast<uint64_t>(now + 10 * kDay));
    e.set_reward_end_time(static_cast<uint64_t>(now + 12 * kDay));
    e.set_config(EventConfig());
    server->Data().PutActivity({"treasure-kill", e.SerializeAsString(), true});
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    UninstallEndlessTreasure();
    LoopbackLobbyFixture::TearDown();
  }

  // A start of the game as the lobby has it: the event installed, a login,
  // the purchase service and the server's events.
  void StartGame() {
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    InstallEndlessTreasure();
    Login();
    if (HasFatalFailure()) return;
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }))
        << "the purchase service never started";
    ActivityEntity::SetServerClock([this] { return static_cast<uint64_t>(now); });
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(StepUntil([] { return M().initedFromServer() && M().IsActivityOpened(); }))
        << "the server's event never reached the model";
    Step(3);
  }
  void BuyInChildAndDieAt(KillAt at) {
    engine::Preferences::Save();
    engine::Preferences::Close();
    const std::string data = engine::Application::PersistentDataPath().string();
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("TREASURE_KILL_AT", std::to_string(static_cast<int>(at)).c_str(), 1);
      setenv("TREASURE_KILL_DATA", data.c_str(), 1);
      setenv("TREASURE_KILL_DEVICE", device.c_str(), 1);
      setenv("TREASURE_KILL_PORT", std::to_string(server->Port()).c_str(), 1);
      setenv("TREASURE_KILL_NOW", std::to_string(now).c_str(), 1);
      execl("/proc/self/exe", "e2e_tests", "--gtest_filter=EndlessTreasureKillChild.BuysAndDiesWhereItIsTold", nullptr);
      _exit(5);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended with status " << status << " instead of being killed";
    engine::Preferences::Open(engine::Application::PersistentDataPath() / "preferences.sqlite");
  }

  int FulfilledOnServer() {
    int n = 0;
    for (const auto& p : server->Data().AllPayments())
      if (p.status == Loopback::Store::PaymentStatus::Fulfilled && p.productId == kChestProduct) ++n;
    return n;
  }
  void DeliverAsTheLobby() {
    StoreUIModel::Instance()->DeliverUnfulfilledPayments();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    ASSERT_TRUE(StepUntil([] { return !CorvaneKit::IAPManager::Instance().IsPurchaseInProgress(); }));
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    Step(10);
  }
  static EndlessTreasureActivityModel& M() { return *EndlessTreasureActivityModel::Instance(); }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  static void BuyChest() {
    BIIAPExtra extra;
    StoreUIModel::Instance()->Purchase(kChestRow, &extra);
  }

  int64_t now = 0;
};

// The child's part; it only runs when a kill test starts it.
class EndlessTreasureKillChild : public EndlessTreasureKillTest {
 protected:
  void SetUp() override {
    if (!std::getenv("TREASURE_KILL_AT")) return;
    EndlessTreasureKillTest::LoopbackLobbyFixture::SetUp();
  }
  void BeforeBoot() override {
    LoopbackLobbyFixture::BeforeBoot();
    if (!std::getenv("TREASURE_KILL_AT")) return;
    const std::filesystem::path data = std::getenv("TREASURE_KILL_DATA");
    engine::Preferences::Close();
    engine::Application::SetPersistentDataPath(data);
    engine::Preferences::Open(data / "preferences.sqlite");
    testsupport::PointClientAtServer(std::atoi(std::getenv("TREASURE_KILL_PORT")), kSecret);
    engine::SystemInfo::SetDeviceUniqueIdentifier(std::getenv("TREASURE_KILL_DEVICE"));
  }
  void TearDown() override {}
};

TEST_F(EndlessTreasureKillChild, BuysAndDiesWhereItIsTold) {
  const char* atText = std::getenv("TREASURE_KILL_AT");
  if (!atText) GTEST_SKIP() << "run by the kill tests";
  const auto at = static_cast<KillAt>(std::atoi(atText));
  now = std::atoll(std::getenv("TREASURE_KILL_NOW"));
  server.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  StartGame();
  if (HasFatalFailure()) _exit(6);
  if (at == KillAt::AfterPayment) LocalPurchaseStore::Instance()->SetPaidHook([](const auto&) { Die(); });
  if (at == KillAt::InsideGrant)
    StoreUIModel::Instance()->AddOnGetIPARewardCallback(
        "kill", [](const auto&, const auto&) { Die(); }, StoreUIModel::kEveryProductType);
  BuyChest();
  StepUntil([] { return false; });
  _exit(3);  // never reached the kill point
}

class EndlessTreasureKillEachCase : public EndlessTreasureKillTest, public ::testing::WithParamInterface<KillAt> {};

TEST_P(EndlessTreasureKillEachCase, TheRestartDeliversThePaidChestOnce) {
  BuyInChildAndDieAt(GetParam());
  if (HasFatalFailure()) return;
  StartGame();
  if (HasFatalFailure()) return;
  ASSERT_EQ(LocalPurchaseStore::Instance()->PaidCount(kChestProduct), 1) << "the child paid";
  ASSERT_EQ(M().GetNeedBuyIndex(), 0) << "not delivered before the kill";
  const int gems = Gems();
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([] { return M().GetNeedBuyIndex() == 1; })) << "the paid chest never arrived";
  EXPECT_EQ(Gems(), gems + kChestGems);
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer() == 1; }));

  // Another chance to deliver grants nothing more.
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Gems(), gems + kChestGems) << "a second delivery paid the chest again";
  EXPECT_EQ(M().GetNeedBuyIndex(), 1);
  EXPECT_EQ(FulfilledOnServer(), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kChestProduct), 0);
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(kChestProduct));
}

INSTANTIATE_TEST_SUITE_P(EachKillPoint, EndlessTreasureKillEachCase,
                         ::testing::Values(KillAt::AfterPayment, KillAt::InsideGrant),
                         [](const auto& info) {
                           return std::string(info.param == KillAt::AfterPayment ? "AfterPayment" : "InsideGrant");
                         });

}  // namespace

}  // namespace endless_treasure_kill_test
