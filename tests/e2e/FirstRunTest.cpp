// A first run as a new player meets it, through the game executable: the
// consent window over the loading screen with its texts, agreeing with a tap,
// one device per data folder, and the last progress on the server at exit.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "GameServerProcess.h"
#include "SnapshotCheck.h"

namespace first_run_test {

namespace {

class FirstRunTest : public e2e::GameServerProcessTest {
 protected:
  FirstRunTest() : GameServerProcessTest("first_run") {}

  std::string Folder(const std::string& name) const { return (dir / name).string(); }

  // The versions the server holds of each player's profile.
  std::vector<std::int64_t> ServerVersions() const {
    std::vector<std::int64_t> versions;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ServerDatabase().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 10000);
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT version FROM profiles", -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW) versions.push_back(sqlite3_column_int64(statement, 0));
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return versions;
  }
};

std::string Line(const std::string& output, const std::string& marker) {
  const auto at = output.find(marker);
  if (at == std::string::npos) return {};
  return output.substr(at + marker.size(), output.find('\n', at) - at - marker.size());
}

std::string DeviceId(const std::string& folder) {
  std::ifstream in(folder + "/device_id");
  std::string id;
  std::getline(in, id);
  return id;
}

// The consent window is drawn over the loading cover with its own texts, and
// the bar shows its localized text; the sequence waits (no tables load).
TEST_F(FirstRunTest, TheConsentWindowShowsOverTheLoadingScreenWithItsTexts) {
  const std::filesystem::path png = dir / "first.png";
  const Run run = RunGame({"--offline", "--data", Folder("new"), "--seconds", "8", "--snapshot", png.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string texts = Line(run.output, "screen texts: ");
  for (const char* shown : {"Privacy Policy", "Agree", "Read the privacy policy", "Loading "})
    EXPECT_NE(texts.find(shown), std::string::npos) << shown << " in " << texts;
  EXPECT_EQ(texts.find("UI_"), std::string::npos) << texts;
  EXPECT_EQ(texts.find("&key."), std::string::npos) << texts;
  EXPECT_NE(run.output.find("0 config tables"), std::string::npos) << run.output;
  // The consent panel's own colour shows, so it is not under the cover (the
  // painted panel shades from light to dark around it).
  const auto panel = e2e::SnapshotColourShare(png, 0xF3E2C0, 20);
  ASSERT_TRUE(panel.has_value());
  EXPECT_GT(*panel, 0.1) << run.output;
}

// A tap on Agree (through the engine's input) lets the loading go on to the
// login screen and the map; the next start asks no more.
TEST_F(FirstRunTest, ATapOnAgreeReachesTheLoginScreenAndConsentIsAskedOnce) {
  const std::string data = Folder("agree");
  const std::vector<std::string> args{"--offline",  "--data",     data, "--world",
                                      "--snapshot", Folder("map.png"), "--seconds", "240"};
  const Run first = RunGame(args, std::chrono::seconds(250));
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("agreeing to the privacy policy"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("scene state Login (LoginScene)"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("showing the world map"), std::string::npos) << first.output;

  const Run again = RunGame(args, std::chrono::seconds(250));
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(again.output.find("agreeing to the privacy policy"), std::string::npos) << again.output;
  EXPECT_NE(again.output.find("showing the world map"), std::string::npos) << again.output;
}

// Two installations on one machine are two devices, so two players.
TEST_F(FirstRunTest, TwoDataFoldersLogInAsTwoPlayers) {
  for (const char* name : {"first", "second"}) {
    const Run run = RunGame({"--autoplay", "--online", "--level", "1011", "--data", Folder(name)},
                            std::chrono::seconds(150));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("account logged in"), std::string::npos) << run.output;
  }
  EXPECT_FALSE(DeviceId(Folder("first")).empty());
  EXPECT_NE(DeviceId(Folder("first")), DeviceId(Folder("second")));
  EXPECT_EQ(ServerVersions().size(), 2u);
}

// A run that ends by its time while logged in leaves its last save on the server.
TEST_F(FirstRunTest, AtExitTheServerHoldsTheLastSave) {
  const Run run = RunGame({"--play", "--data", Folder("timed"), "--seconds", "30"}, std::chrono::seconds(120));
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_NE(run.output.find("account logged in"), std::string::npos) << run.output;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(run.output, m, std::regex("save version ([0-9]+), server holds ([0-9]+)"))) << run.output;
  EXPECT_EQ(m[1].str(), m[2].str()) << run.output;
  EXPECT_NE(run.output.find("at quit: the server holds save version " + m[1].str()), std::string::npos) << run.output;
  const auto versions = ServerVersions();
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(std::to_string(versions.front()), m[1].str());
}

}  // namespace

}  // namespace first_run_test
