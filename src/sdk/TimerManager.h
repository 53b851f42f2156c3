#pragma once
// Per-frame callbacks for SDK services that are plain objects: every frame each
// registered callback gets the frame time in seconds.
#include <deque>
#include <functional>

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
  // A deque keeps each callback in place while later ones are appended, so the
  // step calls them where they are instead of copying the list every frame.
  std::deque<TimerDelegate> timerDelegates;
};

}  // namespace CorvaneKit
