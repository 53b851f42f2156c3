#pragma once
// Moves a sprite mask's sorting range into the sorting order of the canvas it
// sits in (on the sides whose sorting layer is the canvas's). It works once
// per change, late in the frame, and idles (disabled) in between.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class SpriteMask;
class Transform;
}  // namespace engine

class UIMaskOrder : public engine::Behaviour {
 public:
  bool dirty() const { return m_dirty; }
  // Also enables (dirty) or disables (clean) the component.
  void dirty(bool value);
  engine::Canvas* cachedCanvas();
  // Heard after re-parenting: the canvas is looked up again.
  void OnTransformParentChanged() override;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool m_dirty = false;
  engine::Ref<engine::Transform> m_transform;
  engine::Ref<engine::SpriteMask> m_mask;
  int m_front = 0;  // the orders as authored
  int m_back = 0;
  engine::Ref<engine::Canvas> m_cachedCanvas;
};
