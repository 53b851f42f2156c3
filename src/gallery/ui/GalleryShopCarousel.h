#pragma once
// The shop panel's row of tabs: a horizontal scroll view of boxes (the active
// children of its content) that rests with a box in its middle. When a drag
// ends it glides to the box nearest the middle, or one box on in the swipe's
// direction after a quick swipe; CenterOn brings a given box to the middle.
// The content's ends stay inside the view, so the end boxes rest as near the
// middle as that allows. Glides take `snapSeconds` of unscaled time.
#include "engine/ui/ScrollRect.h"

namespace Corvane {

class GalleryShopCarousel : public engine::ScrollRect {
 public:
  // A release faster than this (view units a second) steps one box on.
  static constexpr float kSwipeSpeed = 800.f;
  float snapSeconds = 0.25f;

  int BoxCount() const;
  // The box whose middle is nearest the view's middle (-1 without boxes).
  int NearestBox() const;
  // Box index among the active children; clamped to the boxes there are.
  void CenterOn(int box, bool animate = true);
  bool IsGliding() const { return gliding_; }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void LateUpdate() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  engine::RectTransform* Box(int box) const;
  engine::RectTransform* ViewRect() const;
  // The content x that puts the box in the middle, kept inside the content's range.
  float CentredX(int box) const;
  bool gliding_ = false;
  float from_ = 0, to_ = 0, elapsed_ = 0;
  int dragStartBox_ = -1;
};

}  // namespace Corvane
