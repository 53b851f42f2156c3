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
const std::string kS1 = LevelPropertyView::kState1Path;
const std::string kStars = kS1 + "/InformationGroup/LevelStarStates";
const std::string kNonPay = kS1 + "/__NonPaymentButtonGroup";
const std::string kFC = "ROOT/__FoodCookerStates";
const std::string kInfo = kFC + "/__FCStateInfo";
}  // namespace

LevelPropertyView::LevelPropertyView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("ROOT", ROOTTransform);
  Bind("ROOT", ROOTRectTransform);
  Bind("ROOT/close", closeTransform);
  Bind("ROOT/close", closeButton);
  auto scrollView = [this](const std::string& path, engine::Ref<engine::Transform>& tf,
                           engine::Ref<engine::ScrollRect>& sr, engine::Ref<engine::RectTransform>& viewport,
                           engine::Ref<engine::RectTransform>& content) {
    Bind(path, tf);
    Bind(path, sr);
    Bind(path + "/Viewport", viewport);
    Bind(path + "/Viewport/Content", content);
  };
  scrollView("ROOT/SelectGroup/ScrollView", ScrollViewTransform, ScrollViewScrollRect, ScrollViewScrollRectViewport,
             ScrollViewScrollRectContent);

  auto tab = [this](const std::string& name, engine::Ref<engine::Transform>& tf, engine::Ref<engine::Toggle>& toggle,
                    engine::Ref<engine::Transform>& noticeTf, engine::Ref<engine::RectTransform>& noticeRt,
                    engine::Ref<engine::Image>& noticeImg, engine::Ref<engine::Animator>& noticeAnim,
                    engine::Ref<engine::Transform>& redTf, engine::Ref<engine::RectTransform>& redRt,
                    const std::string& kind) {
    const std::string path = "ROOT/ToggleGroup/" + name;
    Bind(path, tf);
    Bind(path, toggle);
    Bind(path + "/__UpgradeNotice" + kind, noticeTf);
    Bind(path + "/__UpgradeNotice" + kind, noticeRt);
    Bind(path + "/__UpgradeNotice" + kind, noticeImg);
    Bind(path + "/__UpgradeNotice" + kind, noticeAnim);
    Bind(path + "/__RedPoint" + kind, redTf);
    Bind(path + "/__RedPoint" + kind, redRt);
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

  Bind(kS1 + "/InformationGroup/TitleBg/TagImage", TagImageTransform);
  Bind(kS1 + "/InformationGroup/TitleBg/TagImage", TagImageButton);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string bg = kStars + "/StarBackgroundGroup/Star" + n + "BG";
    Bind(bg + "/__NormalGem" + n, __NormalGemTransform[i]);
    Bind(bg + "/__NormalGem" + n, __NormalGemRectTransform[i]);
    Bind(bg + "/__NormalGem" + n, __NormalGemImage[i]);
    Bind(bg + "/__NormalText" + n, __NormalTextTransform[i]);
    Bind(bg + "/__NormalText" + n, __NormalTextRectTransform[i]);
    Bind(bg + "/__NormalText" + n, __NormalTextTextMesh[i]);
    Bind(bg + "/__Star_" + n, __Star_Transform[i]);
    Bind(bg + "/__Star_" + n, __Star_RectTransform[i]);
    Bind(bg + "/__Star_" + n, __Star_Image[i]);
  }
  Bind(kStars + "/__Normal", __NormalTransform);
  Bind(kStars + "/__Normal", __NormalRectTransform);
  for (int i = 2; i >= 0; --i) {
    const std::string n = std::to_string(i + 1);
    Bind(kStars + "/__Normal/__DoingLevelInfoCell_" + n, __DoingLevelInfoCell_Transform[i]);
    Bind(kStars + "/__Normal/__DoingLevelInfoCell_" + n, __DoingLevelInfoCell_RectTransform[i]);
    Bind(kStars + "/__Normal/__ToDoLevelInfoCell_" + n, __ToDoLevelInfoCell_Transform[i]);
    Bind(kStars + "/__Normal/__ToDoLevelInfoCell_" + n, __ToDoLevelInfoCell_RectTransform[i]);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    Bind(kStars + "/KeyGroup/__Key" + n, __KeyTransform[i]);
    Bind(kStars + "/KeyGroup/__Key" + n, __KeyRectTransform[i]);
    Bind(kStars + "/KeyGroup/__Key" + n, __KeyImage[i]);
  }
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
  Bind(kS1 + "/UsePropsGroup/Button", ButtonTransform);
  Bind(kS1 + "/UsePropsGroup/Button", ButtonButton);
  Bind(kS1 + "/PlayButton", PlayButtonTransform);
  Bind(kS1 + "/PlayButton", PlayButtonButton);
  Bind(kS1 + "/__WinStreakPointPosition", __WinStreakPointPositionTransform);
  Bind(kS1 + "/__WinStreakPointPosition", __WinStreakPointPositionRectTransform);
  Bind(kS1 + "/__MysteryBoxPointPosition", __MysteryBoxPointPositionTransform);
  Bind(kS1 + "/__MysteryBoxPointPosition", __MysteryBoxPointPositionRectTransform);
  Bind(kNonPay, __NonPaymentButtonGroupTransform);
  Bind(kNonPay, __NonPaymentButtonGroupRectTransform);
  Bind(kNonPay + "/PlayButton", PlayButtonTransform1);
  Bind(kNonPay + "/PlayButton", PlayButtonButton1);
  Bind(kNonPay + "/__WinStreakPointPosition", __WinStreakPointPositionTransform1);
  Bind(kNonPay + "/__WinStreakPointPosition", __WinStreakPointPositionRectTransform1);
  Bind(kNonPay + "/__MysteryBoxPointPosition", __MysteryBoxPointPositionTransform1);
  Bind(kNonPay + "/__MysteryBoxPointPosition", __MysteryBoxPointPositionRectTransform1);
  Bind(kNonPay + "/WatchButton", WatchButtonTransform);
  Bind(kNonPay + "/WatchButton", WatchButtonButton);
  Bind(kNonPay + "/WatchButton/ItemGroup/__ItemIcon", __ItemIconTransform);
  Bind(kNonPay + "/WatchButton/ItemGroup/__ItemIcon", __ItemIconRectTransform);
  Bind(kNonPay + "/WatchButton/ItemGroup/__ItemIcon", __ItemIconImage);
  Bind(kNonPay + "/WatchButton/ItemGroup/__RewardIcon", __RewardIconTransform);
  Bind(kNonPay + "/WatchButton/ItemGroup/__RewardIcon", __RewardIconRectTransform);
  Bind(kNonPay + "/WatchButton/ItemGroup/__RewardIcon", __RewardIconImage);

  Bind(std::string(kState2Path) + "/ShowRewardGroup/FindButton", FindButtonTransform);
  Bind(std::string(kState2Path) + "/ShowRewardGroup/FindButton", FindButtonButton);
  scrollView("ROOT/FoodToggleList/SelectGroup/ScrollView", ScrollViewTransform1, ScrollViewScrollRect1,
             ScrollViewScrollRectViewport1, ScrollViewScrollRectContent1);
  scrollView("ROOT/CookerToggleList/SelectGroup/ScrollView", ScrollViewTransform2, ScrollViewScrollRect2,
             ScrollViewScrollRectViewport2, ScrollViewScrollRectContent2);

  Bind(kFC, __FoodCookerStatesTransform);
  Bind(kFC, __FoodCookerStatesRectTransform);
  Bind(kInfo, __FCStateInfoTransform);
  Bind(kInfo, __FCStateInfoRectTransform);
  static const char* const kKinds[] = {"Coin", "Time", "Trench"};
  static const char* const kGroups[] = {"UpgradeScheduleGroup", "UpgradeScheduleGroupExample1",
                                        "UpgradeScheduleGroupExample2", "UpgradeScheduleGroupExample3"};
  for (int k = 0; k < 3; ++k) {
    for (int g = 0; g < 4; ++g) {
      const int i = k * 4 + g;
      const std::string path =
          kInfo + "/ShowGroup/BG/UpgradeInfoGroup/" + kKinds[k] + "/" + kGroups[g] + "/UpgradeSchedule";
      Bind(path + "Next", UpgradeScheduleNextTransform[i]);
      Bind(path + "Next", UpgradeScheduleNextSlider[i]);
      Bind(path + "Current", UpgradeScheduleCurrentTransform[i]);
      Bind(path + "Current", UpgradeScheduleCurrentSlider[i]);
    }
  }
  Bind(kInfo + "/Slider", SliderTransform);
  Bind(kInfo + "/Slider", SliderSlider);
  Bind(kInfo + "/UpgradeButton", UpgradeButtonTransform);
  Bind(kInfo + "/UpgradeButton", UpgradeButtonButton);
  Bind(kFC + "/__FCLockedState", __FCLockedStateTransform);
  Bind(kFC + "/__FCLockedState", __FCLockedStateRectTransform);
  Bind("__Mask", __MaskTransform);
  Bind("__Mask", __MaskRectTransform);
  Bind("__Mask", __MaskImage);
}

bool LevelPropertyView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
