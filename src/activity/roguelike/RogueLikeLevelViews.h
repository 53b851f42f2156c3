#pragma once
// Bindings of the rogue-like level's own layouts: the HUD (FOLDER/RogueLikeGameUI
// and its _IPAD variant share one) and its tips cell, the pause window and the
// cells of its buff list, the buff appearance, the start window, the loading
// art and the completed, failed, sign-out and exit windows.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class RogueLikeGameUIView : public CodeGenView {
 public:
  RogueLikeGameUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  // "TopGameUI/Image/Time": the level-time icon.
  engine::Ref<engine::Button> TimeButton;
  // "TopGameUI/Image/Slider": the single-target bar.
  engine::Ref<engine::Slider> SliderSlider;
  engine::Ref<engine::Button> TargetButtonButton;
  // "TopGameUI/Image/SliderDoubleGroup/SliderOne" and ".../SliderTwo".
  engine::Ref<engine::Slider> SliderOneSlider;
  engine::Ref<engine::Button> TargetButtonButton1;
  engine::Ref<engine::RectTransform> __MainGroupRectTransform1;
  engine::Ref<engine::Image> __YellowProgressImageImage1;
  engine::Ref<engine::Slider> SliderTwoSlider;
  engine::Ref<engine::Button> TargetButtonButton2;
  engine::Ref<engine::RectTransform> __MainGroupRectTransform2;
  engine::Ref<engine::Image> __YellowProgressImageImage2;
  // "TopGameUI/Image/Limit": the fail kind and the shield counter.
  engine::Ref<engine::Button> LimitButton;
  engine::Ref<engine::RectTransform> MaskTransform;
  engine::Ref<engine::Image> MaskImage;
  engine::Ref<engine::Text> NumTextTextMesh;
  // "TopGameUI/Image/Combo": the combo bar.
  engine::Ref<engine::Slider> ComboSlider_1Slider;
  engine::Ref<engine::Slider> ComboSlider_2Slider;
  engine::Ref<engine::Slider> ComboSlider_3Slider;
  engine::Ref<engine::Slider> ComboSlider_4Slider;
  engine::Ref<engine::Slider> ComboSlider_5Slider;
  engine::Ref<engine::Slider> ComboSlider_lightSlider;
  // "TopGameUI/Image/__DoubleGroup": the double-coin countdown.
  engine::Ref<engine::RectTransform> DoubleGroupTransform;
  engine::Ref<engine::Animator> DoubleGroupAnimator;
  engine::Ref<engine::Text> DoubleNumTextTextMesh;
  // "TopGameUI/Image/__MainGroup": the single-target extra-praise group.
  engine::Ref<engine::RectTransform> __MainGroupRectTransform;
  engine::Ref<engine::Image> __YellowProgressImageImage;
  // "TopGameUI/Image/__SecondaryGroup" (bound, not driven).
  engine::Ref<engine::RectTransform> __SecondaryGroupRectTransform;
  engine::Ref<engine::RectTransform> __SecondaryGroupRectTransform1;
  engine::Ref<engine::Image> __SecondaryGroupImage1;
  engine::Ref<engine::Image> __YellowProgressImageImage3;
  engine::Ref<engine::Slider> ProgressBarSlider;
  engine::Ref<engine::Image> __IconImageImage;
  // The food buttons (hidden in these levels).
  engine::Ref<engine::Button> CakeButtonButton;
  engine::Ref<engine::Image> __DisableImageImage;
  engine::Ref<engine::Button> CakeButton2Button;
  engine::Ref<engine::Image> __DisableImageImage1;
  engine::Ref<engine::Button> PauseButtonButton;
  engine::Ref<engine::Button> BuffButtonButton;
  engine::Ref<engine::Image> __TipsImageImage;
  engine::Ref<engine::Button> DebugButtonButton;
  engine::Ref<engine::Button> TargetTipsButtonButton;
};

// "FOLDER/RogueLikePauseBuffLevel{1,2,3}Cell": one owned buff of the pause list.
class RogueLikePauseBuffLevel1CellView : public CodeGenView {
 public:
  RogueLikePauseBuffLevel1CellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  // "Image": the buff's background.
  engine::Ref<engine::Image> ImageImage;
};

// The level-2 and level-3 cells have the level-1 cell's shape.
class RogueLikePauseBuffLevel2CellView : public RogueLikePauseBuffLevel1CellView {};
class RogueLikePauseBuffLevel3CellView : public RogueLikePauseBuffLevel1CellView {};

