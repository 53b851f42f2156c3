#pragma once
// The guides' pointing hand: it bobs towards its point while shown, with an
// optional ring around the point. Layout "Prefabs/GuideArrow": root with
// GuideArrow, children "Image" (the hand) and "Circle" (the ring).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Corvane {

class GuideArrow : public engine::Behaviour {
 public:
  static constexpr const char* kLayoutPath = "Prefabs/GuideArrow";

  engine::Ref<engine::GameObject> selfGO;  // the hand
  engine::Tween tweener;
  engine::Ref<engine::Image> m_Circle;
  engine::Ref<engine::Image> fingerImg;  // a layout reference the arrow does not use

  // Shows the arrow and (re)starts the bobbing from where the hand is.
  void Show();
  void Hide();
  void SetCircleVisible(bool visible);
  // Ring at the canvas point sized to `radius`; the hand 0.4 * radius below
  // the point and to the side it points from; then Show().
  void PointTo(engine::Vector2 canvasPoint, float radius, bool arrowPointFromLeft2Right);
  void WorldPointTo(engine::Vector3 worldPoint, float radius, bool arrowPointFromLeft2Right);
  // The hand from a world point to the destination's position, back and
  // forth in `time` seconds; the ring untouched.
  void MoveToTargetPoint(engine::Vector3 worldPoint, float radius, bool arrowPointFromLeft2Right,
                         engine::RectTransform* destination, float time);
  void ActivityMoveTo(engine::Vector2 localDestination, float time);

  void Awake() override;

 private:
  void Mirror(bool arrowPointFromLeft2Right);
  engine::Vector2 ToHandParentLocal(engine::Vector3 world) const;
};

}  // namespace Corvane
