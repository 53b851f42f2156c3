// The robot plays the whole sample game from the map, round after round,
// restaurant after restaurant and on into the second world with the keys it
// earns, and wins every level by margins that grow from level to level; a
// seed replays
// the run line for line, alone or inside a run, and another seed plays
// another run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "SnapshotCheck.h"

namespace robot_wins_every_level_test {

namespace {

class RobotWinsEveryLevelTest : public e2e::ScratchDirTest {
 protected:
  // Starts the game's autoplay with `args` on a fresh data folder.
  std::unique_ptr<e2e::ChildProcess> Start(std::vector<std::string> args, const std::string& data) {
    args.push_back("--data");
    args.push_back((dir / data).string());
    auto game = std::make_unique<e2e::ChildProcess>(build_paths::GameExecutable(), args);
    EXPECT_TRUE(game->Started());
    return game;
  }
  // Its whole output and exit code.
  static std::string Finish(e2e::ChildProcess& game, int& code) {
    std::string output;
    while (auto line = game.ReadLine(std::chrono::seconds(110))) output += *line + "\n";
    code = game.Wait(std::chrono::seconds(110)).value_or(-1);
    return output;
  }

  // The lines of the levels' results (what a seed must replay).
  static std::vector<std::string> LevelLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("autoplay: level ", 0) == 0) lines.push_back(line);
    return lines;
  }
};

// The score over the goal of each level line ("(score S of N, ..."), by level id.
std::map<int, double> Margins(const std::vector<std::string>& lines) {
  std::map<int, double> margins;
  for (const std::string& line : lines) {
    int level = 0, score = 0, goal = 0;
    const auto at = line.find("(score ");
    if (std::sscanf(line.c_str(), "autoplay: level %d", &level) != 1 || at == std::string::npos ||
        std::sscanf(line.c_str() + at, "(score %d of %d", &score, &goal) != 2 || goal <= 0)
      continue;
    margins[level] = static_cast<double>(score) / goal;
  }
  return margins;
}

TEST_F(RobotWinsEveryLevelTest, BothWorldsAreWonWithGrowingMarginsAndASeedReplaysTheRun) {
  // The two runs go side by side, each on its own data folder.
  const std::vector<std::string> args{"--autoplay", "--levels", "1011-3033", "--seed", "7"};
  auto firstGame = Start(args, "a");
  auto againGame = Start(args, "b");
  int code = -1;
  const std::string first = Finish(*firstGame, code);
  ASSERT_EQ(code, 0) << first;
  const std::string again = Finish(*againGame, code);
  ASSERT_EQ(code, 0) << again;

  EXPECT_NE(first.find("autoplay: seed 7\n"), std::string::npos) << first;
  EXPECT_NE(first.find("21 of the levels from 1011 to 3033 won and recorded"), std::string::npos) << first;
  const std::vector<std::string> lines = LevelLines(first);
  ASSERT_EQ(lines.size(), 21u) << first;
  for (const std::string& line : lines) EXPECT_NE(line.find(" won: "), std::string::npos) << line;
  // Later rounds, and the second restaurant, are opened with the keys the earlier ones earned.
  for (const char* round : {"round 2 opened for level 1021 with 1 key", "round 3 opened for level 1031 with 1 key",
                            "round 4 opened for level 2011 with 1 key", "round 6 opened for level 2031 with 1 key"})
    EXPECT_NE(first.find(round), std::string::npos) << round << "\n" << first;
  // World 1's keys open world 2 through its window, and the train takes the run there.
  const auto unlocked = first.find("world 2 unlocked with ");
  EXPECT_NE(unlocked, std::string::npos) << first;
  EXPECT_LT(unlocked, first.find("autoplay: level 3011")) << first;
  EXPECT_NE(first.find("pressing the map's next-world button to take the train to world 2"), std::string::npos) << first;
  EXPECT_EQ(LevelLines(again), lines) << "the same seed plays the same run";

  // The margins grow as the game goes on: no level is won by several times
  // its goal, each restaurant's last level by more than its first, and each
  // restaurant's first level by more than the restaurant before it began with.
  const std::map<int, double> margins = Margins(lines);
  ASSERT_EQ(margins.size(), 21u) << first;
  for (const auto& [level, margin] : margins) {
    EXPECT_GE(margin, 1.0) << "level " << level;
    EXPECT_LT(margin, 3.0) << "level " << level;
  }
  double before = 0;
  for (int map : {1, 2, 3}) {
    // A restaurant's levels are map * 1000 + round * 10 + level.
    const auto firstLevel = margins.lower_bound(map * 1000), end = margins.lower_bound((map + 1) * 1000);
    ASSERT_NE(firstLevel, end) << "restaurant " << map << "\n" << first;
    EXPECT_GT(std::prev(end)->second, firstLevel->second) << "restaurant " << map << "\n" << first;
    EXPECT_GT(firstLevel->second, before) << "restaurant " << map << "\n" << first;
    before = firstLevel->second;
  }
}

