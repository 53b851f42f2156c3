#include "economy/tips/TipRewardRows.h"

#include "app/AtlasUtils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane::tiprows {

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

void Fill(engine::Transform* row, const char* textChild, const char* imageChild, const std::string& text,
          const std::string& atlas, const std::string& sprite) {
  if (!row) return;
  if (engine::Transform* t = row->Find(textChild))
    if (auto* label = t->gameObject()->GetComponent<engine::Text>()) label->SetText(text);
  if (engine::Transform* t = row->Find(imageChild))
    if (auto* icon = t->gameObject()->GetComponent<engine::Image>()) {
      AtlasUtils::SetAtlas(icon, atlas, sprite);
      icon->SetNativeSize();
    }
}

}  // namespace Corvane::tiprows
