/*
 * Drives the card slots of the event albums, from choosing a look to answering the purchase
 * animations. Init keeps the card and, on refresh, asks the album manager whether it is owned to
 * choose between two state children. Later the animation events reach the slot through
 * PuzzleBuyCompleteAnimationEvent, and each variant combines the shared steps (mask clip, buttons,
 * return to place) in its own way. A purchase window has to set the mask, the buttons and the
 * sibling index before those events fire.
 */
#include "activity/album/GalleryAlbumCells.h"

#include <string>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryThanksgivingCell, GalleryThanksgivingCell);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryChristmas2020Cell, GalleryChristmas2020Cell);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryEaster2020Cell, GalleryEaster2020Cell);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryEaster2022Cell, GalleryEaster2022Cell);
ENGINE_REGISTER_COMPONENT_AS(Corvane::GalleryXmasCell, GalleryXmasCell);

namespace Corvane {
namespace {

// A direct child by name.
engine::GameObject* DirectChild(engine::Transform* slot, std::string_view name) {
  // Looks one level down only; the first child of that name wins, and null means there is none.
  for (int i = 0; i < slot->ChildCount(); ++i)
    if (engine::Transform* child = slot->GetChild(i); child->Name() == name) return child->gameObject();
  return nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void RegisterAlbumCellAnimationEvents() {
  // The static's initializer runs on the first call only, so every cell's Awake may call this
  // without registering the events twice.
  static const bool registered = [] {
    // Through the interface: each variant answers with its own steps.
    using Events = PuzzleBuyCompleteAnimationEvent;
    engine::AnimationEvents::Register<Events>("mask_disappear", &Events::mask_disappear);
    engine::AnimationEvents::Register<Events>("BuyComplete", &Events::BuyComplete);
    return true;
  }();
  (void)registered;
}

GalleryActivityModelManager* GalleryThanksgivingCell::_modelManager() {
  return GalleryActivityModelManager::Instance();
}

void GalleryThanksgivingCell::Awake() {
  RegisterAlbumCellAnimationEvents();
  LookUp();
}

// Runs from Awake or Init, whichever comes first. StatePrefix is virtual, so this can't move into
// the constructor, where a variant's override would not be used. The prefix "__" gives
// "__NormalState", an empty one "NormalState".
void GalleryThanksgivingCell::LookUp() {
  if (lookedUp_) return;
  lookedUp_ = true;
  const std::string prefix = StatePrefix();
  normalState = DirectChild(transform(), prefix + "NormalState");
  disabledState = DirectChild(transform(), prefix + "DisabledState");
  selectedState = DirectChild(transform(), prefix + "SelectedState");
  if (LooksUpShadow()) ShadowImage = DirectChild(transform(), "ShadowImage");
}

void GalleryThanksgivingCell::Init(std::shared_ptr<Config::GalleryActivityCardConfig> c, bool refresh) {
  LookUp();
  card = std::move(c);
  // Without refresh, or with a null card, the card is stored but the look stays as it was.
  if (!refresh || !card) return;
  const bool owned = _modelManager()->IsMyCard(card->CardId());
  SetActive(normalState, owned);
  SetActive(disabledState, !owned);
  SetActive(selectedState, false);
}

void GalleryThanksgivingCell::ShowPurchaseButtons() {
  SetActive(shareButton, true);
  SetActive(checkButton, true);
}

// Uses the index last given to SetSlingIndex; until one is set it is 0, the first place among the
// siblings.
void GalleryThanksgivingCell::ReturnToSlot() { transform()->SetSiblingIndex(slingIndex_); }

void GalleryThanksgivingCell::PlayMaskDisappear() {
  if (!mask) return;
  // The mask fades by its clip player, or by its state machine where the
  // layout gives it one.
  if (auto* player = mask->GetComponent<engine::AnimationPlayer>())
    player->Play("Mask_disappear");
  else if (auto* animator = mask->GetComponent<engine::Animator>(); animator && animator->HasState("Mask_disappear"))
    animator->Play("Mask_disappear", 0.0f);
}

// The template's full ending: it also hides the missing look, which Init showed while the card was
// not owned.
void GalleryThanksgivingCell::mask_disappear() {
  PlayMaskDisappear();
  ShowPurchaseButtons();
  ReturnToSlot();
  SetActive(disabledState, false);
}

void GalleryThanksgivingCell::BuyComplete() { ReturnToSlot(); }

void GalleryChristmas2020Cell::mask_disappear() {
  ShowPurchaseButtons();
  ReturnToSlot();
}

void GalleryChristmas2020Cell::BuyComplete() {}

void GalleryEaster2020Cell::Init(std::shared_ptr<Config::GalleryActivityCardConfig> c, bool refresh) {
  (void)refresh;  // the looks follow ownership on every call
  // Passes true so that the base never takes its early return for an unrefreshed slot; only a null
  // card still does.
  GalleryThanksgivingCell::Init(std::move(c), true);
}

void GalleryEaster2020Cell::mask_disappear() {
  ShowPurchaseButtons();
  ReturnToSlot();
}

void GalleryEaster2020Cell::BuyComplete() {}

void GalleryXmasCell::mask_disappear() {
  PlayMaskDisappear();
  ShowPurchaseButtons();
}

void GalleryXmasCell::BuyComplete() {}

}  // namespace Corvane
