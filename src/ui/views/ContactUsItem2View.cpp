/*
 * Binds the player's bubble, in which the time label is nested under the message text.
 */
#include "ui/views/ContactUsItem2View.h"

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvane {

ContactUsItem2View::ContactUsItem2View() {
  Bind("Image", Image);
  Bind("Image/Text", Text);
  Bind("Image/Text/Time", Time);
}

bool ContactUsItem2View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
