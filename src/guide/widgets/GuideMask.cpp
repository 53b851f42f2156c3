/*
 * Steers a hole in a dark layer and sorts presses into inside or outside it. The ChangeTarget
 * forms set the centre and write it to the shared material, and SyncHole then reads the material
 * back into the "Hole" rectangle that the cover cuts out. Update eases the current radius towards
 * the target radius and syncs again after each step it writes. Since drawing goes through the
 * material, SyncHole must follow the writes, while touch tests use this mask's own centre and
 * target radius.
 */
#include "guide/widgets/GuideMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "ui/CommonUtilsLayout.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GuideMask);

namespace {

// Equal within 1e-6 of the larger magnitude, with a tiny floor near zero.
bool RoughlyEqual(float a, float b) {
  // The comparison below is strict, so without this floor two zeros would not count as equal. At a
  // radius of 100 the tolerance is 0.0001.
  const float floor = std::numeric_limits<float>::min() * 8;
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), floor);
}

// One step of a critically damped spring from `current` towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0.0f;
  }
  return output;
}

// The way from the pivot to the middle: a 200 x 100 element with pivot (0, 0) gives (100, 50), a
// centred pivot gives zero.
engine::Vector2 MiddleOffset(const engine::RectTransform* rt) {
  const engine::Vector2 size = rt->Size();
  return {(0.5f - rt->pivot.x) * size.x, (0.5f - rt->pivot.y) * size.y};
}

}  // namespace

void GuideMask::Awake() {
  selfGO = gameObject();
  material = &GuideMaskMaterial::Shared();
  if (engine::Transform* t = transform()->Find("Mask")) m_Image = t->gameObject()->GetComponent<engine::Image>();
  if (engine::Transform* t = transform()->Find("Circle")) m_Circle = t->gameObject()->GetComponent<engine::Image>();
  if (m_Image) {
    // Remembered here, before SetIsTransparent can change the colour, so that it can be put back
    // later.
    originColor = m_Image->color;
    // The cover draws the dark layer with a hole over the "Hole" rectangle.
    engine::GameObject* maskGo = m_Image->gameObject();
    engine::InvertedMask* cover = maskGo->GetComponent<engine::InvertedMask>();
    if (!cover) cover = maskGo->AddComponent<engine::InvertedMask>();
    cover_ = cover;
  }
  engine::Transform* holeT = transform()->Find("Hole");
  engine::GameObject* holeGo = holeT ? holeT->gameObject() : engine::GameObject::Create("Hole", gameObject(), true);
  hole_ = holeGo->rectTransform();
  if (cover_) cover_->target = hole_;
  // Needs the hole, the cover and the material set above; until a target is chosen the hole shows
  // whatever the shared material holds.
  SyncHole();
}

void GuideMask::OnDestroy() {
  // The material is shared: leave no hole behind for the next mask.
  GuideMaskMaterial& shared = GuideMaskMaterial::Shared();
  shared.SetVector("_Center", {0, 0, 0, 0});
  shared.SetFloat("_Silder", 0);
}

// Swaps the image colour only; OnPointerDown does not look at this flag, so it reports touches the
// same way in both states.
void GuideMask::SetIsTransparent(bool value) {
  if (value == m_IsTransparent) return;
  m_IsTransparent = value;
  if (m_Image) m_Image->color = value ? transparent : originColor;
}

engine::Canvas* GuideMask::m_Canvas() {
  if (!canvasLooked_) {
    // Set before the search, so a search that finds nothing is not repeated either; the mask must
    // have its parent before the first call.
    canvasLooked_ = true;
    for (engine::GameObject* p = gameObject()->Parent(); p && !canvas_; p = p->Parent())
      canvas_ = p->GetComponent<engine::Canvas>();
  }
  return canvas_;
}

void GuideMask::Show() {
  if (selfGO && !selfGO->ActiveSelf()) selfGO->SetActive(true);
}

void GuideMask::Hide() {
  if (selfGO && selfGO->ActiveSelf()) selfGO->SetActive(false);
}

