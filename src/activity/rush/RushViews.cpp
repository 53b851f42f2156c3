#include "activity/rush/RushViews.h"

#include <string>

namespace Corvane {

RushFailNoticeView::RushFailNoticeView() {
  Bind("Root/Background/TopGroup/CloseButton", CloseButton);
  Bind("Root/Background/BottomGroup/PlayButton", PlayButton);
  Bind("Root/Background/BottomGroup/ContinueButton", ContinueButton);
}

RushTipRewardView::RushTipRewardView(bool closesOnTap) {
  Bind("TipPrompt", TipPrompt);
  if (closesOnTap) Bind("", RootButton);
  else Bind("TipPrompt/Input/Image", TextBack);
}

ColorRushButtonView::ColorRushButtonView() {
  Bind("", RectTransform);
  Bind("Root/Button", ButtonTransform);
  Bind("Root/Button", ButtonButton);
  const std::string timer = "Root/Button/TimerGroup/__TimerText";
  Bind(timer, __TimerTextTransform);
  Bind(timer, __TimerTextRectTransform);
  Bind(timer, __TimerTextTextMesh);
  Bind("Root/Button/__ColoringReminder", __ColoringReminderTransform);
  Bind("Root/Button/__ColoringReminder", __ColoringReminderRectTransform);
}

DessertRushButtonView::DessertRushButtonView() {
  Bind("", RectTransform);
  Bind("__HolidaySaleButton", __HolidaySaleButtonTransform);
  Bind("__HolidaySaleButton", __HolidaySaleButtonButton);
  const std::string timer = "__HolidaySaleButton/__TimerText";
  Bind(timer, __TimerTextTransform);
  Bind(timer, __TimerTextRectTransform);
  Bind(timer, __TimerTextTextMesh);
}

DrawingBoardGroupView::DrawingBoardGroupView() {
  Bind("", RectTransform);
  Bind("HelpButton", HelpButtonTransform);
  Bind("HelpButton", HelpButtonButton);
  Bind("QuitButton", QuitButtonTransform);
  Bind("QuitButton", QuitButtonButton);
  Bind("__DescriptionText", __DescriptionTextTransform);
  Bind("__DescriptionText", __DescriptionTextRectTransform);
  Bind("__DescriptionText", __DescriptionTextTextMesh);
}

ColorRushMainPanelGiftCellView::ColorRushMainPanelGiftCellView() {
  Bind("", RectTransform);
  Bind("__Icon", __IconTransform);
  Bind("__Icon", __IconRectTransform);
  Bind("__Icon", __IconImage);
  Bind("__NumText", __NumTextTransform);
  Bind("__NumText", __NumTextRectTransform);
  Bind("__NumText", __NumTextTextMesh);
  Bind("GiftPackButton", GiftPackButtonTransform);
  Bind("GiftPackButton", GiftPackButtonButton);
}

ColorRushFailPanelView::ColorRushFailPanelView() {
  Bind("", RectTransform);
  Bind("", Image);
  BindNested("Root/DrawingBoardGroup", DrawingBoardGroupTransform, DrawingBoardGroupView);
  Bind("Root/ProgressBarGroup/ProgressBar", ProgressBarTransform);
  Bind("Root/ProgressBarGroup/ProgressBar", ProgressBarSlider);
  BindNested("Root/ProgressBarGroup/**GiftCell3", xxGiftCell3Transform, xxGiftCell3View);
  BindNested("Root/ProgressBarGroup/**GiftCell2", xxGiftCell2Transform, xxGiftCell2View);
  BindNested("Root/ProgressBarGroup/**GiftCell1", xxGiftCell1Transform, xxGiftCell1View);
  Bind("Root/ExitButton", ExitButtonTransform);
  Bind("Root/ExitButton", ExitButtonButton);
  Bind("Root/PlayButton", PlayButtonTransform);
  Bind("Root/PlayButton", PlayButtonButton);
  Bind("Root/PlayButton/__PalyText", __PalyTextTransform);
  Bind("Root/PlayButton/__PalyText", __PalyTextTextMesh);
}

ColorRushMainPanelView::ColorRushMainPanelView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  BindNested("Root/DrawingBoardGroup", DrawingBoardGroupTransform, DrawingBoardGroupView);
  const std::string coloring = "Root/ColoringMainGroup/ColoringGroup/";
  Bind(coloring + "__LeftFoot", __LeftFootTransform);
  Bind(coloring + "__LeftFoot", __LeftFootRectTransform);
  Bind(coloring + "__LeftFoot", __LeftFootImage);
  Bind(coloring + "__LeftFoot", __LeftFootAnimator);
  Bind(coloring + "__RightFoot", __RightFootTransform);
  Bind(coloring + "__RightFoot", __RightFootRectTransform);
  Bind(coloring + "__RightFoot", __RightFootImage);
  Bind(coloring + "__RightFoot", __RightFootAnimator);
  Bind(coloring + "__Tail", __TailTransform);
  Bind(coloring + "__Tail", __TailRectTransform);
  Bind(coloring + "__Tail", __TailImage);
  Bind(coloring + "__Tail", __TailAnimator);
  Bind(coloring + "__LeftHand", __LeftHandTransform);
  Bind(coloring + "__LeftHand", __LeftHandRectTransform);
  Bind(coloring + "__LeftHand", __LeftHandImage);
  Bind(coloring + "__LeftHand", __LeftHandAnimator);
  Bind(coloring + "__RightHand", __RightHandTransform);
  Bind(coloring + "__RightHand", __RightHandRectTransform);
  Bind(coloring + "__RightHand", __RightHandImage);
  Bind(coloring + "__RightHand", __RightHandAnimator);
  Bind(coloring + "__Belly", __BellyTransform);
  Bind(coloring + "__Belly", __BellyRectTransform);
  Bind(coloring + "__Belly", __BellyImage);
  Bind(coloring + "__Belly", __BellyAnimator);
  Bind(coloring + "__LeavesIcon", __LeavesIconTransform);
  Bind(coloring + "__LeavesIcon", __LeavesIconRectTransform);
  Bind(coloring + "__LeavesIcon", __LeavesIconImage);
  Bind(coloring + "__LeavesIcon", __LeavesIconAnimator);
  Bind(coloring + "__Face", __FaceTransform);
  Bind(coloring + "__Face", __FaceRectTransform);
  Bind(coloring + "__Face", __FaceImage);
  Bind(coloring + "__Face", __FaceAnimator);
  Bind(coloring + "__BG", __BGTransform);
  Bind(coloring + "__BG", __BGRectTransform);
  Bind(coloring + "__BG", __BGImage);
  Bind(coloring + "__BG", __BGAnimator);
  Bind("Root/TimerGroup/__TimeText", __TimeTextTransform);
  Bind("Root/TimerGroup/__TimeText", __TimeTextRectTransform);
  Bind("Root/TimerGroup/__TimeText", __TimeTextTextMesh);
  Bind("Root/PlayButton", PlayButtonTransform);
  Bind("Root/PlayButton", PlayButtonButton);
  Bind("Root/PlayButton/__PlayText", __PlayTextTransform);
  Bind("Root/PlayButton/__PlayText", __PlayTextRectTransform);
  Bind("Root/PlayButton/__PlayText", __PlayTextTextMesh);
  Bind("Root/ProgressBarGroup/ProgressBar", ProgressBarTransform);
  Bind("Root/ProgressBarGroup/ProgressBar", ProgressBarSlider);
  BindNested("Root/ProgressBarGroup/**GiftCell3", xxGiftCell3Transform, xxGiftCell3View);
  BindNested("Root/ProgressBarGroup/**GiftCell2", xxGiftCell2Transform, xxGiftCell2View);
  BindNested("Root/ProgressBarGroup/**GiftCell1", xxGiftCell1Transform, xxGiftCell1View);
}

