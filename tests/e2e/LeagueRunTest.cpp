// End to end against the loopback game server: won levels that reach the
// league's band make the save join the league (the levels after joining are
// won as before), and the lobby's league button opens
// the league's window with real texts.
#include <gtest/gtest.h>

#include <string>

#include "GameServerProcess.h"

namespace league_run_test {

namespace {

class LeagueRunTest : public e2e::GameServerProcessTest {
 protected:
  LeagueRunTest() : GameServerProcessTest("league_run") {}
};

TEST_F(LeagueRunTest, AWonLevelInTheBandJoinsAndTheLobbyButtonOpensTheLeague) {
  const Run levels = RunGame({"--data", DataDir(), "--autoplay", "--levels", "1011-1031", "--seed", "7"});
  ASSERT_EQ(levels.status, 0) << levels.output;
  ASSERT_NE(levels.output.find("autoplay: level 1031 won"), std::string::npos) << levels.output;

  const Run lobby = RunGame({"--data", DataDir(), "--tap-button", "Leaderboard"});
  ASSERT_EQ(lobby.status, 0) << lobby.output;
  const auto opened = lobby.output.find("tap-button: Leaderboard opened ");
  ASSERT_NE(opened, std::string::npos) << lobby.output;
  const std::string rest = lobby.output.substr(opened);
  EXPECT_NE(rest.find("Activities/Leaderboard/"), std::string::npos) << rest;
  EXPECT_EQ(rest.find("&key."), std::string::npos) << rest;
}

}  // namespace

}  // namespace league_run_test
