// The piggy bank in the lobby against the loopback server: a won level's
// fill window drops diamonds into the piggy, and back in the lobby the offer
// list's piggy button counts up from what it showed to the new fill; a bought
// piggy's diamonds fly to the top bar's counter; a starting raid's piggy
// flies into the piggy button's place.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackLobbyFixture.h"
#include "activity/ActivityModel.h"
#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyBankFixture.h"
#include "activity/piggybank/PiggyBankInstall.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/ui/LevelCompletedSeams.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/main/MainUIController.h"
#include "storage/StoragePiggyCardRecords.h"
#include "lobby/main/TopUIController.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"
#include "world/ClientMgr.h"

namespace piggy_bank_lobby_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "piggy-bank-lobby-e2e-secret";

// Logs in, opens the lobby and then announces a piggy event straight to the activity model, so
// each test starts with the lobby open and the piggy active. From there the tests open windows or
// call their handlers themselves and step the engine's frames, so flights and counters advance
// only as far as a test lets them.
class PiggyBankLobbyTest : public e2e::LoopbackLobbyFixture {
 protected:
  PiggyBankLobbyTest() : LoopbackLobbyFixture("piggylobby", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the login would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    InstallPiggyBank();
    Login();
    ClientMgr::Instance()->SetMaxLevel(1012);
    OpenMainUI();
    // The sample shop's piggy rows.
    piggytest::Json config = piggytest::PiggyConfig();
    // Replaces only the event's list of piggies. The numbers are shop rows, and the purchase test
    // below looks up the first one, 61.
    config["activityconfig"] = {piggytest::Piggy("1", 61), piggytest::Piggy("2", 62), piggytest::Piggy("3", 63)};
    Announce("piggy-lobby", "11", config.dump());
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the piggy bank goes while the lobby and server fixture
    // still stands.
    UninstallPiggyBank();
    LoopbackLobbyFixture::TearDown();
  }
  // Builds the reply in memory and hands it to the model directly, so the event applies without a
  // request. The type picks the activity: "11" for the piggy, "30" for the raid. The start of 1
  // and the far-off end keep the event open at any present time.
  static void Announce(const std::string& id, const std::string& type, const std::string& config) {
    P::SGetResActivities reply;
    P::ResActivity* e = reply.add_activities();
    e->set_activity_id(id);
    e->set_activity_type(type);
    e->set_start_time(1);
    e->set_end_time(UINT64_C(4102444800000));
    e->set_reward_end_time(UINT64_C(4102531200000));
    e->set_config(config);
    ActivityModel::Instance()->ParseActivityServerData(reply);
  }
  static PiggyBankActivityModel* Model() { return PiggyBankActivityModel::Instance(); }
  static PiggyBankButtonController* LobbyButton() { return PiggyBankButtonController::InLobby(); }
  // Safe to poll while the list is being rebuilt: with no button or no text it gives a placeholder
  // that matches no expected fill, and that also reads clearly in a failure message.
  static std::string ButtonText() {
    auto* button = LobbyButton();
    return button && button->View().ProgresText ? button->View().ProgresText->text() : "(no button)";
  }
  static void RebuildOfferList() {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<MainUIActivityButtonListUpdateEvent>());
  }
};

TEST_F(PiggyBankLobbyTest, AWonLevelsDropRaisesThePiggyButtonInTheLobby) {
  ASSERT_TRUE(Model()->IsActivityOpened());
  RebuildOfferList();
  ASSERT_TRUE(StepUntil([] { return LobbyButton() != nullptr; })) << "the offer list shows the piggy";
  EXPECT_EQ(ButtonText(), "0/500");

  // The level-completed window's last step after a win: the fill window.
  bool handedBack = false;
  ASSERT_TRUE(LevelCompletedServices::Events().OpenPiggyBankReward([&] { handedBack = true; }, nullptr));
  auto* fill = UIManager::Instance()->GetUIWindow<PiggyBankRewardAniController>();
  ASSERT_NE(fill, nullptr);
  // The drop varies between 5 and 9, so it is read while the window is open and the later checks
  // compare with it instead of a fixed number.
  const int dropped = fill->DiamondNum();
  EXPECT_GE(dropped, 5);
  EXPECT_LE(dropped, 9);
  ASSERT_TRUE(StepUntil([&] { return handedBack; })) << "the fill window hands the level's sequence back";
  EXPECT_EQ(Model()->GetFill(), dropped);

  // Back in the lobby the list is rebuilt and the button rises to the new fill.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromActivityListEvent>(
      static_cast<int>(MainUIActivityButtonListController::ButtonType::PiggyBank)));
  RebuildOfferList();
  // The text is awaited because it counts up over several frames: a drop of 7 has to end at
  // "7/500".
  const std::string risen = std::to_string(dropped) + "/500";
  ASSERT_TRUE(StepUntil([&] { return ButtonText() == risen; })) << ButtonText();
  EXPECT_EQ(Model()->GetOneData()->LastDiamondData(), dropped);
}

