/*
 * Spawns a trail effect and sends it on a timed straight move. Open creates the object and
 * attaches the controller; Init must then be called on the result to start the movement and
 * schedule the removal.
 */
#include "ui/vfx_Trail_001Controller.h"

#include "assets/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT(vfx_Trail_001Controller);

vfx_Trail_001Controller* vfx_Trail_001Controller::Open() {
  engine::GameObject* root = Corvane::UIRoot::Instance()->mRoot.Get();
  engine::GameObject* trail = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kTemplatePath, root);
  if (!trail) {
    engine::Debug::LogError(std::string("trail effect: no template at ") + kTemplatePath);
    return nullptr;
  }
  // The controller is added in code, after the null check, so callers get either a usable
  // component or null.
  return trail->AddComponent<vfx_Trail_001Controller>();
}

void vfx_Trail_001Controller::Init(engine::Vector3 src, engine::Vector3 dest, float seconds) {
  duration = seconds;
  engine::Transform* t = transform();
  const float z = t->Position().z;
  t->SetPosition({src.x, src.y, z});
  engine::MoveTo(t, {dest.x, dest.y, z}, seconds);
  // The delayed call keeps a Ref and tests it, because the trail may already be gone when the time
  // is up.
  engine::Ref<engine::GameObject> self(gameObject());
  engine::CallAfter(seconds, [self] {
    if (engine::GameObject* go = self.Get()) engine::Destroy(go);
  });
}
