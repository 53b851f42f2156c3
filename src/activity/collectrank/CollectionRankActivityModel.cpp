/*
 * Runs the collection-rank event on one save record: it counts the player's points, moves robot
 * scores forward in time, sorts both into a leaderboard and pays stage and rank rewards. Server
 * data fills the configuration first; scores and claims then go through GetStorageActivityData.
 * GetRankList just copies and sorts stored scores, so the leaderboard and rank pop-ups call
 * BuildRankList before they open a window or read a rank. Claims mark the record before they grant
 * the reward.
 */
#include "activity/collectrank/CollectionRankActivityModel.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/collectrank/CollectChallengeWindows.h"
#include "analytics/RMBI.h"
#include "config/CommonUtilsTime.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookCollectionRankActivity;
using CorvaneKit::Storage::StorageManager;
using BI = RMBI::BiEventRM9;

constexpr int64_t kHourMs = 3'600'000;

// Takes milliseconds since the epoch, so the result is the UTC hour: 90,000,000 ms is 25 whole
// hours, and 25 % 24 gives 1.
int HourOfDay(int64_t ms) { return static_cast<int>((ms / kHourMs) % 24); }

// Keeps empty pieces, so n separators give n + 1 parts: "10##30" has three, and an empty text
// still gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// Reads the piece at position taskId, counted from 1, as a whole number: "10#20#30" with taskId 2
// gives 20. A position outside the list, an empty piece or a number too large for int gives
// nothing.
std::optional<int> PartAsInt(const std::string& text, char separator, int taskId) {
  if (text.empty() || taskId < 1) return std::nullopt;
  auto parts = Split(text, separator);
  if (taskId > static_cast<int>(parts.size())) return std::nullopt;
  const std::string& part = parts[static_cast<size_t>(taskId - 1)];
  int value = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // from_chars reports success for "20x" and stops at the x, so comparing `end` with the end of
  // the piece is what rejects such text.
  if (ec != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
  return value;
}

// The meaning of data1 and data2 depends on the action: stage and progress for POP_MAIN, rank and
// score for POP_RANK and POP_FINAL_REWARD.
void SendOps(const std::string& activityId, BI::OpsEventAction action, bool isAuto, const std::string& data1 = {},
             const std::string& data2 = {}) {
  BI::OpsEvent event;
  event.set_event_id(activityId);
  event.set_event_type(BI::OPS_EVENT_TYPE_COLLECTION_RANK);
  event.set_event_action(action);
  event.set_is_auto(isAuto);
  event.set_data1(data1);
  event.set_data2(data2);
  RMBI::SendEvent(event);
}

}  // namespace

void CollectionRankActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                     uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                     bool manualEnd, const std::string& configJson,
                                                     const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  // Must come before BuildRankList, which reads the robot behaviour table and may create the
  // record, whose robots are drawn from these tables.
  Config().InitConfigs(configJson);
  BuildRankList();
}

bool CollectionRankActivityModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened(false)) return false;
  auto row = Config().GetCollectionRankConfig();
  if (!row) return false;
  return ActivityModel::Instance()->CheckOpenType(row->OpenType(), row->OpenTypeParam(), "收集排行", true);
}

bool CollectionRankActivityModel::CheckCollectionType(CollectionRankCollectionType type) {
  if (!IsActivityOpened()) return false;
  auto row = Config().GetCollectionRankConfig();
  return row && row->CollectionType() == static_cast<int>(type);
}

std::optional<float> CollectionRankActivityModel::SmileRatio() {
  if (!CheckCollectionType(CollectionRankCollectionType::Smile)) return std::nullopt;
  // The row needs no null test, because CheckCollectionType returned true only after finding it.
  return Config().GetCollectionRankConfig()->CollectionSmileRatio;
}

