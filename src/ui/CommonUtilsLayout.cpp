/*
 * Places, clears, converts and scrolls UI transforms with free functions that keep no state
 * between calls. Scrolling takes two routes: HorizontallyAlign hands the scroll rect a computed
 * 0..1 position, while AdjustTargetIntoScrollRect compares world corners and leaves the move to
 * ScrollToTarget, which writes the content's anchored position itself. Missing objects end in a
 * no-op, a zero point or position 0.
 */
#include "ui/CommonUtilsLayout.h"

#include <algorithm>
#include <optional>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"

namespace CommonUtils {

void AddChild(engine::Transform* parent, engine::Transform* obj) {
  if (!parent || !obj) return;
  obj->SetParent(parent, false);
  obj->SetLocalPosition({0, 0, 0});
  obj->SetLocalRotation(engine::Quaternion::Identity());
  obj->SetLocalScale({1, 1, 1});
}

void AddUIChild(engine::Transform* parent, engine::RectTransform* obj) {
  if (!parent || !obj) return;
  obj->SetParent(parent, false);
  obj->SetLocalRotation(engine::Quaternion::Identity());
  obj->SetLocalScale({1, 1, 1});
  obj->anchoredPosition = {0, 0};
  // Read back after the anchored position is set, so x and y keep what the anchoring gave and only
  // the depth is zeroed.
  engine::Vector3 p = obj->LocalPosition();
  obj->SetLocalPosition({p.x, p.y, 0});
}

void SetVisible(engine::Transform* obj, bool visible) {
  if (obj) SetVisible(obj->gameObject(), visible);
}

void SetVisible(engine::GameObject* obj, bool visible) {
  if (obj && obj->ActiveSelf() != visible) obj->SetActive(visible);
}

void DestroyAllChildren(engine::Transform* rootTransform) {
  if (!rootTransform) return;
  // Counting up works because destruction is deferred: the child count and indexes stay put during
  // the loop.
  for (int i = 0; i < rootTransform->ChildCount(); ++i) engine::Destroy(rootTransform->GetChild(i)->gameObject());
}

void ClearChildObjects(engine::Transform* parent) {
  if (!parent || parent->ChildCount() == 0) return;
  std::vector<engine::Ref<engine::GameObject>> children;
  // The children are listed before the first is detached, since detaching shrinks the child list
  // and an index walk over it would skip every second child.
  for (int i = 0; i < parent->ChildCount(); ++i) children.emplace_back(parent->GetChild(i)->gameObject());
  for (auto& c : children)
    if (engine::GameObject* go = c.Get()) go->SetParent(nullptr, true);
  for (auto& c : children)
    if (engine::GameObject* go = c.Get()) engine::Destroy(go);
}

void SetTransformToTarget(engine::Transform* source, engine::Transform* target) {
  if (!source || !target) return;
  engine::Vector3 t = target->Position();
  source->SetPosition({t.x, t.y, source->Position().z});
}

engine::Vector2 ScreenToCanvasPos(const engine::RectTransform* parent, engine::Vector3 screenPos) {
  if (!parent) return {};
  std::optional<engine::Vector2> p = engine::ScreenToLocalPoint(parent, {screenPos.x, screenPos.y});
  return p ? *p : engine::Vector2{};
}

engine::Vector2 WorldToCanvasPos(const engine::RectTransform* parent, engine::Vector3 world) {
  if (!parent) return {};
  // The UI camera looks along the canvas's depth axis, so projecting a world
  // point and mapping it back onto the rectangle's plane drops its depth.
  engine::Vector3 local = parent->InverseTransformPoint(world);
  return {local.x, local.y};
}

bool IsWideScreenDevice() {
  float h = static_cast<float>(engine::Screen::Height());
  // The ratio depends on orientation: 2048x1536 gives 1.33 and passes, 1920x1080 gives 1.78 and
  // fails, and a portrait size is below 1 and passes.
  return h > 0 && static_cast<float>(engine::Screen::Width()) / h <= 1.5f;
}

bool IsFullScreenIOS() { return false; }

bool IsLE_16_10() {
  float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  float shorter = std::min(w, h);
  return shorter > 0 && std::max(w, h) / shorter <= 1.605f;
}

float CalculateHorizontalNormalizedPosition(engine::ScrollRect* scrollRect, engine::RectTransform* target,
                                            float alignment) {
  engine::RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
  if (!content || !target) return 0;
  engine::Rect r = target->GetRect();
  // For a rect with x -100 and width 200, alignment 0 gives -100, 0.5 gives 0 and 1 gives 100.
  engine::Vector3 local{r.x + r.width / 2 + (alignment - 0.5f) * r.width, r.y + r.height / 2, 0};
  float x = content->InverseTransformPoint(target->TransformPoint(local)).x;
  auto* viewRect = scrollRect->gameObject()->rectTransform();
  float viewWidth = viewRect ? viewRect->Size().x : 0;
  float contentWidth = content->Size().x;
  if (contentWidth - viewWidth == 0) return 0;  // nothing to scroll
  // Content 1000 wide in a view of 400 can travel 600, so a point at x 500 gives (500 - 200) / 600
  // = 0.5. A point at x 100 would give a negative value and is held at 0.
  return std::clamp((x - viewWidth * 0.5f) / (contentWidth - viewWidth), 0.f, 1.f);
}

void HorizontallyAlign(engine::ScrollRect* scrollRect, engine::RectTransform* target, float alignment) {
  if (!scrollRect) return;
  // Without a target or content the calculation gives 0, so the view moves to position 0 instead
  // of staying put.
  scrollRect->SetHorizontalNormalizedPosition(CalculateHorizontalNormalizedPosition(scrollRect, target, alignment));
}

void ScrollToTarget(engine::RectTransform* contentPanel, engine::ScrollRect* scrollRect, engine::RectTransform* target,
                    int32_t offset, int32_t direction) {
  if (!contentPanel || !scrollRect || !target) return;
  RefreshAllCanvasLayouts();
  engine::Transform* space = scrollRect->transform();
  engine::Vector3 c = space->InverseTransformPoint(contentPanel->Position());
  engine::Vector3 t = space->InverseTransformPoint(target->Position());
  engine::Vector2 size = target->Size();
  // Both points are in the scroll rect's space, so their difference does not depend on the current
  // scroll. A target 300 below the content's pivot, 100 high with pivot 0.5 and offset 30, gives
  // 300 - (50 + 30) = 220; the same numbers to the right give -300 + 50 + 30 = -220.
  if (direction != 0)
    contentPanel->anchoredPosition.y = c.y - t.y - (size.y * (1 - target->pivot.y) + static_cast<float>(offset));
  else
    contentPanel->anchoredPosition.x = c.x - t.x + (size.x * target->pivot.x + static_cast<float>(offset));
}

void AdjustTargetIntoScrollRect(engine::ScrollRect* scrollRect, engine::RectTransform* target) {
  if (!scrollRect || !target) return;
  auto* viewRect = scrollRect->gameObject()->rectTransform();
  if (!viewRect) return;
  auto view = viewRect->GetWorldCorners();
  auto cell = target->GetWorldCorners();
  // Corners: bottom-left, top-left, top-right, bottom-right.
  if (cell[0].x < view[0].x || cell[2].x > view[2].x)
    ScrollToTarget(scrollRect->content.Get(), scrollRect, target, 30, scrollRect->horizontal ? 0 : 1);
}

}  // namespace CommonUtils
