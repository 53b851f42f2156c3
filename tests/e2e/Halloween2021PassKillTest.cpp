// The Halloween 2021 battle pass's golden pass bought on the local store
// against the loopback game server, with the game killed between the payment
// and the delivery (after the payment, or inside the delivery): the next start
// makes the pass golden once, and a further delivery changes nothing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "LoopbackLobbyFixture.h"
#include "activity.pb.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/Preferences.h"
#include "game_server/GameServer.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "economy/store/PurchaseExtra.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace halloween2021_pass_kill_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;
using Json = nlohmann::json;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "halloween2021-pass-kill-secret";
constexpr const char* kId = "battlepass-halloween-2021";
constexpr int64_t kDay = 86'400'000;
constexpr const char* kPassProduct = "com.corvane.cafe.halloween2021pass";

enum class KillAt { AfterPayment = 1, InsideGrant = 2 };

// The sample events' configuration of the event.
std::string SampleConfig() {
  const Json file = Json::parse(std::ifstream(build_paths::SampleEvents()), nullptr, false);
  if (file.is_object() && file.contains("activities"))
    for (const auto& a : file["activities"])
      if (a.value("activityId", "") == kId) return a.value("config", "");
  return {};
}

[[noreturn]] void Die() {
  raise(SIGKILL);
  _exit(4);
}

class Halloween2021PassKillTest : public e2e::LoopbackLobbyFixture {
 protected:
  Halloween2021PassKillTest() : LoopbackLobbyFixture("halloween2021_pass_kill", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    now = static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
    const std::string config = SampleConfig();
    ASSERT_FALSE(config.empty()) << "the sample events hold the battle pass entry";
    P::ResActivity e;
    e.set_activity_id(kId);
    e.set_activity_type(CommonBattlePassActivityModel::kTypeName);
    e.set_activity_sub_type(CommonBattlePassActivityModel::kSubTypeHalloween2021);
    e.set_start_time(static_cast<uint64_t>(now - kDay));
    e.set_end_time(static_cast<uint64_t>(now + 7 * kDay));
    e.set_reward_end_time(static_cast<uint64_t>(now + 8 * kDay));
    e.set_config(config);
    server->Data().PutActivity({kId, e.SerializeAsString(), true});
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    UninstallHalloween2021();
    LoopbackLobbyFixture::TearDown();
  }

  // A start of the game as the lobby has it: the event installed, a login,
  // the purchase service and the server's events.
  void StartGame() {
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    InstallHalloween2021();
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
      setenv("PASS21_KILL_AT", std::to_string(static_cast<int>(at)).c_str(), 1);
      setenv("PASS21_KILL_DATA", data.c_str(), 1);
      setenv("PASS21_KILL_DEVICE", device.c_str(), 1);
      setenv("PASS21_KILL_PORT", std::to_string(server->Port()).c_str(), 1);
      setenv("PASS21_KILL_NOW", std::to_string(now).c_str(), 1);
      execl("/proc/self/exe", "e2e_tests", "--gtest_filter=Halloween2021PassKillChild.BuysAndDiesWhereItIsTold",
            nullptr);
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
      if (p.status == Loopback::Store::PaymentStatus::Fulfilled && p.productId == kPassProduct) ++n;
    return n;
  }
  void DeliverAsTheLobby() {
    StoreUIModel::Instance()->DeliverUnfulfilledPayments();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    ASSERT_TRUE(StepUntil([] { return !CorvaneKit::IAPManager::Instance().IsPurchaseInProgress(); }));
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    Step(10);
  }
  static CommonBattlePassActivityModel& M() { return *CommonBattlePassActivityModel::Instance(); }
  static bool Golden() {
    auto r = M().GetActivityStorage();
    return r && r->IsBuyGoldenRoll();
  }
  static void Buy() {
    auto shop = M().GetShopConfig();
    if (!shop) return;
    BIIAPExtra extra;
    StoreUIModel::Instance()->Purchase(shop->Id(), &extra);
  }

  int64_t now = 0;
};

// The child's part; it only runs when a kill test starts it.
class Halloween2021PassKillChild : public Halloween2021PassKillTest {
 protected:
  void SetUp() override {
    if (!std::getenv("PASS21_KILL_AT")) return;
    Halloween2021PassKillTest::LoopbackLobbyFixture::SetUp();
  }
  void BeforeBoot() override {
    LoopbackLobbyFixture::BeforeBoot();
    if (!std::getenv("PASS21_KILL_AT")) return;
    const std::filesystem::path data = std::getenv("PASS21_KILL_DATA");
    engine::Preferences::Close();
    engine::Application::SetPersistentDataPath(data);
    engine::Preferences::Open(data / "preferences.sqlite");
    testsupport::PointClientAtServer(std::atoi(std::getenv("PASS21_KILL_PORT")), kSecret);
    engine::SystemInfo::SetDeviceUniqueIdentifier(std::getenv("PASS21_KILL_DEVICE"));
  }
  void TearDown() override {}
};

TEST_F(Halloween2021PassKillChild, BuysAndDiesWhereItIsTold) {
  const char* atText = std::getenv("PASS21_KILL_AT");
  if (!atText) GTEST_SKIP() << "run by the kill tests";
  const auto at = static_cast<KillAt>(std::atoi(atText));
  now = std::atoll(std::getenv("PASS21_KILL_NOW"));
  server.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  StartGame();
  if (HasFatalFailure()) _exit(6);
  if (Golden()) _exit(7);
  if (at == KillAt::AfterPayment) LocalPurchaseStore::Instance()->SetPaidHook([](const auto&) { Die(); });
  if (at == KillAt::InsideGrant)
    StoreUIModel::Instance()->AddOnGetIPARewardCallback(
        "kill", [](const auto&, const auto&) { Die(); }, StoreUIModel::kEveryProductType);
  Buy();
  StepUntil([] { return false; });
  _exit(3);  // never reached the kill point
}

class Halloween2021PassKillEachCase : public Halloween2021PassKillTest,
                                        public ::testing::WithParamInterface<KillAt> {};

TEST_P(Halloween2021PassKillEachCase, TheRestartMakesThePaidPassGoldenOnce) {
  BuyInChildAndDieAt(GetParam());
  if (HasFatalFailure()) return;
  StartGame();
  if (HasFatalFailure()) return;
  ASSERT_EQ(LocalPurchaseStore::Instance()->PaidCount(kPassProduct), 1) << "the child paid";
  ASSERT_FALSE(Golden()) << "not granted before the kill";
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([] { return Golden(); })) << "the paid pass never arrived";
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer() == 1; }));

  // Another chance to deliver grants nothing more.
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Golden());
  EXPECT_EQ(FulfilledOnServer(), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kPassProduct), 0);
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(kPassProduct));
}

INSTANTIATE_TEST_SUITE_P(EachKillPoint, Halloween2021PassKillEachCase,
                         ::testing::Values(KillAt::AfterPayment, KillAt::InsideGrant),
                         [](const auto& info) {
                           return std::string(info.param == KillAt::AfterPayment ? "AfterPayment" : "InsideGrant");
                         });

}  // namespace

}  // namespace halloween2021_pass_kill_test
