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

// Whether `a` comes before `b` among `parent`'s children (both are there):
// one look along the children, up to the first of the two.
bool ChildBefore(const GameObject* parent, const GameObject* a, const GameObject* b) {
  for (const auto& child : parent->Children()) {
    if (child.get() == a) return true;
    if (child.get() == b) return false;
  }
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
  WalkWholeNext();
  scanAll_ = true;
}

void RaycastTargets::WalkWholeNext() {
  whole_ = true;
  pending_.clear();
  pendingAt_.clear();
  pendingFilter_ = 0;
  servedAsked_.Reset();
}

// Canvases and raycasters come to the tree only with a component added to an
// object (a change at it, judged with the component in place) or with a copy
// of a subtree: the places where the next whole walk looks for new ones.
void RaycastTargets::NoteCanvasPlace(const GameObject* where) {
  if (scanAll_) return;
  if (!where || newCanvasPlaces_.size() >= kMaxPending) {
    scanAll_ = true;
    return;
  }
  newCanvasPlaces_.emplace_back(const_cast<GameObject*>(where));
}

bool RaycastTargets::IsPending(const GameObject* go) const {
  if (!(pendingFilter_ & Bit(go))) return false;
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
  using detail::TreeChange;
  if (whole_) {
    // The place is kept for the whole walk's search, unless it searches everywhere.
    if (!scanAll_ &&
        (!where || change == TreeChange::Added || (change == TreeChange::At && HoldsCanvasOrRaycaster(where))))
      NoteCanvasPlace(where);
    return true;
  }
  auto whole = [this] {
    WalkWholeNext();
    return true;
  };
  if (change != TreeChange::At) servedAsked_.Reset();  // an object moves or comes
  if (!where || HoldsCanvasOrRaycaster(where) || (change == TreeChange::Added && CanvasBelow(where))) {
    NoteCanvasPlace(where);
    return whole();
  }
  if (KnownCanvasAtOrBelow(where)) return whole();
  const bool leaving = change == TreeChange::Leaving;
  if (UnderPending(leaving ? where->Parent() : where)) {
    if (!leaving || IsPending(where)) return false;
  } else {
    if (!CanvasAndRaycasterAtOrAbove(where->Parent())) return false;
    if (leaving && IsPending(where)) return false;
  }
  if (pending_.size() >= kMaxPending) return whole();
  pending_.emplace_back(const_cast<GameObject*>(where));
  pendingAt_.push_back(where);
  pendingFilter_ |= Bit(where);
  return false;
}

bool RaycastTargets::CanvasAndRaycasterAtOrAbove(const GameObject* go) {
  if (!go) return false;
  if (servedAsked_.Get() == go) return served_;
  bool canvasAbove = false, raycasterAbove = false;
  for (const GameObject* p = go; p && !(canvasAbove && raycasterAbove); p = p->Parent()) {
    canvasAbove = canvasAbove || p->GetComponent<Canvas>() != nullptr;
    raycasterAbove = raycasterAbove || p->GetComponent<GraphicRaycaster>() != nullptr;
  }
  servedAsked_ = Ref<GameObject>(const_cast<GameObject*>(go));
  served_ = canvasAbove && raycasterAbove;
  return served_;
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
  NoteCanvases();
  WalkWholeNext();
  whole_ = false;
  ++wholeWalks_;
}

