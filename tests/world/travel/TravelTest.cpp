// The ways between worlds on the world map of world 1 (its layout's train
// and next-world button), the previous-world button, the coming-soon
// restaurant and the restaurant board.
#include <gtest/gtest.h>

#include <string>

#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/currency/KeyModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ProgressFixture.h"
#include "world/UiLoadingController.h"
#include "world/map/ComingSoonRestaurantController.h"
#include "world/map/GotoNextWorldButtonController.h"
#include "world/map/GotoNextWorldHelper.h"
#include "world/map/GotoNextWorldTrainAnimator.h"
#include "world/map/GotoNextWorldTrainController.h"
#include "world/map/GotoWorldButtonController.h"
#include "world/map/UpgradeBoardController.h"
#include "world/windows/UINewWorldController.h"

namespace worldtest {
namespace {

// Ends in a slash, so LoadMap can append a node name directly.
constexpr const char* kRestaurants = "MapLevel/Viewport/Content/Restaurants/";

// Each test starts in world 1, with world 2 holding map 3 and world 3 holding map 4. A world opens
// through its first map, so the id given to UnlockWorld is one above the world it opens. Tests
// that need the real layout call LoadMap after the unlocks; the others build a bare node or call
// the helper directly.
class TravelTest : public ProgressFixture {
 protected:
  // The worlds are added before Enter, and the loading prefab and touch are set last. Both of
  // those live outside the fixture, behind a static and a singleton, so a value left by another
  // test must not decide the checks here.
  void SetUp() override {
    ProgressFixture::SetUp();
    Config::LocaleConfigManager::Instance()->InitConfigs();
    AddWorld(2, {3});
    AddWorld(3, {4});
    Enter();
    UiLoadingController::SetLoadingPrefab("", false);
    UIRoot::Instance()->EnableTouch(true);
  }

  // Takes a map id, not a world id: UnlockWorld(3) opens world 2.
  static void UnlockWorld(int mapId) { Cook().UpgradeData->MapUnlockOrder.Add(mapId); }
  // A root without a canvas group counts as touch on. With a group both flags must be set, so
  // clearing either one reads as blocked.
  static bool TouchOn() {
    auto* group = UIRoot::Instance()->mRoot->GetComponent<engine::CanvasGroup>();
    return !group || (group->interactable && group->blocksRaycasts);
  }
  static bool NewWorldWindowOpen() { return UIManager::Instance()->IsWindowOpen(UINewWorldController::kPath); }
  // The scene change was asked for this world (the last entry's parameters).
  static bool Entering(int worldId) { return Mgr().NextWorldId == worldId && Mgr().EnterWorldParm && Mgr().EnterWorldParm->WorldId == worldId; }

  // World 1's map with the train and the next-world button wired as the lobby does.
  void LoadMap() {
    map = engine::Resources::InstantiateLayout("UI/World1/restaurants_CS");
    // A failed ASSERT in a helper leaves only the helper; the calling test would carry on with the
    // null pointers below.
    ASSERT_NE(map, nullptr);
    trainNode = map->transform()->Find(std::string(kRestaurants) + "Train")->gameObject();
    train = trainNode->AddComponent<GotoNextWorldTrainController>();
    // The layout already carries this Button; only its controller is added here, unlike the train,
    // whose button is a child node.
    auto* buttonNode = map->transform()->Find(std::string(kRestaurants) + "NextWorldButton")->gameObject();
    nextButton = buttonNode->GetComponent<engine::Button>();
    buttonNode->AddComponent<GotoNextWorldButtonController>();
    // Driving() reads the animator without a null test, so its presence is settled here.
    ASSERT_TRUE(train->_animator);
  }
  void TapTrain() { trainNode->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>()->Press(); }
  bool Driving() const { return train->_animator->IsInState(GotoNextWorldTrainController::kCruiseState); }

