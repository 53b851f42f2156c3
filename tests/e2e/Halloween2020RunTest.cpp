// The Halloween 2020 event in the running game against the loopback server
// and its sample events (the candy event runs beside it): on a save past
// event level 4, the event's lobby button, its main window's play and the
// start window's play lead into the current event level, the robot wins it,
// and the next start plays the first replay level (a designed row on a
// generated timeline). The save the server holds records each win, and the
// candy count grows in every level. The lobby's one quick-play slot holds the
// quick-play button of the level event whose lobby button came last (the
// Halloween 2021 event's, after Halloween 2020's and Christmas 2020's).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "GameServerProcess.h"

namespace halloween2020_run_test {

namespace {

using Json = nlohmann::json;

constexpr const char* kRecord = "Activity_halloween-2020-sample";
constexpr const char* kCandyRecord = "Activity_halloween-candy-sample";

class Halloween2020RunTest : public e2e::GameServerProcessTest {
 protected:
  Halloween2020RunTest() : GameServerProcessTest("halloween2020_run", {"--activities", build_paths::SampleEvents()}) {}

  // A first save whose event record has finished event level 4.
  void InstallSave() {
    const Json save = {{"StorageCook",
                        {{"activityDataNew",
                          {{"activityHalloween2020",
                            {{kRecord, {{"finishedLevelId", 4}, {"level", 1}, {"bell", 20}, {"valid", 1}}}}}}}}}};
    const std::string file = (dir / "save.json").string();
    std::ofstream(file) << save.dump();
    e2e::ChildProcess install(build_paths::GameExecutable(), {"--install-save", file, "--data", DataDir()});
    ASSERT_TRUE(install.Started());
    std::string output;
    while (auto line = install.ReadLine(std::chrono::seconds(60))) output += *line + "\n";
    ASSERT_EQ(install.Wait(std::chrono::seconds(60)), 0) << output;
  }

  // The event's and the candy event's records in the server's copy of the save.
  struct Records {
    Json event, candy;
  };
  Records ServerRecords() const {
    Records out;
    const auto profiles = ServerProfiles();
    if (profiles.size() != 1) return out;
    const Json save = Json::parse(profiles.front(), nullptr, false);
    try {
      const Json& events = save.at("StorageCook").at("activityDataNew");
      out.event = events.at("activityHalloween2020").at(kRecord);
      out.candy = events.at("activityHalloweenCandy").at(kCandyRecord);
    } catch (const Json::exception&) {
    }
    return out;
  }

  Run PlayByTaps() {
    return RunGame({"--autoplay", "--online", "--seed", "7", "--tap-button", "Halloween2020", "--tap-button",
                    "__PlayButton", "--tap-button", "__PlayButton", "--data", DataDir()},
                   std::chrono::seconds(300));
  }
};

TEST_F(Halloween2020RunTest, TheTapsEnterTheCurrentLevelThenAReplayAndEveryLevelBringsCandies) {
  InstallSave();
  if (HasFatalFailure()) return;
  // The first start fetches the events' bundles.
  Run run = RunGame({"--data", DataDir(), "--tap-button", "WinStreak"});
  ASSERT_EQ(run.status, 0) << run.output;

  struct Case {
    int eventLevel;
    const char* line;  // the level the taps entered
  } cases[] = {{5, "(event level 5)"}, {6, "(event level 6)"}};
  auto candyCount = [](const Json& record) { return record.is_object() ? record.value("candyCount", 0) : 0; };
  int candies = candyCount(ServerRecords().candy);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eventLevel);
    // The robot may lose a level on a busy machine (its online runs are not yet
    // repeatable there); a lost level stays the current one, so it is played again.
    bool won = false;
    for (int attempt = 0; attempt < 3 && !won; ++attempt) {
      run = PlayByTaps();
      ASSERT_EQ(run.status, 0) << run.output;
      ASSERT_NE(run.output.find("__PlayButton entered a level"), std::string::npos) << run.output;
      ASSERT_NE(run.output.find(c.line), std::string::npos) << run.output;
      won = run.output.find(" won: ") != std::string::npos;
    }
    ASSERT_TRUE(won) << run.output;
    const Records records = ServerRecords();
    ASSERT_FALSE(records.event.is_null()) << run.output;
    EXPECT_EQ(records.event.value("finishedLevelId", 0), c.eventLevel) << records.event.dump();
    ASSERT_FALSE(records.candy.is_null()) << run.output;
    const int now = candyCount(records.candy);
    EXPECT_GT(now, candies) << "the level brought candies: " << records.candy.dump();
    candies = now;
  }
  // The first replay plays the replayable designed row of the cycle's first difficulty (level 2's).
  EXPECT_NE(run.output.find("level 97021 (event level 6)"), std::string::npos) << run.output;
}

TEST_F(Halloween2020RunTest, TheQuickPlaySlotHoldsTheButtonOfTheLevelEventMadeLast) {
  // The first start fetches the events' bundles.
  Run run = RunGame({"--data", DataDir(), "--tap-button", "WinStreak"});
  ASSERT_EQ(run.status, 0) << run.output;
  run = RunGame({"--data", DataDir(), "--tap-button", "Halloween2021QuickPlayButton"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Halloween2021QuickPlayButton opened Activities/Halloween2021/Halloween2021StartUI"),
            std::string::npos)
      << run.output;
  run = RunGame({"--data", DataDir(), "--tap-button", "Halloween2020QuickPlayButton"});
  EXPECT_EQ(run.status, 1) << "the earlier event's button was replaced: " << run.output;
  EXPECT_NE(run.output.find("Halloween2020QuickPlayButton never showed"), std::string::npos) << run.output;
}

}  // namespace

}  // namespace halloween2020_run_test
