#pragma once
// Application focus and pause notices for SDK services that are plain objects,
// and a host for their routines (StartRoutine).
#include <functional>
#include <vector>

#include "engine/Singleton.h"

namespace CorvaneKit {

class ManagerBehaviour : public Manager<ManagerBehaviour> {
 public:
  using StateDelegate = std::function<void(bool)>;

  // Append a non-empty callback; callbacks are never removed.
  void AddApplicationFocusDelegate(StateDelegate callback);  // true: focus gained
  void AddApplicationPauseDelegate(StateDelegate callback);  // true: paused

 protected:
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  std::vector<StateDelegate> applicationFocusDelegates;
  std::vector<StateDelegate> applicationPauseDelegates;
};

}  // namespace CorvaneKit
