/*
 * Ties the rush windows' fields to nodes of their layouts. The constructors have no layout to
 * search: they only list, through Bind and BindNested, which path belongs to which field. The
 * fields are filled later, when FindChildren is handed the window's root transform, so nothing may
 * read them before that. An empty path names the root itself, and a nested view's paths start at
 * its own node rather than at the window. A path has to match the layout's node names letter for
 * letter, odd spellings included, so renaming one means changing the layout too.
 */
#include "activity/rush/RushViews.h"

#include <string>

namespace Corvane {

// The color, dessert and hamburger fail notices inherit these three paths and add only their own
// asset paths. A path changed here therefore has to exist in each of those layouts.
RushFailNoticeView::RushFailNoticeView() {
  Bind("Root/Background/TopGroup/CloseButton", CloseButton);
  Bind("Root/Background/BottomGroup/PlayButton", PlayButton);
  Bind("Root/Background/BottomGroup/ContinueButton", ContinueButton);
}

RushTipRewardView::RushTipRewardView(bool closesOnTap) {
  Bind("TipPrompt", TipPrompt);
  // Just one of the two is bound: with closesOnTap the root's button, otherwise the image behind
  // the prompt's text. The other field stays unset, so code shared by both kinds must test it
  // before use. The color, dessert and hamburger tips pass false and so get TextBack.
  if (closesOnTap) Bind("", RootButton);
  else Bind("TipPrompt/Input/Image", TextBack);
}

ColorRushButtonView::ColorRushButtonView() {
  // Inside the views a name such as RectTransform means the field, which hides the engine type of
  // the same name.
  Bind("", RectTransform);
  Bind("Root/Button", ButtonTransform, ButtonButton);
  const std::string timer = "Root/Button/TimerGroup/__TimerText";
  // One path can serve several fields; the field types tell the node's transform from its
  // components.
  Bind(timer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("Root/Button/__ColoringReminder", __ColoringReminderTransform, __ColoringReminderRectTransform);
}

DessertRushButtonView::DessertRushButtonView() {
  Bind("", RectTransform);
  // The button node sits directly under the root here, with no "Root" level as in the color rush's
  // button, so the two views can't share paths.
  Bind("__HolidaySaleButton", __HolidaySaleButtonTransform, __HolidaySaleButtonButton);
  const std::string timer = "__HolidaySaleButton/__TimerText";
  Bind(timer, __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
}

// Nested in both the color rush's main window and its exit warning. Paths start at the board's
// node: "HelpButton" here is "Root/DrawingBoardGroup/HelpButton" seen from the window.
DrawingBoardGroupView::DrawingBoardGroupView() {
  Bind("", RectTransform);
  Bind("HelpButton", HelpButtonTransform, HelpButtonButton);
  Bind("QuitButton", QuitButtonTransform, QuitButtonButton);
  Bind("__DescriptionText", __DescriptionTextTransform, __DescriptionTextRectTransform, __DescriptionTextTextMesh);
}

// One class serves all three cells of a window, because its paths are relative to the cell. The
// exit warning's cell class derives from it unchanged, so an edit here reaches both windows.
ColorRushMainPanelGiftCellView::ColorRushMainPanelGiftCellView() {
  Bind("", RectTransform);
  Bind("__Icon", __IconTransform, __IconRectTransform, __IconImage);
  Bind("__NumText", __NumTextTransform, __NumTextRectTransform, __NumTextTextMesh);
  Bind("GiftPackButton", GiftPackButtonTransform, GiftPackButtonButton);
}

ColorRushFailPanelView::ColorRushFailPanelView() {
  Bind("", RectTransform, Image);
  // DrawingBoardGroupView is the member here, not the class it hides; the header has to write
  // Corvane:: to name the type.
  BindNested("Root/DrawingBoardGroup", DrawingBoardGroupTransform, DrawingBoardGroupView);
  Bind("Root/ProgressBarGroup/ProgressBar", ProgressBarTransform, ProgressBarSlider);
  // The layout's "**" can't appear in a C++ name, so the fields spell it "xx". Keep the number the
  // same in path, transform and view: a mix-up would still compile but show one stage's data in
  // another's cell.
  BindNested("Root/ProgressBarGroup/**GiftCell3", xxGiftCell3Transform, xxGiftCell3View);
  BindNested("Root/ProgressBarGroup/**GiftCell2", xxGiftCell2Transform, xxGiftCell2View);
  BindNested("Root/ProgressBarGroup/**GiftCell1", xxGiftCell1Transform, xxGiftCell1View);
  Bind("Root/ExitButton", ExitButtonTransform, ExitButtonButton);
  Bind("Root/PlayButton", PlayButtonTransform, PlayButtonButton);
  Bind("Root/PlayButton/__PalyText", __PalyTextTransform, __PalyTextTextMesh);
}

ColorRushMainPanelView::ColorRushMainPanelView() {
  Bind("", RectTransform, Image, Canvas);
  BindNested("Root/DrawingBoardGroup", DrawingBoardGroupTransform, DrawingBoardGroupView);
  // The prefix ends in "/" so that a part's name can be appended directly: "__Tail" becomes
  // "Root/ColoringMainGroup/ColoringGroup/__Tail". Each part binds the same four things, with the
  // animator last.
  const std::string coloring = "Root/ColoringMainGroup/ColoringGroup/";
  Bind(coloring + "__LeftFoot", __LeftFootTransform, __LeftFootRectTransform, __LeftFootImage, __LeftFootAnimator);
  Bind(coloring + "__RightFoot", __RightFootTransform, __RightFootRectTransform, __RightFootImage, __RightFootAnimator);
  Bind(coloring + "__Tail", __TailTransform, __TailRectTransform, __TailImage, __TailAnimator);
  Bind(coloring + "__LeftHand", __LeftHandTransform, __LeftHandRectTransform, __LeftHandImage, __LeftHandAnimator);
  Bind(coloring + "__RightHand", __RightHandTransform, __RightHandRectTransform, __RightHandImage, __RightHandAnimator);
  Bind(coloring + "__Belly", __BellyTransform, __BellyRectTransform, __BellyImage, __BellyAnimator);
  Bind(coloring + "__LeavesIcon", __LeavesIconTransform, __LeavesIconRectTransform, __LeavesIconImage,
       __LeavesIconAnimator);
  Bind(coloring + "__Face", __FaceTransform, __FaceRectTransform, __FaceImage, __FaceAnimator);
  Bind(coloring + "__BG", __BGTransform, __BGRectTransform, __BGImage, __BGAnimator);
  Bind("Root/TimerGroup/__TimeText", __TimeTextTransform, __TimeTextRectTransform, __TimeTextTextMesh);
  Bind("Root/PlayButton", PlayButtonTransform, PlayButtonButton);
  Bind("Root/PlayButton/__PlayText", __PlayTextTransform, __PlayTextRectTransform, __PlayTextTextMesh);
  Bind("Root/ProgressBarGroup/ProgressBar", ProgressBarTransform, ProgressBarSlider);
  BindNested("Root/ProgressBarGroup/**GiftCell3", xxGiftCell3Transform, xxGiftCell3View);
  BindNested("Root/ProgressBarGroup/**GiftCell2", xxGiftCell2Transform, xxGiftCell2View);
  BindNested("Root/ProgressBarGroup/**GiftCell1", xxGiftCell1Transform, xxGiftCell1View);
}

DessertRushMainUIView::DessertRushMainUIView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/UI_TOP/CloseButton", CloseButtonTransform, CloseButtonButton);
  // ProgressGroup appears twice because one node of that name lies inside another; dropping one
  // breaks the bar, the picture and the cells together.
  const std::string group = "Root/ShowGroup/ProgressGroup/ProgressGroup/";
  Bind(group + "ProgressBar", ProgressBarTransform, ProgressBarSlider);
  const std::string picture = group + "LevelGroup/DessertStateGroup/__DessertStateImage";
  Bind(picture, __DessertStateImageTransform, __DessertStateImageRectTransform, __DessertStateImageImage);
  // These cells count from 0, unlike the color rush's gift cells, which count from 1.
  BindNested(group + "LevelGroup/**LevelCell0", xxLevelCell0Transform, xxLevelCell0View);
  BindNested(group + "LevelGroup/**LevelCell1", xxLevelCell1Transform, xxLevelCell1View);
  BindNested(group + "LevelGroup/**LevelCell2", xxLevelCell2Transform, xxLevelCell2View);
  Bind("Root/ShowGroup/TimerGroup/__TimerText", __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("Root/ShowGroup/HelpButton", HelpButtonTransform, HelpButtonButton);
  Bind("Root/TextGroup/__DescriptionText", __DescriptionTextTransform, __DescriptionTextRectTransform,
       __DescriptionTextTextMesh);
  Bind("Root/ButtonGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
  Bind("Root/ButtonGroup/PlayButton/__PlayText", __PlayTextTransform, __PlayTextRectTransform, __PlayTextTextMesh);
}

// Used for the cells of the dessert and hamburger rushes, in the main windows and, through an
// empty subclass, in the exit warnings.
DessertRushMainUILevelCellView::DessertRushMainUILevelCellView() {
  Bind("", RectTransform);
  Bind("__NumText", __NumTextTransform, __NumTextRectTransform, __NumTextTextMesh);
  Bind("GiftCell", GiftCellTransform, GiftCellButton);
}

// Binds mostly bare components, so unlike the main window there are no transform fields for the
// buttons, the bar or the timer. The hamburger rush's exit warning inherits this list.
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

// The dessert rush's badge reuses this constructor with another asset path, so both layouts need
// these nodes.
ColorRushFloatingObjectView::ColorRushFloatingObjectView() {
  Bind("", RectTransform, Canvas);
  Bind("Root/BgImage/TipButton", TipButtonTransform, TipButtonButton);
  Bind("Root/BgImage/__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  Bind("Root/ProgressBar", ProgressBarTransform, ProgressBarSlider);
  Bind("Root/ProgressBar/__ProgressText", __ProgressTextTransform, __ProgressTextRectTransform, __ProgressTextTextMesh);
}

LevelRushMainView::LevelRushMainView() {
  Bind("", RectTransform, Button, Image, Canvas);
  const std::string main = "Root/Background/MainGroup/";
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  // The level rush's text fields are LocalizeText, where the color and dessert views use
  // engine::Text. The node must carry that component.
  Bind(main + "TimerGroup/__TimerText", __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind(main + "InformationButton", InformationButtonTransform, InformationButtonButton);
  Bind(main + "ProgressGroup/ProgressBar", ProgressBarTransform, ProgressBarSlider);
  Bind(main + "ProgressGroup/ProgressBar/__ProgressText", __ProgressTextTransform, __ProgressTextRectTransform,
       __ProgressTextTextMesh);
  Bind(main + "ProgressGroup/GiftGroupButton", GiftGroupButtonTransform, GiftGroupButtonButton);
  Bind("Root/Background/BottomGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
  Bind("Root/Background/BottomGroup/OKButton", OKButtonTransform, OKButtonButton);
}

LevelRushNoticeView::LevelRushNoticeView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  // The "Root" appended to this prefix is a node inside GiftGroup, not the window's own "Root".
  // The bar's full path is
  // "Root/Background/MainGroup/Background/GiftGroup/Root/ProgressGroup/ProgressBar", while the
  // number text lies beside that inner node.
  const std::string gift = "Root/Background/MainGroup/Background/GiftGroup/";
  Bind("Root/Background/XmasDecorationGroup", XmasDecorationGroupTransform);
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  Bind("Root/Background/MainGroup/TimerGroup/__TimerText", __TimerTextTransform, __TimerTextRectTransform,
       __TimerTextTextMesh);
  Bind(gift + "Root/ProgressGroup/ProgressBar", ProgressBarTransform, ProgressBarSlider);
  Bind(gift + "Root/GiftBaseGroup", GiftBaseGroupTransform, GiftBaseGroupButton);
  Bind(gift + "__NumTexT", __NumTexTTransform, __NumTexTRectTransform, __NumTexTTextMesh);
  Bind("Root/Background/BottomGroup/PlayButton", PlayButtonTransform, PlayButtonButton);
  Bind("Root/Background/BottomGroup/ContinueButton", ContinueButtonTransform, ContinueButtonButton);
  // This group hangs directly under "Root", outside Background, so hiding or moving Background
  // leaves it alone.
  Bind("Root/__AimGiftGroup", __AimGiftGroupTransform, __AimGiftGroupRectTransform, __AimGiftGroupImage);
  Bind("Root/__AimGiftGroup/AimGiftBaseGroup", AimGiftBaseGroupTransform, AimGiftBaseGroupButton);
  Bind("Root/__AimGiftGroup/AimGiftBaseGroup/vfx_effect/vfx_glow", vfx_glowTransform);
  Bind("Root/__AimGiftGroup/AimGiftBaseGroup/vfx_effect/vfx_loop", vfx_loopTransform);
}

LevelRushFailedView::LevelRushFailedView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Root/Background/TopGroup/CloseButton", CloseButtonTransform, CloseButtonButton);
  Bind("Root/Background/BottomGroup/ConfirmButton", ConfirmButtonTransform, ConfirmButtonButton);
}

LevelRushFloatingObjectView::LevelRushFloatingObjectView(const std::string& at) {
  // Bound at the window's root whatever `at` is. In the help window RectTransform is thus the
  // whole window, not the sample panel.
  Bind("", RectTransform);
  // With an empty `at` this gives "Root/BgImage/". The help window's value gives
  // "Root/MiddleGroup/MGroup/LeverRushFloatingObject/Root/BgImage/", so the same bindings reach
  // the sample panel.
  const std::string bg = at + "Root/BgImage/";
  Bind(bg + "TipButton", TipButtonTransform, TipButtonButton);
  Bind(bg + "TimerGroup/__TimerText", __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind(bg + "ProgressBar", ProgressBarTransform, ProgressBarSlider);
  Bind(bg + "ProgressBar/__ProgressText", __ProgressTextTransform, __ProgressTextRectTransform, __ProgressTextTextMesh);
}

LevelRushHelpView::LevelRushHelpView() : LevelRushFloatingObjectView("Root/MiddleGroup/MGroup/LeverRushFloatingObject/") {
  // The base constructor has run by now and already listed the root's RectTransform, so only the
  // remaining root components are added.
  Bind("", Button, Image, Canvas);
}

LevelRushRewardView::LevelRushRewardView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("Button", ButtonTransform, ButtonButton);
}

LevelRushButtonView::LevelRushButtonView() {
  Bind("", RectTransform, Button, Image);
  // RootButton belongs to the child named "Root", while Button above is the view root's own. In
  // RushRootButtonView the name RootButton means the root's button instead.
  Bind("Root", RootTransform, RootButton);
  Bind("Root/Background/__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  Bind("Root/Background/__ScratchCardIconImage", __ScratchCardIconImageTransform, __ScratchCardIconImageRectTransform,
       __ScratchCardIconImageImage);
  Bind("Root/__TimerGroup", __TimerGroupTransform, __TimerGroupRectTransform);
  Bind("Root/__TimerGroup/__TimerText", __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("Root/__TimerGroup/__TimerTextEnd", __TimerTextEndTransform, __TimerTextEndRectTransform,
       __TimerTextEndTextMesh);
  Bind("Root/__CardGroup", __CardGroupTransform, __CardGroupRectTransform);
  Bind("Root/__CardGroup/__DescribeText", __DescribeTextTransform, __DescribeTextRectTransform, __DescribeTextTextMesh);
}

// Both lists get their final size before the first Bind. The bindings target fields inside their
// elements, so neither list may grow or shrink afterwards.
RushCardMainView::RushCardMainView(bool paid) : Legends(paid ? 4 : 5), Bonuses(paid ? 4 : 1) {
  for (int i = 0; i < kCells; ++i) {
    // Layout cells count from 1 and the array from 0: Cells[0] is "DisplayCell1" and Cells[15] is
    // "DisplayCell16".
    const std::string cell = "Root/UI/DrawGroup/DisplayGroup/DisplayCell" + std::to_string(i + 1);
    Cell& c = Cells[static_cast<size_t>(i)];
    Bind(cell, c.Button);
    Bind(cell + "/__NormalImage", c.Normal);
    Bind(cell + "/__SelectImage", c.Select);
    // The icon and the number are children of __SelectImage, so they belong to the selected look
    // and not to the normal one.
    Bind(cell + "/__SelectImage/__IconImage", c.Icon);
    Bind(cell + "/__SelectImage/__NumberText", c.Number, c.NumberText);
  }
  for (size_t i = 0; i < Legends.size(); ++i) {
    // The paid card gives "ExplainScratchCardPayCell1" to 4, the free card
    // "ExplainScratchCardNormalCell1" to 5.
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
    // The array sizes drive these inner loops, so each legend cell is expected to have four prop
    // groups and three stars, whichever card it is.
    for (size_t s = 0; s < l.Stars.size(); ++s)
      Bind(cell + "/TargetGroup/StarGroup/__Star" + std::to_string(s + 1) + "/__StarIconImage", l.Stars[s]);
  }
  const std::string bonus = "Root/UI/BounsGroup/BounsRewardGroup/";
  for (size_t i = 0; i < Bonuses.size(); ++i) {
    // Paid cells are numbered from 1, whereas the free card's name has no number. That works only
    // because Bonuses then holds one element; a second would bind the same node again.
    const std::string cell =
        bonus + (paid ? "BounsRewardScratchCardPayCell" + std::to_string(i + 1) : "BounsRewardScratchCardNormalCell");
    Bonus& b = Bonuses[i];
    // On the free card Root stays unset, so code handling both cards can't rely on it.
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
  // Both cards get the close button as an object, to show or hide; its Button component is bound
  // further down for the paid card alone.
  Bind("Root/UI/ButtomGroup/CloseButton", CloseButtonObject);
  Bind("Root/UI/ButtomGroup/HelpButton", HelpButton);
  // From here on the free card has nothing to bind: CloseButton, BuyButtonObject, BuyButton and
  // BuyLabel stay unset on it.
  if (!paid) return;
  Bind("Root/UI/ButtomGroup/CloseButton", CloseButton);
  Bind("Root/UI/__BuyButton", BuyButtonObject, BuyButton);
  Bind("Root/UI/__BuyButton/__Label", BuyLabel);
}

// Works in two steps, because the guide's view needs the HandGuide object that BindAll finds.
// Without that object the guide is skipped and the result is BindAll's alone.
bool RushCardMainView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // The call stands left of && so that it runs even when ok is already false; swapped, one failed
  // window binding would leave the guide unbound too. The caller's resetPosition is not passed on
  // to the guide.
  if (HandGuide) ok = HandGuideView.FindChildren(HandGuide->transform(), false) && ok;
  return ok;
}

LevelRushScratchCardRewardView::LevelRushScratchCardRewardView() {
  // The button is looked up beneath "RootPay", not "Root".
  Bind("RootPay/Button", ButtonButton);
  Bind("", Animator);
}

}  // namespace Corvane
