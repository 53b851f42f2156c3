#pragma once
// Extension operations on UI and animation objects: activate only what
// exists, set a localized label's text from code so that it stops
// re-localizing itself, play an animator state and hear when it finished,
// and find a typed component at a child path. Absent objects do nothing and
// give false or null.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "sdk/DebugUtil.h"

#include "engine/anim/Animator.h"

namespace engine {
class AnimationPlayer;
class Animator;
class Component;
class Text;
}  // namespace engine

namespace ExtendMethods {

void SafeActive(engine::Component* component, bool active);
void SafeActive(engine::GameObject* o, bool active);

// Shows the key's text; the label's term is cleared so the text stays.
void SetString(Corvane::LocalizeText* lt, std::string_view key);
template <class... Args>
void SetString(Corvane::LocalizeText* lt, std::string_view key, const Args&... args) {
  if (!lt || lt->IsDestroyed()) return;
  lt->SetTerm("");
  if (key.empty()) return lt->SetText(std::string());
  const std::vector<CorvaneKit::FormatArg> list{CorvaneKit::FormatArg::From(args)...};
  lt->SetText(Corvane::LocalizationManager::Instance().GetLocalizedStringWithFormats(key, list));
}

// "{0}"-style placeholders filled from `args`; without arguments the format
// shows unchanged.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(format);
  } else {
    const std::vector<CorvaneKit::FormatArg> list{CorvaneKit::FormatArg::From(args)...};
    return CorvaneKit::FormatComposite(format, list);
  }
}
template <class... Args>
void SetFormat(Corvane::LocalizeText* t, std::string_view format, const Args&... args) {
  if (!t || t->IsDestroyed()) return;
  t->SetTerm("");
  t->SetText(format.empty() ? std::string() : FormatText(format, args...));
}
void SetFormatText(engine::Text* t, const std::string& text);
template <class... Args>
void SetFormat(engine::Text* t, std::string_view format, const Args&... args) {
  SetFormatText(t, format.empty() ? std::string() : FormatText(format, args...));
}

// Plays a state (by name or hash) from `normalized` and runs `onComplete`
// when it has played to its end, unless another state replaced it.
using AnimatorDone = std::function<void(engine::Animator*)>;
bool Play(engine::Animator* animator, int32_t state, int32_t layer, float normalized, AnimatorDone onComplete);
bool Play(engine::Animator* animator, int32_t state, AnimatorDone onComplete = {});
bool Play(engine::Animator* animator, std::string_view state, AnimatorDone onComplete = {});
bool Play(engine::Animator* animator, std::string_view state, int32_t layer, float normalized, AnimatorDone onComplete);

// Plays the player's default clip from its start; when it has stopped, the
// player is stopped and disabled and `onComplete` runs, unless the player was
// disabled, lost its clip or its object was switched off meanwhile. False
// (and no completion) without a player or a default clip.
bool Play(engine::AnimationPlayer* animation, std::function<void()> onComplete);

// The T at the child `path` of the start object (a transform, a scene object
// or a component's object), or null; a destroyed start object counts as none.
template <class T>
T* GetComponent(engine::Transform* transform, std::string_view path) {
  if (!transform || transform->IsDestroyed()) return nullptr;
  engine::GameObject* child = transform->gameObject()->Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}
template <class T>
T* GetComponent(engine::GameObject* o, std::string_view path) {
  return o && !o->IsDestroyed() ? GetComponent<T>(o->transform(), path) : nullptr;
}
template <class T>
T* GetComponent(engine::Component* component, std::string_view path) {
  return component && !component->IsDestroyed() ? GetComponent<T>(component->transform(), path) : nullptr;
}
// The same, adding a T when the child has none; an empty path is the start object.
template <class T>
T* GetComponentDefault(engine::Transform* transform, std::string_view path = {}) {
  if (!transform || transform->IsDestroyed()) return nullptr;
  engine::GameObject* child = path.empty() ? transform->gameObject() : transform->gameObject()->Find(path);
  if (!child) return nullptr;
  if (T* existing = child->GetComponent<T>()) return existing;
  return child->AddComponent<T>();
}
template <class T>
T* GetComponentDefault(engine::GameObject* o, std::string_view path = {}) {
  return o && !o->IsDestroyed() ? GetComponentDefault<T>(o->transform(), path) : nullptr;
}
template <class T>
T* GetComponentDefault(engine::Component* component, std::string_view path = {}) {
  return component && !component->IsDestroyed() ? GetComponentDefault<T>(component->transform(), path) : nullptr;
}

}  // namespace ExtendMethods

// Attached beside an animator (layout field "state" picks the state; empty
// hears every state): runs `onEnterState` with the state's information each
// time the animator enters it.
class AnimatorStateBehaviour : public engine::StateBehaviour {
 public:
  std::function<void(const engine::AnimatorStateInfo&)> onEnterState;

  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info) override;
};

// The names of the asset bundle groups.
namespace AssetBundleEnum {
enum class GroupEnum { Common = 0, Config = 1, Map = 2, World = 3, GalleryPuzzle = 4, GalleryActivity = 5,
                       GalleryGame = 6, ShareRes = 7 };
// Each group's name ("CommonRes", "ConfigRes", ...), filled once.
extern const std::map<GroupEnum, std::string> GroupNames;
}  // namespace AssetBundleEnum
