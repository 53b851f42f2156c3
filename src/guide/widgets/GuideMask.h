#pragma once
// The guides' full-screen dark layer with a round or rectangular hole over the
// element to be touched. The hole opens at 1.5 times its radius and eases
// onto it; the layer takes every touch pressed on it (nothing below hears it)
// and tells its owner whether the touch fell inside the hole. Hidden, it
// neither eases nor takes touches. Layout "Prefabs/GuideMask": root with
// GuideMask, children "Mask" (the dark image) and "Circle" (the ring).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Color.h"
#include "guide/widgets/GuideMaskMaterial.h"
#include "guide/widgets/GuideTouch.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class InvertedMask;
}  // namespace engine

namespace Corvane {

class GuideMask : public engine::Behaviour, public engine::PointerDownHandler {
 public:
  static constexpr const char* kLayoutPath = "Prefabs/GuideMask";

  float smoothDuration = 0.2f;
  engine::Ref<engine::GameObject> selfGO;
  GuideMaskVector center;
  GuideMaskMaterial* material = nullptr;
  engine::Color originColor{0, 0, 0, 150.0f / 255.0f};
  engine::Color transparent{1, 1, 1, 0};
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Image> m_Circle;
  engine::Vector2 worldCenter;
  float yVelocity = 0;

  float targetRadius() const { return targetRadius_; }
  void SetTargetRadius(float r) { targetRadius_ = r; }
  float currentRadius() const { return currentRadius_; }
  void SetCurrentRadius(float r) { currentRadius_ = r; }
  const GuideTouchAction& OnTouchMaskEvent() const { return onTouch_; }
  void SetOnTouchMaskEvent(GuideTouchAction action) { onTouch_ = std::move(action); }

  bool IsTransparent() const { return m_IsTransparent; }
  void SetIsTransparent(bool value);
  // The canvas of the nearest parent, looked up once.
  engine::Canvas* m_Canvas();

  void Show();
  void Hide();
  void SetCircleVisible(bool visible);

  // The step guide's form: the hole over `element` (its middle, whatever its
  // pivot), radius max(width, height) * radiusScale + radiusOffset.
  void ChangeTarget(engine::RectTransform* element, float radiusOffset, float radiusScale, bool isTransparent,
                    bool isRect, engine::Vector2 rectSize, engine::Vector2 offset);
  // The in-level tutorial's form: a hole at a canvas point.
  void ChangeTarget(engine::Vector2 canvasPoint, float radius, float gradient, bool isTransparent, bool isRect);
  // The event guides' form: the hole at the element's position (no pivot
  // correction), sized by `rectSize`; the ring hidden.
  void ChangeTarget(engine::RectTransform* element, bool isRect, engine::Vector2 rectSize);
  // The middle of an image's world rectangle; the radius stays.
  void ChangeTarget(engine::Image* image);

  // Whether a screen point lies in the hole (a rectangular hole is tested as
  // the circle of the target radius); `canvasPoint` gets the point in the
  // local space of the mask's parent, (0, 0) when there is no hole.
  bool IsTouchMask(engine::Vector2 screenPoint, engine::Vector2& canvasPoint);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnPointerDown(engine::PointerEventData& e) override;

 private:
  void WriteRadius(float radius);
  void PlaceCircle(engine::Vector2 point);
  void SyncHole();
  engine::Vector2 ToMaskLocal(engine::Vector3 world) const;

  float targetRadius_ = 0;
  float currentRadius_ = 0;
  GuideTouchAction onTouch_;
  engine::Canvas* canvas_ = nullptr;
  bool canvasLooked_ = false;
  bool m_IsTransparent = false;
  engine::Ref<engine::RectTransform> hole_;
  engine::Ref<engine::InvertedMask> cover_;
};

}  // namespace Corvane
