/*
 * Maps the restaurant window's layout paths to the view's fields. The constructor registers every
 * pair through Bind, using shared path prefixes, two local helpers for the repeated scroll views
 * and tabs, and loops for numbered children. No layout exists at that point; FindChildren supplies
 * the root later and BindAll does the lookup. A path here and the child name in the layout have to
 * change together.
 */
#include "ui/views/LevelPropertyView.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {
// Strings at file scope are initialised in the order they are defined, so a prefix must stand
// above those built from it: kS1 before kStars and kNonPay, kFC before kInfo.
const std::string kS1 = LevelPropertyView::kState1Path;
const std::string kStars = kS1 + "/InformationGroup/LevelStarStates";
const std::string kNonPay = kS1 + "/__NonPaymentButtonGroup";
const std::string kFC = "ROOT/__FoodCookerStates";
const std::string kInfo = kFC + "/__FCStateInfo";
}  // namespace

LevelPropertyView::LevelPropertyView() {
  // The empty path stands for the window root. One call may list several fields, each taking its
  // own component type from the same object.
  Bind("", RectTransform, Image, Canvas);
  Bind("ROOT", ROOTTransform, ROOTRectTransform);
  Bind("ROOT/close", closeTransform, closeButton);
  // Registers four fields from three nested paths: the scroll view itself, its Viewport and the
  // Content inside that. The fields come in by reference so that Bind receives the view's own
  // members and not copies that end with the call.
  auto scrollView = [this](const std::string& path, engine::Ref<engine::Transform>& tf,
                           engine::Ref<engine::ScrollRect>& sr, engine::Ref<engine::RectTransform>& viewport,
                           engine::Ref<engine::RectTransform>& content) {
    Bind(path, tf, sr);
    Bind(path + "/Viewport", viewport);
    Bind(path + "/Viewport/Content", content);
  };
  scrollView("ROOT/SelectGroup/ScrollView", ScrollViewTransform, ScrollViewScrollRect, ScrollViewScrollRectViewport,
             ScrollViewScrollRectContent);

  // Registers one tab with its notice and red point. The kind is appended to the child names:
  // "LevelToggle" with kind "Level" gives "ROOT/ToggleGroup/LevelToggle/__UpgradeNoticeLevel" and
  // ".../__RedPointLevel".
  auto tab = [this](const std::string& name, engine::Ref<engine::Transform>& tf, engine::Ref<engine::Toggle>& toggle,
                    engine::Ref<engine::Transform>& noticeTf, engine::Ref<engine::RectTransform>& noticeRt,
                    engine::Ref<engine::Image>& noticeImg, engine::Ref<engine::Animator>& noticeAnim,
                    engine::Ref<engine::Transform>& redTf, engine::Ref<engine::RectTransform>& redRt,
                    const std::string& kind) {
    const std::string path = "ROOT/ToggleGroup/" + name;
    Bind(path, tf, toggle);
    Bind(path + "/__UpgradeNotice" + kind, noticeTf, noticeRt, noticeImg, noticeAnim);
    Bind(path + "/__RedPoint" + kind, redTf, redRt);
  };
  tab("LevelToggle", LevelToggleTransform, LevelToggleToggle, __UpgradeNoticeLevelTransform,
      __UpgradeNoticeLevelRectTransform, __UpgradeNoticeLevelImage, __UpgradeNoticeLevelAnimator,
      __RedPointLevelTransform, __RedPointLevelRectTransform, "Level");
  tab("FoodToggle", FoodToggleTransform, FoodToggleToggle, __UpgradeNoticeFoodTransform,
      __UpgradeNoticeFoodRectTransform, __UpgradeNoticeFoodImage, __UpgradeNoticeFoodAnimator, __RedPointFoodTransform,
      __RedPointFoodRectTransform, "Food");
  tab("CookerToggle", CookerToggleTransform, CookerToggleToggle, __UpgradeNoticeCookerTransform,
      __UpgradeNoticeCookerRectTransform, __UpgradeNoticeCookerImage, __UpgradeNoticeCookerAnimator,
      __RedPointCookerTransform, __RedPointCookerRectTransform, "Cooker");

  Bind(kS1 + "/InformationGroup/TitleBg/TagImage", TagImageTransform, TagImageButton);
  // The number occurs in both the parent and the child name: i = 1 gives
  // "StarBackgroundGroup/Star2BG/__NormalGem2" below kStars and fills index 1.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string bg = kStars + "/StarBackgroundGroup/Star" + n + "BG";
    Bind(bg + "/__NormalGem" + n, __NormalGemTransform[i], __NormalGemRectTransform[i], __NormalGemImage[i]);
    Bind(bg + "/__NormalText" + n, __NormalTextTransform[i], __NormalTextRectTransform[i], __NormalTextTextMesh[i]);
    Bind(bg + "/__Star_" + n, __Star_Transform[i], __Star_RectTransform[i], __Star_Image[i]);
  }
  Bind(kStars + "/__Normal", __NormalTransform, __NormalRectTransform);
  // Runs from cell 3 down to cell 1. Only the registration order is reversed;
  // __DoingLevelInfoCell_3 still goes to index 2.
  for (int i = 2; i >= 0; --i) {
    const std::string n = std::to_string(i + 1);
    Bind(kStars + "/__Normal/__DoingLevelInfoCell_" + n, __DoingLevelInfoCell_Transform[i],
         __DoingLevelInfoCell_RectTransform[i]);
    Bind(kStars + "/__Normal/__ToDoLevelInfoCell_" + n, __ToDoLevelInfoCell_Transform[i],
         __ToDoLevelInfoCell_RectTransform[i]);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    Bind(kStars + "/KeyGroup/__Key" + n, __KeyTransform[i], __KeyRectTransform[i], __KeyImage[i]);
  }
  // The index comes from the child's number, not from its place in this list: Target4 is
  // registered second but goes to index 3.
  for (int k : {1, 4, 2, 3}) {
    const std::string path = kS1 + "/GameModeGroup/Targets/Target" + std::to_string(k);
    Bind(path, TargetTransform[k - 1]);
    Bind(path, TargetButton[k - 1]);
  }
  for (int k = 1; k <= 4; ++k) {
    const std::string path = kS1 + "/UsePropsGroup/PropsGroup/Prop" + std::to_string(k);
    Bind(path, PropTransform[k - 1]);
    Bind(path, PropButton[k - 1]);
  }
  Bind(kS1 + "/UsePropsGroup/Button", ButtonTransform, ButtonButton);
  Bind(kS1 + "/PlayButton", PlayButtonTransform, PlayButtonButton);
  Bind(kS1 + "/__WinStreakPointPosition", __WinStreakPointPositionTransform, __WinStreakPointPositionRectTransform);
  Bind(kS1 + "/__MysteryBoxPointPosition", __MysteryBoxPointPositionTransform, __MysteryBoxPointPositionRectTransform);
  // This group has its own PlayButton, __WinStreakPointPosition and __MysteryBoxPointPosition.
  // They go to the fields ending in 1, because the unsuffixed ones already belong to the children
  // directly under State1.
  Bind(kNonPay, __NonPaymentButtonGroupTransform, __NonPaymentButtonGroupRectTransform);
  Bind(kNonPay + "/PlayButton", PlayButtonTransform1, PlayButtonButton1);
  Bind(kNonPay + "/__WinStreakPointPosition", __WinStreakPointPositionTransform1,
       __WinStreakPointPositionRectTransform1);
  Bind(kNonPay + "/__MysteryBoxPointPosition", __MysteryBoxPointPositionTransform1,
       __MysteryBoxPointPositionRectTransform1);
  Bind(kNonPay + "/WatchButton", WatchButtonTransform, WatchButtonButton);
  Bind(kNonPay + "/WatchButton/ItemGroup/__ItemIcon", __ItemIconTransform, __ItemIconRectTransform, __ItemIconImage);
  Bind(kNonPay + "/WatchButton/ItemGroup/__RewardIcon", __RewardIconTransform, __RewardIconRectTransform,
       __RewardIconImage);

  // kState2Path is a plain character pointer, and + cannot join it to a literal, hence the
  // std::string.
  Bind(std::string(kState2Path) + "/ShowRewardGroup/FindButton", FindButtonTransform, FindButtonButton);
  scrollView("ROOT/FoodToggleList/SelectGroup/ScrollView", ScrollViewTransform1, ScrollViewScrollRect1,
             ScrollViewScrollRectViewport1, ScrollViewScrollRectContent1);
  scrollView("ROOT/CookerToggleList/SelectGroup/ScrollView", ScrollViewTransform2, ScrollViewScrollRect2,
             ScrollViewScrollRectViewport2, ScrollViewScrollRectContent2);

  Bind(kFC, __FoodCookerStatesTransform, __FoodCookerStatesRectTransform);
  Bind(kInfo, __FCStateInfoTransform, __FCStateInfoRectTransform);
  // The order of these two tables fixes the array index, so moving an entry moves its fields to
  // another slot.
  static const char* const kKinds[] = {"Coin", "Time", "Trench"};
  static const char* const kGroups[] = {"UpgradeScheduleGroup", "UpgradeScheduleGroupExample1",
                                        "UpgradeScheduleGroupExample2", "UpgradeScheduleGroupExample3"};
  for (int k = 0; k < 3; ++k) {
    for (int g = 0; g < 4; ++g) {
      // Four groups per kind: k = 2 and g = 1 give index 9, the path of
      // "Trench/UpgradeScheduleGroupExample1".
      const int i = k * 4 + g;
      const std::string path =
          kInfo + "/ShowGroup/BG/UpgradeInfoGroup/" + kKinds[k] + "/" + kGroups[g] + "/UpgradeSchedule";
      // path stops at "UpgradeSchedule", so "Next" and "Current" complete the child's name and
      // take no slash.
      Bind(path + "Next", UpgradeScheduleNextTransform[i], UpgradeScheduleNextSlider[i]);
      Bind(path + "Current", UpgradeScheduleCurrentTransform[i], UpgradeScheduleCurrentSlider[i]);
    }
  }
  Bind(kInfo + "/Slider", SliderTransform, SliderSlider);
  Bind(kInfo + "/UpgradeButton", UpgradeButtonTransform, UpgradeButtonButton);
  Bind(kFC + "/__FCLockedState", __FCLockedStateTransform, __FCLockedStateRectTransform);
  // __Mask lies beside ROOT and not below it, so its path has no "ROOT/" in front.
  Bind("__Mask", __MaskTransform, __MaskRectTransform, __MaskImage);
}

bool LevelPropertyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
