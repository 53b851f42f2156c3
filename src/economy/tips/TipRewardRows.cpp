#include "economy/tips/TipRewardRows.h"

#include <algorithm>

#include "app/AtlasUtils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane::tiprows {

namespace {
constexpr float kMargin = 16;  // layout units inside the window's sides
}  // namespace

RowView::RowView(const char* textChild, const char* imageChild) {
  Bind(textChild, Text);
  Bind(imageChild, Image);
}

bool RowView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

engine::Transform* AddCopy(engine::Transform* templ) {
  if (!templ) return nullptr;
  engine::Transform* parent = templ->Parent();
  engine::GameObject* copy = engine::Instantiate(templ->gameObject(), parent ? parent->gameObject() : nullptr);
  if (!copy) return nullptr;
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalPosition({0, 0, 0});
  return copy->transform();
}

engine::Transform* RowFor(engine::Transform* templ, int n) { return n == 0 ? templ : AddCopy(templ); }

void KeepInside(engine::Transform* moved, const engine::RectTransform* bubble, const engine::RectTransform* area) {
  if (!moved || !bubble || !area) return;
  const auto b = bubble->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const auto a = area->GetWorldCorners();
  // Along one axis: into the area, the low side first when the bubble is the larger.
  auto shift = [](float lo, float hi, float areaLo, float areaHi) {
    if (lo < areaLo) return areaLo - lo;
    if (hi > areaHi) return std::max(areaHi - hi, areaLo - lo);
    return 0.0f;
  };
  // A small margin, so that the bubble's frame does not touch the screen's side.
  const engine::Vector3 scale = area->LossyScale();
  const float mx = kMargin * scale.x, my = kMargin * scale.y;
  const float dx = shift(b[0].x, b[2].x, a[0].x + mx, a[2].x - mx);
  const float dy = shift(b[0].y, b[2].y, a[0].y + my, a[2].y - my);
  if (dx == 0 && dy == 0) return;
  const engine::Vector3 at = moved->Position();
  moved->SetPosition({at.x + dx, at.y + dy, at.z});
}

void Fill(engine::Transform* row, const char* textChild, const char* imageChild, const std::string& text,
          const std::string& atlas, const std::string& sprite) {
  if (!row) return;
  RowView view(textChild, imageChild);
  view.FindChildren(row, false);
  if (auto* label = view.Text.Get()) label->SetText(text);
  if (auto* icon = view.Image.Get()) {
    AtlasUtils::SetAtlas(icon, atlas, sprite);
    icon->SetNativeSize();
  }
}

}  // namespace Corvane::tiprows
