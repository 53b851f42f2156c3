#include "gallery/ui/GalleryMainViews.h"

#include <string>

namespace Corvane {

GalleryTopUIView::GalleryTopUIView() {
  const std::string coin = "TopUILayout/__Coin";
  const std::string debris = "TopUILayout/__Debris";
  const std::string red = "TopUILayout/__PuzzleDebris";
  const std::string gems = "TopUILayout/__Diamonds";
  Bind("", RectTransform);
  Bind("", Canvas);
  Bind(coin, __CoinTransform);
  Bind(coin, __CoinRectTransform);
  Bind(coin, __CoinAnimator);
  Bind(coin + "/__CoinIcon", __CoinIconTransform);
  Bind(coin + "/__CoinIcon", __CoinIconRectTransform);
  Bind(coin + "/__CoinIcon", __CoinIconImage);
  Bind(coin + "/__CoinText", __CoinTextTransform);
  Bind(coin + "/__CoinText", __CoinTextRectTransform);
  Bind(coin + "/__CoinText", __CoinTextTextMesh);
  Bind(debris, __DebrisTransform);
  Bind(debris, __DebrisRectTransform);
  Bind(debris, __DebrisAnimator);
  Bind(debris + "/__DebrisText", __DebrisTextTransform);
  Bind(debris + "/__DebrisText", __DebrisTextRectTransform);
  Bind(debris + "/__DebrisText", __DebrisTextTextMesh);
  Bind(debris + "/InformationButton", InformationButtonTransform);
  Bind(debris + "/InformationButton", InformationButtonButton);
  Bind(red, __PuzzleDebrisTransform);
  Bind(red, __PuzzleDebrisRectTransform);
  Bind(red, __PuzzleDebrisAnimator);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextTransform);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextRectTransform);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextTextMesh);
  Bind(red + "/InformationButton", InformationButtonTransform_a3f1c7e2);
  Bind(red + "/InformationButton", InformationButtonButton_a3f1c7e2);
  Bind(gems, __DiamondsTransform);
  Bind(gems, __DiamondsRectTransform);
  Bind(gems, __DiamondsAnimator);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconTransform);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconRectTransform);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconImage);
  Bind(gems + "/__DiamondText", __DiamondTextTransform);
  Bind(gems + "/__DiamondText", __DiamondTextRectTransform);
  Bind(gems + "/__DiamondText", __DiamondTextTextMesh);
  Bind(gems + "/InformationButton", InformationButtonTransform_b8d40e19);
  Bind(gems + "/InformationButton", InformationButtonButton_b8d40e19);
}

bool GalleryTopUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryUIWorldSelectToggleView::GalleryUIWorldSelectToggleView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("Root", RootTransform);
  Bind("Root", RootButton);
  struct Group {
    const char* path;
    engine::Ref<engine::Transform>& transform;
    engine::Ref<engine::RectTransform>& rect;
    engine::Ref<engine::Image>& image;
    engine::Ref<engine::Animator>& animator;
    engine::Ref<engine::Transform>& titleTransform;
    engine::Ref<engine::RectTransform>& titleRect;
    engine::Ref<engine::Text>& title;
  };
  for (const Group& g :
       {Group{"Root/__NormalIconGroup", __NormalIconGroupTransform, __NormalIconGroupRectTransform,
              __NormalIconGroupImage, __NormalIconGroupAnimator, __TitleTextTransform, __TitleTextRectTransform,
              __TitleTextTextMesh},
        Group{"Root/__SelectIconGroup", __SelectIconGroupTransform, __SelectIconGroupRectTransform,
              __SelectIconGroupImage, __SelectIconGroupAnimator, __TitleTextTransform_84e591b2,
              __TitleTextRectTransform_84e591b2, __TitleTextTextMesh_84e591b2},
        Group{"Root/__DisableIconGroup", __DisableIconGroupTransform, __DisableIconGroupRectTransform,
              __DisableIconGroupImage, __DisableIconGroupAnimator, __TitleTextTransform_95f6a2c3,
              __TitleTextRectTransform_95f6a2c3, __TitleTextTextMesh_95f6a2c3},
        Group{"Root/__DisableSeletIconGroup", __DisableSeletIconGroupTransform, __DisableSeletIconGroupRectTransform,
              __DisableSeletIconGroupImage, __DisableSeletIconGroupAnimator, __TitleTextTransform_a607b3d4,
              __TitleTextRectTransform_a607b3d4, __TitleTextTextMesh_a607b3d4}}) {
    const std::string path = g.path;
    Bind(path, g.transform);
    Bind(path, g.rect);
    Bind(path, g.image);
    Bind(path, g.animator);
    Bind(path + "/__TitleText", g.titleTransform);
    Bind(path + "/__TitleText", g.titleRect);
    Bind(path + "/__TitleText", g.title);
  }
  Bind("Root/__RedPoint", __RedPointTransform);
  Bind("Root/__RedPoint", __RedPointRectTransform);
}

