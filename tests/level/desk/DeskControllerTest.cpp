// The desk's own operations: set-up, the replay reset, decorations, throwing
// food away and area lookups.
#include <gtest/gtest.h>

#include <string>

#include "DeskTestSupport.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace desktest {
namespace {

// Binds a desk to a small level of two grills and checks what it does to its devices, its scene
// nodes and the saved tutorial flags. Every test goes through Build, which places the grills,
// assembles the JSON tables, makes the level and starts the desk; nodes a test adds itself, such
// as decorations, are created before that call. Tests then drive the desk directly or through Tap,
// and move time forward with Step. Several settings are changed after Build, so those tests also
// rely on the desk reading them when it acts, not when it binds.
constexpr const char* kTables = R"("food": [
  {"Id": 101, "Type": "a", "OrderPrefab": "order_patty"},
  {"Id": 102, "Type": "bf", "Servable": 1, "OrderPrefab": "order_patty"},
  {"Id": 401, "Type": "a", "UnlockLevel": 99999}
], "formula": [
  {"Id": 1, "OutPut": 102, "Ingredients": [101]},
  {"Id": 3, "OutPut": 102, "Ingredients": [101]}
], "trayareaconfigs": [], "dishareaconfigs": [], "cookareaconfigs": [
  {"Id": 1, "AreaId": 10, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Grill", "TriggerCooker": 10,
   "PhaseFormulaId1": 1, "PhaseTime1": [5, 5, 5], "PhaseFormulaId3": 3, "PhaseTime3": [4, 4, 4]},
  {"Id": 2, "AreaId": 20, "SupplyMaterial": 101, "AutoStart": 1, "HungNode": "Grill2", "TriggerCooker": 10,
   "PhaseFormulaId1": 1, "PhaseTime1": [5, 5, 5], "PhaseFormulaId3": 3, "PhaseTime3": [4, 4, 4]}
])";

class DeskControllerTest : public DeskTest {
 protected:
  void Build(const std::string& decorations = "", int failType = 0) {
    AddPart("Grill", 100, 100);
    AddPart("Grill2", 200, 100);
    std::string tables = kTables;
    // The tables text has no outer braces and ends just after the cookareaconfigs array, so a
    // further key can be appended if it begins with a comma.
    if (!decorations.empty()) tables += R"(, "decorationbindconfigs": [)" + decorations + "]";
    MakeLevel(tables, failType);
    StartDesk();
  }
  engine::GameObject* Decoration(const std::string& name) {
    auto* node = engine::GameObject::Create(name, deskGo);
    for (int k = 0; k < 3; ++k) engine::GameObject::Create("Level" + std::to_string(k), node);
    return node;
  }
  // Reads the child's own active flag. The child must exist, because the result of Find is used
  // directly.
  static bool Shown(engine::GameObject* node, const std::string& child) {
    return node->transform()->Find(child)->gameObject()->ActiveSelf();
  }
};

TEST_F(DeskControllerTest, SetUpFindsItsRootsAndLinksTriggeredDevices) {
  Build();
  EXPECT_EQ(desk->DustbinTS, deskGo->transform()->Find("Dustbin"));
  EXPECT_EQ(desk->FlyFoodRoot, deskGo->transform()->Find("FlyFoodRoot"));
  EXPECT_EQ(desk->FlyCoinRoot, deskGo->transform()->Find("FlyCoinRoot"));
  EXPECT_EQ(desk->NPCsNode, deskGo->transform()->Find("NPC"));
  ASSERT_EQ(desk->CookComponents.size(), 2u);
  EXPECT_EQ(desk->GetAreaById(20), Cook(1));
  EXPECT_EQ(desk->GetAreaById(99), nullptr);
  // Both rows name area 10 as their trigger: a tap on the first device taps both.
  EXPECT_EQ(Cook(0)->TriggerCookComponents, (std::vector<CookComponent*>{Cook(0), Cook(1)}));
  // No row has TriggerCooker 20, so the second device's list stays empty: the link runs one way,
  // from area 10 to the rows that name it.
  EXPECT_TRUE(Cook(1)->TriggerCookComponents.empty());
  EXPECT_EQ(desk->ResponseMap.at("Grill"), Cook(0));
}

