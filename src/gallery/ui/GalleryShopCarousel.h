#pragma once
// The shop panel's row of tabs: a horizontal scroll view of boxes (the active
// children of its content) that rests with a box in its middle. When a drag
// ends it glides to the box nearest the middle, or one box on in the swipe's
// direction after a quick swipe, past the last box to the first and before
// the first to the last; CenterOn brings a given box to the middle (indices
// wrap the same way). The content's ends stay inside the view, so the end
// boxes rest as near the middle as that allows. Glides take `snapSeconds` of
// unscaled time. Boxes added to the row get their content index in order and
// report their taps through the row's box-tap event.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane {

// A box of the row: the content index it shows, and its tap.
class GalleryShopCarouselBox {
 public:
  virtual ~GalleryShopCarouselBox() = default;
  // Called whenever the row gives the box a content index.
  virtual void UpdateContent(int contentIndex) { (void)contentIndex; }
  int ContentIndex = -1;
  // Set by the row: the box's own tap calls it with its content index.
  std::function<void(int)> onTap;
};

// What the row shows: its number of entries and a text per entry.
class GalleryShopCarouselBank {
 public:
  virtual ~GalleryShopCarouselBank() = default;
  virtual int GetListLength() const = 0;
  virtual std::string GetListContent(int index) const = 0;
};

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

  void SetBank(GalleryShopCarouselBank* bank) { bank_ = bank; }
  GalleryShopCarouselBank* Bank() const { return bank_; }
  // Adds a box (a component of a child of the content): it shows the next content index.
  void AddBox(engine::Component* owner, GalleryShopCarouselBox* box);
  // The live boxes, in the order they were added.
  std::vector<GalleryShopCarouselBox*> Boxes() const;
  void ClearBoxes() { boxes_.clear(); }
  void AddBoxTapListener(std::function<void(int contentIndex)> listener);
  void OnBoxTap(int contentIndex);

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
  int dragStartBox_ = -1, dragStartNearest_ = -1;
  int centred_ = -1;  // the box CenterOn brought to the middle last
  GalleryShopCarouselBank* bank_ = nullptr;
  std::vector<std::pair<engine::Ref<engine::Component>, GalleryShopCarouselBox*>> boxes_;
  std::vector<std::function<void(int)>> tapListeners_;
};

}  // namespace Corvane
