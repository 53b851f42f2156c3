// The Christmas event's bell phase in the running game: on the prepared save
// whose snow album is complete, the entry button opens the bell scene, its
// play and the start window's play enter bell level 1 on map 99, the robot
// wins it, and the save the server holds records the win and its bells. The
// candy event takes every level while it runs (the bell levels too), so this
// run's events leave it out.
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

class XmasBellRunTest : public e2e::GameServerProcessTest {
 protected:
  XmasBellRunTest() : GameServerProcessTest("xmas_bell_run", {"--activities", e2e::SampleEventsWithout("14", "xmas_bell_run_events.json")}) {}
};

TEST_F(XmasBellRunTest, TheBellScenesTapsEnterBellLevelOneAndTheRobotsWinIsSaved) {
  Run run = RunGame({"--install-save", kBellSave, "--data", DataDir()});
  ASSERT_EQ(run.status, 0) << run.output;
  run = RunGame({"--autoplay", "--online", "--seed", "7", "--tap-button", "XmasButton", "--tap-button", "__PlayButton",
                 "--tap-button", "__PlayButton", "--after-end", "4", "--data", DataDir()},
                std::chrono::seconds(300));
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(run.output.find("XmasButton opened Xmas/UI/XmasMainUI2"), std::string::npos)
      << "the complete snow album puts the event in its bell phase\n"
      << run.output;
  ASSERT_NE(run.output.find("autoplay: level 99011 won"), std::string::npos) << run.output;
  const auto profiles = ServerProfiles();
  ASSERT_EQ(profiles.size(), 1u) << run.output;
  const Json save = Json::parse(profiles.front(), nullptr, false);
  const Json* record = nullptr;
  try {
    record = &save.at("StorageCook").at("activityDataNew").at("activityXmas").at("xmas-sample");
  } catch (const Json::exception&) {
  }
  ASSERT_NE(record, nullptr) << profiles.front().substr(0, 3000);
  const Json results = record->value("levelResult", Json::object());
  EXPECT_EQ(results.size(), 1u) << record->dump() << "\n" << run.output;
  EXPECT_EQ(results.begin() != results.end() && results.begin()->is_boolean() && results.begin()->get<bool>(), true)
      << "the won level is recorded\n"
      << record->dump();
  EXPECT_GT(record->value("bell", 0), 0) << "the level brought bells";
}

}  // namespace

}  // namespace xmas_bell_run_test
