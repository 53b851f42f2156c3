#pragma once
// The desktop stand-in for the phone's screen and touch: an SDL window that
// shows each frame (scaled to fit) and turns the mouse into pointer 0, keys
// into key input (Escape is the back key) and closing into a quit request.
// Only `Open` touches the display; without it nothing opens a window.
#include <string>

namespace engine {

class GameWindow {
 public:
  // False (and logged) when there is no display to open a window on.
  static bool Open(const std::string& title, int maxHeight = 960);
  static bool IsOpen();
  // Draws the current frame into the window.
  static void Present();
  // Turns the window's pending events into input for the next frame.
  static void PumpEvents();
  static void Close();
};

}  // namespace engine