  // Plain pointers into the loaded map. They dangle once the map is destroyed, so nothing may go
  // through them after that.
  engine::GameObject* map = nullptr;
  engine::GameObject* trainNode = nullptr;
  GotoNextWorldTrainController* train = nullptr;
  engine::Button* nextButton = nullptr;
};

TEST_F(TravelTest, TheNextWorldIsOpenWhenItsFirstMapIs) {
  EXPECT_FALSE(GotoNextWorldHelper::CanGotoNextWorld());
  UnlockWorld(3);
  EXPECT_TRUE(GotoNextWorldHelper::CanGotoNextWorld());
  EXPECT_EQ(GotoNextWorldHelper::CanGotoNextWorld(), Mgr().IsNextWorldUnlocked());
  // World 3 is the last one added, so there is no next world to test and the answer must be a
  // plain false.
  Mgr().CurrWorldId = 3;  // no world 4
  EXPECT_FALSE(GotoNextWorldHelper::CanGotoNextWorld());
}

TEST_F(TravelTest, TheHelperEntersAnOpenWorldAndOffersALockedOne) {
  GotoNextWorldHelper::GotoNextWorld(false, "cruise");
  EXPECT_TRUE(NewWorldWindowOpen());
  EXPECT_FALSE(Entering(2));

  // Closes the window of the locked attempt, so the last check of this test speaks only of the
  // second call.
  UIManager::Instance()->CloseAllWindows(true);
  UnlockWorld(3);
  GotoNextWorldHelper::GotoNextWorld(false, "cruise");
  EXPECT_TRUE(Entering(2));
  // The number in the prefab name is the lower world of the trip: 1 for the way from 1 to 2, and 2
  // for the ways 3 to 2 and 2 to 3 tested further down.
  EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, "UI/Common/World1Loading_2");
  EXPECT_TRUE(UiLoadingController::ResetLoadingPrefab);
  EXPECT_FALSE(NewWorldWindowOpen());
}

TEST_F(TravelTest, TheTrainDrivesOffWithInputOffAndEntersTheNextWorldAtTheEnd) {
  UnlockWorld(3);
  LoadMap();
  TapTrain();
  EXPECT_TRUE(Driving());
  EXPECT_FALSE(TouchOn());
  // The tag and the guide flag tell a tapped drive from a guided one, which carries "guide" and
  // true.
  EXPECT_EQ(train->_ctrl->_bi, "cruise");
  EXPECT_FALSE(train->_ctrl->_isGuide);
  Step(60);  // 1 s of the 1.5 s drive
  EXPECT_FALSE(Entering(2));
  EXPECT_FALSE(TouchOn());
  // 60 + 40 steps at 60 per second are about 1.67 s, just past the end of the drive.
  Step(40);
  EXPECT_TRUE(Entering(2));
  EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, "UI/Common/World1Loading_2");
  EXPECT_TRUE(TouchOn());
}

TEST_F(TravelTest, ALockedNextWorldOpensItsWindowWithoutTheDrive) {
  LoadMap();
  TapTrain();
  EXPECT_TRUE(NewWorldWindowOpen());
  EXPECT_FALSE(Driving());
  EXPECT_TRUE(TouchOn());
  // 120 steps are 2 s, longer than a whole drive, so an entry that was merely delayed would show
  // up here.
  Step(120);
  EXPECT_FALSE(Entering(2));
}

TEST_F(TravelTest, TheNextWorldButtonSendsTheTrain) {
  UnlockWorld(3);
  LoadMap();
  nextButton->Press();
  // The button does not hold the train; its request travels as an event. Without this step the
  // train would not have started yet, whereas TapTrain starts it within the press.
  Step(1);  // the bus delivers
  EXPECT_TRUE(Driving());
  EXPECT_FALSE(TouchOn());
  Step(100);
  EXPECT_TRUE(Entering(2));
  EXPECT_TRUE(TouchOn());
}

TEST_F(TravelTest, TheGuidedUnlockDrivesWithoutTheUnlockTest) {
  LoadMap();
  // World 2 is still locked at this point. Unlocking it before the event would hide whether the
  // guided path skips the unlock test.
  CommonEvent<>::DispatchEvent("GUIDE_NEW_WORLD_UNLOCK");
  Step(1);
  EXPECT_TRUE(Driving()) << "the new-world window has just unlocked the world";
  EXPECT_TRUE(train->_ctrl->_isGuide);
  EXPECT_EQ(train->_ctrl->_bi, "guide");
  // Unlocked while the train is under way, before the drive ends and the world is entered.
  UnlockWorld(3);
  Step(100);
  EXPECT_TRUE(Entering(2));
  EXPECT_TRUE(TouchOn());
}

TEST_F(TravelTest, InputComesBackWhenTheTrainGoesBeforeTheDriveEnds) {
  UnlockWorld(3);
  LoadMap();
  TapTrain();
  // Half a second into the 1.5 s drive, so input is still held by the train.
  Step(30);
  ASSERT_FALSE(TouchOn());
  // The train goes with the map, so its end of drive never comes; giving input back has to happen
  // as it is destroyed.
  engine::Destroy(map);
  Step(1);
  EXPECT_TRUE(TouchOn());
  EXPECT_FALSE(Entering(2));
}

TEST_F(TravelTest, ATrainWithoutItsDriveLeavesAtOnce) {
  UnlockWorld(3);
  map = engine::GameObject::Create("Train");
  engine::GameObject::Create("Train", map);  // no animator
  train = map->AddComponent<GotoNextWorldTrainController>();
  // Called directly with no animator to play. The entry is expected within this very call, as no
  // Step follows, and touch must not stay blocked waiting for a drive.
  train->GotoNextWorld(nullptr);
  EXPECT_TRUE(Entering(2));
  EXPECT_TRUE(TouchOn());
}

