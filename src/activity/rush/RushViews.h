#pragma once
// The view bindings of the rush windows: each binds, from the window's root,
// every child its window uses. The card windows' layouts are the same in each
// rush's folder (their paths name the hamburger rush's copy); the hamburger
// rush's stage windows share one layout shape.
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "config/LocalizedText.h"
#include "engine/ui/Selectable.h"
#include "ui/views/CommonHandGuideView.h"
#include "ui/BoundView.h"

namespace Corvane {

// Every rush view binds its declared children and nested parts.
using RushView = BoundView;

// A window whose only bound child is its root's button (the rules, a tip).
class RushRootButtonView : public RushView {
 public:
  engine::Ref<engine::Button> RootButton;
  RushRootButtonView() { Bind("", RootButton); }
};

// The fail notices: close and play both close the notice; continue does nothing.
class RushFailNoticeView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushFailNotice";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushFailNotice";
  engine::Ref<engine::Button> CloseButton, PlayButton, ContinueButton;
  RushFailNoticeView();
};

// The last-stage tips: the prompt placed at the gift; the hamburger rush's
// keeps the prompt's text back (presses there keep it open), the others close
// on a tap on their root.
class RushTipRewardView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushTipReward";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushTipReward";
  engine::Ref<engine::Transform> TipPrompt, TextBack;
  engine::Ref<engine::Button> RootButton;
  explicit RushTipRewardView(bool closesOnTap);
};

// The color and the dessert rush's lobby buttons.
class ColorRushButtonView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ColorRush/ColorRushButton";
  static constexpr const char* AssetPath = "UI/Activities/ColorRush/ColorRushButton";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> ButtonTransform;
  engine::Ref<engine::Button> ButtonButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> __ColoringReminderTransform;
  engine::Ref<engine::RectTransform> __ColoringReminderRectTransform;
  ColorRushButtonView();
};

class DessertRushButtonView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "DessertRush/DessertRushButton";
  static constexpr const char* AssetPath = "UI/DessertRush/DessertRushButton";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __HolidaySaleButtonTransform;
  engine::Ref<engine::Button> __HolidaySaleButtonButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  DessertRushButtonView();
};

// The color and the dessert rush's fail notices: the shared notice.
class ColorRushFailNoticePanelView : public RushFailNoticeView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ColorRush/ColorRushFailNoticePanel";
  static constexpr const char* AssetPath = "UI/Activities/ColorRush/ColorRushFailNoticePanel";
};

class DessertRushFailNoticeView : public ColorRushFailNoticePanelView {
 public:
  static constexpr const char* AssetPath4UIWindow = "DessertRush/DessertRushFailNotice";
  static constexpr const char* AssetPath = "UI/DessertRush/DessertRushFailNotice";
};

// The rules: the whole panel is the button; the color rush's has a gift
// pack picture bound only.
class ColorRushHelpPanelView : public RushRootButtonView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ColorRush/ColorRushHelpPanel";
  static constexpr const char* AssetPath = "UI/Activities/ColorRush/ColorRushHelpPanel";
  engine::Ref<engine::Transform> GiftPackTransform;
  engine::Ref<engine::Button> GiftPackButton;
  ColorRushHelpPanelView() {
    Bind("Root/CenterGroup/GiftPack", GiftPackTransform, GiftPackButton);
  }
};

class DessertRushHelpUIView : public RushRootButtonView {
 public:
  static constexpr const char* AssetPath4UIWindow = "DessertRush/DessertRushHelpUI";
  static constexpr const char* AssetPath = "UI/DessertRush/DessertRushHelpUI";
};

// The color rush's drawing board head: quit, help and the description line.
class DrawingBoardGroupView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ColorRush/DrawingBoardGroup";
  static constexpr const char* AssetPath = "UI/Activities/ColorRush/DrawingBoardGroup";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> HelpButtonTransform, QuitButtonTransform;
  engine::Ref<engine::Button> HelpButtonButton, QuitButtonButton;
  engine::Ref<engine::Transform> __DescriptionTextTransform;
  engine::Ref<engine::RectTransform> __DescriptionTextRectTransform;
  engine::Ref<engine::Text> __DescriptionTextTextMesh;
  DrawingBoardGroupView();
};

