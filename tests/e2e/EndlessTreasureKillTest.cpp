// A paid endless treasure chest bought on the local store against the
// loopback game server, with the game killed between the payment and the
// delivery (after the payment, or inside the delivery): the next start
// delivers the chest exactly once and the store sells again.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "KillRestartFixture.h"
#include "protocol/activity.proto.h"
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

// Plays the buyer in a child process that dies at a chosen kill point, then starts the game again
// in the parent and watches the payment left behind turn into gems. The parent puts a running
// event on its server and hands the child its own time. The child starts the game, arms the kill
// and buys. The parent then goes through the same start and reads the balance before it triggers
// the delivery, so the gain can be measured. A second delivery must change nothing.
constexpr const char* kSecret = "endless-treasure-kill-secret";
constexpr int64_t kDay = 86'400'000;
// This row has to equal the ShopId of chest 13 in EventConfig, and kChestGems its RewardsCount.
// The row must also sell kChestProduct, because the checks look up the payment by product while
// the purchase goes by row.
constexpr int kChestRow = 2301;
constexpr const char* kChestProduct = "com.corvane.cafe.endlesstreasure1";
constexpr int kChestGems = 120;

using e2e::KillAt;

// A chain of one paid chest (120 gems) and one free chest after it.
std::string EventConfig() {
  // Parsing before dumping makes a typing error in the literal throw here, instead of reaching the
  // server as a broken configuration.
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

class EndlessTreasureKillTest : public e2e::KillRestartFixture {
 protected:
  EndlessTreasureKillTest() : KillRestartFixture("endless_treasure_kill", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // A fatal assertion only leaves the function it stands in, so the failure of a nested call has
    // to be looked up before going on. The same check follows the other nested steps below.
    if (HasFatalFailure()) return;
    now = static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
    P::ResActivity e;
    e.set_activity_id("treasure-kill");
    e.set_activity_type("49");
    // The times are in milliseconds and relative to now: the event began one day ago, ends in 10
    // days and gives rewards until day 12, so it is running whenever the test is started.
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
    // The clock returns the stored now and does not advance, so the event cannot run out during a
    // slow test. It is set before the events are requested.
    ActivityEntity::SetServerClock([this] { return static_cast<uint64_t>(now); });
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(StepUntil([] { return M().initedFromServer() && M().IsActivityOpened(); }))
        << "the server's event never reached the model";
    Step(3);
  }
  void BuyInChildAndDieAt(KillAt at) {
    // The string is the suite and name of the child test below and has to follow any renaming. NOW
    // is the key that test reads back.
    RunChildUntilKilled("EndlessTreasureKillChild.BuysAndDiesWhereItIsTold", at, {{"NOW", std::to_string(now)}});
  }

  static EndlessTreasureActivityModel& M() { return *EndlessTreasureActivityModel::Instance(); }
  static int Gems() { return DiamondModel::Instance()->DiamondNumber(); }
  static void BuyChest() {
    BIIAPExtra extra;
    StoreUIModel::Instance()->Purchase(kChestRow, &extra);
  }

  // Milliseconds since the epoch, taken in SetUp. The child replaces its own reading with the
  // parent's.
  int64_t now = 0;
};

using EndlessTreasureKillChild = e2e::KillChild<EndlessTreasureKillTest>;

TEST_F(EndlessTreasureKillChild, BuysAndDiesWhereItIsTold) {
  // In an ordinary run of all tests this one is only skipped; its body is meant for the process
  // started by BuyInChildAndDieAt.
  if (!InKillChild()) GTEST_SKIP() << "run by the kill tests";
  // SetUp has already run in the child and taken a later time, so the parent's value must be in
  // place before StartGame uses it for the clock.
  now = ChildNumber("NOW");
  LeaveOwnServer();
  StartGame();
  // _exit leaves without TearDown, destructors or exit handlers, so no orderly shutdown can alter
  // what the parent finds. Status 6 means the start failed, 3 that the kill point was missed.
  if (HasFatalFailure()) _exit(6);
  // Armed only after the start, so that the kill belongs to the purchase that follows.
  e2e::ArmKill(KillPoint());
  BuyChest();
  // The condition is never true; the call just gives the purchase frames in which to reach the
  // kill point.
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
  // Index 0 is the paid chest, still waiting to be bought; its delivery moves the index to 1.
  ASSERT_EQ(M().GetNeedBuyIndex(), 0) << "not delivered before the kill";
  // Read after the restart and before the delivery, so the expected gain is exactly 120. The free
  // chest's 20 gems are not part of it, since nothing here claims that chest.
  const int gems = Gems();
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([] { return M().GetNeedBuyIndex() == 1; })) << "the paid chest never arrived";
  EXPECT_EQ(Gems(), gems + kChestGems);
  // The server's record is awaited separately, as it may follow the gems some frames later.
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kChestProduct) == 1; }));

  // Another chance to deliver grants nothing more.
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Gems(), gems + kChestGems) << "a second delivery paid the chest again";
  EXPECT_EQ(M().GetNeedBuyIndex(), 1);
  EXPECT_EQ(FulfilledOnServer(kChestProduct), 1);
  // No open purchase and no unfulfilled payment may remain for the product.
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kChestProduct), 0);
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(kChestProduct));
}

INSTANTIATE_TEST_SUITE_P(EachKillPoint, EndlessTreasureKillEachCase,
                         ::testing::Values(KillAt::AfterPayment, KillAt::InsideGrant), e2e::KillPointName);

}  // namespace

}  // namespace endless_treasure_kill_test
