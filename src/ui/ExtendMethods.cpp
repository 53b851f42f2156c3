#include "ui/ExtendMethods.h"


#include "app/AtlasUtils.h"
#include "assets/ResourcesManager.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "ui/UIRoot.h"

namespace ExtendMethods {

void SafeActive(engine::Component* component, bool active) {
  if (component && !component->IsDestroyed()) component->gameObject()->SetActive(active);
}
void SafeActive(engine::GameObject* o, bool active) {
  if (o && !o->IsDestroyed()) o->SetActive(active);
}

void SetString(Corvane::LocalizeText* lt, std::string_view key) {
  if (!lt || lt->IsDestroyed()) return;
  lt->SetTerm("");
  lt->SetText(Corvane::LocalizationManager::Instance().GetLocalizedString(key));
}

void SetFormatText(engine::Text* t, const std::string& text) {
  if (t && !t->IsDestroyed()) t->SetText(text);
}

bool Play(engine::Animator* animator, int32_t state, int32_t layer, float normalized, AnimatorDone onComplete) {
  if (!animator || animator->IsDestroyed() || !animator->Controller()) return false;
  if (state == 0 || !animator->Controller()->FindState(state)) return false;
  (void)layer;  // the engine's animator has one layer
  if (!animator->gameObject()->ActiveSelf()) animator->gameObject()->SetActive(true);
  animator->SetEnabled(true);
  animator->Play(state, normalized);
  animator->Advance(0);
  if (!onComplete) return true;
  float delay = (1 - normalized) * animator->CurrentLength();
  if (delay <= 0) {
    onComplete(animator);
    return true;
  }
  if (delay > 0.01f) delay -= 0.01f;
  engine::Ref<engine::Animator> ref(animator);
  engine::CallAfter(
      delay,
      [ref, state, onComplete] {
        engine::Animator* a = ref.Get();
        if (!a || !a->Controller() || !a->Enabled() || !a->gameObject()->ActiveSelf()) return;
        if (engine::Animator::StateHash(a->CurrentState()) != state) return;
        onComplete(a);
      },
      animator->UnscaledTime());
  return true;
}

bool Play(engine::Animator* animator, int32_t state, AnimatorDone onComplete) {
  return Play(animator, state, 0, 0, std::move(onComplete));
}
bool Play(engine::Animator* animator, std::string_view state, AnimatorDone onComplete) {
  if (!animator) return false;
  return Play(animator, engine::Animator::StateHash(state), 0, 0, std::move(onComplete));
}
bool Play(engine::Animator* animator, std::string_view state, int32_t layer, float normalized,
          AnimatorDone onComplete) {
  if (!animator) return false;
  return Play(animator, engine::Animator::StateHash(state), layer, normalized, std::move(onComplete));
}

namespace {

// Waits on the persistent UI root until the player is gone or has stopped.
engine::Routine WaitForAnimation(engine::Ref<engine::AnimationPlayer> ref, std::function<void()> onComplete) {
  // First checked inside the starting call, so a clip that has already ended
  // stops at once (a plain frame wait: the compiler mishandles a waited-on
  // condition that holds a reference).
  while (ref.Get() && ref.Get()->IsPlaying()) co_await engine::NextFrame{};
  engine::AnimationPlayer* a = ref.Get();
  if (!a) co_return;
  a->Stop();
  const bool wasEnabled = a->Enabled();
  a->SetEnabled(false);
  a = ref.Get();  // disabling may have run code that destroyed it
  if (wasEnabled && a && a->DefaultClip() && a->gameObject()->ActiveSelf() && onComplete) onComplete();
}

}  // namespace

bool Play(engine::AnimationPlayer* animation, std::function<void()> onComplete) {
  if (!animation || animation->IsDestroyed() || !animation->DefaultClip()) return false;
  engine::Ref<engine::AnimationPlayer> ref(animation);
  if (!animation->gameObject()->ActiveSelf()) animation->gameObject()->SetActive(true);
  if (!ref) return false;  // its activation destroyed it
  animation->SetEnabled(true);
  animation->Stop();
  const auto clip = animation->DefaultClip();
  animation->Play();
  animation->Sample();  // the first frame shows at once
  if (!ref) return true;  // an event at 0 destroyed it
  if (onComplete && clip->length <= 0) {
    onComplete();
    onComplete = nullptr;
  }
  if (Corvane::UIRoot* root = Corvane::UIRoot::Instance())
    root->StartRoutine(WaitForAnimation(ref, std::move(onComplete)));
  return true;
}

}  // namespace ExtendMethods

void AnimatorStateBehaviour::OnStateEnter(engine::Animator* /*animator*/, const engine::AnimatorStateInfo& info) {
  if (onEnterState) onEnterState(info);
}

ENGINE_REGISTER_COMPONENT(AnimatorStateBehaviour);

namespace AssetBundleEnum {
const std::map<GroupEnum, std::string> GroupNames{
    {GroupEnum::Common, "CommonRes"},
    {GroupEnum::Config, "ConfigRes"},
    {GroupEnum::Map, "MapRes"},
    {GroupEnum::World, "WorldRes"},
    {GroupEnum::GalleryPuzzle, "GalleryPuzzleRes"},
    {GroupEnum::GalleryActivity, "GalleryActivityRes"},
    {GroupEnum::GalleryGame, "GalleryGameRes"},
    {GroupEnum::ShareRes, "ShareRes"},
};
}  // namespace AssetBundleEnum

namespace AtlasUtils {
void SetAtlas(engine::Image* image, const std::string& atlas, const std::string& sprite, bool useNativeSize) {
  if (!image || image->IsDestroyed()) return;
  // Through the resources manager, which keeps the atlases it loaded (and so
  // can release them) and reads them from the bundles; an unknown atlas or
  // sprite leaves the image without one.
  std::shared_ptr<engine::Sprite> shown;
  if (!atlas.empty() && !sprite.empty()) shown = CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(atlas, sprite);
  image->SetSprite(shown);
  if (shown && useNativeSize) image->SetNativeSize();
}
}  // namespace AtlasUtils
