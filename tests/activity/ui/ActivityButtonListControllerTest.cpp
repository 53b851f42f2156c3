#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ActivityUiTestSupport.h"
#include "activity/ui/ActivityButtonListController.h"
#include "app/EventDispatcher.h"
#include "app/FsmStateMachine.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace Corvane {
namespace {

using Json = nlohmann::json;
using List = ActivityButtonListController;

class TestPiggyButton : public engine::Behaviour {};
class TestRushButton : public engine::Behaviour {};

class ActivityButtonListControllerTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    WriteResource(List::kPiggyBankButtonLayout, Json{{"name", "PiggyBankButton"}, {"rect", {{"sizeDelta", {130, 130}}}}});
    List::RegisterButton("PiggyBankButtonController",
                         List::LayoutButton<TestPiggyButton>(List::kPiggyBankButtonLayout, [this] { return piggyOpen; },
                                                             List::kPiggyBankButtonLog));
    // A button made by its own controller's CreateButton.
    List::RegisterButton("LevelRushButtonController", [this](engine::Transform* list) -> engine::Component* {
      ++rushAsked;
      if (!rushOpen) return nullptr;
      auto* go = engine::GameObject::Create("LevelRushButton");
      go->transform()->SetParent(list, false);
      return go->AddComponent<TestRushButton>();
    });
  }
  void TearDown() override {
    SceneFsm::SetStateFactory(SceneType::Activity, nullptr);
    ActivityUiTest::TearDown();
  }

  List* MakeList() { return engine::GameObject::Create("ActivityButtonList")->AddComponent<List>(); }
  static void RaiseUpdate() { EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>()); }
  static int ChildrenNamed(List* list, const std::string& prefix) {
    int n = 0;
    for (int i = 0; i < list->transform()->ChildCount(); ++i)
      if (list->transform()->GetChild(i)->gameObject()->Name().rfind(prefix, 0) == 0) ++n;
    return n;
  }

  bool piggyOpen = false;
  bool rushOpen = false;
  int rushAsked = 0;
};

TEST_F(ActivityButtonListControllerTest, ManyUpdatesInOneFrameStillMakeEachButtonOnce) {
  piggyOpen = true;
  List* list = MakeList();
  EXPECT_EQ(list->transform()->ChildCount(), 0) << "the pass waits for the end of the frame";
  Step();
  EXPECT_EQ(ChildrenNamed(list, "PiggyBankButton"), 1);
  ASSERT_NE(list->SlotController("PiggyBankButtonController"), nullptr);

  rushOpen = true;
  for (int i = 0; i < 4; ++i) RaiseUpdate();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DownloadFinishEvent>());
  Step(2);
  EXPECT_EQ(ChildrenNamed(list, "PiggyBankButton"), 1);
  EXPECT_EQ(ChildrenNamed(list, "LevelRushButton"), 1);
  // Slots follow the table's order: the piggy bank before level rush.
  EXPECT_EQ(list->transform()->GetChild(0)->gameObject()->Name().rfind("PiggyBankButton", 0), 0u);
}

TEST_F(ActivityButtonListControllerTest, AButtonThatWentAwayIsMadeAgainWhileItsEventIsAvailable) {
  rushOpen = true;
  List* list = MakeList();
  Step();
  auto* button = list->SlotController("LevelRushButtonController");
  ASSERT_NE(button, nullptr);
  const int askedBefore = rushAsked;
  RaiseUpdate();
  Step(2);
  EXPECT_EQ(rushAsked, askedBefore) << "a slot with a live button is left alone";

  engine::Destroy(button->gameObject());
  Step();
  EXPECT_EQ(list->SlotController("LevelRushButtonController"), nullptr);
  rushOpen = false;
  RaiseUpdate();
  Step(2);
  EXPECT_EQ(ChildrenNamed(list, "LevelRushButton"), 0);
  rushOpen = true;
  RaiseUpdate();
  Step(2);
  EXPECT_EQ(ChildrenNamed(list, "LevelRushButton"), 1);
}

TEST_F(ActivityButtonListControllerTest, NoButtonIsMadeInTheActivityScene) {
  SceneFsm::SetStateFactory(SceneType::Activity, [] { return std::make_unique<FsmState<SceneFsm>>(); });
  auto* fsm = engine::GameObject::Create("GameMain")->AddComponent<SceneFsm>();
  fsm->ChangeScene(SceneType::Activity, {});
  Step(3);
  ASSERT_EQ(fsm->GetCurrSceneType(), SceneType::Activity);
  piggyOpen = rushOpen = true;
  List* list = MakeList();
  RaiseUpdate();
  Step(2);
  EXPECT_EQ(list->transform()->ChildCount(), 0);
}

TEST_F(ActivityButtonListControllerTest, AnUnloadableLayoutOrAnUnfilledSlotMakesNoButton) {
  List::RegisterButton("PiggyBankButtonController",
                       List::LayoutButton<TestPiggyButton>("UI/PiggyBank/Missing", [] { return true; }));
  List::UnregisterButton("LevelRushButtonController");
  List* list = MakeList();
  Step(2);
  EXPECT_EQ(list->transform()->ChildCount(), 0);
  for (const std::string& slot : List::BuiltInSlots()) EXPECT_EQ(list->SlotController(slot), nullptr) << slot;
}

TEST_F(ActivityButtonListControllerTest, TheLobbyLayoutCarriesTheList) {
  const auto layout = engine::Resources::LoadJson("UI/Common/MainUI");
  ASSERT_TRUE(layout);
  bool found = false;
  std::function<void(const Json&)> walk = [&](const Json& node) {
    for (const auto& c : node.value("components", Json::array()))
      if (c.value("type", "") == "ActivityButtonListController") found = true;
    for (const auto& child : node.value("children", Json::array())) walk(child);
  };
  walk(*layout);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace Corvane
