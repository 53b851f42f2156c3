// The streak events in the running game against the loopback server and its
// sample events: the lobby's win streak button opens the streak's description
// in English, and three levels won by the robot build the streaks that the
// server's copy of the save then holds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"
#include "SnapshotCheck.h"

namespace streak_events_run_test {

namespace {

using Json = nlohmann::json;

class StreakEventsRunTest : public e2e::GameServerProcessTest {
 protected:
  StreakEventsRunTest() : GameServerProcessTest("streak_events_run", {"--activities", build_paths::SampleEvents()}) {}

  // The record of an event instance in the server's save, or null.
  static const Json* Record(const Json& save, const char* dictionary, const std::string& id) {
    try {
      const Json& records = save.at("StorageCook").at("activityDataNew").at(dictionary);
      const auto it = records.find("Activity_" + id);
      return it == records.end() ? nullptr : &*it;
    } catch (const Json::exception&) {
      return nullptr;
    }
  }
};

TEST_F(StreakEventsRunTest, TheLobbysWinStreakButtonOpensTheStreaksDescription) {
  const std::string png = (dir / "winstreak.png").string();
  const Run run = RunGame({"--data", DataDir(), "--tap-button", "WinStreak", "--snapshot", png});
  // STREAK_RUN_SNAPSHOT_DIR keeps the picture for a person to look at.
  if (const char* keep = std::getenv("STREAK_RUN_SNAPSHOT_DIR")) {
    std::error_code ec;
    std::filesystem::copy_file(png, std::filesystem::path(keep) / "winstreak.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tap-button: WinStreak opened WinStreak/WinStreakActivityDescription"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Win levels in a row."), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("&key."), std::string::npos) << run.output;
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

TEST_F(StreakEventsRunTest, ThreeLevelsWonByTheRobotBuildEveryStreak) {
  // The first visit downloads the events' bundles.
  Run run = RunGame({"--data", DataDir(), "--tap-button", "WinStreak"});
  ASSERT_EQ(run.status, 0) << run.output;
  run = RunGame({"--autoplay", "--online", "--seed", "7", "--levels", "1011-1013", "--data", DataDir()},
                std::chrono::seconds(300));
  ASSERT_EQ(run.status, 0) << run.output;

  const auto profiles = ServerProfiles();
  ASSERT_EQ(profiles.size(), 1u) << run.output;
  const Json save = Json::parse(profiles.front(), nullptr, false);
  ASSERT_FALSE(save.is_discarded());
  const Json* plain = Record(save, "activityWinStreak", "win-streak-sample");
  const Json* timed = Record(save, "activityWinStreak", "win-streak-timebuff-sample");
  const Json* box = Record(save, "activityMysteryBox", "mystery-box-sample");
  ASSERT_TRUE(plain && timed && box) << profiles.front().substr(0, 3000);
  EXPECT_EQ(plain->value("winLevelContinuousAmount", 0u), 3u);
  EXPECT_EQ(timed->value("winLevelContinuousAmount", 0u), 3u);
  EXPECT_EQ(box->value("winLevelContinuousAmount", 0u), 3u);
  EXPECT_EQ(box->value("activedBoostId", 0), 0) << "the box opens on the tenth win";
}

}  // namespace

}  // namespace streak_events_run_test
