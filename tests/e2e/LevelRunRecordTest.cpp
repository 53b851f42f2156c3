// A run of won levels leaves the last played level in the save, and back in
// the lobby the pop-up queue's next-level check opens the restaurant window
// on the next level by itself: the run never needs the lobby's play button
// after the first level.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace level_run_record_test {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

class LevelRunRecordTest : public e2e::ScratchDirTest {
 protected:
  void TearDown() override {
    engine::World::Reset();
    ScratchDirTest::TearDown();
  }
};

TEST_F(LevelRunRecordTest, TheSaveHoldsTheLastLevelAndTheLobbyOffersTheNextOne) {
  e2e::ChildProcess game(build_paths::GameExecutable(), {"--autoplay", "--levels", "1011-1013", "--data", (dir / "data").string()});
  ASSERT_TRUE(game.Started());
  std::string output;
  while (auto line = game.ReadLine(std::chrono::seconds(110))) output += *line + "\n";
  ASSERT_EQ(game.Wait(std::chrono::seconds(110)).value_or(-1), 0) << output;
  EXPECT_NE(output.find("pressing the lobby's play button for level 1011"), std::string::npos) << output;
  for (const char* next : {"1012", "1013"})
    EXPECT_EQ(output.find(std::string("pressing the lobby's play button for level ") + next), std::string::npos)
        << "the next-level check opened the restaurant window on " << next << "\n"
        << output;

  engine::World::Reset();
  engine::Preferences::Open(dir / "data" / "preferences.sqlite");
  StorageManager::Instance()->Init(
      {std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<StorageCook>()});
  EXPECT_EQ(StorageManager::Instance()->GetStorage<StorageCook>().LastLevel(), 1013);
}

}  // namespace

}  // namespace level_run_record_test
