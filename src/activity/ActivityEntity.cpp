/*
 * Works out an event's state from its server entry and the server clock. InitFromServerData stores
 * the entry and recomputes at once; afterwards the frame step recomputes through UpdateState, and
 * SetState logs and announces only a real change. The state-time getters combine the stored state
 * with a fresh clock reading, so their choice of boundary is as recent as the last update.
 */
#include "activity/ActivityEntityBaseModel.h"

#include "config/CommonUtilsTime.h"
#include "engine/World.h"
#include "net/APIManager.h"

namespace Corvane {

namespace {

constexpr uint64_t kDayMs = 86'400'000;

// Times are unsigned, so a plain subtraction would wrap to a huge value once the end has passed.
uint64_t Remaining(uint64_t end, uint64_t now) { return end > now ? end - now : 0; }

std::function<uint64_t()>& Clock() {
  static std::function<uint64_t()> clock;
  return clock;
}

}  // namespace

void ActivityEntity::SetServerClock(std::function<uint64_t()> clock) {
  // A world's reset runs its hooks once and drops them: every world that gets
  // a clock gets its own hook, so no clock outlives the world it was set for.
  static bool hooked = false;
  // Within one world a second call only swaps the clock; the hook is already in place.
  if (!hooked) {
    engine::World::AddResetHook([] {
      Clock() = nullptr;
      hooked = false;
    });
    hooked = true;
  }
  Clock() = std::move(clock);
}

uint64_t ActivityEntity::Now() {
  // An empty function means no clock was set, and the API manager's time is used.
  if (Clock()) return Clock()();
  return CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
}

std::string ActivityEntity::Prefixed(std::string_view msg) const {
  std::string text = activityName;
  text += ": ";
  text += msg;
  return text;
}

void ActivityEntity::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                        uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                        bool manualEnd, const std::string& /*configJson*/,
                                        const std::string& activitySubType) {
  ActivityId = activityId;
  // An unknown type text leaves ActivityType as it was, while the rest of the entry is still
  // stored.
  if (const auto type = ParseActivityType(activityType))
    ActivityType = *type;
  else
    LogError("InitFromServerData parse activity type error, activityId : {0}, activityType : {1}", activityId,
             activityType);
  StartTime = startTime;
  EndTime = endTime;
  RewardEndTime = rewardEndTime;
  ManualEnd = manualEnd;
  m_initedFromServer = true;
  SubActivityType = activitySubType;
  Log("Init from server, type [{0}], id [{1}], sub [{2}], manualEnd [{3}]", ActivityTypeToName(ActivityType),
      ActivityId, SubActivityType, ManualEnd ? "True" : "False");
  // Calls UpdateState directly because StepState would skip an event already in state 3.
  UpdateState();
}

void ActivityEntity::SetState(int value) {
  if (value == m_state) return;
  const int oldState = m_state;
  // Stored before the log and the hook, so the logged time left belongs to the new state and an
  // override that reads state() sees the new value.
  m_state = value;
  Log("Activity id:{0}, type:{1} state changed from [{2}] to [{3}], state last time: <b>{4}</b>.", ActivityId,
      ActivityTypeToName(ActivityType), oldState, value, GetStateLastTime() / 1000);
  OnActivityStateUpdate(oldState);
}

void ActivityEntity::UpdateState() {
  // The checks stop at the first failure, so CheckCondition is not asked before a server entry has
  // arrived.
  const bool ready = m_initedFromServer && !ManualEnd && CheckCondition() &&
                     ActivityModel::Instance()->IsActivityResourcesDownloaded(ActivityId);
  // The clock is read only when the times decide the state: entities that
  // are not ready (most, every frame) stay at 0 without it.
  int next = 0;
  if (!ready) {
    SetState(next);
    return;
  }
  const uint64_t now = Now();
  // With start 1000, end 2000 and reward end 3000, 999 gives 0, 1000 gives 1, 2000 gives 2 and
  // 3000 gives 3. If the reward end is not later than the end, the event goes from 1 straight to
  // 3.
  if (now < StartTime) next = 0;
  else if (now < EndTime) next = 1;
  else if (now >= RewardEndTime) next = 3;
  else next = 2;
  SetState(next);
}