// A stage cell of the color rush's main window (nested only): the stage
// icon, where the trail starts, the threshold and the reward box. The tip
// anchor "GiftPackTipPoint" is found by name.
class ColorRushMainPanelGiftCellView : public RushView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __IconTransform;
  engine::Ref<engine::RectTransform> __IconRectTransform;
  engine::Ref<engine::Image> __IconImage;
  engine::Ref<engine::Transform> __NumTextTransform;
  engine::Ref<engine::RectTransform> __NumTextRectTransform;
  engine::Ref<engine::Text> __NumTextTextMesh;
  engine::Ref<engine::Transform> GiftPackButtonTransform;
  engine::Ref<engine::Button> GiftPackButtonButton;
  ColorRushMainPanelGiftCellView();
};

// The color rush's main window: the drawing board head, the picture's nine
// parts (each starts hidden; its "appear" colours it in), the timer, the
// play button and the streak bar with its three stage cells. The nested
// views are bound by this one from their roots.
class ColorRushMainPanelView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ColorRush/ColorRushMainPanel";
  static constexpr const char* AssetPath = "UI/Activities/ColorRush/ColorRushMainPanel";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> DrawingBoardGroupTransform;
  Corvane::DrawingBoardGroupView DrawingBoardGroupView;
  engine::Ref<engine::Transform> __LeftFootTransform;
  engine::Ref<engine::RectTransform> __LeftFootRectTransform;
  engine::Ref<engine::Image> __LeftFootImage;
  engine::Ref<engine::Animator> __LeftFootAnimator;
  engine::Ref<engine::Transform> __RightFootTransform;
  engine::Ref<engine::RectTransform> __RightFootRectTransform;
  engine::Ref<engine::Image> __RightFootImage;
  engine::Ref<engine::Animator> __RightFootAnimator;
  engine::Ref<engine::Transform> __TailTransform;
  engine::Ref<engine::RectTransform> __TailRectTransform;
  engine::Ref<engine::Image> __TailImage;
  engine::Ref<engine::Animator> __TailAnimator;
  engine::Ref<engine::Transform> __LeftHandTransform;
  engine::Ref<engine::RectTransform> __LeftHandRectTransform;
  engine::Ref<engine::Image> __LeftHandImage;
  engine::Ref<engine::Animator> __LeftHandAnimator;
  engine::Ref<engine::Transform> __RightHandTransform;
  engine::Ref<engine::RectTransform> __RightHandRectTransform;
  engine::Ref<engine::Image> __RightHandImage;
  engine::Ref<engine::Animator> __RightHandAnimator;
  engine::Ref<engine::Transform> __BellyTransform;
  engine::Ref<engine::RectTransform> __BellyRectTransform;
  engine::Ref<engine::Image> __BellyImage;
  engine::Ref<engine::Animator> __BellyAnimator;
  engine::Ref<engine::Transform> __LeavesIconTransform;
  engine::Ref<engine::RectTransform> __LeavesIconRectTransform;
  engine::Ref<engine::Image> __LeavesIconImage;
  engine::Ref<engine::Animator> __LeavesIconAnimator;
  engine::Ref<engine::Transform> __FaceTransform;
  engine::Ref<engine::RectTransform> __FaceRectTransform;
  engine::Ref<engine::Image> __FaceImage;
  engine::Ref<engine::Animator> __FaceAnimator;
  engine::Ref<engine::Transform> __BGTransform;
  engine::Ref<engine::RectTransform> __BGRectTransform;
  engine::Ref<engine::Image> __BGImage;
  engine::Ref<engine::Animator> __BGAnimator;
  engine::Ref<engine::Transform> __TimeTextTransform;
  engine::Ref<engine::RectTransform> __TimeTextRectTransform;
  engine::Ref<engine::Text> __TimeTextTextMesh;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> __PlayTextTransform;
  engine::Ref<engine::RectTransform> __PlayTextRectTransform;
  engine::Ref<engine::Text> __PlayTextTextMesh;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> xxGiftCell3Transform;
  ColorRushMainPanelGiftCellView xxGiftCell3View;
  engine::Ref<engine::Transform> xxGiftCell2Transform;
  ColorRushMainPanelGiftCellView xxGiftCell2View;
  engine::Ref<engine::Transform> xxGiftCell1Transform;
  ColorRushMainPanelGiftCellView xxGiftCell1View;
  ColorRushMainPanelView();
};

// A stage cell of the dessert rush's main window (nested only): moved along
// the bar by its threshold; its "GiftCell" is the reward box.
class DessertRushMainUILevelCellView : public RushView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> __NumTextTransform;
  engine::Ref<engine::RectTransform> __NumTextRectTransform;
  engine::Ref<engine::Text> __NumTextTextMesh;
  engine::Ref<engine::Transform> GiftCellTransform;
  engine::Ref<engine::Button> GiftCellButton;
  DessertRushMainUILevelCellView();
};

