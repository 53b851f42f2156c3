// The Christmas event's bell phase in the running game: on the prepared save
// whose snow album is complete, the entry button opens the bell scene, its
// play and the start window's play enter bell level 1 on map 99, the robot
// wins it, and the save the server holds records the win and its bells. The
// candy event takes every level while it runs (the bell levels too): with it
// the level brings candies, not bells, and its win still counts.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"

namespace xmas_bell_run_test {

namespace {

using Json = nlohmann::json;

const std::string kBellSave = std::string(build_paths::TestFixturesDir()) + "/saves/xmas_bell_phase.json";

// The bell level played from the bell scene's taps; the record the server
// holds for the event afterwards.
class XmasBellRun : public e2e::GameServerProcessTest {
 protected:
  using GameServerProcessTest::GameServerProcessTest;

  Json PlayBellLevelOne() {
    Run run = RunGame({"--install-save", kBellSave, "--data", DataDir()});
    EXPECT_EQ(run.status, 0) << run.output;
    run = RunGame({"--autoplay", "--online", "--seed", "7", "--tap-button", "XmasButton", "--tap-button",
                   "PlayButton", "--tap-button", "__PlayButton", "--after-end", "4", "--data", DataDir()},
                  std::chrono::seconds(300));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("XmasButton opened Xmas/UI/XmasMainUI2"), std::string::npos)
        << "the complete snow album puts the event in its bell phase\n"
        << run.output;
    EXPECT_NE(run.output.find("autoplay: level 99011 won"), std::string::npos) << run.output;
    const auto profiles = ServerProfiles();
    if (profiles.size() != 1u) {
      ADD_FAILURE() << profiles.size() << " profiles\n" << run.output;
      return {};
    }
    const Json save = Json::parse(profiles.front(), nullptr, false);
    try {
      return save.at("StorageCook").at("activityDataNew").at("activityXmas").at("xmas-sample");
    } catch (const Json::exception&) {
      ADD_FAILURE() << profiles.front().substr(0, 3000);
      return {};
    }
  }

  // The won level is the record's one level result.
  static void ExpectTheWinRecorded(const Json& record) {
    const Json results = record.value("levelResult", Json::object());
    ASSERT_EQ(results.size(), 1u) << record.dump();
    EXPECT_TRUE(results.begin()->is_boolean() && results.begin()->get<bool>()) << record.dump();
  }
};

class XmasBellRunTest : public XmasBellRun {
 protected:
  XmasBellRunTest() : XmasBellRun("xmas_bell_run", {"--activities", e2e::SampleEventsWithout("14", "xmas_bell_run_events.json")}) {}
};

TEST_F(XmasBellRunTest, TheBellScenesTapsEnterBellLevelOneAndTheRobotsWinIsSavedWithItsBells) {
  const Json record = PlayBellLevelOne();
  ExpectTheWinRecorded(record);
  EXPECT_GT(record.value("bell", 0), 0) << "the level brought bells";
}

// With the candy event running, its customers take the level's event
// customers; the bell level's win still counts for the bell phase.
class XmasBellRunWithCandyTest : public XmasBellRun {
 protected:
  XmasBellRunWithCandyTest() : XmasBellRun("xmas_bell_candy", {"--activities", build_paths::SampleEvents()}) {}
};

TEST_F(XmasBellRunWithCandyTest, TheBellLevelsWinCountsForTheBellPhase) { ExpectTheWinRecorded(PlayBellLevelOne()); }

}  // namespace

}  // namespace xmas_bell_run_test
