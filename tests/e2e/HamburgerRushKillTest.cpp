// The hamburger rush's paid card bought in a child process that is killed
// with SIGKILL between the payment and the delivery (just after the platform
// took the payment, or inside the store's grant before the save reached the
// disk). The next start on the same data folder and server delivers the card
// exactly once, the server fulfils the payment once, and another delivery
// changes nothing.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "KillRestartFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/RushInstall.h"
#include "config/CommonUtilsTime.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "game_server/GameServer.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "storage/StorageManager.h"
#include "storage/StorageRushRecords.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "world/ClientMgr.h"

namespace hamburger_rush_kill_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "hamburger-rush-kill-secret";
constexpr const char* kId = "hamburger-rush-kill";
constexpr int64_t kDay = 86'400'000;
constexpr int kCardRow = 160;

using e2e::KillAt;

// One round of three stages; the paid card (shop row 160) has four symbols.
std::string Config() {
  return R"({"activityconfig": [{"Id": 1, "Round": 1, "NormalCardId": 1, "ExtraCardId": 1}],
    "round": [{"Id": 1, "Stage": [1, 2, 3], "RewardId": [[2], [2], [1]], "RewardNum": [[100], [150], [2]], "Image": ["a", "b", "c"]}],
    "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "RewardType2": [2], "RewardCount2": [20],
                    "RewardType3": [2], "RewardCount3": [30], "RewardType4": [2], "RewardCount4": [40],
                    "RewardType5": [2], "RewardCount5": [50], "BonusType": 1, "BonusCount": 5}],
    "extracard": [{"Id": 1, "CurPrice": "$0.99", "ShopId": 160, "RewardType1": [1], "RewardCount1": [10],
                   "RewardType2": [1], "RewardCount2": [20], "RewardType3": [1], "RewardCount3": [30],
                   "RewardType4": [1], "RewardCount4": [40],
                   "BonusType": [1, 1, 1, 1], "BonusCount": [1, 2, 3, 4], "BonusWeight": [1, 1, 1, 1]}],
    "cardinfo": [{"Id": 1, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 2, "Type": 1, "Icon": "a", "IconGrey": "a"},
                 {"Id": 3, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 4, "Type": 1, "Icon": "a", "IconGrey": "a"},
                 {"Id": 5, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 6, "Type": 2, "Icon": "b", "IconGrey": "b"}]})";
}

class HamburgerRushKillTest : public e2e::KillRestartFixture {
 protected:
  HamburgerRushKillTest() : KillRestartFixture("hamburgerrush_kill", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    // Noon of the local day, so that the simulated clock stays clear of midnight.
    noon = CommonUtils::ConvertUTCTimeToLocalZeroUTCTime(static_cast<int64_t>(
               std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count())) +
           kDay / 2;
    P::ResActivity e;
    e.set_activity_id(kId);
    e.set_activity_type("39");
    e.set_start_time(static_cast<uint64_t>(noon - kDay));
    e.set_end_time(static_cast<uint64_t>(noon + 10 * kDay));
    e.set_reward_end_time(static_cast<uint64_t>(noon + 12 * kDay));
    e.set_config(Config());
    server->Data().PutActivity({kId, e.SerializeAsString(), true});
  }
  void TearDown() override {
    UninstallRushEvents();
    LoopbackLobbyFixture::TearDown();
  }

  // A start of the game as the lobby has it: the rushes installed, a login,
  // the purchase service and the server's events.
  void StartGame() {
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    InstallRushEvents();
    Login();
    if (HasFatalFailure()) return;
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }))
        << "the purchase service never started";
    ClientMgr::Instance()->SetMaxLevel(1012);
    ActivityEntity::SetServerClock([this] { return static_cast<uint64_t>(noon); });
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(StepUntil([] { return M()->initedFromServer() && M()->IsActivityOpened(); }))
        << "the server's event never reached the rush";
    Step(3);
  }

  // The save as it is once the free card was won: the paid card dealt and
  // offered, not bought. Kept when the save already holds it.
  static void DealPaidCardUnlessDealt() {
    if (M()->IsPaidCard()) return;
    R().ClaimedCard.Set(true);
    ASSERT_TRUE(M()->Cards().GenerateCards(true));
    ASSERT_TRUE(M()->IsCardsActived());
  }

  // The child is this test program run again, told by its environment where
  // to die, and the data folder, device and server to use. This process lets
  // go of its save meanwhile and reads it back from the disk afterwards, as a
  // new start would.
  void BuyInChildAndDieAt(KillAt at) {
    CorvaneKit::Storage::StorageManager::Instance()->Release();
    RunChildUntilKilled("HamburgerRushKillChild.BuysAndDiesWhereItIsTold", at, {{"NOON", std::to_string(noon)}});
    CorvaneKit::Storage::StorageManager::Instance()->Reload();
  }

  static HamburgerRushActivityModel* M() { return HamburgerRushActivityModel::Instance(); }
  static CorvaneKit::Storage::StorageCookRushCardsRecord& R() { return M()->GetStorageActivityData(); }

  int64_t noon = 0;
  std::string product;
};

using HamburgerRushKillChild = e2e::KillChild<HamburgerRushKillTest>;

TEST_F(HamburgerRushKillChild, BuysAndDiesWhereItIsTold) {
  if (!InKillChild()) GTEST_SKIP() << "run by the kill tests";
  noon = ChildNumber("NOON");
  LeaveOwnServer();
  StartGame();
  if (HasFatalFailure()) _exit(6);
  DealPaidCardUnlessDealt();
  if (HasFatalFailure()) _exit(7);
  // The dealt card is on the disk before the payment starts.
  if (!CorvaneKit::Storage::StorageManager::Instance()->SaveToLocal()) _exit(8);
  e2e::ArmKill(KillPoint());
  M()->Purchase();
  StepUntil([] { return false; });
  _exit(3);  // never reached the kill point
}

class HamburgerRushKillEachCase : public HamburgerRushKillTest, public ::testing::WithParamInterface<KillAt> {};

TEST_P(HamburgerRushKillEachCase, TheRestartDeliversThePaidCardOnce) {
  BuyInChildAndDieAt(GetParam());
  if (HasFatalFailure()) return;
  StartGame();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(M()->IsPaidCard()) << "the card the child dealt and saved came back";
  ASSERT_TRUE(M()->IsCardsActived());
  const auto row = StoreUIModel::GetShopConfigById(kCardRow);
  ASSERT_NE(row, nullptr);
  product = row->Product_Id();
  ASSERT_EQ(LocalPurchaseStore::Instance()->PaidCount(product), 1) << "the child paid";
  EXPECT_FALSE(R().PaidCards.Get()) << "not delivered before the kill";
  EXPECT_EQ(R().PaidCount.Get(), 0);
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([] { return R().PaidCards.Get(); })) << "the paid card never arrived";
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(product) == 1; }));
  EXPECT_EQ(R().PaidCount.Get(), 1);
  EXPECT_TRUE(M()->IsCardsActived()) << "the bought card is there to scratch";

  // Another chance to deliver grants nothing more.
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  EXPECT_EQ(R().PaidCount.Get(), 1) << "a payment is delivered once";
  EXPECT_TRUE(R().PaidCards.Get());
  EXPECT_EQ(FulfilledOnServer(product), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->PaidCount(product), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(product), 0);
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(product));
}

INSTANTIATE_TEST_SUITE_P(EachKillPoint, HamburgerRushKillEachCase,
                         ::testing::Values(KillAt::AfterPayment, KillAt::InsideGrant), e2e::KillPointName);

}  // namespace

}  // namespace hamburger_rush_kill_test
