// A purchase of a diamond pack through the store model, killed with SIGKILL
// at each step of its path in a forked child; the next start delivers what
// was paid, exactly once: the diamonds in the save equal the pack times the
// payments the platform took, the server fulfils each payment once, and the
// platform has no purchase left open.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "config/GameConfig.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Resources.h"
#include "engine/Application.h"
#include "economy/iap/IAPFixture.h"

namespace {

using namespace iaptest;

constexpr int kPackRow = 2;  // 550 diamonds for 4.99
constexpr int kPackGems = 550;
const std::string kPackId = "com.corvane.cafe.gems2";

enum class KillAt { AfterPrepare, AfterPayment, AfterReport, InsideGrant, AfterGrant, AfterFulfil };

const char* Name(KillAt at) {
  switch (at) {
    case KillAt::AfterPrepare: return "AfterPrepare";
    case KillAt::AfterPayment: return "AfterPayment";
    case KillAt::AfterReport: return "AfterReport";
    case KillAt::InsideGrant: return "InsideGrant";
    case KillAt::AfterGrant: return "AfterGrant";
    case KillAt::AfterFulfil: return "AfterFulfil";
  }
  return "?";
}

[[noreturn]] void Die() {
  raise(SIGKILL);
  _exit(4);
}

class IAPKillTest : public IAPFixture, public ::testing::WithParamInterface<KillAt> {
 protected:
  void SetUp() override {
    IAPFixture::SetUp();
    engine::Resources::SetBuiltInRoot(GAME_RESOURCES_DIR);
    engine::Screen::SetResolution(1080, 1920);
  }
  static fs::path PreferencesFile() { return engine::Application::PersistentDataPath() / "preferences.sqlite"; }

  // The purchase service with the shop's catalogue, as the loading scene starts it.
  void StartService() override {
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return IAPManager::Instance().IsInitialized(); }));
    Step(6);  // the start-up reports of what the last run left open
  }
  void StartGame() {
    BootClient();
    Corvane::GameConfigManager::Instance()->InitConfigs();
    StartService();
  }

  // What the lobby's start does with paid and undelivered payments.
  Outcome DeliverThroughTheStore() {
    Outcome out;
    IAPManager::Instance().CompleteUnfulfilledPayment(
        [&out](bool success, const std::string& productId, IAPManager::ProductPtr product, FailureReason reason) {
          ++out.calls;
          out.success = success;
          out.reason = reason;
          std::optional<std::string> transactionId;
          if (product) transactionId = product->transactionId;
          Corvane::StoreUIModel::Instance()->OnPurchased(
              success, productId, transactionId, static_cast<int>(reason),
              std::string(CorvaneKit::Purchase::FailureReasonName(reason)));
        },
        "");
    EXPECT_TRUE(StepUntil([&] { return out.calls > 0; }));
    SettleNetwork();
    return out;
  }

  // The child is this test program run again (a fresh process: no thread of
  // an earlier test is missing in it), told by its environment where to stop.
  void BuyInChildAndDieAt(KillAt at) {
    engine::Preferences::Save();
    engine::Preferences::Close();
    const std::string dataDir = engine::Application::PersistentDataPath().string();
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("IAP_KILL_AT", std::to_string(static_cast<int>(at)).c_str(), 1);
      setenv("IAP_KILL_DATA", dataDir.c_str(), 1);
      setenv("IAP_KILL_DEVICE", device.c_str(), 1);
      execl("/proc/self/exe", "economy_tests", "--gtest_filter=IAPKillChild.BuysAndDiesWhereItIsTold", nullptr);
      _exit(5);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << Name(at) << ": the child ended with status " << status << " instead of being killed";
    engine::Preferences::Open(PreferencesFile());
  }
};

// The child's part; it only runs when a kill test starts it.
class IAPKillChild : public IAPKillTest {
 protected:
  void SetUp() override {}
  void TearDown() override {}
};

TEST_F(IAPKillChild, BuysAndDiesWhereItIsTold) {
  const char* atText = std::getenv("IAP_KILL_AT");
  if (!atText) GTEST_SKIP() << "run by the kill tests";
  const auto at = static_cast<KillAt>(std::atoi(atText));
  engine::World::Reset();
  const fs::path data = std::getenv("IAP_KILL_DATA");
  engine::Application::SetPersistentDataPath(data);
  engine::Preferences::Open(data / "preferences.sqlite");
  engine::Resources::SetBuiltInRoot(GAME_RESOURCES_DIR);
  engine::Resources::SetDownloadedRoot(data / "downloaded");
  engine::Screen::SetResolution(1080, 1920);
  engine::SystemInfo::SetDeviceUniqueIdentifier(std::getenv("IAP_KILL_DEVICE"));
  StartGame();
  auto* platform = LocalPurchaseStore::Instance();
  if (at == KillAt::AfterPayment) platform->SetPaidHook([](const auto&) { Die(); });
  if (at == KillAt::AfterReport) platform->SetReportedHook([](const auto&) { Die(); });
  if (at == KillAt::InsideGrant)
    Corvane::StoreUIModel::Instance()->AddOnGetIPARewardCallback(
        "kill", [](const auto&, const auto&) { Die(); }, Corvane::StoreUIModel::kEveryProductType);
  Corvane::BIIAPExtra extra;
  Corvane::StoreUIModel::Instance()->Purchase(kPackRow, &extra);
  bool granted = false;
  StepUntil([&] {
    auto record = IAPManager::Instance().GetUnfulfilledPayment(kPackId);
    if (at == KillAt::AfterPrepare && record) Die();
    if (at == KillAt::AfterGrant && granted) Die();
    granted = Diamonds() >= kPackGems;
    if (at == KillAt::AfterFulfil && granted && !record) Die();
    return false;
  });
  _exit(3);  // never reached the kill point
}

TEST_P(IAPKillTest, ThePaymentIsDeliveredExactlyOnceAfterTheKill) {
  const KillAt at = GetParam();
  BuyInChildAndDieAt(at);
  StartGame();
  auto* platform = LocalPurchaseStore::Instance();
  const int paid = platform->PaidCount(kPackId);
  EXPECT_EQ(paid, at == KillAt::AfterPrepare ? 0 : 1);
  DeliverThroughTheStore();
  EXPECT_EQ(Diamonds(), paid * kPackGems) << Name(at);
  EXPECT_EQ(FulfilledOnServer(kPackId), paid) << Name(at);
  EXPECT_EQ(platform->OpenCount(), 0) << Name(at);
  // Every later chance to deliver grants nothing more, also after another start.
  EXPECT_FALSE(DeliverThroughTheStore().success);
  Restart();
  EXPECT_FALSE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds(), paid * kPackGems) << Name(at);
  EXPECT_EQ(FulfilledOnServer(kPackId), paid);
  // And the store sells again.
  Corvane::BIIAPExtra extra;
  Corvane::StoreUIModel::Instance()->Purchase(kPackRow, &extra);
  ASSERT_TRUE(StepUntil([&] { return Diamonds() == (paid + 1) * kPackGems; })) << Name(at);
  SettleNetwork();
  EXPECT_EQ(FulfilledOnServer(kPackId), paid + 1);
  EXPECT_FALSE(IAPManager::Instance().GetUnfulfilledPayment(kPackId));
}

INSTANTIATE_TEST_SUITE_P(EachStep, IAPKillTest,
                         ::testing::Values(KillAt::AfterPrepare, KillAt::AfterPayment, KillAt::AfterReport,
                                           KillAt::InsideGrant, KillAt::AfterGrant, KillAt::AfterFulfil),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
