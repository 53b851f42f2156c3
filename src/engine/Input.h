#pragma once
// Keys of the device, as the platform reports them. On a phone the back
// button arrives as the escape key. A press lands in the next frame: during
// that frame GetKeyDown is true for it. Main thread only; a world reset
// forgets pending presses.
#include <cstdint>

namespace engine {

enum class KeyCode { Escape = 27 };

class Input {
 public:
  // True during the frame in which the key went down.
  static bool GetKeyDown(KeyCode key);
  // The platform (or a test) reports that the key went down; it counts for the next frame.
  static void PressKey(KeyCode key);
};

}  // namespace engine