void GuideMask::SetCircleVisible(bool visible) {
  if (m_Circle) CommonUtils::SetVisible(m_Circle->gameObject(), visible);
}

engine::Vector2 GuideMask::ToMaskLocal(engine::Vector3 world) const {
  engine::Vector3 local = transform()->InverseTransformPoint(world);
  return {local.x, local.y};
}

// Scales the ring to targetRadius_, so callers that change the radius must set it before calling
// this.
void GuideMask::PlaceCircle(engine::Vector2 point) {
  if (!m_Circle) return;
  engine::RectTransform* ring = m_Circle->rectTransform();
  if (!ring) return;
  // The ring's parent is the mask, so the point is its local position.
  const float depth = ring->LocalPosition().z;
  ring->SetLocalPosition({point.x, point.y, depth});
  const engine::Vector2 size = ring->Size();
  const float half = 0.5f * std::min(size.x, size.y);
  const float scale = half > 0 ? targetRadius_ / half : 1.0f;
  ring->SetLocalScale({scale, scale, scale});
}

void GuideMask::WriteRadius(float radius) {
  currentRadius_ = radius;
  if (material) material->SetFloat("_Silder", radius);
}

void GuideMask::ChangeTarget(engine::RectTransform* element, float radiusOffset, float radiusScale,
                             bool isTransparent, bool isRect, engine::Vector2 rectSize, engine::Vector2 offset) {
  if (!element) return;
  SetIsTransparent(isTransparent);
  const engine::Vector2 size = element->Size();
  // A 200 x 100 element with radiusScale 0.6 and radiusOffset 10 gives 200 * 0.6 + 10 = 130, and
  // the hole opens at 195.
  targetRadius_ = std::max(size.x, size.y) * radiusScale + radiusOffset;
  const engine::Vector2 middle = MiddleOffset(element);
  engine::Vector2 c = ToMaskLocal(element->Position()) + offset + middle;
  PlaceCircle(c);
  worldCenter = c;
  center = {c.x, c.y, 0, 0};
  if (material) {
    material->SetVector("_Center", center);
    WriteRadius(1.5f * targetRadius_);
    material->SetFloat("_Gradient", isRect ? 15.0f : 20.0f);
    material->SetFloat("_Rect", isRect ? 1.0f : 0.0f);
    // For a rectangle SyncHole takes the drawn size from here, so the easing radius does not
    // change its shape.
    material->SetVector("_Extend", {rectSize.x, rectSize.y, 0, 0});
  } else {
    currentRadius_ = 1.5f * targetRadius_;
  }
  // Speed left from easing onto an earlier target must not carry over into this one.
  yVelocity = 0;
  Show();
  SyncHole();
}

void GuideMask::ChangeTarget(engine::Vector2 canvasPoint, float radius, float gradient, bool isTransparent,
                             bool isRect) {
  SetIsTransparent(isTransparent);
  worldCenter = canvasPoint;
  targetRadius_ = radius;
  currentRadius_ = 1.5f * radius;
  PlaceCircle(canvasPoint);
  center = {canvasPoint.x, canvasPoint.y, 0, 0};
  if (material) {
    material->SetVector("_Center", center);
    material->SetFloat("_Silder", currentRadius_);
    material->SetFloat("_Gradient", gradient);
    material->SetFloat("_Rect", isRect ? 1.0f : 0.0f);
  }
  yVelocity = 0;
  Show();
  SyncHole();
}

