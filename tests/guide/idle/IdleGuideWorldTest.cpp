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
#include "guide/idle/IdleGuideFeatures.h"
#include "guide/idle/IdleGuideWorldManager.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/buttons/MainUIScrollListButton.h"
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


TEST_F(IdleGuideWorldTest, ADueRecordWithoutItsButtonIsUsedUnseenAndTheNextRecordWaits) {
  // The month card's sign-in is due (and the card event has a card to buy)
  // but neither has its button in the event list: each record is taken,
  // shows nothing, advances its index and restarts the idle time; the play
  // button, lower in priority, is not hinted in that evaluation.
  ASSERT_TRUE(IdleGuideConfigManager::Instance().ReadText(R"({
    "usergroup": [{"Id": 1, "MinLevel": -1, "MaxLevel": -1, "Priority": [2, 3, 5]}],
    "level": [],
    "world": [{"Id": 4, "UserGroupID": 1, "PointType": 5, "Time": [1, 2], "Duration": 5, "Swtich": 1},
              {"Id": 5, "UserGroupID": 1, "PointType": 2, "Time": [3, 4], "Duration": 5, "Swtich": 1},
              {"Id": 6, "UserGroupID": 1, "PointType": 3, "Time": [3, 4], "Duration": 5, "Swtich": 1}],
    "returnconfig": [{"OfflineDays": 7, "ReturnPointCount": 3}]})"));
  struct Case {
    bool monthCardDue;
    bool cardToBuy;
    int usedRecord;  // the record whose index advanced
  } cases[] = {{true, true, 5}, {false, true, 6}, {false, false, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usedRecord);
    IdleGuideMonthCard::SetSignInDue([due = c.monthCardDue] { return due; });
    IdleGuideCardEvent::SetCardToBuy([buy = c.cardToBuy] { return buy; });
    hint->Exit();
    hint->Init();
    ASSERT_TRUE(hint->Inited);
    Idle(1.5f);  // two evaluations: at once, and a second later
    for (int id : {4, 5, 6}) EXPECT_EQ(hint->WorldGuideTimeIndex[id], id == c.usedRecord ? 1 : 0) << id;
    ASSERT_TRUE(hint->CurrentGuideWorldConfig.has_value());
    EXPECT_EQ(hint->CurrentGuideWorldConfig->Id(), c.usedRecord);
    // Only the play button has a target to show at.
    EXPECT_EQ(hint->UIShowing, c.usedRecord == 4);
    EXPECT_LT(hint->IdleSeconds(), 0.5f) << "the idle time restarted";
  }
  IdleGuideMonthCard::SetSignInDue(nullptr);
  IdleGuideCardEvent::SetCardToBuy(nullptr);
}

// An event-list button that happens to share its number with the offer
// list's watch-ads button.
class EventListButtonNumbered215 : public MainUIScrollListButton {
 public:
  std::string Key() override { return "test_event_215"; }
};

TEST_F(IdleGuideWorldTest, AnOfferListHintIgnoresAnEventListButtonOfTheSameNumber) {
  using Type = MainUICommonButtonListController::ButtonType;
  MainUICommonButtonListController::RegisterCreator(Type::WinStreakTimeBuff, [](engine::Transform* content) {
    auto* go = engine::GameObject::Create("EventButton215", content ? content->gameObject() : nullptr, true);
    return static_cast<IMainUIScrollListButton*>(go->AddComponent<EventListButtonNumbered215>());
  });
  // The lists take their creators when the lobby opens.
  hint->Exit();
  UIManager::Instance()->CloseWindow("Common/MainUI", true);
  Step(2);
  lobby = OpenMainUI();
  ASSERT_NE(lobby, nullptr);
  Step(2);
  ASSERT_TRUE(lobby->MainUICommonButtonListController->GetButtonVisibleByType(215));
  ASSERT_TRUE(IdleGuideConfigManager::Instance().ReadText(R"({
    "usergroup": [{"Id": 1, "MinLevel": -1, "MaxLevel": -1, "Priority": [6]}],
    "level": [],
    "world": [{"Id": 8, "UserGroupID": 1, "PointType": 6, "Time": [1], "Duration": 5, "Swtich": 1}],
    "returnconfig": [{"OfflineDays": 7, "ReturnPointCount": 3}]})"));
  hint->Exit();
  hint->Init();
  Idle(3.0f);
  EXPECT_FALSE(hint->UIShowing) << "no watch-ads button in the offer list";
  EXPECT_FALSE(hint->CurrentGuideWorldConfig.has_value());
  MainUICommonButtonListController::ResetCreators();
}

}  // namespace

}  // namespace idle_guide_world_test
