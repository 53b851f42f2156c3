// `game --autoplay --online` against the loopback game server: the robot's
// run of levels plays logged in, and when it ends the server's profile holds
// the progress (read from the server's database).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GameServerProcess.h"

namespace online_autoplay_test {

namespace {

using Json = nlohmann::json;

class OnlineAutoplayTest : public e2e::GameServerProcessTest {
 protected:
  OnlineAutoplayTest() : GameServerProcessTest("online_autoplay") {}
};

// Whether the save map records `levelId` of map 1 as won.
bool Won(const Json& save, int levelId) {
  // Each at() throws if its step of the path is missing or is not an object. A save without any
  // results for the map therefore counts as not won instead of ending the test with an exception.
  const Json* results = nullptr;
  try {
    results = &save.at("StorageCook").at("upgradeData").at("mapUpgradeData").at("1").at("levelResults");
  } catch (const Json::exception&) {
    return false;
  }
  // The results are keyed by the level id as text, so 1011 is looked up as "1011". The entry has
  // to be an object before value() may be called on it, and a missing success field counts as
  // false.
  const auto it = results->find(std::to_string(levelId));
  return it != results->end() && it->is_object() && it->value("success", false);
}

TEST_F(OnlineAutoplayTest, ARunOfLevelsLeavesItsProgressOnTheServer) {
  const Run run = RunGame({"--autoplay", "--online", "--levels", "1011-1013", "--data", DataDir()}, std::chrono::seconds(110));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("account logged in"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("autoplay: 3 of the levels from 1011 to 1013 won and recorded"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("autoplay: the server holds save version "), std::string::npos) << run.output;

  // The profiles are read after the game's process has ended, so they show what really reached the
  // server. One player must leave exactly one profile.
  const auto profiles = ServerProfiles();
  ASSERT_EQ(profiles.size(), 1u) << run.output;
  // With exceptions turned off, broken text gives a discarded value, which the next line turns
  // into a plain test failure.
  const Json save = Json::parse(profiles.front(), nullptr, false);
  ASSERT_FALSE(save.is_discarded());
  // The highest level must be the last of the range, and the loop after it checks each level
  // separately, since the highest one alone would not reveal a gap.
  EXPECT_EQ(save["StorageCook"].value("maxLevel", 0), 1013) << profiles.front().substr(0, 2000);
  for (int level : {1011, 1012, 1013}) EXPECT_TRUE(Won(save, level)) << level;
}

TEST_F(OnlineAutoplayTest, OneLevelPlaysLoggedInAndTheServerHoldsTheSave) {
  const Run run = RunGame({"--autoplay", "--online", "--level", "1011", "--data", DataDir()}, std::chrono::seconds(110));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("account logged in"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("autoplay: level 1011 "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("autoplay: the server holds save version "), std::string::npos) << run.output;
  EXPECT_EQ(ServerProfiles().size(), 1u);
}

TEST_F(OnlineAutoplayTest, WithoutOnlineTheAutoplayStaysOffline) {
  const Run run = RunGame({"--autoplay", "--level", "1011", "--data", DataDir()}, std::chrono::seconds(110));
  ASSERT_EQ(run.status, 0) << run.output;
  // The same command without --online must neither log in nor leave a profile, although the server
  // is running.
  EXPECT_EQ(run.output.find("account logged in"), std::string::npos) << run.output;
  EXPECT_TRUE(ServerProfiles().empty());
}

}  // namespace

}  // namespace online_autoplay_test
