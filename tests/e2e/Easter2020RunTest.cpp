// The Easter event in the running game against the loopback server and its
// sample events: the entry button, the main window's and the start window's
// play lead into event level 1 on map 98; the robot wins it, and the save the
// server holds records the win and the bells it brought. The candy event
// takes every level while it runs (Easter's too), so this run's events leave
// it out.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/BuildPaths.h"
#include "GameServerProcess.h"

namespace easter2020_run_test {

namespace {

using Json = nlohmann::json;

class Easter2020RunTest : public e2e::GameServerProcessTest {
 protected:
  Easter2020RunTest() : GameServerProcessTest("easter2020_run", {"--activities", e2e::SampleEventsWithout("14", "easter2020_run_events.json")}) {}
};

TEST_F(Easter2020RunTest, TheTapsEnterEventLevelOneAndTheRobotsWinIsSavedWithItsBells) {
  Run run = RunGame({"--data", DataDir(), "--tap-button", "WinStreak"});
  ASSERT_EQ(run.status, 0) << run.output;
  run = RunGame({"--autoplay", "--online", "--seed", "7", "--tap-button", "Easter2020Button", "--tap-button",
                 "__PlayButton", "--tap-button", "__PlayButton", "--after-end", "4", "--data", DataDir()},
                std::chrono::seconds(300));
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(run.output.find("entered a level"), std::string::npos) << run.output;
  ASSERT_NE(run.output.find("autoplay: level 98011 won"), std::string::npos) << run.output;
  const auto profiles = ServerProfiles();
  ASSERT_EQ(profiles.size(), 1u) << run.output;
  const Json save = Json::parse(profiles.front(), nullptr, false);
  const Json* record = nullptr;
  try {
    record = &save.at("StorageCook").at("activityDataNew").at("activityEaster2020").at("easter-2020-sample");
  } catch (const Json::exception&) {
  }
  ASSERT_NE(record, nullptr) << profiles.front().substr(0, 3000);
  EXPECT_EQ(record->value("levelResult", Json::object()).value("1", false), true) << record->dump();
  EXPECT_GE(record->value("bell", 0), 20) << "the free bells, and those the level brought";
}

}  // namespace

}  // namespace easter2020_run_test
