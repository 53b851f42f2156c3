// The Halloween 2020 event in this process against the loopback game server,
// with the sample event's configuration: five designed levels on map 97 and a
// ghost on the first; a won level books its coins and the ghost's; the golden
// ticket and a level bundle delivered by the store are granted once and only
// as this event's items.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020Install.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020MainWindow.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/level/ActivityUtils.h"
#include "config/GameTables.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "economy/store/StoreUIModel.h"
#include "level/core/GameConsts.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "sdk/Utils.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/views/MainUIView.h"

namespace halloween2020_e2e_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

// The same id picks the event's entry out of the sample events and names the running event put on
// the server, so the configuration and the announcement stay a pair.
constexpr const char* kId = "halloween-2020-sample";

// Each test starts logged in with the sample event already announced, and then works on the
// event's singleton model through M(). The level a test builds belongs to the fixture, so that
// TearDown and not the end of the test body decides when it goes.
class Halloween2020Test : public e2e::LoopbackLobbyFixture {
 protected:
  Halloween2020Test() : LoopbackLobbyFixture("halloween2020", "halloween2020-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // A fatal assertion inside the base SetUp returns only from that function, so without this
    // check the login would run on a half-built fixture.
    if (HasFatalFailure()) return;
    Login();
    // The event is installed and its configuration put on the server before the request below,
    // since the request is what brings the event to the client.
    InstallHalloween2020();
    const std::string config = SampleEventConfig(kId);
    ASSERT_FALSE(config.empty()) << "the sample events hold the Halloween entry";
    PutRunningEvent(kId, "OPS_EVENT_TYPE_HALLOWEEN2020", config);
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    // The answer arrives over later frames, not when the request returns. The tests read the model
    // straight away, so SetUp steps until the requests have settled.
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  }
  void TearDown() override {
    // The level was built for this event's activity type, so it goes before the event is
    // uninstalled. Left to the fixture's destructor, it would outlive both the event and the
    // lobby.
    level.reset();
    ActivityUtils::ResetForTests();
    UninstallHalloween2020();
    LoopbackLobbyFixture::TearDown();
  }
  static Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }
  // Calls the store's reward callback directly with success set to true and an empty extra, so a
  // delivery is tested without any payment. The product type comes from the shop row, which must
  // therefore exist.
  static void Deliver(int shopId) {
    auto shop = StoreUIModel::GetShopConfigById(shopId);
    ASSERT_TRUE(shop) << "the shop row " << shopId;
    BIIAPExtra extra;
    StoreUIModel::Instance()->InvokeIPARewardCallback(true, shop->ProductType(), *shop, extra);
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Halloween2020Test, TheSampleEventsLevelsGhostCoinsTicketAndBundle) {
  ASSERT_TRUE(M().initedFromServer()) << "the server announced the event";
  ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened(); }));
  EXPECT_EQ(M().currentLevel(), 1);
  EXPECT_EQ(M().Bell(), 20) << "FreeToken";
  ASSERT_TRUE(M().GetMapConfig()) << "map 97 of world 99 ships with the game";
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(M().IsLevelInConfig(n)) << n;
    // Level ids on this map go up in tens: n = 1 gives 97011, the level played below, and n = 5
    // gives 97051.
    EXPECT_TRUE(M().GetCopyConfig(97001 + 10 * n)) << n;
  }

  // Event level 1 with its ghost: the coins of the level and of a won sub-level.
  level = std::make_unique<LevelCollection>(97011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                            M().ActivityType, false);
  level->LevelResult = std::make_unique<LevelResult>(level.get());
  // Decides whether the ghost comes and sets the level's own coins, so the two checks that follow
  // must come after it.
  ActivityUtils::InitActivityReward(level.get());
  EXPECT_TRUE(level->ShouldProduceSuperCustomer) << "Chance 100";
  const int own = level->GetCurrentActivityCount(M().ActivityType);
  EXPECT_EQ(own, 15);
  // Stands in for the ghost's coins. With the level's own 15 the count becomes 30, which OnGameEnd
  // books as the total while the completed window shows only the ghost's 15.
  level->AddCurrentActivityCount(M().ActivityType, 15);
  ASSERT_TRUE(ActivityUtils::OnGameEnd(level.get()));
  auto* completed = UIManager::Instance()->GetUIWindow<Halloween2020LevelCompletedUIController>();
  ASSERT_NE(completed, nullptr);
  EXPECT_EQ(completed->GhostCoin(), 15);
  EXPECT_EQ(completed->PlayedAnimation(), "Halloween2020_Completed_appear2");
  EXPECT_EQ(M().totalCoins(), 30);
  // This is the event level, which the win moved from 1 to 2. currentLevel(), used for the ticket
  // below, is the level on the reward track.
  EXPECT_EQ(M().GetCurrentLevelId(), 2);

  // The store's golden item and level bundle deliveries: this event's, once each delivery.
  Deliver(2501);  // the Easter coupon is not this event's
  EXPECT_EQ(M().GetStorage()->GoldenTicketState(), 0);
  const int trackLevel = M().currentLevel();
  Deliver(3401);
  Deliver(3401);
  // The state holds the track level at the grant plus one, so a ticket granted at track level 1 is
  // stored as 2, and 0 is left to mean no ticket.
  EXPECT_EQ(M().GetStorage()->GoldenTicketState(), trackLevel + 1);
  // Read after the ticket deliveries, so the difference of 300 is the bundle's alone.
  const int before = M().totalCoins();
  Deliver(3402);
  EXPECT_EQ(M().totalCoins(), before + 300);
}

