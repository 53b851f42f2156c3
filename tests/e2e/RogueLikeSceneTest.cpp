// The rogue-like event's golden coupon bought on the local store against the
// loopback game server: the offer closes and the main window hides its coupon
// button; a child process killed between the payment and the delivery leaves
// the payment to the next start, which applies the coupon exactly once.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "KillRestartFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeInstall.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "game_server/GameServer.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace rogue_like_scene_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;
using Json = nlohmann::json;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "roguelike-scene-secret";
// Milliseconds in a day, 24 * 60 * 60 * 1000, the same unit as now and the event's start and end
// times.
constexpr int64_t kDay = 86'400'000;
constexpr const char* kCouponProduct = "com.corvane.cafe.roguelikecoupon";

using e2e::KillAt;

// Builds the event's tables as one JSON string. Going through parse and dump makes a typo in the
// literal throw here, in SetUp, instead of reaching the model as a broken config, and it strips
// the layout whitespace.
std::string EventConfig() {
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "ActivityTypeId": 7, "MaxEnergy": 5,
                        "RestoreEnergyInterval": 30, "KeyShopItem": 106, "OriginPrice": 20, "CurPrice": 10,
                        "RefreshPrice": 5, "UnlockPrice": 15, "GoldAddMaxEnergy": 3, "LoopEx": 100,
                        "LoopRewards": [1], "LoopRewardCount": [2], "LoopRewardWeight": [1]}],
    "activitytype": [{"Id": 7, "MapId": 1, "RogueLikeMapId": 60, "RogueLikeWorldId": 60, "UiPath": "RogueLike",
                      "AtlasName": "RogueLike", "ActivityGalleryType": "", "RewardsTapName": "stages",
                      "LevelExTapName": "levelex", "IsNewRule": false, "IsOpenBox": true}],
    "energybundle": [{"Id": 1, "ShopItemId": 1701, "RewardItemList": [3001], "RewardItemCountList": [5]}],
    "stages": [{"Id": 1, "FreeReward": [1], "FreeRewardCount": [10], "KeyReward": [1], "KeyRewardCount": [20],
                "Experience": 100},
               {"Id": 2, "FreeReward": [1], "FreeRewardCount": [11], "KeyReward": [1], "KeyRewardCount": [21],
                "Experience": 150}],
    "levelex": [{"LevelId": 1, "FirstEx": 120, "PassEx": 60}]})")
      .dump();
}

// Shared by the in-process purchase test, the child that gets killed and the parent that restarts
// after it. SetUp only puts the event on the server; each test calls StartGame itself, so the
// child can first swap its clock and server.
class RogueLikeSceneTest : public e2e::KillRestartFixture {
 protected:
  RogueLikeSceneTest() : KillRestartFixture("roguelike_scene", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // A fatal assertion only leaves the function it is in, so without this check SetUp would go on
    // to use a server that may not be there.
    if (HasFatalFailure()) return;
    // Read once and then held still for the whole test. The event window below and the model's
    // server clock both come from this one value.
    now = static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
    P::ResActivity e;
    e.set_activity_id("rogue-scene");
    e.set_activity_type("36");
    // The window is placed around now: open since one day ago, ending in ten days, with rewards
    // claimable for two days more. The event is therefore running whenever the test is.
    e.set_start_time(static_cast<uint64_t>(now - kDay));
    e.set_end_time(static_cast<uint64_t>(now + 10 * kDay));
    e.set_reward_end_time(static_cast<uint64_t>(now + 12 * kDay));
    e.set_config(EventConfig());
    server->Data().PutActivity({"rogue-scene", e.SerializeAsString(), true});
  }
  // Windows close while the event is still installed, and the base fixture is torn down last.
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    UninstallRogueLike();
    LoopbackLobbyFixture::TearDown();
  }

  // A start of the game as the lobby has it: the event installed, a login,
  // the purchase service and the server's events.
  void StartGame() {
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    InstallRogueLike();
    Login();
    // Login reports trouble through fatal assertions, which do not stop this caller by themselves.
    if (HasFatalFailure()) return;
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }))
        << "the purchase service never started";
    // The lambda reads now on each call, so the model sees a clock that stands still at the time
    // the event window was built from.
    ActivityEntity::SetServerClock([this] { return static_cast<uint64_t>(now); });
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    // Waits for both: the server's answer has arrived, and the model judges the event open by the
    // clock set above.
    ASSERT_TRUE(StepUntil([] { return M().initedFromServer() && M().IsActivityOpened(); }))
        << "the server's event never reached the model";
    Step(3);
  }

  void BuyInChildAndDieAt(KillAt at) {
    // The child gets the parent's clock as decimal text and reads it back with ChildNumber, so
    // both processes agree on the time.
    RunChildUntilKilled("RogueLikeSceneKillChild.BuysAndDiesWhereItIsTold", at, {{"NOW", std::to_string(now)}});
  }

  static RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

  int64_t now = 0;
};

