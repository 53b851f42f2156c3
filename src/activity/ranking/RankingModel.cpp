/*
 * Fetches leaderboards from the server, keeps them in memory by activity id and rank, and sends
 * the player's score. A successful list reply goes through ParseRankingListServerData before the
 * caller's callback runs, so the callback can already read the new table with GetLeaderboardEntry.
 * Submitting a score leaves the stored table alone; a new fetch is needed to see its effect. The
 * Facebook getters read the common storage on each call and cache nothing.
 */
#include "activity/ranking/RankingModel.h"

#include <utility>

#include "engine/Object.h"
#include "protocol/leaderboard_api.proto.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "net/MessageText.h"
#include "sdk/DebugUtil.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::DebugUtil;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

}  // namespace

void RankingModel::RequestActivityRankingListFromServer(const std::string& activityId,
                                                        std::function<void()> onSuccess,
                                                        std::function<void()> onFailure) {
  P::CListLeaderboard request;
  request.set_leaderboard_id(activityId);
  request.set_offset(0);
  request.set_count(kListCount);
  request.set_desc(false);
  engine::Ref<RankingModel> self(this);
  APIManager::Instance()->Send<P::CListLeaderboard, P::SListLeaderboard>(
      request,
      [self, activityId, onSuccess](const P::SListLeaderboard& reply) {
        // If the model is gone when the reply arrives, nothing is stored, but onSuccess still
        // runs.
        if (RankingModel* model = self.Get()) {
          model->ParseRankingListServerData(activityId, reply);
          model->MappingRobotAvatar(activityId);
        }
        if (onSuccess) onSuccess();
      },
      [onFailure](P::ErrorCode code, const std::string& text, const P::SListLeaderboard* reply) {
        // The caller is told before the warning is logged; reply may be null here, so its text is
        // optional.
        if (onFailure) onFailure();
        DebugUtil::LogWarning("RequestActivityRankingListFromServer error, error code : {0}, string : {1}, message : {2}",
                              P::EnumValueText(code), text, reply ? CorvaneKit::Network::API::MessageText(*reply) : "");
      });
}

void RankingModel::ParseRankingListServerData(const std::string& activityId, const P::SListLeaderboard& data) {
  rankList.erase(activityId);
  std::map<int, LeaderboardEntry> table;
  for (const LeaderboardEntry& entry : data.leaderboard_entries())
    table.emplace(static_cast<int>(static_cast<int32_t>(entry.rank())), entry);  // the first of a rank wins
  // Assignment, unlike emplace above, overwrites, so the player's own entry takes key -1 whatever
  // the list held there. Ranks 1, 2, 2 plus an own entry give the keys -1, 1 and 2. Without an own
  // entry, looking up kSelfRank normally finds nothing.
  if (data.has_me()) table[kSelfRank] = data.me();
  rankList[activityId] = std::move(table);
}

// The pointer leads into the stored table. The next successful fetch for the same activity erases
// that table, so use the entry at once or copy it.
const RankingModel::LeaderboardEntry* RankingModel::GetLeaderboardEntry(const std::string& activityId,
                                                                        int rank) const {
  auto board = rankList.find(activityId);
  if (board == rankList.end()) return nullptr;
  auto entry = board->second.find(rank);
  return entry == board->second.end() ? nullptr : &entry->second;
}

void RankingModel::CommitRankScore(const std::string& activityId, int score, const std::string& /*name*/,
                                   std::function<void()> onSuccess, std::function<void()> onFailure) {
  P::CUpdateLeaderboard request;
  request.set_leaderboard_id(activityId);
  request.set_score(std::to_string(score));
  APIManager::Instance()->Send<P::CUpdateLeaderboard, P::SUpdateLeaderboard>(
      request,
      [onSuccess](const P::SUpdateLeaderboard&) {
        if (onSuccess) onSuccess();
      },
      [onFailure](P::ErrorCode code, const std::string& text, const P::SUpdateLeaderboard* reply) {
        if (onFailure) onFailure();
        DebugUtil::LogWarning("CommitRankScore error, error code : {0}, string : {1}, message : {2}",
                              P::EnumValueText(code), text, reply ? CorvaneKit::Network::API::MessageText(*reply) : "");
      });
}

std::string RankingModel::GetSelfFacebookId() const {
  // Storage that is not loaded yields an empty string, here and for the name.
  auto* common = StorageManager::LoadedStorage<StorageCommon>();
  return common ? common->FacebookId() : std::string();
}

std::string RankingModel::GetSelfFacebookName() const {
  auto* common = StorageManager::LoadedStorage<StorageCommon>();
  return common ? common->FacebookName() : std::string();
}

// An id without a mapping gives 0, and the lookup adds no entry.
int RankingModel::GetRobotAvatar(int robotId) const {
  auto found = RobotAvatarDict.find(robotId);
  return found == RobotAvatarDict.end() ? 0 : found->second;
}

}  // namespace Corvane
