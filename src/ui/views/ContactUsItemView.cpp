/*
 * Binds the support bubble, where the text, the time and the group of question buttons are all
 * direct children of the image.
 */
#include "ui/views/ContactUsItemView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

ContactUsItemView::ContactUsItemView() {
  Bind("Image", Image);
  Bind("Image/Text", Text);
  Bind("Image/Time", Time);
  Bind("Image/AutomaticGroup", AutomaticGroup);
}

bool ContactUsItemView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
