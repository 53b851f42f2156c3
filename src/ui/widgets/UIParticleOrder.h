#pragma once
// Puts a particle effect (and, by default, the effects of its direct children
// that have no sorter of their own) into the sorting order of the canvas it
// sits in. It works once per change, late in the frame, and idles (disabled)
// in between.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// The canvas an effect sorts in: walking up from `go`, the first object with
// a canvas, or whose UI graphic reports one.
engine::Canvas* FindSortingCanvas(engine::GameObject* go);

class UIParticleOrder : public engine::Behaviour {
 public:
  int m_layerOffset = 0;  // 0 means 1
  bool m_withChildren = true;
  bool m_onlyLayer = false;

  bool withChildren() const { return m_withChildren; }
  void withChildren(bool value);
  int layerOffset() const { return m_layerOffset; }
  void layerOffset(int value);
  bool onlyLayer() const { return m_onlyLayer; }
  void onlyLayer(bool value);
  bool dirty() const { return m_dirty; }
  // Also enables (dirty) or disables (clean) the component.
  void dirty(bool value);
  engine::Canvas* cachedCanvas();
  // Heard after re-parenting: the canvas is looked up again.
  void OnTransformParentChanged() override;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  void Apply(engine::ParticleSystem* renderer, engine::Canvas* canvas) const;
  bool m_dirty = false;
  engine::Ref<engine::ParticleSystem> m_renderer;
  engine::Ref<engine::Transform> m_transform;
  engine::Ref<engine::Canvas> m_cachedCanvas;
};
