/*
 * Copies another object's position onto this one on every update; the path read by Deserialize is
 * resolved to a transform once, in Awake, and then dropped.
 */
#include "app/PositionFollower.h"
#include "app/SceneReference.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(PositionFollower);

void PositionFollower::Deserialize(const nlohmann::json& fields) { referencePath_ = Corvane::ReadSceneReference(fields); }

void PositionFollower::Awake() {
  if (referencePath_) reference = Corvane::FindSceneReference(gameObject(), *referencePath_);
  referencePath_.reset();
}

void PositionFollower::Update() {
  if (engine::Transform* target = reference.Get()) transform()->SetPosition(target->Position());
}
