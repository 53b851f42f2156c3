#include "gallery/ui/CardPackageShowGroupWorldController.h"

#include <string>

#include "assets/ResourcesManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "gallery/ui/GalleryUiParts.h"

namespace Corvane {

namespace {
constexpr const char* kBadge = "Root/WorldPackageGroup/__MultipleImage";
constexpr const char* kBadgeAtlas = "UIGalleryCommonAtlas/UIGalleryCommonAtlas";

const char* Suffix(CardPackageShowGroupWorldController::AnimatorState s) {
  using S = CardPackageShowGroupWorldController::AnimatorState;
  switch (s) {
    case S::Appear:
      return "appear";
    case S::Loop:
      return "Loop";
    case S::Open:
      return "OpenPackage";
    case S::Close:
      return "ClosePackage";
  }
  return "";
}
}  // namespace

void CardPackageShowGroupWorldController::RegisterAnimationEvents() {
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
  transform()->SetLocalPosition({0, 0, 0});
  for (int i = 0; i < 5; ++i) m_Placeholders.emplace_back(GalleryUi::Child(transform(), "5Cards/__placeholder" + std::to_string(i)));
  _idleAnimator = GalleryUi::Child(transform(), "IdleImage");
  _idleText = GalleryUi::Child(transform(), "__Text");
  if (auto* idle = _idleAnimator.Get()) idle->SetActive(false);
  if (auto* text = _idleText.Get()) text->SetActive(false);
}

engine::Animator* CardPackageShowGroupWorldController::GetAnimator() const {
  return gameObject()->GetComponent<engine::Animator>();
}

void CardPackageShowGroupWorldController::SetTimesImage(int times) {
  engine::GameObject* badge = GalleryUi::Child(transform(), kBadge);
  const bool shown = times >= 2 && times <= 5;
  shownTimes_ = shown ? times : 0;
  if (!badge) return;
  if (shown)
    if (auto* image = badge->GetComponent<engine::Image>())
      image->SetSprite(CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(
          kBadgeAtlas, "Gallery_CardPackage_Multiple_Image_" + std::to_string(times)));
  badge->SetActive(shown);
}

void CardPackageShowGroupWorldController::PlayAnimator(AnimatorState state) {
  const int world = LayoutWorld(m_CardBagConfig ? m_CardBagConfig->WorldId() : 1);
  if (auto* animator = GetAnimator())
    animator->Play("CardPackageShowGroupWorld" + std::to_string(world) + "_" + Suffix(state), 0.0f);
  if (auto* idle = _idleAnimator.Get()) idle->SetActive(false);
  if (auto* text = _idleText.Get()) text->SetActive(false);
  StopAllRoutines();
}

bool CardPackageShowGroupWorldController::IsSameWorld(int worldId) const {
  return worldId == LayoutWorld(m_CardBagConfig ? m_CardBagConfig->WorldId() : 1);
}

bool CardPackageShowGroupWorldController::IdleHintShown() const {
  const auto* idle = _idleAnimator.Get();
  return idle && idle->ActiveSelf();
}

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
  StartRoutine(ShowIdleHint());
}
void CardPackageShowGroupWorldController::Text() {
  if (auto* window = m_Controller.Get()) window->Text();
}

engine::Routine CardPackageShowGroupWorldController::ShowIdleHint() {
  co_await engine::WaitForSeconds{kIdleHintDelay};
  if (auto* idle = _idleAnimator.Get()) idle->SetActive(true);
  if (auto* text = _idleText.Get()) text->SetActive(true);
}

}  // namespace Corvane