DessertRushMainUIView::DessertRushMainUIView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/UI_TOP/CloseButton", CloseButtonTransform);
  Bind("Root/UI_TOP/CloseButton", CloseButtonButton);
  const std::string group = "Root/ShowGroup/ProgressGroup/ProgressGroup/";
  Bind(group + "ProgressBar", ProgressBarTransform);
  Bind(group + "ProgressBar", ProgressBarSlider);
  const std::string picture = group + "LevelGroup/DessertStateGroup/__DessertStateImage";
  Bind(picture, __DessertStateImageTransform);
  Bind(picture, __DessertStateImageRectTransform);
  Bind(picture, __DessertStateImageImage);
  BindNested(group + "LevelGroup/**LevelCell0", xxLevelCell0Transform, xxLevelCell0View);
  BindNested(group + "LevelGroup/**LevelCell1", xxLevelCell1Transform, xxLevelCell1View);
  BindNested(group + "LevelGroup/**LevelCell2", xxLevelCell2Transform, xxLevelCell2View);
  Bind("Root/ShowGroup/TimerGroup/__TimerText", __TimerTextTransform);
  Bind("Root/ShowGroup/TimerGroup/__TimerText", __TimerTextRectTransform);
  Bind("Root/ShowGroup/TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind("Root/ShowGroup/HelpButton", HelpButtonTransform);
  Bind("Root/ShowGroup/HelpButton", HelpButtonButton);
  Bind("Root/TextGroup/__DescriptionText", __DescriptionTextTransform);
  Bind("Root/TextGroup/__DescriptionText", __DescriptionTextRectTransform);
  Bind("Root/TextGroup/__DescriptionText", __DescriptionTextTextMesh);
  Bind("Root/ButtonGroup/PlayButton", PlayButtonTransform);
  Bind("Root/ButtonGroup/PlayButton", PlayButtonButton);
  Bind("Root/ButtonGroup/PlayButton/__PlayText", __PlayTextTransform);
  Bind("Root/ButtonGroup/PlayButton/__PlayText", __PlayTextRectTransform);
  Bind("Root/ButtonGroup/PlayButton/__PlayText", __PlayTextTextMesh);
}

