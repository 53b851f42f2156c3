#include "ui/widgets/RMScrollView.h"

#include <cmath>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/widgets/RMEmptyButton.h"

ENGINE_REGISTER_COMPONENT(RMScrollView);

void RMScrollView::OnPointerDown(engine::PointerEventData& e) {
  ScrollRect::OnPointerDown(e);
  IsTouched = true;
  LastTouchPoint = e.position;
  LastDownTime = engine::Time::RealtimeSinceStartup();
  if (OnTapScreen) OnTapScreen();
}

void RMScrollView::OnPointerUp(engine::PointerEventData& e) {
  IsTouched = false;
  // The whole hold time counts: a press held 1.02 s is as long as any tap.
  double heldMs = (engine::Time::RealtimeSinceStartup() - LastDownTime) * 1000.0;
  if (heldMs < MinTapTime) return;
  engine::Vector2 moved = e.position - LastTouchPoint;
  if (std::hypot(moved.x, moved.y) >= MaxTapDistance) return;
  OnPointerClick(e);
}

void RMScrollView::OnPointerClick(engine::PointerEventData& e) {
  if (!engine::EventSystem::Current()) return;
  // Buttons are looked up again per hit: a listener may destroy the others.
  std::vector<engine::Ref<RMEmptyButton>> buttons;
  for (const engine::RaycastHit& hit : engine::EventSystem::RaycastAll(e.position))
    if (hit.gameObject)
      if (auto* b = hit.gameObject->GetComponent<RMEmptyButton>()) buttons.emplace_back(b);
  for (auto& b : buttons)
    if (RMEmptyButton* button = b.Get()) button->OnClick();
}