TEST_F(DeskControllerTest, BindingTheDeskAgainReusesThePartsOnItsNodes) {
  Build();
  desk->AddAndShowRawFood(101);
  // A second Init on the same nodes must replace the bindings, not add to them: two devices, two
  // areas and one CookComponent on the grill node, where appending would give double.
  desk->Init(level.get());
  ASSERT_EQ(desk->CookComponents.size(), 2u);
  EXPECT_EQ(Cook(0)->gameObject()->GetComponents<CookComponent>().size(), 1u);
  EXPECT_EQ(desk->ResponseMap.size(), 2u);
  EXPECT_EQ(desk->ResponseAreas.size(), 2u);
  Tap(100, 100);
  EXPECT_EQ(desk->LastClickArea, "Grill");
}

TEST_F(DeskControllerTest, ATapOnADevicePassesToItsTriggeredDevicesWithoutLoopingOnItself) {
  Build();
  desk->AddAndShowRawFood(101);
  desk->AddAndShowRawFood(101);
  // 52 steps of 0.1 make 5.2 seconds, just past the 5 seconds of PhaseTime1 and well before the
  // further 4 seconds of PhaseTime3 run out. Both grills hold food, since one was added for each.
  Step(52, 0.1);
  ASSERT_TRUE(Cook(0)->Precheck_OnBtnClick());
  // Cook(0) is in its own trigger list, so handing the tap to each entry without skipping the
  // tapped device would lead back here without end.
  EXPECT_TRUE(Cook(0)->OnBtnClick(false));  // turns its own food and its partner's
  EXPECT_TRUE(Cook(0)->IsTurnOver());
  EXPECT_TRUE(Cook(1)->IsTurnOver());
}

TEST_F(DeskControllerTest, TheReplayResetEmptiesDevicesAndTheTapMemoryAndKeepsTheBindings) {
  Build();
  desk->AddAndShowRawFood(101);
  Tap(100, 100);
  ASSERT_EQ(desk->LastClickArea, "Grill");
  // Clicks are switched off first so that the later check of AllowClickDesk proves the reset
  // turned them on again.
  desk->SetAllowClickDesk(false);
  // Ten seconds exceed the 5 of PhaseTime1 plus the 4 of PhaseTime3, which leaves the food
  // overcooked.
  Step(100, 0.1);
  ASSERT_TRUE(Cook(0)->IsOverCooked);

  desk->ResetByGame();
  EXPECT_TRUE(Cook(0)->IsIdle());
  EXPECT_FALSE(Cook(0)->IsOverCooked);
  EXPECT_TRUE(desk->AllowClickDesk);
  EXPECT_TRUE(desk->LastClickArea.empty());
  // The reset clears what play has changed, but the tap areas and trigger links made at binding
  // survive, so a replay needs no new Init.
  EXPECT_EQ(desk->ResponseMap.size(), 2u);
  EXPECT_EQ(Cook(0)->TriggerCookComponents.size(), 2u);
  EXPECT_TRUE(desk->AddAndShowRawFood(101));
}

