// The Christmas 2020 golden ticket bought on the local store against the
// loopback game server, with the game killed between the payment and the
// delivery (after the payment, or inside the delivery): the next start
// grants the ticket exactly once, at the track level it has then.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "KillRestartFixture.h"
#include "activity/ActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020Install.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/UIManager.h"

namespace christmas2020_ticket_kill_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;
using e2e::KillAt;

constexpr const char* kSecret = "christmas2020-ticket-kill-secret";
constexpr const char* kId = "christmas-2020-sample";
constexpr const char* kTicketProduct = "com.corvane.cafe.christmas2020ticket";

class Christmas2020TicketKillTest : public e2e::KillRestartFixture {
 protected:
  Christmas2020TicketKillTest() : KillRestartFixture("christmas2020_ticket_kill", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    now = NowMs();
    PutSampleEvent(kId, {}, now);
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    UninstallChristmas2020();
    LoopbackLobbyFixture::TearDown();
  }

  // A start of the game as the lobby has it: the event installed, a login,
  // the purchase service and the server's events.
  void StartGame() {
    StartLobbyWithEvent(&InstallChristmas2020, now, [] { return M().initedFromServer() && M().IsActivityOpened(); });
  }
  void BuyInChildAndDieAt(KillAt at) {
    RunChildUntilKilled("Christmas2020TicketKillChild.BuysAndDiesWhereItIsTold", at, {{"NOW", std::to_string(now)}});
  }
  static Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
  static int TicketState() {
    auto r = M().GetStorage();
    return r ? r->GoldenTicketState() : -1;
  }

  int64_t now = 0;
};

using Christmas2020TicketKillChild = e2e::KillChild<Christmas2020TicketKillTest>;

TEST_F(Christmas2020TicketKillChild, BuysAndDiesWhereItIsTold) {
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

class Christmas2020TicketKillEachCase : public Christmas2020TicketKillTest,
                                        public ::testing::WithParamInterface<KillAt> {};

TEST_P(Christmas2020TicketKillEachCase, TheRestartGrantsThePaidTicketOnce) {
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

INSTANTIATE_TEST_SUITE_P(EachKillPoint, Christmas2020TicketKillEachCase,
                         ::testing::Values(KillAt::AfterPayment, KillAt::InsideGrant), e2e::KillPointName);

}  // namespace

}  // namespace christmas2020_ticket_kill_test
