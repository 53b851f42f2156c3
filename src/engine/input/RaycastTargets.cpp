#include "engine/input/RaycastTargets.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Past this many changed subtrees between two raycasts a whole walk is as cheap.
constexpr std::size_t kMaxPending = 64;

bool HoldsCanvasOrRaycaster(const GameObject* go) {
  for (const auto& c : go->Components())
    if (!c->IsDestroyed() && (detail::ComponentAs<Canvas>(c.get()) || detail::ComponentAs<GraphicRaycaster>(c.get())))
      return true;
  return false;
}

bool CanvasBelow(const GameObject* go) {
  for (const auto& child : go->Children())
    if (HoldsCanvasOrRaycaster(child.get()) || CanvasBelow(child.get())) return true;
  return false;
}

}  // namespace

RaycastTargets& RaycastTargets::Kept() {
  static RaycastTargets kept;
  return kept;
}

void RaycastTargets::NoteWholeChange() {
  whole_ = true;
  pending_.clear();
  pendingAt_.clear();
}

bool RaycastTargets::IsPending(const GameObject* go) const {
  for (std::size_t i = 0; i < pendingAt_.size(); ++i)
    if (pendingAt_[i] == go && pending_[i].Get() == go) return true;
  return false;
}

bool RaycastTargets::UnderPending(const GameObject* go) const {
  for (; go; go = go->Parent())
    if (IsPending(go)) return true;
  return false;
}

bool RaycastTargets::KnownCanvasAtOrBelow(const GameObject* go) const {
  return std::binary_search(aboveCanvases_.begin(), aboveCanvases_.end(), go);
}

// A canvas or raycaster at or below the place may be added, sorted or made
// raycastable by the change: the whole tree again. Those below an object are
// known from the last whole walk (every canvas or raycaster that comes later
// is judged where it comes: on its object, or with the new subtree that
// brings it). A place under a canvas is listed when a raycaster at or above
// it serves it (any raycaster, enabled or not: switching one is a change at
// its own object): its subtree again.
//
// Under an object already waiting to be walked again, a change needs no
// judging: that walk covers it. An object leaving one is walked on its own,
// since the walk of what it leaves no longer reaches it.
bool RaycastTargets::NoteChangeAt(const GameObject* where, detail::TreeChange change) {
  if (whole_) return true;
  auto whole = [this] {
    NoteWholeChange();
    return true;
  };
  if (!where || HoldsCanvasOrRaycaster(where) || KnownCanvasAtOrBelow(where)) return whole();
  if (change == detail::TreeChange::Added && CanvasBelow(where)) return whole();
  const bool leaving = change == detail::TreeChange::Leaving;
  if (UnderPending(leaving ? where->Parent() : where)) {
    if (!leaving || IsPending(where)) return false;
  } else {
    bool canvasAbove = false, raycasterAbove = false;
    for (const GameObject* go = where->Parent(); go && !(canvasAbove && raycasterAbove); go = go->Parent()) {
      canvasAbove = canvasAbove || go->GetComponent<Canvas>() != nullptr;
      raycasterAbove = raycasterAbove || go->GetComponent<GraphicRaycaster>() != nullptr;
    }
    if (!(canvasAbove && raycasterAbove)) return false;
    if (leaving && IsPending(where)) return false;
  }
  if (pending_.size() >= kMaxPending) return whole();
  pending_.emplace_back(const_cast<GameObject*>(where));
  pendingAt_.push_back(where);
  return false;
}

bool RaycastTargets::SortingUnchanged() const {
  for (const CanvasSorting& s : canvases_)
    if (!(SortingOf(s.canvas) == s)) return false;
  return true;
}

RaycastTargets::List& RaycastTargets::Writable() {
  // A raycast under way holds the old list: it keeps it, this one changes.
  if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
  return *list_;
}

std::shared_ptr<const RaycastTargets::List> RaycastTargets::Refresh() {
  ++refreshes_;
  if (whole_ || !SortingUnchanged()) {
    WalkWhole();
    return list_;
  }
  for (Canvas* c : rootCanvases_) c->FitToScreen();
  if (!pending_.empty() && !UpdateSubtrees()) WalkWhole();
  return list_;
}

void RaycastTargets::WalkWhole() {
  order_ = UiTree::SortingCanvases();
  rootCanvases_.clear();
  for (const SortingCanvas& sc : order_)
    if (sc.canvas->IsRootCanvas()) {
      sc.canvas->FitToScreen();
      rootCanvases_.push_back(sc.canvas);
    }
  auto list = std::make_shared<List>();
  for (std::size_t rank = 0; rank < order_.size(); ++rank) {
    if (!order_[rank].raycastable) continue;
    Canvas* canvas = order_[rank].canvas;
    fresh_.clear();
    UiTree::CollectTargets(canvas->gameObject(), canvas, fresh_);
    for (const UiEntry& e : fresh_) list->push_back({e.graphic, e.canvas, e.hole, rank});
  }
  list_ = std::move(list);
  canvases_.clear();
  aboveCanvases_.clear();
  for (GameObject* root : GameObject::Roots()) {
    for (Canvas* c : root->GetComponentsInChildren<Canvas>(false)) canvases_.push_back(SortingOf(c));
    auto above = [this](const Component* c) {
      for (const GameObject* go = c->gameObject(); go; go = go->Parent()) aboveCanvases_.push_back(go);
    };
    for (const Canvas* c : root->GetComponentsInChildren<Canvas>(true)) above(c);
    for (const GraphicRaycaster* r : root->GetComponentsInChildren<GraphicRaycaster>(true)) above(r);
  }
  std::sort(aboveCanvases_.begin(), aboveCanvases_.end());
  aboveCanvases_.erase(std::unique(aboveCanvases_.begin(), aboveCanvases_.end()), aboveCanvases_.end());
  NoteWholeChange();
  whole_ = false;
  ++wholeWalks_;
}

