// The Halloween 2021 decoration scene in this process against the loopback
// game server: a won level's tokens open the pass cell whose reward is a
// decoration card; back in the lobby the queue reopens the scene and then the
// start window; the card, tapped out of its bubble and dragged onto the
// target with the pointer, builds building 1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021Scene.h"
#include "activity/level/ActivityUtils.h"
#include "app/TaskManager.h"
#include "economy/currency/EnergyModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/HudEventWidgets.h"
#include "sdk/Utils.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"
#include "world/WorldTools.h"
#include "world/checks/WorldCheckModel.h"

namespace halloween2021_hub_e2e_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Json = nlohmann::json;
using BiEventRM9 = P::BiEventRM9;

constexpr const char* kEventId = "halloween-2021-hub-e2e";
constexpr const char* kPassId = "battlepass-2021-hub-e2e";
// The JSON of EventConfig and PassConfig spells this number out again, as the building's card, the
// guide's first card, the picture rows and the free reward. A change here has to be made in both
// raw strings too, since nothing ties them together.
constexpr int kCard = 47001;

// One designed level worth 10 tokens; one building on card 47001.
Json EventConfig() {
  // The decoration's Id and PointId are both 1: the test finds the building by its point, then
  // looks for building 1 in GotBuildingDict. The level row's LevelId has to match the 97011 that
  // the test passes to LevelCollection.
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "LevelCount": 1, "Attenuation": [10],
                        "luckyDaysOpenTime": [], "luckyDaysTime": [], "luckyDaysRewardsRate": 2,
                        "DecrationGuideStepBeginCardID": 47001}],
    "halloweenglobal": [{"FreeDecorationCoin": 0}],
    "level": [{"ActivityLevelId": 1, "LevelId": 97011, "LevelPassValue": 100, "RmLevelId": 97011, "MapId": "97"}],
    "levelconfig": [{"LevelId": 97011, "MapId": 97, "Replay": 1, "Difficulty": 1, "RewardPoint": 0}],
    "randomconfig": [{"ID": 1, "Difficulty": 1}],
    "decoration": [{"Id": 1, "CardID": 47001, "PointId": "1", "BubbleId": "1", "Prefab": "Halloween2021Building1",
                    "PreList": [], "SfxName": "sfx_halloween_build"}],
    "cardconfig": [{"CardID": 47001, "PicName": "UI_Halloween2021_card_1"}]})");
}

// Level 1 of the pass (5 experience) gives the decoration card for free (a
// card is a reward with a picture row that the reward table does not hold).
Json PassConfig() {
  // A win's 10 tokens pay row 0's 5 and leave 5 of row 1's 20. The pass therefore stands at level
  // 1, which makes cell 1, the one with the card, claimable.
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "GoldenTicketShopItem": 0, "ParmInt": 100, "ParmString": ""}],
    "rewardimage": [{"Id": 47001, "Name": "UI_Halloween2021_card_1"}],
    "rewardline": [{"Level": 0, "Coins": 5, "FreeReward": 2, "FreeRewardCount": 5, "GoldenReward": 2,
                    "GoldenRewardCount": 1},
                   {"Level": 1, "Coins": 20, "FreeReward": 47001, "FreeRewardCount": 1, "GoldenReward": 2,
                    "GoldenRewardCount": 1},
                   {"Level": 2, "Coins": 30, "FreeReward": 2, "FreeRewardCount": 5, "GoldenReward": 2,
                    "GoldenRewardCount": 1}]})");
}

