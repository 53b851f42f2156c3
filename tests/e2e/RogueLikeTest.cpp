// The rogue-like event in this process against the loopback game server,
// announced with the sample event's configuration: the start window's play
// enters the run's generated level, whose buffs edit the level's copies
// before its HUD starts; the goal card pauses the level until the chosen buff
// has flown in; a triggered failure is absorbed by the shield, whose effect
// goes on with the level ("FreeContinueLife"); a win saves the run through
// the completed window and gives the level's energy back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "engine/BuildPaths.h"
#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "activity/roguelike/BuffManager.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeInstall.h"
#include "activity/roguelike/RogueLikeLevelEnd.h"
#include "activity/roguelike/RogueLikeLevelGoalCard.h"
#include "activity/roguelike/RogueLikeLevelHud.h"
#include "activity/roguelike/RogueLikeWindows.h"
#include "boot/LevelServices.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/pool/GameItemPool.h"
#include "sdk/Utils.h"
#include "storage/StorageRogueLikeRecords.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"
#include "world/EnterGameParm.h"

namespace roguelike_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kId = "roguelike-sample";
constexpr double kFrame = 1.0 / 30;

struct Count {
  int n = 0;
  void On() { ++n; }
};

class RogueLikeTest : public e2e::LoopbackLobbyFixture {
 protected:
  RogueLikeTest() : LoopbackLobbyFixture("roguelike", "roguelike-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    ActivityUtils::ResetForTests();
    SceneFsmGame::Register();
    app::InstallLevelServices();
    ActivityLevelHooks::Install();
    GameItemPool::Instance()->TryInit();
    InstallRogueLike();
    // The start window's play hands its level here instead of loading the Game scene.
    auto& w = RogueLikeWindows::Instance();
    w.enterLevel = [this](int levelId, int resMapId, int activityLevelId) {
      EnterGameParm parm;
      parm.LevelID = levelId;
      parm.ResMapId = resMapId;
      parm.ActivityLevelId = activityLevelId;
      parm.ActivityType = M().ActivityType;
      entered = parm;
    };
    w.enterActivityScene = [this] { ++backToEvent; };

    const std::string config = SampleEventConfig(kId);
    ASSERT_FALSE(config.empty()) << "the sample events hold the rogue-like entry";
    PutRunningEvent(kId, "36", config);
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    auto* bus = GameEventDispatcher::Instance();
    bus->AddListener(GameEventConst::C_FreeContinueLife, &continued, &Count::On);
  }
  void TearDown() override {
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_FreeContinueLife, &continued, &Count::On);
    if (state && state->IsInit()) state->Exit();
    state.reset();
    UIManager::Instance()->CloseAllWindows(true);
    engine::World::Step(1.0 / 60);
    UninstallRogueLike();
    ActivityUtils::ResetForTests();
    SceneFsmGame::SetServices({});
    LoopbackLobbyFixture::TearDown();
  }
  static RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }
  static CorvaneKit::Storage::StorageCookRogueLikeActivity& Record() { return *M().GetStorage(); }
  void Frame() {
    engine::World::Step(kFrame);
    state->Update(static_cast<float>(kFrame));
  }
  // Frames until `done`, at most `seconds` of level time.
  bool FramesUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < seconds / kFrame; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  static bool Tap(UIWindow* window, const std::string& path) {
    engine::Transform* t = window ? window->transform()->Find(path) : nullptr;
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return false;
    button->onClick.Invoke();
    return true;
  }
  static std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = root ? root->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }

  std::optional<EnterGameParm> entered;
  int backToEvent = 0;
  Count continued;
  std::unique_ptr<SceneFsmGame> state;
};