// Installs the robot source before asking for the record, because a new record may draw its robots
// at once. The source lives in a shared instance, so each call that passes the first check sets it
// again. An empty ActivityId gives null too.
std::shared_ptr<StorageCookCollectionRankActivity> CollectionRankActivityModel::GetStorageActivityData() {
  auto* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook || ActivityId.empty()) return nullptr;
  // What a new record draws its robots from: this instance's tables.
  CorvaneKit::Storage::ActivityRecordSources::Instance().collectionRankRivals = [this](const std::string& id)
      -> std::optional<CorvaneKit::Storage::ActivityRecordSources::CollectionRankRivals> {
    // The source is shared, so a request for another activity's id gets nothing rather than this
    // event's robots.
    if (id != ActivityId) return std::nullopt;
    CorvaneKit::Storage::ActivityRecordSources::CollectionRankRivals rivals;
    // drawUserIds below captures this number by value, so the draw does not depend on this local
    // struct after it is returned.
    rivals.robotRowCount = static_cast<int>(Config().CollectionRankRobotConfigs.size());
    for (const auto& row : Config().CollectionRankRobotBehaviorConfigs)
      rivals.behaviours.push_back({row->Id(), row->Number(), row->Default()});
    rivals.startTime = StartTime;
    // The robots' row numbers: total distinct numbers of 1..count in the
    // order drawn (the shared helper, which reseeds the engine's generator
    // from the clock before each draw). More robots than rows draw nothing.
    rivals.drawUserIds = [count = rivals.robotRowCount](int total) {
      std::vector<int> ids;
      if (total < 0 || total > count) return ids;
      try {
        for (int32_t id : CommonUtils::GenerateRandom(total, 1, count + 1)) ids.push_back(id);
      } catch (const std::out_of_range& e) {
        engine::Debug::LogError(std::string("CollectionRankActivity robot ids: ") + e.what());
        ids.clear();
      }
      return ids;
    };
    return rivals;
  };
  return CorvaneKit::Storage::GetOrCreateActivityRecord<StorageCookCollectionRankActivity>(cook->ActivityDataNew.Get(),
                                                                                         ActivityId);
}

// Parses the hour's text column into a range and draws one number from it; text that does not
// parse counts as no gain.
int CollectionRankActivityModel::ParseIncreaseNum(const RobotBehaviorConfig& row, int hour) {
  // Hours 0 to 22 read their column; the step that starts at 23:00 gains nothing.
  if (hour < 0 || hour > 22) return 0;
  auto range = ParseCollectionRankRange(row.TimeText(hour));
  return range ? DrawCollectionRankRange(*range) : 0;
}

// Replays the hours a robot has missed. With the last step at 10:25 and the time now 13:10, it
// takes the steps 11:00, 12:00 and 13:00 and stops at 14:00. The stored timestamp is then 13:00,
// so another call before 14:00 changes nothing for that robot.
void CollectionRankActivityModel::BuildRankList() {
  auto record = GetStorageActivityData();
  if (!record) return;
  const auto& behaviours = Config().CollectionRankRobotBehaviorConfigs;
  const int64_t now = static_cast<int64_t>(Now());
  const int64_t end = static_cast<int64_t>(EndTime);
  for (const auto& robot : record->Robots.Values()) {
    if (!robot) continue;
    const int behaviorId = robot->BehaviorId();
    // Behaviour ids are positions in the table counted from 1. A robot with an id outside it keeps
    // its score and timestamp.
    if (behaviorId < 1 || behaviorId > static_cast<int>(behaviours.size())) continue;
    const RobotBehaviorConfig& row = *behaviours[static_cast<size_t>(behaviorId - 1)];
    const int64_t last = static_cast<int64_t>(robot->LastAddScoreTimeStamp());
    // After a timestamp in hour 23 the next step is midnight of a new day, so the day's points
    // start again from 0.
    if (HourOfDay(last) == 23) robot->AddScoreOneDay = 0;
    // Rounds down to the whole hour and adds one. A timestamp of exactly 11:00 leads to 12:00, so
    // the 11:00 step is not taken twice.
    int64_t step = (last / kHourMs) * kHourMs + kHourMs;
    int hour = HourOfDay(step);
    int done = 0;
    for (; done < kMaxStepsPerBuild; ++done) {
      if (step >= now || step >= end) break;
      // Stored before the gain is known, and also for steps that gain nothing, so that a later
      // call does not replay this hour.
      robot->LastAddScoreTimeStamp = static_cast<uint64_t>(step);
      int add = ParseIncreaseNum(row, hour);
      // Cuts the gain to what the daily limit leaves: with Max 50, 45 points already gained and a
      // draw of 8, it becomes 5. Once the limit is used up the result is 0 or less, and the test
      // below skips it.
      if (robot->AddScoreOneDay() + add > row.Max()) add = row.Max() - robot->AddScoreOneDay();
      if (add >= 1) {
        robot->Score = robot->Score() + add;
        robot->AddScoreOneDay = robot->AddScoreOneDay() + add;
      }
      if (++hour == 24) {
        robot->AddScoreOneDay = 0;
        hour = 0;
      }
      step += kHourMs;
    }
    if (done == kMaxStepsPerBuild) engine::Debug::LogError("活动时间是否真的超过了一个月？ ！！!");
  }
}