// SetUp brings both events up from the server, so a test starts with the event and the pass open
// and their guides finished. The models, the scene controller and the task queue are process-wide
// and outlive a test, which is why TearDown puts each of them back.
class Halloween2021HubTest : public e2e::LoopbackLobbyFixture {
 protected:
  Halloween2021HubTest() : LoopbackLobbyFixture("halloween2021hub", "halloween2021hub-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // A fatal assertion leaves just the function it fails in, so the base's failure has to be
    // asked for here before going on to log in.
    if (HasFatalFailure()) return;
    Login();
    InstallHalloween2021();
    PutRunningEvent(kEventId, Halloween2021Model::kTypeName, EventConfig().dump(), "", 60'000);
    PutRunningEvent(kPassId, CommonBattlePassActivityModel::kTypeName, PassConfig().dump(),
                    CommonBattlePassActivityModel::kSubTypeHalloween2021, 60'000);
    // Both events are put on the server before this request, because its answer is what opens them
    // in the models.
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    // The answer arrives over later frames. Both have to be open, since the level belongs to the
    // event while its tokens are counted by the pass.
    ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened() && Pass().IsActivityOpened(); }))
        << "the server's event and pass never opened";
    // The pass's own guide and the scene's are done: nothing else pops.
    Pass().GetActivityStorage()->GuideStep = CommonBattlePassActivityModel::Step5;
    for (int step : {5, 6, 7}) M().FinishGuide(step);
  }
  void TearDown() override {
    // The test ends with the scene still up, but it can also stop at an assertion before the scene
    // was opened, hence the question first.
    if (HalloweenGameController::Instance().ShouldRecycleMap()) HalloweenGameController::Instance().ExitGame();
    // The start window's play leaves an action under this key. The test builds its level by hand
    // and never runs that action, so it is run here instead of staying queued for the next test.
    if (TaskManager::Instance().CanExecuteActions(Halloween2021LevelWindows::kTaskKey))
      TaskManager::Instance().ExecuteActions(Halloween2021LevelWindows::kTaskKey);
    // The accessor returns a reference to a static hook; assigning an empty value drops whatever
    // callback this test left in it.
    Halloween2021LevelWindows::CheckRMStartUIAction() = {};
    // Does nothing when the test has already dropped the level. The level goes before the event
    // code that was given its raw pointer is reset, and the base fixture, set up first, is torn
    // down last.
    level.reset();
    ActivityUtils::ResetForTests();
    UninstallHalloween2021();
    LoopbackLobbyFixture::TearDown();
  }
  static Halloween2021Model& M() { return *Halloween2021Model::Instance(); }
  static CommonBattlePassActivityModel& Pass() { return *CommonBattlePassActivityModel::Instance(); }
  // Each pointer event gets a frame of its own, so the drag is seen as press, movement and
  // release. The cast to float matters: i / 6 in integers would stay 0 until the last move. With
  // it, i = 3 is halfway and i = 6 is on the target before the release.
  static void Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::Input::InjectPointerDown(0, from);
    Step();
    for (int i = 1; i <= 6; ++i) {
      engine::Input::InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / 6));
      Step();
    }
    engine::Input::InjectPointerUp(0, to);
    Step();
  }
  // Takes the object's world position into its parent's space, because LocalToScreenPoint wants a
  // transform and a point local to it. The object must therefore have a parent.
  static engine::Vector2 ScreenOf(engine::GameObject* go) {
    engine::Transform* t = go->transform();
    const engine::Vector3 local = t->Parent()->InverseTransformPoint(t->Position());
    return engine::LocalToScreenPoint(t->Parent(), {local.x, local.y});
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Halloween2021HubTest, APassCardBuildsBuildingOneAndTheQueueBringsTheSceneBackAfterAWin) {
  // Set before a window opens, so that the points from ScreenOf do not depend on a default screen
  // size.
  engine::Screen::SetResolution(1080, 1920);
  // Play level 1 from the start window and win it.
  Halloween2021Windows::Instance().openStart(false);
  auto* start = UIManager::Instance()->GetUIWindow<Halloween2021StartUIController>();
  ASSERT_NE(start, nullptr);
  // Gives the play a known amount of energy instead of whatever the login left.
  EnergyModel::Instance()->SetEnergy(5, GetWay::Free,
                                     RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL));
  start->OnPlayClick();
  level = std::make_unique<LevelCollection>(97011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                            static_cast<CorvaneKit::Storage::EActivityType>(47), false);
  // The result keeps to the level it is built from and is owned by it. It is in place before the
  // reward and HUD setup and the game's end use the level.
  level->LevelResult = std::make_unique<LevelResult>(level.get());
  ActivityUtils::InitActivityReward(level.get());
  HudEventWidgets::Get().InitActivityData(level.get());
  ASSERT_TRUE(ActivityUtils::OnGameEnd(level.get()));
  ASSERT_TRUE(M().GetStorage()->LevelResult.ContainsKey(1));

  // The pass's first cell holds the decoration card.
  auto& cell = *Pass().GetActivityStorage()->RewardLineCell[1];
  ASSERT_EQ(cell.FreeRewardState(), CommonBattlePassActivityModel::CANGET);
  Pass().GetFreeRewardForCell(cell, {});
  // The claim's card is waited for, not expected in the same frame.
  ASSERT_TRUE(StepUntil([] { return M().HasDecorationCard(kCard); })) << "the claim grants the card";

  // Back in the lobby (every window closed), the queue's check reopens the
  // scene and, a frame later, the start window.
  UIManager::Instance()->ClearAllWindows();
  level.reset();
  // The scene is up as soon as this returns, while the start window needs further frames and is
  // waited for.
  ASSERT_TRUE(WorldCheckModel::Instance()->CheckAutoOpenActivityScene());
  HalloweenGameController& scene = HalloweenGameController::Instance();
  EXPECT_TRUE(scene.ShouldRecycleMap());
  ASSERT_TRUE(StepUntil([] { return UIManager::Instance()->IsWindowOpen(Halloween2021StartUIController::kLayout); }))
      << "the start window follows the scene";
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2021SceneController::AssetPath4UIWindow));
  // The start window is closed so that the pointer input below goes to the scene.
  UIManager::Instance()->CloseWindow(Halloween2021StartUIController::kLayout, true, false);
  Step();

  // Tap the bubble, then drag the card onto the target.
  CBuilding* building = scene.GetACBuildingByPointID(1);
  ASSERT_NE(building, nullptr);
  std::string bubbleTexts;
  for (const std::string& text : WorldTools::ShownTexts(building->BubbleView.gameObject.Get())) bubbleTexts += text + " | ";
  EXPECT_EQ(bubbleTexts.find("&key."), std::string::npos) << "the pooled bubble is localized: " << bubbleTexts;
  // The card is already held, so the building waits for its bubble to be tapped. The tap does not
  // build: it leads to Building, and the drag to Builded.
  ASSERT_EQ(building->State, BuildingState::WaitBuild);
  engine::Input::InjectTap(ScreenOf(building->BubbleView.gameObject->Find("Button")));
  ASSERT_TRUE(StepUntil([&] { return building->State == BuildingState::Building; })) << "the bubble flew";
  // Looked up after the state has changed, when the card is out of its bubble and can be dragged.
  engine::GameObject* handle = building->BubbleContrlView.gameObject->Find(HalloweenDecorationPurchaseDragController::kHandle);
  Drag(ScreenOf(handle), ScreenOf(building->TargetView.gameObject.Get()));
  // There is no further wait here: the frame that Drag steps after the release has to be enough to
  // build and to spend the card.
  EXPECT_TRUE(M().GetStorage()->GotBuildingDict.ContainsKey(1)) << "building 1 is built";
  EXPECT_FALSE(M().HasDecorationCard(kCard)) << "its card is spent";
  EXPECT_EQ(building->State, BuildingState::Builded);
  EXPECT_TRUE(building->View.gameObject->ActiveInHierarchy());
}

}  // namespace

}  // namespace halloween2021_hub_e2e_test
