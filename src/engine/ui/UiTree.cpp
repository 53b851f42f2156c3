#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiMath.h"

namespace engine {
namespace {

struct WalkState {
  float alpha = 1;
  bool blocks = true;
  std::optional<Rect> clip;
};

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

  void Walk(const GameObject* go, WalkState s, bool isSortRoot) {
    if (!go->ActiveInHierarchy() || go->IsDestroyed()) return;
    if (!isSortRoot) {
      for (Canvas* c : go->GetComponents<Canvas>())
        if (c->Enabled() && c->overrideSorting) return;  // drawn in its own place
    }
    ApplyGroups(go, s);
    bool included = !only || go == only || go->IsChildOf(only);
    if (included) {
      bool hidesGraphic = false;
      for (Mask* m : go->GetComponents<Mask>())
        if (m->Enabled() && !m->showMaskGraphic) hidesGraphic = true;
      const InvertedMask* hole = nullptr;
      for (InvertedMask* h : go->GetComponents<InvertedMask>())
        if (h->Enabled()) hole = h;
      for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->Enabled()) continue;
        out.push_back({g, canvas, s.alpha, s.clip, s.blocks, raycastable, hole, !hidesGraphic});
      }
    }
    ApplyMask(go, s);
    for (const auto& child : go->Children()) Walk(child.get(), s, false);
  }
};

void FindSortingCanvases(const GameObject* go, std::vector<Canvas*>& out) {
  if (!go->ActiveInHierarchy() || go->IsDestroyed()) return;
  for (Canvas* c : go->GetComponents<Canvas>()) {
    if (!c->Enabled()) continue;
    if (c->SortingRoot() == c) out.push_back(c);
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

std::vector<UiEntry> UiTree::Collect(const GameObject* only) {
  std::vector<Canvas*> canvases;
  for (GameObject* root : GameObject::Roots()) FindSortingCanvases(root, canvases);
  for (Canvas* c : canvases)
    if (c->IsRootCanvas()) c->FitToScreen();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiEntry> out;
  for (Canvas* c : canvases) {
    const GameObject* go = c->gameObject();
    if (only && !(go == only || go->IsChildOf(only) || only->IsChildOf(go))) continue;
    // What the ancestors above a nested canvas contribute.
    WalkState s;
    std::vector<const GameObject*> above;
    for (const GameObject* p = go->Parent(); p; p = p->Parent()) above.push_back(p);
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
      ApplyGroups(*it, s);
      ApplyMask(*it, s);
    }
    bool raycastable = false;
    for (const GameObject* p = go; p && !raycastable; p = p->Parent()) {
      if (HasRaycaster(p)) raycastable = true;
      // Stop at the first canvas above that has its own raycaster decision.
      if (p != go && p->GetComponent<Canvas>() && HasRaycaster(p)) break;
    }
    Walker{only, c, raycastable, out}.Walk(go, s, true);
  }
  return out;
}

}  // namespace engine