// The dessert rush's main window: the stage picture, the bar and its three
// cells, the timer, the description and the buttons.
class DessertRushMainUIView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "DessertRush/DessertRushMainUI";
  static constexpr const char* AssetPath = "UI/DessertRush/DessertRushMainUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> __DessertStateImageTransform;
  engine::Ref<engine::RectTransform> __DessertStateImageRectTransform;
  engine::Ref<engine::Image> __DessertStateImageImage;
  engine::Ref<engine::Transform> xxLevelCell0Transform;
  DessertRushMainUILevelCellView xxLevelCell0View;
  engine::Ref<engine::Transform> xxLevelCell1Transform;
  DessertRushMainUILevelCellView xxLevelCell1View;
  engine::Ref<engine::Transform> xxLevelCell2Transform;
  DessertRushMainUILevelCellView xxLevelCell2View;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> HelpButtonTransform;
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::Transform> __DescriptionTextTransform;
  engine::Ref<engine::RectTransform> __DescriptionTextRectTransform;
  engine::Ref<engine::Text> __DescriptionTextTextMesh;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> __PlayTextTransform;
  engine::Ref<engine::RectTransform> __PlayTextRectTransform;
  engine::Ref<engine::Text> __PlayTextTextMesh;
  DessertRushMainUIView();
};

// A stage cell of the color rush's exit warning (nested only): the main
// window's cell.
class ColorRushFailPanelGiftCellView : public ColorRushMainPanelGiftCellView {};

// The color rush's exit warning in a level; the nested views are bound by
// this one from their roots.
class ColorRushFailPanelView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ColorRush/ColorRushFailPanel";
  static constexpr const char* AssetPath = "UI/Activities/ColorRush/ColorRushFailPanel";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Transform> DrawingBoardGroupTransform;
  Corvane::DrawingBoardGroupView DrawingBoardGroupView;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> xxGiftCell3Transform, xxGiftCell2Transform, xxGiftCell1Transform;
  ColorRushFailPanelGiftCellView xxGiftCell3View, xxGiftCell2View, xxGiftCell1View;
  engine::Ref<engine::Transform> ExitButtonTransform, PlayButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton, PlayButtonButton;
  engine::Ref<engine::Transform> __PalyTextTransform;
  engine::Ref<engine::Text> __PalyTextTextMesh;
  ColorRushFailPanelView();
};

// A stage cell of the dessert rush's exit warning (nested only): the main
// window's cell.
class DessertRushFailUILevelCellView : public DessertRushMainUILevelCellView {};

class DessertRushFailUIView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "DessertRush/DessertRushFailUI";
  static constexpr const char* AssetPath = "UI/DessertRush/DessertRushFailUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> CloseButtonButton, HelpButtonButton, PlayButtonButton, ExitButtonButton;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> xxLevelCell0Transform, xxLevelCell1Transform, xxLevelCell2Transform;
  DessertRushFailUILevelCellView xxLevelCell0View, xxLevelCell1View, xxLevelCell2View;
  DessertRushFailUIView();
};

// The color and the dessert rush's last-stage tips: the prompt placed at the
// gift and its text back, inside which presses keep the tip open.
class ColorRushTipRewardView : public RushTipRewardView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ColorRush/ColorRushTipReward";
  static constexpr const char* AssetPath = "UI/Activities/ColorRush/ColorRushTipReward";
  ColorRushTipRewardView() : RushTipRewardView(false) {}
};

class DessertRushTipRewardView : public RushTipRewardView {
 public:
  static constexpr const char* AssetPath4UIWindow = "DessertRush/DessertRushTipReward";
  static constexpr const char* AssetPath = "UI/DessertRush/DessertRushTipReward";
  DessertRushTipRewardView() : RushTipRewardView(false) {}
};

// The hamburger rush's stage windows, notice, rules and tip: the dessert
// rush's bindings on the hamburger rush's layouts (the same children).
using HamburgerRushMainUILevelCellView = DessertRushMainUILevelCellView;
using HamburgerRushFailUILevelCellView = DessertRushFailUILevelCellView;

class HamburgerRushMainUIView : public DessertRushMainUIView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushMainUI";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushMainUI";
};

class HamburgerRushFailUIView : public DessertRushFailUIView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushFailUI";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushFailUI";
};

class HamburgerRushFailNoticeView : public RushFailNoticeView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushFailNotice";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushFailNotice";
};

class HamburgerRushHelpUIView : public RushRootButtonView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushHelpUI";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushHelpUI";
};

class HamburgerRushTipRewardView : public RushTipRewardView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/HamburgerRushTipReward";
  static constexpr const char* AssetPath = "UI/HamburgerRush/HamburgerRushTipReward";
  HamburgerRushTipRewardView() : RushTipRewardView(false) {}
};

