/*
 * Stacks parts of the hub window by giving them their own canvases, sorted one order above a
 * reference: order 5 there gives 6 here.
 */
#include "activity/ui/EventHubLayers.h"

#include "engine/ObjectLayers.h"

namespace Corvane::activityui {

engine::Canvas* MakeLevelGroupCanvas(engine::GameObject* group) {
  if (!group) return nullptr;
  group->SetLayer(engine::ObjectLayers::UI);  // drawn and touched as UI when raised over another window
  auto* canvas = group->GetOrAddComponent<engine::Canvas>();
  group->GetOrAddComponent<engine::GraphicRaycaster>();
  return canvas;
}

void DrawAbove(engine::Canvas* canvas, const engine::Canvas* root) {
  if (!canvas || !root) return;
  // Without the override a nested canvas sorts with its parent and ignores the two values below.
  canvas->overrideSorting = true;
  canvas->sortingLayerName = root->sortingLayerName;
  canvas->sortingOrder = root->sortingOrder + 1;
}

engine::GraphicRaycaster* MakeBarAbove(engine::GameObject* bar, const engine::Canvas* root) {
  if (!bar) return nullptr;
  auto* canvas = bar->GetOrAddComponent<engine::Canvas>();
  // Without a root the bar keeps its object layer and sorting.
  if (root) {
    bar->SetLayer(root->gameObject()->Layer());
    DrawAbove(canvas, root);
  }
  return bar->GetOrAddComponent<engine::GraphicRaycaster>();
}

void RaiseLevelGroup(engine::Canvas* group, const engine::Canvas* reference) {
  if (!group) return;
  if (reference) {
    DrawAbove(group, reference);
    return;
  }
  // The raised layer and order stay stored but stop applying.
  group->overrideSorting = false;
}

}  // namespace Corvane::activityui
