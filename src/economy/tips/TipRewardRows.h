#pragma once
// The reward rows the reward tips share: the template row is the first row
// of a fill, each further row a copy placed beside it; a row shows a text and
// a sprite of an atlas at its native size.
#include <string>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane::tiprows {

// One reward row: its amount text and its icon, under the names its tip uses.
class RowView : public CodeGenView {
 public:
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::Image> Image;
  RowView(const char* textChild, const char* imageChild);
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

// The template for n 0, else a new copy of it under its parent (scale one,
// local position zero). Null without a template.
engine::Transform* RowFor(engine::Transform* templ, int n);
engine::Transform* AddCopy(engine::Transform* templ);
// Binds the row's RowView (a child it lacks is logged) and fills what it found.
void Fill(engine::Transform* row, const char* textChild, const char* imageChild, const std::string& text,
          const std::string& atlas, const std::string& sprite);

}  // namespace Corvane::tiprows
