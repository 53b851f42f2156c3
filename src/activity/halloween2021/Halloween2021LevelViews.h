#pragma once
// The generated bindings of the Halloween 2021 level windows' layouts: each
// names its bound children after the child and the component kept; a path
// the layout lacks is logged and its field stays empty. The windows open
// their layouts by the event's path constants; the binding's own statics
// name the layout set's paths.
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

// The start window and the retry window on the same layout.
class Halloween2021StartUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Halloween2021/Halloween2021StartUI";
  static constexpr const char* AssetPath = "UI/Halloween2021/Halloween2021StartUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Transform> __TitleTextTransform;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextTextMesh;
  engine::Ref<engine::Transform> __CloseButtonTransform;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Image> __CloseButtonImage;
  engine::Ref<engine::Transform> __DescriptionTextTransform;
  engine::Ref<engine::RectTransform> __DescriptionTextRectTransform;
  engine::Ref<engine::Text> __DescriptionTextTextMesh;
  engine::Ref<engine::Transform> Target1Transform;
  engine::Ref<engine::Button> Target1Button;
  engine::Ref<engine::Transform> Target2Transform;
  engine::Ref<engine::Button> Target2Button;
  engine::Ref<engine::Transform> Target3Transform;
  engine::Ref<engine::Button> Target3Button;
  engine::Ref<engine::Transform> Prop1Transform;
  engine::Ref<engine::Button> Prop1Button;
  engine::Ref<engine::Transform> Prop2Transform;
  engine::Ref<engine::Button> Prop2Button;
  engine::Ref<engine::Transform> Prop3Transform;
  engine::Ref<engine::Button> Prop3Button;
  engine::Ref<engine::Transform> Prop4Transform;
  engine::Ref<engine::Button> Prop4Button;
  engine::Ref<engine::Transform> __TimeTextTransform;
  engine::Ref<engine::RectTransform> __TimeTextRectTransform;
  engine::Ref<engine::Text> __TimeTextTextMesh;
  engine::Ref<engine::Transform> __PlayButtonTransform;
  engine::Ref<engine::RectTransform> __PlayButtonRectTransform;
  engine::Ref<engine::Button> __PlayButtonButton;
  engine::Ref<engine::Image> __PlayButtonImage;
  // The event's floating timer sits here.
  engine::Ref<engine::Transform> Halloween2021FloatingObjectTransform;
  Halloween2021StartUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Halloween2021DiscontinueWarningView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021DiscontinueWarning";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021DiscontinueWarning";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::Transform> __TargetQuantityTextTransform;
  engine::Ref<engine::RectTransform> __TargetQuantityTextRectTransform;
  engine::Ref<engine::Text> __TargetQuantityTextTextMesh;
  // Shown by no window.
  engine::Ref<engine::Transform> __GetRewardDescriptionTextTransform;
  engine::Ref<engine::RectTransform> __GetRewardDescriptionTextRectTransform;
  engine::Ref<engine::Text> __GetRewardDescriptionTextTextMesh;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> WarningButtonTransform;
  engine::Ref<engine::Button> WarningButtonButton;
  Halloween2021DiscontinueWarningView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Halloween2021ControlFailedConfirmView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021ControlFailedConfirm";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021ControlFailedConfirm";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // The win group's count, then the failed group's (the same child name).
  engine::Ref<engine::Transform> __QuantityTextTransform;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<engine::Text> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> __QuantityTextTransform_6f1c2a94;
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform_6f1c2a94;
  engine::Ref<engine::Text> __QuantityTextTextMesh_6f1c2a94;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> ContinueButtonTransform;
  engine::Ref<engine::Button> ContinueButtonButton;
  Halloween2021ControlFailedConfirmView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Halloween2021LevelCompletedUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Halloween2021/Halloween2021LevelCompletedUI";
  static constexpr const char* AssetPath = "UI/Halloween2021/Halloween2021LevelCompletedUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> __TitleTransform;
  engine::Ref<engine::RectTransform> __TitleRectTransform;
  engine::Ref<engine::Text> __TitleTextMesh;
  engine::Ref<engine::Transform> __BGImage1Transform;
  engine::Ref<engine::RectTransform> __BGImage1RectTransform;
  engine::Ref<engine::Image> __BGImage1Image;
  engine::Ref<engine::Transform> __BGImage2Transform;
  engine::Ref<engine::RectTransform> __BGImage2RectTransform;
  engine::Ref<engine::Image> __BGImage2Image;
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Transform> __Target1TextTransform;
  engine::Ref<engine::RectTransform> __Target1TextRectTransform;
  engine::Ref<engine::Text> __Target1TextTextMesh;
  // The won sub-level's panel.
  engine::Ref<engine::Transform> __Target2Transform;
  engine::Ref<engine::RectTransform> __Target2RectTransform;
  engine::Ref<engine::Transform> __Target2TextTransform;
  engine::Ref<engine::RectTransform> __Target2TextRectTransform;
  engine::Ref<engine::Text> __Target2TextTextMesh;
  engine::Ref<engine::Transform> __MultipleStateTransform;
  engine::Ref<engine::RectTransform> __MultipleStateRectTransform;
  engine::Ref<engine::Image> __MultipleStateImage;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> NextButtonTransform;
  engine::Ref<engine::Button> NextButtonButton;
  Halloween2021LevelCompletedUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Halloween2021MoreguestView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021Moreguest";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021Moreguest";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  Halloween2021MoreguestView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