TEST_F(Halloween2020Test, TheLobbysEventButtonMakesTheQuickPlayButtonAndTakesTheFlyingCoins) {
  ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened(); }));
  MainUIController* lobby = OpenMainUI();
  ASSERT_NE(lobby, nullptr);
  Step(3);
  auto* list = lobby->MainUICommonButtonListController.Get();
  ASSERT_NE(list, nullptr);
  auto* button = dynamic_cast<Halloween2020ButtonController*>(
      list->GetButton(MainUICommonButtonListController::ButtonType::Halloween2020));
  ASSERT_NE(button, nullptr) << "the event's button in the lobby's list";
  engine::Transform* group = lobby->View().__HalloweenButtonGroupTransform.Get();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->ChildCount(), 1);
  EXPECT_NE(group->GetChild(0)->gameObject()->GetComponent<Halloween2020QuickPlayButtonController>(), nullptr);

  // Coins flown with no destination land on the event button and show there.
  ASSERT_TRUE(ui::EffectManager::Instance()->FlyHalloween2020Coins({540, 960}, 0.5f, 5));
  engine::GameObject* count = button->gameObject()->Find("Root/AddQuantityText");
  ASSERT_NE(count, nullptr);
  // The count appears only when the coins land, so the test steps until it is active before
  // reading the text.
  ASSERT_TRUE(StepUntil([&] { return count->ActiveSelf(); })) << "the count never showed";
  EXPECT_EQ(count->GetComponent<engine::Text>()->text(), "+5");
}

TEST_F(Halloween2020Test, TheLobbysEventButtonOpensTheMainWindowWithTheSampleTrack) {
  ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened(); }));
  MainUIController* lobby = OpenMainUI();
  ASSERT_NE(lobby, nullptr);
  Step(3);
  auto* list = lobby->MainUICommonButtonListController.Get();
  ASSERT_NE(list, nullptr);
  auto* button = dynamic_cast<Halloween2020ButtonController*>(
      list->GetButton(MainUICommonButtonListController::ButtonType::Halloween2020));
  ASSERT_NE(button, nullptr);
  button->OnClick();
  auto* main = Halloween2020MainUIController::Get();
  ASSERT_NE(main, nullptr) << "the button opens the event's main window";
  ASSERT_TRUE(StepUntil([&] { return main->IsPrepared(); })) << "the opening never got ready";
  // The track is compared with the model's own maximum, so a sample with more track levels needs
  // no change here.
  EXPECT_EQ(main->TrackView()->childCount(), M().maxLevel()) << "one element per track level of the sample";
  engine::GameObject* level = main->gameObject()->Find("ROOT/BackgroundImage/LevelProgressGroup/LevelGroup/LevelBG/LevelText");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetComponent<engine::Text>()->text(), std::to_string(M().currentLevel()));
}

// Notes when each scene switch happens, using the level's running time at the moment of the event.
// A time of -1 means no level was set.
struct SwitchListener {
  std::vector<float> at;  // the level's running time of each switch
  const LevelCollection* level = nullptr;
  void OnSwitch(CorvaneKit::Storage::EActivityType) { at.push_back(level ? level->RunningTime() : -1); }
};

TEST_F(Halloween2020Test, LevelOnesGhostComesOnTheFirstFrameAfterFiveSecondsAndOnlyOnce) {
  ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened(); }));
  level = std::make_unique<LevelCollection>(97011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                            M().ActivityType, false);
  level->LevelResult = std::make_unique<LevelResult>(level.get());
  ActivityUtils::InitActivityReward(level.get());
  ASSERT_TRUE(level->ActivitySpriteConfig) << "the sample's ghost row of level 1";
  // The timing checks below rest on these two values: another spawn type or value in the sample
  // would move the switch away from five seconds.
  ASSERT_EQ(level->ActivitySpriteConfig->SpawnType(), 1);
  ASSERT_EQ(level->ActivitySpriteConfig->SpawnValue(), 5);
  ASSERT_TRUE(level->ShouldProduceSuperCustomer) << "Chance 100";

  SwitchListener listener;
  listener.level = level.get();
  auto* bus = GameEventDispatcher::Instance();
  bus->AddListener(GameEventConst::C_GameSwitchScene, &listener, &SwitchListener::OnSwitch);
  constexpr float kFrame = 1.0f / 60;
  float before = 0;  // the running time before the frame that switched
  // 720 frames make twelve seconds, far enough past the fifth for a second switch to show up as a
  // second entry.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    const float was = level->RunningTime();
    level->Tick(kFrame);
    // Keeps the time from before the tick that switched. Later frames also see one entry, but by
    // then it is no longer zero and stays as it was.
    if (listener.at.size() == 1 && before == 0) before = was;
  }
  // The bus was given the address of a local, so it is removed before the assertion, which would
  // leave the function on failure.
  bus->RemoveListener(GameEventConst::C_GameSwitchScene, &listener, &SwitchListener::OnSwitch);
  ASSERT_EQ(listener.at.size(), 1u) << "one switch in a play";
  EXPECT_GT(listener.at[0], 5.0f);
  // Together with the check above this pins the crossing frame: the time was at most 5 before the
  // tick and above 5 when the switch came.
  EXPECT_LE(before, 5.0f) << "not a frame later than the first past 5 s";
  EXPECT_LT(listener.at[0], 5.0f + 2 * kFrame);
}

}  // namespace

}  // namespace halloween2020_e2e_test
