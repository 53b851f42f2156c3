/*
 * Instantiates the loading art under "bgNode" when the cover is shown, and removes and releases it
 * when the cover hides. The path comes from static fields, so SetLoadingPrefab can choose the art
 * without having the component. Start looks up the nodes and builds the first art; later showings
 * rebuild it through OnEnable. Speed-up events reach the animators and skeletons found in the
 * current art.
 */
#include "world/UiLoadingController.h"

#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "ui/CommonUtilsLayout.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT(UiLoadingController);

// The path is stored twice because ReloadFromData clears CurrLoadingPrefab once used, while
// OnDisable still needs the path to release the resource.
void UiLoadingController::SetLoadingPrefab(const std::string& v, bool resetLoadingPrefab) {
  CurrLoadingPrefab = v;
  mOldLoadingPrefab = v;
  ResetLoadingPrefab = resetLoadingPrefab;
}

void UiLoadingController::Start() {
  EventDispatcher::Instance()->AddEventListener("SPEED_UP_LOADING_ANIMATION", this,
                                                &UiLoadingController::OnSpeedUpAnimation);
  engine::Transform* self = transform();
  auto child = [self](const char* path) -> engine::Transform* {
    engine::GameObject* go = self->gameObject()->Find(path);
    return go ? go->transform() : nullptr;
  };
  logo_ = child("logo");
  bg_ = child("Image");
  bgNode_ = child("bgNode");
  if (engine::GameObject* go = gameObject()->Find("Slider/Background")) progressBg_ = go->GetComponent<engine::Image>();
  // Set only after the nodes are found, so that an earlier OnEnable doesn't try to build; the call
  // below makes up for it.
  started_ = true;
  ReloadFromData();
}

void UiLoadingController::OnEnable() {
  if (started_) ReloadFromData();
}

void UiLoadingController::ReloadFromData() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  if (!fsm || !fsm->ClientInited) return;
  if (!bgNode_) return;
  // Clears what an earlier build left, so a repeated reload doesn't stack two arts.
  CommonUtils::DestroyAllChildren(bgNode_.Get());
  std::string path;
  if (CurrLoadingPrefab.empty()) {
    // NextWorldId 2 gives "UI/Common/World2Loading".
    path = "UI/Common/World" + std::to_string(ClientMgr::Instance()->NextWorldId) + "Loading";
    mOldLoadingPrefab = path;
  } else {
    path = CurrLoadingPrefab;
    // Emptied on use, so the next showing goes back to the world art.
    CurrLoadingPrefab.clear();
  }
  engine::GameObject* art = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, bgNode_->gameObject());
  if (!art) return;
  // Each part is optional: an art without "icon" or the inner skeleton leaves null references,
  // which the speed-up handler skips.
  engine::GameObject* icon = art->Find("icon");
  _animator = icon ? icon->GetComponent<engine::Animator>() : nullptr;
  IconSkeletonAnimation = icon ? icon->GetComponent<engine::SkeletonFigure>() : nullptr;
  engine::GameObject* inner = icon ? icon->Find("New SkeletonGraphic") : nullptr;
  InnerSkeletonAnimation = inner ? inner->GetComponent<engine::SkeletonFigure>() : nullptr;
  m_Animator = art->GetComponent<engine::Animator>();
}

// The handler takes the base event type, so an event of another type under this name is ignored.
// The scale is assigned, not multiplied: 2 followed by 3 runs at 3.
void UiLoadingController::OnSpeedUpAnimation(BaseEvent& e) {
  auto* speedUp = dynamic_cast<SpeedUpLoadingAnimation*>(&e);
  if (!speedUp) return;
  const float scale = speedUp->AnimationTimeScale;
  if (_animator) _animator->SetSpeed(scale);
  if (m_Animator) m_Animator->SetSpeed(scale);
  if (IconSkeletonAnimation) IconSkeletonAnimation->speed = scale;
  if (InnerSkeletonAnimation) InnerSkeletonAnimation->speed = scale;
}

void UiLoadingController::OnDisable() {
  IconSkeletonAnimation = nullptr;
  InnerSkeletonAnimation = nullptr;
  m_Animator = nullptr;
  // The instances are removed before the resource they came from is released.
  if (bgNode_) CommonUtils::DestroyAllChildren(bgNode_.Get());
  if (!mOldLoadingPrefab.empty()) {
    CorvaneKit::Asset::ResourcesManager::Instance()->ReleaseRes(mOldLoadingPrefab, false);
    // Cleared so that a second hide without a new showing doesn't release the same path again.
    mOldLoadingPrefab.clear();
  }
}

// Must name the same event, object and method as the registration in Start; otherwise the
// dispatcher would keep a pointer to a destroyed component.
void UiLoadingController::OnDestroy() {
  EventDispatcher::Instance()->RemoveEventListener("SPEED_UP_LOADING_ANIMATION", this,
                                                   &UiLoadingController::OnSpeedUpAnimation);
}
