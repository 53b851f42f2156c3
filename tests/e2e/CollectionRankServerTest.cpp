// The server-kept event leaderboard in this process, against the loopback
// game server: the player's score is committed as sent, and a fetch stores
// the top 100 entries and the player's own.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LoopbackLobbyFixture.h"
#include "activity/ranking/RankingModel.h"
#include "game_server/GameServer.h"
#include "game_server/Leaderboards.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace collection_rank_server_test {
using namespace Corvane;

namespace {

class CollectionRankServerTest : public e2e::LoopbackLobbyFixture {
 protected:
  CollectionRankServerTest() : LoopbackLobbyFixture("collectrank", "collectrank-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // An ASSERT that fails in the base SetUp only returns from that function, so the check here
    // keeps Login from running on a half-built fixture.
    if (HasFatalFailure()) return;
    Login();
  }
};

TEST_F(CollectionRankServerTest, TheRankingListCommitsTheScoreAndFetchesTheTopHundredAndMe) {
  const std::string board = "9001";
  // 130 rivals score 10, 20, up to 1300: more than the hundred a fetch keeps, and none equal to
  // 1234, so the player's place has no tie.
  for (int i = 1; i <= 130; ++i)
    Loopback::Leaderboards::Put(server->Data(), board, "robot" + std::to_string(i), static_cast<uint64_t>(10 * i), 0);

  RankingModel& model = *RankingModel::Instance();
  // Empty means no callback has run yet; true or false tells which one did, so the wait below ends
  // on failure as well as on success.
  std::optional<bool> committed;
  model.CommitRankScore(board, 1234, "ignored", [&] { committed = true; }, [&] { committed = false; });
  ASSERT_TRUE(StepUntil([&] { return committed.has_value(); }));
  ASSERT_EQ(committed, true);
  const auto rows = Loopback::Leaderboards::Ranked(server->Data(), board);
  auto* common = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
  ASSERT_NE(common, nullptr);
  const std::string me = std::to_string(common->PlayerId());
  // Stays empty when no row carries the player's id, so a missing row fails the comparison below
  // instead of passing as a score of zero.
  std::optional<uint64_t> stored;
  for (const auto& row : rows)
    if (row.entryId == me) stored = row.score;
  EXPECT_EQ(stored, 1234u) << "the score text is stored as sent";

  std::optional<bool> fetched;
  model.RequestActivityRankingListFromServer(board, [&] { fetched = true; }, [&] { fetched = false; });
  ASSERT_TRUE(StepUntil([&] { return fetched.has_value(); }));
  ASSERT_EQ(fetched, true);
  // At eighth place the player is already among the hundred, so the extra entry is the own row,
  // kept separately under kSelfRank.
  ASSERT_EQ(model.RankList().at(board).size(), 101u) << "100 entries and me";
  ASSERT_NE(model.GetLeaderboardEntry(board, 1), nullptr);
  EXPECT_EQ(model.GetLeaderboardEntry(board, 1)->score(), 1300u);
  ASSERT_NE(model.GetLeaderboardEntry(board, RankingModel::kSelfRank), nullptr);
  EXPECT_EQ(model.GetLeaderboardEntry(board, RankingModel::kSelfRank)->leaderboard_entry_id(), me);
  // Seven rivals (1300, 1290, 1280, 1270, 1260, 1250, 1240) beat 1234, which makes the rank 8.
  EXPECT_EQ(model.GetLeaderboardEntry(board, RankingModel::kSelfRank)->rank(), 8u) << "1300..1240 stand above 1234";

  // A fetch that fails (no board id) leaves the stored table.
  fetched.reset();
  model.RequestActivityRankingListFromServer("", [&] { fetched = true; }, [&] { fetched = false; });
  // The reset above matters here: with the first fetch's true still held, this wait would end
  // before the second request had answered.
  ASSERT_TRUE(StepUntil([&] { return fetched.has_value(); }));
  EXPECT_EQ(fetched, false);
  EXPECT_EQ(model.RankList().at(board).size(), 101u);
}

}  // namespace

}  // namespace collection_rank_server_test