TEST_F(PiggyBankLobbyTest, ABoughtPiggysDiamondsFlyToTheCounterWhichCountsThemOnArrival) {
  std::vector<int> changes;
  const auto token = EventDispatcher::Instance()->AddEventListener("DIAMOND_CHANGED", [&](BaseEvent& e) {
    if (auto* changed = dynamic_cast<DiamondChangeEvent*>(&e)) changes.push_back(changed->ChangedNumber);
  });
  // Sets the fill directly to the full 500 instead of winning levels for it.
  Model()->GetOneData()->DiamondData = 500;
  auto shop = GameConfigManager::Instance()->GetShopConfig(61);
  ASSERT_NE(shop, nullptr);
  Model()->PopRewardUIWindow(*shop, "t-fly", nullptr);
  auto* reward = UIManager::Instance()->GetUIWindow<PiggyBankRewardController>();
  ASSERT_NE(reward, nullptr);
  for (int frame = 0; frame < 5; ++frame) engine::World::Step(1.0 / 60);  // what the purchase itself announced
  // Forgets the changes announced before the close, so whatever is recorded from here on comes
  // after the click.
  changes.clear();
  ASSERT_NE(MainUIController::GetUIWindow(), nullptr);
  ASSERT_TRUE(MainUIController::GetUIWindow()->TopUIController) << "the lobby's top bar";
  ASSERT_NE(ui::EffectManager::Instance()->LobbyDiamondIcon(), nullptr);
  reward->View().CloseButton->onClick.Invoke();
  // A fixed half second rather than StepUntil, because the point is that nothing is announced in
  // this time.
  for (int frame = 0; frame < 30; ++frame) engine::World::Step(1.0 / 60);
  EXPECT_TRUE(changes.empty()) << "the counter waits for the diamonds' flight";
  ASSERT_TRUE(StepUntil([&] { return !changes.empty(); }));
  // The first change carries 1, not the whole 500, so the counter does not jump by the full sum at
  // once.
  EXPECT_EQ(changes.front(), 1) << "counted on arrival";
  EventDispatcher::Instance()->RemoveEventListener("DIAMOND_CHANGED", token);
}

TEST_F(PiggyBankLobbyTest, AStartingRaidsPiggyFliesIntoThePiggyButtonsPlaceAndShrinks) {
  Announce("raid-lobby", "30", piggytest::LegendConfig().dump());
  RebuildOfferList();
  ASSERT_TRUE(StepUntil([] { return LobbyButton() != nullptr; }));
  engine::Transform* button = LobbyButton()->ButtonTransform();
  auto* raid = LegendPiggyBankRewardAniController::Open();
  ASSERT_NE(raid, nullptr);
  engine::Transform* piggy = raid->transform()->Find("__ExtraState");
  ASSERT_NE(piggy, nullptr);
  // Both positions are copies taken before the flight; the piggy's own transform moves on from
  // here.
  const engine::Vector3 start = piggy->Position();
  const engine::Vector3 target = button->Position();
  ASSERT_GT(engine::Vector3::Distance(start, target), 10.0f);
  // Calls the handler for the animation's end directly, so the flight starts without playing the
  // animation first.
  raid->OnAnimationCollectionFinish();
  for (int frame = 0; frame < 17; ++frame) engine::World::Step(1.0 / 60);  // about half of the flight
  const float halfway = piggy->LocalScale().x;
  // The lower bound lies above the final size of 0.5, so a piggy that has already finished
  // shrinking fails here, as does one that has hardly begun.
  EXPECT_GT(halfway, 0.55f);
  EXPECT_LT(halfway, 0.95f);
  const float travelled = engine::Vector3::Distance(start, piggy->Position());
  // With 100 units between the two places, the piggy must have moved more than 20, and the next
  // check makes sure that it also came nearer to the button.
  EXPECT_GT(travelled, 0.2f * engine::Vector3::Distance(start, target));
  EXPECT_LT(engine::Vector3::Distance(piggy->Position(), target), engine::Vector3::Distance(start, target));
  // It arrives at half its size before the buttons swap and the window goes.
  float last = halfway;
  // The window is looked up before each read of the piggy, which is part of it. The scale is taken
  // before the step, so `last` keeps the final size seen before the window went; 60 frames bound
  // the wait.
  for (int frame = 0; frame < 60 && UIManager::Instance()->GetUIWindow<LegendPiggyBankRewardAniController>(); ++frame) {
    last = piggy->LocalScale().x;
    engine::World::Step(1.0 / 60);
  }
  EXPECT_FLOAT_EQ(last, 0.5f);
}

}  // namespace

}  // namespace piggy_bank_lobby_test
