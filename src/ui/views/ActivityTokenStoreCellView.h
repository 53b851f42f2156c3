#pragma once
// Binding of one token bundle cell of the token store window.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class ActivityTokenStoreCellView : public CodeGenView {
 public:
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> PriceText;
  engine::Ref<LocalizeText> SaleText;
  engine::Ref<LocalizeText> QuantityText;
  engine::Ref<LocalizeText> DescriptionText;
  engine::Ref<engine::Button> BuyButton;

  ActivityTokenStoreCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