TEST_F(TravelTest, ThePreviousWorldButtonEntersTheWorldBelowWithItsLoadingScreen) {
  // No map is unlocked in this half of the test: going back to a lower world needs no unlock.
  Mgr().CurrWorldId = 3;
  auto* node = engine::GameObject::Create("LastWorldButton");
  node->AddComponent<engine::Button>();
  node->AddComponent<GotoWorldButtonController>();
  node->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(Entering(2));
  EXPECT_TRUE(Mgr().EnterWorldParm->Navigate);
  EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, "UI/Common/World2Loading_2");
  EXPECT_TRUE(UiLoadingController::ResetLoadingPrefab);

  // The train of world 2 shows the same loading screen on the way to world 3.
  Mgr().CurrWorldId = 2;
  // Map 4 is the first map of world 3, which the helper requires to be open.
  UnlockWorld(4);
  GotoNextWorldHelper::GotoNextWorld(false, "cruise");
  EXPECT_TRUE(Entering(3));
  EXPECT_EQ(UiLoadingController::CurrLoadingPrefab, "UI/Common/World2Loading_2");
}

TEST_F(TravelTest, TheComingSoonRestaurantTellsWhetherEveryKeyIsCollected) {
  int produced = 0;
  // The total is summed over the worlds as loaded, so the test holds no fixed key count that a
  // change of the sample data would break.
  for (const auto& [id, world] : Mgr().WorldModels())
    for (const auto& restaurant : world->Restaurants) produced += restaurant->KeysProduced;
  ASSERT_GT(produced, 0);
  auto* node = engine::GameObject::Create("ComingSoon");
  node->AddComponent<engine::Button>();
  auto* soon = node->AddComponent<ComingSoonRestaurantController>();
  // The two sides of the limit: one key short still gives the plain tip, the exact total gives the
  // complete one.
  for (const auto& [keys, key] : {std::pair{produced - 1, "&key.UI_world3_tip"},
                                  std::pair{produced, "&key.UI_world3_complete_tip"}}) {
    SCOPED_TRACE(keys);
    Cook().TotalFragmentCount = keys;
    node->GetComponent<engine::Button>()->Press();
    auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Data.DescString, LocalizationManager::Instance().GetLocalizedString(key));
    EXPECT_FALSE(notice->Data.HasCloseButton);
    EXPECT_FALSE(notice->Data.HasCancelButton);
    // Closed so that the second round finds the notice of its own press.
    UIManager::Instance()->CloseAllWindows(true);
  }
  (void)soon;
}

TEST_F(TravelTest, TheRestaurantBoardShowsExactlyOneSignOfItsState) {
  auto* board = engine::GameObject::Create("Board");
  for (const char* name : {"Upgrade", "Star", "Key", "New"}) engine::GameObject::Create(name, board);
  engine::GameObject::Create("Text", board->transform()->Find("Key")->gameObject())->AddComponent<engine::Text>();
  auto* controller = board->AddComponent<UpgradeBoardController>();
  // Joins the names of the active signs with commas. Two signs at once would read "Upgrade,Star"
  // and none would read as empty, so comparing with a single name also proves that the others are
  // hidden.
  auto shown = [&] {
    std::string out;
    for (const char* name : {"Upgrade", "Star", "Key", "New"})
      if (board->transform()->Find(name)->gameObject()->ActiveSelf()) out += std::string(out.empty() ? "" : ",") + name;
    return out;
  };
  const std::pair<RestaurantState, const char*> cases[] = {
      {RestaurantState::Locked, "Key"},
      {RestaurantState::Unlocked, "Upgrade"},
      {RestaurantState::HasNewUnlockItem, "New"},
      {RestaurantState::All3Star, "Star"},
  };
  for (const auto& [state, sign] : cases) {
    controller->Refresh(state);
    EXPECT_EQ(shown(), sign);
  }
  // The last case of the loop left "Star" showing, which is why it is the sign expected to stay.
  controller->Refresh(static_cast<RestaurantState>(9));  // not a state: nothing changes
  EXPECT_EQ(shown(), "Star");

  // The need comes first and the count owned second, while the text shows them the other way
  // round: 5 and 3 become "3/5".
  controller->Init(RestaurantState::Locked, 5, 3);
  EXPECT_EQ(shown(), "Key");
  EXPECT_EQ(controller->KeyProgressText->text(), "3/5");
  EXPECT_EQ(controller->NeedKey, 5);
  EXPECT_EQ(controller->HasKey, 3);
}

}  // namespace
}  // namespace worldtest
