// The Christmas 2020 main window in this process against the loopback game
// server with the sample event: a golden ticket bought in the lobby through
// the window's notice and the local store at track level 4 claims level 1's
// golden reward, whose window hides the main window and opens it again with
// the golden rewards of levels 1 to 4 lit; a level bundle bought through the
// local store levels
// the header up once.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Selectable.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "KillRestartFixture.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020Install.h"
#include "activity/christmas2020/Christmas2020MainWindow.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "guide/world/WorldGuideManager.h"
#include "engine/ui/Graphic.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "support/game/SceneRecorders.h"
#include "ui/UIManager.h"

namespace christmas2020_hub_e2e_test {
using namespace Corvane;

namespace {

constexpr const char* kId = "christmas-2020-sample";
constexpr const char* kTicketProduct = "com.corvane.cafe.christmas2020ticket";

class Christmas2020HubTest : public e2e::KillRestartFixture {
 protected:
  Christmas2020HubTest() : KillRestartFixture("christmas2020_hub", "christmas2020-hub-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    now = NowMs();
    PutSampleEvent(kId, {}, now);
    StartLobbyWithEvent(&InstallChristmas2020, now, [] { return M().initedFromServer() && M().IsActivityOpened(); });
  }
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    UninstallChristmas2020();
    LoopbackLobbyFixture::TearDown();
  }
  static Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
  // The main window, ready (its opening over) with every guide finished.
  Christmas2020MainUIController* OpenReady() {
    for (int step = 70001; step <= 70007; ++step) WorldGuideManager::Instance()->SaveStep(step);
    auto* main = Christmas2020MainUIController::OpenAuto(false, false);
    EXPECT_NE(main, nullptr);
    if (!main) return nullptr;
    EXPECT_TRUE(StepUntil([&] { return main->IsPrepared() && main->inputState(); })) << "the opening never ended";
    return main;
  }
  static void Press(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
  static std::string HeaderLevel(Christmas2020MainUIController* main) {
    engine::GameObject* go =
        main->gameObject()->Find("ROOT/BackgroundImage/LevelProgressGroup/LevelGroup/LevelBG/LevelText");
    return go ? go->GetComponent<engine::Text>()->text() : "<none>";
  }

  int64_t now = 0;
};

TEST_F(Christmas2020HubTest, ATicketBoughtInTheLobbyAtLevelFourLightsTheGoldenRewardsOfTheReopenedWindow) {
  testsupport::PlainLobbyScene lobby;
  Step(3);
  ASSERT_TRUE(lobby.Current());
  ASSERT_EQ(M().currentLevel(), 1);
  // Coins to level 4: 50 + 50 + 100 (the sample's level-up table).
  M().AddCoin(200);
  ASSERT_EQ(M().currentLevel(), 4);
  engine::Preferences::DeleteKey(Christmas2020ActivityModel::CACHE_ANIMATION_LEVELUP);
  auto* main = OpenReady();
  ASSERT_NE(main, nullptr);
  for (const auto& e : main->Rewards()) EXPECT_EQ(e->gs(), 0) << "locked before the ticket: " << e->reward()->level();

  // The window's ticket button, then the notice's buy button.
  Press(main->gameObject(), "ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/BuyButton");
  Step(2);
  auto* notice = UIManager::Instance()->GetUIWindow<Christmas2020GoldenCouponActiveNoticeController>();
  ASSERT_NE(notice, nullptr);
  Press(notice->gameObject(), Christmas2020GoldenCouponActiveNoticeController::kCost);
  ASSERT_TRUE(StepUntil([] { return M().goldenTicketState(); })) << "the ticket was never delivered";
  EXPECT_EQ(CorvaneKit::Purchase::LocalPurchaseStore::Instance()->PaidCount(kTicketProduct), 1);
  EXPECT_EQ(M().GetStorage()->GoldenTicketState(), 5) << "the ticket stores level + 1";
  // In the lobby the delivery claims level 1's golden reward: its window
  // hides the main window until its two taps, then opens it again.
  bool rewardShown = false;
  ASSERT_TRUE(StepUntil([&] {
    auto* reward = UIManager::Instance()->GetUIWindow<Christmas2020GetRewardController>();
    if (reward && reward->mIsOpen) {
      rewardShown = true;
      EXPECT_FALSE(main->mIsOpen) << "hidden under the golden rewards";
      engine::GameObject* quit = reward->gameObject()->Find(Christmas2020GetRewardController::kGoldenQuit);
      if (quit && quit->ActiveInHierarchy())
        if (auto* button = quit->GetComponent<engine::Button>()) button->onClick.Invoke();
      return false;
    }
    return rewardShown && main->mIsOpen && main->IsPrepared();
  })) << "the main window did not come back ready";
  EXPECT_EQ(Christmas2020MainUIController::Get(), main) << "the same window, shown again";
  // Ready means the reopened window's sweep is over: what the ticket unlocked shows.
  EXPECT_TRUE(main->inputState());
  for (const auto& e : main->Rewards()) {
    const int level = e->reward()->level();
    const int expected = level == 1 ? 3 : level <= 4 ? 2 : 1;
    EXPECT_EQ(e->gs(), expected) << (level == 1 ? "claimed: " : level <= 4 ? "lit: " : "out of reach: ") << level;
  }
  engine::GameObject* owned =
      main->gameObject()->Find("ROOT/BackgroundImage/PassBuyAreaGroup/ButtonGroup/PurchasedButtonGroup");
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(owned->ActiveSelf()) << "the header shows the ticket owned";
}

TEST_F(Christmas2020HubTest, ABundleBoughtOnTheOpenWindowLevelsTheHeaderUpOnce) {
  auto* main = OpenReady();
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(HeaderLevel(main), "1");
  const auto& bundles = M().config().tokenBundle;
  ASSERT_FALSE(bundles.empty());
  // Bought through the local store (300 coins); the loopback server records the payment.
  auto shop = StoreUIModel::GetShopConfigById(bundles.front()->shopItemId());
  ASSERT_TRUE(shop);
  M().BuyLevelBundle(bundles.front().get());
  ASSERT_TRUE(StepUntil([] { return M().currentLevel() > 1; })) << "the bundle was never delivered";
  EXPECT_EQ(CorvaneKit::Purchase::LocalPurchaseStore::Instance()->PaidCount(StoreUIModel::GetProductId(*shop)), 1);
  const int level = M().currentLevel();
  Step(2);  // the purchase event reaches the window on the next frame
  EXPECT_EQ(main->LevelBundleState(), level >= M().maxLevel() ? 3 : 2);
  // The level-up buy pop-up, once the coins landed: the header's fill and
  // level-up (its follow-up at the badge's end and again after the refill),
  // then its close replays the track's part.
  int followUps = 0;
  Christmas2020Windows::Instance().mainPlayProgressAndLevelUp([&] { ++followUps; });
  ASSERT_TRUE(StepUntil([&] { return followUps > 1; }));
  EXPECT_EQ(HeaderLevel(main), std::to_string(level));
  main->TryPlayBundleUnlockStageAnimations();
  ASSERT_TRUE(StepUntil([&] { return main->inputState() && main->LevelBundleState() == 0; }));
  Step(120);
  EXPECT_EQ(followUps, 2);
  main->TryPlayBundleUnlockStageAnimations();
  Step(120);
  EXPECT_EQ(HeaderLevel(main), std::to_string(level));
  EXPECT_EQ(main->LevelBundleState(), 0) << "played once; a second close plays nothing";
  EXPECT_FALSE(engine::Preferences::HasKey(Christmas2020ActivityModel::CACHE_ANIMATION_LEVELUP));
}

}  // namespace
}  // namespace christmas2020_hub_e2e_test
