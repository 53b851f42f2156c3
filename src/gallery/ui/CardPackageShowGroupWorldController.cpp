/*
 * Plays the pack's animator states and passes the clips' events up to the window in m_Controller.
 * Awake binds the view, collects the card slots and starts the hint's swing. State names are built
 * from the pack config, so the config has to be set before PlayAnimator for any world but 1. The
 * fifth card's event also starts the idle hint's wait, which the next PlayAnimator cancels.
 */
#include "gallery/ui/CardPackageShowGroupWorldController.h"

#include <string>

#include "assets/ResourcesManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "gallery/ui/GalleryUiParts.h"

namespace Corvane {

namespace {
constexpr const char* kBadgeAtlas = "UIGalleryCommonAtlas/UIGalleryCommonAtlas";
}  // namespace

CardPackageShowGroupWorld1View::CardPackageShowGroupWorld1View() {
  const std::string badge = "Root/WorldPackageGroup/__MultipleImage";
  BindAt("", RectTransform, Animator);
  BindAt(badge, __MultipleImageTransform, __MultipleImageRectTransform, __MultipleImageImage);
  BindAt("__openBtn", __openBtnTransform, __openBtnRectTransform, __openBtnButton, __openBtnImage);
  for (int i = 0; i < 5; ++i) {
    const std::string slot = "5Cards/__placeholder" + std::to_string(i);
    BindAt(slot, __placeholder[i].Transform, __placeholder[i].RectTransform);
  }
  BindAt("5Cards/CloseButton", CloseButtonTransform, CloseButtonButton);
  BindAt("__Text", __TextTransform, __TextRectTransform, __TextTextMesh);
}

// The suffixes go into the state names exactly as written here, mixed case included, so they have
// to match the animator's states.
CardPackageShowGroupWorldController::CardPackageShowGroupWorldController()
    : m_AnimatorStates{{AnimatorState::Appear, "appear"},
                       {AnimatorState::Loop, "Loop"},
                       {AnimatorState::Open, "OpenPackage"},
                       {AnimatorState::Close, "ClosePackage"}} {}

// World 3 with Open gives "CardPackageShowGroupWorld3_OpenPackage". A missing config or a world
// below 2 gives the World1 names, and a state absent from the map leaves the name ending at the
// underscore.
std::string CardPackageShowGroupWorldController::StateName(AnimatorState state) const {
  const int world = LayoutWorld(m_CardBagConfig ? m_CardBagConfig->WorldId() : 1);
  const auto it = m_AnimatorStates.find(state);
  return "CardPackageShowGroupWorld" + std::to_string(world) + "_" + (it == m_AnimatorStates.end() ? "" : it->second);
}

void CardPackageShowGroupWorldController::RegisterAnimationEvents() {
  // The static's initializer runs on the first call only, so calling this again registers nothing
  // twice.
  static const bool registered = [] {
    using engine::AnimationEvents;
    using C = CardPackageShowGroupWorldController;
    AnimationEvents::Register<C>("OnOpenPackageButtonEnable", &C::OnOpenPackageButtonEnable);
    AnimationEvents::Register<C>("OnCardAppear0", &C::OnCardAppear0);
    AnimationEvents::Register<C>("OnCardAppear1", &C::OnCardAppear1);
    AnimationEvents::Register<C>("OnCardAppear2", &C::OnCardAppear2);
    AnimationEvents::Register<C>("OnCardAppear3", &C::OnCardAppear3);
    AnimationEvents::Register<C>("OnCardAppear4", &C::OnCardAppear4);
    AnimationEvents::Register<C>("GalleryCardLotteryResult", &C::GalleryCardLotteryResult);
    AnimationEvents::Register<C>("Text", &C::Text);
    return true;
  }();
  (void)registered;
}

void CardPackageShowGroupWorldController::Awake() {
  m_View.FindChildren(transform(), true);
  // A slot that was not bound still gets a null entry, which keeps the list five long and entry i
  // on slot i.
  for (const auto& slot : m_View.__placeholder) {
    engine::Transform* t = slot.Transform.Get();
    m_Placeholders.emplace_back(t ? t->gameObject() : nullptr);
  }
  _idleAnimator = GalleryUi::Child(transform(), "IdleImage");
  _idleText = GalleryUi::Child(transform(), "__Text");
  if (auto* idle = _idleAnimator.Get()) idle->SetActive(false);
  if (auto* text = _idleText.Get()) text->SetActive(false);
  if (auto* idle = _idleAnimator.Get()) {
    // Both ends are taken from the position on wake: a picture at (100, 200) swings to (130, 150)
    // and back at even speed.
    engine::Transform* t = idle->transform();
    const engine::Vector3 at = t->LocalPosition();
    idleSwing_ = engine::MoveTo(t, {at.x + kIdleSwingX, at.y + kIdleSwingY, 0}, kIdleSwingSeconds, engine::Space::Local)
                     .Curve(engine::Ease::Linear)
                     .Repeat(-1, engine::LoopMode::PingPong);
  }
}

engine::Animator* CardPackageShowGroupWorldController::GetAnimator() const { return m_View.Animator.Get(); }

void CardPackageShowGroupWorldController::SetTimesImage(int times) {
  engine::Transform* badgeTransform = m_View.__MultipleImageTransform.Get();
  engine::GameObject* badge = badgeTransform ? badgeTransform->gameObject() : nullptr;
  // A count of 3 picks the sprite "Gallery_CardPackage_Multiple_Image_3"; 1 or 6 hides the badge
  // and sets the stored count to 0.
  const bool shown = times >= 2 && times <= 5;
  shownTimes_ = shown ? times : 0;
  if (!badge) return;
  if (shown)
    if (auto* image = m_View.__MultipleImageImage.Get())
      image->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(
          kBadgeAtlas, "Gallery_CardPackage_Multiple_Image_" + std::to_string(times)));
  // Switched on after the sprite is set, so the badge does not come up with the previous count.
  badge->SetActive(shown);
}

