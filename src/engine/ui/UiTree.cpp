/*
 * Flattens the active UI hierarchy into a list of graphics, back to front. Canvases that are their
 * own sorting root are found in hierarchy order and sorted by layer and order; Collect then
 * replays the groups and masks of each canvas's ancestors into a WalkState and lets a Walker
 * descend from the canvas. The state is passed by value, so what one branch adds never reaches its
 * siblings. CollectTargets runs the same Walker with that state left out.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiMath.h"

namespace engine {
namespace {

// An absent clip means unclipped, which differs from a zero-sized clip.
struct WalkState {
  float alpha = 1;
  bool blocks = true;
  std::optional<Rect> clip;
};

// Alpha multiplies down the tree: 0.5 above 0.5 gives 0.25. A group with ignoreParentGroups
// replaces what was gathered so far, so the same pair gives 0.5. The outer objects must therefore
// be applied first.
void ApplyGroups(const GameObject* go, WalkState& s) {
  for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
    if (!g->Enabled()) continue;
    if (g->ignoreParentGroups) {
      s.alpha = g->alpha;
      s.blocks = g->blocksRaycasts;
    } else {
      s.alpha *= g->alpha;
      s.blocks = s.blocks && g->blocksRaycasts;
    }
  }
}

void ApplyMask(const GameObject* go, WalkState& s) {
  for (Mask* m : go->GetComponents<Mask>()) {
    if (!m->Enabled()) continue;
    Rect r = m->ScreenRect();
    if (!s.clip) {
      s.clip = r;
    } else {
      auto both = rects::Intersect(*s.clip, r);
      // Masks that don't overlap leave an empty rectangle; resetting the clip instead would mean
      // no clipping at all.
      s.clip = both ? *both : Rect{s.clip->x, s.clip->y, 0, 0};
    }
  }
}

bool HasRaycaster(const GameObject* go) {
  for (GraphicRaycaster* r : go->GetComponents<GraphicRaycaster>())
    if (r->Enabled()) return true;
  return false;
}

struct Walker {
  const GameObject* only;
  Canvas* canvas;
  bool raycastable;
  std::vector<UiEntry>& out;
  bool targetsOnly = false;  // no groups' or masks' state

  // isSortRoot is true for the object that carries the sorting canvas itself; without it that
  // canvas's own overrideSorting would end the walk at once.
  void Walk(const GameObject* go, WalkState s, bool isSortRoot) {
    if (!go->ActiveInHierarchy() || go->IsDestroyed()) return;
    // One look at the components: a canvas sorting on its own, masks that
    // hide their graphic, the hole and whether there is any graphic.
    bool hidesGraphic = false, anyGraphic = false;
    const InvertedMask* hole = nullptr;
    // This pass comes before any entry is written because a mask or hole may stand after the
    // graphic in the component list.
    for (const auto& c : go->Components()) {
      if (c->IsDestroyed()) continue;
      Component* raw = c.get();
      if (detail::ComponentAs<Graphic>(raw)) anyGraphic = true;
      if (auto* cv = detail::ComponentAs<Canvas>(raw); cv && !isSortRoot) {
        if (!cv->Enabled()) return;         // a switched-off canvas hides its subtree
        // Collect walks such a canvas separately, so going on here would list its graphics twice.
        if (cv->overrideSorting) return;    // drawn in its own place
      }
      if (auto* m = detail::ComponentAs<Mask>(raw); m && m->Enabled() && !m->showMaskGraphic) hidesGraphic = true;
      if (auto* h = detail::ComponentAs<InvertedMask>(raw); h && h->Enabled()) hole = h;
    }
    // Groups act on the graphics of their own object, so they come before the entries; masks clip
    // just the children, so they come after.
    if (!targetsOnly) ApplyGroups(go, s);
    // Objects outside `only` are still walked, since their groups and masks count for the subtree
    // below.
    bool included = !only || go == only || go->IsChildOf(only);
    if (included && anyGraphic) {
      for (const auto& c : go->Components()) {
        if (c->IsDestroyed()) continue;
        auto* g = detail::ComponentAs<Graphic>(c.get());
        if (!g || !g->Enabled()) continue;
        out.push_back({g, canvas, s.alpha, s.clip, s.blocks, raycastable, hole, !hidesGraphic});
      }
    }
    if (!targetsOnly) ApplyMask(go, s);
    for (const auto& child : go->Children()) Walk(child.get(), s, false);
  }
};

void FindSortingCanvases(const GameObject* go, std::vector<Canvas*>& out) {
  if (!go->ActiveInHierarchy() || go->IsDestroyed()) return;
  for (Canvas* c : go->GetComponents<Canvas>()) {
    if (!c->Enabled()) continue;
    if (c->SortingRoot() == c) out.push_back(c);
    // The first enabled canvas of an object decides; further ones are ignored.
    break;
  }
  for (const auto& child : go->Children()) FindSortingCanvases(child.get(), out);
}

}  // namespace

void UiTree::FitRootCanvases() {
  std::vector<Canvas*> canvases;
  for (GameObject* root : GameObject::Roots()) FindSortingCanvases(root, canvases);
  for (Canvas* c : canvases)
    if (c->IsRootCanvas()) c->FitToScreen();
}

std::vector<SortingCanvas> UiTree::SortingCanvases() {
  std::vector<Canvas*> canvases;
  for (GameObject* root : GameObject::Roots()) FindSortingCanvases(root, canvases);
  // Sorting layers back to front, then the order inside a layer; an unknown
  // layer name sorts as "Default".
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    // The layer outranks the order: order 10 in layer index 0 is drawn before order 0 in layer
    // index 1. The stable sort keeps hierarchy order for ties.
    const int la = SortingLayers::IndexOf(a->sortingLayerName), lb = SortingLayers::IndexOf(b->sortingLayerName);
    return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
  });
  std::vector<SortingCanvas> out;
  out.reserve(canvases.size());
  for (Canvas* c : canvases) {
    // Served by a raycaster on the canvas or above it.
    bool raycastable = false;
    for (const GameObject* p = c->gameObject(); p && !raycastable; p = p->Parent()) raycastable = HasRaycaster(p);
    out.push_back({c, raycastable});
  }
  return out;
}

std::vector<UiEntry> UiTree::Collect(const GameObject* only) {
  const std::vector<SortingCanvas> canvases = SortingCanvases();
  // Fitting comes first because the walk reads the masks' screen rectangles.
  for (const SortingCanvas& sc : canvases)
    if (sc.canvas->IsRootCanvas()) sc.canvas->FitToScreen();
  std::vector<UiEntry> out;
  for (const auto& [c, raycastable] : canvases) {
    const GameObject* go = c->gameObject();
    // Keeps canvases at, below or above `only`; one above may still hold the subtree.
    if (only && !(go == only || go->IsChildOf(only) || only->IsChildOf(go))) continue;
    // What the ancestors above a nested canvas contribute.
    WalkState s;
    // Gathered from the nearest parent outwards, then applied in reverse, as ApplyGroups needs.
    std::vector<const GameObject*> above;
    for (const GameObject* p = go->Parent(); p; p = p->Parent()) above.push_back(p);
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
      ApplyGroups(*it, s);
      ApplyMask(*it, s);
    }
    Walker{only, c, raycastable, out}.Walk(go, s, true);
  }
  return out;
}

void UiTree::CollectTargets(const GameObject* go, Canvas* canvas, std::vector<UiEntry>& out) {
  Walker{nullptr, canvas, true, out, true}.Walk(go, WalkState{}, go == canvas->gameObject());
}

}  // namespace engine
