#pragma once
// Which changes of the object tree may reach what the pointer raycast lists,
// for the event system's kept list of targets.
#include <cstdint>

namespace engine {

class GameObject;

// Moves with TreeGeneration for every change that may touch what the raycast
// lists: one at an object that has a canvas at or below it, or that lies
// under a canvas with a raycaster at or above its place (judged before and
// after a move), or at a place not named. A change among world objects, or
// inside canvases that no raycaster serves, leaves it.
std::uint64_t RaycastTreeGeneration();

namespace detail {

// Marks a change at `where` (null: anywhere): TreeGeneration always, the
// raycast's generation when the change may touch what it lists.
void MarkTreeChangedAt(const GameObject* where);
// Whether a change at `where` may touch what the raycast lists.
bool TouchesRaycast(const GameObject* where);
// Marks a change already judged: the raycast's generation moves with
// `touchesRaycast` (TreeGeneration always).
void MarkTreeChangedWith(bool touchesRaycast);

}  // namespace detail
}  // namespace engine
