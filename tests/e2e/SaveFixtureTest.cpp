// `game --install-save FILE`: the prepared progress save (levels won up to
// 1031) goes into a fresh data folder, and the game started on that folder
// shows its progress in the lobby; a folder that holds a save already and a
// file that is no save map are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"

namespace save_fixture_test {

namespace {

const std::string kProgressSave = std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json";

class SaveFixtureTest : public e2e::GameServerProcessTest {
 protected:
  SaveFixtureTest() : GameServerProcessTest("save_fixture") {}
};

TEST_F(SaveFixtureTest, TheProgressSaveInstallsAndTheLobbyShowsItsLevel) {
  const Run installed = RunGame({"--install-save", kProgressSave, "--data", DataDir()});
  ASSERT_EQ(installed.status, 0) << installed.output;
  EXPECT_NE(installed.output.find("furthest level 1031"), std::string::npos) << installed.output;

  // The lobby's play button opens the restaurant window on the level after the installed progress.
  const Run lobby = RunGame({"--offline", "--data", DataDir(), "--tap-button", "__SelectCheckpointButton"});
  ASSERT_EQ(lobby.status, 0) << lobby.output;
  EXPECT_NE(lobby.output.find("tap-button: __SelectCheckpointButton opened Common/LevelProperty"), std::string::npos)
      << lobby.output;
  EXPECT_NE(lobby.output.find("tap-button:   Level 3-2"), std::string::npos) << lobby.output;
}

TEST_F(SaveFixtureTest, AFolderWithASaveAndAFileThatIsNoSaveMapAreRefused) {
  // A first start leaves this installation's own save in the folder.
  ASSERT_EQ(RunGame({"--autoplay", "--level", "1011", "--data", DataDir()}).status, 0);
  const Run over = RunGame({"--install-save", kProgressSave, "--data", DataDir()});
  EXPECT_EQ(over.status, 1) << over.output;
  // The folder's own progress is still there: the furthest level is not 1031's.
  const Run lobby = RunGame({"--offline", "--data", DataDir(), "--tap-button", "__SelectCheckpointButton"});
  ASSERT_EQ(lobby.status, 0) << lobby.output;
  EXPECT_EQ(lobby.output.find("Level 3-2"), std::string::npos) << lobby.output;

  for (const char* bad : {"storage/not-json.txt", "saves/does-not-exist.json"}) {
    const std::string fresh = (dir / ("fresh-" + std::to_string(std::hash<std::string>{}(bad)))).string();
    const Run run = RunGame({"--install-save", std::string(build_paths::TestFixturesDir()) + "/" + bad, "--data", fresh});
    EXPECT_EQ(run.status, 1) << bad << ": " << run.output;
  }
  EXPECT_EQ(RunGame({"--install-save", kProgressSave, "--data", DataDir(), "--autoplay"}).status, 2);
}

}  // namespace

}  // namespace save_fixture_test