// "FOLDER/RogueLikePauseBuffCell2": a plain buff cell of the pause list's art set
// (root only); the list builds its cells from the level layouts above.
class RogueLikePauseBuffCell2View : public CodeGenView {
 public:
  RogueLikePauseBuffCell2View();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
};

// "FOLDER/RogueLikePause": the level number, the owned buffs, continue and leave.
class RogueLikePauseView : public CodeGenView {
 public:
  RogueLikePauseView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Text> __TitleTextMesh;
  engine::Ref<engine::Text> __TextTextMesh;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Button> CliamButton;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::RectTransform> ViewportRectTransform;
  engine::Ref<engine::RectTransform> ContentRectTransform;
};

// "FOLDER/RogueLikeStart": the current level's number and targets, play, close and the buff book.
class RogueLikeStartView : public CodeGenView {
 public:
  RogueLikeStartView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // "Start": the panel the open tween plays on; "Start/MiddleBG/Targets": the target rows' parent.
  engine::Ref<engine::Transform> StartTransform;
  engine::Ref<engine::Transform> TargetsTransform;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextTextMesh;
  engine::Ref<engine::Button> Target1Button;
  engine::Ref<engine::Button> Target2Button;
  engine::Ref<engine::Button> Target3Button;
  engine::Ref<engine::Button> Target4Button;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Button> BuffButtonButton;
};

// "FOLDER/RogueLikeLoading": the event's loading art.
class RogueLikeLoadingView : public CodeGenView {
 public:
  RogueLikeLoadingView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
};

// "FOLDER/RogueLikeCompleted": a won level's score, coins and experience.
class RogueLikeCompletedView : public CodeGenView {
 public:
  RogueLikeCompletedView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> Completed;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::RectTransform> NormalTextRectTransform;
  engine::Ref<engine::Text> NormalText;
  engine::Ref<engine::Image> NormalImage;
  engine::Ref<engine::Text> ComboText;
  engine::Ref<engine::Image> ComboImage;
  engine::Ref<engine::Text> CoinText;
  engine::Ref<engine::Image> CoinsImage;
  engine::Ref<engine::Text> ExpText;
  engine::Ref<engine::Image> ExpImage;
};

// "FOLDER/RogueLikeFailed": a lost level's number and its goals with their outcome.
class RogueLikeFailedView : public CodeGenView {
 public:
  RogueLikeFailedView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> TitleRectTransform;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Transform> Targets;
  engine::Ref<engine::Button> Target1Button;
  engine::Ref<engine::Button> Target2Button;
  engine::Ref<engine::Button> Target3Button;
  engine::Ref<engine::Button> Target4Button;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> ExitButton;
};

// "FOLDER/RogueLikeSignOut": the warning before leaving, with the run's buffs.
class RogueLikeSignOutView : public CodeGenView {
 public:
  RogueLikeSignOutView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::RectTransform> __MiddleGroupRectTransform;
  engine::Ref<engine::RectTransform> __DescribeTextRectTransform;
  engine::Ref<engine::Text> __DescribeTextTextMesh;
  engine::Ref<engine::RectTransform> __DisplayGroupRectTransform;
  engine::Ref<engine::ScrollRect> ScrollViewBuffScrollRect;
  engine::Ref<engine::Transform> ScrollViewBuff;
  engine::Ref<engine::RectTransform> ViewportRectTransform;
  engine::Ref<engine::RectTransform> ContentRectTransform;
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::Button> CloseButton;
};

// "FOLDER/RoguLikeExit": the last question before leaving a running level.
class RoguLikeExitView : public CodeGenView {
 public:
  RoguLikeExitView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> YseButton;
  engine::Ref<engine::RectTransform> __DescribeTextRectTransform;
  engine::Ref<engine::Text> __DescribeTextTextMesh;
  engine::Ref<engine::Button> ExitButton;
};

// "BG_Particle" inside the buff appearance: its root only.
class BG_ParticleView : public CodeGenView {
 public:
  BG_ParticleView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
};

// "FOLDER/RogueLikeBuff_Appear": the chosen buff that flies to the HUD.
class RogueLikeBuff_AppearView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "RogueLike/RogueLikeBuff_Appear";
  static constexpr const char* AssetPath = "UI/RogueLike/RogueLikeBuff_Appear";
  RogueLikeBuff_AppearView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::GameObject> Root;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Transform> BG_ParticleTransform;
  BG_ParticleView BG_Particle;
};

// "FOLDER/RogueLikeGameUITipsCell": one line of the HUD's buff tips.
class RogueLikeGameUITipsCellView : public CodeGenView {
 public:
  RogueLikeGameUITipsCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Text> __DescribeTextText;
  engine::Ref<engine::Text> __NumTextText;
};

}  // namespace Corvane
