#pragma once
// Per-frame callbacks for SDK services that are plain objects: every frame each
// registered callback gets the frame time in seconds.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Singleton.h"

namespace CorvaneKit {

class TimerManager : public Manager<TimerManager> {
 public:
  using TimerDelegate = std::function<void(float)>;

  TimerManager() = default;
  // A copy (the holder object cloned) gets copies of the callbacks.
  TimerManager(const TimerManager& other);
  TimerManager& operator=(const TimerManager&) = delete;

  // Appends a non-empty callback; one added twice is called twice. Callbacks
  // are never removed; one added during the frame step is first called next frame.
  void AddDelegate(TimerDelegate callback);

 protected:
  // A throwing callback ends this frame's step; all run again next frame.
  void Update() override;

 private:
  // Each callback lives in its own block, so one appended while another runs
  // leaves the running one in place; the step indexes the list afresh for
  // each call instead of copying it every frame.
  std::vector<std::unique_ptr<TimerDelegate>> timerDelegates;
};

}  // namespace CorvaneKit
