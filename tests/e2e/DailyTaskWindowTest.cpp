// On a save past the daily tasks' level, a level played by the robot moves
// the day's tasks: the lobby's task button then opens the daily task window
// with that progress, and its achievement entry the achievements window, in
// English and pictured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace daily_task_window_test {

namespace {

namespace fs = std::filesystem;

class DailyTaskWindowTest : public e2e::ScratchDirTest {
 protected:
  // Runs the game to its end; its output, or a failure.
  std::string Play(const std::vector<std::string>& args) {
    e2e::ChildProcess game(build_paths::GameExecutable(), args);
    EXPECT_TRUE(game.Started());
    std::string output;
    while (auto line = game.ReadLine(std::chrono::seconds(200))) output += *line + "\n";
    EXPECT_EQ(game.Wait(std::chrono::seconds(200)), 0) << output;
    return output;
  }
  // The lines printed for the window a tap opened, joined by "|".
  static std::string Texts(const std::string& output, const std::string& opened) {
    const auto at = output.find(opened);
    if (at == std::string::npos) return {};
    std::string texts;
    const std::string prefix = "tap-button:   ";
    for (auto line = output.find('\n', at); line != std::string::npos; line = output.find('\n', line + 1)) {
      if (output.compare(line + 1, prefix.size(), prefix) != 0) break;
      texts += output.substr(line + 1 + prefix.size(), output.find('\n', line + 1) - line - 1 - prefix.size()) + "|";
    }
    return texts;
  }
};

TEST_F(DailyTaskWindowTest, APlayedLevelShowsInTheTaskWindowAndTheAchievementsWindow) {
  const std::string save = std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json";
  const std::string data = (dir / "data").string();
  Play({"--install-save", save, "--data", data});
  // The lobby draws the day's tasks (the guide task "serve" first), then the level counts.
  const std::string level = Play({"--autoplay", "--levels", "1032-1032", "--seed", "1", "--data", data});
  ASSERT_NE(level.find("autoplay: level 1032 won"), std::string::npos) << level;

  const fs::path tasksPng = dir / "tasks.png";
  const std::string tasks =
      Play({"--offline", "--data", data, "--tap-button", "TaskButton", "--snapshot", tasksPng.string()});
  const std::string taskTexts = Texts(tasks, "tap-button: TaskButton opened Common/DailyTask:");
  ASSERT_FALSE(taskTexts.empty()) << tasks;
  EXPECT_EQ(taskTexts.find("&key."), std::string::npos) << taskTexts;
  EXPECT_NE(taskTexts.find("Daily Tasks|"), std::string::npos) << taskTexts;
  EXPECT_NE(taskTexts.find("Full House|Serve 20 customers.|20/20|"), std::string::npos) << taskTexts;
  const auto colours = e2e::SnapshotColours(tasksPng);
  ASSERT_TRUE(colours.has_value()) << tasks;
  EXPECT_GT(*colours, 10u);

  const std::string achievements = Play({"--offline", "--data", data, "--tap-button", "Achievement"});
  const std::string achievementTexts = Texts(achievements, "tap-button: Achievement opened Common/AchievementsUI:");
  ASSERT_FALSE(achievementTexts.empty()) << achievements;
  EXPECT_EQ(achievementTexts.find("&key."), std::string::npos) << achievementTexts;
  EXPECT_NE(achievementTexts.find("Achievements|"), std::string::npos) << achievementTexts;
  EXPECT_NE(achievementTexts.find("Serve 50 customers in won levels.|"), std::string::npos) << achievementTexts;
}

}  // namespace

}  // namespace daily_task_window_test