void RaycastTargets::ChangedObjects::Set(const std::vector<const GameObject*>& sortedRoots) {
  roots_ = &sortedRoots;
  filter_ = 0;
  for (const GameObject* r : sortedRoots) filter_ |= Bit(r);
}

bool RaycastTargets::ChangedObjects::Covers(const GameObject* go) const {
  for (; go; go = go->Parent())
    if ((filter_ & Bit(go)) && std::binary_search(roots_->begin(), roots_->end(), go)) return true;
  return false;
}

// First every entry at or under a changed object leaves (and every entry of
// a destroyed graphic): what is left is in the order the tree has now, since
// an object moves only by a change at itself. Then each changed object that
// no other changed object holds is walked and put where it now draws.
bool RaycastTargets::UpdateSubtrees() {
  std::vector<const GameObject*>& roots = roots_;
  roots.clear();
  for (const Ref<GameObject>& r : pending_)
    if (GameObject* go = r.Get()) roots.push_back(go);
  std::sort(roots.begin(), roots.end());
  List& list = Writable();
  changed_.Set(roots);
  std::erase_if(list, [this](const Target& t) {
    const Graphic* g = t.graphic.Get();
    return !g || changed_.Covers(g->gameObject());
  });
  for (const Ref<GameObject>& r : pending_) {
    GameObject* go = r.Get();
    if (!go || (go->Parent() && changed_.Covers(go->Parent()))) continue;  // walked with what holds it
    if (!Insert(list, go)) return false;
  }
  pending_.clear();
  pendingAt_.clear();
  ++subtreeUpdates_;
  return true;
}

// Finds the sorting canvas whose walk reaches `go` (none when an object on
// the way is inactive: the walk stops there) and puts the walk of `go`'s
// subtree among that canvas's entries, after those that draw before it.
bool RaycastTargets::Insert(List& list, GameObject* go) {
  std::vector<const GameObject*>& chain = chain_;  // from `go` up to the canvas's object
  chain.clear();
  Canvas* canvas = nullptr;
  std::size_t rank = 0;
  for (const GameObject* p = go; p && !canvas; p = p->Parent()) {
    if (p->IsDestroyed() || !p->ActiveInHierarchy()) return true;
    chain.push_back(p);
    Canvas* first = nullptr;  // the canvas a whole walk would take for the object
    bool overriding = false;  // a walk from above stops here
    for (const auto& c : p->Components()) {
      auto* cv = c->IsDestroyed() ? nullptr : detail::ComponentAs<Canvas>(c.get());
      if (!cv || !cv->Enabled()) continue;
      if (!first) first = cv;
      overriding = overriding || cv->overrideSorting;
    }
    if (!first) continue;
    auto it = std::find_if(order_.begin(), order_.end(), [first](const SortingCanvas& s) { return s.canvas == first; });
    if (it != order_.end()) {
      canvas = first;
      rank = static_cast<std::size_t>(it - order_.begin());
    } else if (overriding || first->SortingRoot() == first) {
      return false;  // a sorting canvas the last whole walk did not see
    }
  }
  if (!canvas || !order_[rank].raycastable) return true;
  fresh_.clear();
  UiTree::CollectTargets(go, canvas, fresh_);
  if (fresh_.empty()) return true;

  // The canvas's entries, and among them the first that draws after `go`.
  auto begin = std::partition_point(list.begin(), list.end(), [rank](const Target& t) { return t.rank < rank; });
  auto end = std::partition_point(begin, list.end(), [rank](const Target& t) { return t.rank == rank; });
  auto drawsBefore = [&chain](const Target& t) {
    const Graphic* g = t.graphic.Get();
    const GameObject* below = nullptr;
    for (const GameObject* p = g ? g->gameObject() : nullptr; p; below = p, p = p->Parent()) {
      auto at = std::find(chain.begin(), chain.end(), p);
      if (at == chain.end()) continue;
      if (!below) return true;                // an object above `go`: drawn before its children
      if (at == chain.begin()) return false;  // under `go` (not left by now)
      return below->GetSiblingIndex() < (*(at - 1))->GetSiblingIndex();
    }
    return false;
  };
  auto at = std::partition_point(begin, end, drawsBefore);
  List added;
  added.reserve(fresh_.size());
  for (const UiEntry& e : fresh_) added.push_back({e.graphic, e.canvas, e.hole, rank});
  list.insert(at, added.begin(), added.end());
  return true;
}

}  // namespace engine
