/*
 * Registers the paths of the tips window in the constructor and resolves them when FindChildren
 * receives a root. The fields are not filled before that call.
 */
#include "ui/views/LevelTipsView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

LevelTipsView::LevelTipsView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/__UpgradeableGroup", __UpgradeableGroupTransform, __UpgradeableGroupRectTransform);
  Bind("Root/__UpgradeableGroup/TitleGroup/__TitleText", __TitleTextTransform, __TitleTextRectTransform,
       __TitleTextTextMesh);
  Bind("Root/__NotUpgradeableGroup", __NotUpgradeableGroupTransform, __NotUpgradeableGroupRectTransform);
  // Both titles are named __TitleText, so the group in the path is what tells them apart; this one
  // goes to the fields with the suffix 1.
  Bind("Root/__NotUpgradeableGroup/TitleGroup/__TitleText", __TitleTextTransform1, __TitleTextRectTransform1,
       __TitleTextTextMesh1);
  Bind("Root/ButtonGroup/CancelButton", CancelButtonTransform, CancelButtonButton);
  Bind("Root/ButtonGroup/CancelButton/__CancelButtonText", __CancelButtonTextTransform, __CancelButtonTextRectTransform,
       __CancelButtonTextTextMesh);
  Bind("Root/ButtonGroup/ConfirmButton", ConfirmButtonTransform, ConfirmButtonButton);
  Bind("Root/ButtonGroup/ConfirmButton/__ConfirmButtonText", __ConfirmButtonTextTransform,
       __ConfirmButtonTextRectTransform, __ConfirmButtonTextTextMesh);
  Bind("Root/BackButton", BackButtonTransform, BackButtonButton);
}

// False means that at least one bound path was not found under root.
bool LevelTipsView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
