#pragma once
// The common open and close tweens of window panels, as the shared windows
// use them. Until the tween helpers are connected a panel shows at once and
// a close ends at once (one warning).
#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

namespace Corvane {

class WindowTweens {
 public:
  using OpenFn = std::function<void(engine::GameObject*)>;
  using CloseFn = std::function<void(engine::GameObject*, std::function<void()>)>;

  static void Set(OpenFn open, CloseFn close);
  static void Open(engine::GameObject* panel);
  // `done` runs when the tween ends (at once without one).
  static void Close(engine::GameObject* panel, std::function<void()> done);
};

}  // namespace Corvane
