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

// A change at one object that reaches its whole subtree (an activation): the
// raycast's judgement of the top covers every object below it (a canvas or
// raycaster there would have made it walk the whole tree; otherwise the top's
// subtree is walked again, or nothing below it is listed), so a change below
// only moves the generation, unless the raycast refreshed its list in
// between (game code run by a callback may raycast).
class SubtreeChange {
 public:
  // Marks the change at `top`.
  explicit SubtreeChange(const GameObject* top);
  // Marks the same change at `where`, inside the top's subtree (an object a
  // callback moved out of it is marked on its own).
  void Below(const GameObject* where) const;

 private:
  const GameObject* top_;
  std::uint64_t refreshes_;
};

}  // namespace detail
}  // namespace engine
