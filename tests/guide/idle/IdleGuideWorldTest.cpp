// The lobby's idle hint over the real lobby window: the record of the highest
// priority whose condition holds shows after its idle time at its button,
// hides after its duration, waits while another window is open, and a press
// on a button starts every record's idle times over.
#include <gtest/gtest.h>

#include <string>

#include "analytics/RMBI.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/idle/IdleGuideConfig.h"
#include "guide/idle/IdleGuideController.h"
#include "guide/idle/IdleGuideWorldManager.h"
#include "lobby/main/MainUIFixture.h"
#include "protocol/Protocol.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace idle_guide_world_test {
using namespace Corvane;

namespace {

class IdleGuideWorldTest : public mainuitest::MainUIFixture {
 protected:
  void SetUp() override {
    MainUIFixture::SetUp();
    // With energy the play button qualifies; the
    // hourly bonus is not ready; an unknown point type always qualifies but has no button.
    ASSERT_TRUE(IdleGuideConfigManager::Instance().ReadText(R"({
      "usergroup": [{"Id": 1, "MinLevel": -1, "MaxLevel": -1, "Priority": [1, 5, 99]}],
      "level": [],
      "world": [{"Id": 7, "UserGroupID": 1, "PointType": 99, "Time": [1], "Duration": 5, "Swtich": 0},
                {"Id": 2, "UserGroupID": 1, "PointType": 5, "Time": [12, 30], "Duration": 5, "Swtich": 1},
                {"Id": 1, "UserGroupID": 1, "PointType": 1, "Time": [8], "Duration": 5, "Swtich": 1},
                {"Id": 3, "UserGroupID": 2, "PointType": 5, "Time": [1], "Duration": 5, "Swtich": 1}],
      "returnconfig": [{"OfflineDays": 7, "ReturnPointCount": 3}]})"));
    EnergyModel::Instance()->SetEnergy(
        5, GetWay::Free,
        RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
    lobby = OpenMainUI();
    ASSERT_NE(lobby, nullptr);
    Step(2);
    hint = IdleGuideWorldManager::Instance();
    hint->Init();
  }

  void TearDown() override {
    hint->Exit();
    MainUIFixture::TearDown();
  }

  // The world state's per-frame tick, `seconds` of it.
  void Idle(float seconds) {
    for (float t = 0; t < seconds - 1e-3f; t += 0.1f) {
      Step(1, 0.1);
      hint->Tick(0.1f);
    }
  }

  MainUIController* lobby = nullptr;
  IdleGuideWorldManager* hint = nullptr;
};

TEST_F(IdleGuideWorldTest, ThePlayButtonHintShowsAfterItsIdleTimeAndHidesAfterItsDuration) {
  ASSERT_TRUE(hint->Inited);
  ASSERT_EQ(hint->WorldConfigs.size(), 2u) << "records of the player group that are switched on";
  EXPECT_EQ(hint->WorldConfigs.front().PointType(), 1) << "sorted by the group's priority";

  Idle(12.0f);
  EXPECT_FALSE(hint->UIShowing);
  Idle(1.5f);
  ASSERT_TRUE(hint->UIShowing);
  ASSERT_TRUE(hint->CurrentGuideWorldConfig.has_value());
  EXPECT_EQ(hint->CurrentGuideWorldConfig->PointType(), 5);
  IdleGuideController* window = hint->Controller();
  ASSERT_NE(window, nullptr);
  const engine::Vector3 play = lobby->PlayButton->transform()->Position();
  // At the button, give or take its bob (30 right, 50 down and back).
  EXPECT_NEAR(window->IconWorldPosition().x, play.x + 15, 15.5);
  EXPECT_NEAR(window->IconWorldPosition().y, play.y - 25, 25.5);

  Idle(6.0f);
  EXPECT_FALSE(hint->UIShowing) << "hidden after its duration";
  // The next hint of the record waits for its second idle time.
  Idle(25.0f);
  EXPECT_FALSE(hint->UIShowing);
  Idle(6.5f);
  EXPECT_TRUE(hint->UIShowing);
}

TEST_F(IdleGuideWorldTest, AnotherWindowKeepsTheHintAwayAndAButtonPressStartsTheTimesOver) {
  ASSERT_NE(UIManager::Instance()->OpenWindow<NoticeController>("Common/Notice", UIWindowType::PopupTip), nullptr);
  Idle(20.0f);
  EXPECT_FALSE(hint->UIShowing);
  UIManager::Instance()->CloseWindow("Common/Notice", true);
  Step(2);
  Idle(1.5f);
  ASSERT_TRUE(hint->UIShowing);
  EXPECT_EQ(hint->WorldGuideTimeIndex[2], 1);

  // A press on a lobby button: hidden, and the first idle time applies again.
  const engine::Vector2 at =
      engine::LocalToScreenPoint(lobby->PlayButton->transform(), engine::Vector2{0, 0});
  engine::Input::InjectPointerDown(0, at);
  Step(1, 0.1);
  EXPECT_FALSE(hint->UIShowing);
  EXPECT_EQ(hint->WorldGuideTimeIndex[2], 0);
}

}  // namespace

}  // namespace idle_guide_world_test
