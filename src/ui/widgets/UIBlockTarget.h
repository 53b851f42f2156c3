#pragma once
// An invisible full-screen layer over the windows while a tip (the target) is
// shown. A press on the tip is offered to the tip's callbacks; a press anywhere
// else reaches whatever lies under it and dismisses the tip (m_onDestroy runs,
// the layer goes). When the tip itself is destroyed the layer goes quietly.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class UIBlockTarget : public engine::Behaviour, public engine::RaycastFilter {
 public:
  using DestroyCallback = std::function<void(engine::RectTransform*)>;
  using TargetCheck = std::function<bool(engine::RectTransform*)>;

  // The layer under the UI root's window root; none when there is no window root.
  static UIBlockTarget* Create(engine::RectTransform* target, DestroyCallback onDestroy = {},
                               TargetCheck onBlockClick = {});
  // `onRayCast` answers, for a press on the tip, whether the layer takes it.
  static UIBlockTarget* Create(engine::RectTransform* target, DestroyCallback onDestroy, TargetCheck onRayCast,
                               TargetCheck onBlockClick);

  bool IsRaycastLocationValid(engine::Vector2 sp, engine::Camera* eventCamera) override;

  engine::Ref<engine::RectTransform> target;
  bool m_raycating = false;
  // Reused by every ray-cast: the pointer event and the list of its hits.
  engine::PointerEventData m_event;
  std::vector<engine::RaycastHit> m_rs;
  DestroyCallback m_onDestroy;
  TargetCheck m_onRayCast;
  TargetCheck m_onBlockClick;

  void Update() override;

 private:
  bool TargetGone() const { return hadTarget_ && !target; }
  void DismissAtEndOfFrame(engine::RectTransform* hit, bool askBlockClick);
  void DestroyQuietly();

  bool hadTarget_ = false;
  bool dismissing_ = false;
};
