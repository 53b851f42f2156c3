#include "ui/views/SetView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

SetView::SetView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Set/bt/close", closeTransform);
  Bind("Set/bt/close", closeButton);
  Bind("Set/ButtonObject/ButtonMusic", ButtonMusicTransform);
  Bind("Set/ButtonObject/ButtonMusic", ButtonMusicButton);
  Bind("Set/ButtonObject/ButtonSound", ButtonSoundTransform);
  Bind("Set/ButtonObject/ButtonSound", ButtonSoundButton);
  Bind("Set/ButtonObject/ButtonMultilingual", ButtonMultilingualTransform);
  Bind("Set/ButtonObject/ButtonMultilingual", ButtonMultilingualButton);
  Bind("Set/AppleButton", AppleButtonTransform);
  Bind("Set/AppleButton", AppleButtonButton);
  Bind("Set/FBButton", FBButtonTransform);
  Bind("Set/FBButton", FBButtonButton);
  Bind("Set/ContactButton", ContactButtonTransform);
  Bind("Set/ContactButton", ContactButtonButton);
}

bool SetView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
