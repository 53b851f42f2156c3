// The league's tables: lookups, table order, repeated ids, the live time and
// the shipped sample file; the shared opponent name table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "LeagueFixture.h"
#include "activity/league/LeadBoardDefine.h"
#include "config/OpponentNames.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace leaguetest {
namespace {

using Corvane::OpponentNames;

// Keeps the rows' own order, so a comparison with a literal list checks the order of a lookup as
// well as its members.
std::vector<int> Ids(const auto& rows) {
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r->Id());
  return ids;
}

// The expected values come from Tables() in the fixture, which SetUp() has loaded before the body
// runs.
TEST_F(LeagueTest, LookupsFollowTheTables) {
  auto& t = *LeaderBoardConfigManager::Instance();
  EXPECT_TRUE(t.IsLoaded());
  // The given set is included: 1 yields the three tasks of set 1, and 3 yields these plus 21 of
  // set 2 and 31 of set 3. GetTaskConfigs(2) below takes the one set alone.
  EXPECT_EQ(Ids(t.GetTaskConfigsBefore(1)), (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(Ids(t.GetTaskConfigsBefore(3)), (std::vector<int>{11, 12, 13, 21, 31}));
  EXPECT_EQ(Ids(t.GetTaskConfigs(2)), (std::vector<int>{21}));
  // An id without rows gives an empty list, while an unknown task id gives a null pointer, so
  // callers of the two lookups have different cases to handle.
  EXPECT_TRUE(t.GetPhaseDataConfig(9).empty());
  EXPECT_EQ(t.GetPhaseDataConfig(1).size(), 3u);
  EXPECT_EQ(t.GetTaskConfigByTaskID(99), nullptr);
  // Only the first league record counts.
  EXPECT_EQ(t.ActivityConfig->UnlockLevel(), 1011);
  // The table holds seconds and the call answers milliseconds: 5 days are 432,000 seconds, hence
  // 432,000,000.
  EXPECT_EQ(t.LiveTimeMs(), 5LL * 86400 * 1000);
}

// The ids 7, 3, 5 are unsorted on purpose. A container sorted by id would walk 3, 5, 7 and fail
// here.
TEST_F(LeagueTest, PhasesKeepTableOrderAndRepeatedIdsAreSkipped) {
  Json file = Tables();
  file["listconfig"] = Json::array({{{"Id", 7}, {"Schedule", 0}},
                                    {{"Id", 3}, {"Schedule", 10}},
                                    {{"Id", 7}, {"Schedule", 99}},
                                    {{"Id", 5}, {"Schedule", 20}}});
  // Repeats task 11 with a count of 9 where the first row has 500, so the later check on Count()
  // tells which of the two rows was kept.
  file["task"].push_back(Task(11, 3, 1, 9, "ADD_KEY"));
  testsupport::CapturingLogHandler* logs = nullptr;
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  // The raw pointer is for reading the log afterwards. The local shared pointer keeps the handler
  // alive after SetHandler(nullptr) has detached it, so the checks at the end may still use it.
  logs = handler.get();
  engine::Debug::SetHandler(handler);
  auto& t = *LeaderBoardConfigManager::Instance();
  t.InitFromJson(file);
  engine::Debug::SetHandler(nullptr);
  std::vector<int> walked;
  for (const auto& [id, row] : t.DicListConfigs) walked.push_back(id);
  EXPECT_EQ(walked, (std::vector<int>{7, 3, 5}));
  EXPECT_EQ(t.GetListConfig(7)->Schedule(), 0);  // the first row of a repeated id wins
  EXPECT_EQ(t.GetTaskConfigByTaskID(11)->Count(), 500);
  EXPECT_TRUE(t.RewardConfigs.has_value());  // loading went on past the repeats
  EXPECT_TRUE(logs->Contains("listconfig repeats Id 7"));
  EXPECT_TRUE(logs->Contains("task repeats Id 11"));
}

// 2,000,000,000 seconds still fit a signed 32-bit int, whose top is 2,147,483,647, but the product
// with 1000 does not. The widening therefore has to come before the multiplication.
TEST_F(LeagueTest, LiveTimeIsWorkedOutIn64Bits) {
  Json file = Tables();
  file["activityconfig"][0]["LiveTime"] = 2'000'000'000;  // x 1000 leaves 32 bits
  auto& t = *LeaderBoardConfigManager::Instance();
  t.InitFromJson(file);
  EXPECT_EQ(t.LiveTimeMs(), 2'000'000'000LL * 1000);
  // A negative live time counts as zero, not as a negative span.
  file["activityconfig"][0]["LiveTime"] = -5;
  t.InitFromJson(file);
  EXPECT_EQ(t.LiveTimeMs(), 0);
}

// Tells two cases apart: a section that is absent yields no list at all, while one that is present
// but empty yields an empty list. The absent one is enough to leave the tables unloaded.
TEST_F(LeagueTest, MissingSectionGivesNoListAndTheLeagueStaysClosed) {
  Json file = Tables();
  file.erase("reward");
  file["data"] = Json::array();
  EXPECT_FALSE(LeaderBoardConfigManager::PraseJson<Corvane::Config::LeaderBoardRewardConfig>(file, "reward"));
  auto empty = LeaderBoardConfigManager::PraseJson<Corvane::Config::LeaderBoardDataConfig>(file, "data");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  auto& t = *LeaderBoardConfigManager::Instance();
  // SetUp() had already loaded complete tables, so this also shows that a second load replaces the
  // earlier loaded state instead of leaving it standing.
  t.InitFromJson(file);
  EXPECT_FALSE(t.IsLoaded());
  // The save's level 1031 lies inside the band, so the refusal comes from the tables, and the
  // record must not be stamped as joined.
  EXPECT_FALSE(League().CanJoinGame());
  EXPECT_TRUE(Record().InvolvedInActivityID().empty());
}

TEST_F(LeagueTest, SampleFileHoldsABandWithLevel1031) {
  auto& t = *LeaderBoardConfigManager::Instance();
  // Replaces the fixture's tables with those that InitConfigs() loads by itself.
  t.InitConfigs();
  ASSERT_TRUE(t.IsLoaded());
  EXPECT_LE(t.ActivityConfig->UnlockLevel(), 1031);
  EXPECT_GE(t.ActivityConfig->LimitLevel(), 1031);
  EXPECT_EQ(t.RewardConfigs->size(), 3u);  // the task page has three boxes
  // Consecutive phase ids, opponents from the highest score down.
  int previous = 0;
  for (const auto& [id, row] : t.DicListConfigs) {
    if (previous) {
      EXPECT_EQ(id, previous + 1);
    }
    previous = id;
    const auto rows = t.GetPhaseDataConfig(id);
    // The comparison is strict, so opponents with equal scores may stand next to each other.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                               [](const auto& a, const auto& b) { return a->GuestNumber() > b->GuestNumber(); }));
  }
}

// Names a feature drew are gone for the rest of the world; every reset
// (a new test, a new run of the game) starts from the whole table again.
TEST(OpponentNamesTest, EveryWorldResetPutsTheWholeTableBack) {
  for (int world = 0; world < 3; ++world) {
    SCOPED_TRACE(world);
    // Players() hands out the shared list itself. Erasing ten entries leaves 147, and without the
    // refill the next round would start from the shortened list.
    auto& players = OpponentNames::Players();
    players.erase(players.begin(), players.begin() + 10);
    engine::World::Reset();
    EXPECT_EQ(OpponentNames::Players().size(), 157u);
  }
}

TEST(OpponentNamesTest, TableHasTheSharedForm) {
  const auto& players = OpponentNames::Players();
  ASSERT_EQ(players.size(), 157u);
  std::set<std::string> names;
  int threeWords = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::string& entry = players[i];
    // The gender is the text ahead of the first separator. The table is ordered by it: 72 female
    // entries, then 85 male ones.
    const std::string gender = entry.substr(0, entry.find(OpponentNames::playerSplit));
    EXPECT_EQ(gender, i < 72 ? "female" : "male") << entry;
    const std::string name = OpponentNames::DisplayName(entry);
    EXPECT_EQ(std::count(entry.begin(), entry.end(), ','), 1) << entry;
    EXPECT_GE(name.size(), 7u) << entry;
    EXPECT_LE(name.size(), 18u) << entry;
    // Two spaces mean a name of three words.
    if (std::count(name.begin(), name.end(), ' ') == 2) ++threeWords;
    names.insert(name);
  }
  // The set drops duplicates, so 157 names left means that no display name occurs twice.
  EXPECT_EQ(names.size(), 157u);
  EXPECT_EQ(threeWords, 5);
  EXPECT_EQ(&OpponentNames::Players(), &players);  // one process-wide list
}

// Every layout the league's constants name is shipped, and its name table is
// the express race's own list.
TEST(LeadBoardDefineTest, LayoutPathsNameShippedLayoutsAndTheNameTableIsShared) {
  using D = Corvane::LeadBoardDefine;
  const std::filesystem::path ui = std::filesystem::path(build_paths::ResourcesDir()) / "UI";
  // Window paths are under "UI/"; widget and cell paths carry it themselves.
  for (const char* window : {D::PREFAB_MAIN_UI, D::PREFAB_HELP_UI, D::PATH_ACTIVITY_WIN_DISCONTINUEWARNING,
                             D::PATH_ACTIVITY_WIN_PROMOTIONNOTICE, D::PATH_ACTIVITY_WIN_CHAMPIONNOTICE,
                             D::PATH_ACTIVITY_WIN_RANKFLY})
    EXPECT_TRUE(std::filesystem::is_regular_file(ui / (std::string(window) + ".json"))) << window;
  for (const char* widget : {D::PREFAB_MAINUI_ICONBUTTON, D::PREFAB_LEAGUE_UI, D::PREFAB_EMPTYPLAYERCELL_UI,
                             D::PREFAB_TASK_UI, D::PREFAB_LEADERBOARDTAG_UI, D::PATH_ACTIVITY_ICON,
                             D::PATH_ACTIVITY_GAMEUI, D::PATH_ACTIVITY_FLOATINGOBJECT})
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(build_paths::ResourcesDir()) /
                                                 (std::string(widget) + ".json")))
        << widget;
  // Addresses are compared, not contents: a copy with equal entries would fail, because names
  // erased from one list would still be in the other.
  EXPECT_EQ(&D::PlayerNames(), &OpponentNames::Players());
  EXPECT_EQ(&D::playerSplit, &OpponentNames::playerSplit);
}

}  // namespace
}  // namespace leaguetest
