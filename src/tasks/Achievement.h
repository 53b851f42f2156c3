#pragma once
// The listener of one achievement: it counts one game event into the
// achievement's save record. One kind per `Type` of the achievement table;
// any other type gives an inert object (data id "0": no row, no record, no
// listener). Main thread only.
#include <memory>
#include <string>

#include "app/EventDispatcher.h"

class BaseEvent;

namespace CorvaneKit::Storage {
class StorageCookAchievement;
}

namespace Corvane {

namespace Config {
class AchievementConfig;
}

// What an achievement counts: the values of the achievement table's `Type`.
enum class EAchievementType : int {
  USE_ITEM = 0,
  MORE_CUSTOMER = 1,
  ADD_TIME = 2,
  MAP_CLEARED = 3,
  COMBO = 4,
  SERVE_CUSTOMER = 5,
  DAILY_TASK_COMPLETED = 6,
  PLAY_FOR_N_DAYS = 7,
  DISH_SENT = 8,
  LIKE_RECEIVED = 9,
  NOT_ANGRY_FOR_N_LEVELS = 10,
  PLAY_FOR_N_TOTAL_DAYS = 11,
  STARS_OF_ALL_LEVELS = 12,
};

class Achievement {
 public:
  explicit Achievement(std::string dataId);
  virtual ~Achievement();
  Achievement(const Achievement&) = delete;
  Achievement& operator=(const Achievement&) = delete;

  virtual void Init() {}
  virtual void OnValueChange(BaseEvent& /*e*/) {}
  void RefreshData();
  void AddEventListener();
  void RemoveEventListener();

  std::string DataId;
  std::shared_ptr<CorvaneKit::Storage::StorageCookAchievement> Data;
  std::shared_ptr<const Config::AchievementConfig> Config;
  bool IsOnEvent = false;
  std::string EventKey;

 protected:
  // The common end of a count: the red point.
  void OnValueChange();
  void AddProgress(long long amount);

 private:
  friend std::shared_ptr<Achievement> CreateAchievement(int type, const std::string& dataId);
  void Start();
  EventListenerToken token_ = 0;
};

// The kind of `type` for the row `dataId`, listening; inert for other types.
std::shared_ptr<Achievement> CreateAchievement(int type, const std::string& dataId);

}  // namespace Corvane
