/*
 * Registers the parts of the event window by path; FindChildren later fills the fields from a
 * root.
 */
#include "ui/views/NewEventView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

NewEventView::NewEventView() {
  Bind("NewEvent", NewEvent);
  Bind("NewEvent/UI_TEXT/Text1", Text1);
  Bind("NewEvent/UI_TEXT/Text2", Text2);
  // The node is named close in lower case, while its field is CloseButton.
  Bind("NewEvent/UI_TOP/close", CloseButton);
  Bind("NewEvent/UI_UP/AgreeButton", AgreeButton);
  Bind("NewEvent/Image3", Image3);
}

bool NewEventView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