TEST_F(RobotWinsEveryLevelTest, ALevelRepeatsForItsSeedAndChangesWithAnotherAndIsWonInsideARun) {
  // 1021 is the first level with two-food orders and a new device, where a
  // draw would show. Inside a run it is won too, though not always alike:
  // the automatic small food spends the stock the levels before it left.
  auto seven = Start({"--autoplay", "--level", "1021", "--seed", "1"}, "a");
  auto sevenAgain = Start({"--autoplay", "--level", "1021", "--seed", "1"}, "b");
  auto eight = Start({"--autoplay", "--level", "1021", "--seed", "8"}, "c");
  auto inRun = Start({"--autoplay", "--levels", "1011-1021", "--seed", "1"}, "d");
  int code = -1;
  const auto a = LevelLines(Finish(*seven, code));
  EXPECT_EQ(code, 0);
  const auto b = LevelLines(Finish(*sevenAgain, code));
  EXPECT_EQ(code, 0);
  const auto c = LevelLines(Finish(*eight, code));
  EXPECT_EQ(code, 0);
  const std::string run = Finish(*inRun, code);
  EXPECT_EQ(code, 0) << run;
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(b, a);
  EXPECT_NE(c, a) << "another seed, other seats and figures, another result";
  const auto d = LevelLines(run);
  ASSERT_EQ(d.size(), 4u) << run;
}

TEST_F(RobotWinsEveryLevelTest, ASecondRunOnTheSameSaveGoesOnFromItAndNeverReplaysAWonLevel) {
  int code = -1;
  auto first = Start({"--autoplay", "--levels", "1011-1012", "--seed", "7"}, "a");
  const std::string won = Finish(*first, code);
  ASSERT_EQ(code, 0) << won;
  ASSERT_EQ(LevelLines(won).size(), 2u) << won;

  // The restaurant window offers only the sub-level its level stands at.
  auto again = Start({"--autoplay", "--levels", "1011-1011", "--seed", "7"}, "a");
  const std::string refused = Finish(*again, code);
  EXPECT_NE(code, 0) << refused;
  EXPECT_NE(refused.find("the run stops: level 1011 was won before: its level stands at 1013, and a won level is "
                         "not played again"),
            std::string::npos)
      << refused;

  auto next = Start({"--autoplay", "--levels", "1013-1013", "--seed", "7"}, "a");
  const std::string third = Finish(*next, code);
  ASSERT_EQ(code, 0) << third;
  ASSERT_EQ(LevelLines(third).size(), 1u) << third;
  EXPECT_NE(third.find("level 1 has 3 stars"), std::string::npos) << third;

  // With all three stars the level shows the find-job panel: no start panel.
  auto starred = Start({"--autoplay", "--levels", "1013-1013", "--seed", "7"}, "a");
  const std::string done = Finish(*starred, code);
  EXPECT_NE(code, 0) << done;
  EXPECT_NE(done.find("level 1013 was won before and its level has all three stars"), std::string::npos) << done;
}

TEST_F(RobotWinsEveryLevelTest, TheAutoplayRefusesARealTimeLimitAndABadSeed) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--autoplay", "--seconds", "5"}, "--seconds does not go with --autoplay"},
      {{"--autoplay", "--seed", "-1"}, "--seed needs a whole number"},
      {{"--autoplay", "--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--autoplay", "--seed", "12x"}, "--seed needs a whole number"},
      {{"--seed", "3"}, "--seed goes with --autoplay"},
  };
  for (const Case& c : cases) {
    // Through the shell, so that the message on stderr is read too.
    std::string command = std::string("exec '") + build_paths::GameExecutable() + "'";
    for (const std::string& arg : c.args) command += " '" + arg + "'";
    command += " --data '" + (dir / "refused").string() + "' 2>&1";
    e2e::ChildProcess game("/bin/sh", {"-c", command});
    ASSERT_TRUE(game.Started());
    std::string output;
    while (auto line = game.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
    EXPECT_EQ(game.Wait(std::chrono::seconds(60)).value_or(-1), 2) << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
  }
}

}  // namespace

}  // namespace robot_wins_every_level_test