// The badge in the level-completed window: the stage picture and the streak
// over the round's goal. Both rushes' badges have the same children.
class ColorRushFloatingObjectView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/ColorRush/ColorRushFloatingObject";
  static constexpr const char* AssetPath = "UI/Activities/ColorRush/ColorRushFloatingObject";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> TipButtonTransform;
  engine::Ref<engine::Button> TipButtonButton;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> __ProgressTextTransform;
  engine::Ref<engine::RectTransform> __ProgressTextRectTransform;
  engine::Ref<engine::Text> __ProgressTextTextMesh;
  ColorRushFloatingObjectView();
};

class DessertRushFloatingObjectView : public ColorRushFloatingObjectView {
 public:
  static constexpr const char* AssetPath4UIWindow = "DessertRush/DessertRushFloatingObject";
  static constexpr const char* AssetPath = "UI/DessertRush/DessertRushFloatingObject";
};

// The level rush's windows all pop in on "Root".
// The level rush's views. Each bound child gives a field named after its
// last path segment plus "Transform", and one per component (segment plus the
// component's name; "TextMesh" is the localized text); the root's components
// are fields named after the component.
class LevelRushMainView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushMain";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushMain";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<LocalizeText> __TimerTextTextMesh;
  engine::Ref<engine::Transform> InformationButtonTransform;
  engine::Ref<engine::Button> InformationButtonButton;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> __ProgressTextTransform;
  engine::Ref<engine::RectTransform> __ProgressTextRectTransform;
  engine::Ref<LocalizeText> __ProgressTextTextMesh;
  engine::Ref<engine::Transform> GiftGroupButtonTransform;
  engine::Ref<engine::Button> GiftGroupButtonButton;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> OKButtonTransform;
  engine::Ref<engine::Button> OKButtonButton;
  LevelRushMainView();
};

class LevelRushNoticeView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushNotice";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushNotice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> XmasDecorationGroupTransform;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<LocalizeText> __TimerTextTextMesh;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> GiftBaseGroupTransform;
  engine::Ref<engine::Button> GiftBaseGroupButton;
  engine::Ref<engine::Transform> __NumTexTTransform;
  engine::Ref<engine::RectTransform> __NumTexTRectTransform;
  engine::Ref<LocalizeText> __NumTexTTextMesh;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> ContinueButtonTransform;
  engine::Ref<engine::Button> ContinueButtonButton;
  engine::Ref<engine::Transform> __AimGiftGroupTransform;
  engine::Ref<engine::RectTransform> __AimGiftGroupRectTransform;
  engine::Ref<engine::Image> __AimGiftGroupImage;
  engine::Ref<engine::Transform> AimGiftBaseGroupTransform;
  engine::Ref<engine::Button> AimGiftBaseGroupButton;
  engine::Ref<engine::Transform> vfx_glowTransform, vfx_loopTransform;
  LevelRushNoticeView();
};

class LevelRushFailedView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushFailed";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushFailed";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  LevelRushFailedView();
};

// The floating panel's children, under `at` (the panel's root, or the help
// window's sample of it).
struct LevelRushFloatingObjectFields {
  engine::Ref<engine::Transform> TipButtonTransform;
  engine::Ref<engine::Button> TipButtonButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<LocalizeText> __TimerTextTextMesh;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Transform> __ProgressTextTransform;
  engine::Ref<engine::RectTransform> __ProgressTextRectTransform;
  engine::Ref<LocalizeText> __ProgressTextTextMesh;
};

class LevelRushFloatingObjectView : public RushView, public LevelRushFloatingObjectFields {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushFloatingObject";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushFloatingObject";
  engine::Ref<engine::RectTransform> RectTransform;
  LevelRushFloatingObjectView() : LevelRushFloatingObjectView(std::string()) {}

 protected:
  // `at`: the path of the panel's root ("" or ending in "/").
  explicit LevelRushFloatingObjectView(const std::string& at);
};

// The help: its root button closes it; the sample panel's fields are the
// floating panel's, and nothing sets them.
class LevelRushHelpView : public LevelRushFloatingObjectView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushHelp";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushHelp";
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  LevelRushHelpView();
};

class LevelRushRewardView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushReward";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushReward";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ButtonTransform;
  engine::Ref<engine::Button> ButtonButton;
  LevelRushRewardView();
};

// The round reward's item: its root (the item finds "Text" and "IconImage").
class LevelRushRewardItemView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushRewardItem";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushRewardItem";
  engine::Ref<engine::RectTransform> RectTransform;
  LevelRushRewardItemView() { Bind("", RectTransform); }
};