TEST_F(RogueLikeSceneTest, ACouponBoughtOnTheLocalStoreClosesItsOfferAndHidesTheCouponButton) {
  StartGame();
  if (HasFatalFailure()) return;
  auto* main = RogueLikeMainUIController::Open();
  ASSERT_NE(main, nullptr);
  Step(3);
  const char* button = "PlayButtonGroup/PlayButton";
  ASSERT_TRUE(roguelike_ui::Shown(main->gameObject(), button));
  ASSERT_TRUE(roguelike_ui::Press(main->gameObject(), button));
  ASSERT_TRUE(StepUntil([] { return RogueLikeDiamondKeyController::Get() != nullptr; })) << "no coupon offer";
  Step(30);
  auto* offer = RogueLikeDiamondKeyController::Get();
  ASSERT_TRUE(roguelike_ui::Press(offer->gameObject(), "ROOT/BottomGroup/OkButton"));
  ASSERT_TRUE(StepUntil([] { return M().IsBoughtGold(); })) << "the coupon never arrived";
  ASSERT_TRUE(StepUntil([] { return RogueLikeDiamondKeyController::Get() == nullptr; })) << "the offer stayed open";
  // Fetched again instead of reusing the earlier pointer, because the main window may have been
  // replaced while the purchase ran.
  main = RogueLikeMainUIController::Get();
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(roguelike_ui::Shown(main->gameObject(), button));
  EXPECT_NE(RogueLikeFixedGetRewardController::Get(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kCouponProduct) == 1; }));
  EXPECT_EQ(LocalPurchaseStore::Instance()->PaidCount(kCouponProduct), 1);
}

using RogueLikeSceneKillChild = e2e::KillChild<RogueLikeSceneTest>;

TEST_F(RogueLikeSceneKillChild, BuysAndDiesWhereItIsTold) {
  // In an ordinary run of the test binary this case skips itself; it does its work only when
  // RunChildUntilKilled starts it.
  if (!InKillChild()) GTEST_SKIP() << "run by the kill tests";
  // Replaces the time SetUp took, and must come before StartGame hands the clock to the model.
  now = ChildNumber("NOW");
  LeaveOwnServer();
  StartGame();
  // _exit ends the process at once, without TearDown or destructors. Code 6 means the start
  // failed, 3 below that the kill never came.
  if (HasFatalFailure()) _exit(6);
  // Armed only after the start has finished, so that the kill falls in the purchase and not in the
  // login or service start.
  e2e::ArmKill(KillPoint());
  BuyGoldenCoupon();
  // The condition is never true, so this just keeps the game stepping until the kill strikes or
  // the wait runs out.
  StepUntil([] { return false; });
  _exit(3);  // never reached the kill point
}

// Uses WithParamInterface rather than TestWithParam, since the fixture already derives from
// testing::Test and a second copy of that base would be ambiguous.
class RogueLikeSceneKillEachCase : public RogueLikeSceneTest, public ::testing::WithParamInterface<KillAt> {};

TEST_P(RogueLikeSceneKillEachCase, TheRestartAppliesTheCouponOnce) {
  BuyInChildAndDieAt(GetParam());
  if (HasFatalFailure()) return;
  StartGame();
  if (HasFatalFailure()) return;
  ASSERT_EQ(LocalPurchaseStore::Instance()->PaidCount(kCouponProduct), 1) << "the child paid";
  // Checked before DeliverAsTheLobby: the payment has survived the kill, but starting the game
  // alone must not have applied the coupon.
  EXPECT_FALSE(M().IsBoughtGold()) << "not applied before the kill";
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([] { return M().IsBoughtGold(); })) << "the paid coupon never arrived";
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(kCouponProduct) == 1; }));
  // The level after the first delivery. One energy is spent next so that a repeated refill would
  // show: from 8 down to 7, a second grant would lift it again and fail the check for energy - 1,
  // while a full bar could hide it.
  const int energy = M().EnergyNumber();

  // Another chance to deliver grants nothing more.
  M().CostEnergy(1, RMBI::ItemChangeReasonArgs(P::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  DeliverAsTheLobby();
  if (HasFatalFailure()) return;
  EXPECT_EQ(M().EnergyNumber(), energy - 1) << "a second delivery refilled the energy";
  EXPECT_EQ(FulfilledOnServer(kCouponProduct), 1);
  // Nothing may stay pending on either side: the store holds no unconfirmed purchase, and the
  // manager has no payment left that a later start could deliver.
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(kCouponProduct), 0);
  EXPECT_FALSE(CorvaneKit::IAPManager::Instance().GetUnfulfilledPayment(kCouponProduct));
}

// Runs the restart test once per kill point, with KillPointName supplying the readable suffix of
// each test's name.
INSTANTIATE_TEST_SUITE_P(EachKillPoint, RogueLikeSceneKillEachCase,
                         ::testing::Values(KillAt::AfterPayment, KillAt::InsideGrant), e2e::KillPointName);

}  // namespace

}  // namespace rogue_like_scene_test
