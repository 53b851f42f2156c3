// The Halloween 2020 golden ticket bought on the local store against the
// loopback game server, with the game killed between the payment and the
// delivery (after the payment, or inside the delivery): the next start
// grants the ticket exactly once, at the track level it has then.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "KillRestartFixture.h"
#include "activity/ActivityModel.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020Install.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "game_server/GameServer.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace halloween2020_ticket_kill_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;

constexpr const char* kSecret = "halloween2020-ticket-kill-secret";
constexpr const char* kId = "halloween-2020-sample";
constexpr const char* kTicketProduct = "com.corvane.cafe.halloween2020ticket";

using e2e::KillAt;

class Halloween2020TicketKillTest : public e2e::KillRestartFixture {
 protected:
  Halloween2020TicketKillTest() : KillRestartFixture("halloween2020_ticket_kill", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    now = NowMs();
    PutSampleEvent(kId, "OPS_EVENT_TYPE_HALLOWEEN2020", now);
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    UninstallHalloween2020();
    LoopbackLobbyFixture::TearDown();
  }

  // A start of the game as the lobby has it: the event installed, a login,
  // the purchase service and the server's events.
  void StartGame() {
    StartLobbyWithEvent(&InstallHalloween2020, now, [] { return M().initedFromServer() && M().IsActivityOpened(); });
  }
  void BuyInChildAndDieAt(KillAt at) {
    RunChildUntilKilled("Halloween2020TicketKillChild.BuysAndDiesWhereItIsTold", at, {{"NOW", std::to_string(now)}});
  }
  static Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }
  static int TicketState() {
    auto r = M().GetStorage();
    return r ? r->GoldenTicketState() : -1;
  }

  int64_t now = 0;
};

using Halloween2020TicketKillChild = e2e::KillChild<Halloween2020TicketKillTest>;

TEST_F(Halloween2020TicketKillChild, BuysAndDiesWhereItIsTold) {
  if (!InKillChild()) GTEST_SKIP() << "run by the kill tests";
  now = ChildNumber("NOW");
  LeaveOwnServer();
  StartGame();
  if (HasFatalFailure()) _exit(6);
  if (TicketState() != 0) _exit(7);
  e2e::ArmKill(KillPoint());
  M().BuyGoldenTicket();
  StepUntil([] { return false; });
  _exit(3);  // never reached the kill point
}

class Halloween2020TicketKillEachCase : public Halloween2020TicketKillTest,
                                        public ::testing::WithParamInterface<KillAt> {};

TEST_P(Halloween2020TicketKillEachCase, TheRestartGrantsThePaidTicketOnce) {
  BuyInChildAndDieAt(GetParam());
  if (HasFatalFailure()) return;
  StartGame();
  if (HasFatalFailure()) return;
  ASSERT_EQ(LocalPurchaseStore::Instance()->PaidCount(kTicketProduct), 1) << "the child paid";
  ASSERT_EQ(TicketState(), 0) << "not granted before the kill";
  const int trackLevel = M().currentLevel();
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([] { return TicketState() > 0; })) << "the paid ticket never arrived";
  EXPECT_EQ(TicketState(), trackLevel + 1);
  EXPECT_TRUE(M().goldenTicketActived());
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kTicketProduct) == 1; }));

  // Another chance to deliver grants nothing more.
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  EXPECT_EQ(TicketState(), trackLevel + 1);
  EXPECT_EQ(FulfilledOnServer(kTicketProduct), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kTicketProduct), 0);
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(kTicketProduct));
}

INSTANTIATE_TEST_SUITE_P(EachKillPoint, Halloween2020TicketKillEachCase,
                         ::testing::Values(KillAt::AfterPayment, KillAt::InsideGrant), e2e::KillPointName);

}  // namespace

}  // namespace halloween2020_ticket_kill_test
