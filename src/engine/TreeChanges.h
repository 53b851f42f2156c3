#pragma once
// How the object tree reports its changes: TreeGeneration moves with every
// one, and the raycast's kept list of targets (input/RaycastTargets.h) learns
// where each was made.
#include <cstdint>

namespace engine {

class GameObject;

namespace detail {

// What a change at a place is: one at the object (made, or about to be made:
// a destroy is marked with the object still in place), a move, marked where
// the object leaves and where it arrives, or a subtree new to the tree (a
// copy, which may bring canvases).
enum class TreeChange { At, Leaving, Arriving, Added };

// Marks a change at `where` (null: anywhere). Returns whether the raycast
// walks the whole tree again (the change reached a canvas or a raycaster, or
// no place was named).
bool MarkTreeChangedAt(const GameObject* where, TreeChange change = TreeChange::At);
// Marks a change that the raycast does not list (a behaviour going live or
// not), or, with `wholeRaycast`, one after which it walks the whole tree.
void MarkTreeChangedWith(bool wholeRaycast);

}  // namespace detail
}  // namespace engine
