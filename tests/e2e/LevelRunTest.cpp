// `game --autoplay --levels A-B` plays a run of levels from the world map the
// way a player does: each level entered as the play button enters it, each
// win taken through the completed window's Next (the rewards, the record)
// back to the map, one line per level; the save holds what the lines say.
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

namespace level_run_test {

namespace {

namespace fs = std::filesystem;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

class LevelRunTest : public e2e::ScratchDirTest {
 protected:
  void TearDown() override {
    engine::World::Reset();
    ScratchDirTest::TearDown();
  }

  // Runs the game with `args` on the test's data folder; its output and exit code.
  std::string Run(std::vector<std::string> args, int& code) {
    args.push_back("--data");
    args.push_back((dir / "data").string());
    e2e::ChildProcess game(build_paths::GameExecutable(), args);
    EXPECT_TRUE(game.Started());
    std::string output;
    while (auto line = game.ReadLine(std::chrono::seconds(110))) output += *line + "\n";
    code = game.Wait(std::chrono::seconds(110)).value_or(-1);
    return output;
  }

  // The printed line that starts with `prefix`; empty when none.
  static std::string LineOf(const std::string& output, const std::string& prefix) {
    const auto at = output.find(prefix);
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
  }

  // The progress record the game saved in the data folder, read as the game reads it.
  StorageCook& SavedProgress() {
    engine::World::Reset();
    engine::Preferences::Open(dir / "data" / "preferences.sqlite");
    StorageManager::Instance()->Init({std::make_shared<CorvaneKit::Storage::StorageCommon>(),
                                      std::make_shared<StorageCook>()});
    return StorageManager::Instance()->GetStorage<StorageCook>();
  }
};

TEST_F(LevelRunTest, TheRobotPlaysTheFirstLevelsFromTheMapAndTheSaveHoldsThem) {
  int code = -1;
  const std::string output = Run({"--autoplay", "--levels", "1011-1013"}, code);
  ASSERT_EQ(code, 0) << output;
  EXPECT_NE(output.find("3 levels to play: 1011 1012 1013"), std::string::npos) << output;
  EXPECT_NE(output.find("to the world map of world 1"), std::string::npos) << output;
  // One line per level: won, recorded, the stars growing with each sub-level;
  // the third sub-level brings the level's key.
  struct Expected {
    int id;
    const char* recorded;
  };
  for (const Expected& e : {Expected{1011, "recorded: won, max level 1011, level 1 has 1 stars"},
                            Expected{1012, "recorded: won, max level 1012, level 1 has 2 stars"},
                            Expected{1013, "recorded: won, max level 1013, level 1 has 3 stars"}}) {
    EXPECT_NE(output.find("playing level " + std::to_string(e.id) + " from the start panel of restaurant 1"),
              std::string::npos)
        << output;
    const std::string line = LineOf(output, "autoplay: level " + std::to_string(e.id) + " won: ");
    ASSERT_FALSE(line.empty()) << e.id << "\n" << output;
    EXPECT_NE(line.find(e.recorded), std::string::npos) << line;
    for (const char* part : {"coins ", "stars ", "score "}) EXPECT_NE(line.find(part), std::string::npos) << line;
  }
  EXPECT_NE(LineOf(output, "autoplay: level 1013 won").find("keys 1, recommended next"), std::string::npos) << output;
  EXPECT_NE(output.find("3 of the levels from 1011 to 1013 won and recorded"), std::string::npos) << output;

  StorageCook& saved = SavedProgress();
  EXPECT_EQ(saved.MaxLevel(), 1013);
  auto map1 = saved.UpgradeData->MapData(1);
  ASSERT_TRUE(map1);
  for (int id : {1011, 1012, 1013}) {
    std::shared_ptr<CorvaneKit::Storage::StorageCookLevelResult> result;
    ASSERT_TRUE(map1->LevelResults.TryGetValue(std::to_string(id), result) && result) << id;
    EXPECT_TRUE(result->Success()) << id;
  }
}

TEST_F(LevelRunTest, ALockedRoundWithoutKeysStopsTheRun) {
  int code = -1;
  const std::string output = Run({"--autoplay", "--levels", "1021-1023"}, code);
  EXPECT_EQ(code, 1) << output;
  EXPECT_NE(output.find("the run stops: level 1021 is locked: round"), std::string::npos) << output;
  EXPECT_NE(output.find("needs 1 key, 0 held"), std::string::npos) << output;
  EXPECT_EQ(output.find("playing level"), std::string::npos) << output;
}

TEST_F(LevelRunTest, TheRangeMustBeLevelIds) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--autoplay", "--levels", "1013-1011"},
        std::vector<std::string>{"--autoplay", "--levels", "soon"},
        std::vector<std::string>{"--levels", "1011-1013"},
        std::vector<std::string>{"--autoplay", "--level", "1011", "--levels", "1011-1013"}}) {
    int code = -1;
    const std::string output = Run(args, code);
    EXPECT_EQ(code, 2) << args[1] << " " << args[2] << "\n" << output;
  }
}

TEST_F(LevelRunTest, ARangeWithoutConfiguredLevelsPlaysNothing) {
  int code = -1;
  const std::string output = Run({"--autoplay", "--levels", "1050-1090"}, code);
  EXPECT_EQ(code, 1) << output;
  EXPECT_NE(output.find("the run stops: no configured level from 1050 to 1090"), std::string::npos) << output;
}

}  // namespace

}  // namespace level_run_test
