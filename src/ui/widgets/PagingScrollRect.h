#pragma once
// A horizontal scroll view of pages: one page per active child of its
// content. When a drag ends the content glides to the nearest page (over
// `snapSeconds`, unscaled time); GoToPage moves there on request.
#include "engine/ui/ScrollRect.h"

namespace Corvane {

class PagingScrollRect : public engine::ScrollRect {
 public:
  float snapSeconds = 0.2f;

  int PageCount() const;
  // The page nearest to the current position (0 without pages).
  int CurrentPage() const;
  // The page is clamped to the pages there are.
  void GoToPage(int page, bool animate = true);
  bool IsSnapping() const { return snapping_; }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void LateUpdate() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  static float PositionOf(int page, int count);
  bool snapping_ = false;
  float from_ = 0, to_ = 0, elapsed_ = 0;
};

}  // namespace Corvane
