#pragma once
// Per-frame callbacks for SDK services that are plain objects: every frame each
// registered callback gets the frame time in seconds.
#include <functional>
#include <vector>

#include "engine/Singleton.h"

namespace CorvaneKit {

class TimerManager : public Manager<TimerManager> {
 public:
  using TimerDelegate = std::function<void(float)>;

  // Appends a non-empty callback; one added twice is called twice. Callbacks
  // are never removed; one added during the frame step is first called next frame.
  void AddDelegate(TimerDelegate callback);

 protected:
  // A throwing callback ends this frame's step; all run again next frame.
  void Update() override;

 private:
  std::vector<TimerDelegate> timerDelegates;
  std::vector<TimerDelegate> updateList;  // this frame's snapshot, reused
};

}  // namespace CorvaneKit
