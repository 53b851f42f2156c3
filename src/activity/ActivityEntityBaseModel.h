#pragma once
// The base of every event model: what the server's list says about one
// event, and the event's state by server time.
//
//   state 0  not available: no server entry, ended by hand, the model's own
//            condition fails, its bundles are not all on the device, or the
//            start has not come
//   state 1  running       start <= now < end
//   state 2  reward period end <= now < reward end
//   state 3  over          now >= reward end
//
// "now" is always APIManager::GetServerTime() (ms). The model recomputes its
// state every frame until it is over; only a new server entry brings an over
// event back. IsActivityOpened / IsActivityInReward test the start and end
// strictly, so at the very millisecond of a change they may still disagree
// with the state.
//
// ActivityEntity is the part that does not depend on the model's class: the
// registry, the level hooks and the lobby reach every model through it.
// ActivityEntityBaseModel<T> adds the process-wide singleton (Manager<T>) and
// the frame step. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "engine/Singleton.h"
#include "level/core/ActivityType.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

class ActivityEntity {
 public:
  ActivityEntity() = default;
  ActivityEntity(const ActivityEntity&) = delete;
  ActivityEntity& operator=(const ActivityEntity&) = delete;
  virtual ~ActivityEntity() = default;

  // Stores a server entry and updates the state. Event models parse
  // `configJson` themselves after calling the base.
  virtual void InitFromServerData(const std::string& activityId, const std::string& activityType,
                                  uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime, bool manualEnd,
                                  const std::string& configJson, const std::string& activitySubType);

  int state() const { return m_state; }
  void UpdateState();
  // The frame step: UpdateState() unless the event is over.
  void StepState();

  virtual bool CheckCondition() { return true; }
  virtual void OnActivityStateUpdate(int /*oldState*/) {}
  virtual bool IsActivityOpened() { return IsActivityOpened(false); }
  bool IsActivityOpened(bool hasLog);
  virtual bool IsActivityInReward();

  // Milliseconds left to the end / the reward end; 0 once passed.
  uint64_t GetActivityLeftTime() const;
  uint64_t GetActivityRewardLeftTime() const;
  std::string GetActivityLeftTimeString() const;
  std::string GetActivityRewardLeftTimeString() const;
  // Milliseconds spent in / left in the current state (0 where none applies).
  uint64_t GetStateTime() const;
  uint64_t GetStateLastTime() const;
  std::string GetStateLastTimeString() const;
  // Whole days from the start to `timeStamp` (ms; 0 or less: now).
  int GetDayNum(int64_t timeStamp = 0) const;

  // "Activity_" + ActivityId: the key of the event's save record.
  std::string StorageKey() const;
  // activityName + SubActivityType, fixed at the first read.
  const std::string& resPath();
  // resPath + "Atlas/" + resPath + "Atlas", fixed at the first read.
  const std::string& atlasPath();

  bool initedFromServer() const { return m_initedFromServer; }

  // Where "now" comes from: the API manager's server time unless a test sets
  // a clock (a world reset restores it).
  static void SetServerClock(std::function<uint64_t()> clock);

  template <class... Args>
  void Log(std::string_view msg, const Args&... args) const {
    CorvaneKit::DebugUtil::LogError(Prefixed(msg), args...);
  }
  template <class... Args>
  void LogWarning(std::string_view msg, const Args&... args) const {
    CorvaneKit::DebugUtil::LogWarning(Prefixed(msg), args...);
  }
  template <class... Args>
  void LogError(std::string_view msg, const Args&... args) const {
    CorvaneKit::DebugUtil::LogError(Prefixed(msg), args...);
  }

  std::string activityName = "BaseActivity";
  std::string ActivityId;
  EActivityType ActivityType = ActivityTypes::NONE;
  uint64_t StartTime = 0;
  uint64_t EndTime = 0;
  uint64_t RewardEndTime = 0;
  bool ManualEnd = false;
  std::string SubActivityType;

 protected:
  // Stores a different state, logs it and calls OnActivityStateUpdate.
  void SetState(int value);
  static uint64_t Now();

 private:
  std::string Prefixed(std::string_view msg) const;

  std::string m_resPath;
  std::string m_atlasPath;
  int m_state = 0;
  bool m_initedFromServer = false;
};

template <class T>
class ActivityEntityBaseModel : public Manager<T>, public ActivityEntity {
 public:
  // Registers T (its singleton) as a receiver of `type`. With `typeText` the
  // model is handed that type text in place of the entry's own (the two
  // halves of the Christmas event); `accepts` picks entries by sub type.
  static void RegisterReceiver(EActivityType type, std::string typeText = {},
                               std::function<bool(const ActivityReceiver::Entry&)> accepts = {}) {
    ActivityReceiver receiver;
    receiver.name = engine::FullTypeName<T>();
    receiver.accepts = std::move(accepts);
    receiver.receive = [typeText = std::move(typeText)](const ActivityReceiver::Entry& e) {
      T::Instance()->InitFromServerData(e.activity_id(), typeText.empty() ? e.activity_type() : typeText,
                                        e.start_time(), e.end_time(), e.reward_end_time(), e.manual_end(),
                                        e.config(), e.activity_sub_type());
    };
    receiver.model = []() -> ActivityEntity* { return T::Instance(); };
    ActivityModel::RegisterReceiver(type, std::move(receiver));
  }

 protected:
  void Update() override { StepState(); }
};

// The base of the event configuration managers: one instance, made on first
// use (and dropped with a world reset).
template <class T>
class ActivityBaseConfigManager {
 public:
  static T& instance() { return Singleton<T>::Instance(); }
};

}  // namespace Corvane
