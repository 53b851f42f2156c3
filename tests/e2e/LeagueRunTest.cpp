// End to end against the loopback game server: a won level in the league's
// band makes the save join the league, and the lobby's league button opens
// the league's window with real texts.
#include <gtest/gtest.h>

#include <string>

#include "GameServerProcess.h"

namespace {

class LeagueRunTest : public e2e::GameServerProcessTest {
 protected:
  LeagueRunTest() : GameServerProcessTest("league_run") {}
};

TEST_F(LeagueRunTest, AWonLevelInTheBandJoinsAndTheLobbyButtonOpensTheLeague) {
  const Run level = RunGame({"--data", DataDir(), "--autoplay", "--level", "1031"});
  ASSERT_EQ(level.status, 0) << level.output;
  ASSERT_NE(level.output.find("autoplay: level 1031 "), std::string::npos) << level.output;

  const Run lobby = RunGame({"--data", DataDir(), "--tap-button", "Leaderboard"});
  ASSERT_EQ(lobby.status, 0) << lobby.output;
  const auto opened = lobby.output.find("tap-button: Leaderboard opened ");
  ASSERT_NE(opened, std::string::npos) << lobby.output;
  const std::string rest = lobby.output.substr(opened);
  EXPECT_NE(rest.find("Activities/Leaderboard/"), std::string::npos) << rest;
  EXPECT_EQ(rest.find("&key."), std::string::npos) << rest;
}

}  // namespace
