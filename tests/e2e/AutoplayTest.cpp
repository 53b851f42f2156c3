// The auto-play robot plays whole sample levels headless, from the first
// customer to "GameEnd", on the real customers, desk, HUD and level driver as
// the boot wires them, with time from the engine's frame step; and
// `game --autoplay --level 1011` does the same from the command line,
// printing the result and exiting 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"
#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "boot/LevelServices.h"
#include "config/ConfigLoader.h"
#include "config/MapTables.h"
#include "economy/LevelEnums.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EconomyClock.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Threads.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/RobotAutoplay.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/EnterGameParm.h"

namespace autoplay_test {
using namespace Corvane;

namespace {

using CorvaneKit::Storage::StorageManager;

class AutoplayTest : public testsupport::WorldTest, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'700'000'000'000);
    SceneFsmGame::Register();
    app::InstallLevelServices();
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
    WorldTest::TearDown();
  }

  // Enters the level and steps frames until it ends or `maxSeconds` of level time pass.
  void Play(int levelId, double maxSeconds) {
    EnterGameParm p;
    p.LevelID = levelId;
    state = std::make_unique<SceneFsmGame>();
    autoplay = std::make_unique<RobotAutoplay>();
    state->Enter({SceneType::Game, p});
    Step();
    ASSERT_TRUE(state->IsInit());
    for (int frame = 0; frame < maxSeconds / kFrame && !autoplay->Ended(); ++frame) {
      Step(1, kFrame);
      state->Update(static_cast<float>(kFrame));
      autoplay->AfterFrame(state.get());
    }
  }

  std::unique_ptr<SceneFsmGame> state;
  std::unique_ptr<RobotAutoplay> autoplay;
};

TEST_P(AutoplayTest, TheRobotPlaysTheSampleLevelToItsEnd) {
  const int levelId = GetParam();
  ASSERT_NO_FATAL_FAILURE(Play(levelId, 600));
  ASSERT_TRUE(autoplay->Ended()) << "level " << levelId << " did not end";
  const AutoplayResult& result = autoplay->Result();
  SCOPED_TRACE(result.Describe());
  std::printf("%s\n", result.Describe().c_str());
  EXPECT_EQ(result.levelId, levelId);
  LevelCollection* level = state->CurrentLevelCollection();
  ASSERT_NE(level, nullptr);
  // A timed level ends on the first frame past its time with nothing in flight,
  // unless a failure of its fail type ended it before (a customer who ran out
  // of patience where leaving fails the level).
  const int timeOut = level->CopyConfig->TimeOut();
  EXPECT_LT(result.levelSeconds, static_cast<float>(timeOut + 5));
  if (result.levelSeconds > static_cast<float>(timeOut - 1)) {
    // Customers came and went while the robot played.
    EXPECT_GT(result.served + result.lost, 0);
  } else {
    EXPECT_NE(level->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_None);
    EXPECT_FALSE(result.won);
  }
  // The result is the level's own.
  EXPECT_EQ(result.won, level->LevelResult->IsSuccess);
  EXPECT_EQ(result.coins, level->LevelResult->RewardCoins);
  EXPECT_EQ(result.stars, result.won ? levelId % 10 : 0);
  EXPECT_TRUE(state->IsPause);  // the driver answered the end
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, AutoplayTest,
                         ::testing::Values(1011, 1012, 1013, 1021, 1022, 1023, 1031, 1032, 1033),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

using AutoplayBinaryTest = e2e::ScratchDirTest;

TEST_F(AutoplayBinaryTest, GameAutoplayPlaysTheLevelAndPrintsItsResult) {
  e2e::ChildProcess game(build_paths::GameExecutable(), {"--autoplay", "--level", "1011", "--data", (dir / "data").string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(100))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(100)), 0) << output;
  EXPECT_NE(output.find("playing level 1011"), std::string::npos) << output;
  const auto at = output.find("autoplay: level 1011 ");
  ASSERT_NE(at, std::string::npos) << output;
  const std::string line = output.substr(at, output.find('\n', at) - at);
  for (const char* part : {"coins ", "tips ", "stars ", "served ", "lost "})
    EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
}

TEST_F(AutoplayBinaryTest, LevelSecondsStopsTheRunAtThatLevelTimeWithItsPicture) {
  const std::string png = (dir / "at30.png").string();
  e2e::ChildProcess game(build_paths::GameExecutable(), {"--autoplay", "--level", "1011", "--level-seconds", "30",
                                                         "--snapshot", png, "--data", (dir / "data").string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(100))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(100)), 0) << output;
  const auto at = output.find("autoplay: level 1011 stopped after ");
  ASSERT_NE(at, std::string::npos) << output;
  const double seconds = std::stod(output.substr(at + std::string("autoplay: level 1011 stopped after ").size()));
  EXPECT_GE(seconds, 30.0);
  EXPECT_LT(seconds, 30.1) << "one frame step past the time at most";
  EXPECT_EQ(output.find(" won: "), std::string::npos) << "the level did not get to its end: " << output;
  EXPECT_TRUE(std::filesystem::exists(png)) << output;
}

}  // namespace

}  // namespace autoplay_test
