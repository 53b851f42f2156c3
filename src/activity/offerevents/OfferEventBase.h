#pragma once
// The base of the paid-offer event models (the offer events, the piggy banks,
// the month and weekly cards): the server entry's state, then its JSON into
// the edition's configuration store `Store`. A store that keys its rows by
// event instance (it has SetEventKey) learns the instance's save key first.
#include <cstdint>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "app/EventDispatcher.h"

namespace Corvane {

template <class T, class Store>
class ConfiguredEventModel : public ActivityEntityBaseModel<T> {
 public:
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override {
    ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                       configJson, activitySubType);
    Store& store = Store::instance();
    if constexpr (requires { store.SetEventKey(std::string{}); }) store.SetEventKey(this->StorageKey());
    store.InitConfigs(configJson);
  }
};

// A model's hearing of the level results ("LEVEL_RESULT") on its
// OnValueChange: added once (not without a dispatcher), removed only when added.
template <class T>
class LevelResultHook {
 public:
  void Add(T* owner) {
    if (on_ || !EventDispatcher::HasInstance()) return;
    on_ = true;
    EventDispatcher::Instance()->AddEventListener(kEvent, owner, &T::OnValueChange);
  }
  void Remove(T* owner) {
    if (!on_) return;
    on_ = false;
    if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveEventListener(kEvent, owner, &T::OnValueChange);
  }
  bool On() const { return on_; }

 private:
  static constexpr const char* kEvent = "LEVEL_RESULT";
  bool on_ = false;
};

}  // namespace Corvane