// Rebuilds the one rankList and returns a reference to it, so a later call of this method,
// GetMyRank or GetNumberOfRank changes what a caller still holds. Without a record the list has
// just the player, with score 0.
const std::vector<RankData>& CollectionRankActivityModel::GetRankList() {
  rankList.clear();
  if (auto record = GetStorageActivityData())
    for (const auto& robot : record->Robots.Values())
      if (robot) rankList.push_back({robot->UserId(), robot->Score()});
  rankList.push_back({kMyUserId, GetScore()});
  std::sort(rankList.begin(), rankList.end(), [](const RankData& a, const RankData& b) { return a.Score > b.Score; });
  return rankList;
}

int CollectionRankActivityModel::GetMyRank() {
  const auto& list = GetRankList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].UserId == kMyUserId) return static_cast<int>(i) + 1;
  return kNoRank;
}

int CollectionRankActivityModel::GetNumberOfRank() { return static_cast<int>(GetRankList().size()); }

// Does not build the list. Until GetRankList, GetMyRank or GetNumberOfRank has run, it is empty
// and every rank gives none.
std::optional<RankData> CollectionRankActivityModel::GetRankData(int rank) const {
  if (rank < 1 || rank > static_cast<int>(rankList.size())) return std::nullopt;
  return rankList[static_cast<size_t>(rank - 1)];
}

int CollectionRankActivityModel::GetScore() {
  auto record = GetStorageActivityData();
  return record ? record->CollectionNumber() : 0;
}

// Feeds two counters: CollectionNumber, the ranking score that claims leave alone, and
// TaskCollectionNumber, the progress of the current stage. The second grows only while that stage
// is unfinished. With target 30 and progress 28, adding 5 raises the score by 5 and the progress
// to 30.
void CollectionRankActivityModel::AddScore(int count) {
  if (count <= 0 || !IsActivityOpened()) return;
  auto record = GetStorageActivityData();
  if (!record) return;
  record->CollectionNumber = record->CollectionNumber() + count;
  if (GetTaskState() != CollectionRankTaskState::NoComplete) return;
  // Reached only in the NoComplete state, so the id is a real stage and not kAllClaimedTaskId.
  const int target = GetTaskCollectionNumber(GetCurrentTaskId());
  record->TaskCollectionNumber = record->TaskCollectionNumber() + count;
  // Points beyond the stage's target are not carried into the next stage.
  if (target < record->TaskCollectionNumber()) record->TaskCollectionNumber = target;
}

// Counts the pieces without reading them as numbers. The empty test is needed because Split would
// report one part for an empty text.
int CollectionRankActivityModel::GetTaskNumber() const {
  auto row = Config().GetCollectionRankConfig();
  if (!row || row->QuestNum().empty()) return 0;
  return static_cast<int>(Split(row->QuestNum(), '#').size());
}

int CollectionRankActivityModel::GetTaskCollectionNumber(int taskId) const {
  auto row = Config().GetCollectionRankConfig();
  if (!row) return 0;
  return PartAsInt(row->QuestNum(), '#', taskId).value_or(0);
}

int CollectionRankActivityModel::GetCurrentTaskProgress() {
  auto record = GetStorageActivityData();
  return record ? record->TaskCollectionNumber() : 0;
}

// ClamedStage counts the stages already paid, so the stage being judged is claimed + 1: with 2 of
// 5 claimed, the target of stage 3 decides. The ClamedAll test comes first because after the last
// stage there is no such target.
CollectionRankTaskState CollectionRankActivityModel::GetTaskState() {
  auto record = GetStorageActivityData();
  const int claimed = record ? record->ClamedStage() : 0;
  if (claimed >= GetTaskNumber()) return CollectionRankTaskState::ClamedAll;
  if (GetCurrentTaskProgress() < GetTaskCollectionNumber(claimed + 1)) return CollectionRankTaskState::NoComplete;
  return CollectionRankTaskState::CanClame;
}

// With fewer than 99 stages, kAllClaimedTaskId has no entry in the ladder. Its target then reads
// as 0, and GetCurrentTaskRatio gives a full bar.
int CollectionRankActivityModel::GetCurrentTaskId() {
  if (GetTaskState() == CollectionRankTaskState::ClamedAll) return kAllClaimedTaskId;
  auto record = GetStorageActivityData();
  return (record ? record->ClamedStage() : 0) + 1;
}

float CollectionRankActivityModel::GetCurrentTaskRatio() {
  // A stage target of 0 (or a malformed one) reads as a full bar.
  const int target = GetTaskCollectionNumber(GetCurrentTaskId());
  // Also keeps the division below from dividing by zero. Progress 15 with target 30 gives 0.5.
  if (target <= 0) return 1.0f;
  return std::clamp(static_cast<float>(GetCurrentTaskProgress()) / static_cast<float>(target), 0.0f, 1.0f);
}

