/*
 * Finds children by path below a root transform and reads or changes what they show, without
 * keeping any state. Calls that need a component go through Get, which builds on Child, so the
 * null checks for the root, the child and the component sit in those two functions. The scene
 * checks and the list button's tick stand apart from the path lookup.
 */
#include "activity/streak/StreakUi.h"

#include <memory>
#include <utility>

#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIButtonListEvents.h"

namespace Corvane::StreakUi {
namespace {

// Gives null when the root, the child or the component is missing, so a caller needs just one
// test.
template <class C>
C* Get(engine::Transform* root, std::string_view path) {
  engine::GameObject* go = Child(root, path);
  return go ? go->GetComponent<C>() : nullptr;
}

// Without a state machine the scene is Non, which makes both InLevelScene and InLobbyScene false.
SceneType Scene() {
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  return fsm ? fsm->GetCurrSceneType() : SceneType::Non;
}

}  // namespace

// An empty path means the root itself, which lets callers play an animator that sits on the root.
engine::GameObject* Child(engine::Transform* root, std::string_view path) {
  if (!root) return nullptr;
  engine::Transform* t = path.empty() ? root : root->Find(path);
  return t ? t->gameObject() : nullptr;
}

void OnClick(engine::Transform* root, std::string_view path, std::function<void()> fn) {
  if (auto* b = Get<engine::Button>(root, path)) b->onClick.Add(std::move(fn));
}

void SetText(engine::Transform* root, std::string_view path, const std::string& text) {
  if (auto* t = Get<engine::Text>(root, path)) t->SetText(text);
}

void SetLocalized(engine::Transform* root, std::string_view path, const std::string& key) {
  SetText(root, path, LocalizationManager::Instance().GetLocalizedString(key));
}

std::string Format(const std::string& key, const std::string& arg) {
  return LocalizationManager::Instance().GetLocalizedStringWithFormat(key, arg);
}

void Show(engine::Transform* root, std::string_view path, bool shown) {
  if (engine::GameObject* go = Child(root, path)) go->SetActive(shown);
}

bool Shown(engine::Transform* root, std::string_view path) {
  engine::GameObject* go = Child(root, path);
  return go && go->ActiveSelf();
}

// An empty sprite name leaves the present picture in place.
void SetSprite(engine::Transform* root, std::string_view path, const std::string& atlas, const std::string& sprite) {
  if (auto* img = Get<engine::Image>(root, path); img && !sprite.empty()) img->SetSprite(atlas, sprite);
}

void SetBar(engine::Transform* root, std::string_view path, float value) {
  if (auto* s = Get<engine::Slider>(root, path)) s->SetValue(value);
}

void SetFill(engine::Transform* root, std::string_view path, float value) {
  if (auto* img = Get<engine::Image>(root, path)) img->SetFillAmount(value);
}

void SetScrollbar(engine::Transform* root, std::string_view path, float size) {
  if (auto* s = Get<engine::Scrollbar>(root, path)) s->SetSize(size);
}

// HasState is asked first, so an unknown state is reported as false and Play isn't called for it.
bool Play(engine::Transform* root, std::string_view path, const std::string& state) {
  auto* animator = Get<engine::Animator>(root, path);
  return animator && animator->HasState(state) && animator->Play(state, 0.f);
}

bool InLevelScene() { return Scene() == SceneType::Game; }
bool InLobbyScene() { return Scene() == SceneType::World; }

bool ListButtonTick(engine::GameObject* button, bool opened, int buttonType, float& tick) {
  if (!opened) {
    // The event is sent again on each call while the button is still active.
    if (button && button->ActiveSelf())
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(buttonType));
    return false;
  }
  tick += engine::Time::DeltaTime();
  if (tick < 1.f) return false;
  // The remainder is dropped: with frames of 0.6 s the tick fires at 1.2 s and starts again from
  // 0, not 0.2.
  tick = 0;
  return true;
}

}  // namespace Corvane::StreakUi
