#pragma once
// A repeating countdown on the level's frame time: Tick adds the frame's time
// and fires once the gathered time is strictly past the timeout, keeping the
// remainder for the next round. At most one firing per call, however long
// the frame.
namespace Corvane {

class CountDownTimer {
 public:
  explicit CountDownTimer(float timeoutSeconds) : timeout(timeoutSeconds) {}

  bool Tick(float deltaTime) {
    time += deltaTime;
    if (time > timeout) {
      time -= timeout;
      return true;
    }
    return false;
  }

  float timeout;
  float time = 0;
};

}  // namespace Corvane
