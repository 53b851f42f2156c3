/*
 * Builds and fills reward rows for the tips: RowFor picks the template or a copy of it, and Fill
 * binds that row's children by name and writes to them.
 */
#include "economy/tips/TipRewardRows.h"

#include "app/AtlasUtils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane::tiprows {

RowView::RowView(const char* textChild, const char* imageChild) {
  Bind(textChild, Text);
  Bind(imageChild, Image);
}

bool RowView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

engine::Transform* AddCopy(engine::Transform* templ) {
  if (!templ) return nullptr;
  engine::Transform* parent = templ->Parent();
  // The copy goes under the template's parent, as a sibling; it carries what the template shows at
  // that moment, so callers fill it afterwards.
  engine::GameObject* copy = engine::Instantiate(templ->gameObject(), parent ? parent->gameObject() : nullptr);
  if (!copy) return nullptr;
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalPosition({0, 0, 0});
  return copy->transform();
}

engine::Transform* RowFor(engine::Transform* templ, int n) { return n == 0 ? templ : AddCopy(templ); }

void Fill(engine::Transform* row, const char* textChild, const char* imageChild, const std::string& text,
          const std::string& atlas, const std::string& sprite) {
  // Lets callers pass on the null that RowFor and AddCopy give without a template.
  if (!row) return;
  RowView view(textChild, imageChild);
  view.FindChildren(row, false);
  if (auto* label = view.Text.Get()) label->SetText(text);
  if (auto* icon = view.Image.Get()) {
    AtlasUtils::SetAtlas(icon, atlas, sprite);
    // Must follow SetAtlas, because the native size is that of the sprite now set.
    icon->SetNativeSize();
  }
}

}  // namespace Corvane::tiprows
