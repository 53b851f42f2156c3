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
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

std::uint64_t treeGeneration = 0;
std::uint64_t raycastTreeGeneration = 0;
// Set at a move of the raycast's generation, cleared when it is read: while
// set, a further change need not be judged (every reader sees a move).
bool raycastMoveUnread = false;

bool HoldsCanvas(const GameObject* go) { return go->GetComponent<Canvas>() != nullptr; }

bool CanvasBelow(const GameObject* go) {
  for (const auto& child : go->Children())
    if (HoldsCanvas(child.get()) || CanvasBelow(child.get())) return true;
  return false;
}

}  // namespace

std::uint64_t TreeGeneration() { return treeGeneration; }

std::uint64_t RaycastTreeGeneration() {
  raycastMoveUnread = false;
  return raycastTreeGeneration;
}

namespace detail {
void MarkTreeChanged() { MarkTreeChangedWith(true); }

void MarkTreeChangedWith(bool touchesRaycast) {
  ++treeGeneration;
  if (!touchesRaycast) return;
  ++raycastTreeGeneration;
  raycastMoveUnread = true;
}

// A canvas at or below the place may be added, sorted, fitted or made
// raycastable by the change; a place under a canvas is listed when a
// raycaster serves it, which is one at or above it (any raycaster, enabled or
// not: switching one is a change at its own object, which holds a canvas).
bool TouchesRaycast(const GameObject* where) {
  if (!where) return true;
  bool canvasAbove = false, raycasterAbove = false;
  for (const GameObject* go = where; go; go = go->Parent()) {
    canvasAbove = canvasAbove || HoldsCanvas(go);
    raycasterAbove = raycasterAbove || go->GetComponent<GraphicRaycaster>() != nullptr;
    if (canvasAbove && raycasterAbove) return true;
  }
  return HoldsCanvas(where) || CanvasBelow(where);
}

void MarkTreeChangedAt(const GameObject* where) { MarkTreeChangedWith(raycastMoveUnread || TouchesRaycast(where)); }
}  // namespace detail

// Keyed by type_index, which compares the class's name: the same class seen
// from two shared libraries gets one number.
int Component::ResolveTypeId() const {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, int> ids;
  std::lock_guard lock(mutex);
  auto [it, added] = ids.try_emplace(std::type_index(typeid(*this)), static_cast<int>(ids.size()));
  typeId_ = it->second;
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
  if (!owner_ || !owner_->ActiveInHierarchy() || !awoken_ || IsDestroyed()) return;
  if (enabled) World::Enable(this);
  else World::Disable(this);
}

bool Behaviour::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsDestroyed();
}

void Behaviour::OnAttachedAwake() {
  Awake();
  if (enabled_ && owner_->ActiveInHierarchy() && !IsDestroyed()) World::Enable(this);
}

void Behaviour::OnDetachedDestroy() {
  if (live_) World::Disable(this);
  StopAllRoutines();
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
  if (state && state->host == this) RoutineScheduler::Stop(state);
}

void Behaviour::StopAllRoutines() {
  auto states = routines_;  // Stop edits the list
  for (auto& s : states) RoutineScheduler::Stop(s);
}

}  // namespace engine
