#pragma once
// A leaderboard the game server keeps for an event: the top 100 entries of
// the board named by an activity id, the player's own entry (rank -1), and
// the player's score sent to it. A fetched table replaces the earlier one of
// the same activity id; a failed fetch leaves it as it was. Entries of a
// repeated rank keep the first. Main thread only; replies arrive there.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Singleton.h"
#include "protocol/leaderboard_common.proto.h"

// Protocol messages, declared at the top level (no schema package).
class SListLeaderboard;
namespace CorvaneKit::Network::API::Protocol {
using ::SListLeaderboard;
}  // namespace CorvaneKit::Network::API::Protocol

namespace Corvane {

class RankingModel : public Manager<RankingModel> {
 public:
  using LeaderboardEntry = CorvaneKit::Network::API::Protocol::LeaderboardEntry;
  static constexpr int kSelfRank = -1;
  static constexpr uint32_t kListCount = 100;

  void RequestActivityRankingListFromServer(const std::string& activityId, std::function<void()> onSuccess = {},
                                            std::function<void()> onFailure = {});
  void ParseRankingListServerData(const std::string& activityId,
                                  const CorvaneKit::Network::API::Protocol::SListLeaderboard& data);
  // nullptr for an activity never fetched or a rank not in its table.
  const LeaderboardEntry* GetLeaderboardEntry(const std::string& activityId, int rank) const;
  // Sends the score as decimal text; the name is not sent.
  void CommitRankScore(const std::string& activityId, int score, const std::string& name,
                       std::function<void()> onSuccess = {}, std::function<void()> onFailure = {});

  std::string GetSelfFacebookId() const;
  std::string GetSelfFacebookName() const;
  void MappingRobotAvatar(const std::string& /*activityId*/) {}
  int GetRobotAvatar(int robotId) const;

  // Activity id -> rank -> entry.
  const std::map<std::string, std::map<int, LeaderboardEntry>>& RankList() const { return rankList; }

 private:
  std::map<std::string, std::map<int, LeaderboardEntry>> rankList;
  std::map<int, int> RobotAvatarDict;
};

}  // namespace Corvane
