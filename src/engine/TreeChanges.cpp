/*
 * Moves one counter for each reported tree change, and passes the change to the kept raycast
 * targets unless the caller or an earlier subtree mark rules that out.
 */
#include "engine/TreeChanges.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/input/RaycastTargets.h"

namespace engine {
namespace {
std::uint64_t treeGeneration = 0;
}  // namespace

std::uint64_t TreeGeneration() { return treeGeneration; }

namespace detail {

void MarkTreeChanged() { MarkTreeChangedWith(true); }

void MarkTreeChangedWith(bool wholeRaycast) {
  ++treeGeneration;
  if (wholeRaycast) RaycastTargets::Kept().NoteWholeChange();
}

bool MarkTreeChangedAt(const GameObject* where, TreeChange change) {
  ++treeGeneration;
  return RaycastTargets::Kept().NoteChangeAt(where, change);
}

SubtreeChange::SubtreeChange(const GameObject* top) : top_(top) {
  MarkTreeChangedAt(top);
  // Read after the mark, so a later difference means a refresh since then.
  refreshes_ = RaycastTargets::Kept().Refreshes();
}

void SubtreeChange::Below(const GameObject* where) const {
  // `refreshes_` is not updated here, so after a refresh later calls mark their own objects too.
  if (RaycastTargets::Kept().Refreshes() != refreshes_ || !where->IsChildOf(top_)) {
    MarkTreeChangedAt(where);
    return;
  }
  ++treeGeneration;
}

}  // namespace detail
}  // namespace engine
