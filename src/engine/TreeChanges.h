#pragma once
// How the object tree reports its changes: TreeGeneration moves with every
// one, and the raycast's kept list of targets (input/RaycastTargets.h) learns
// where each was made.
#include <cstdint>

namespace engine {

class GameObject;

namespace detail {

// Marks a change at `where` (null: anywhere), made, or about to be made: a
// move is marked where it leaves and where it arrives, a destroy with the
// object still in place. Returns whether the raycast walks the whole tree
// again (the change reached a canvas or a raycaster, or no place was named).
bool MarkTreeChangedAt(const GameObject* where);
// Marks a change that the raycast does not list (a behaviour going live or
// not), or, with `wholeRaycast`, one after which it walks the whole tree.
void MarkTreeChangedWith(bool wholeRaycast);

}  // namespace detail
}  // namespace engine
