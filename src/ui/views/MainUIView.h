/*
 * Gives the lobby code typed access to the nodes of its main window. Each field is tied to a
 * layout path by the constructor and receives its object when FindChildren is given a root, so no
 * field is usable before that. A node usually has a Transform field plus one for each component in
 * use, and the field name joins the node name with the component type. The view holds references
 * only; it has no click handling or display logic of its own.
 */
#pragma once
// Binding of the lobby main window layout "UI/Common/MainUI".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
// Only names are needed for the fields; include the engine header of a component before calling
// its members.
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Transform;
}  // namespace engine

namespace Corvane {

// The recorded bindings refer to this object's own fields, so work with one instance in place and
// do not copy it.
class MainUIView : public CodeGenView {
 public:
  // Same layout as the next path, without the leading UI/.
  static constexpr const char* AssetPath4UIWindow = "Common/MainUI";
  static constexpr const char* AssetPath4Component = "UI/Common/MainUI";

  // The window root.
  engine::Ref<engine::RectTransform> RectTransform;
  // Named after its type, so inside the class the bare word Canvas means this field and the type
  // needs engine:: in front.
  engine::Ref<engine::Canvas> Canvas;
  // "__ShopRoot" and the store button.
  engine::Ref<engine::Transform> __ShopRootTransform;
  engine::Ref<engine::RectTransform> __ShopRootRectTransform;
  // The animator of the shop root; the reminder inside the store button has another one of its
  // own.
  engine::Ref<engine::Animator> __ShopRootAnimator;
  engine::Ref<engine::Transform> ShopButtonTransform;
  engine::Ref<engine::Button> ShopButtonButton;
  engine::Ref<engine::Transform> __DiamondDiscountReminderTransform;
  engine::Ref<engine::RectTransform> __DiamondDiscountReminderRectTransform;
  engine::Ref<engine::Animator> __DiamondDiscountReminderAnimator;
  // "LetterButton"
  engine::Ref<engine::Transform> LetterButtonTransform;
  engine::Ref<engine::Button> LetterButtonButton;
  // "__HourlyBonus" and its button "CakeBg".
  engine::Ref<engine::Transform> __HourlyBonusTransform;
  engine::Ref<engine::RectTransform> __HourlyBonusRectTransform;
  engine::Ref<engine::Transform> CakeBgTransform;
  // The clickable part is the child CakeBg, not __HourlyBonus, which has no Button field.
  engine::Ref<engine::Button> CakeBgButton;
  // "ScreenButton" (web builds) and its two icons.
  engine::Ref<engine::Transform> ScreenButtonTransform;
  engine::Ref<engine::Button> ScreenButtonButton;
  engine::Ref<engine::Transform> __ScreenFullTransform;
  engine::Ref<engine::RectTransform> __ScreenFullRectTransform;
  engine::Ref<engine::Image> __ScreenFullImage;
  engine::Ref<engine::Transform> __ScreenWindowTransform;
  engine::Ref<engine::RectTransform> __ScreenWindowRectTransform;
  engine::Ref<engine::Image> __ScreenWindowImage;
  // "__ContentFitterGroup": the safe-area frame of the side groups.
  engine::Ref<engine::Transform> __ContentFitterGroupTransform;
  // Parent of the three scroll groups, so their paths all begin with this node.
  engine::Ref<engine::RectTransform> __ContentFitterGroupRectTransform;
  // The event-button list.
  engine::Ref<engine::Transform> __ResidentGroupTransform;
  engine::Ref<engine::RectTransform> __ResidentGroupRectTransform;
  engine::Ref<engine::Transform> __ScrollViewTransform;
  engine::Ref<engine::RectTransform> __ScrollViewRectTransform;
  engine::Ref<engine::ScrollRect> __ScrollViewScrollRect;
  // Viewport and content are looked up by path, as Viewport and Viewport/Content under the scroll
  // node, and not read from the ScrollRect.
  engine::Ref<engine::RectTransform> __ScrollViewScrollRectViewport;
  engine::Ref<engine::RectTransform> __ScrollViewScrollRectContent;
  engine::Ref<engine::Transform> ResidentGroupToTopButtonTransform;
  engine::Ref<engine::Button> ResidentGroupToTopButtonButton;
  engine::Ref<engine::Transform> ResidentGroupToBottomButtonTransform;
  engine::Ref<engine::Button> ResidentGroupToBottomButtonButton;
  // The offer-button list.
  engine::Ref<engine::Transform> __ActivitiesGroupTransform;
  engine::Ref<engine::RectTransform> __ActivitiesGroupRectTransform;
  engine::Ref<engine::Transform> __ActivitiesScrollViewTransform;
  engine::Ref<engine::RectTransform> __ActivitiesScrollViewRectTransform;
  // Bound by the same helper as the resident list, so both lists need the same inner node names.
  engine::Ref<engine::ScrollRect> __ActivitiesScrollViewScrollRect;
  engine::Ref<engine::RectTransform> __ActivitiesScrollViewScrollRectViewport;
  engine::Ref<engine::RectTransform> __ActivitiesScrollViewScrollRectContent;
  engine::Ref<engine::Transform> ActivitiesGroupToTopButtonTransform;
  engine::Ref<engine::Button> ActivitiesGroupToTopButtonButton;
  engine::Ref<engine::Transform> ActivitiesGroupToBottomButtonTransform;
  engine::Ref<engine::Button> ActivitiesGroupToBottomButtonButton;
  // The fixed column of feature entries ("__ContentFitterGroup/FixedGroup/ScrollView").
  engine::Ref<engine::Transform> ScrollViewTransform;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::RectTransform> ScrollViewScrollRectViewport;
  // The gallery and task buttons are looked up beneath this node.
  engine::Ref<engine::RectTransform> ScrollViewScrollRectContent;
  engine::Ref<engine::Transform> GalleryDrawCardButtonTransform;
  engine::Ref<engine::Button> GalleryDrawCardButtonButton;
  engine::Ref<engine::Transform> GalleryButtonTransform;
  engine::Ref<engine::Button> GalleryButtonButton;
  engine::Ref<engine::Transform> TaskButtonTransform;
  engine::Ref<engine::Button> TaskButtonButton;
  engine::Ref<engine::Transform> __TaskProgressTransform;
  engine::Ref<engine::RectTransform> __TaskProgressRectTransform;
  engine::Ref<engine::Transform> SliderTransform;
  // Slider nested in __TaskProgress, which itself lies inside TaskButton.
  engine::Ref<engine::Slider> SliderSlider;
  // The menu button and its panel's entries.
  engine::Ref<engine::Transform> IntegrationButtonTransform;
  engine::Ref<engine::Button> IntegrationButtonButton;
  engine::Ref<engine::Transform> ChooseTheWorldButtonTransform;
  engine::Ref<engine::Button> ChooseTheWorldButtonButton;
  engine::Ref<engine::Transform> __ChooseWorldButtonReminderTransform;
  engine::Ref<engine::RectTransform> __ChooseWorldButtonReminderRectTransform;
  engine::Ref<engine::Transform> DailyBonusTransform;
  engine::Ref<engine::Button> DailyBonusButton;
  engine::Ref<engine::Transform> InviteTransform;
  engine::Ref<engine::Button> InviteButton;
  engine::Ref<engine::Transform> SetTransform;
  engine::Ref<engine::Button> SetButton;
  // The play button and its event icon.
  engine::Ref<engine::Transform> __SelectCheckpointButtonTransform;
  engine::Ref<engine::RectTransform> __SelectCheckpointButtonRectTransform;
  engine::Ref<engine::Button> __SelectCheckpointButtonButton;
  // The button's own picture; __ActivityIconImageImage is the icon on a child node.
  engine::Ref<engine::Image> __SelectCheckpointButtonImage;
  engine::Ref<engine::Animator> __SelectCheckpointButtonAnimator;
  engine::Ref<engine::Transform> __ActivityIconImageTransform;
  engine::Ref<engine::RectTransform> __ActivityIconImageRectTransform;
  engine::Ref<engine::Image> __ActivityIconImageImage;
  engine::Ref<engine::Animator> __ActivityIconImageAnimator;
  // Holder of the event quick-play buttons.
  engine::Ref<engine::Transform> __HalloweenButtonGroupTransform;
  engine::Ref<engine::RectTransform> __HalloweenButtonGroupRectTransform;
  // "DebugButton"
  engine::Ref<engine::Transform> DebugButtonTransform;
  engine::Ref<engine::Button> DebugButtonButton;

  MainUIView();
  // Check the result before using the fields: false means a bound child is missing from the
  // layout.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
