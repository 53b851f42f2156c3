#pragma once
// Work that lives on the persistent UI root: releasing unused assets after a
// scene change and the guarded click that shields the screen for one frame.
// The UI root fills the two hooks when it is built; until then the first use
// logs one warning and the fallback below applies.
#include <functional>

namespace engine {
class Behaviour;
class Button;
class GameObject;
}  // namespace engine

namespace CommonUtils {

// The UI root's own behaviour (a host for routines) and its input shield
// (a full-screen graphic above the windows that catches every touch).
void SetUiRootHooks(std::function<engine::Behaviour*()> root, std::function<engine::GameObject*()> shield);

// Unloads every unreferenced asset two seconds of game time later. Without a
// UI root nothing is released.
void DelayClearUnused();
// Adds a click listener that raises the shield, runs `action` at the end of
// the click's frame while the button still exists, and drops the shield the
// next frame; the button's other listeners stay. Without a shield the action
// runs at once on the click.
void AddClickListener(engine::Button* button, std::function<void()> action);

}  // namespace CommonUtils
