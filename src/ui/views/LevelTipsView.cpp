#include "ui/views/LevelTipsView.h"

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

LevelTipsView::LevelTipsView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/__UpgradeableGroup", __UpgradeableGroupTransform);
  Bind("Root/__UpgradeableGroup", __UpgradeableGroupRectTransform);
  Bind("Root/__UpgradeableGroup/TitleGroup/__TitleText", __TitleTextTransform);
  Bind("Root/__UpgradeableGroup/TitleGroup/__TitleText", __TitleTextRectTransform);
  Bind("Root/__UpgradeableGroup/TitleGroup/__TitleText", __TitleTextTextMesh);
  Bind("Root/__NotUpgradeableGroup", __NotUpgradeableGroupTransform);
  Bind("Root/__NotUpgradeableGroup", __NotUpgradeableGroupRectTransform);
  Bind("Root/__NotUpgradeableGroup/TitleGroup/__TitleText", __TitleTextTransform1);
  Bind("Root/__NotUpgradeableGroup/TitleGroup/__TitleText", __TitleTextRectTransform1);
  Bind("Root/__NotUpgradeableGroup/TitleGroup/__TitleText", __TitleTextTextMesh1);
  Bind("Root/ButtonGroup/CancelButton", CancelButtonTransform);
  Bind("Root/ButtonGroup/CancelButton", CancelButtonButton);
  Bind("Root/ButtonGroup/CancelButton/__CancelButtonText", __CancelButtonTextTransform);
  Bind("Root/ButtonGroup/CancelButton/__CancelButtonText", __CancelButtonTextRectTransform);
  Bind("Root/ButtonGroup/CancelButton/__CancelButtonText", __CancelButtonTextTextMesh);
  Bind("Root/ButtonGroup/ConfirmButton", ConfirmButtonTransform);
  Bind("Root/ButtonGroup/ConfirmButton", ConfirmButtonButton);
  Bind("Root/ButtonGroup/ConfirmButton/__ConfirmButtonText", __ConfirmButtonTextTransform);
  Bind("Root/ButtonGroup/ConfirmButton/__ConfirmButtonText", __ConfirmButtonTextRectTransform);
  Bind("Root/ButtonGroup/ConfirmButton/__ConfirmButtonText", __ConfirmButtonTextTextMesh);
  Bind("Root/BackButton", BackButtonTransform);
  Bind("Root/BackButton", BackButtonButton);
}

bool LevelTipsView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
