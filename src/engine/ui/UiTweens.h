#pragma once
// Ready-made tweens of UI values on top of the generic value tween: anchored
// position and size of a rect transform, colour and alpha of a graphic
// (images, texts), alpha of a canvas group and the fill amount of an image.
// Each is bound to the component it moves, so it stops quietly when that
// component's object is destroyed.
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween MoveAnchoredTo(RectTransform* rect, Vector2 goal, float seconds);
// One axis only; the other stays as it is while the tween runs.
Tween MoveAnchoredXTo(RectTransform* rect, float x, float seconds);
Tween MoveAnchoredYTo(RectTransform* rect, float y, float seconds);
Tween SizeDeltaTo(RectTransform* rect, Vector2 goal, float seconds);

Tween ColorTo(Graphic* graphic, Color goal, float seconds);
Tween FadeTo(Graphic* graphic, float alpha, float seconds);
Tween FadeTo(CanvasGroup* group, float alpha, float seconds);
Tween FillTo(Image* image, float amount, float seconds);

}  // namespace engine
