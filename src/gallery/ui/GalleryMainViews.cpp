/*
 * Ties the views' fields to the paths of children in their layouts. Paths count from the view's
 * root, and an empty path means the root itself. Fields given in one call come from the same
 * child, one per component type. The two views with a top bar share BindTopBar, which takes the
 * bar's path and the fields that differ between them. Repeated groups, lists and tabs run through
 * small tables or lambdas, so that their paths are put together in one place.
 */
#include "gallery/ui/GalleryMainViews.h"

#include <string>

namespace Corvane {

// Called from a derived constructor's body, when that class's own button fields already exist; the
// base constructor would run too early to take references to them. With layout "TopUILayout" the
// coin icon is looked up at "TopUILayout/__Coin/__CoinIcon"; the gallery window's copy has
// "__GalleryTopUI/" in front of that.
void GalleryTopBarFields::BindTopBar(const std::string& layout, engine::Ref<engine::Transform>& puzzleInfo,
                                     engine::Ref<engine::Button>& puzzleInfoButton,
                                     engine::Ref<engine::Transform>& gemsInfo,
                                     engine::Ref<engine::Button>& gemsInfoButton) {
  const std::string coin = layout + "/__Coin";
  const std::string debris = layout + "/__Debris";
  const std::string red = layout + "/__PuzzleDebris";
  const std::string gems = layout + "/__Diamonds";
  BindAt(coin, __CoinTransform, __CoinRectTransform, __CoinAnimator);
  BindAt(coin + "/__CoinIcon", __CoinIconTransform, __CoinIconRectTransform, __CoinIconImage);
  BindAt(coin + "/__CoinText", __CoinTextTransform, __CoinTextRectTransform, __CoinTextTextMesh);
  BindAt(debris, __DebrisTransform, __DebrisRectTransform, __DebrisAnimator);
  BindAt(debris + "/__DebrisText", __DebrisTextTransform, __DebrisTextRectTransform, __DebrisTextTextMesh);
  // This button has no per-layout suffix, so both views read it from the base class. Three
  // children share the name InformationButton, and the parent path tells them apart.
  BindAt(debris + "/InformationButton", InformationButtonTransform, InformationButtonButton);
  BindAt(red, __PuzzleDebrisTransform, __PuzzleDebrisRectTransform, __PuzzleDebrisAnimator);
  BindAt(red + "/__PuzzleDebrisText", __PuzzleDebrisTextTransform, __PuzzleDebrisTextRectTransform,
         __PuzzleDebrisTextTextMesh);
  BindAt(red + "/InformationButton", puzzleInfo, puzzleInfoButton);
  BindAt(gems, __DiamondsTransform, __DiamondsRectTransform, __DiamondsAnimator);
  BindAt(gems + "/__DiamondsIcon", __DiamondsIconTransform, __DiamondsIconRectTransform, __DiamondsIconImage);
  // The path says __DiamondText, without the s that its parent and the icon have; it has to match
  // the layout's child exactly.
  BindAt(gems + "/__DiamondText", __DiamondTextTransform, __DiamondTextRectTransform, __DiamondTextTextMesh);
  BindAt(gems + "/InformationButton", gemsInfo, gemsInfoButton);
}

GalleryTopUIView::GalleryTopUIView() {
  BindAt("", RectTransform, Canvas);
  // Puzzle fields come before gem fields. Both pairs have the same types, so swapping them would
  // compile and cross the two buttons.
  BindTopBar("TopUILayout", InformationButtonTransform_a3f1c7e2, InformationButtonButton_a3f1c7e2,
             InformationButtonTransform_b8d40e19, InformationButtonButton_b8d40e19);
}

GalleryUIWorldSelectToggleView::GalleryUIWorldSelectToggleView() {
  BindAt("", RectTransform, Image);
  BindAt("Root", RootTransform, RootButton);
  // References, not copies, so that the loop binds the view's own members; a Group is of use just
  // while this constructor runs.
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
  // Values inside each row follow the struct above: the group's fields first, then its title's.
  // The rows can be temporaries, since the list lives until the loop ends.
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
    BindAt(path, g.transform, g.rect, g.image, g.animator);
    // Each of the four groups has a child called __TitleText, so the group's path keeps them
    // apart: the second pass binds "Root/__SelectIconGroup/__TitleText" to the fields ending in
    // 84e591b2.
    BindAt(path + "/__TitleText", g.titleTransform, g.titleRect, g.title);
  }
  // The red point sits beside the groups, not inside one, so it does not depend on which group is
  // active.
  BindAt("Root/__RedPoint", __RedPointTransform, __RedPointRectTransform);
}