void GuideMask::ChangeTarget(engine::RectTransform* element, bool isRect, engine::Vector2 rectSize) {
  if (!element) return;
  engine::Vector2 c = ToMaskLocal(element->Position());
  worldCenter = c;
  center = {c.x, c.y, 0, 0};
  // The larger side becomes the touch radius: a rectSize of 120 x 80 gives 120. The transparency
  // is left as it was.
  targetRadius_ = std::max(rectSize.x, rectSize.y);
  currentRadius_ = 1.5f * targetRadius_;
  if (material) {
    material->SetVector("_Center", center);
    material->SetFloat("_Silder", rectSize.x);
    material->SetFloat("_Gradient", isRect ? 0.0f : 5.0f);
    material->SetFloat("_Rect", isRect ? 1.0f : 0.0f);
    material->SetVector("_Extend", {rectSize.x, rectSize.y, 0, 0});
  }
  SetCircleVisible(false);
  yVelocity = 0;
  Show();
  SyncHole();
}

void GuideMask::ChangeTarget(engine::Image* image) {
  if (!image || !image->rectTransform()) return;
  SetIsTransparent(false);
  auto corners = image->rectTransform()->GetWorldCorners();
  // The mean of two opposite corners is the middle whatever the pivot is.
  engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
  worldCenter = {mid.x, mid.y};
  engine::Vector2 c = ToMaskLocal(mid);
  PlaceCircle(c);
  center = {c.x, c.y, 0, 0};
  if (material) material->SetVector("_Center", center);
  Show();
  SyncHole();
}

bool GuideMask::IsTouchMask(engine::Vector2 screenPoint, engine::Vector2& canvasPoint) {
  if (targetRadius_ <= 0) {
    canvasPoint = {0, 0};
    return false;
  }
  engine::GameObject* parent = gameObject()->Parent();
  const engine::RectTransform* parentRect = parent ? parent->rectTransform() : nullptr;
  canvasPoint = parentRect ? CommonUtils::ScreenToCanvasPos(parentRect, {screenPoint.x, screenPoint.y, 0}) : screenPoint;
  const engine::Vector2 d = canvasPoint - worldCenter;
  // Measured against the target radius, so a touch during the easing is judged by the final size.
  // With centre (100, 50) and radius 60, a touch at (130, 90) is 50 away and inside; the border
  // itself counts as inside.
  return std::sqrt(d.x * d.x + d.y * d.y) <= targetRadius_;
}

void GuideMask::OnPointerDown(engine::PointerEventData& e) {
  // Consumed before the check for an owner, so the press is taken even when no action is set.
  e.Use();
  if (!onTouch_) return;
  engine::Vector2 canvasPoint;
  const bool inside = IsTouchMask(e.position, canvasPoint);
  // Keep the action alive while it runs: it may replace itself.
  GuideTouchAction action = onTouch_;
  action(inside ? GGTouchMaskEnum::Within : GGTouchMaskEnum::Outside, canvasPoint, e.position);
}

void GuideMask::Update() {
  if (RoughlyEqual(targetRadius_, currentRadius_)) return;
  const float next = SmoothDamp(currentRadius_, targetRadius_, yVelocity, smoothDuration, engine::Time::DeltaTime());
  // A step too small to matter, as with a zero frame time, writes nothing to the material.
  if (RoughlyEqual(next, currentRadius_)) return;
  WriteRadius(next);
  SyncHole();
}

void GuideMask::SyncHole() {
  // The drawn hole follows the shared material, as the shader would.
  engine::RectTransform* hole = hole_.Get();
  if (!hole || !material) return;
  const GuideMaskVector c = material->GetVector("_Center");
  const float r = std::max(0.0f, material->GetFloat("_Silder"));
  // With anchors and pivot centred, the position below is the hole's middle relative to its
  // parent's middle.
  hole->anchorMin = hole->anchorMax = {0.5f, 0.5f};
  hole->pivot = {0.5f, 0.5f};
  hole->anchoredPosition = {c.x, c.y};
  if (material->GetFloat("_Rect") > 0.5f) {
    const GuideMaskVector ext = material->GetVector("_Extend");
    hole->sizeDelta = {ext.x, ext.y};
  } else {
    // The radius becomes a diameter: 130 gives a 260 x 260 hole.
    hole->sizeDelta = {2 * r, 2 * r};
  }
  if (cover_) cover_->softness = material->GetFloat("_Gradient");
}

}  // namespace Corvane
