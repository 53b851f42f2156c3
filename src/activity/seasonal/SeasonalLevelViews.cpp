/*
 * Registers the node paths of the seasonal level windows with the fields that receive their
 * components. The start and completed bindings split this into steps that a deriving binding calls
 * in its own layout's order, while the offer, warning and notice bindings register everything in
 * their constructors.
 */
#include "activity/seasonal/SeasonalLevelViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

void SeasonalLevelStartPanelsView::BindTitleToPanels() {
  const std::string title = "ROOT/BgImage/TitleGroup/";
  const std::string main = "ROOT/BgImage/MainGroup/";
  Bind("ROOT", ROOTTransform, ROOTRectTransform);
  Bind(title + "__TitleText", __TitleTextTransform, __TitleTextRectTransform, __TitleTextTextMesh);
  Bind(title + "__CloseButton", __CloseButtonTransform, __CloseButtonRectTransform, __CloseButtonButton,
       __CloseButtonImage);
  Bind(main + "GameTextureGroup/__DescriptionText", __DescriptionTextTransform, __DescriptionTextRectTransform,
       __DescriptionTextTextMesh);
  // Both prefixes stop just before the number, so the first target is
  // "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target1".
  const std::string targets = main + "GameModeGroup/Targets/Target";
  const std::string props = main + "UsePropsGroup/PropsGroup/Prop";
  Bind(targets + "1", Target1Transform, Target1Button);
  Bind(targets + "2", Target2Transform, Target2Button);
  Bind(targets + "3", Target3Transform, Target3Button);
  Bind(props + "1", Prop1Transform, Prop1Button);
  Bind(props + "2", Prop2Transform, Prop2Button);
  Bind(props + "3", Prop3Transform, Prop3Button);
  Bind(props + "4", Prop4Transform, Prop4Button);
}

void SeasonalLevelStartPanelsView::BindTime(const std::string& path) {
  // `path` is used whole, with no prefix added, so the caller passes it from the layout's root.
  Bind(path, __TimeTextTransform, __TimeTextRectTransform, __TimeTextTextMesh);
}

void SeasonalLevelStartPanelsView::BindPlay() {
  Bind("ROOT/BgImage/BottomGroup/__PlayButton", __PlayButtonTransform, __PlayButtonRectTransform, __PlayButtonButton,
       __PlayButtonImage);
}


void SeasonalLevelCompletedView::BindFloor(const std::string& floorImage) {
  // `floorImage` must end just before the digit: "A/Floor" binds "A/Floor1" and "A/Floor2".
  Bind(floorImage + "1", __BGImage1Transform, __BGImage1RectTransform, __BGImage1Image);
  Bind(floorImage + "2", __BGImage2Transform, __BGImage2RectTransform, __BGImage2Image);
}

void SeasonalLevelCompletedView::BindTitle() {
  // `kUi` is a plain character pointer, so it becomes a string before the name can be appended.
  Bind(std::string(kUi) + "__Title", __TitleTransform, __TitleRectTransform, __TitleTextMesh);
}

void SeasonalLevelCompletedView::BindCloseAndAmount() {
  const std::string ui = kUi;
  Bind(ui + "close", closeTransform, closeButton);
  Bind(ui + "MiddleBG/Target1/TargetActivityCurrency/__Target1Text", __Target1TextTransform,
       __Target1TextRectTransform, __Target1TextTextMesh);
}

void SeasonalLevelCompletedView::BindExitAndNext() {
  // These two sit beside the "UI" branch, not in it, so `kUi` does not apply.
  Bind("LevelCompletedUI/Button/ExitButton", ExitButtonTransform, ExitButtonButton);
  Bind("LevelCompletedUI/Button/NextButton", NextButtonTransform, NextButtonButton);
}

SeasonalMoreguestView::SeasonalMoreguestView() {
  // The base constructor has already bound the root's own components, so these rows follow it.
  Bind("Moreguest/MinUI/BuyButton", BuyButtonTransform, BuyButtonButton);
  Bind("Moreguest/MinUI/CloseButton", CloseButtonTransform, CloseButtonButton);
}

SeasonalDiscontinueWarningView::SeasonalDiscontinueWarningView(const std::string& quantityPath) {
  const std::string reward = "ROOT/TextGroup/__GetRewardDescriptionText";
  // "ROOT" is a child node; the rect, image and canvas bound by the base belong to the layout's
  // root above it.
  Bind("ROOT", ROOTTransform, ROOTRectTransform, ROOTImage);
  // The only path that varies here, given in full from the layout's root.
  Bind(quantityPath, __TargetQuantityTextTransform, __TargetQuantityTextRectTransform, __TargetQuantityTextTextMesh);
  Bind(reward, __GetRewardDescriptionTextTransform, __GetRewardDescriptionTextRectTransform,
       __GetRewardDescriptionTextTextMesh);
  Bind("ROOT/BottomGroup/ExitButton", ExitButtonTransform, ExitButtonButton);
  Bind("ROOT/BottomGroup/WarningButton", WarningButtonTransform, WarningButtonButton);
}

SeasonalShowtimeNoticeView::SeasonalShowtimeNoticeView() {
  // This class derives from BoundView directly, so no root row comes before this one.
  Bind("WinStreakNotice", WinStreakNotice);
  Bind("WinStreakNotice/UI_TOP/close", closeButton);
  Bind("WinStreakNotice/UI_BOTTOM/PlayButton", PlayButton);
}

}  // namespace Corvane
