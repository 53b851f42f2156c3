/*
 * Declares views as flat sets of typed references, whose constructors name the child behind each
 * one. The top bar's counters sit in a base class because two views bind the same children under
 * different root paths; the button fields with a suffix differ, so each view declares its own and
 * passes them to BindTopBar. The world tiles share a second base, and the types derived from it
 * add asset paths but no fields. A field is of use only after its controller has bound the view.
 */
#pragma once
// The view bindings of the gallery window, of its top bar, of a world tab of the gallery
// window, of the card-pack shop's world toggles and coming-soon tile, and the
// plain binding of an album window's reward tip. Each controller binds its
// view when it wakes, with the root moved to its local zero; a child the
// layout lacks fails the binding with a logged error naming the layout and
// the path.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryViewBinding.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// The top bar's counters (coins, fragments, puzzle fragments, gems) and the
// fragment button: the bar's own layout and the gallery window's copy of the
// bar bind the same children, each under its own root path.
class GalleryTopBarFields : public GalleryCodeGenView {
 public:
  // The part after the child's name tells the component: the three __Coin fields come from the one
  // child __Coin, so hiding it takes the icon and the text below it along.
  engine::Ref<engine::Transform> __CoinTransform;
  engine::Ref<engine::RectTransform> __CoinRectTransform;
  engine::Ref<engine::Animator> __CoinAnimator;
  engine::Ref<engine::Transform> __CoinIconTransform;
  engine::Ref<engine::RectTransform> __CoinIconRectTransform;
  engine::Ref<engine::Image> __CoinIconImage;
  engine::Ref<engine::Transform> __CoinTextTransform;
  engine::Ref<engine::RectTransform> __CoinTextRectTransform;
  engine::Ref<engine::Text> __CoinTextTextMesh;
  // The fragment counter. Unlike coins and gems it has no icon field, and the same goes for the
  // puzzle fragments below.
  engine::Ref<engine::Transform> __DebrisTransform;
  engine::Ref<engine::RectTransform> __DebrisRectTransform;
  engine::Ref<engine::Animator> __DebrisAnimator;
  engine::Ref<engine::Transform> __DebrisTextTransform;
  engine::Ref<engine::RectTransform> __DebrisTextRectTransform;
  engine::Ref<engine::Text> __DebrisTextTextMesh;
  engine::Ref<engine::Transform> InformationButtonTransform;
  // Code written against this base reaches the fragment button in either view; the puzzle and gem
  // buttons can be reached only through the derived view's fields.
  engine::Ref<engine::Button> InformationButtonButton;
  engine::Ref<engine::Transform> __PuzzleDebrisTransform;
  engine::Ref<engine::RectTransform> __PuzzleDebrisRectTransform;
  engine::Ref<engine::Animator> __PuzzleDebrisAnimator;
  engine::Ref<engine::Transform> __PuzzleDebrisTextTransform;
  engine::Ref<engine::RectTransform> __PuzzleDebrisTextRectTransform;
  engine::Ref<engine::Text> __PuzzleDebrisTextTextMesh;
  engine::Ref<engine::Transform> __DiamondsTransform;
  engine::Ref<engine::RectTransform> __DiamondsRectTransform;
  engine::Ref<engine::Animator> __DiamondsAnimator;
  engine::Ref<engine::Transform> __DiamondsIconTransform;
  engine::Ref<engine::RectTransform> __DiamondsIconRectTransform;
  engine::Ref<engine::Image> __DiamondsIconImage;
  engine::Ref<engine::Transform> __DiamondTextTransform;
  engine::Ref<engine::RectTransform> __DiamondTextRectTransform;
  engine::Ref<engine::Text> __DiamondTextTextMesh;
 protected:
  // `layout` is the path of the bar's "TopUILayout". The puzzle and gem
  // counters' information buttons carry a generated suffix of each layout, so
  // an edition passes its own fields.
  void BindTopBar(const std::string& layout, engine::Ref<engine::Transform>& puzzleInfo,
                  engine::Ref<engine::Button>& puzzleInfoButton, engine::Ref<engine::Transform>& gemsInfo,
                  engine::Ref<engine::Button>& gemsInfoButton);
};