bool GalleryUIWorldSelectToggleView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

World1SelectToggleView::World1SelectToggleView() {
  Bind("", RectTransform);
  Bind("", Toggle);
}

bool World1SelectToggleView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

WorldCommingSoonView::WorldCommingSoonView() {
  Bind("", RectTransform);
  Bind("", Toggle);
}

bool WorldCommingSoonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

class GalleryTipRewardView::Lookups : public CodeGenView {
 public:
  using CodeGenView::Bind;
  bool FindChildren(engine::Transform* root, bool resetPosition) override { return BindAll(root, resetPosition); }
};

GalleryTipRewardView::GalleryTipRewardView() : lookups_(std::make_unique<Lookups>()) {
  lookups_->Bind("GalleryTipReward/Root/__rewards", tf_rewards);
  lookups_->Bind("GalleryTipReward/Root/__rewards", _img_rewards);
}

GalleryTipRewardView::~GalleryTipRewardView() = default;

bool GalleryTipRewardView::FindChildren(engine::Transform* root) { return lookups_->FindChildren(root, true); }

const std::vector<std::string>& GalleryTipRewardView::MissingPaths() const { return lookups_->MissingPaths(); }

}  // namespace Corvane

namespace Corvane {

GalleryUIView::GalleryUIView() {
  const std::string tabs = "ROOT/ToggleGroup/";
  const std::string strip = "ROOT/__WorldSelectToggleGroup";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("ROOT", ROOTTransform);
  Bind("ROOT", ROOTRectTransform);
  struct List {
    const char* name;
    engine::Ref<engine::Transform>& transform;
    engine::Ref<engine::RectTransform>& rect;
    engine::Ref<engine::ScrollRect>& scroll;
    engine::Ref<engine::Transform>& viewport;
    engine::Ref<engine::Transform>& content;
  };
  for (const List& l :
       {List{"__ScrollViewRestaurants", __ScrollViewRestaurantsTransform, __ScrollViewRestaurantsRectTransform,
             __ScrollViewRestaurantsScrollRect, __ScrollViewRestaurantsScrollRectViewport,
             __ScrollViewRestaurantsScrollRectContent},
        List{"__ScrollViewNPC", __ScrollViewNPCTransform, __ScrollViewNPCRectTransform, __ScrollViewNPCScrollRect,
             __ScrollViewNPCScrollRectViewport, __ScrollViewNPCScrollRectContent},
        List{"__ScrollViewPuzzle", __ScrollViewPuzzleTransform, __ScrollViewPuzzleRectTransform,
             __ScrollViewPuzzleScrollRect, __ScrollViewPuzzleScrollRectViewport, __ScrollViewPuzzleScrollRectContent},
        List{"__ScrollViewAchievement", __ScrollViewAchievementTransform, __ScrollViewAchievementRectTransform,
             __ScrollViewAchievementScrollRect, __ScrollViewAchievementScrollRectViewport,
             __ScrollViewAchievementScrollRectContent},
        List{"__ScrollViewHoliday", __ScrollViewHolidayTransform, __ScrollViewHolidayRectTransform,
             __ScrollViewHolidayScrollRect, __ScrollViewHolidayScrollRectViewport,
             __ScrollViewHolidayScrollRectContent}}) {
    const std::string path = std::string("ROOT/") + l.name;
    Bind(path, l.transform);
    Bind(path, l.rect);
    Bind(path, l.scroll);
    Bind(path + "/Viewport", l.viewport);
    Bind(path + "/Viewport/Content", l.content);
  }
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnTransform);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnRectTransform);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnButton);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnImage);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnAnimator);
  auto tab = [&](const std::string& name, engine::Ref<engine::Transform>& t, engine::Ref<engine::RectTransform>& r,
                 engine::Ref<engine::Toggle>& toggle) {
    Bind(tabs + name, t);
    Bind(tabs + name, r);
    Bind(tabs + name, toggle);
  };
  auto icon = [&](const std::string& path, engine::Ref<engine::Transform>& t, engine::Ref<engine::RectTransform>& r,
                  engine::Ref<engine::Image>& image) {
    Bind(tabs + path, t);
    Bind(tabs + path, r);
    Bind(tabs + path, image);
  };
  tab("__ToggleRestaurants", __ToggleRestaurantsTransform, __ToggleRestaurantsRectTransform, __ToggleRestaurantsToggle);
  icon("__ToggleRestaurants/Checkmark/__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  icon("__ToggleRestaurants/Background/__IconImage", __IconImageTransform_0c6b9f3a, __IconImageRectTransform_0c6b9f3a,
       __IconImageImage_0c6b9f3a);
  Bind(tabs + "__ToggleRestaurants/__RedPointRestaurants", __RedPointRestaurantsTransform);
  Bind(tabs + "__ToggleRestaurants/__RedPointRestaurants", __RedPointRestaurantsRectTransform);
  tab("__ToggleNPC", __ToggleNPCTransform, __ToggleNPCRectTransform, __ToggleNPCToggle);
  icon("__ToggleNPC/Checkmark/__IconImage", __IconImageTransform_1d7e2a4b, __IconImageRectTransform_1d7e2a4b,
       __IconImageImage_1d7e2a4b);
  Bind(tabs + "__ToggleNPC/__RedPointNPC", __RedPointNPCTransform);
  Bind(tabs + "__ToggleNPC/__RedPointNPC", __RedPointNPCRectTransform);
  tab("__TogglePuzzle", __TogglePuzzleTransform, __TogglePuzzleRectTransform, __TogglePuzzleToggle);
  icon("__TogglePuzzle/Checkmark/__IconImage", __IconImageTransform_2e8f3b5c, __IconImageRectTransform_2e8f3b5c,
       __IconImageImage_2e8f3b5c);
  icon("__TogglePuzzle/Background/__IconImage", __IconImageTransform_3f904c6d, __IconImageRectTransform_3f904c6d,
       __IconImageImage_3f904c6d);
  Bind(tabs + "__TogglePuzzle/__RedPointPuzzle", __RedPointPuzzleTransform);
  tab("__ToggleAchievement", __ToggleAchievementTransform, __ToggleAchievementRectTransform,
      __ToggleAchievementToggle);
  icon("__ToggleAchievement/Checkmark/__IconImage", __IconImageTransform_40a15d7e, __IconImageRectTransform_40a15d7e,
       __IconImageImage_40a15d7e);
  icon("__ToggleAchievement/Background/__IconImage", __IconImageTransform_51b26e8f, __IconImageRectTransform_51b26e8f,
       __IconImageImage_51b26e8f);
  Bind(tabs + "__ToggleAchievement/__RedPointAchievement", __RedPointAchievementTransform);
  tab("__ToggleHoliday", __ToggleHolidayTransform, __ToggleHolidayRectTransform, __ToggleHolidayToggle);
  icon("__ToggleHoliday/Checkmark/__IconImage", __IconImageTransform_62c37f90, __IconImageRectTransform_62c37f90,
       __IconImageImage_62c37f90);
  icon("__ToggleHoliday/Background/__IconImage", __IconImageTransform_73d480a1, __IconImageRectTransform_73d480a1,
       __IconImageImage_73d480a1);
  Bind(tabs + "__ToggleHoliday/__RedPointHoliday", __RedPointHolidayTransform);
  Bind(strip, __WorldSelectToggleGroupTransform);
  Bind(strip, __WorldSelectToggleGroupRectTransform);
  Bind(strip + "/ScrollView", ScrollViewTransform);
  Bind(strip + "/ScrollView", ScrollViewScrollRect);
  Bind(strip + "/ScrollView/Viewport", ScrollViewScrollRectViewport);
  Bind(strip + "/ScrollView/Viewport/Content", ScrollViewScrollRectContent);
  Bind(strip + "/LeftButton", LeftButtonButton);
  Bind(strip + "/RightButton", RightButtonButton);
  Bind("ROOT/__closeBtn", __closeBtnTransform);
  Bind("ROOT/__closeBtn", __closeBtnRectTransform);
  Bind("ROOT/__closeBtn", __closeBtnButton);
  Bind("ROOT/__closeBtn", __closeBtnImage);
  Bind("__GalleryTopUI", __GalleryTopUITransform);
  Bind("__GalleryTopUI", __GalleryTopUIRectTransform);
  Bind("__GalleryTopUI", __GalleryTopUICanvas);
  const std::string coin = "__GalleryTopUI/TopUILayout/__Coin";
  const std::string debris = "__GalleryTopUI/TopUILayout/__Debris";
  const std::string red = "__GalleryTopUI/TopUILayout/__PuzzleDebris";
  const std::string gems = "__GalleryTopUI/TopUILayout/__Diamonds";
  Bind(coin, __CoinTransform);
  Bind(coin, __CoinRectTransform);
  Bind(coin, __CoinAnimator);
  Bind(coin + "/__CoinIcon", __CoinIconTransform);
  Bind(coin + "/__CoinIcon", __CoinIconRectTransform);
  Bind(coin + "/__CoinIcon", __CoinIconImage);
  Bind(coin + "/__CoinText", __CoinTextTransform);
  Bind(coin + "/__CoinText", __CoinTextRectTransform);
  Bind(coin + "/__CoinText", __CoinTextTextMesh);
  Bind(debris, __DebrisTransform);
  Bind(debris, __DebrisRectTransform);
  Bind(debris, __DebrisAnimator);
  Bind(debris + "/__DebrisText", __DebrisTextTransform);
  Bind(debris + "/__DebrisText", __DebrisTextRectTransform);
  Bind(debris + "/__DebrisText", __DebrisTextTextMesh);
  Bind(debris + "/InformationButton", InformationButtonTransform);
  Bind(debris + "/InformationButton", InformationButtonButton);
  Bind(red, __PuzzleDebrisTransform);
  Bind(red, __PuzzleDebrisRectTransform);
  Bind(red, __PuzzleDebrisAnimator);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextTransform);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextRectTransform);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextTextMesh);
  Bind(red + "/InformationButton", InformationButtonTransform_c9e5f1a2);
  Bind(red + "/InformationButton", InformationButtonButton_c9e5f1a2);
  Bind(gems, __DiamondsTransform);
  Bind(gems, __DiamondsRectTransform);
  Bind(gems, __DiamondsAnimator);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconTransform);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconRectTransform);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconImage);
  Bind(gems + "/__DiamondText", __DiamondTextTransform);
  Bind(gems + "/__DiamondText", __DiamondTextRectTransform);
  Bind(gems + "/__DiamondText", __DiamondTextTextMesh);
  Bind(gems + "/InformationButton", InformationButtonTransform_daf602b3);
  Bind(gems + "/InformationButton", InformationButtonButton_daf602b3);
}

bool GalleryUIView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