DessertRushMainUILevelCellView::DessertRushMainUILevelCellView() {
  Bind("", RectTransform);
  Bind("__NumText", __NumTextTransform);
  Bind("__NumText", __NumTextRectTransform);
  Bind("__NumText", __NumTextTextMesh);
  Bind("GiftCell", GiftCellTransform);
  Bind("GiftCell", GiftCellButton);
}

DessertRushFailUIView::DessertRushFailUIView() {
  Bind("", RectTransform);
  Bind("Root/UI_TOP/CloseButton", CloseButtonButton);
  Bind("Root/ShowGroup/HelpButton", HelpButtonButton);
  Bind("Root/ButtonGroup/PlayButton", PlayButtonButton);
  Bind("Root/ButtonGroup/ExitButton", ExitButtonButton);
  const std::string group = "Root/ShowGroup/ProgressGroup/ProgressGroup/";
  Bind(group + "ProgressBar", ProgressBarSlider);
  Bind("Root/ShowGroup/TimerGroup/__TimerText", __TimerTextTextMesh);
  BindNested(group + "LevelGroup/**LevelCell0", xxLevelCell0Transform, xxLevelCell0View);
  BindNested(group + "LevelGroup/**LevelCell1", xxLevelCell1Transform, xxLevelCell1View);
  BindNested(group + "LevelGroup/**LevelCell2", xxLevelCell2Transform, xxLevelCell2View);
}

ColorRushFloatingObjectView::ColorRushFloatingObjectView() {
  Bind("", RectTransform);
  Bind("", Canvas);
  Bind("Root/BgImage/TipButton", TipButtonTransform);
  Bind("Root/BgImage/TipButton", TipButtonButton);
  Bind("Root/BgImage/__IconImage", __IconImageTransform);
  Bind("Root/BgImage/__IconImage", __IconImageRectTransform);
  Bind("Root/BgImage/__IconImage", __IconImageImage);
  Bind("Root/ProgressBar", ProgressBarTransform);
  Bind("Root/ProgressBar", ProgressBarSlider);
  Bind("Root/ProgressBar/__ProgressText", __ProgressTextTransform);
  Bind("Root/ProgressBar/__ProgressText", __ProgressTextRectTransform);
  Bind("Root/ProgressBar/__ProgressText", __ProgressTextTextMesh);
}

LevelRushMainView::LevelRushMainView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("", Canvas);
  const std::string main = "Root/Background/MainGroup/";
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonTransform);
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonButton);
  Bind(main + "TimerGroup/__TimerText", __TimerTextTransform);
  Bind(main + "TimerGroup/__TimerText", __TimerTextRectTransform);
  Bind(main + "TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind(main + "InformationButton", InformationButtonTransform);
  Bind(main + "InformationButton", InformationButtonButton);
  Bind(main + "ProgressGroup/ProgressBar", ProgressBarTransform);
  Bind(main + "ProgressGroup/ProgressBar", ProgressBarSlider);
  Bind(main + "ProgressGroup/ProgressBar/__ProgressText", __ProgressTextTransform);
  Bind(main + "ProgressGroup/ProgressBar/__ProgressText", __ProgressTextRectTransform);
  Bind(main + "ProgressGroup/ProgressBar/__ProgressText", __ProgressTextTextMesh);
  Bind(main + "ProgressGroup/GiftGroupButton", GiftGroupButtonTransform);
  Bind(main + "ProgressGroup/GiftGroupButton", GiftGroupButtonButton);
  Bind("Root/Background/BottomGroup/PlayButton", PlayButtonTransform);
  Bind("Root/Background/BottomGroup/PlayButton", PlayButtonButton);
  Bind("Root/Background/BottomGroup/OKButton", OKButtonTransform);
  Bind("Root/Background/BottomGroup/OKButton", OKButtonButton);
}

