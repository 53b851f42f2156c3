// The offer events bought for real money through the store model, the
// purchase manager, the local platform store and the loopback game server:
// five offers' own limits, the limited offers' shared limit, the food
// festival's two packs and the magic box's levelled package, each purchase
// granted once, also when the game is killed before the reward window
// closes. And the game run against the sample events: the lobby buttons open
// the five offers and magic box windows with English texts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"
#include "activity/ActivityModel.h"
#include "activity/offerevents/MagicBoxModel.h"
#include "activity/offerevents/OfferEventModels.h"
#include "activity/offerevents/OfferEventsInstall.h"
#include "activity/ui/ActivityUiTestSupport.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/iap/StoreFixture.h"
#include "net/APIManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageOfferEventRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"

namespace offer_event_purchase_test {
namespace {

using Json = nlohmann::json;
using activitytest::kDay;
using activitytest::kHour;
using Corvane::FiveOffersActivityModel;
using Corvane::FoodFestivalActivityModel;
using Corvane::LimitOffersActivityModel;
using Corvane::MagicBoxActivityModel;
using Corvane::UIManager;

// One offer row that pays diamonds as reward type 1. The limit is -1 for an offer without one, or
// the number of purchases allowed; the limited offers pass 0 here because their limit is shared
// and stands in the main row.
Json Offer(int id, int shopId, int limit, int diamonds) {
  return Json{{"Id", id},           {"rewardItemList", {1}}, {"rewardItemCountList", {diamonds}}, {"shopId", shopId},
              {"uiPushOrder", id}, {"buyLimited", limit},   {"discount", "-50%"}};
}

// Wraps offer rows into a whole event configuration. The entries of main are laid over the head
// row, so {"BuyLimited", 3} adds a limit shared by all the rows. The head's ConfigKeyName "Offers"
// is the section key "offers" in another case, so both have to change together.
Json Sections(Json offers, Json main = Json::object()) {
  Json head{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()}, {"ConfigKeyName", "Offers"}};
  head.update(main);
  return Json{{"normalconfig", {head}}, {"offers", std::move(offers)}};
}

// Three levels of one package, paying 300, 600 and 1200. The Upgrade values count all wins since
// the start: 3 wins lead from level 0 to level 1, and 8 wins in total to level 2. The single user
// group has bounds from -1 to 1000000, wide enough to take in a player who has never paid.
Json MagicBoxConfig() {
  auto level = [](const std::string& id, int upgrade, int diamonds) {
    return Json{{"Id", id},     {"PackageId", 1},        {"RewardIdList", {1}}, {"RewardCountList", {diamonds}},
                {"Discount", 30}, {"Upgrade", upgrade}, {"SpineSkin", "s"},   {"Bg3", "b"}};
  };
  return Json{{"activityconfig", {{{"Id", 1}, {"OpenType", Json::array()}, {"OpenTypeParam", Json::array()},
                                   {"ShopItemId", 2201}, {"CurPrice", "$4.99"}}}},
              {"usergroup",
               {{{"Id", 1}, {"PaymentAmountMin", "-1"}, {"PaymentAmountMax", "1000000"}, {"LastPaymentTimeMin", "-1"},
                 {"LastPaymentTimeMax", "1000000"}, {"AvgPaymentMin", "-1"}, {"AvgPaymentMax", "1000000"},
                 {"PiggyListId", 1}}}},
              {"packagelist", {level("1-0", 3, 300), level("1-1", 8, 600), level("1-2", 15, 1200)}}};
}

class OfferEventPurchaseTest : public iaptest::StoreFixture {
 protected:
  // This is not part of SetUp because the kill test first needs a child process to use the same
  // data, and the child itself calls it after its own preparation. The store and the offer models
  // are set up before the entries are applied, so that there are models to receive them.
  void StartOffers() {
    StartGame();
    Corvane::StoreUIModel::Instance()->Init();
    Corvane::InstallOfferEvents();
    // The time is read once the game has started, and every event window below is placed around
    // it.
    now = CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
    Apply("42", "five-e2e", Sections({Offer(1, 1801, -1, 100), Offer(2, 1802, 1, 200)}));
    // Neither offer has a limit of its own; together they may be bought three times.
    Apply("43", "limit-e2e", Sections({Offer(1, 2001, 0, 10), Offer(2, 2002, 0, 20)}, {{"BuyLimited", 3}}));
    Apply("41", "festival-e2e", Sections({Offer(1, 1901, 1, 30), Offer(2, 1902, 2, 40)}));
    Apply("48", "box-e2e", MagicBoxConfig());
    Step(2);
  }
  // The event began an hour ago and ends in 7 days, with one more day for rewards, so it is open
  // for the whole test.
  void Apply(const std::string& type, const std::string& id, const Json& config) {
    activitytest::ApplyEntry(type, id, now - kHour, now + 7 * kDay, now + 8 * kDay, config.dump());
  }
  void TearDown() override {
    Corvane::UninstallOfferEvents();
    StoreFixture::TearDown();
  }
  // Closes the reward window if there is one and does nothing otherwise. The frames afterwards let
  // the closing finish before the next purchase opens a window of its own.
  static void CloseReward() {
    if (auto* w = UIManager::Instance()->GetUIWindow<CommonGetRewardController>()) w->OnCloseClick();
    Step(2);
  }
  // Each win is its own event followed by a frame, so that the levels are counted one at a time,
  // as in play.
  static void WinLevels(int n) {
    for (int i = 0; i < n; ++i) {
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<LevelResultEvent>(true));
      Step(1);
    }
  }

