#pragma once
// Binding of one icon cell of the layout "Common/PropTip" (groups
// "**IconImageGroup1" to "**IconImageGroup4"); it only lives inside that layout.
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class PropTipIconImageGroupView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  // "__TtileText"
  engine::Ref<engine::Transform> TtileTextTransform;
  engine::Ref<engine::RectTransform> TtileTextRectTransform;
  engine::Ref<Corvane::LocalizeText> TtileTextTextMesh;
  // "__IconImage"
  engine::Ref<engine::Transform> IconImageTransform;
  engine::Ref<engine::RectTransform> IconImageRectTransform;
  engine::Ref<engine::Image> IconImageImage;
  // "__QuantityText"
  engine::Ref<engine::Transform> QuantityTextTransform;
  engine::Ref<engine::RectTransform> QuantityTextRectTransform;
  engine::Ref<Corvane::LocalizeText> QuantityTextTextMesh;
  // "__LockTextGroup"
  engine::Ref<engine::Transform> LockTextGroupTransform;
  engine::Ref<engine::RectTransform> LockTextGroupRectTransform;
  // "__TitleText" under the lock group
  engine::Ref<engine::Transform> TitleTextTransform;
  engine::Ref<engine::RectTransform> TitleTextRectTransform;
  engine::Ref<Corvane::LocalizeText> TitleTextTextMesh;
  // "__LockLevelText" under the lock group
  engine::Ref<engine::Transform> LockLevelTextTransform;
  engine::Ref<engine::RectTransform> LockLevelTextRectTransform;
  engine::Ref<Corvane::LocalizeText> LockLevelTextTextMesh;

  PropTipIconImageGroupView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
