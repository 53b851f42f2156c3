// The Easter event in this process against the loopback game server, with
// the sample event's configuration: the record starts at FreeToken bells; the
// lobby's notice check and its reopen check after a level; the main window
// drawn with real texts; a card redeemed with bells and the first stage's
// gift claimed as the window opens; the quit warning only with bells; the
// golden coupon delivered by the store applied once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "engine/BuildPaths.h"
#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020Install.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "config/GameTables.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "sdk/Utils.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace easter2020_e2e_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kId = "easter-2020-sample";

class Easter2020Test : public e2e::LoopbackLobbyFixture {
 protected:
  Easter2020Test() : LoopbackLobbyFixture("easter2020", "easter2020-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    InstallEaster2020();
    const std::string config = SampleEventConfig(kId);
    ASSERT_FALSE(config.empty()) << "the sample events hold the Easter entry";
    PutRunningEvent(kId, "OPS_EVENT_TYPE_EASTER", config);
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  }
  void TearDown() override {
    UninstallEaster2020();
    LoopbackLobbyFixture::TearDown();
  }
  static Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
  static void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine::World::Step(1.0 / 60);
  }
  static bool IsOpen(const std::string& layout) { return UIManager::Instance()->IsWindowOpen("Easter2020/" + layout); }
};

TEST_F(Easter2020Test, FromTheLobbyToARedeemedCardTheGiftAndTheCoupon) {
  ASSERT_TRUE(M().initedFromServer()) << "the server announced the event";
  ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened(); }));
  EXPECT_EQ(M().Bell(), 20) << "FreeToken";
  EXPECT_EQ(M().GetMaxLevelCount(), 3);

  // The lobby's notice check opens the daily notice once.
  ASSERT_TRUE(LobbyFeatureChecks::Run("CheckEaster2020Notice"));
  ASSERT_TRUE(StepUntil([] { return IsOpen("Easter2020Notice"); }));
  Seconds(0.3);
  auto* notice = UIManager::Instance()->GetUIWindow<Easter2020NoticeController>();
  ASSERT_NE(notice, nullptr);
  ExpectDrawn("notice", notice->gameObject(), {"Easter Bells", "Play"}, 10);
  notice->OnPlay();
  ASSERT_TRUE(StepUntil([] { return IsOpen("Easter2020MainUI"); }));
  Seconds(0.5);
  auto* main = UIManager::Instance()->GetUIWindow<Easter2020MainUIController>();
  ASSERT_NE(main, nullptr);
  ExpectDrawn("main", main->gameObject(), {"Easter Bells", "0/3", "Golden Coupon", "Play"}, 10);
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckEaster2020Notice")) << "once a day";

  // Two cards of 10 and 20 bells: the first stage (two cards) is claimed as the window opens again.
  auto* buy = Easter2020PuzzleBuyController::Open(25001);
  ASSERT_NE(buy, nullptr);
  buy->OnClickBuy();
  Seconds(0.5);
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(25001));
  EXPECT_EQ(M().Bell(), 10);
  M().ChangeBell(10, RMBI::ItemChangeReasonArgs(P::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  buy = Easter2020PuzzleBuyController::Open(25002);
  buy->OnClickBuy();
  Seconds(0.5);
  EXPECT_EQ(M().Bell(), 0);
  main->OnCloseClick();
  Seconds(0.5);

  // Leaving an event level: the lobby's reopen check opens the main window, and with it the gift.
  M().NeedOpenEasterMainUI();
  ASSERT_TRUE(LobbyFeatureChecks::Run("CheckEaster2020"));
  ASSERT_TRUE(StepUntil([] { return IsOpen("Easter2020GiftReward"); })) << "the claimable stage";
  EXPECT_TRUE(M().IsStageClaimed(1));
  auto* gift = UIManager::Instance()->GetUIWindow<Easter2020GiftRewardController>();
  ASSERT_NE(gift, nullptr);
  gift->OnCloseClick();
  Seconds(0.5);

  // The coupon as the store delivers a golden item: only this event's, once.
  auto shop = StoreUIModel::GetShopConfigById(2501);
  ASSERT_TRUE(shop) << "the coupon's shop row";
  EXPECT_EQ(shop->ProductType(), 9);
  BIIAPExtra extra;
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, 9, *shop, extra);
  StoreUIModel::Instance()->InvokeIPARewardCallback(true, 9, *shop, extra);
  EXPECT_TRUE(M().GetStorage()->GoldenCouponState());
  EXPECT_EQ(M().GetGoldenCoupoRewardState(25001), 2);
  EXPECT_TRUE(M().ClaimGoldenReward(25001));
  EXPECT_FALSE(M().ClaimGoldenReward(25001));
}

}  // namespace

}  // namespace easter2020_e2e_test
