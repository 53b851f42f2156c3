/*
 * Places a hand image at a point and keeps it moving with one repeating tween. Awake looks up the
 * hand and the ring, and the pointing methods work only with the parts it found. WorldPointTo
 * converts its point and goes through PointTo, which ends in Show for the bob; MoveToTargetPoint
 * ends in ActivityMoveTo for a travel between two points. Both motions share `tweener`, so
 * whichever starts kills the one before, and the hand must be put in place before either begins.
 */
#include "guide/widgets/GuideArrow.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "guide/widgets/GuideHandShape.h"
#include "ui/CommonUtilsLayout.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GuideArrow);

void GuideArrow::Awake() {
  if (engine::Transform* t = transform()->Find("Image")) selfGO = t->gameObject();
  OutlineHandWithoutArt(selfGO.Get());
  if (engine::Transform* t = transform()->Find("Circle")) m_Circle = t->gameObject()->GetComponent<engine::Image>();
  SetCircleVisible(false);
}

void GuideArrow::Show() {
  if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
  tweener.Kill();
  engine::GameObject* hand = selfGO.Get();
  if (!hand) return;
  const engine::Vector3 p = hand->transform()->LocalPosition();
  // The hand's present position is one end of the bob and the other lies 30 right and 50 down:
  // from (160, 260) it swings to (190, 210).
  tweener = engine::MoveTo(hand->transform(), {p.x + 30, p.y - 50, 0}, 0.6f, engine::Space::Local)
                .Curve(engine::Ease::Linear)
                .Repeat(-1, engine::LoopMode::PingPong);
}

void GuideArrow::Hide() {
  if (!gameObject()->ActiveSelf()) return;
  tweener.Kill();
  gameObject()->SetActive(false);
}

void GuideArrow::SetCircleVisible(bool visible) {
  if (m_Circle) CommonUtils::SetVisible(m_Circle->gameObject(), visible);
}

// Flips the hand through a negative x scale; any other scale set on the hand is overwritten.
void GuideArrow::Mirror(bool arrowPointFromLeft2Right) {
  if (engine::GameObject* hand = selfGO.Get())
    hand->transform()->SetLocalScale(arrowPointFromLeft2Right ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
}

void GuideArrow::PointTo(engine::Vector2 canvasPoint, float radius, bool arrowPointFromLeft2Right) {
  if (m_Circle) {
    if (engine::RectTransform* ring = m_Circle->rectTransform()) {
      ring->SetLocalPosition({canvasPoint.x, canvasPoint.y, ring->LocalPosition().z});
      const engine::Vector2 size = ring->Size();
      // The shorter side counts as the ring's diameter: a 200 x 160 ring with radius 120 gives 120
      // / 80 = 1.5. A ring without size keeps scale 1, which avoids dividing by zero.
      const float half = 0.5f * std::min(size.x, size.y);
      const float scale = half > 0 ? radius / half : 1.0f;
      ring->SetLocalScale({scale, scale, scale});
    }
  }
  Mirror(arrowPointFromLeft2Right);
  if (engine::GameObject* hand = selfGO.Get()) {
    tweener.Kill();  // the hand is placed from where it rests, not mid-bob
    const float r = 0.4f * radius;
    const float depth = hand->transform()->LocalPosition().z;
    // With the point at (200, 300) and radius 100, the hand goes to (160, 260) when it points left
    // to right, otherwise to (240, 260).
    const float x = arrowPointFromLeft2Right ? canvasPoint.x - r : canvasPoint.x + r;
    hand->transform()->SetLocalPosition({x, canvasPoint.y - r, depth});
  }
  Show();
}

engine::Vector2 GuideArrow::ToHandParentLocal(engine::Vector3 world) const {
  engine::GameObject* hand = selfGO.Get();
  // Local positions of the hand are relative to its parent, so that is the space needed; without a
  // hand the arrow's own space stands in.
  engine::GameObject* parent = hand ? hand->Parent() : gameObject();
  engine::Vector3 local = parent->transform()->InverseTransformPoint(world);
  return {local.x, local.y};
}

void GuideArrow::WorldPointTo(engine::Vector3 worldPoint, float radius, bool arrowPointFromLeft2Right) {
  PointTo(ToHandParentLocal(worldPoint), radius, arrowPointFromLeft2Right);
  Show();
}

void GuideArrow::MoveToTargetPoint(engine::Vector3 worldPoint, float /*radius*/, bool arrowPointFromLeft2Right,
                                   engine::RectTransform* destination, float time) {
  Mirror(arrowPointFromLeft2Right);
  engine::GameObject* hand = selfGO.Get();
  if (!hand) return;
  tweener.Kill();
  const engine::Vector2 from = ToHandParentLocal(worldPoint);
  hand->transform()->SetLocalPosition({from.x, from.y, hand->transform()->LocalPosition().z});
  // Without a destination both ends are equal and the hand rests at the start point.
  const engine::Vector2 to = destination ? ToHandParentLocal(destination->Position()) : from;
  ActivityMoveTo(to, time);
}

void GuideArrow::ActivityMoveTo(engine::Vector2 localDestination, float time) {
  if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
  tweener.Kill();
  engine::GameObject* hand = selfGO.Get();
  if (!hand) return;
  const float depth = hand->transform()->LocalPosition().z;
  tweener = engine::MoveTo(hand->transform(), {localDestination.x, localDestination.y, depth}, time,
                           engine::Space::Local)
                .Curve(engine::Ease::Linear)
                .Repeat(-1, engine::LoopMode::PingPong);
}

}  // namespace Corvane