GalleryWorldToggleViewBase::GalleryWorldToggleViewBase() { BindAt("", RectTransform, Toggle); }

GalleryTipRewardView::GalleryTipRewardView() { Bind("GalleryTipReward/Root/__rewards", tf_rewards, _img_rewards); }

GalleryUIView::GalleryUIView() {
  const std::string tabs = "ROOT/ToggleGroup/";
  const std::string strip = "ROOT/__WorldSelectToggleGroup";
  BindAt("", RectTransform, Image, Canvas);
  BindAt("ROOT", ROOTTransform, ROOTRectTransform);
  // The viewport and the content are bound by path as children of their own, rather than read from
  // the scroll rect.
  struct List {
    const char* name;
    engine::Ref<engine::Transform>& transform;
    engine::Ref<engine::RectTransform>& rect;
    engine::Ref<engine::ScrollRect>& scroll;
    engine::Ref<engine::Transform>& viewport;
    engine::Ref<engine::Transform>& content;
  };
  // Each row must keep to its own list. The fields have the same types in all five rows, so a
  // mix-up would compile unnoticed.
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
    // For __ScrollViewNPC this gives "ROOT/__ScrollViewNPC", then the viewport and the content
    // below it. All three children must exist in the layout, or the binding fails.
    const std::string path = std::string("ROOT/") + l.name;
    BindAt(path, l.transform, l.rect, l.scroll);
    BindAt(path + "/Viewport", l.viewport);
    BindAt(path + "/Viewport/Content", l.content);
  }
  BindAt("ROOT/__cardPackageBtn", __cardPackageBtnTransform, __cardPackageBtnRectTransform, __cardPackageBtnButton,
         __cardPackageBtnImage, __cardPackageBtnAnimator);
  // A tab: its toggle, its icons (checked, and unchecked where it has one) and its red point.
  auto tab = [&](const std::string& name, engine::Ref<engine::Transform>& t, engine::Ref<engine::RectTransform>& r,
                 engine::Ref<engine::Toggle>& toggle) { BindAt(tabs + name, t, r, toggle); };
  // Takes a path below the toggle group: "__ToggleNPC/Checkmark/__IconImage" becomes
  // "ROOT/ToggleGroup/__ToggleNPC/Checkmark/__IconImage".
  auto icon = [&](const std::string& path, engine::Ref<engine::Transform>& t, engine::Ref<engine::RectTransform>& r,
                  engine::Ref<engine::Image>& image) { BindAt(tabs + path, t, r, image); };
  tab("__ToggleRestaurants", __ToggleRestaurantsTransform, __ToggleRestaurantsRectTransform, __ToggleRestaurantsToggle);
  icon("__ToggleRestaurants/Checkmark/__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  icon("__ToggleRestaurants/Background/__IconImage", __IconImageTransform_0c6b9f3a, __IconImageRectTransform_0c6b9f3a,
       __IconImageImage_0c6b9f3a);
  BindAt(tabs + "__ToggleRestaurants/__RedPointRestaurants", __RedPointRestaurantsTransform,
         __RedPointRestaurantsRectTransform);
  tab("__ToggleNPC", __ToggleNPCTransform, __ToggleNPCRectTransform, __ToggleNPCToggle);
  // This tab alone binds no Background icon, so copying another tab's lines here would ask for a
  // child the view has no field for.
  icon("__ToggleNPC/Checkmark/__IconImage", __IconImageTransform_1d7e2a4b, __IconImageRectTransform_1d7e2a4b,
       __IconImageImage_1d7e2a4b);
  BindAt(tabs + "__ToggleNPC/__RedPointNPC", __RedPointNPCTransform, __RedPointNPCRectTransform);
  tab("__TogglePuzzle", __TogglePuzzleTransform, __TogglePuzzleRectTransform, __TogglePuzzleToggle);
  icon("__TogglePuzzle/Checkmark/__IconImage", __IconImageTransform_2e8f3b5c, __IconImageRectTransform_2e8f3b5c,
       __IconImageImage_2e8f3b5c);
  icon("__TogglePuzzle/Background/__IconImage", __IconImageTransform_3f904c6d, __IconImageRectTransform_3f904c6d,
       __IconImageImage_3f904c6d);
  // No RectTransform here, nor for the achievement and holiday red points; the view has no field
  // for them.
  BindAt(tabs + "__TogglePuzzle/__RedPointPuzzle", __RedPointPuzzleTransform);
  tab("__ToggleAchievement", __ToggleAchievementTransform, __ToggleAchievementRectTransform,
      __ToggleAchievementToggle);
  icon("__ToggleAchievement/Checkmark/__IconImage", __IconImageTransform_40a15d7e, __IconImageRectTransform_40a15d7e,
       __IconImageImage_40a15d7e);
  icon("__ToggleAchievement/Background/__IconImage", __IconImageTransform_51b26e8f, __IconImageRectTransform_51b26e8f,
       __IconImageImage_51b26e8f);
  BindAt(tabs + "__ToggleAchievement/__RedPointAchievement", __RedPointAchievementTransform);
  tab("__ToggleHoliday", __ToggleHolidayTransform, __ToggleHolidayRectTransform, __ToggleHolidayToggle);
  icon("__ToggleHoliday/Checkmark/__IconImage", __IconImageTransform_62c37f90, __IconImageRectTransform_62c37f90,
       __IconImageImage_62c37f90);
  icon("__ToggleHoliday/Background/__IconImage", __IconImageTransform_73d480a1, __IconImageRectTransform_73d480a1,
       __IconImageImage_73d480a1);
  BindAt(tabs + "__ToggleHoliday/__RedPointHoliday", __RedPointHolidayTransform);
  BindAt(strip, __WorldSelectToggleGroupTransform, __WorldSelectToggleGroupRectTransform);
  BindAt(strip + "/ScrollView", ScrollViewTransform, ScrollViewScrollRect);
  BindAt(strip + "/ScrollView/Viewport", ScrollViewScrollRectViewport);
  BindAt(strip + "/ScrollView/Viewport/Content", ScrollViewScrollRectContent);
  // The arrow buttons are siblings of the scroll view, not part of its content, so they stay put
  // while the strip scrolls.
  BindAt(strip + "/LeftButton", LeftButtonButton);
  BindAt(strip + "/RightButton", RightButtonButton);
  BindAt("ROOT/__closeBtn", __closeBtnTransform, __closeBtnRectTransform, __closeBtnButton, __closeBtnImage);
  // The bar's copy sits next to ROOT, not under it, and binds a canvas of its own.
  BindAt("__GalleryTopUI", __GalleryTopUITransform, __GalleryTopUIRectTransform, __GalleryTopUICanvas);
  BindTopBar("__GalleryTopUI/TopUILayout", InformationButtonTransform_c9e5f1a2, InformationButtonButton_c9e5f1a2,
             InformationButtonTransform_daf602b3, InformationButtonButton_daf602b3);
}

}  // namespace Corvane
