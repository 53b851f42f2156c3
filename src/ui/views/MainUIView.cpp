/*
 * Maps the fields of the lobby window to their nodes in two steps: the constructor records path
 * and field pairs, then FindChildren resolves them against a loaded root. Long shared prefixes are
 * kept as constants, and a small local helper covers the three scroll lists, which have the same
 * inner structure. A renamed or moved node in the layout therefore has to be followed here, in the
 * prefix if a whole group moved.
 */
#include "ui/views/MainUIView.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {
// The prefixes are relative to the window root and have no trailing slash, so each use adds its
// own.
const std::string kResident = "__ContentFitterGroup/__ResidentGroup";
const std::string kActivities = "__ContentFitterGroup/__ActivitiesGroup";
const std::string kFixedScroll = "__ContentFitterGroup/FixedGroup/ScrollView";
// Built from kFixedScroll, which must stay above it because strings in one file are constructed in
// order. The result is __ContentFitterGroup/FixedGroup/ScrollView/Viewport/Content.
const std::string kFixedContent = kFixedScroll + "/Viewport/Content";
const std::string kMenu = "IntegrationButton/IntegrationUI";
}  // namespace

MainUIView::MainUIView() {
  Bind("", RectTransform, Canvas);
  // One path can fill several fields, a component of another type for each; all of them come from
  // the same node.
  Bind("__ShopRoot", __ShopRootTransform, __ShopRootRectTransform, __ShopRootAnimator);
  Bind("__ShopRoot/ShopButton", ShopButtonTransform, ShopButtonButton);
  Bind("__ShopRoot/ShopButton/__DiamondDiscountReminder", __DiamondDiscountReminderTransform,
       __DiamondDiscountReminderRectTransform, __DiamondDiscountReminderAnimator);
  Bind("LetterButton", LetterButtonTransform, LetterButtonButton);
  Bind("__HourlyBonus", __HourlyBonusTransform, __HourlyBonusRectTransform);
  Bind("__HourlyBonus/CakeBg", CakeBgTransform, CakeBgButton);
  Bind("ScreenButton", ScreenButtonTransform, ScreenButtonButton);
  Bind("ScreenButton/__ScreenFull", __ScreenFullTransform, __ScreenFullRectTransform, __ScreenFullImage);
  Bind("ScreenButton/__ScreenWindow", __ScreenWindowTransform, __ScreenWindowRectTransform, __ScreenWindowImage);
  Bind("__ContentFitterGroup", __ContentFitterGroupTransform, __ContentFitterGroupRectTransform);

  // Binds a scroll list with its viewport and content. For kResident plus /__ScrollView, the
  // content path becomes __ContentFitterGroup/__ResidentGroup/__ScrollView/Viewport/Content.
  auto scrollView = [this](const std::string& path, engine::Ref<engine::Transform>& tf,
                           engine::Ref<engine::RectTransform>* rt, engine::Ref<engine::ScrollRect>& sr,
                           engine::Ref<engine::RectTransform>& viewport, engine::Ref<engine::RectTransform>& content) {
    Bind(path, tf);
    // rt is null for a list that has no RectTransform field, and then that one binding is left
    // out.
    if (rt) Bind(path, *rt);
    Bind(path, sr);
    Bind(path + "/Viewport", viewport);
    Bind(path + "/Viewport/Content", content);
  };
  Bind(kResident, __ResidentGroupTransform, __ResidentGroupRectTransform);
  scrollView(kResident + "/__ScrollView", __ScrollViewTransform, &__ScrollViewRectTransform, __ScrollViewScrollRect,
             __ScrollViewScrollRectViewport, __ScrollViewScrollRectContent);
  Bind(kResident + "/ExtraGroup/ResidentGroupToTopButton", ResidentGroupToTopButtonTransform,
       ResidentGroupToTopButtonButton);
  Bind(kResident + "/ExtraGroup/ResidentGroupToBottomButton", ResidentGroupToBottomButtonTransform,
       ResidentGroupToBottomButtonButton);
  Bind(kActivities, __ActivitiesGroupTransform, __ActivitiesGroupRectTransform);
  scrollView(kActivities + "/__ActivitiesScrollView", __ActivitiesScrollViewTransform,
             &__ActivitiesScrollViewRectTransform, __ActivitiesScrollViewScrollRect,
             __ActivitiesScrollViewScrollRectViewport, __ActivitiesScrollViewScrollRectContent);
  Bind(kActivities + "/ExtraGroup/ActivitiesGroupToTopButton", ActivitiesGroupToTopButtonTransform,
       ActivitiesGroupToTopButtonButton);
  Bind(kActivities + "/ExtraGroup/ActivitiesGroupToBottomButton", ActivitiesGroupToBottomButtonTransform,
       ActivitiesGroupToBottomButtonButton);
  // ScrollView has no RectTransform field, hence nullptr. The content node bound here is the same
  // one that kFixedContent names for the buttons below.
  scrollView(kFixedScroll, ScrollViewTransform, nullptr, ScrollViewScrollRect, ScrollViewScrollRectViewport,
             ScrollViewScrollRectContent);
  Bind(kFixedContent + "/GalleryDrawCardButton", GalleryDrawCardButtonTransform, GalleryDrawCardButtonButton);
  Bind(kFixedContent + "/GalleryButton", GalleryButtonTransform, GalleryButtonButton);
  Bind(kFixedContent + "/TaskButton", TaskButtonTransform, TaskButtonButton);
  Bind(kFixedContent + "/TaskButton/__TaskProgress", __TaskProgressTransform, __TaskProgressRectTransform);
  Bind(kFixedContent + "/TaskButton/__TaskProgress/Slider", SliderTransform, SliderSlider);

  Bind("IntegrationButton", IntegrationButtonTransform, IntegrationButtonButton);
  // The menu entries sit below IntegrationButton itself, so moving that button in the layout also
  // changes their paths.
  Bind(kMenu + "/ChooseTheWorldButton", ChooseTheWorldButtonTransform, ChooseTheWorldButtonButton);
  Bind(kMenu + "/ChooseTheWorldButton/__ChooseWorldButtonReminder", __ChooseWorldButtonReminderTransform,
       __ChooseWorldButtonReminderRectTransform);
  Bind(kMenu + "/DailyBonus", DailyBonusTransform, DailyBonusButton);
  Bind(kMenu + "/Invite", InviteTransform, InviteButton);
  Bind(kMenu + "/Set", SetTransform, SetButton);

  Bind("__SelectCheckpointButton", __SelectCheckpointButtonTransform, __SelectCheckpointButtonRectTransform,
       __SelectCheckpointButtonButton, __SelectCheckpointButtonImage, __SelectCheckpointButtonAnimator);
  // A separate Image and Animator from those of the button around it; mixing up the two sets would
  // change the wrong graphic.
  Bind("__SelectCheckpointButton/__ActivityIconImage", __ActivityIconImageTransform, __ActivityIconImageRectTransform,
       __ActivityIconImageImage, __ActivityIconImageAnimator);
  Bind("__HalloweenButtonGroup", __HalloweenButtonGroupTransform, __HalloweenButtonGroupRectTransform);
  Bind("DebugButton", DebugButtonTransform, DebugButtonButton);
}

bool MainUIView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