// The icon's layout: its root's picture.
class LevelRushIconView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushIcon";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushIcon";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  LevelRushIconView() {
    Bind("", RectTransform, Image);
  }
};

// The lobby button's layout: the root and "Root" are both click areas.
class LevelRushButtonView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "LevelRush/LevelRushButton";
  static constexpr const char* AssetPath = "UI/LevelRush/LevelRushButton";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Transform> __ScratchCardIconImageTransform;
  engine::Ref<engine::RectTransform> __ScratchCardIconImageRectTransform;
  engine::Ref<engine::Image> __ScratchCardIconImageImage;
  engine::Ref<engine::Transform> __TimerGroupTransform;
  engine::Ref<engine::RectTransform> __TimerGroupRectTransform;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<LocalizeText> __TimerTextTextMesh;
  engine::Ref<engine::Transform> __TimerTextEndTransform;
  engine::Ref<engine::RectTransform> __TimerTextEndRectTransform;
  engine::Ref<LocalizeText> __TimerTextEndTextMesh;
  engine::Ref<engine::Transform> __CardGroupTransform;
  engine::Ref<engine::RectTransform> __CardGroupRectTransform;
  engine::Ref<engine::Transform> __DescribeTextTransform;
  engine::Ref<engine::RectTransform> __DescribeTextRectTransform;
  engine::Ref<LocalizeText> __DescribeTextTextMesh;
  LevelRushButtonView();
};

// The free and the paid card: 16 cells, the legend of the symbols (5 free,
// 4 paid), the bonus cells (1 free, 4 paid), the hand guide and the buttons.
class RushCardMainView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/LevelRushScratchCardNormalMain";
  static constexpr const char* AssetPath = "UI/HamburgerRush/LevelRushScratchCardNormalMain";
  static constexpr int kCells = 16;
  struct Cell {
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> Normal, Select, Number;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> NumberText;
  };
  struct Legend {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Image> TargetIcon;
    std::array<engine::Ref<engine::GameObject>, 4> Props;
    std::array<engine::Ref<engine::Image>, 4> PropIcons;
    std::array<engine::Ref<engine::Text>, 4> PropNumbers;
    std::array<engine::Ref<engine::GameObject>, 3> Stars;
  };
  struct Bonus {
    engine::Ref<engine::GameObject> Root, Select, Disable;
    engine::Ref<engine::Image> SelectIcon, DisableIcon;
    engine::Ref<engine::Text> SelectNumber, DisableNumber;
  };
  std::array<Cell, kCells> Cells;
  std::vector<Legend> Legends;
  std::vector<Bonus> Bonuses;
  engine::Ref<engine::GameObject> BonusGroup, HandGuide, CloseButtonObject, BuyButtonObject;
  engine::Ref<engine::Button> CloseButton, HelpButton, BuyButton;
  engine::Ref<engine::Text> BuyLabel;
  // The pointing hand, an instance of the shared hand-guide layout.
  CommonHandGuideView HandGuideView;
  explicit RushCardMainView(bool paid);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The card reward window: its close button and the root's animator (the
// cell groups and the symbol are found by the window).
class LevelRushScratchCardRewardView : public RushView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HamburgerRush/LevelRushScratchCardReward";
  static constexpr const char* AssetPath = "UI/HamburgerRush/LevelRushScratchCardReward";
  engine::Ref<engine::Button> ButtonButton;
  engine::Ref<engine::Animator> Animator;
  LevelRushScratchCardRewardView();
};

// A reward item cell of the card reward window.
class LevelRushScratchCardBonusRewardCellView : public RushView {
 public:
  static constexpr const char* AssetPath = "UI/HamburgerRush/LevelRushScratchCardBonusRewardCell";
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Text> __TextTextMesh;
  LevelRushScratchCardBonusRewardCellView() {
    Bind("__IconImage", __IconImageImage);
    Bind("__Text", __TextTextMesh);
  }
};

// A bonus cell of the card reward window.
class LevelRushScratchCardRewardCellView : public RushView {
 public:
  static constexpr const char* AssetPath = "UI/HamburgerRush/LevelRushScratchCardRewardCell";
  engine::Ref<engine::Image> __IconImageImage;
  engine::Ref<engine::Text> __NumTextTextMesh;
  LevelRushScratchCardRewardCellView() {
    Bind("BGGroup/__IconImage", __IconImageImage);
    Bind("BGGroup/__NumText", __NumTextTextMesh);
  }
};

}  // namespace Corvane
