#pragma once
// View bindings that several seasonal hubs' layouts share child for child.
// An edition's binding derives from the shared one and adds only its layout
// paths; the fields keep the names the layouts' generated bindings use.
#include <string>

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// A text of the album card shortage pop-up and its localize component.
struct SeasonalShortageLabel {
  engine::Text* text = nullptr;
  LocalizeText* localize = nullptr;
  // Through the localize component when `throughLocalize` (nothing without
  // one; the font follows the language), else on the text.
  void Write(const std::string& value, bool throughLocalize) const;
};

// What the shortage pop-up reaches of its layout, whatever binding names it.
struct SeasonalShortageParts {
  engine::Button* close = nullptr;
  engine::Button* buy = nullptr;
  engine::Button* play = nullptr;
  engine::Transform* root = nullptr;  // "ROOT", the part that tweens
  engine::Canvas* canvas = nullptr;   // the window's own
  engine::GameObject* playOffer = nullptr;
  engine::Image* card = nullptr;
  SeasonalShortageLabel price, owned, diamonds, title;
};

// The album card shortage pop-up: the card, its price, the event currency
// owned and the diamonds for the shortfall, the buy and the play offer.
class SeasonalLackOfResourcesView : public CodeGenView {
 public:
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<LocalizeText> TitleTextMesh;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> ButtonBuyButton;
  engine::Ref<engine::Image> cardImage;
  engine::Ref<LocalizeText> QuantityText1TextMesh, QuantityText2TextMesh, QuantityText3TextMesh;
  engine::Ref<engine::Text> QuantityText1Text, QuantityText2Text, QuantityText3Text;
  engine::Ref<engine::Text> LackOfQuantityText1Text, LackOfQuantityText2Text, LackOfQuantityText3Text;
  engine::Ref<engine::GameObject> ToLevelGameObject;
  engine::Ref<engine::Button> ButtonLevelButton;
  SeasonalLackOfResourcesView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  SeasonalShortageParts Parts() const;
};

}  // namespace Corvane
