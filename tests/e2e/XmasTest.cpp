// The Christmas event in this process against the loopback game server,
// announced with the sample event's configuration: snow cards are bought in
// the snow main window and its stages claimed; the last one opens the bell
// phase (StartDays 0); in the bell scene decorations are bought with bells
// and the bell stages pay; a won bell level is saved once by its completion
// window, whose next button reopens the start window on the next level. A
// bell level entered by taps from the bell scene is played by the robot to
// its win, and the completion saves it with the bells it brought.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasBellScene.h"
#include "activity/xmas/XmasInstall.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasPuzzleBuy.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/SceneFsm.h"
#include "boot/LevelServices.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/RobotAutoplay.h"
#include "sdk/Utils.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/SceneRecorders.h"
#include "support/game/SettleRequests.h"
#include "world/EnterGameParm.h"
#include "ui/UIManager.h"

namespace xmas_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using State = XmasActivityModelHelper::ActivityState;

constexpr const char* kId = "xmas-sample";

class XmasTest : public e2e::LoopbackLobbyFixture {
 protected:
  XmasTest() : LoopbackLobbyFixture("xmas", "xmas-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    InstallXmas();
    // Scene changes are recorded: the bell scene is built in place.
    XmasActivityModelHelper::SetSceneChanger([this] { ++sceneChanges; });
    const std::string config = SampleEventConfig(kId);
    ASSERT_FALSE(config.empty()) << "the sample events hold the Christmas entry";
    PutRunningEvent(kId, "OPS_EVENT_TYPE_XMAS", config);
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  }
  void TearDown() override {
    level.reset();
    XmasActivityModelHelper::SetSceneChanger({});
    UninstallXmas();
    LoopbackLobbyFixture::TearDown();
  }
  static XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }
  static XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(1.0 / 60);
  }
  static bool Tap(engine::Button* button) {
    if (!button || !button->interactable) return false;
    button->onClick.Invoke();
    return true;
  }
  static bool Tap(UIWindow* window, const std::string& path) {
    engine::Transform* t = window ? window->transform()->Find(path) : nullptr;
    return Tap(t ? t->gameObject()->GetComponent<engine::Button>() : nullptr);
  }
  // Owns every snow card and claims every snow stage: the snow phase is completed.
  static void CompleteSnow() {
    for (const auto& card : Snow().Config().Cards())
      if (card && !GalleryActivityModelManager::Instance()->IsMyCard(card->CardID()))
        GalleryActivityModelManager::Instance()->SaveCard(card->CardID(), false);
    for (const auto& stage : Snow().Config().Stages())
      if (stage) Snow().ClaimStage(stage->Id());
  }
  // Closes the open reward window and lets its close tween end.
  static void CloseReward() {
    if (auto* reward = UIManager::Instance()->GetUIWindow<XmasRewardController>()) {
      // The box opens first.
      for (int i = 0; i < 120 && !reward->Ready(); ++i) Frames(1);
      reward->OnClick();
    }
    Frames(40);
  }
  int sceneChanges = 0;
  std::unique_ptr<LevelCollection> level;
};