LevelRushNoticeView::LevelRushNoticeView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  const std::string gift = "Root/Background/MainGroup/Background/GiftGroup/";
  Bind("Root/Background/XmasDecorationGroup", XmasDecorationGroupTransform);
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonTransform);
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonButton);
  Bind("Root/Background/MainGroup/TimerGroup/__TimerText", __TimerTextTransform);
  Bind("Root/Background/MainGroup/TimerGroup/__TimerText", __TimerTextRectTransform);
  Bind("Root/Background/MainGroup/TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind(gift + "Root/ProgressGroup/ProgressBar", ProgressBarTransform);
  Bind(gift + "Root/ProgressGroup/ProgressBar", ProgressBarSlider);
  Bind(gift + "Root/GiftBaseGroup", GiftBaseGroupTransform);
  Bind(gift + "Root/GiftBaseGroup", GiftBaseGroupButton);
  Bind(gift + "__NumTexT", __NumTexTTransform);
  Bind(gift + "__NumTexT", __NumTexTRectTransform);
  Bind(gift + "__NumTexT", __NumTexTTextMesh);
  Bind("Root/Background/BottomGroup/PlayButton", PlayButtonTransform);
  Bind("Root/Background/BottomGroup/PlayButton", PlayButtonButton);
  Bind("Root/Background/BottomGroup/ContinueButton", ContinueButtonTransform);
  Bind("Root/Background/BottomGroup/ContinueButton", ContinueButtonButton);
  Bind("Root/__AimGiftGroup", __AimGiftGroupTransform);
  Bind("Root/__AimGiftGroup", __AimGiftGroupRectTransform);
  Bind("Root/__AimGiftGroup", __AimGiftGroupImage);
  Bind("Root/__AimGiftGroup/AimGiftBaseGroup", AimGiftBaseGroupTransform);
  Bind("Root/__AimGiftGroup/AimGiftBaseGroup", AimGiftBaseGroupButton);
  Bind("Root/__AimGiftGroup/AimGiftBaseGroup/vfx_effect/vfx_glow", vfx_glowTransform);
  Bind("Root/__AimGiftGroup/AimGiftBaseGroup/vfx_effect/vfx_loop", vfx_loopTransform);
}

LevelRushFailedView::LevelRushFailedView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonTransform);
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonButton);
  Bind("Root/Background/BottomGroup/ConfirmButton", ConfirmButtonTransform);
  Bind("Root/Background/BottomGroup/ConfirmButton", ConfirmButtonButton);
}

LevelRushFloatingObjectView::LevelRushFloatingObjectView(const std::string& at) {
  Bind("", RectTransform);
  const std::string bg = at + "Root/BgImage/";
  Bind(bg + "TipButton", TipButtonTransform);
  Bind(bg + "TipButton", TipButtonButton);
  Bind(bg + "TimerGroup/__TimerText", __TimerTextTransform);
  Bind(bg + "TimerGroup/__TimerText", __TimerTextRectTransform);
  Bind(bg + "TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind(bg + "ProgressBar", ProgressBarTransform);
  Bind(bg + "ProgressBar", ProgressBarSlider);
  Bind(bg + "ProgressBar/__ProgressText", __ProgressTextTransform);
  Bind(bg + "ProgressBar/__ProgressText", __ProgressTextRectTransform);
  Bind(bg + "ProgressBar/__ProgressText", __ProgressTextTextMesh);
}

LevelRushHelpView::LevelRushHelpView() : LevelRushFloatingObjectView("Root/MiddleGroup/MGroup/LeverRushFloatingObject/") {
  Bind("", Button);
  Bind("", Image);
  Bind("", Canvas);
}

LevelRushRewardView::LevelRushRewardView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("Button", ButtonTransform);
  Bind("Button", ButtonButton);
}

