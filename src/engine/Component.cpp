/*
 * Numbers component classes and turns enabling, attaching and destroying a behaviour into
 * World::Enable and World::Disable calls. SetEnabled acts at once only on an awoken behaviour
 * whose object is active. Routines go to RoutineScheduler with the behaviour as their host and end
 * with it.
 */
#include "engine/Component.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/TreeChanges.h"
#include "engine/World.h"

namespace engine {

// Keyed by type_index, which compares the class's name: the same class seen
// from two shared libraries gets one number.
int Component::TypeIdOf(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, int> ids;
  std::lock_guard lock(mutex);
  // The size is read before the insert, so the first class gets 0 and the next 1; a known class
  // keeps its number.
  return ids.try_emplace(std::type_index(type), static_cast<int>(ids.size())).first->second;
}

int Component::ResolveTypeId() const {
  typeId_ = TypeIdOf(typeid(*this));
  return typeId_;
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::Name() const {
  static const std::string kEmpty;
  return owner_ ? owner_->Name() : kEmpty;
}

void Component::Deserialize(const nlohmann::json&) {}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  detail::MarkTreeChangedAt(owner_);
  // A behaviour not yet awoken only stores the flag, which OnAttachedAwake reads later.
  if (!owner_ || !owner_->ActiveInHierarchy() || !awoken_ || IsDestroyed()) return;
  if (enabled) World::Enable(this);
  else World::Disable(this);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsDestroyed();
}

void Behaviour::OnAttachedAwake() {
  Awake();
  // Awake may have disabled, deactivated or destroyed this behaviour, so its state is checked
  // after the call.
  if (enabled_ && owner_->ActiveInHierarchy() && !IsDestroyed()) World::Enable(this);
}

void Behaviour::OnDetachedDestroy() {
  if (live_) World::Disable(this);
  StopAllRoutines();
  // OnDestroy pairs with Awake: a behaviour whose object was never active gets neither.
  if (awoken_) OnDestroy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("routine not started: '" + Name() + "' is inactive or disabled");
    return {};
  }
  Routine::Handle h = routine.Release();
  if (!h) return {};
  return RoutineScheduler::Start(this, h);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  auto state = handle.State();
  // A handle to a routine hosted by another behaviour is ignored.
  if (state && state->host == this) RoutineScheduler::Stop(state);
}

void Behaviour::StopAllRoutines() {
  auto states = routines_;  // Stop edits the list
  for (auto& s : states) RoutineScheduler::Stop(s);
}

}  // namespace engine