TEST_F(XmasTest, SnowCardsOpenTheBellPhaseWhoseLevelsAndDecorationsPay) {
  ASSERT_TRUE(Snow().initedFromServer()) << "the server announced the event";
  // StartDays 0: the bell start has come while the snow phase goes on.
  ASSERT_TRUE(StepUntil(
      [] { return XmasActivityModelHelper::CurrentState() == State::SnowNotCompletedAndBellStart; }));
  EXPECT_EQ(Snow().SnowNumber(), 20) << "FreeSnow";
  EXPECT_TRUE(Bell().initedFromServer()) << "the same entry fed the bell phase";

  // The snow phase: every card bought, every stage claimed through its reward window.
  XmasMainUIController* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Frames(30);
  ASSERT_EQ(main->ShownCards().size(), 8u);
  Snow().GetStorage()->Snow = 1000;
  for (int card : main->ShownCards()) {
    main->OnCardClick(card);
    Frames(2);
    auto* buy = XmasPuzzleBuyController::GetWindow();
    ASSERT_NE(buy, nullptr) << card;
    buy->OnClickBuy();
    buy->OnCloseClick();
    Frames(40);
    CloseReward();
  }
  EXPECT_EQ(Snow().MyCardsCount(), 8);
  for (int stage : {1, 2, 3, 4}) EXPECT_TRUE(Snow().IsStageClaimed(stage)) << stage;
  EXPECT_TRUE(Snow().AllStagesClaimed());
  ASSERT_TRUE(StepUntil([] { return XmasActivityModelHelper::CurrentState() == State::Bell; }))
      << "StartDays 0: the bell phase opens with the last snow stage";

  // The bell scene: decorations bought with bells pay the bell stages.
  const int diamonds = DiamondModel::Instance()->DiamondNumber();
  XmasActivityModelHelper::EnterBellActivity();
  EXPECT_EQ(sceneChanges, 1);
  UIManager::Instance()->CloseAllWindows(true);
  XmasActivityModelHelper::CreateBellActivityScene();
  auto* scene = XmasSceneController::GetXmasBellSceneUI();
  auto* bellMain = XmasMainUI2Controller::GetXmasBellMainUI();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(bellMain, nullptr);
  Frames(30);
  ExpectDrawn("xmas_bell_main", bellMain->gameObject(), {"Play", "Decorations built"}, 6);
  Bell().GetStorage()->Bell = 1000;
  for (int id : {1, 2, 3}) {
    scene->OnBuildClick(id);
    bellMain->OnConfirmBuild();
    Frames(4);  // the stage check: the box completes, then its reward window opens
  }
  EXPECT_EQ(Bell().MyCardsCount(), 3);
  ASSERT_NE(UIManager::Instance()->GetUIWindow<XmasRewardController>(), nullptr) << "3 decorations: the first stage";
  CloseReward();
  EXPECT_TRUE(Bell().IsStageClaimed(11));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), diamonds) << "the first bell stage pays coins";

  // A won bell level: saved once as its completion opens; next reopens the start window.
  auto first = Bell().GetLevel();
  ASSERT_NE(first, nullptr);
  level = std::make_unique<LevelCollection>(first->LevelId(), std::vector<BoostTypeEnum>{},
                                            std::vector<BoostTypeEnum>{}, first->ActivityLevelId(),
                                            ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, false);
  level->LevelResult = std::make_unique<LevelResult>(level.get());
  ASSERT_TRUE(ActivityUtils::PrepareActivity(level.get()));
  level->AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, 9);
  const int bells = Bell().GetBellNum();
  ASSERT_TRUE(ActivityUtils::OnGameEnd(level.get()));
  auto* done = UIManager::Instance()->GetUIWindow<XmasLevelCompletedUI2Controller>();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(Bell().GetBellNum(), bells + 9);
  Frames(90);
  done->OnNextClick();
  done->OnNextClick();
  EXPECT_EQ(Bell().GetBellNum(), bells + 9) << "saved once";
  EXPECT_EQ(sceneChanges, 2);
  UIManager::Instance()->CloseAllWindows(true);
  XmasActivityModelHelper::CreateBellActivityScene();
  auto* start = UIManager::Instance()->GetUIWindow<XmasLevelStart2Controller>();
  ASSERT_NE(start, nullptr) << "the start window opens by itself";
  EXPECT_EQ(start->ShownLevel(), first->ActivityLevelId() + 1);
}

