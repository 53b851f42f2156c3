/*
 * Resolves a layout path to a reference on waking, then checks the distance every frame and
 * deactivates the object when the target is near or gone.
 */
#include "app/DistanceWatcher.h"
#include "app/SceneReference.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(DistanceWatcher);

void DistanceWatcher::Deserialize(const nlohmann::json& fields) { referencePath_ = Corvane::ReadSceneReference(fields); }

void DistanceWatcher::Awake() {
  // A path from the layout replaces a reference set before waking.
  if (referencePath_) reference = Corvane::FindSceneReference(gameObject(), *referencePath_);
  referencePath_.reset();
}

void DistanceWatcher::Update() {
  engine::Transform* target = reference.Get();
  if (!target) {
    gameObject()->SetActive(false);
    return;
  }
  const engine::Vector3 d = target->Position() - transform()->Position();
  // An offset of (1, 1, 0) gives exactly 2 and stays shown; (1, 0.9, 0) gives 1.81 and hides.
  if (d.x * d.x + d.y * d.y + d.z * d.z < 2.0f) gameObject()->SetActive(false);
}
