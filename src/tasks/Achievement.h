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
