/*
 * Leaves fading copies of an icon's image behind it as the icon moves. Each frame UITrail adds up
 * the elapsed time and, once the interval is reached, creates a separate object that carries an
 * Image and a UITrailGhost. From then on the ghost runs on its own values: it shrinks, fades and
 * destroys itself without referring back to the trail.
 */
#include "ui/effects/UITrail.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"

namespace ui {

ENGINE_REGISTER_COMPONENT(UITrail);
ENGINE_REGISTER_COMPONENT(UITrailGhost);

void UITrail::Deserialize(const nlohmann::json& fields) {
  Behaviour::Deserialize(fields);
  engine::uijson::Read(fields, "emitting", emitting);
  engine::uijson::Read(fields, "time", time);
  engine::uijson::Read(fields, "interval", interval);
  engine::uijson::Read(fields, "startAlpha", startAlpha);
}

engine::Image* UITrail::Source() const {
  if (engine::GameObject* icon = gameObject()->Find("Icon"))
    if (auto* image = icon->GetComponent<engine::Image>()) return image;
  return gameObject()->GetComponent<engine::Image>();
}

void UITrail::Update() {
  if (!emitting || time <= 0) return;
  sinceLast_ += engine::Time::DeltaTime();
  if (sinceLast_ < interval) return;
  // The overshoot is dropped, so a frame makes at most one copy however long it lasted. The count
  // also restarts when there is no sprite to copy.
  sinceLast_ = 0;
  if (const engine::Image* source = Source(); source && source->sprite()) Emit(*source);
}

void UITrail::Emit(const engine::Image& source) {
  engine::Transform* parent = transform()->Parent();
  engine::GameObject* ghost = engine::GameObject::Create("TrailGhost", parent ? parent->gameObject() : nullptr, true);
  engine::Transform* at = ghost->transform();
  at->SetPosition(source.transform()->Position());
  // Position comes from the source image, which may be the "Icon" child, but scale comes from the
  // trail's own object.
  at->SetLocalScale(transform()->LocalScale());
  if (auto* rect = ghost->rectTransform(); rect && source.rectTransform())
    rect->sizeDelta = source.rectTransform()->Size();
  // Behind the icon: drawn before it.
  at->SetSiblingIndex(std::max(0, transform()->GetSiblingIndex()));
  auto* image = ghost->AddComponent<engine::Image>();
  image->SetSprite(source.sprite());
  // Copies must not catch touches meant for the UI around them.
  image->raycastTarget = false;
  image->color = source.color;
  image->SetAlpha(startAlpha);
  auto* fade = ghost->AddComponent<UITrailGhost>();
  fade->life = time;
  fade->startAlpha = startAlpha;
  fade->startScale = transform()->LocalScale();
}

void UITrailGhost::Update() {
  age += engine::Time::DeltaTime();
  // Returning here also keeps the division below away from a zero life.
  if (age >= life) {
    engine::Destroy(gameObject());
    return;
  }
  // With life 0.25 and age 0.1, left is 0.6: a start alpha of 0.5 becomes 0.3 and the scale factor
  // is 0.8.
  const float left = 1 - age / life;
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetAlpha(startAlpha * left);
  // Half its size by the end.
  const float k = 0.5f + 0.5f * left;
  transform()->SetLocalScale({startScale.x * k, startScale.y * k, startScale.z});
}

}  // namespace ui