LevelRushButtonView::LevelRushButtonView() {
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("Root", RootTransform);
  Bind("Root", RootButton);
  Bind("Root/Background/__IconImage", __IconImageTransform);
  Bind("Root/Background/__IconImage", __IconImageRectTransform);
  Bind("Root/Background/__IconImage", __IconImageImage);
  Bind("Root/Background/__ScratchCardIconImage", __ScratchCardIconImageTransform);
  Bind("Root/Background/__ScratchCardIconImage", __ScratchCardIconImageRectTransform);
  Bind("Root/Background/__ScratchCardIconImage", __ScratchCardIconImageImage);
  Bind("Root/__TimerGroup", __TimerGroupTransform);
  Bind("Root/__TimerGroup", __TimerGroupRectTransform);
  Bind("Root/__TimerGroup/__TimerText", __TimerTextTransform);
  Bind("Root/__TimerGroup/__TimerText", __TimerTextRectTransform);
  Bind("Root/__TimerGroup/__TimerText", __TimerTextTextMesh);
  Bind("Root/__TimerGroup/__TimerTextEnd", __TimerTextEndTransform);
  Bind("Root/__TimerGroup/__TimerTextEnd", __TimerTextEndRectTransform);
  Bind("Root/__TimerGroup/__TimerTextEnd", __TimerTextEndTextMesh);
  Bind("Root/__CardGroup", __CardGroupTransform);
  Bind("Root/__CardGroup", __CardGroupRectTransform);
  Bind("Root/__CardGroup/__DescribeText", __DescribeTextTransform);
  Bind("Root/__CardGroup/__DescribeText", __DescribeTextRectTransform);
  Bind("Root/__CardGroup/__DescribeText", __DescribeTextTextMesh);
}

RushCardMainView::RushCardMainView(bool paid) : Legends(paid ? 4 : 5), Bonuses(paid ? 4 : 1) {
  for (int i = 0; i < kCells; ++i) {
    const std::string cell = "Root/UI/DrawGroup/DisplayGroup/DisplayCell" + std::to_string(i + 1);
    Cell& c = Cells[static_cast<size_t>(i)];
    Bind(cell, c.Button);
    Bind(cell + "/__NormalImage", c.Normal);
    Bind(cell + "/__SelectImage", c.Select);
    Bind(cell + "/__SelectImage/__IconImage", c.Icon);
    Bind(cell + "/__SelectImage/__NumberText", c.Number);
    Bind(cell + "/__SelectImage/__NumberText", c.NumberText);
  }
  for (size_t i = 0; i < Legends.size(); ++i) {
    const std::string cell = std::string("Root/UI/IllustrateGroup/ExplainGroup/ExplainScratchCard") +
                             (paid ? "Pay" : "Normal") + "Cell" + std::to_string(i + 1);
    Legend& l = Legends[i];
    Bind(cell, l.Root);
    Bind(cell + "/TargetGroup/TargetBG/__TragetIconImage", l.TargetIcon);
    for (size_t k = 0; k < l.Props.size(); ++k) {
      const std::string prop = cell + "/RewardGroup/RewardBG/__PropGroup" + std::to_string(k + 1);
      Bind(prop, l.Props[k]);
      Bind(prop + "/__IconImage", l.PropIcons[k]);
      Bind(prop + "/__NumberText", l.PropNumbers[k]);
    }
    for (size_t s = 0; s < l.Stars.size(); ++s)
      Bind(cell + "/TargetGroup/StarGroup/__Star" + std::to_string(s + 1) + "/__StarIconImage", l.Stars[s]);
  }
  const std::string bonus = "Root/UI/BounsGroup/BounsRewardGroup/";
  for (size_t i = 0; i < Bonuses.size(); ++i) {
    const std::string cell =
        bonus + (paid ? "BounsRewardScratchCardPayCell" + std::to_string(i + 1) : "BounsRewardScratchCardNormalCell");
    Bonus& b = Bonuses[i];
    if (paid) Bind(cell, b.Root);  // the paid cells' own loop
    Bind(cell + "/__SelectPropGroup", b.Select);
    Bind(cell + "/__SelectPropGroup/__IconImage", b.SelectIcon);
    Bind(cell + "/__SelectPropGroup/__NumberText", b.SelectNumber);
    Bind(cell + "/__DisablePropGroup", b.Disable);
    Bind(cell + "/__DisablePropGroup/__IconImage", b.DisableIcon);
    Bind(cell + "/__DisablePropGroup/__NumberText", b.DisableNumber);
  }
  Bind("Root/UI/BounsGroup", BonusGroup);
  Bind("Root/UI/DrawGroup/CommonHandGuide", HandGuide);
  Bind("Root/UI/ButtomGroup/CloseButton", CloseButtonObject);
  Bind("Root/UI/ButtomGroup/HelpButton", HelpButton);
  if (!paid) return;
  Bind("Root/UI/ButtomGroup/CloseButton", CloseButton);
  Bind("Root/UI/__BuyButton", BuyButtonObject);
  Bind("Root/UI/__BuyButton", BuyButton);
  Bind("Root/UI/__BuyButton/__Label", BuyLabel);
}

bool RushCardMainView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  if (HandGuide) ok = HandGuideView.FindChildren(HandGuide->transform(), false) && ok;
  return ok;
}

LevelRushScratchCardRewardView::LevelRushScratchCardRewardView() {
  Bind("RootPay/Button", ButtonButton);
  Bind("", Animator);
}

}  // namespace Corvane