// The canvases and the objects above them as a walk of every object would
// find them, from the objects known to hold one and those new since: each
// is listed with the objects above it when that walk reaches it (nothing on
// the way destroyed, the top one of the roots), its canvases when every
// object on the way is active.
void RaycastTargets::NoteCanvases() {
  canvases_.clear();
  aboveCanvases_.clear();
  if (scanAll_) {
    holders_.clear();
    for (GameObject* root : GameObject::Roots()) FindHolders(root);
  } else {
    for (const Ref<GameObject>& r : newCanvasPlaces_)
      if (GameObject* go = r.Get()) FindHolders(go);
  }
  scanAll_ = false;
  newCanvasPlaces_.clear();
  std::vector<const GameObject*>& roots = roots_;
  roots.clear();
  for (const GameObject* root : GameObject::Roots()) roots.push_back(root);
  std::sort(roots.begin(), roots.end());
  std::sort(holders_.begin(), holders_.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return std::less<const GameObject*>()(a.Get(), b.Get());
  });
  holders_.erase(std::unique(holders_.begin(), holders_.end()), holders_.end());
  std::erase_if(holders_, [](const Ref<GameObject>& r) { return !r.Get() || !HoldsCanvasOrRaycaster(r.Get()); });
  for (const Ref<GameObject>& r : holders_) {
    const GameObject* holder = r.Get();
    bool reached = true, active = true;
    const GameObject* top = holder;
    for (const GameObject* p = holder; p && reached; p = p->Parent()) {
      reached = !p->IsDestroyed();
      active = active && p->ActiveInHierarchy();
      top = p;
    }
    if (!reached || !std::binary_search(roots.begin(), roots.end(), top)) continue;
    for (const GameObject* p = holder; p; p = p->Parent()) aboveCanvases_.push_back(p);
    if (!active) continue;
    for (const auto& c : holder->Components())
      if (!c->IsDestroyed())
        if (auto* canvas = detail::ComponentAs<Canvas>(c.get())) canvases_.push_back(SortingOf(canvas));
  }
  std::sort(aboveCanvases_.begin(), aboveCanvases_.end());
  aboveCanvases_.erase(std::unique(aboveCanvases_.begin(), aboveCanvases_.end()), aboveCanvases_.end());
}

// Every object at or below `go` (inactive ones too, not destroyed ones nor
// what is below them) that holds a canvas or raycaster.
void RaycastTargets::FindHolders(GameObject* go) {
  if (go->IsDestroyed()) return;
  if (HoldsCanvasOrRaycaster(go)) holders_.emplace_back(go);
  for (const auto& child : go->Children()) FindHolders(child.get());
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
  pendingFilter_ = 0;
  ++subtreeUpdates_;
  return true;
}

// Finds the sorting canvas whose walk reaches `go` (none when an object on
// the way is inactive: the walk stops there) and puts the walk of `go`'s
// subtree among that canvas's entries, after those that draw before it.
bool RaycastTargets::Insert(List& list, GameObject* go) {
  std::vector<const GameObject*>& chain = chain_;  // from `go` up to the canvas's object
  chain.clear();
  std::uint64_t inChain = 0;  // a filter of the chain's objects
  Canvas* canvas = nullptr;
  std::size_t rank = 0;
  for (const GameObject* p = go; p && !canvas; p = p->Parent()) {
    if (p->IsDestroyed() || !p->ActiveInHierarchy()) return true;
    chain.push_back(p);
    inChain |= Bit(p);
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
  auto drawsBefore = [&chain, inChain](const Target& t) {
    const Graphic* g = t.graphic.Get();
    const GameObject* below = nullptr;
    for (const GameObject* p = g ? g->gameObject() : nullptr; p; below = p, p = p->Parent()) {
      if (!(inChain & Bit(p))) continue;
      auto at = std::find(chain.begin(), chain.end(), p);
      if (at == chain.end()) continue;
      if (!below) return true;                // an object above `go`: drawn before its children
      if (at == chain.begin()) return false;  // under `go` (not left by now)
      return ChildBefore(p, below, *(at - 1));
    }
    return false;
  };
  // The new entries are made in their place, not copied in from a list of their own.
  auto at = list.insert(std::partition_point(begin, end, drawsBefore), fresh_.size(), Target{});
  for (const UiEntry& e : fresh_) *at++ = {e.graphic, e.canvas, e.hole, rank};
  return true;
}

}  // namespace engine
