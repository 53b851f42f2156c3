/*
 * Shows or hides a child object depending on whether this object's collider box is inside the UI
 * camera's view. Start finds the collider and the child and launches a routine that tests once a
 * frame. ForceActive suspends the test and shows the child, and a second routine starts the
 * testing again later.
 */
#include "ui/widgets/UIRenderVisible.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiJson.h"
#include "engine/Routine.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT(UIRenderVisible);

void UIRenderVisible::Deserialize(const nlohmann::json& f) {
  Behaviour::Deserialize(f);
  engine::uijson::Read(f, "openAABB", openAABB);
  links_.Read(f, "firstChild", [this](engine::GameObject* go) { firstChild = go; });
}

void UIRenderVisible::Awake() { links_.Resolve(gameObject()); }

void UIRenderVisible::Start() {
  box = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!firstChild)
    if (engine::Transform* node = transform()->Find("RenderNode")) firstChild = node->gameObject();
  openAABB = true;
  check_ = StartRoutine(CheckRoutine());
}

engine::Routine UIRenderVisible::CheckRoutine() {
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  // The loop ends by itself when openAABB is cleared or the child is destroyed.
  while (openAABB && firstChild) {
    // Without a collider there is no area to test: the child stays as it is.
    if (box) {
      const bool seen = engine::TestPlanesAABB(Corvane::UIRoot::Instance()->CameraPlanes(), box->bounds());
      // Switches the child, not this object, and does so just when the answer changes.
      if (firstChild->ActiveSelf() != seen) firstChild->SetActive(seen);
    }
    co_await engine::NextFrame{};
  }
}

void UIRenderVisible::ForceActive() {
  openAABB = false;
  if (firstChild) firstChild->SetActive(true);
  // A repeated call restarts the wait: calls at 0 s and 3 s resume the test at 8 s.
  StopRoutine(resume_);
  resume_ = StartRoutine(ResumeLater());
}

engine::Routine UIRenderVisible::ResumeLater() {
  co_await engine::WaitForSeconds{5};
  openAABB = true;
  // The earlier check is stopped before its replacement starts, so two loops never test the same
  // child.
  StopRoutine(check_);
  check_ = StartRoutine(CheckRoutine());
}
