#include "activity/halloween2021/Halloween2021LevelViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {

const std::string kStartMain = "ROOT/BgImage/MainGroup/";
const std::string kCompletedUi = "LevelCompletedUI/UI/";
const std::string kTarget2 = "LevelCompletedUI/UI/MiddleBG/__Target2";

}  // namespace

Halloween2021FloatingObjectView::Halloween2021FloatingObjectView() {
  Bind("", RectTransform);
  Bind("Root/BgImage/TipButton", TipButtonTransform);
  Bind("Root/BgImage/TipButton", TipButtonButton);
  Bind("Root/__QuantityGroup", __QuantityGroupTransform);
  Bind("Root/__QuantityGroup", __QuantityGroupRectTransform);
  const std::string quantity = "Root/__QuantityGroup/__QuantityText";
  Bind(quantity, __QuantityTextTransform);
  Bind(quantity, __QuantityTextRectTransform);
  Bind(quantity, __QuantityTextTextMesh);
}

bool Halloween2021FloatingObjectView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021StartUIView::Halloween2021StartUIView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("ROOT", ROOTTransform);
  Bind("ROOT", ROOTRectTransform);
  const std::string title = "ROOT/BgImage/TitleGroup/__TitleText";
  Bind(title, __TitleTextTransform);
  Bind(title, __TitleTextRectTransform);
  Bind(title, __TitleTextTextMesh);
  const std::string close = "ROOT/BgImage/TitleGroup/__CloseButton";
  Bind(close, __CloseButtonTransform);
  Bind(close, __CloseButtonRectTransform);
  Bind(close, __CloseButtonButton);
  Bind(close, __CloseButtonImage);
  const std::string description = kStartMain + "GameTextureGroup/__DescriptionText";
  Bind(description, __DescriptionTextTransform);
  Bind(description, __DescriptionTextRectTransform);
  Bind(description, __DescriptionTextTextMesh);
  BindTargetsAndProps();
  const std::string time = kStartMain + "DoubleGroup/__TimeText";
  Bind(time, __TimeTextTransform);
  Bind(time, __TimeTextRectTransform);
  Bind(time, __TimeTextTextMesh);
  const std::string play = "ROOT/BgImage/BottomGroup/__PlayButton";
  Bind(play, __PlayButtonTransform);
  Bind(play, __PlayButtonRectTransform);
  Bind(play, __PlayButtonButton);
  Bind(play, __PlayButtonImage);
  Bind("ActivityGroup/Halloween2021FloatingObject", Halloween2021FloatingObjectTransform);
}

bool Halloween2021StartUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool ok = BindAll(root, resetPosition);
  // A missing tag is logged above and leaves its view unbound.
  if (engine::Transform* tag = Halloween2021FloatingObjectTransform.Get())
    return Halloween2021FloatingObjectView.FindChildren(tag, false) && ok;
  return ok;
}

Halloween2021DiscontinueWarningView::Halloween2021DiscontinueWarningView()
    : SeasonalDiscontinueWarningView("ROOT/MainGroup1/ComboGroup/Image/__TargetQuantityText") {}

Halloween2021ControlFailedConfirmView::Halloween2021ControlFailedConfirmView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  const std::string win = "Root/MainGroup1/WinGroup/__QuantityText";
  Bind(win, __QuantityTextTransform);
  Bind(win, __QuantityTextRectTransform);
  Bind(win, __QuantityTextTextMesh);
  const std::string failed = "Root/MainGroup1/FailedGroup/__QuantityText";
  Bind(failed, __QuantityTextTransform_6f1c2a94);
  Bind(failed, __QuantityTextRectTransform_6f1c2a94);
  Bind(failed, __QuantityTextTextMesh_6f1c2a94);
  Bind("Root/BottomGroup/ExitButton", ExitButtonTransform);
  Bind("Root/BottomGroup/ExitButton", ExitButtonButton);
  Bind("Root/BottomGroup/ContinueButton", ContinueButtonTransform);
  Bind("Root/BottomGroup/ContinueButton", ContinueButtonButton);
}