// The bell scene's play and the start window's play lead into the next bell
// level (the Game scene's entry recorded by the loading state); the robot
// plays it to its win, and the completion window saves the level and its
// bells once; next goes back to the bell scene.
TEST_F(XmasTest, TheRobotWinsABellLevelEnteredByTapsFromTheBellScene) {
  ASSERT_TRUE(StepUntil(
      [] { return XmasActivityModelHelper::CurrentState() == State::SnowNotCompletedAndBellStart; }));
  CompleteSnow();
  ASSERT_TRUE(Snow().AllStagesClaimed());
  ASSERT_TRUE(StepUntil([] { return XmasActivityModelHelper::CurrentState() == State::Bell; }));
  SceneFsmGame::Register();
  app::InstallLevelServices();
  ActivityLevelHooks::Install();
  GameItemPool::Instance()->TryInit();
  EnergyModel::Instance()->SetEnergy(5, GetWay::Free, RMBI::ItemChangeReasonArgs(
                                                          P::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  // The event customers' figures, as the event's bundle brings them.
  // Inside this test's own data folder, so two runs of the suite at once never share it.
  const std::filesystem::path downloads = engine::Application::PersistentDataPath() / "xmas_bell_figures";
  std::error_code stale;
  std::filesystem::remove_all(downloads, stale);
  const std::filesystem::path keptRoot = engine::Resources::DownloadedRoot();
  if (!keptRoot.empty()) std::filesystem::copy(keptRoot, downloads, std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(downloads / "UI" / "Xmas" / "Character");
  for (const char* guest : {"footballguy", "Girl"})
    std::filesystem::copy_file(std::filesystem::path(build_paths::ResourcesDir()) / "Character" / "footballguy.json",
                               downloads / "UI" / "Xmas" / "Character" / (std::string(guest) + "OPS_EVENT_TYPE_XMAS_BELL.json"),
                               std::filesystem::copy_options::overwrite_existing);
  engine::Resources::SetDownloadedRoot(downloads);
  std::vector<ObjectArray> loading;
  SceneFsm::SetStateFactory(SceneType::Loading,
                            [&loading] { return std::make_unique<testsupport::RecordingLoading>(&loading); });
  engine::GameObject* fsm = engine::GameObject::Create("SceneFsm");
  fsm->AddComponent<SceneFsm>();
  std::unique_ptr<SceneFsmGame> game;
  std::unique_ptr<RobotAutoplay> robot;
  struct Cleanup {
    std::function<void()> fn;
    ~Cleanup() { fn(); }
  } cleanup{[&] {
    robot.reset();
    if (game && game->IsInit()) game->Exit();
    game.reset();
    UIManager::Instance()->CloseAllWindows(true);
    engine::Destroy(fsm);
    engine::World::Step(1.0 / 60);
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    SceneFsmGame::SetServices({});
    engine::Resources::SetDownloadedRoot(keptRoot);
    std::error_code ignored;
    std::filesystem::remove_all(downloads, ignored);
  }};

  XmasActivityModelHelper::EnterBellActivity();
  // The first visit's build guide, left untouched, builds the guide tree when
  // it times out, spending bells while the level runs; this play is about the
  // level, so the guide counts as seen.
  WorldGuideManager::Instance()->SaveStep(static_cast<int>(GuideStepEnum::E_XmasBellActivityBuilding));
  UIManager::Instance()->CloseAllWindows(true);
  XmasActivityModelHelper::CreateBellActivityScene();
  auto* bellMain = XmasMainUI2Controller::GetXmasBellMainUI();
  ASSERT_NE(bellMain, nullptr);
  Frames(30);
  auto next = Bell().GetLevel();
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(Tap(bellMain->view().PlayButtonButton.Get()));
  auto* start = UIManager::Instance()->GetUIWindow<XmasLevelStart2Controller>();
  ASSERT_NE(start, nullptr);
  Frames(30);
  EXPECT_EQ(start->ShownLevel(), next->ActivityLevelId());
  ASSERT_TRUE(Tap(start->view().PlayButton.Get()));
  Frames(3);
  ASSERT_EQ(loading.size(), 1u) << "the play leads to the loading scene";
  ASSERT_EQ(loading[0].size(), 2u);
  ASSERT_EQ(std::any_cast<SceneType>(loading[0][0]), SceneType::Game);
  const EnterGameParm parm = std::any_cast<EnterGameParm>(loading[0][1]);
  EXPECT_EQ(parm.ActivityLevelId, next->ActivityLevelId());
  EXPECT_EQ(static_cast<int>(parm.ActivityType), 24);

  UIManager::Instance()->CloseAllWindows(true);
  Frames(1);
  game = std::make_unique<SceneFsmGame>();
  robot = std::make_unique<RobotAutoplay>();
  game->Enter({SceneType::Game, parm});
  Frames(1);
  ASSERT_TRUE(game->IsInit());
  LevelCollection* lc = GameItemPool::Instance()->LevelCollection;
  ASSERT_NE(lc, nullptr);
  EXPECT_EQ(lc->MapId, 99) << "bell levels play on map 99";
  const int bells = Bell().GetBellNum();
  constexpr double kFrame = 1.0 / 30;
  for (int frame = 0; frame < 400 / kFrame && !robot->Ended(); ++frame) {
    engine::World::Step(kFrame);
    game->Update(static_cast<float>(kFrame));
    robot->AfterFrame(game.get());
  }
  ASSERT_TRUE(robot->Ended()) << "the level did not end";
  SCOPED_TRACE(robot->Result().Describe());
  ASSERT_TRUE(robot->Result().won);
  const int collected = lc->GetCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  EXPECT_GE(collected, 3) << "event customers served in full bring 3 to 6 bells each";

  auto* done = UIManager::Instance()->GetUIWindow<XmasLevelCompletedUI2Controller>();
  ASSERT_NE(done, nullptr) << "the bell level's own completion window";
  EXPECT_TRUE(done->Saved());
  bool won = false;
  EXPECT_TRUE(Bell().GetStorage()->LevelResult.TryGetValue(std::to_string(next->ActivityLevelId()), won) && won);
  EXPECT_EQ(Bell().GetBellNum(), bells + collected);
  for (int i = 0; i < 120 && !Tap(done->view().NextButtonButton.Get()); ++i) Frames(1);
  EXPECT_EQ(Bell().GetBellNum(), bells + collected) << "saved once";
  EXPECT_EQ(sceneChanges, 2) << "back to the bell scene";
  EXPECT_TRUE(XmasActivityModelHelper::PendingLevelStart());
}

}  // namespace
}  // namespace xmas_test