  // Runs the purchase in a second process that ends by SIGKILL, then takes the data over again.
  // The preferences are saved and closed first, so the child finds the current state on disk and
  // two processes do not hold the same file open. The parent opens them again only after waitpid
  // has reported the child's end.
  void BuyInChildAndDieAfterTheGrant() {
    engine::Preferences::Save();
    engine::Preferences::Close();
    const std::string dataDir = engine::Application::PersistentDataPath().string();
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    // The child replaces itself with a fresh copy of this test program at once, so it inherits
    // none of the parent's engine state. What it needs to know travels in the environment: the
    // data directory, and the device id that makes it the same player.
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("OFFER_KILL_DATA", dataDir.c_str(), 1);
      setenv("OFFER_KILL_DEVICE", device.c_str(), 1);
      // The filter has to match the child test's name exactly. After a rename no test would run
      // and the child would end normally, which the check for SIGKILL below reports as a failure.
      execl("/proc/self/exe", "e2e_tests", "--gtest_filter=OfferEventKillChild.BuysAndDiesBeforeTheRewardWindowCloses",
            nullptr);
      // execl returns only when it fails. _exit then ends the copy without running the parent's
      // exit handlers or flushing its buffers a second time.
      _exit(5);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Only death by SIGKILL counts. An exit status of 5 means that the program could not be
    // started, and 3 that the grant or its window never came.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
    engine::Preferences::Open(PreferencesFile());
  }

  uint64_t now = 0;
};

TEST_F(OfferEventPurchaseTest, EachOfferKeepsItsLimitAndEveryPurchaseIsGrantedOnce) {
  StartOffers();
  auto* five = FiveOffersActivityModel::Instance();
  ASSERT_TRUE(five->IsActivityOpened());
  const int before = Diamonds();
  BuyRow(1802);
  CloseReward();
  for (int i = 0; i < 3; ++i) {
    BuyRow(1801);
    CloseReward();
  }
  // The single purchase of 200 and three of 100 make 500.
  EXPECT_EQ(Diamonds() - before, 500);
  EXPECT_EQ(five->GetBoughtCnt(1), 3) << "no limit";
  EXPECT_EQ(five->GetBoughtCnt(2), 1);
  // Offer 2 is used up, but offer 1 has no limit and keeps the event open.
  EXPECT_TRUE(five->IsActivityOpened());
  EXPECT_EQ(FulfilledOnServer("com.corvane.cafe.fiveoffers1"), 3);
  EXPECT_FALSE(DeliverThroughTheStore().success) << "nothing is left to deliver";

  auto* limit = LimitOffersActivityModel::Instance();
  // One offer is bought twice and the other once, which pays 10 + 20 + 10 = 40 and shows that the
  // limit counts purchases across both rows.
  for (int row : {2001, 2002, 2001}) {
    BuyRow(row);
    CloseReward();
  }
  EXPECT_EQ(limit->GetBoughtCnt(), 3);
  EXPECT_FALSE(limit->IsActivityOpened()) << "three purchases of any offers use the shared limit";

  auto* festival = FoodFestivalActivityModel::Instance();
  // Each pack is bought exactly as often as its own limit allows, once for 30 and twice for 40, so
  // the event is sold out after the third purchase.
  for (int row : {1901, 1902, 1902}) {
    BuyRow(row);
    CloseReward();
  }
  EXPECT_TRUE(festival->IsSoldOut());
  EXPECT_EQ(Diamonds() - before, 500 + 40 + 30 + 80);
}

TEST_F(OfferEventPurchaseTest, TheMagicBoxSellsThePackageOfTheLevelReachedOnce) {
  StartOffers();
  auto* box = MagicBoxActivityModel::Instance();
  ASSERT_TRUE(box->IsActivityOpened());
  // Eight wins reach the second threshold exactly, so the package sold is the one of level 2 with
  // its 1200 diamonds.
  WinLevels(8);
  ASSERT_EQ(box->GetStorageActivityData()->CurrentLevel(), 2);
  const int before = Diamonds();
  BuyRow(2201);
  // The diamonds are checked before the reward window is closed: the grant belongs to the purchase
  // and not to the closing.
  EXPECT_EQ(Diamonds() - before, 1200);
  EXPECT_TRUE(box->GetStorageActivityData()->IsFinishAll());
  EXPECT_FALSE(box->IsActivityOpened());
  CloseReward();
  // Neither closing the window nor asking for another delivery may pay the package again.
  EXPECT_FALSE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds() - before, 1200);
  EXPECT_EQ(FulfilledOnServer("com.corvane.cafe.magicbox1"), 1);
}