// The bar as a layout of its own, with the counters under "TopUILayout". It adds the root's rect
// and canvas and the two information buttons whose field names differ per layout.
class GalleryTopUIView : public GalleryTopBarFields {
 public:
  // Both paths name the same layout; the component path is the window path with "UI/" in front.
  // The pairs below keep the same relation, so change both together.
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryTopUI";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryTopUI";
  // Named like its type: inside the class the bare name means this field, so the type has to stay
  // written as engine::RectTransform.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Canvas> Canvas;
  // The puzzle and gem counters' "InformationButton" carry a generated suffix.
  engine::Ref<engine::Transform> InformationButtonTransform_a3f1c7e2;
  // Suffix a3f1c7e2 is the puzzle-fragment button, b8d40e19 the gem button; the constructor hands
  // them to BindTopBar in that order.
  engine::Ref<engine::Button> InformationButtonButton_a3f1c7e2;
  engine::Ref<engine::Transform> InformationButtonTransform_b8d40e19;
  engine::Ref<engine::Button> InformationButtonButton_b8d40e19;
  GalleryTopUIView();
};

// A world tab with four icon groups, Normal, Select, Disable and DisableSelet, each with a title
// text of its own. The view binds them but neither picks the group to show nor sets a title, so a
// caller that changes the text has to reach the title of the group it shows.
class GalleryUIWorldSelectToggleView : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryUIWorldSelectToggle";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryUIWorldSelectToggle";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Transform> RootTransform;
  // The button is on the child Root, not on the view's own root, for which just the rect and the
  // image are bound.
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::Transform> __NormalIconGroupTransform;
  engine::Ref<engine::RectTransform> __NormalIconGroupRectTransform;
  engine::Ref<engine::Image> __NormalIconGroupImage;
  engine::Ref<engine::Animator> __NormalIconGroupAnimator;
  // The title inside __NormalIconGroup, not one shared by the groups.
  engine::Ref<engine::Transform> __TitleTextTransform;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<engine::Text> __TitleTextTextMesh;
  engine::Ref<engine::Transform> __SelectIconGroupTransform;
  engine::Ref<engine::RectTransform> __SelectIconGroupRectTransform;
  engine::Ref<engine::Image> __SelectIconGroupImage;
  engine::Ref<engine::Animator> __SelectIconGroupAnimator;
  // The later "__TitleText" children carry a generated suffix.
  engine::Ref<engine::Transform> __TitleTextTransform_84e591b2;
  // 84e591b2 marks the title inside __SelectIconGroup.
  engine::Ref<engine::RectTransform> __TitleTextRectTransform_84e591b2;
  engine::Ref<engine::Text> __TitleTextTextMesh_84e591b2;
  engine::Ref<engine::Transform> __DisableIconGroupTransform;
  engine::Ref<engine::RectTransform> __DisableIconGroupRectTransform;
  engine::Ref<engine::Image> __DisableIconGroupImage;
  engine::Ref<engine::Animator> __DisableIconGroupAnimator;
  engine::Ref<engine::Transform> __TitleTextTransform_95f6a2c3;
  // 95f6a2c3 marks the title inside __DisableIconGroup.
  engine::Ref<engine::RectTransform> __TitleTextRectTransform_95f6a2c3;
  engine::Ref<engine::Text> __TitleTextTextMesh_95f6a2c3;
  engine::Ref<engine::Transform> __DisableSeletIconGroupTransform;
  engine::Ref<engine::RectTransform> __DisableSeletIconGroupRectTransform;
  engine::Ref<engine::Image> __DisableSeletIconGroupImage;
  engine::Ref<engine::Animator> __DisableSeletIconGroupAnimator;
  engine::Ref<engine::Transform> __TitleTextTransform_a607b3d4;
  // a607b3d4 marks the title inside __DisableSeletIconGroup.
  engine::Ref<engine::RectTransform> __TitleTextRectTransform_a607b3d4;
  engine::Ref<engine::Text> __TitleTextTextMesh_a607b3d4;
  engine::Ref<engine::Transform> __RedPointTransform;
  engine::Ref<engine::RectTransform> __RedPointRectTransform;
  GalleryUIWorldSelectToggleView();
};

