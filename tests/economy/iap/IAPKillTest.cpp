// A purchase of a diamond pack through the store model, killed with SIGKILL
// at each step of its path in a forked child; the next start delivers what
// was paid, exactly once: the diamonds in the save equal the pack times the
// payments the platform took, the server fulfils each payment once, and the
// platform has no purchase left open. Then a run of such children on one data
// folder and one server, each starting as the lobby does (delivering what the
// last one left) before it buys and is killed: every paid purchase is granted
// once with its transaction id, and only the paid payments are fulfilled.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "economy/iap/StoreFixture.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "net/APIManager.h"

namespace {

using namespace iaptest;

// FulfilUnheard: the server has fulfilled the payment, its answer is not yet
// handled. AfterFrames: a number of frames after the purchase started.
enum class KillAt {
  AfterPrepare,
  AfterPayment,
  AfterReport,
  InsideGrant,
  AfterGrant,
  AfterFulfil,
  FulfilUnheard,
  AfterFrames
};

const char* Name(KillAt at) {
  switch (at) {
    case KillAt::AfterPrepare: return "AfterPrepare";
    case KillAt::AfterPayment: return "AfterPayment";
    case KillAt::AfterReport: return "AfterReport";
    case KillAt::InsideGrant: return "InsideGrant";
    case KillAt::AfterGrant: return "AfterGrant";
    case KillAt::AfterFulfil: return "AfterFulfil";
    case KillAt::FulfilUnheard: return "FulfilUnheard";
    case KillAt::AfterFrames: return "AfterFrames";
  }
  return "?";
}

[[noreturn]] void Die() {
  raise(SIGKILL);
  _exit(4);
}

class IAPKillTest : public StoreFixture, public ::testing::WithParamInterface<KillAt> {
 protected:
  // The child is this test program run again (a fresh process: no thread of
  // an earlier test is missing in it), told by its environment where to stop.
  // `lobby`: the child first delivers what the last run left through the
  // store, as the lobby's arrival does, and waits until that has ended.
  void BuyInChildAndDieAt(KillAt at, bool lobby = false, int frames = 0) {
    engine::Preferences::Save();
    engine::Preferences::Close();
    const std::string dataDir = engine::Application::PersistentDataPath().string();
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("IAP_KILL_AT", std::to_string(static_cast<int>(at)).c_str(), 1);
      setenv("IAP_KILL_DATA", dataDir.c_str(), 1);
      setenv("IAP_KILL_DEVICE", device.c_str(), 1);
      if (lobby) setenv("IAP_KILL_LOBBY", "1", 1);
      setenv("IAP_KILL_FRAMES", std::to_string(frames).c_str(), 1);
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
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  engine::Resources::SetDownloadedRoot(data / "downloaded");
  engine::Screen::SetResolution(1080, 1920);
  engine::SystemInfo::SetDeviceUniqueIdentifier(std::getenv("IAP_KILL_DEVICE"));
  StartGame();
  if (std::getenv("IAP_KILL_LOBBY")) {
    Corvane::StoreUIModel::Instance()->Init();
    Corvane::StoreUIModel::Instance()->DeliverUnfulfilledPayments();
    SettleNetwork();
    StepUntil([] { return !IAPManager::Instance().IsPurchaseInProgress(); });
    SettleNetwork();
  }
  const char* framesText = std::getenv("IAP_KILL_FRAMES");
  const int killFrames = framesText ? std::atoi(framesText) : 0;
  auto* api = CorvaneKit::Network::API::APIManager::Instance();
  auto* platform = LocalPurchaseStore::Instance();
  if (at == KillAt::AfterPayment) platform->SetPaidHook([](const auto&) { Die(); });
  if (at == KillAt::AfterReport) platform->SetReportedHook([](const auto&) { Die(); });
  if (at == KillAt::InsideGrant)
    Corvane::StoreUIModel::Instance()->AddOnGetIPARewardCallback(
        "kill", [](const auto&, const auto&) { Die(); }, Corvane::StoreUIModel::kEveryProductType);
  const int gemsBefore = Diamonds();
  const auto startRecord = IAPManager::Instance().GetUnfulfilledPayment(kPackId);
  Corvane::BIIAPExtra extra;
  Corvane::StoreUIModel::Instance()->Purchase(kPackRow, &extra);
  bool granted = false;
  int frame = 0;
  StepUntil([&] {
    auto record = IAPManager::Instance().GetUnfulfilledPayment(kPackId);
    // A new prepare: a record of no payment yet, not the one the last run left.
    if (at == KillAt::AfterPrepare && record && record->Receipt.empty() &&
        (!startRecord || record->PaymentId != startRecord->PaymentId))
      Die();
    if (at == KillAt::AfterGrant && granted) Die();
    granted = Diamonds() >= gemsBefore + kPackGems;
    if (at == KillAt::AfterFulfil && granted && !record) Die();
    // Every transfer ended (the fulfilment among them) and the record stands:
    // the server's answer waits to be handled. When it was handled in the
    // same frame, the kill comes just after it.
    if (at == KillAt::FulfilUnheard && granted && (!record || api->TransfersRunning() == 0)) Die();
    if (at == KillAt::AfterFrames && ++frame >= killFrames) Die();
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

// The platform's books as it keeps them in the data folder: transaction id -> paid.
std::map<std::string, bool> PlatformBooks() {
  std::map<std::string, bool> paid;
  std::ifstream in(LocalPurchaseStore::StateFile());
  const auto books = nlohmann::json::parse(in, nullptr, false);
  if (!books.is_object() || !books.contains("transactions")) return paid;
  for (const auto& t : books["transactions"]) {
    const std::string state = t.value("state", "");
    paid[t.value("id", "")] = state == "open" || state == "confirmed";
  }
  return paid;
}

int PaidIn(const std::map<std::string, bool>& books) {
  int n = 0;
  for (const auto& [id, paid] : books) n += paid ? 1 : 0;
  return n;
}

class PurchaseKillSequenceTest : public IAPKillTest {
 protected:
  struct Kill {
    KillAt at;
    int frames = 0;
  };
  // The server's payment ids, oldest first.
  std::vector<std::string> PaymentIds() {
    std::vector<std::string> ids;
    for (const auto& p : server->Data().AllPayments()) ids.push_back(p.paymentId);
    return ids;
  }
};

TEST_F(PurchaseKillSequenceTest, EveryPaidPurchaseIsGrantedOnceWithItsTransactionAndOnlyPaidPaymentsAreFulfilled) {
  // A prepare never paid comes first, so the server lists an open payment of
  // the pack beside every later one; each kill leaves the next start work.
  const std::vector<Kill> kills = {
      {KillAt::AfterPrepare},  {KillAt::FulfilUnheard}, {KillAt::AfterPrepare}, {KillAt::AfterPayment},
      {KillAt::AfterPrepare},  {KillAt::InsideGrant},   {KillAt::AfterReport},  {KillAt::AfterGrant},
      {KillAt::FulfilUnheard}, {KillAt::InsideGrant},   {KillAt::AfterFulfil},  {KillAt::AfterFrames, 2},
      {KillAt::AfterFrames, 5}, {KillAt::AfterFrames, 9},
  };
  std::set<std::string> paidPayments, neverPaid;
  for (const Kill& kill : kills) {
    const auto rowsBefore = PaymentIds();
    const int paidBefore = PaidIn(PlatformBooks());
    BuyInChildAndDieAt(kill.at, true, kill.frames);
    if (HasFatalFailure()) return;
    const auto rows = PaymentIds();
    const int paidNow = PaidIn(PlatformBooks());
    // The child prepared at most its own purchase, and paid at most that one.
    ASSERT_LE(rows.size(), rowsBefore.size() + 1) << Name(kill.at);
    ASSERT_LE(paidNow - paidBefore, static_cast<int>(rows.size() - rowsBefore.size())) << Name(kill.at);
    if (rows.size() > rowsBefore.size()) (paidNow > paidBefore ? paidPayments : neverPaid).insert(rows.back());
  }
  EXPECT_GE(neverPaid.size(), 3u);

  // The last start, as the lobby has it.
  StartGame();
  Corvane::StoreUIModel::Instance()->Init();
  auto deliverAsTheLobby = [&] {
    Corvane::StoreUIModel::Instance()->DeliverUnfulfilledPayments();
    SettleNetwork();
    ASSERT_TRUE(StepUntil([] { return !IAPManager::Instance().IsPurchaseInProgress(); }));
    SettleNetwork();
  };
  deliverAsTheLobby();
  // The platform's fulfilment may need one more chance (a record granted
  // whose server answer was lost is told to the server again).
  deliverAsTheLobby();

  const auto books = PlatformBooks();
  const int paid = PaidIn(books);
  EXPECT_EQ(paid, static_cast<int>(paidPayments.size()));
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(), 0);
  EXPECT_EQ(Diamonds(), paid * kPackGems);

  // Each paid transaction granted once, under its own id.
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  ASSERT_NE(cook, nullptr);
  std::multiset<std::string> granted;
  for (int i = 0; i < cook->DeliveredTransactionIds.Count(); ++i) granted.insert(cook->DeliveredTransactionIds[i]);
  std::multiset<std::string> expected;
  for (const auto& [id, wasPaid] : books)
    if (wasPaid) expected.insert(id);
  EXPECT_EQ(granted, expected);

  // The server: the paid payments fulfilled, the others open.
  std::set<std::string> fulfilled, open;
  for (const auto& p : server->Data().AllPayments())
    (p.status == Loopback::Store::PaymentStatus::Fulfilled ? fulfilled : open).insert(p.paymentId);
  EXPECT_EQ(fulfilled, paidPayments);
  EXPECT_EQ(open, neverPaid);
  auto record = IAPManager::Instance().GetUnfulfilledPayment(kPackId);
  EXPECT_TRUE(!record || record->Receipt.empty()) << "only a prepare never paid may stay";

  // Another start delivers nothing more.
  Restart();
  Corvane::StoreUIModel::Instance()->Init();
  deliverAsTheLobby();
  EXPECT_EQ(Diamonds(), paid * kPackGems);
  EXPECT_EQ(FulfilledOnServer(kPackId), paid);
}

}  // namespace
