// From a fresh save the robot plays the first tutorial level by following the
// guide: every step of the level's tutorial group in order, each tap given
// through the engine's pointer input at the hole of the guide's mask; once the
// group is over the idle hint points at a desk part after its idle time. The
// real level driver, desk, customers and HUD run as the boot wires them, with
// time from the engine's frame step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "boot/LevelServices.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EnergyModel.h"
#include "guide/GuideServices.h"
#include "guide/idle/IdleGuideConfig.h"
#include "guide/idle/IdleGuideLevelManager.h"
#include "guide/level/GGConfigManager.h"
#include "guide/level/GGStepExecutor.h"
#include "guide/level/GameGuideManager.h"
#include "guide/widgets/GuideMask.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/helpers/GameHelper.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/RobotAutoplay.h"
#include "protocol/Protocol.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/EnterGameParm.h"

namespace tutorial_level_test {
using namespace Corvane;

namespace {

class TutorialLevelTest : public testsupport::WorldTest {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'700'000'000'000);
    SceneFsmGame::Register();
    app::InstallLevelServices();
    GuideServices::Install();
    GGConfigManager::Instance().ReadData();
    IdleGuideConfigManager::Instance().InitConfig();
    GameItemPool::Instance()->TryInit();
    EnergyModel::Instance()->SetEnergy(
        5, GetWay::Free,
        RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  }

  void TearDown() override {
    autoplay.reset();
    if (state && state->IsInit()) state->Exit();
    state.reset();
    SceneFsmGame::SetServices({});
    GuideServices::Uninstall();
    WorldTest::TearDown();
  }

  void Enter(int levelId) {
    EnterGameParm p;
    p.LevelID = levelId;
    state = std::make_unique<SceneFsmGame>();
    autoplay = std::make_unique<RobotAutoplay>();
    state->Enter({SceneType::Game, p});
    Step();
    ASSERT_TRUE(state->IsInit());
    // Headless there is no goal window to close: the driver's own call after it.
    state->ActionAfterGameTargetShow();
  }

  // One frame of the level; with the robot, it plays (and follows the guide).
  void Frame(bool robot) {
    Step(1, kFrame);
    state->Update(static_cast<float>(kFrame));
    if (robot) autoplay->AfterFrame(state.get());
  }

  // The step ids the tutorial began, in order, until its group ends or `maxSeconds` pass.
  std::vector<int> PlayTutorial(double maxSeconds) {
    std::vector<int> begun;
    GameGuideManager* guide = GameGuideManager::Instance();
    auto note = [&] {
      if (!guide->IsRunning() || !guide->GuideStepExecutor) return;
      const int id = guide->GuideStepExecutor->StepInfo->StepId();
      if (begun.empty() || begun.back() != id) begun.push_back(id);
    };
    note();
    for (int frame = 0; frame < maxSeconds / kFrame && guide->IsRunning(); ++frame) {
      Frame(true);
      note();
    }
    return begun;
  }

  std::unique_ptr<SceneFsmGame> state;
  std::unique_ptr<RobotAutoplay> autoplay;
};

TEST_F(TutorialLevelTest, TheRobotFollowsTheFirstTutorialStepByStepAndThenGetsTheIdleHint) {
  ASSERT_FALSE(GameHelper::GetGameGuideState(1));
  ASSERT_NO_FATAL_FAILURE(Enter(1011));
  GameGuideManager* guide = GameGuideManager::Instance();
  ASSERT_TRUE(guide->IsRunning()) << "the first level starts its tutorial";
  EXPECT_EQ(guide->CurrentGuideId, 1);

  const std::vector<int> begun = PlayTutorial(120);
  EXPECT_FALSE(guide->IsRunning()) << "the tutorial did not end";
  EXPECT_EQ(begun, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108}));
  EXPECT_GT(autoplay->GuideTaps(), 0);
  EXPECT_TRUE(GameHelper::GetGameGuideState(1)) << "the finished group is saved";
  EXPECT_FALSE(guide->HasMask()) << "the screen is given back";
  LevelCollection* level = state->CurrentLevelCollection();
  ASSERT_NE(level, nullptr);

  // The player goes idle: no hint before the configured idle time, then the
  // hand points at a desk part whose tap moves a waiting order on.
  if (state->robotController) state->robotController->SetRunning(false);
  IdleGuideLevelManager* idle = IdleGuideLevelManager::Instance();
  ASSERT_TRUE(idle->Inited) << "the first level gets the idle hint";
  const float firstIdle = static_cast<float>(idle->LevelConfig.Time().front());
  double idleSeconds = 0;
  while (!idle->UIShowing && idleSeconds < 40) {
    Frame(false);
    idleSeconds += kFrame;
  }
  ASSERT_TRUE(idle->UIShowing) << "no idle hint within 40 s";
  // The idle time counts from the tutorial's end and is evaluated about once a second.
  EXPECT_GT(idle->IdleSeconds(), firstIdle);
  EXPECT_LT(idle->IdleSeconds(), firstIdle + 1.5f);
  EXPECT_LT(idleSeconds, firstIdle + 1.5);
  EXPECT_NE(idle->GuideComponentPart(), nullptr);

  // The player serves (the hint is cleared and the idle time restarts): every
  // later hint waits for the second idle time.
  idle->ResetTime();
  idle->ResetGuideComponent();
  const float secondIdle = static_cast<float>(idle->LevelConfig.Time().back());
  for (double waited = 0; !idle->UIShowing && waited < 40; waited += kFrame) Frame(false);
  ASSERT_TRUE(idle->UIShowing);
  EXPECT_GT(idle->IdleSeconds(), secondIdle);
  EXPECT_LT(idle->IdleSeconds(), secondIdle + 1.5f);
}

}  // namespace

}  // namespace tutorial_level_test
