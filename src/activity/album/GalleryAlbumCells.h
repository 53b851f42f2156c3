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

class GalleryActivityModelManager;

// The marker of the interfaces through which a layout's animation clips call
// their operations on a component.
class CodeGenAnimationEvent {
 public:
  virtual ~CodeGenAnimationEvent() = default;
};

// The operations the purchase animations of an album slot call, in slot order.
class PuzzleBuyCompleteAnimationEvent : public CodeGenAnimationEvent {
 public:
  virtual void mask_disappear() = 0;
  virtual void BuyComplete() = 0;
};

class GalleryThanksgivingCell : public engine::Behaviour, public PuzzleBuyCompleteAnimationEvent {
 public:
  // Looks up the state children (once; also done by Init on a slot that was
  // never active).
  void Awake() override;
  // Keeps the card; with `refresh`, shows the owned or the missing look and
  // hides the highlight (the shadow is left to the window).
  virtual void Init(std::shared_ptr<Config::GalleryActivityCardConfig> card, bool refresh);
  void mask_disappear() override;
  void BuyComplete() override;

  // The album model singleton.
  static GalleryActivityModelManager* _modelManager();

  int SlingIndex() const { return slingIndex_; }
  void SetSlingIndex(int index) { slingIndex_ = index; }

  std::shared_ptr<Config::GalleryActivityCardConfig> card;
  engine::Ref<engine::GameObject> normalState, disabledState, selectedState, ShadowImage;
  // Set by a purchase window.
  engine::Ref<engine::GameObject> mask, shareButton, checkButton;

 protected:
  void LookUp();
  // The state children's names of this cell kind, and whether it keeps a shadow.
  virtual const char* StatePrefix() const { return "__"; }
  virtual bool LooksUpShadow() const { return true; }
  void ShowPurchaseButtons();
  void ReturnToSlot();
  void PlayMaskDisappear();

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

// The Easter 2020 album's cell: state children without the "__" mark; every
// Init shows the owned or missing look (the refresh flag is not read). At the
// end of a purchase it shows the buttons and returns to its place, nothing else.
class GalleryEaster2020Cell : public GalleryThanksgivingCell {
 public:
  void Init(std::shared_ptr<Config::GalleryActivityCardConfig> card, bool refresh) override;
  void mask_disappear() override;
  void BuyComplete() override;

 protected:
  const char* StatePrefix() const override { return ""; }
};

// The Easter 2022 album's cell: the template cell without a shadow.
class GalleryEaster2022Cell : public GalleryThanksgivingCell {
 protected:
  bool LooksUpShadow() const override { return false; }
};

// The Xmas albums' cell: never moves among its siblings; at the end of a
// purchase it plays the mask's clip and shows the buttons, nothing else.
class GalleryXmasCell : public GalleryThanksgivingCell {
 public:
  void mask_disappear() override;
  void BuyComplete() override;
};

// Makes the cells answer their purchase animations' events through
// PuzzleBuyCompleteAnimationEvent (once).
void RegisterAlbumCellAnimationEvents();

}  // namespace Corvane
