// The combo master in the running game against the loopback server and its
// sample events: a level of the event won by the robot below its combo
// target earns no spoon, and the level ends on the event's reward window.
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

namespace combo_master_run_test {

namespace {

using Json = nlohmann::json;

class ComboMasterRunTest : public e2e::GameServerProcessTest {
 protected:
  ComboMasterRunTest() : GameServerProcessTest("combo_master_run", {"--activities", build_paths::SampleEvents()}) {}
};

TEST_F(ComboMasterRunTest, AnEventLevelWonBelowItsComboTargetEarnsNoSpoon) {
  // A player who has reached level 1031, so its desk has the devices its orders need.
  const std::string progress = std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json";
  Run run = RunGame({"--install-save", progress, "--data", DataDir()});
  ASSERT_EQ(run.status, 0) << run.output;
  run = RunGame({"--data", DataDir(), "--tap-button", "WinStreak"});
  ASSERT_EQ(run.status, 0) << run.output;
  // The reward window shows the missed spoon for a few seconds after the level's end.
  const std::string png = (dir / "combo.png").string();
  run = RunGame({"--autoplay", "--online", "--seed", "7", "--level", "1031", "--after-end", "3", "--snapshot", png,
                 "--data", DataDir()},
                std::chrono::seconds(300));
  // COMBO_RUN_SNAPSHOT_DIR keeps the picture for a person to look at.
  if (const char* keep = std::getenv("COMBO_RUN_SNAPSHOT_DIR")) {
    std::error_code ec;
    std::filesystem::copy_file(png, std::filesystem::path(keep) / "combo.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  ASSERT_EQ(run.status, 0) << run.output;
  // Seed 7's best combo in level 1031 stays below its target of 10.
  ASSERT_NE(run.output.find("autoplay: level 1031 won"), std::string::npos) << run.output;
  const auto profiles = ServerProfiles();
  ASSERT_EQ(profiles.size(), 1u) << run.output;
  const Json save = Json::parse(profiles.front(), nullptr, false);
  const Json* record = nullptr;
  try {
    record = &save.at("StorageCook").at("activityDataNew").at("activityComboMaster").at("Activity_combo-master-sample");
  } catch (const Json::exception&) {
  }
  ASSERT_NE(record, nullptr) << profiles.front().substr(0, 3000);
  EXPECT_EQ(record->value("spoonCount", 99u), 0u);
  const auto colours = e2e::SnapshotColours(png);
  ASSERT_TRUE(colours.has_value()) << run.output;
  EXPECT_GT(*colours, 20u);
}

}  // namespace

}  // namespace combo_master_run_test