// A world tile of the card-pack shop: its root and its toggle. An edition
// names its layout.
class GalleryWorldToggleViewBase : public GalleryCodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  // On the root together with the rect, so the tile as a whole is the toggle; no child of the tile
  // is bound.
  engine::Ref<engine::Toggle> Toggle;

 protected:
  // Protected, so a tile's view is made through a derived type, which supplies the asset paths;
  // this base has none.
  GalleryWorldToggleViewBase();
};

// One binding serves every world's toggle layout ("World{n}SelectToggle").
class World1SelectToggleView : public GalleryWorldToggleViewBase {
 public:
  // The paths name world 1's layout only. The view fits another world's tile because it asks for
  // nothing but a rect and a toggle on the root, but that tile's path has to come from elsewhere.
  static constexpr const char* AssetPath4UIWindow = "GalleryCardPackage/World1SelectToggle";
  static constexpr const char* AssetPath4Component = "UI/GalleryCardPackage/World1SelectToggle";
};

// Same binding as a world toggle, so this tile's layout needs a Toggle on its root too, or the
// binding fails.
class WorldCommingSoonView : public GalleryWorldToggleViewBase {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryCardPackage/WorldCommingSoon";
  static constexpr const char* AssetPath4Component = "UI/GalleryCardPackage/WorldCommingSoon";
};

// The reward tip of an album window's reward schedule: a plain binding.
class GalleryTipRewardView : public GalleryPlainView {
 public:
  // The object of the child __rewards, not its Transform; _img_rewards is the image on that same
  // child.
  engine::Ref<engine::GameObject> tf_rewards;
  engine::Ref<engine::Image> _img_rewards;
  GalleryTipRewardView();
};

