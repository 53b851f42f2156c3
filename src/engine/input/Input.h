#pragma once
// Keys and touches as the game reads them during a frame. Everything comes in
// by injection (tests, the auto-play robot, the desktop window) and takes
// effect at the next frame, so input advances only with the frame step.
// Screen points are pixels from the bottom-left corner, y up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow,
};
// The phone's back button arrives as this key.
constexpr KeyCode kBackKey = KeyCode::Escape;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// One pointer change, in the order it happened within the frame.
struct PointerSample {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;  // Began, Moved or Ended
  Vector2 position;
};

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();
  static bool BackKeyDown() { return GetKeyDown(kBackKey); }
  // Text typed this frame (UTF-8).
  static const std::string& InputString();

  // Touches held or changed this frame; with multi-touch off only the first finger.
  static int TouchCount();
  static Touch GetTouch(int index);
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  // The first finger stands for the mouse.
  static Vector2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // The pointer changes of this frame, in order (the event system reads them).
  static const std::vector<PointerSample>& PointerSamples();

  // Injection: takes effect at the next frame.
  static void InjectKey(KeyCode key, bool down);
  static void InjectText(std::string_view utf8);
  static void InjectPointerDown(int id, Vector2 position);
  static void InjectPointerMove(int id, Vector2 position);
  static void InjectPointerUp(int id, Vector2 position);
  // Down and up at one point in the same frame.
  static void InjectTap(Vector2 position, int id = 0);

  static void Reset();
};

}  // namespace engine
