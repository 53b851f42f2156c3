/*
 * Builds tweens that move one UI value from a component to a goal over a number of seconds. Each
 * function hands TweenTo the component as owner, a getter and a setter on the live field, the goal
 * and the duration, and returns the resulting tween to the caller.
 */
#include "engine/ui/UiTweens.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The setters capture raw pointers: the tween is bound to the component and
// never runs after it is destroyed.

Tween MoveAnchoredTo(RectTransform* rect, Vector2 goal, float seconds) {
  return TweenTo<Vector2>(
      rect, [rect] { return rect->anchoredPosition; }, [rect](const Vector2& v) { rect->anchoredPosition = v; }, goal,
      seconds);
}

// The setter writes x alone, so this can run beside MoveAnchoredYTo on the same rect, whereas
// MoveAnchoredTo writes both axes.
Tween MoveAnchoredXTo(RectTransform* rect, float x, float seconds) {
  return TweenTo<float>(
      rect, [rect] { return rect->anchoredPosition.x; }, [rect](const float& v) { rect->anchoredPosition.x = v; }, x,
      seconds);
}

Tween MoveAnchoredYTo(RectTransform* rect, float y, float seconds) {
  return TweenTo<float>(
      rect, [rect] { return rect->anchoredPosition.y; }, [rect](const float& v) { rect->anchoredPosition.y = v; }, y,
      seconds);
}

Tween SizeDeltaTo(RectTransform* rect, Vector2 goal, float seconds) {
  return TweenTo<Vector2>(
      rect, [rect] { return rect->sizeDelta; }, [rect](const Vector2& v) { rect->sizeDelta = v; }, goal, seconds);
}

// Writes the whole colour, alpha included, so a FadeTo on the same graphic at the same time would
// compete for the alpha.
Tween ColorTo(Graphic* graphic, Color goal, float seconds) {
  return TweenTo<Color>(
      graphic, [graphic] { return graphic->color; }, [graphic](const Color& c) { graphic->color = c; }, goal, seconds);
}

Tween FadeTo(Graphic* graphic, float alpha, float seconds) {
  return TweenTo<float>(
      graphic, [graphic] { return graphic->color.a; }, [graphic](const float& a) { graphic->color.a = a; }, alpha,
      seconds);
}

Tween FadeTo(CanvasGroup* group, float alpha, float seconds) {
  return TweenTo<float>(
      group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, alpha, seconds);
}

// Goes through the image's accessors instead of a field, unlike the other tweens here.
Tween FillTo(Image* image, float amount, float seconds) {
  return TweenTo<float>(
      image, [image] { return image->FillAmount(); }, [image](const float& f) { image->SetFillAmount(f); }, amount,
      seconds);
}

}  // namespace engine
