/*
 * Copies a canvas's sorting layer, order and object layer onto particle effects. Setters,
 * re-parenting and enabling mark the component dirty; LateUpdate then clears the mark, finds the
 * canvas and hands each effect to Apply. The canvas search is a free function so that other
 * sorters can share it.
 */
#include "ui/widgets/UIParticleOrder.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UiJson.h"

ENGINE_REGISTER_COMPONENT(UIParticleOrder);

engine::Canvas* FindSortingCanvas(engine::GameObject* go) {
  for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->Parent()) {
    if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) return canvas;
    // On one object a canvas is preferred to the canvas its graphic reports. A null `go`, or a
    // walk past the top without a match, gives null.
    if (auto* graphic = t->gameObject()->GetComponent<engine::Graphic>())
      if (engine::Canvas* canvas = graphic->GetCanvas()) return canvas;
  }
  return nullptr;
}

void UIParticleOrder::withChildren(bool value) {
  // Setting the same value again does not wake the idle component.
  if (m_withChildren == value) return;
  m_withChildren = value;
  dirty(true);
}

void UIParticleOrder::layerOffset(int value) {
  if (m_layerOffset == value) return;
  m_layerOffset = value;
  dirty(true);
}

void UIParticleOrder::onlyLayer(bool value) {
  if (m_onlyLayer == value) return;
  m_onlyLayer = value;
  dirty(true);
}

void UIParticleOrder::dirty(bool value) {
  m_dirty = value;
  if (Enabled() != value) SetEnabled(value);
}

engine::Canvas* UIParticleOrder::cachedCanvas() {
  if (!m_cachedCanvas) m_cachedCanvas = FindSortingCanvas(gameObject());
  return m_cachedCanvas.Get();
}

void UIParticleOrder::OnTransformParentChanged() {
  // The old canvas may still exist after the move, so the cache has to be dropped by hand.
  m_cachedCanvas = nullptr;
  dirty(true);
}

void UIParticleOrder::Awake() {
  m_transform = transform();
  m_renderer = gameObject()->GetComponent<engine::ParticleSystem>();
  dirty(true);
}

void UIParticleOrder::OnEnable() { m_dirty = true; }

void UIParticleOrder::LateUpdate() {
  if (!m_dirty) {
    dirty(false);
    return;
  }
  // Disables the component before the work; a later change enables it again through dirty(true).
  dirty(false);
  engine::Canvas* canvas = cachedCanvas();
  // An object without an effect of its own still passes when its children are to be sorted.
  if (!canvas || (!m_renderer && !m_withChildren)) return;
  Apply(m_renderer.Get(), canvas);
  if (!m_withChildren || !m_transform) return;
  for (int i = 0; i < m_transform->ChildCount(); ++i) {
    engine::GameObject* child = m_transform->GetChild(i)->gameObject();
    // A child with its own sorter keeps its own offset; applying this one would overwrite it.
    if (child->GetComponent<UIParticleOrder>()) continue;
    Apply(child->GetComponent<engine::ParticleSystem>(), canvas);
  }
}

void UIParticleOrder::Apply(engine::ParticleSystem* renderer, engine::Canvas* canvas) const {
  if (!renderer || !renderer->Enabled()) return;
  renderer->sortingLayerName = canvas->sortingLayerName;
  // On a canvas of order 100, offset 0 gives 101, offset 3 gives 103 and offset -2 gives 98. An
  // effect thus never shares the canvas's own order.
  renderer->sortingOrder = canvas->sortingOrder + m_layerOffset + (m_layerOffset == 0 ? 1 : 0);
  if (!m_onlyLayer) renderer->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  engine::GameObject* go = renderer->gameObject();
  if (go->Layer() != canvas->gameObject()->Layer()) go->SetLayer(canvas->gameObject()->Layer());
}

void UIParticleOrder::Deserialize(const nlohmann::json& f) {
  Behaviour::Deserialize(f);
  // Written straight to the fields, not through the setters, so reading a layout does not itself
  // request a pass.
  engine::uijson::Read(f, "m_layerOffset", m_layerOffset);
  engine::uijson::Read(f, "m_withChildren", m_withChildren);
  engine::uijson::Read(f, "m_onlyLayer", m_onlyLayer);
}
