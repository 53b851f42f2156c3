// The server-kept event leaderboard: how a reply is stored and looked up.
#include <gtest/gtest.h>

#include "activity/ranking/RankingModel.h"
#include "protocol/leaderboard_api.proto.h"
#include "support/engine/WorldTest.h"

namespace rankingtest {
namespace {

using namespace Corvane;
namespace P = CorvaneKit::Network::API::Protocol;

// Builds leaderboard replies by hand, feeds them to the shared ranking model and looks the entries
// up by board id and rank. Rank n gets the id tag plus n and the score 1000 - n, so a looked-up
// entry shows which reply and place it came from, and a meRank of 0 leaves the player's own entry
// out. The model keeps its boards from one reply to the next, so the order of the calls matters.
P::SListLeaderboard RankedReply(int first, int last, const std::string& tag, int meRank = 0) {
  P::SListLeaderboard reply;
  for (int rank = first; rank <= last; ++rank) {
    auto* e = reply.add_leaderboard_entries();
    e->set_rank(static_cast<uint64_t>(rank));
    e->set_leaderboard_entry_id(tag + std::to_string(rank));
    e->set_score(static_cast<uint64_t>(1000 - rank));
  }
  if (meRank) {
    reply.mutable_me()->set_rank(static_cast<uint64_t>(meRank));
    reply.mutable_me()->set_leaderboard_entry_id("me");
  }
  return reply;
}

class RankingModelTest : public testsupport::WorldTest {};

TEST_F(RankingModelTest, AReplyStoresItsRanksAndMeAndReplacesTheEarlierTable) {
  RankingModel& model = *RankingModel::Instance();
  EXPECT_EQ(model.GetLeaderboardEntry("a1", 1), nullptr) << "never fetched";

  model.ParseRankingListServerData("a1", RankedReply(1, 100, "x", 250));
  // The 100 ranks and the player's own entry share one table, which makes 101. Rank 101 is still
  // not found below, because the own entry sits under kSelfRank and keeps its real rank, 250,
  // inside.
  ASSERT_EQ(model.RankList().at("a1").size(), 101u);
  ASSERT_NE(model.GetLeaderboardEntry("a1", 100), nullptr);
  EXPECT_EQ(model.GetLeaderboardEntry("a1", 100)->leaderboard_entry_id(), "x100");
  ASSERT_NE(model.GetLeaderboardEntry("a1", RankingModel::kSelfRank), nullptr);
  EXPECT_EQ(model.GetLeaderboardEntry("a1", RankingModel::kSelfRank)->rank(), 250u);
  EXPECT_EQ(model.GetLeaderboardEntry("a1", 101), nullptr);

  // A repeated rank keeps the first entry; no "me" leaves none.
  P::SListLeaderboard repeated = RankedReply(1, 3, "y");
  auto* dup = repeated.add_leaderboard_entries();
  // Rank 2 is already taken by "y2", so this later entry is dropped and the table stays at 3.
  dup->set_rank(2);
  dup->set_leaderboard_entry_id("late");
  model.ParseRankingListServerData("a1", repeated);
  EXPECT_EQ(model.RankList().at("a1").size(), 3u) << "the second reply replaces the first";
  EXPECT_EQ(model.GetLeaderboardEntry("a1", 2)->leaderboard_entry_id(), "y2");
  EXPECT_EQ(model.GetLeaderboardEntry("a1", RankingModel::kSelfRank), nullptr);

  model.ParseRankingListServerData("a2", RankedReply(1, 1, "z"));
  EXPECT_EQ(model.RankList().at("a1").size(), 3u) << "boards of other ids stay";
  EXPECT_EQ(model.GetRobotAvatar(5), 0);
}

}  // namespace
}  // namespace rankingtest
