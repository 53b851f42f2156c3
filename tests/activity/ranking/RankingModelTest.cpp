// The server-kept event leaderboard: how a reply is stored and looked up, and
// what a failed request writes to the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountManager.h"
#include "activity/ranking/RankingModel.h"
#include "engine/Log.h"
#include "leaderboard_api.pb.h"
#include "net/MessageText.h"
#include "support/engine/WorldTest.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

namespace rankingtest {
namespace {

using namespace Corvane;
namespace P = CorvaneKit::Network::API::Protocol;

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
  ASSERT_EQ(model.RankList().at("a1").size(), 101u);
  ASSERT_NE(model.GetLeaderboardEntry("a1", 100), nullptr);
  EXPECT_EQ(model.GetLeaderboardEntry("a1", 100)->leaderboard_entry_id(), "x100");
  ASSERT_NE(model.GetLeaderboardEntry("a1", RankingModel::kSelfRank), nullptr);
  EXPECT_EQ(model.GetLeaderboardEntry("a1", RankingModel::kSelfRank)->rank(), 250u);
  EXPECT_EQ(model.GetLeaderboardEntry("a1", 101), nullptr);

  // A repeated rank keeps the first entry; no "me" leaves none.
  P::SListLeaderboard repeated = RankedReply(1, 3, "y");
  auto* dup = repeated.add_leaderboard_entries();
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

// A failed request logs the code in its text form and the fixed sentence in
// place of the reply: nothing of the reply's contents reaches the log.
class RankingModelFailureLogTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::UseApiServer(server);
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    P::SLogin login;
    login.set_token("token");
    login.set_refresh_token("refresh");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  testsupport::LoopbackApiServer server{"ranking-log-secret"};
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(RankingModelFailureLogTest, TheLogCarriesTheCodesTextFormAndNoReplyContents) {
  server.On("CListLeaderboard", [](const testsupport::ApiCall&) {
    P::SListLeaderboard reply = RankedReply(1, 2, "private-entry-", 7);
    auto answer = testsupport::ApiReply::With(reply);
    answer.errnoText = std::to_string(P::PROFILE_NOT_EXISTS_ERROR);
    return answer;
  });
  server.On("CUpdateLeaderboard", [](const testsupport::ApiCall&) {
    P::SUpdateLeaderboard reply;
    auto answer = testsupport::ApiReply::With(reply);
    answer.errnoText = std::to_string(P::TOKEN_EXPIRE_ERROR);
    return answer;
  });
  int failures = 0;
  RankingModel::Instance()->RequestActivityRankingListFromServer("a1", {}, [&] { ++failures; });
  ASSERT_TRUE(testsupport::SettleRequests());
  RankingModel::Instance()->CommitRankScore("a1", 10, "", {}, [&] { ++failures; });
  ASSERT_TRUE(testsupport::SettleRequests());
  ASSERT_EQ(failures, 2);

  std::string text;
  for (const auto& entry : log->entries) text += entry.second + "\n";
  EXPECT_NE(text.find("ProfileNotExistsError"), std::string::npos) << text;
  EXPECT_NE(text.find("TokenExpireError"), std::string::npos) << text;
  EXPECT_EQ(text.find("PROFILE_NOT_EXISTS_ERROR"), std::string::npos) << "schema names stay out of the log: " << text;
  EXPECT_EQ(text.find("private-entry-"), std::string::npos) << "reply contents stay out of the log: " << text;
  EXPECT_NE(text.find(CorvaneKit::Network::API::kMessageTextForm), std::string::npos) << text;
}

}  // namespace
}  // namespace rankingtest