void ActivityEntity::StepState() {
  if (m_state != 3) UpdateState();
}

// Tests the conditions afresh instead of reading m_state, so the answer does not wait for the next
// frame step. Each part is kept in a local so the log can show which one failed.
bool ActivityEntity::IsActivityOpened(bool hasLog) {
  if (!m_initedFromServer) return false;
  const bool condition = CheckCondition();
  const bool resOk = ActivityModel::Instance()->IsActivityResourcesDownloaded(ActivityId);
  const uint64_t now = Now();
  const bool startOk = now > StartTime;
  const bool endOk = now < EndTime;
  if (hasLog)
    Log("IsActivityOpened: condition={5}, resOk={0}, !ManualEnd={1}, startTimeOk={2}, endTimeOk={3}, ActivityId={4}",
        resOk, !ManualEnd, startOk, endOk, ActivityId, condition);
  return condition && resOk && !ManualEnd && startOk && endOk;
}

bool ActivityEntity::IsActivityInReward() {
  if (!m_initedFromServer) return false;
  if (!ActivityModel::Instance()->IsActivityResourcesDownloaded(ActivityId)) return false;
  const uint64_t now = Now();
  return now > EndTime && now < RewardEndTime && !ManualEnd;
}

uint64_t ActivityEntity::GetActivityLeftTime() const { return Remaining(EndTime, Now()); }
uint64_t ActivityEntity::GetActivityRewardLeftTime() const { return Remaining(RewardEndTime, Now()); }

std::string ActivityEntity::GetActivityLeftTimeString() const {
  return CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(GetActivityLeftTime()), false);
}
std::string ActivityEntity::GetActivityRewardLeftTimeString() const {
  return CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(GetActivityRewardLeftTime()), false);
}

uint64_t ActivityEntity::GetStateTime() const {
  if (!m_initedFromServer || m_state == 0) return 0;
  // Each state is measured from the boundary that began it: in state 1 with start 1000 and now
  // 4000 the result is 3000. State 0 has no such boundary and returned above.
  const uint64_t since = m_state == 1 ? StartTime : m_state == 2 ? EndTime : RewardEndTime;
  const uint64_t now = Now();
  return now > since ? now - since : 0;
}

uint64_t ActivityEntity::GetStateLastTime() const {
  if (!m_initedFromServer || m_state == 3) return 0;
  // The mirror of GetStateTime: the boundary that ends the current state. State 3 has none ahead
  // of it.
  const uint64_t until = m_state == 0 ? StartTime : m_state == 1 ? EndTime : RewardEndTime;
  return Remaining(until, Now());
}

std::string ActivityEntity::GetStateLastTimeString() const {
  return CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(GetStateLastTime()), false);
}

int ActivityEntity::GetDayNum(int64_t timeStamp) const {
  const uint64_t to = timeStamp > 0 ? static_cast<uint64_t>(timeStamp) : Now();
  // The full 64-bit difference, signed: a time before the start gives negative days.
  const int64_t diff = static_cast<int64_t>(to - StartTime);
  // Division truncates toward zero: 36 hours after the start is day 1, one hour before it is still
  // day 0, and 36 hours before it is day -1.
  return static_cast<int>(diff / static_cast<int64_t>(kDayMs));
}

std::string ActivityEntity::StorageKey() const { return "Activity_" + ActivityId; }

const std::string& ActivityEntity::resPath() {
  // Read this only after the server entry is in: an earlier read would keep a path without the sub
  // type.
  if (m_resPath.empty()) m_resPath = activityName + SubActivityType;
  return m_resPath;
}

const std::string& ActivityEntity::atlasPath() {
  // A resPath of "EggA" gives "EggAAtlas/EggAAtlas".
  if (m_atlasPath.empty()) m_atlasPath = resPath() + "Atlas/" + resPath() + "Atlas";
  return m_atlasPath;
}

}  // namespace Corvane