// Stages are separated by ';' because '#' and ',' are used inside one stage's reward text, which
// GrantRewards splits later.
std::string CollectionRankActivityModel::GetTaskRewardString(int taskId) const {
  auto row = Config().GetCollectionRankConfig();
  if (taskId < 1 || !row || row->QuestReward().empty()) return {};
  auto parts = Split(row->QuestReward(), ';');
  return taskId <= static_cast<int>(parts.size()) ? parts[static_cast<size_t>(taskId - 1)] : std::string();
}

// Stages are claimed strictly in order: after stage 2 only 3 is accepted, and a repeated claim
// fails because ClamedStage has moved on. A refused claim changes nothing.
bool CollectionRankActivityModel::ClameTaskReward(int taskId) {
  auto record = GetStorageActivityData();
  if (!record || taskId < 1 || taskId > GetTaskNumber() || taskId != record->ClamedStage() + 1) return false;
  if (record->TaskCollectionNumber() < GetTaskCollectionNumber(taskId)) return false;
  record->ClamedStage = record->ClamedStage() + 1;
  // The next stage counts from zero again, whatever the last target was.
  record->TaskCollectionNumber = 0;
  GrantRewards(GetTaskRewardString(taskId));
  return true;
}

// Places 4 to 10 share RankReward11. Later places, kNoRank included, get an empty text, which
// IsHaveRankReward and ClameRankReward treat as no reward.
std::string CollectionRankActivityModel::GetRankRewardString(int rank) const {
  auto row = Config().GetCollectionRankConfig();
  if (rank < 1 || !row) return {};
  if (rank == 1) return row->RankReward1();
  if (rank == 2) return row->RankReward2();
  if (rank == 3) return row->RankReward3();
  if (rank <= 10) return row->RankReward11();
  return {};
}

bool CollectionRankActivityModel::IsClamedRankReward() {
  auto record = GetStorageActivityData();
  return record && record->ClameRankReward();
}

// The rank comes from the stored robot scores, so the answer is only as recent as the last
// BuildRankList.
bool CollectionRankActivityModel::IsHaveRankReward() {
  if (IsClamedRankReward()) return false;
  return !GetRankRewardString(GetMyRank()).empty();
}

bool CollectionRankActivityModel::ClameRankReward() {
  auto record = GetStorageActivityData();
  const std::string text = GetRankRewardString(GetMyRank());
  if (!record || record->ClameRankReward() || text.empty()) return false;
  // Set before the grant, so a second call returns false. A place without a reward returned
  // earlier and leaves the flag unset.
  record->ClameRankReward = true;
  GrantRewards(text);
  return true;
}