bool Halloween2021ControlFailedConfirmView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021LevelCompletedUIView::Halloween2021LevelCompletedUIView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind(kCompletedUi + "__Title", __TitleTransform);
  Bind(kCompletedUi + "__Title", __TitleRectTransform);
  Bind(kCompletedUi + "__Title", __TitleTextMesh);
  const std::string decorate = kCompletedUi + "Levelfloor/UIBG/DecorateImage";
  Bind(decorate + "1", __BGImage1Transform);
  Bind(decorate + "1", __BGImage1RectTransform);
  Bind(decorate + "1", __BGImage1Image);
  Bind(decorate + "2", __BGImage2Transform);
  Bind(decorate + "2", __BGImage2RectTransform);
  Bind(decorate + "2", __BGImage2Image);
  Bind(kCompletedUi + "close", closeTransform);
  Bind(kCompletedUi + "close", closeButton);
  const std::string target1 = kCompletedUi + "MiddleBG/Target1/TargetActivityCurrency/__Target1Text";
  Bind(target1, __Target1TextTransform);
  Bind(target1, __Target1TextRectTransform);
  Bind(target1, __Target1TextTextMesh);
  Bind(kTarget2, __Target2Transform);
  Bind(kTarget2, __Target2RectTransform);
  const std::string target2 = kTarget2 + "/Target3/TargetActivityCurrency/__Target2Text";
  Bind(target2, __Target2TextTransform);
  Bind(target2, __Target2TextRectTransform);
  Bind(target2, __Target2TextTextMesh);
  const std::string multiple = kTarget2 + "/Target3/TargetActivityCurrency/__MultipleState";
  Bind(multiple, __MultipleStateTransform);
  Bind(multiple, __MultipleStateRectTransform);
  Bind(multiple, __MultipleStateImage);
  Bind("LevelCompletedUI/Button/ExitButton", ExitButtonTransform);
  Bind("LevelCompletedUI/Button/ExitButton", ExitButtonButton);
  Bind("LevelCompletedUI/Button/NextButton", NextButtonTransform);
  Bind("LevelCompletedUI/Button/NextButton", NextButtonButton);
}

bool Halloween2021LevelCompletedUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021PauseUIView::Halloween2021PauseUIView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/Top/Close", CloseTransform);
  Bind("Root/Top/Close", CloseButton);
  Bind("Root/Bottom/ContinueButton", ContinueButtonTransform);
  Bind("Root/Bottom/ContinueButton", ContinueButtonButton);
  Bind("Root/Bottom/ExitButton", ExitButtonTransform);
  Bind("Root/Bottom/ExitButton", ExitButtonButton);
}

bool Halloween2021PauseUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021CompletedUIView::Halloween2021CompletedUIView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("Root/UI/close", closeTransform);
  Bind("Root/UI/close", closeButton);
  Bind("Root/Button/NextButton", NextButtonTransform);
  Bind("Root/Button/NextButton", NextButtonButton);
  Bind("Root/Button/NextButtonVideo", NextButtonVideoTransform);
  Bind("Root/Button/NextButtonVideo", NextButtonVideoButton);
  Bind("Root/Button/DoubleButton", DoubleButtonTransform);
  Bind("Root/Button/DoubleButton", DoubleButtonButton);
}

bool Halloween2021CompletedUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021LevelFailedUIView::Halloween2021LevelFailedUIView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("Root/Top/close", closeTransform);
  Bind("Root/Top/close", closeButton);
  Bind("Root/Button/UpgradeButton", UpgradeButtonTransform);
  Bind("Root/Button/UpgradeButton", UpgradeButtonButton);
  Bind("Root/Button/RetryButton", RetryButtonTransform);
  Bind("Root/Button/RetryButton", RetryButtonButton);
}

bool Halloween2021LevelFailedUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021StartButtonTipsView::Halloween2021StartButtonTipsView() {
  Bind("", RectTransform);
  Bind("", Animator);
}

bool Halloween2021StartButtonTipsView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021TipsView::Halloween2021TipsView() { Bind("", RectTransform); }

bool Halloween2021TipsView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

Halloween2021TipsCellView::Halloween2021TipsCellView() {
  Bind("", RectTransform);
  Bind("__IconImage", __IconImageTransform);
  Bind("__IconImage", __IconImageRectTransform);
  Bind("__IconImage", __IconImageImage);
  Bind("__QuantityText", __QuantityTextTransform);
  Bind("__QuantityText", __QuantityTextRectTransform);
  Bind("__QuantityText", __QuantityTextTextMesh);
  Bind("__HeadGroup", __HeadGroupTransform);
  Bind("__HeadGroup", __HeadGroupRectTransform);
  Bind("__HeadGroup/__IconImage", __IconImageTransform_5d0c9a31);
  Bind("__HeadGroup/__IconImage", __IconImageRectTransform_5d0c9a31);
  Bind("__HeadGroup/__IconImage", __IconImageImage_5d0c9a31);
}

bool Halloween2021TipsCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