// The gallery window: its album tabs and their lists, the world strip, the
// card-pack and close buttons and its own copy of the top bar.
class GalleryUIView : public GalleryTopBarFields {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryUI";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // Parent of the lists, tabs, strip and buttons. The top bar's copy is outside it, so moving or
  // hiding ROOT leaves the bar as it is.
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  // Five album lists follow with the same five fields each: the scroll view's transform, its rect
  // and its scroll rect, then the viewport and the content.
  engine::Ref<engine::Transform> __ScrollViewRestaurantsTransform;
  engine::Ref<engine::RectTransform> __ScrollViewRestaurantsRectTransform;
  engine::Ref<engine::ScrollRect> __ScrollViewRestaurantsScrollRect;
  engine::Ref<engine::Transform> __ScrollViewRestaurantsScrollRectViewport;
  // Cells belong under the content, which the scroll rect moves; under the viewport they would
  // stay in place.
  engine::Ref<engine::Transform> __ScrollViewRestaurantsScrollRectContent;
  engine::Ref<engine::Transform> __ScrollViewNPCTransform;
  engine::Ref<engine::RectTransform> __ScrollViewNPCRectTransform;
  engine::Ref<engine::ScrollRect> __ScrollViewNPCScrollRect;
  engine::Ref<engine::Transform> __ScrollViewNPCScrollRectViewport;
  engine::Ref<engine::Transform> __ScrollViewNPCScrollRectContent;
  engine::Ref<engine::Transform> __ScrollViewPuzzleTransform;
  engine::Ref<engine::RectTransform> __ScrollViewPuzzleRectTransform;
  engine::Ref<engine::ScrollRect> __ScrollViewPuzzleScrollRect;
  engine::Ref<engine::Transform> __ScrollViewPuzzleScrollRectViewport;
  engine::Ref<engine::Transform> __ScrollViewPuzzleScrollRectContent;
  engine::Ref<engine::Transform> __ScrollViewAchievementTransform;
  engine::Ref<engine::RectTransform> __ScrollViewAchievementRectTransform;
  engine::Ref<engine::ScrollRect> __ScrollViewAchievementScrollRect;
  engine::Ref<engine::Transform> __ScrollViewAchievementScrollRectViewport;
  engine::Ref<engine::Transform> __ScrollViewAchievementScrollRectContent;
  engine::Ref<engine::Transform> __ScrollViewHolidayTransform;
  engine::Ref<engine::RectTransform> __ScrollViewHolidayRectTransform;
  engine::Ref<engine::ScrollRect> __ScrollViewHolidayScrollRect;
  engine::Ref<engine::Transform> __ScrollViewHolidayScrollRectViewport;
  engine::Ref<engine::Transform> __ScrollViewHolidayScrollRectContent;
  engine::Ref<engine::Transform> __cardPackageBtnTransform;
  engine::Ref<engine::RectTransform> __cardPackageBtnRectTransform;
  engine::Ref<engine::Button> __cardPackageBtnButton;
  engine::Ref<engine::Image> __cardPackageBtnImage;
  engine::Ref<engine::Animator> __cardPackageBtnAnimator;
  // The tabs; their icons are bound only. The later "__IconImage" children
  // carry a generated suffix.
  engine::Ref<engine::Transform> __ToggleRestaurantsTransform;
  engine::Ref<engine::RectTransform> __ToggleRestaurantsRectTransform;
  // The five toggles match the five lists by name. The view holds no link between them, so showing
  // the right list is up to its user.
  engine::Ref<engine::Toggle> __ToggleRestaurantsToggle;
  // Has no suffix, yet belongs to one tab: the checked icon of __ToggleRestaurants.
  engine::Ref<engine::Transform> __IconImageTransform;
  engine::Ref<engine::RectTransform> __IconImageRectTransform;
  engine::Ref<engine::Image> __IconImageImage;
  // 0c6b9f3a is the same tab's unchecked icon, under Background.
  engine::Ref<engine::Transform> __IconImageTransform_0c6b9f3a;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_0c6b9f3a;
  engine::Ref<engine::Image> __IconImageImage_0c6b9f3a;
  engine::Ref<engine::Transform> __RedPointRestaurantsTransform;
  engine::Ref<engine::RectTransform> __RedPointRestaurantsRectTransform;
  engine::Ref<engine::Transform> __ToggleNPCTransform;
  engine::Ref<engine::RectTransform> __ToggleNPCRectTransform;
  engine::Ref<engine::Toggle> __ToggleNPCToggle;
  // 1d7e2a4b is the checked icon of __ToggleNPC, the one tab without an unchecked icon, so five
  // tabs have nine icons.
  engine::Ref<engine::Transform> __IconImageTransform_1d7e2a4b;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_1d7e2a4b;
  engine::Ref<engine::Image> __IconImageImage_1d7e2a4b;
  engine::Ref<engine::Transform> __RedPointNPCTransform;
  engine::Ref<engine::RectTransform> __RedPointNPCRectTransform;
  engine::Ref<engine::Transform> __TogglePuzzleTransform;
  engine::Ref<engine::RectTransform> __TogglePuzzleRectTransform;
  engine::Ref<engine::Toggle> __TogglePuzzleToggle;
  // 2e8f3b5c is the checked icon of __TogglePuzzle.
  engine::Ref<engine::Transform> __IconImageTransform_2e8f3b5c;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_2e8f3b5c;
  engine::Ref<engine::Image> __IconImageImage_2e8f3b5c;
  // 3f904c6d is the unchecked icon of __TogglePuzzle.
  engine::Ref<engine::Transform> __IconImageTransform_3f904c6d;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_3f904c6d;
  engine::Ref<engine::Image> __IconImageImage_3f904c6d;
  engine::Ref<engine::Transform> __RedPointPuzzleTransform;
  engine::Ref<engine::Transform> __ToggleAchievementTransform;
  engine::Ref<engine::RectTransform> __ToggleAchievementRectTransform;
  engine::Ref<engine::Toggle> __ToggleAchievementToggle;
  // 40a15d7e is the checked icon of __ToggleAchievement.
  engine::Ref<engine::Transform> __IconImageTransform_40a15d7e;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_40a15d7e;
  engine::Ref<engine::Image> __IconImageImage_40a15d7e;
  // 51b26e8f is the unchecked icon of __ToggleAchievement.
  engine::Ref<engine::Transform> __IconImageTransform_51b26e8f;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_51b26e8f;
  engine::Ref<engine::Image> __IconImageImage_51b26e8f;
  engine::Ref<engine::Transform> __RedPointAchievementTransform;
  engine::Ref<engine::Transform> __ToggleHolidayTransform;
  engine::Ref<engine::RectTransform> __ToggleHolidayRectTransform;
  engine::Ref<engine::Toggle> __ToggleHolidayToggle;
  // 62c37f90 is the checked icon of __ToggleHoliday.
  engine::Ref<engine::Transform> __IconImageTransform_62c37f90;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_62c37f90;
  engine::Ref<engine::Image> __IconImageImage_62c37f90;
  // 73d480a1 is the unchecked icon of __ToggleHoliday.
  engine::Ref<engine::Transform> __IconImageTransform_73d480a1;
  engine::Ref<engine::RectTransform> __IconImageRectTransform_73d480a1;
  engine::Ref<engine::Image> __IconImageImage_73d480a1;
  engine::Ref<engine::Transform> __RedPointHolidayTransform;
  engine::Ref<engine::Transform> __WorldSelectToggleGroupTransform;
  engine::Ref<engine::RectTransform> __WorldSelectToggleGroupRectTransform;
  engine::Ref<engine::Transform> ScrollViewTransform;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::Transform> ScrollViewScrollRectViewport;
  // The world strip's content, not to be mixed up with the contents of the five album lists above.
  engine::Ref<engine::Transform> ScrollViewScrollRectContent;
  engine::Ref<engine::Button> LeftButtonButton;
  engine::Ref<engine::Button> RightButtonButton;
  engine::Ref<engine::Transform> __closeBtnTransform;
  engine::Ref<engine::RectTransform> __closeBtnRectTransform;
  engine::Ref<engine::Button> __closeBtnButton;
  engine::Ref<engine::Image> __closeBtnImage;
  engine::Ref<engine::Transform> __GalleryTopUITransform;
  engine::Ref<engine::RectTransform> __GalleryTopUIRectTransform;
  // A canvas on the bar's copy, separate from the window's own Canvas above.
  engine::Ref<engine::Canvas> __GalleryTopUICanvas;
  // The window's copy of the top bar (its controller binds the bar's view
  // over it); the puzzle and gem buttons carry this layout's suffix.
  engine::Ref<engine::Transform> InformationButtonTransform_c9e5f1a2;
  // c9e5f1a2 is the puzzle-fragment button, daf602b3 the gem button. GalleryTopUIView has other
  // suffixes, so code that names one view's fields does not compile against the other.
  engine::Ref<engine::Button> InformationButtonButton_c9e5f1a2;
  engine::Ref<engine::Transform> InformationButtonTransform_daf602b3;
  engine::Ref<engine::Button> InformationButtonButton_daf602b3;
  GalleryUIView();
};

}  // namespace Corvane
