/*
 * Declares the references to the restaurant window's children, grouped by panel. Many objects have
 * several fields, one for each component type, named as the child's name followed by the type. The
 * constructor pairs them with paths and FindChildren fills them from a real root, so they are of
 * use only after that call. Numbered children share an array, with the child's number less one as
 * the index.
 */
#pragma once
// Binding of the restaurant window layout "UI/Common/LevelProperty".
// A child name bound a second time gets the same field names followed by a
// number (1, 2, ...) in binding order.
#include <array>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
// Forward declarations are enough to declare the Ref fields; code that works with a component
// includes its header, as the .cpp does.
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelPropertyView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/LevelProperty";
  // The same layout as AssetPath4UIWindow, with "UI/" in front.
  static constexpr const char* AssetPath4Component = "UI/Common/LevelProperty";

  // The window root.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // "ROOT"
  engine::Ref<engine::Transform> ROOTTransform;
  // Refers to the same object as ROOTTransform; one path fills both.
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  // "ROOT/close"
  engine::Ref<engine::Transform> closeTransform;
  engine::Ref<engine::Button> closeButton;
  // "ROOT/SelectGroup/ScrollView" (the level list); 1 and 2: the food and
  // cooker lists.
  engine::Ref<engine::Transform> ScrollViewTransform;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  // Viewport and content are looked up by their own paths, "/Viewport" and "/Viewport/Content"
  // below the scroll view, not read from the ScrollRect.
  engine::Ref<engine::RectTransform> ScrollViewScrollRectViewport;
  engine::Ref<engine::RectTransform> ScrollViewScrollRectContent;
  // Suffix 1 is bound under "ROOT/FoodToggleList".
  engine::Ref<engine::Transform> ScrollViewTransform1;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect1;
  engine::Ref<engine::RectTransform> ScrollViewScrollRectViewport1;
  engine::Ref<engine::RectTransform> ScrollViewScrollRectContent1;
  // Suffix 2 is bound under "ROOT/CookerToggleList".
  engine::Ref<engine::Transform> ScrollViewTransform2;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect2;
  engine::Ref<engine::RectTransform> ScrollViewScrollRectViewport2;
  engine::Ref<engine::RectTransform> ScrollViewScrollRectContent2;

  // The tabs and their marks.
  engine::Ref<engine::Transform> LevelToggleTransform;
  // The Toggle sits on the tab object itself; the notice and the red point are children of that
  // object.
  engine::Ref<engine::Toggle> LevelToggleToggle;
  // This and the next three fields are four references to one child, "__UpgradeNoticeLevel".
  engine::Ref<engine::Transform> __UpgradeNoticeLevelTransform;
  engine::Ref<engine::RectTransform> __UpgradeNoticeLevelRectTransform;
  engine::Ref<engine::Image> __UpgradeNoticeLevelImage;
  engine::Ref<engine::Animator> __UpgradeNoticeLevelAnimator;
  engine::Ref<engine::Transform> __RedPointLevelTransform;
  engine::Ref<engine::RectTransform> __RedPointLevelRectTransform;
  // The food tab has the same eight fields as the level tab, and the cooker tab has them again.
  engine::Ref<engine::Transform> FoodToggleTransform;
  engine::Ref<engine::Toggle> FoodToggleToggle;
  engine::Ref<engine::Transform> __UpgradeNoticeFoodTransform;
  engine::Ref<engine::RectTransform> __UpgradeNoticeFoodRectTransform;
  engine::Ref<engine::Image> __UpgradeNoticeFoodImage;
  engine::Ref<engine::Animator> __UpgradeNoticeFoodAnimator;
  engine::Ref<engine::Transform> __RedPointFoodTransform;
  engine::Ref<engine::RectTransform> __RedPointFoodRectTransform;
  engine::Ref<engine::Transform> CookerToggleTransform;
  engine::Ref<engine::Toggle> CookerToggleToggle;
  engine::Ref<engine::Transform> __UpgradeNoticeCookerTransform;
  engine::Ref<engine::RectTransform> __UpgradeNoticeCookerRectTransform;
  engine::Ref<engine::Image> __UpgradeNoticeCookerImage;
  engine::Ref<engine::Animator> __UpgradeNoticeCookerAnimator;
  engine::Ref<engine::Transform> __RedPointCookerTransform;
  engine::Ref<engine::RectTransform> __RedPointCookerRectTransform;

  // The start panel ("ROOT/LevelToggleList/InformationGroup/State1").
  engine::Ref<engine::Transform> TagImageTransform;
  // On the TagImage child under "InformationGroup/TitleBg".
  engine::Ref<engine::Button> TagImageButton;
  // Star rows n = 1..3 at index n - 1.
  std::array<engine::Ref<engine::Transform>, 3> __NormalGemTransform;
  // Gem, text and star of row n share the parent "Star<n>BG", so one index addresses the whole
  // row.
  std::array<engine::Ref<engine::RectTransform>, 3> __NormalGemRectTransform;
  std::array<engine::Ref<engine::Image>, 3> __NormalGemImage;
  std::array<engine::Ref<engine::Transform>, 3> __NormalTextTransform;
  std::array<engine::Ref<engine::RectTransform>, 3> __NormalTextRectTransform;
  // The name ends in TextMesh, but the component held is an engine::Text.
  std::array<engine::Ref<engine::Text>, 3> __NormalTextTextMesh;
  std::array<engine::Ref<engine::Transform>, 3> __Star_Transform;
  std::array<engine::Ref<engine::RectTransform>, 3> __Star_RectTransform;
  std::array<engine::Ref<engine::Image>, 3> __Star_Image;
  engine::Ref<engine::Transform> __NormalTransform;
  engine::Ref<engine::RectTransform> __NormalRectTransform;
  std::array<engine::Ref<engine::Transform>, 3> __DoingLevelInfoCell_Transform;
  std::array<engine::Ref<engine::RectTransform>, 3> __DoingLevelInfoCell_RectTransform;
  std::array<engine::Ref<engine::Transform>, 3> __ToDoLevelInfoCell_Transform;
  std::array<engine::Ref<engine::RectTransform>, 3> __ToDoLevelInfoCell_RectTransform;
  // __Key1 to __Key3, at index n - 1, under "KeyGroup" and so outside __Normal.
  std::array<engine::Ref<engine::Transform>, 3> __KeyTransform;
  std::array<engine::Ref<engine::RectTransform>, 3> __KeyRectTransform;
  std::array<engine::Ref<engine::Image>, 3> __KeyImage;
  // Target1..Target4 at index k - 1 (bound in the order 1, 4, 2, 3).
  std::array<engine::Ref<engine::Transform>, 4> TargetTransform;
  // Bound from the same path as TargetTransform, so equal indices mean the same object.
  std::array<engine::Ref<engine::Button>, 4> TargetButton;
  // Prop1..Prop4 at index k - 1.
  std::array<engine::Ref<engine::Transform>, 4> PropTransform;
  std::array<engine::Ref<engine::Button>, 4> PropButton;
  // The child is itself called "Button", under "UsePropsGroup", which gives the doubled name
  // ButtonButton.
  engine::Ref<engine::Transform> ButtonTransform;
  engine::Ref<engine::Button> ButtonButton;
  // The play button directly under State1; PlayButtonTransform1 is the one inside
  // __NonPaymentButtonGroup.
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> __WinStreakPointPositionTransform;
  engine::Ref<engine::RectTransform> __WinStreakPointPositionRectTransform;
  engine::Ref<engine::Transform> __MysteryBoxPointPositionTransform;
  engine::Ref<engine::RectTransform> __MysteryBoxPointPositionRectTransform;
  // The group that holds the fields from here to __RewardIconImage, including the second play
  // button and the two suffixed point positions.
  engine::Ref<engine::Transform> __NonPaymentButtonGroupTransform;
  engine::Ref<engine::RectTransform> __NonPaymentButtonGroupRectTransform;
  engine::Ref<engine::Transform> PlayButtonTransform1;
  engine::Ref<engine::Button> PlayButtonButton1;
  engine::Ref<engine::Transform> __WinStreakPointPositionTransform1;
  engine::Ref<engine::RectTransform> __WinStreakPointPositionRectTransform1;
  engine::Ref<engine::Transform> __MysteryBoxPointPositionTransform1;
  engine::Ref<engine::RectTransform> __MysteryBoxPointPositionRectTransform1;
  engine::Ref<engine::Transform> WatchButtonTransform;
  engine::Ref<engine::Button> WatchButtonButton;
  // The item and reward icons are siblings in the "ItemGroup" of WatchButton.
  engine::Ref<engine::Transform> __ItemIconTransform;
  engine::Ref<engine::RectTransform> __ItemIconRectTransform;
  engine::Ref<engine::Image> __ItemIconImage;
  engine::Ref<engine::Transform> __RewardIconTransform;
  engine::Ref<engine::RectTransform> __RewardIconRectTransform;
  engine::Ref<engine::Image> __RewardIconImage;

  // The find-job panel ("ROOT/LevelToggleList/InformationGroup/State2").
  engine::Ref<engine::Transform> FindButtonTransform;
  // Bound through kState2Path, while the fields of the start panel use kState1Path.
  engine::Ref<engine::Button> FindButtonButton;

  // The food and cooker state panels ("ROOT/__FoodCookerStates").
  engine::Ref<engine::Transform> __FoodCookerStatesTransform;
  engine::Ref<engine::RectTransform> __FoodCookerStatesRectTransform;
  // __FCStateInfo and __FCLockedState are siblings under __FoodCookerStates; the schedule sliders,
  // SliderSlider and the upgrade button belong to the first.
  engine::Ref<engine::Transform> __FCStateInfoTransform;
  engine::Ref<engine::RectTransform> __FCStateInfoRectTransform;
  // The 12 schedule groups: Kind in Coin, Time, Trench (major) by Group in
  // UpgradeScheduleGroup, ...Example1, ...Example2, ...Example3; index
  // kind * 4 + group. Index 0 is the unsuffixed binding, index i the suffix i.
  std::array<engine::Ref<engine::Transform>, 12> UpgradeScheduleNextTransform;
  // Next and Current at one index are siblings in the same group. Index 5 is 1 * 4 + 1: Time,
  // UpgradeScheduleGroupExample1.
  std::array<engine::Ref<engine::Slider>, 12> UpgradeScheduleNextSlider;
  std::array<engine::Ref<engine::Transform>, 12> UpgradeScheduleCurrentTransform;
  std::array<engine::Ref<engine::Slider>, 12> UpgradeScheduleCurrentSlider;
  engine::Ref<engine::Transform> SliderTransform;
  // A single slider directly under __FCStateInfo, apart from the 24 schedule sliders above.
  engine::Ref<engine::Slider> SliderSlider;
  engine::Ref<engine::Transform> UpgradeButtonTransform;
  engine::Ref<engine::Button> UpgradeButtonButton;
  engine::Ref<engine::Transform> __FCLockedStateTransform;
  engine::Ref<engine::RectTransform> __FCLockedStateRectTransform;

  // "__Mask": a child of the window root; a full-window cover that stops input.
  engine::Ref<engine::Transform> __MaskTransform;
  engine::Ref<engine::RectTransform> __MaskRectTransform;
  engine::Ref<engine::Image> __MaskImage;

  // Paths below the window root used by the panels.
  static constexpr const char* kState1Path = "ROOT/LevelToggleList/InformationGroup/State1";
  // The constructor builds its paths from both constants, so a changed value also redirects the
  // bindings of that panel.
  static constexpr const char* kState2Path = "ROOT/LevelToggleList/InformationGroup/State2";

  LevelPropertyView();
  // resetPosition goes to BindAll unchanged, and the result is BindAll's own.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
