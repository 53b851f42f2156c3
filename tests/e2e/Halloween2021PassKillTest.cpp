// The Halloween 2021 battle pass's golden pass bought on the local store
// against the loopback game server, with the game killed between the payment
// and the delivery (after the payment, or inside the delivery): the next start
// makes the pass golden once, and a further delivery changes nothing.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "KillRestartFixture.h"
#include "activity/ActivityModel.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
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

constexpr const char* kSecret = "halloween2021-pass-kill-secret";
constexpr const char* kId = "battlepass-halloween-2021";
constexpr const char* kPassProduct = "com.corvane.cafe.halloween2021pass";

using e2e::KillAt;

class Halloween2021PassKillTest : public e2e::KillRestartFixture {
 protected:
  Halloween2021PassKillTest() : KillRestartFixture("halloween2021_pass_kill", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    now = NowMs();
    PutSampleEvent(kId, CommonBattlePassActivityModel::kTypeName, now,
                   CommonBattlePassActivityModel::kSubTypeHalloween2021);
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    UninstallHalloween2021();
    LoopbackLobbyFixture::TearDown();
  }

  // A start of the game as the lobby has it: the event installed, a login,
  // the purchase service and the server's events.
  void StartGame() {
    StartLobbyWithEvent(&InstallHalloween2021, now, [] { return M().initedFromServer() && M().IsActivityOpened(); });
  }
  void BuyInChildAndDieAt(KillAt at) {
    RunChildUntilKilled("Halloween2021PassKillChild.BuysAndDiesWhereItIsTold", at, {{"NOW", std::to_string(now)}});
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

using Halloween2021PassKillChild = e2e::KillChild<Halloween2021PassKillTest>;

TEST_F(Halloween2021PassKillChild, BuysAndDiesWhereItIsTold) {
  if (!InKillChild()) GTEST_SKIP() << "run by the kill tests";
  now = ChildNumber("NOW");
  LeaveOwnServer();
  StartGame();
  if (HasFatalFailure()) _exit(6);
  if (Golden()) _exit(7);
  e2e::ArmKill(KillPoint());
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
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kPassProduct) == 1; }));

  // Another chance to deliver grants nothing more.
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Golden());
  EXPECT_EQ(FulfilledOnServer(kPassProduct), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kPassProduct), 0);
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(kPassProduct));
}

INSTANTIATE_TEST_SUITE_P(EachKillPoint, Halloween2021PassKillEachCase,
                         ::testing::Values(KillAt::AfterPayment, KillAt::InsideGrant), e2e::KillPointName);

}  // namespace

}  // namespace halloween2021_pass_kill_test
