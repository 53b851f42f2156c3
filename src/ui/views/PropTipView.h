#pragma once
// Binding of the layout "Common/PropTip": a title and four icon cells, each
// bound by its own PropTipIconImageGroupView.
#include "config/LocalizedText.h"
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/views/PropTipIconImageGroupView.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class PropTipView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/PropTip";
  static constexpr const char* AssetPath4Component = "UI/Common/PropTip";

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // "__TtileText"
  engine::Ref<engine::Transform> TtileTextTransform;
  engine::Ref<engine::RectTransform> TtileTextRectTransform;
  engine::Ref<Corvane::LocalizeText> TtileTextTextMesh;
  // "**IconImageGroup1" to "**IconImageGroup4"
  engine::Ref<engine::Transform> xxIconImageGroup1Transform;
  PropTipIconImageGroupView xxIconImageGroup1View;
  engine::Ref<engine::Transform> xxIconImageGroup2Transform;
  PropTipIconImageGroupView xxIconImageGroup2View;
  engine::Ref<engine::Transform> xxIconImageGroup3Transform;
  PropTipIconImageGroupView xxIconImageGroup3View;
  engine::Ref<engine::Transform> xxIconImageGroup4Transform;
  PropTipIconImageGroupView xxIconImageGroup4View;

  PropTipView();
  // Binds the cells too, each without moving it; false when this layout or a
  // cell lacks a bound child.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  // The cells' missing paths of the last FindChildren, each under its cell's path.
  std::vector<std::string> MissingCellPaths() const;
};

}  // namespace Corvane