TEST_F(OfferEventPurchaseTest, AKillBeforeTheRewardWindowClosesGrantsTheOfferOnce) {
  // The child has to run before this process starts the game, since both work on the same data
  // directory.
  BuyInChildAndDieAfterTheGrant();
  StartOffers();
  DeliverThroughTheStore();
  // Delivery is asked for in both ways, through the platform store and through the model, because
  // either could grant the purchase a second time.
  Corvane::StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  SettleNetwork();
  // The total is compared and not a difference, as the player started with nothing: one purchase
  // of row 1802 is 200, and a second grant would make it 400.
  EXPECT_EQ(Diamonds(), 200);
  EXPECT_EQ(FiveOffersActivityModel::Instance()->GetBoughtCnt(2), 1);
  EXPECT_EQ(FulfilledOnServer("com.corvane.cafe.fiveoffers2"), 1);
  // After one more start from the saved state there must still be nothing left to deliver.
  Restart();
  EXPECT_FALSE(DeliverThroughTheStore().success);
  EXPECT_EQ(Diamonds(), 200);
}

// The child's part; it runs only when the kill test starts it.
class OfferEventKillChild : public OfferEventPurchaseTest {
 protected:
  // The fixture's own preparation must not run, since the child continues with the parent's data.
  // There is nothing to tear down either: the process ends inside the test, or the test is skipped
  // before anything was set up.
  void SetUp() override {}
  void TearDown() override {}
};

TEST_F(OfferEventKillChild, BuysAndDiesBeforeTheRewardWindowCloses) {
  const char* data = std::getenv("OFFER_KILL_DATA");
  if (!data) GTEST_SKIP() << "run by the kill test";
  // These steps stand in for the skipped SetUp. The paths and the device id have to be in place
  // before StartOffers starts the game, or it would not find the parent's data or play as the same
  // player.
  engine::World::Reset();
  engine::Application::SetPersistentDataPath(data);
  engine::Preferences::Open(std::filesystem::path(data) / "preferences.sqlite");
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  engine::Resources::SetDownloadedRoot(std::filesystem::path(data) / "downloaded");
  engine::Screen::SetResolution(1080, 1920);
  engine::SystemInfo::SetDeviceUniqueIdentifier(std::getenv("OFFER_KILL_DEVICE"));
  StartOffers();
  FiveOffersActivityModel::Instance()->Purchase(1802);
  // The condition is only a hook that runs while the frames advance. It waits for both the
  // diamonds and the open reward window, then kills the process at that moment. SIGKILL cannot be
  // caught, so nothing more is saved on the way out and the parent finds only what was already
  // stored. As the hook never returns true, a grant that does not come ends in the exit below.
  StepUntil([] {
    if (Diamonds() >= 200 && UIManager::Instance()->GetUIWindow<CommonGetRewardController>() != nullptr) {
      raise(SIGKILL);
      _exit(4);
    }
    return false;
  });
  _exit(3);
}

// ---- the game against the sample events ----

class OfferEventRunTest : public e2e::GameServerProcessTest {
 protected:
  OfferEventRunTest() : GameServerProcessTest("offer_events_run", {"--activities", build_paths::SampleEvents()}) {}
};

TEST_F(OfferEventRunTest, TheLobbyButtonsOpenTheFiveOffersAndMagicBoxWindows) {
  struct Case {
    const char* button;
    const char* window;
    const char* shown;
  };
  // Each button has its own run of the game and its own picture, so the second window is not
  // affected by the first one being open.
  for (const Case c : {Case{"FiveOffers", "FiveOffers/FiveOffersMainUI", "Five Offers"},
                       Case{"UpgradePackage", "Activities/MagicBox/MagicalSale", "Magic Box"}}) {
    const std::string png = (dir / (std::string(c.button) + ".png")).string();
    const Run run = RunGame({"--data", DataDir(), "--tap-button", c.button, "--snapshot", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("tap-button: ") + c.button + " opened " + c.window), std::string::npos)
        << run.output;
    // The three spaces mark a line that lists a text of the opened window, so this looks at what
    // the window shows and not at the report of its opening.
    EXPECT_NE(run.output.find(std::string("tap-button:   ") + c.shown), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("&key."), std::string::npos) << run.output;
    const auto colours = e2e::SnapshotColours(png);
    ASSERT_TRUE(colours.has_value()) << run.output;
    EXPECT_GT(*colours, 20u);
  }
}

}  // namespace
}  // namespace offer_event_purchase_test
