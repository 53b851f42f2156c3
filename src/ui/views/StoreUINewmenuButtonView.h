#pragma once
// One menu button of the store window ("__Text1" shown when selected, "__Text2" otherwise).
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class LocalizeText;

class StoreUINewmenuButtonView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;  // ""
  engine::Ref<engine::Button> Button;  // ""
  engine::Ref<engine::Image> Image;  // ""
  engine::Ref<LocalizeText> __Text1;  // "__Text1"
  engine::Ref<LocalizeText> __Text2;  // "__Text2"

  StoreUINewmenuButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override;
};

}  // namespace Corvane
