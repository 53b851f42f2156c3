/*
 * Adds the canvas's sorting order to a sprite mask's own front and back orders. Awake records the
 * authored orders, and a change marks the component dirty and enables it. The next LateUpdate
 * clears the mark, disables the component and applies the sum once.
 */
#include "ui/widgets/UIMaskOrder.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/UIParticleOrder.h"

ENGINE_REGISTER_COMPONENT(UIMaskOrder);

void UIMaskOrder::dirty(bool value) {
  m_dirty = value;
  if (Enabled() != value) SetEnabled(value);
}

engine::Canvas* UIMaskOrder::cachedCanvas() {
  // A failed lookup is not remembered, so the next call searches again.
  if (!m_cachedCanvas) m_cachedCanvas = FindSortingCanvas(gameObject());
  return m_cachedCanvas.Get();
}

void UIMaskOrder::OnTransformParentChanged() {
  m_cachedCanvas = nullptr;
  dirty(true);
}

void UIMaskOrder::Awake() {
  m_transform = transform();
  m_mask = gameObject()->GetComponent<engine::SpriteMask>();
  if (m_mask) {
    m_front = m_mask->frontSortingOrder;
    m_back = m_mask->backSortingOrder;
  }
  dirty(true);
}

// Enabling the component from outside also requests a pass.
void UIMaskOrder::OnEnable() { m_dirty = true; }

void UIMaskOrder::LateUpdate() {
  const bool wasDirty = m_dirty;
  // Cleared before the work, so a pass that returns early below also ends the request.
  dirty(false);
  if (!wasDirty) return;
  engine::Canvas* canvas = cachedCanvas();
  if (!m_mask || !canvas || !m_mask->Enabled()) return;
  // Always from the authored orders, so repeated passes do not add up.
  if (m_mask->frontSortingLayerName == canvas->sortingLayerName)
    m_mask->frontSortingOrder = m_front + canvas->sortingOrder;
  // An authored order of 5 on a canvas of order 100 gives 105, on the second pass as on the first.
  if (m_mask->backSortingLayerName == canvas->sortingLayerName)
    m_mask->backSortingOrder = m_back + canvas->sortingOrder;
  engine::GameObject* go = m_mask->gameObject();
  if (go->Layer() != canvas->gameObject()->Layer()) go->SetLayer(canvas->gameObject()->Layer());
}
