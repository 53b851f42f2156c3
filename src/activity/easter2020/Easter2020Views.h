#pragma once
// View bindings of Easter 2020 layouts: one declaration a bound child; a
// child the layout lacks fails the bind with a logged error naming the
// layout and the path.
#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// "Easter2020/Easter2020LackOfResources": the card, its price, the bells
// owned and the diamonds for the shortfall, the buy and the play offer.
class Easter2020LackOfResourcesView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Easter2020/Easter2020LackOfResources";
  static constexpr const char* AssetPath4Component = "UI/Easter2020/Easter2020LackOfResources";
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<LocalizeText> TitleTextMesh;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> ButtonBuyButton;
  engine::Ref<engine::Image> cardImage;
  engine::Ref<LocalizeText> QuantityText1TextMesh;
  engine::Ref<engine::Text> QuantityText1Text;
  engine::Ref<LocalizeText> QuantityText2TextMesh;
  engine::Ref<engine::Text> QuantityText2Text;
  engine::Ref<LocalizeText> QuantityText3TextMesh;
  engine::Ref<engine::Text> QuantityText3Text;
  engine::Ref<engine::Text> LackOfQuantityText1Text;
  engine::Ref<engine::Text> LackOfQuantityText2Text;
  engine::Ref<engine::Text> LackOfQuantityText3Text;
  engine::Ref<engine::GameObject> ToLevelGameObject;
  engine::Ref<engine::Button> ButtonLevelButton;
  Easter2020LackOfResourcesView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