TEST_F(DeskControllerTest, DecorationsFollowOpeningUpgradeAndTheNoBurnBoost) {
  auto* never = Decoration("Never");
  auto* upgraded = Decoration("Upgraded");
  auto* ultra = Decoration("Ultra");
  auto* plain = Decoration("Plain");
  auto* lockedFood = Decoration("LockedFood");
  auto* lockedArea = Decoration("LockedArea");
  // Each row tests one rule on its own node. Row 2 lists two names split by a comma, and this test
  // creates no node called Other, so an absent name must not stop the first one from being set.
  // Rows 5 and 6 both refer to food 401, which its UnlockLevel of 99999 keeps locked.
  Build(R"({"DecorationId": 1, "OpenType": 5, "HungNode": "Never"},
           {"DecorationId": 2, "OpenType": 0, "UpgradeBindType": 3, "UpgradeBindValue": 7, "HungNode": "Upgraded,Other"},
           {"DecorationId": 3, "OpenType": 0, "UltraBindType": 1, "HungNode": "Ultra"},
           {"DecorationId": 4, "OpenType": 0, "UltraBindType": 2, "HungNode": "Plain"},
           {"DecorationId": 5, "OpenType": 0, "UpgradeBindType": 1, "UpgradeBindValue": 401, "HungNode": "LockedFood"},
           {"DecorationId": 6, "OpenType": 0, "UnlockBindType1": 3, "UnlockBindValue1": 10,
            "UnlockBindType2": 2, "UnlockBindValue2": 401, "HungNode": "LockedArea"})");
  EXPECT_FALSE(never->ActiveSelf());
  EXPECT_TRUE(upgraded->ActiveSelf());
  EXPECT_TRUE(Shown(upgraded, "Level2"));
  EXPECT_FALSE(Shown(upgraded, "Level0"));
  EXPECT_FALSE(ultra->ActiveSelf());
  EXPECT_TRUE(plain->ActiveSelf());
  // The row is bound to the locked food 401, so there is no level to show and all three level
  // children are off.
  EXPECT_FALSE(Shown(lockedFood, "Level0"));
  EXPECT_FALSE(Shown(lockedFood, "Level1"));
  EXPECT_FALSE(Shown(lockedFood, "Level2"));
  EXPECT_TRUE(lockedArea->ActiveSelf());  // area 10 open and food 401 still locked

  // The flag is set before the desk is told. UltraBindType 1 is shown only while the boost runs
  // and type 2 only while it does not, so the two nodes swap here and swap back when the flag is
  // cleared and BoostBuffEnd is called.
  level->LevelResult->UseSuperCookBoost = true;
  desk->SwitchToSuperCookHalfway();
  EXPECT_TRUE(ultra->ActiveSelf());
  EXPECT_FALSE(plain->ActiveSelf());
  level->LevelResult->UseSuperCookBoost = false;
  desk->BoostBuffEnd();
  EXPECT_FALSE(ultra->ActiveSelf());
  EXPECT_TRUE(plain->ActiveSelf());
}

// The parameter is the MapId, which decides the scale a thrown copy starts with: 0.4 on map 4 and
// 0.6 on map 1.
class ThrowFoodTest : public DeskControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThrowFoodTest, AThrownCopyShrinksAtTheBinAndIsGoneWhenTheCallbackRuns) {
  Build();
  level->MapId = GetParam();
  auto* food = engine::GameObject::Create("Burnt", deskGo);
  int done = 0;
  desk->ThrowFood(food->transform(), 0, [&] { ++done; });
  engine::Transform* bin = desk->DustbinTS;
  ASSERT_EQ(bin->ChildCount(), 1);
  // A Ref reads as null once its object is destroyed, which lets the end of the test ask about the
  // copy without touching a dead pointer.
  engine::Ref<engine::GameObject> copy(bin->GetChild(0)->gameObject());
  EXPECT_FLOAT_EQ(copy->transform()->LocalScale().x, GetParam() == 4 ? 0.4f : 0.6f);
  EXPECT_TRUE(copy->ActiveSelf());
  // After 0.3 seconds the copy is still shrinking and the callback has not run; after 0.5 it has.
  // The throw's length lies between the two.
  Step(3, 0.1);
  EXPECT_EQ(done, 0);
  EXPECT_LT(copy->transform()->LocalScale().x, GetParam() == 4 ? 0.4f : 0.6f);
  Step(2, 0.1);
  EXPECT_EQ(done, 1);
  // The copy was the throw's own: it does not pile up under the bin.
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_EQ(bin->ChildCount(), 0);
  EXPECT_TRUE(food->ActiveSelf());  // the original stays where it was
}

