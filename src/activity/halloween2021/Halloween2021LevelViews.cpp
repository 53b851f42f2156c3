/*
 * Ties the typed fields of the event's layouts to the child paths they are read from. Each
 * constructor registers path and field pairs, directly through Bind or through the helpers of the
 * seasonal base views. No node is known at that point, so the fields stay empty until the owning
 * window calls FindChildren with its root transform. A renamed child in a layout therefore needs
 * its path changed here, while the code that uses the field stays as it is.
 */
#include "activity/halloween2021/Halloween2021LevelViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {

// These strings are built during static initialization, so a view must not be constructed by
// another file's static initializer, which could run before they hold their text.
const std::string kStartMain = "ROOT/BgImage/MainGroup/";
const std::string kCompletedUi = "LevelCompletedUI/UI/";
const std::string kTarget2 = "LevelCompletedUI/UI/MiddleBG/__Target2";

}  // namespace

Halloween2021FloatingObjectView::Halloween2021FloatingObjectView() {
  Bind("Root/BgImage/TipButton", TipButtonTransform, TipButtonButton);
  Bind("Root/__QuantityGroup", __QuantityGroupTransform, __QuantityGroupRectTransform);
  const std::string quantity = "Root/__QuantityGroup/__QuantityText";
  Bind(quantity, __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
}

Halloween2021StartUIView::Halloween2021StartUIView() {
  BindTitleToPanels();
  // Gives ROOT/BgImage/MainGroup/DoubleGroup/__TimeText. The start and retry windows put the
  // lucky-days badge on the same DoubleGroup node.
  BindTime(kStartMain + "DoubleGroup/__TimeText");
  BindPlay();
  // The nested view keeps paths written from the tag's own node, such as Root/BgImage/TipButton,
  // because the tag also exists as a separate layout.
  BindNested("ActivityGroup/Halloween2021FloatingObject", Halloween2021FloatingObjectTransform,
             Halloween2021FloatingObjectView);
}

// Hands over just the one path that differs for this event. The layout has a second
// __TargetQuantityText under DisabledState, which the warning's controller looks up itself.
Halloween2021DiscontinueWarningView::Halloween2021DiscontinueWarningView()
    : SeasonalDiscontinueWarningView("ROOT/MainGroup1/ComboGroup/Image/__TargetQuantityText") {}

Halloween2021ControlFailedConfirmView::Halloween2021ControlFailedConfirmView() {
  const std::string win = "Root/MainGroup1/WinGroup/__QuantityText";
  Bind(win, __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
  const std::string failed = "Root/MainGroup1/FailedGroup/__QuantityText";
  // Both groups call their child __QuantityText, so the path is what tells the two counts apart
  // and the suffix keeps the fields distinct.
  Bind(failed, __QuantityTextTransform_6f1c2a94, __QuantityTextRectTransform_6f1c2a94, __QuantityTextTextMesh_6f1c2a94);
  Bind("Root/BottomGroup/ExitButton", ExitButtonTransform, ExitButtonButton);
  Bind("Root/BottomGroup/ContinueButton", ContinueButtonTransform, ContinueButtonButton);
}

Halloween2021LevelCompletedUIView::Halloween2021LevelCompletedUIView() {
  BindTitle();
  BindFloor(kCompletedUi + "Levelfloor/UIBG/DecorateImage");
  BindCloseAndAmount();
  Bind(kTarget2, __Target2Transform, __Target2RectTransform);
  // The text lies inside the __Target2 panel, so switching that panel off hides it too.
  const std::string target2 = kTarget2 + "/Target3/TargetActivityCurrency/__Target2Text";
  Bind(target2, __Target2TextTransform, __Target2TextRectTransform, __Target2TextTextMesh);
  const std::string multiple = kTarget2 + "/Target3/TargetActivityCurrency/__MultipleState";
  Bind(multiple, __MultipleStateTransform, __MultipleStateRectTransform, __MultipleStateImage);
  BindExitAndNext();
}

Halloween2021PauseUIView::Halloween2021PauseUIView() {
  Bind("Root/Top/Close", CloseTransform, CloseButton);
  Bind("Root/Bottom/ContinueButton", ContinueButtonTransform, ContinueButtonButton);
  Bind("Root/Bottom/ExitButton", ExitButtonTransform, ExitButtonButton);
}

Halloween2021CompletedUIView::Halloween2021CompletedUIView() {
  Bind("Root/UI/close", closeTransform, closeButton);
  Bind("Root/Button/NextButton", NextButtonTransform, NextButtonButton);
  Bind("Root/Button/NextButtonVideo", NextButtonVideoTransform, NextButtonVideoButton);
  Bind("Root/Button/DoubleButton", DoubleButtonTransform, DoubleButtonButton);
}

Halloween2021LevelFailedUIView::Halloween2021LevelFailedUIView() {
  Bind("Root/Top/close", closeTransform, closeButton);
  Bind("Root/Button/UpgradeButton", UpgradeButtonTransform, UpgradeButtonButton);
  Bind("Root/Button/RetryButton", RetryButtonTransform, RetryButtonButton);
}

Halloween2021TipsCellView::Halloween2021TipsCellView() {
  Bind("__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  Bind("__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
  Bind("__HeadGroup", __HeadGroupTransform, __HeadGroupRectTransform);
  // This icon lies one level below the cell's own __IconImage, inside __HeadGroup, hence the
  // longer path.
  Bind("__HeadGroup/__IconImage", __IconImageTransform_5d0c9a31, __IconImageRectTransform_5d0c9a31,
       __IconImageImage_5d0c9a31);
}

}  // namespace Corvane