void CardPackageShowGroupWorldController::PlayAnimator(AnimatorState state) {
  if (auto* animator = GetAnimator()) animator->Play(StateName(state), 0.0f);
  if (auto* idle = _idleAnimator.Get()) idle->SetActive(false);
  if (auto* text = _idleText.Get()) text->SetActive(false);
  // Ends a hint wait still running. Without this, closing 1 s after the fifth card would let the
  // hint appear 2 s later, over the new state.
  StopAllRoutines();
}

// The argument is compared as it is, while the pack's world is first mapped to its layout. Pass a
// layout world: for a pack of world 0, 1 matches and 0 does not.
bool CardPackageShowGroupWorldController::IsSameWorld(int worldId) const {
  return worldId == LayoutWorld(m_CardBagConfig ? m_CardBagConfig->WorldId() : 1);
}

bool CardPackageShowGroupWorldController::IdleHintShown() const {
  const auto* idle = _idleAnimator.Get();
  return idle && idle->ActiveSelf();
}

// Events that arrive before SetController, or once the window's Ref is empty, are dropped.
void CardPackageShowGroupWorldController::CardAppear(int index) {
  if (auto* window = m_Controller.Get()) window->OnCardAppear(index);
}

void CardPackageShowGroupWorldController::OnOpenPackageButtonEnable() {
  if (auto* window = m_Controller.Get()) window->OnOpenPackageButtonEnable();
}
void CardPackageShowGroupWorldController::OnCardAppear0() { CardAppear(0); }
void CardPackageShowGroupWorldController::OnCardAppear1() { CardAppear(1); }
void CardPackageShowGroupWorldController::OnCardAppear2() { CardAppear(2); }
void CardPackageShowGroupWorldController::OnCardAppear3() { CardAppear(3); }
void CardPackageShowGroupWorldController::OnCardAppear4() {
  CardAppear(4);
  // The wait belongs to this behaviour, so the StopAllRoutines in PlayAnimator reaches it.
  StartRoutine(ShowIdleHint());
}
void CardPackageShowGroupWorldController::Text() {
  if (auto* window = m_Controller.Get()) window->Text();
}

engine::Routine CardPackageShowGroupWorldController::ShowIdleHint() {
  co_await engine::WaitForSeconds{kIdleHintDelay};
  // Both Refs are read after the wait, not before it, since the objects may have gone in those
  // seconds.
  if (auto* idle = _idleAnimator.Get()) idle->SetActive(true);
  if (auto* text = _idleText.Get()) text->SetActive(true);
}

}  // namespace Corvane
