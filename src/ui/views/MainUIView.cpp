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
const std::string kResident = "__ContentFitterGroup/__ResidentGroup";
const std::string kActivities = "__ContentFitterGroup/__ActivitiesGroup";
const std::string kFixedScroll = "__ContentFitterGroup/FixedGroup/ScrollView";
const std::string kFixedContent = kFixedScroll + "/Viewport/Content";
const std::string kMenu = "IntegrationButton/IntegrationUI";
}  // namespace

MainUIView::MainUIView() {
  Bind("", RectTransform);
  Bind("", Canvas);
  Bind("__ShopRoot", __ShopRootTransform);
  Bind("__ShopRoot", __ShopRootRectTransform);
  Bind("__ShopRoot", __ShopRootAnimator);
  Bind("__ShopRoot/ShopButton", ShopButtonTransform);
  Bind("__ShopRoot/ShopButton", ShopButtonButton);
  Bind("__ShopRoot/ShopButton/__DiamondDiscountReminder", __DiamondDiscountReminderTransform);
  Bind("__ShopRoot/ShopButton/__DiamondDiscountReminder", __DiamondDiscountReminderRectTransform);
  Bind("__ShopRoot/ShopButton/__DiamondDiscountReminder", __DiamondDiscountReminderAnimator);
  Bind("LetterButton", LetterButtonTransform);
  Bind("LetterButton", LetterButtonButton);
  Bind("__HourlyBonus", __HourlyBonusTransform);
  Bind("__HourlyBonus", __HourlyBonusRectTransform);
  Bind("__HourlyBonus/CakeBg", CakeBgTransform);
  Bind("__HourlyBonus/CakeBg", CakeBgButton);
  Bind("ScreenButton", ScreenButtonTransform);
  Bind("ScreenButton", ScreenButtonButton);
  Bind("ScreenButton/__ScreenFull", __ScreenFullTransform);
  Bind("ScreenButton/__ScreenFull", __ScreenFullRectTransform);
  Bind("ScreenButton/__ScreenFull", __ScreenFullImage);
  Bind("ScreenButton/__ScreenWindow", __ScreenWindowTransform);
  Bind("ScreenButton/__ScreenWindow", __ScreenWindowRectTransform);
  Bind("ScreenButton/__ScreenWindow", __ScreenWindowImage);
  Bind("__ContentFitterGroup", __ContentFitterGroupTransform);
  Bind("__ContentFitterGroup", __ContentFitterGroupRectTransform);

  auto scrollView = [this](const std::string& path, engine::Ref<engine::Transform>& tf,
                           engine::Ref<engine::RectTransform>* rt, engine::Ref<engine::ScrollRect>& sr,
                           engine::Ref<engine::RectTransform>& viewport, engine::Ref<engine::RectTransform>& content) {
    Bind(path, tf);
    if (rt) Bind(path, *rt);
    Bind(path, sr);
    Bind(path + "/Viewport", viewport);
    Bind(path + "/Viewport/Content", content);
  };
  Bind(kResident, __ResidentGroupTransform);
  Bind(kResident, __ResidentGroupRectTransform);
  scrollView(kResident + "/__ScrollView", __ScrollViewTransform, &__ScrollViewRectTransform, __ScrollViewScrollRect,
             __ScrollViewScrollRectViewport, __ScrollViewScrollRectContent);
  Bind(kResident + "/ExtraGroup/ResidentGroupToTopButton", ResidentGroupToTopButtonTransform);
  Bind(kResident + "/ExtraGroup/ResidentGroupToTopButton", ResidentGroupToTopButtonButton);
  Bind(kResident + "/ExtraGroup/ResidentGroupToBottomButton", ResidentGroupToBottomButtonTransform);
  Bind(kResident + "/ExtraGroup/ResidentGroupToBottomButton", ResidentGroupToBottomButtonButton);
  Bind(kActivities, __ActivitiesGroupTransform);
  Bind(kActivities, __ActivitiesGroupRectTransform);
  scrollView(kActivities + "/__ActivitiesScrollView", __ActivitiesScrollViewTransform,
             &__ActivitiesScrollViewRectTransform, __ActivitiesScrollViewScrollRect,
             __ActivitiesScrollViewScrollRectViewport, __ActivitiesScrollViewScrollRectContent);
  Bind(kActivities + "/ExtraGroup/ActivitiesGroupToTopButton", ActivitiesGroupToTopButtonTransform);
  Bind(kActivities + "/ExtraGroup/ActivitiesGroupToTopButton", ActivitiesGroupToTopButtonButton);
  Bind(kActivities + "/ExtraGroup/ActivitiesGroupToBottomButton", ActivitiesGroupToBottomButtonTransform);
  Bind(kActivities + "/ExtraGroup/ActivitiesGroupToBottomButton", ActivitiesGroupToBottomButtonButton);
  scrollView(kFixedScroll, ScrollViewTransform, nullptr, ScrollViewScrollRect, ScrollViewScrollRectViewport,
             ScrollViewScrollRectContent);
  Bind(kFixedContent + "/GalleryDrawCardButton", GalleryDrawCardButtonTransform);
  Bind(kFixedContent + "/GalleryDrawCardButton", GalleryDrawCardButtonButton);
  Bind(kFixedContent + "/GalleryButton", GalleryButtonTransform);
  Bind(kFixedContent + "/GalleryButton", GalleryButtonButton);
  Bind(kFixedContent + "/TaskButton", TaskButtonTransform);
  Bind(kFixedContent + "/TaskButton", TaskButtonButton);
  Bind(kFixedContent + "/TaskButton/__TaskProgress", __TaskProgressTransform);
  Bind(kFixedContent + "/TaskButton/__TaskProgress", __TaskProgressRectTransform);
  Bind(kFixedContent + "/TaskButton/__TaskProgress/Slider", SliderTransform);
  Bind(kFixedContent + "/TaskButton/__TaskProgress/Slider", SliderSlider);

  Bind("IntegrationButton", IntegrationButtonTransform);
  Bind("IntegrationButton", IntegrationButtonButton);
  Bind(kMenu + "/ChooseTheWorldButton", ChooseTheWorldButtonTransform);
  Bind(kMenu + "/ChooseTheWorldButton", ChooseTheWorldButtonButton);
  Bind(kMenu + "/ChooseTheWorldButton/__ChooseWorldButtonReminder", __ChooseWorldButtonReminderTransform);
  Bind(kMenu + "/ChooseTheWorldButton/__ChooseWorldButtonReminder", __ChooseWorldButtonReminderRectTransform);
  Bind(kMenu + "/DailyBonus", DailyBonusTransform);
  Bind(kMenu + "/DailyBonus", DailyBonusButton);
  Bind(kMenu + "/Invite", InviteTransform);
  Bind(kMenu + "/Invite", InviteButton);
  Bind(kMenu + "/Set", SetTransform);
  Bind(kMenu + "/Set", SetButton);

  Bind("__SelectCheckpointButton", __SelectCheckpointButtonTransform);
  Bind("__SelectCheckpointButton", __SelectCheckpointButtonRectTransform);
  Bind("__SelectCheckpointButton", __SelectCheckpointButtonButton);
  Bind("__SelectCheckpointButton", __SelectCheckpointButtonImage);
  Bind("__SelectCheckpointButton", __SelectCheckpointButtonAnimator);
  Bind("__SelectCheckpointButton/__ActivityIconImage", __ActivityIconImageTransform);
  Bind("__SelectCheckpointButton/__ActivityIconImage", __ActivityIconImageRectTransform);
  Bind("__SelectCheckpointButton/__ActivityIconImage", __ActivityIconImageImage);
  Bind("__SelectCheckpointButton/__ActivityIconImage", __ActivityIconImageAnimator);
  Bind("__HalloweenButtonGroup", __HalloweenButtonGroupTransform);
  Bind("__HalloweenButtonGroup", __HalloweenButtonGroupRectTransform);
  Bind("DebugButton", DebugButtonTransform);
  Bind("DebugButton", DebugButtonButton);
}

bool MainUIView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
