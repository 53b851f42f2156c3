/*
 * Consumes each press it receives and reports it to the owner as Within, with no hole test. Awake
 * reads the path that Deserialize stores, so the fields must be loaded first.
 */
#include "guide/widgets/GuideTouchAnywhere.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GuideTouchAnywhere);
ENGINE_REGISTER_COMPONENT(GuideSkip);

void GuideTouchAnywhere::Deserialize(const nlohmann::json& fields) {
  engine::Behaviour::Deserialize(fields);
  if (auto it = fields.find("target"); it != fields.end() && it->is_string()) targetPath_ = it->get<std::string>();
}

void GuideTouchAnywhere::Awake() {
  if (Target) return;
  engine::Transform* t = targetPath_.empty() ? nullptr : transform()->Find(targetPath_);
  // An empty path or one that finds no child falls back to the layer's own rectangle.
  Target = t ? t->gameObject()->rectTransform() : gameObject()->rectTransform();
}

void GuideTouchAnywhere::OnPointerDown(engine::PointerEventData& e) {
  e.Use();
  if (!onTouch_) return;
  // A copy, because the action may replace onTouch_ while it runs.
  GuideTouchAction action = onTouch_;
  action(GGTouchMaskEnum::Within, {0, 0}, e.position);
}

void GuideTouchAnywhere::SetActive(bool active) {
  if (gameObject()->ActiveSelf() != active) gameObject()->SetActive(active);
}

void GuideTouchAnywhere::Hide() {
  if (gameObject()->ActiveSelf()) gameObject()->SetActive(false);
}

}  // namespace Corvane
