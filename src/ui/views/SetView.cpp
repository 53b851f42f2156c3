/*
 * Registers the window's nodes in the constructor and fills their fields when FindChildren hands a
 * root to BindAll. No click handlers are attached here.
 */
#include "ui/views/SetView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

SetView::SetView() {
  Bind("", RectTransform, Image, Canvas);
  // One path fills two fields here: the node's transform and the button on it, as in the calls
  // below.
  Bind("Set/bt/close", closeTransform, closeButton);
  Bind("Set/ButtonObject/ButtonMusic", ButtonMusicTransform, ButtonMusicButton);
  Bind("Set/ButtonObject/ButtonSound", ButtonSoundTransform, ButtonSoundButton);
  Bind("Set/ButtonObject/ButtonMultilingual", ButtonMultilingualTransform, ButtonMultilingualButton);
  Bind("Set/AppleButton", AppleButtonTransform, AppleButtonButton);
  Bind("Set/FBButton", FBButtonTransform, FBButtonButton);
  Bind("Set/ContactButton", ContactButtonTransform, ContactButtonButton);
}

bool SetView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