TEST_F(RogueLikeTest, TheRunsLevelPlaysUnderItsBuffsAShieldAbsorbsAFailureAndAWinGivesTheEnergyBack) {
  ASSERT_TRUE(M().IsActivityOpened()) << "the server announced the event";
  // A player past the event's first-time guides (they would hold the level).
  for (GuideStepEnum step : {GuideStepEnum::E_RogueLikePlayLevel, GuideStepEnum::E_RogueLikeSecondaryTargetWorld,
                             GuideStepEnum::E_RogueLikeSecondaryTargetLevel})
    WorldGuideManager::Instance()->SaveStep(static_cast<int>(step));
  // Owned for the run: the time buff twice; the shield (2 uses) chosen for level 1 from its offer.
  Record().Buffs.Set(3, 2);
  Record().RandomBuffs.Add(1);
  ASSERT_TRUE(M().SelectBuff(1));
  EXPECT_EQ(M().GetBuffLeftTimes(1), 2);
  const int energy = M().EnergyNumber();
  ASSERT_GE(energy, 1);
  auto cached = M().GetCurrentLevelConfig();
  ASSERT_TRUE(cached);
  const int cachedTime = cached->TimeOut();

  // The start window's play enters the level; the energy is taken only when the level is built.
  auto* start = RogueLikeStartController::Open();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(Tap(start, "Start/Button/PlayButton"));
  ASSERT_TRUE(entered.has_value());
  EXPECT_EQ(entered->LevelID, M().GetLevelIdByActivityLevelId(1));
  EXPECT_EQ(entered->ResMapId, 1) << "levels play on map 1's kitchen";
  EXPECT_EQ(M().EnergyNumber(), energy);
  UIManager::Instance()->CloseAllWindows(true);
  engine::World::Step(1.0 / 60);

  state = std::make_unique<SceneFsmGame>();
  state->Enter({SceneType::Game, *entered});
  engine::World::Step(1.0 / 60);
  ASSERT_TRUE(state->IsInit());
  LevelCollection* level = GameItemPool::Instance()->LevelCollection;
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(M().EnergyNumber(), energy - 1);
  EXPECT_TRUE(Record().InLevel());
  auto* hud = dynamic_cast<RogueLikeGameUIController*>(level->GameUICtr);
  ASSERT_NE(hud, nullptr) << "the event's HUD";
  // The buffs edited the level's copies before the HUD started: it shows the longer time.
  ASSERT_TRUE(level->CopyConfig);
  EXPECT_NE(level->CopyConfig.get(), cached.get());
  if (cachedTime > 0) {
    EXPECT_EQ(level->CopyConfig->TimeOut(), cachedTime + 20);
    EXPECT_EQ(TextAt(hud->gameObject(), "TopGameUI/Image/NumberText"), std::to_string(cachedTime + 20));
  }
  EXPECT_EQ(M().GetCurrentLevelConfig()->TimeOut(), cachedTime) << "the generated level is never edited";

  // The goal card keeps the level paused until the chosen buff has flown to the HUD.
  ASSERT_NE(UIManager::Instance()->GetUIWindow<StartGameTargetUI_RLController>(), nullptr);
  Frame();
  EXPECT_TRUE(state->IsPause);
  ASSERT_TRUE(FramesUntil([] { return UIManager::Instance()->GetUIWindow<StartGameTargetUI_RLController>() == nullptr; },
                          4.0))
      << "the goal card closes by itself";
  EXPECT_TRUE(state->IsPause) << "the buff flies in first";
  ASSERT_TRUE(FramesUntil([&] { return !state->IsPause; }, 4.0)) << "the fly-in resumes the level";
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<RogueLikeBuff_AppearController>(), nullptr);
  ASSERT_NE(hud->Tips(), nullptr);
  ExpectDrawn("roguelike_hud", hud->gameObject(), {"Buffs"}, 6);

  // A triggered failure: the shield absorbs it, and its effect goes on with the level.
  FramesUntil([] { return false; }, 1.0);
  level->LevelResult->TriggeredFailedType = GameFailedTypeEnum::E_Drop;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd);
  EXPECT_TRUE(state->IsPause);
  EXPECT_EQ(M().GetBuffLeftTimes(1), 1);
  ASSERT_TRUE(FramesUntil([&] { return continued.n > 0; }, 4.0)) << "the shield effect ends";
  EXPECT_EQ(continued.n, 1);
  EXPECT_FALSE(state->IsPause);
  EXPECT_EQ(level->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_None);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<RogueLikeFailedController>(), nullptr) << "not lost";
  EXPECT_TRUE(Record().InLevel());

  // The goals reached: the completed window saves the run and gives the level's energy back.
  level->LevelResult->CurrentScore = level->LevelResult->NeedScore;
  level->LevelResult->SecondCurrentScore = level->CopyConfig->SecondLevelPassValue();
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd);
  auto* done = UIManager::Instance()->GetUIWindow<RogueLikeCompletedController>();
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(done->Saved());
  EXPECT_EQ(M().EnergyNumber(), energy) << "the level's point comes back";
  EXPECT_FALSE(Record().InLevel());
  EXPECT_EQ(Record().LastFinishedLevel(), 1);
  EXPECT_EQ(TextAt(done->gameObject(), "Completed/MiddleBG/Target/TargetEaster/__Text"), "120")
      << "level 1's first-clear experience";
  for (int i = 0; i < 30; ++i) engine::World::Step(1.0 / 60);
  ExpectDrawn("roguelike_completed", done->gameObject(), {"Level complete!", "120"}, 6);
  ASSERT_TRUE(Tap(done, "Completed/Button/PlayButton"));
  EXPECT_EQ(backToEvent, 1);
}

}  // namespace
}  // namespace roguelike_test
