#pragma once
// What the Halloween 2020 windows share: closing a window after the closing
// tween of one of its nodes, showing an optional object. Main thread only.
#include <functional>

namespace engine {
class GameObject;
}
namespace Corvane {
class UIWindow;
}

namespace Corvane::halloween2020ui {

// Tweens `node` of `window` out, then closes (and destroys) the window and
// runs `then`; without the node it closes at once.
void TweenCloseThen(UIWindow* window, const char* node, std::function<void()> then = {});
// Shows or hides the object when there is one.
void Show(engine::GameObject* go, bool on);

}  // namespace Corvane::halloween2020ui
