// The lobby's event button list with the game's own slot registrations: the
// piggy bank's button (first slot) and the level rush's, as their installs
// register them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "activity/piggybank/PiggyBankFixture.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "activity/rush/LevelRushModel.h"
#include "activity/rush/LevelRushWindows.h"
#include "activity/rush/RushInstall.h"
#include "activity/ui/ActivityButtonListController.h"
#include "app/EventDispatcher.h"
#include "app/FsmStateMachine.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "storage/StorageRushRecords.h"
#include "ui/UIRoot.h"

namespace Corvane {
namespace {

using Json = nlohmann::json;
using List = ActivityButtonListController;
using activitytest::kDay;
using activitytest::kHour;
using activitytest::kNow;

// The names the installs register the slots under. SlotController looks a slot up by this text, so
// it has to match exactly.
constexpr const char* kPiggySlot = "PiggyBankButtonController";
constexpr const char* kRushSlot = "LevelRushButtonController";
// The level rush has its own clock hook, apart from the server clock that At moves. Moving one
// leaves the other where it is.
constexpr uint64_t kRushNow = 1'700'000'000'000;

// Adds the level rush to the piggy bank's fixture, so both slots are registered. Neither event is
// available until a test calls StartPiggy or SavedRushRound, which lets each test choose what the
// list should find.
class ActivityButtonListControllerTest : public piggytest::PiggyBankTest {
 protected:
  void SetUp() override {
    PiggyBankTest::SetUp();
    InstallRushEvents();
    LevelRushModel::SetClockForTests([] { return kRushNow; });
    // The star target of 5 is what SavedRushRound counts against. If the tables do not load, gtest
    // skips the test body but still runs TearDown.
    ASSERT_TRUE(LevelRushModel::Tables().InitFromText(R"({
      "mainconfig": [{"Id": 1, "UserGroupId": 1, "StarTarget": 5, "TimeLimit": 3600}],
      "usergroup": [{"Id": 1, "MinBank": -1, "MaxBank": -1, "MinLevel": -1, "MaxLevel": -1}],
      "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "BonusType": 1, "BonusCount": 5}],
      "extracard": [{"Id": 1, "ShopId": 161, "BonusType": [1,1,1,1], "BonusCount": [1,1,1,1], "BonusWeight": [1,1,1,1]}],
      "cardinfo": [{"Id": 1, "Type": 1}, {"Id": 2, "Type": 1}, {"Id": 3, "Type": 1}, {"Id": 4, "Type": 1},
                   {"Id": 5, "Type": 1}, {"Id": 6, "Type": 2}],
      "passlevelreward": [{"Id": 1, "RewardId": [2], "RewardCount": [10]}]})"));
    // Texts looked up as the game's tables would: a term becomes its text.
    UIRoot::SetTextLocalizer([](const std::string&) { return std::string("localized"); });
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  // Takes back every global hook, so nothing leaks into the next test. The Activity state factory
  // is set by one test only, but clearing it here also covers that test stopping early at a failed
  // assertion.
  void TearDown() override {
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
    UIRoot::SetTextLocalizer(nullptr);
    SceneFsm::SetStateFactory(SceneType::Activity, nullptr);
    LevelRushModel::SetClockForTests(nullptr);
    UninstallRushEvents();
    PiggyBankTest::TearDown();
  }

  // A saved level rush round: a claimed one plays its cards (the rush is
  // open); one short of its target is not open while the switch is closed.
  static void SavedRushRound(bool claimed) {
    // Writes the round straight into storage instead of playing it. Config 1 is the one main row
    // above; 5 stars meet its target and 2 fall short.
    auto& r = LevelRushModel::Instance()->GetStorageActivityData();
    r.LevelRushConfigId.Set(1);
    r.LevelRushActiveTime.Set(kRushNow - 1000);
    r.Stars.Set(claimed ? 5 : 2);
    r.Claimed.Set(claimed);
  }
  static List* MakeList() { return engine::GameObject::Create("ActivityButtonList")->AddComponent<List>(); }
  // Only asks the list to look again. The buttons come with a later frame, so callers step before
  // they count.
  static void RaiseUpdate() { EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>()); }
  // Matches the start of the name only, so anything appended to it when the button is made does
  // not matter. Direct children are counted, not nodes deeper in a button.
  static int ChildrenNamed(List* list, const std::string& prefix) {
    int n = 0;
    for (int i = 0; i < list->transform()->ChildCount(); ++i)
      if (list->transform()->GetChild(i)->gameObject()->Name().rfind(prefix, 0) == 0) ++n;
    return n;
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(ActivityButtonListControllerTest, ThePiggyBankSlotShowsWhileTheEventRunsOrPaysOut) {
  struct Case {
    const char* what;
    uint64_t at;  // the server clock (the event runs to kNow + 7 days, pays out to kNow + 8 days)
    int fill;     // diamonds saved in the piggy
    bool shown;
  } cases[] = {
      {"running, empty piggy", kNow, 0, true},
      {"running, filled piggy", kNow + kHour, 250, true},
      {"reward period with nothing to pay out", kNow + 7 * kDay + kHour, 0, false},
      {"after the reward period", kNow + 8 * kDay + kHour, 250, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts the event and saves the fill at kNow, and only then moves the clock to its
    // own time. Even the cases after the end thus have a piggy that was started and filled while
    // the event ran.
    At(kNow);
    StartPiggy();
    SetFill(c.fill);
    At(c.at);
    // The log is shared by all the cases. A line left from an earlier one would make a hidden
    // button look as if it had been made.
    log->entries.clear();
    List* list = MakeList();
    Step();
    auto* button = dynamic_cast<PiggyBankButtonController*>(list->SlotController(kPiggySlot));
    EXPECT_EQ(button != nullptr, c.shown);
    EXPECT_EQ(ChildrenNamed(list, "PiggyBankButton"), c.shown ? 1 : 0);
    EXPECT_EQ(log->Contains(List::kPiggyBankButtonLog), c.shown);
    if (button) {
      // The real layout with its texts localized, bound by the button's view.
      EXPECT_EQ(button->transform()->Parent(), list->transform());
      EXPECT_NE(button->View().ProgresText.Get(), nullptr);
      // Hidden texts are included as well. A text still holding "&key." is a term that was never
      // looked up.
      for (auto* text : button->gameObject()->GetComponentsInChildren<engine::Text>(true))
        EXPECT_EQ(text->text().find("&key."), std::string::npos) << text->text();
    }
    // The list is destroyed and a frame passes before the next case, so an old list does not react
    // to the next start of the event.
    engine::Destroy(list->gameObject());
    Step();
  }
}

TEST_F(ActivityButtonListControllerTest, ManyUpdatesInOneFrameStillMakeEachButtonOnceInSlotOrder) {
  SavedRushRound(true);
  StartPiggy();
  List* list = MakeList();
  EXPECT_EQ(list->transform()->ChildCount(), 0) << "the pass waits for the end of the frame";
  // Four updates and a finished download make five requests before the first frame, on top of the
  // pass the new list already waits for. They must still end in one button for each slot.
  for (int i = 0; i < 4; ++i) RaiseUpdate();
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DownloadFinishEvent>());
  Step(3);
  EXPECT_EQ(ChildrenNamed(list, "PiggyBankButton"), 1);
  EXPECT_EQ(ChildrenNamed(list, "LevelRushButton"), 1);
  EXPECT_NE(dynamic_cast<LevelRushButtonController*>(list->SlotController(kRushSlot)), nullptr);
  // The piggy bank's slot comes first, the level rush's last.
  EXPECT_EQ(list->transform()->GetChild(0)->gameObject()->Name().rfind("PiggyBankButton", 0), 0u);
}

TEST_F(ActivityButtonListControllerTest, TheLevelRushSlotFollowsWhetherARoundIsOpen) {
  for (const bool claimed : {false, true}) {
    SCOPED_TRACE(claimed ? "claimed round (open)" : "round short of its target (not open)");
    SavedRushRound(claimed);
    // Checks the premise first, so a failure further down points at the list and not at the saved
    // round.
    ASSERT_EQ(LevelRushModel::Instance()->IsActivityOpened(), claimed);
    List* list = MakeList();
    Step();
    EXPECT_EQ(list->SlotController(kRushSlot) != nullptr, claimed);
    EXPECT_EQ(ChildrenNamed(list, "LevelRushButton"), claimed ? 1 : 0);
    engine::Destroy(list->gameObject());
    Step();
  }
}

TEST_F(ActivityButtonListControllerTest, AButtonThatWentAwayIsMadeAgainWhileItsEventIsAvailable) {
  StartPiggy();
  List* list = MakeList();
  Step();
  engine::Component* button = list->SlotController(kPiggySlot);
  ASSERT_NE(button, nullptr);
  RaiseUpdate();
  Step(2);
  // The same pointer, not just some button: making it anew would also leave one child but would
  // lose the old one's state.
  EXPECT_EQ(list->SlotController(kPiggySlot), button) << "a slot with a live button is left alone";
  EXPECT_EQ(ChildrenNamed(list, "PiggyBankButton"), 1);

  engine::Destroy(button->gameObject());
  Step();
  // The slot reads empty as soon as its button is gone. No update was raised since, so nothing has
  // refilled it yet.
  EXPECT_EQ(list->SlotController(kPiggySlot), nullptr);
  Cook()->MaxLevel = 0;  // below the piggy's unlock level: not available
  RaiseUpdate();
  Step(2);
  EXPECT_EQ(ChildrenNamed(list, "PiggyBankButton"), 0);
  // Raising the level does not by itself bring the button back; the update event after it starts
  // the pass that does.
  Cook()->MaxLevel = 5;
  RaiseUpdate();
  Step(2);
  EXPECT_EQ(ChildrenNamed(list, "PiggyBankButton"), 1);
}

TEST_F(ActivityButtonListControllerTest, NoButtonIsMadeInTheActivityScene) {
  // A bare state stands in for the real scene, so the change of scene goes through without loading
  // one.
  SceneFsm::SetStateFactory(SceneType::Activity, [] { return std::make_unique<FsmState<SceneFsm>>(); });
  auto* fsm = engine::GameObject::Create("GameMain")->AddComponent<SceneFsm>();
  fsm->ChangeScene(SceneType::Activity, {});
  Step(3);
  ASSERT_EQ(fsm->GetCurrSceneType(), SceneType::Activity);
  // Both events are made available, so the scene is the only thing left that can keep the list
  // empty.
  StartPiggy();
  SavedRushRound(true);
  List* list = MakeList();
  RaiseUpdate();
  Step(2);
  EXPECT_EQ(list->transform()->ChildCount(), 0);
}

TEST_F(ActivityButtonListControllerTest, AButtonLayoutThatDoesNotLoadIsLoggedAndMakesNoButton) {
  // A broken copy of the piggy bank's button layout shadows the built-in one.
  const auto broken = root / (std::string(List::kPiggyBankButtonLayout) + ".json");
  std::filesystem::create_directories(broken.parent_path());
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the list asks for the layout.
  std::ofstream(broken) << "{ not a layout";
  StartPiggy();
  List* list = MakeList();
  Step(2);
  EXPECT_EQ(list->SlotController(kPiggySlot), nullptr);
  EXPECT_EQ(list->transform()->ChildCount(), 0);
  // The error names the layout that failed, while the line logged for a made button must be
  // missing.
  EXPECT_TRUE(log->Contains(List::kPiggyBankButtonLayout));
  EXPECT_FALSE(log->Contains(List::kPiggyBankButtonLog));
}

TEST_F(ActivityButtonListControllerTest, TheLobbyLayoutCarriesTheList) {
  const auto layout = engine::Resources::LoadJson("UI/Common/MainUI");
  ASSERT_TRUE(layout);
  bool found = false;
  // A std::function, because the lambda has to call itself by name. Nodes without components or
  // children read as empty arrays, which ends the recursion at the leaves.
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