// Text that cannot be parsed is logged and grants nothing; the callers are not told.
void CollectionRankActivityModel::GrantRewards(const std::string& rewardText) const {
  CommonUtils::RewardDic rewards;
  if (!CommonUtils::RewardStringToData(rewardText, rewards, '#', ',')) {
    LogWarning("collection rank reward text does not read: {0}", rewardText);
    return;
  }
  for (const auto& [index, amount] : rewards) {
    RMBI::ItemChangeReasonArgs reason(BI::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
    reason.data1 = ActivityId;
    // A negative amount would wrap in the cast, with -1 becoming 4294967295, so it is raised to 0
    // first.
    CommonUtils::AddReward(index, static_cast<uint32_t>(std::max(amount, 0)), reason, nullptr, GetWay::Free);
  }
}

// Ranks outside 1 to 10 also get Box_1, while GetRankRewardBoxImageName gives an empty name for
// them.
std::string CollectionRankActivityModel::GetRankRewardBoxName(int rank) {
  if (rank == 2) return "Box_2";
  if (rank == 3) return "Box_3";
  if (rank >= 4 && rank <= 10) return "Box_4";
  return "Box_1";
}

std::string CollectionRankActivityModel::GetRankRewardBoxImageName(int rank) {
  if (rank >= 1 && rank <= 3) return "CollectChallenge_Button_TableBox_" + std::to_string(rank);
  if (rank >= 4 && rank <= 10) return "CollectChallenge_Button_TableBox_4";
  return {};
}

std::string CollectionRankActivityModel::GetRankImageName(int rank) {
  if (rank >= 1 && rank <= 3) return "CollectChallenge_Icon_Ranking_" + std::to_string(rank);
  return {};
}

// Ids 101 to 200 start again at 1 in the second atlas, so 150 gives sprite "50". Ids below 1, such
// as the player's -1, give two empty names.
std::pair<std::string, std::string> CollectionRankActivityModel::GetRobotHeadImageName(int userId) {
  if (userId >= 1 && userId <= 100) return {"MenAvatarAtlas/MenAvatarAtlas", std::to_string(userId)};
  if (userId >= 101 && userId <= 200) return {"WomenAvatarAtlas/WomenAvatarAtlas", std::to_string(userId - 100)};
  return {};
}

// The number comes from QuestBox and not from taskId: with "2#1#3", stage 1 gives
// CollectChallenge_PromptImage_2. The two methods below read the same piece, so the pictures of
// one stage share a number.
std::string CollectionRankActivityModel::GetTaskBoxImageName(int taskId) const {
  auto row = Config().GetCollectionRankConfig();
  auto n = row ? PartAsInt(row->QuestBox(), '#', taskId) : std::nullopt;
  return n ? "CollectChallenge_PromptImage_" + std::to_string(*n) : std::string();
}

std::string CollectionRankActivityModel::GetTaskRewardBoxUpImageName(int taskId) const {
  auto row = Config().GetCollectionRankConfig();
  auto n = row ? PartAsInt(row->QuestBox(), '#', taskId) : std::nullopt;
  return n ? "CollectChallenge_RewardBox_" + std::to_string(*n) + "_Up" : std::string();
}

std::string CollectionRankActivityModel::GetTaskRewardBoxDownImageName(int taskId) const {
  auto row = Config().GetCollectionRankConfig();
  auto n = row ? PartAsInt(row->QuestBox(), '#', taskId) : std::nullopt;
  return n ? "CollectChallenge_RewardBox_" + std::to_string(*n) + "_Down" : std::string();
}

void CollectionRankActivityModel::PopRankListWindow() {
  if (!IsActivityOpened()) return;
  // Runs before the window opens, so that the window and the rank event below work with current
  // robot scores.
  BuildRankList();
  CollectChallengeWindows::OpenLeaderboard({});
  SendOps(ActivityId, BI::OPS_EVENT_ACTION_POP_MAIN, false, std::to_string(GetCurrentTaskId()),
          std::to_string(GetCurrentTaskProgress()));
  SendOps(ActivityId, BI::OPS_EVENT_ACTION_POP_RANK, false, std::to_string(GetMyRank()), std::to_string(GetScore()));
}

// IsShowedNotice is a member of this object and not part of the save record, so a new instance can
// show the notice again.
bool CollectionRankActivityModel::TryShowNotice() {
  if (IsShowedNotice || !IsActivityOpened()) return false;
  CollectChallengeWindows::OpenNotice(false);
  IsShowedNotice = true;
  SendOps(ActivityId, BI::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, "lobby");
  return true;
}

bool CollectionRankActivityModel::TryPopClameRankReward() {
  if (!IsActivityInReward() || GetScore() <= 0) return false;
  BuildRankList();
  auto record = GetStorageActivityData();
  if (!record) return false;
  const bool hasReward = IsHaveRankReward();
  // Two cases pass: an unclaimed rank reward, which opens the window on every call until it is
  // claimed, and no reward with ShowedEndTip still false, which opens it once. A claimed reward
  // counts as no reward here.
  if (!(hasReward && !IsClamedRankReward()) && !(!hasReward && !record->ShowedEndTip())) return false;
  record->ShowedEndTip = true;
  const int rank = GetMyRank();
  CollectChallengeWindows::OpenLead(rank);
  SendOps(ActivityId, BI::OPS_EVENT_ACTION_POP_FINAL_REWARD, true, std::to_string(rank), std::to_string(GetScore()));
  return true;
}

// The reward period is accepted too, so a stage finished but not claimed by the end still brings
// up the leaderboard. When this returns false, nextCheck has been neither run nor passed on.
bool CollectionRankActivityModel::TryPopClameTaskReward(std::function<void()> nextCheck) {
  if (!IsActivityOpened() && !IsActivityInReward()) return false;
  if (GetTaskState() != CollectionRankTaskState::CanClame) return false;
  BuildRankList();
  CollectChallengeWindows::OpenLeaderboard(std::move(nextCheck));
  SendOps(ActivityId, BI::OPS_EVENT_ACTION_POP_MAIN, true, std::to_string(GetCurrentTaskId()),
          std::to_string(GetCurrentTaskProgress()));
  SendOps(ActivityId, BI::OPS_EVENT_ACTION_POP_RANK, true, std::to_string(GetMyRank()), std::to_string(GetScore()));
  return true;
}

}  // namespace Corvane
