#pragma once
// The card slot of an event album layout ("ThanksgivingGalleryCell<n>"): one
// album card shown as owned or missing. A card purchase window also plays its
// purchase animations on the slot; their events "mask_disappear" and
// "BuyComplete" bring the bought card's slot back to its place among its
// siblings. Every state child may be missing; a missing one is skipped.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace Corvane::Config {
class GalleryActivityCardConfig;
}

namespace Corvane {

class GalleryThanksgivingCell : public engine::Behaviour {
 public:
  // Looks up the state children (once; also done by Init on a slot that was
  // never active).
  void Awake() override;
  // Keeps the card; with `refresh`, shows the owned or the missing look and
  // hides the highlight (the shadow is left to the window).
  void Init(std::shared_ptr<Config::GalleryActivityCardConfig> card, bool refresh);
  virtual void mask_disappear();
  virtual void BuyComplete();

  int SlingIndex() const { return slingIndex_; }
  void SetSlingIndex(int index) { slingIndex_ = index; }

  std::shared_ptr<Config::GalleryActivityCardConfig> card;
  engine::Ref<engine::GameObject> normalState, disabledState, selectedState, ShadowImage;
  // Set by a purchase window.
  engine::Ref<engine::GameObject> mask, shareButton, checkButton;

 protected:
  void LookUp();
  void ShowPurchaseButtons();
  void ReturnToSlot();

 private:
  bool lookedUp_ = false;
  int slingIndex_ = 0;
};

// The variant of one event's purchase window: the mask and the missing look
// stay as they are, and the end of the purchase does nothing.
class GalleryChristmas2020Cell : public GalleryThanksgivingCell {
 public:
  void mask_disappear() override;
  void BuyComplete() override;
};

// Makes the cells answer their purchase animations' events (once).
void RegisterAlbumCellAnimationEvents();

}  // namespace Corvane
