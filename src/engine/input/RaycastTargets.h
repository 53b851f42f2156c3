#pragma once
// The graphics the pointer can hit, in drawing order, kept across frames for
// the event system's raycasts. The tree reports its changes (TreeChanges.h):
// one among world objects or inside canvases no raycaster serves leaves the
// list alone; one inside a served canvas (an object added, removed, moved,
// re-ordered, activated or deactivated, a graphic added, removed, enabled or
// disabled) has that object's subtree walked again and put in its place at
// the next refresh; one at a canvas or raycaster, or that carries one, has
// the whole tree walked again, and so does a canvas changing its sorting.
// The objects holding canvases or raycasters are kept from the same reports:
// a whole walk looks for new ones only where one may have come.
// Positions are not kept: a raycast tests them, and the canvas groups' and
// masks' state, at each touch.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/TreeChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Graphic;
class InvertedMask;

class RaycastTargets {
 public:
  struct Target {
    Ref<Graphic> graphic;
    Canvas* canvas = nullptr;            // the sorting canvas it draws in
    const InvertedMask* hole = nullptr;  // the graphic is a cover with a hole
    std::size_t rank = 0;                // its canvas's place in the drawing order
  };
  using List = std::vector<Target>;

  // The one list the event system reads.
  static RaycastTargets& Kept();

  // The list as a fresh walk of the tree gives it now (root canvases fitted
  // to the screen first). Shared: a raycast under way keeps its copy while
  // game code it calls changes the tree.
  std::shared_ptr<const List> Refresh();
  // Whether no change has been reported since the last refresh.
  bool Clean() const { return !whole_ && pending_.empty(); }
  // Counts since the start: walks of the whole tree, and refreshes that
  // walked only changed subtrees.
  std::uint64_t WholeWalks() const { return wholeWalks_; }
  std::uint64_t SubtreeUpdates() const { return subtreeUpdates_; }
  // Every refresh since the start (whether or not it had anything to walk).
  std::uint64_t Refreshes() const { return refreshes_; }

  // Whether both know the same canvases, their sorting and the objects above
  // them (a kept list and a fresh one, each just refreshed, always do).
  bool KnowsCanvasesAs(const RaycastTargets& other) const {
    return canvases_ == other.canvases_ && aboveCanvases_ == other.aboveCanvases_;
  }

  // A change at `where` (null: anywhere). Returns whether the next refresh
  // walks the whole tree.
  bool NoteChangeAt(const GameObject* where, detail::TreeChange change = detail::TreeChange::At);
  // Every later refresh starts from a whole walk until one is made.
  void NoteWholeChange();

 private:
  struct CanvasSorting {
    Canvas* canvas;
    int sortingOrder;
    bool overrideSorting;
    CanvasRenderMode renderMode;
    bool operator==(const CanvasSorting&) const = default;
  };
  static CanvasSorting SortingOf(Canvas* c) { return {c, c->sortingOrder, c->overrideSorting, c->renderMode}; }

  bool SortingUnchanged() const;
  void WalkWhole();
  void WalkWholeNext();
  void NoteCanvasPlace(const GameObject* where);
  void NoteCanvases();
  void FindHolders(GameObject* go);
  // Walks the changed subtrees again; false when the tree is not as the
  // last whole walk left its canvases (then the whole tree is walked).
  bool UpdateSubtrees();
  bool Insert(List& list, GameObject* go);
  List& Writable();
  // Whether a canvas or raycaster the last whole walk saw is at or below `go`.
  bool KnownCanvasAtOrBelow(const GameObject* go) const;
  // Whether a canvas and a raycaster (each enabled or not) are at or above `go`.
  bool CanvasAndRaycasterAtOrAbove(const GameObject* go);
  // Whether `go` (or an object above it) is waiting to be walked again.
  bool IsPending(const GameObject* go) const;
  bool UnderPending(const GameObject* go) const;

  bool whole_ = true;
  // Changed objects, and the same as plain pointers (each valid while its
  // handle is: a freed object's address may come back), with a one-word
  // filter of those pointers that spares the search for most objects.
  std::vector<Ref<GameObject>> pending_;
  std::vector<const GameObject*> pendingAt_;
  std::uint64_t pendingFilter_ = 0;
  // The last object asked whether a canvas and a raycaster are at or above
  // it, and the answer: changes come in runs at siblings. Forgotten at every
  // change that may move an object, or bring or take a canvas or raycaster
  // (those walk the whole tree).
  Ref<GameObject> servedAsked_;
  bool served_ = false;
  std::shared_ptr<List> list_ = std::make_shared<List>();
  std::vector<SortingCanvas> order_;      // the sorting canvases, as the last whole walk found them
  std::vector<CanvasSorting> canvases_;   // every active canvas, as it sorted then
  std::vector<Canvas*> rootCanvases_;
  // Every object holding a canvas or raycaster (active or not), and every
  // object above one, as of the last whole walk; sorted.
  std::vector<const GameObject*> aboveCanvases_;
  // The objects holding a canvas or raycaster, as of the last whole walk;
  // the places changed since where new ones may have come (or, with
  // `scanAll_`, anywhere).
  std::vector<Ref<GameObject>> holders_, newCanvasPlaces_;
  bool scanAll_ = true;
  std::uint64_t wholeWalks_ = 0, subtreeUpdates_ = 0, refreshes_ = 0;
  // Whether an object is at or under one of the changed objects of an
  // update: a walk up from it, where a one-word filter of the changed
  // objects spares the search at most steps.
  class ChangedObjects {
   public:
    void Set(const std::vector<const GameObject*>& sortedRoots);
    bool Covers(const GameObject* go) const;  // a changed object is at or above `go`

   private:
    const std::vector<const GameObject*>* roots_ = nullptr;
    std::uint64_t filter_ = 0;
  };
  // An object's bit in a one-word filter of objects: a clear bit rules the
  // object out, a set one asks for the search.
  static std::uint64_t Bit(const GameObject* go) {
    return std::uint64_t{1} << ((reinterpret_cast<std::uintptr_t>(go) >> 4) * 0x9E3779B97F4A7C15ull >> 58);
  }

  // Scratch.
  std::vector<const GameObject*> roots_, chain_;
  std::vector<UiEntry> fresh_;
  ChangedObjects changed_;
};

}  // namespace engine