TEST_F(DeskControllerTest, ManyThrowsLeaveNoCopiesBehindAndACopyTakenAwayStillCallsBack) {
  Build();
  auto* food = engine::GameObject::Create("Burnt", deskGo);
  int done = 0;
  for (int i = 0; i < 5; ++i) desk->ThrowFood(food->transform(), 0, [&] { ++done; });
  // One of the five copies is destroyed in mid-flight. Its callback must still run, so the count
  // reaches 5 and not 4; a caller waiting for the callback would otherwise wait for ever.
  engine::DestroyImmediate(desk->DustbinTS->GetChild(0)->gameObject());
  Step(6, 0.1);
  EXPECT_EQ(done, 5);
  EXPECT_EQ(desk->DustbinTS->ChildCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, ThrowFoodTest, ::testing::Values(1, 4));

TEST_F(DeskControllerTest, AThrowWithoutANodeOrPooledCopyStillCountsAndCallsBack) {
  Build();
  int done = 0;
  // With nothing to fly, the callback runs inside the call, before any Step. Callers must be ready
  // for it before ThrowFood returns.
  desk->ThrowFood(nullptr, 102, [&] { ++done; });
  EXPECT_EQ(done, 1);  // the pool has no copy of the food here: logged, nothing flies
}

// A throw where throwing does not fail the level, with the tutorials in their
// normal mode, leaves the throw tutorial's group recorded as not done; a done
// flag already saved stays.
TEST_F(DeskControllerTest, AThrowRecordsTheThrowTutorialOnlyWhereThrowingIsAllowedAndTutorialsRunOnce) {
  using namespace CorvaneKit::Storage;
  struct Case {
    int failType;
    int mode;
    const char* saved;  // the entry before the throw: "", "true" or "false"
    const char* after;  // the entry after it
  };
  // Fail types 0, 2 and 3 in mode 0 write the entry, while 1 and 4 write nothing. Modes 1 and 2
  // write nothing even with fail type 0, and a saved true is not turned back to false.
  const Case cases[] = {
      {0, 0, "", "false"},     {2, 0, "", "false"},         {3, 0, "", "false"},
      {0, 0, "true", "true"},  {1, 0, "", ""},              {4, 0, "", ""},
      {0, 1, "", ""},          {0, 2, "", ""},
  };
  Build();
  RecordingGuide guide;
  DeskController::LevelGuide = &guide;
  // The storages must be registered before GetStorage is called, as save refers to the StorageCook
  // handed over here.
  StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  auto& save = StorageManager::Instance()->GetStorage<StorageCook>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.failType) + "/" + std::to_string(c.mode) + "/" + c.saved);
    // All cases share one desk and one save, so the entries of the case before are removed first.
    save.GameGuideData.Clear();
    // An empty string means no entry at all, which is a different state from an entry holding
    // false.
    if (*c.saved) save.GameGuideData.Set("9", std::string(c.saved) == "true");
    level->CopyConfig->LevelFailType = c.failType;
    guide.mode = c.mode;
    // Neither a node nor a callback is given: the record must not depend on a copy flying.
    desk->ThrowFood(nullptr, 102, {});
    bool done = false;
    const bool has = save.GameGuideData.TryGetValue("9", done);
    EXPECT_EQ(has ? (done ? "true" : "false") : "", std::string(c.after));
    // Catches an entry written under some other key.
    EXPECT_EQ(save.GameGuideData.Count(), has ? 1 : 0);
  }
}

TEST_F(DeskControllerTest, ADeskWithoutItsRootNodesBindsNothingButDoesNotFail) {
  engine::DestroyImmediate(deskGo->transform()->Find("Dustbin")->gameObject());
  engine::DestroyImmediate(areas);
  // The tap areas are put under the scene and not under the desk, so the desk finds none of them.
  areas = engine::GameObject::Create("Elsewhere", scene);
  Build();
  EXPECT_TRUE(desk->ResponseAreas.empty());
  EXPECT_TRUE(desk->ResponseMap.empty());
  Tap(100, 100);
  desk->ThrowFood(nullptr, 102, {});
  // The devices come from the cook rows and their part nodes, so they are bound even with no tap
  // areas.
  EXPECT_EQ(desk->CookComponents.size(), 2u);
}

}  // namespace
}  // namespace desktest
