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
#include "ui/CodeGenView.h"

namespace Corvane {

class GalleryTopUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryTopUI";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryTopUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> __CoinTransform;
  engine::Ref<engine::RectTransform> __CoinRectTransform;
  engine::Ref<engine::Animator> __CoinAnimator;
  engine::Ref<engine::Transform> __CoinIconTransform;
  engine::Ref<engine::RectTransform> __CoinIconRectTransform;
  engine::Ref<engine::Image> __CoinIconImage;
  engine::Ref<engine::Transform> __CoinTextTransform;
  engine::Ref<engine::RectTransform> __CoinTextRectTransform;
  engine::Ref<engine::Text> __CoinTextTextMesh;
  engine::Ref<engine::Transform> __DebrisTransform;
  engine::Ref<engine::RectTransform> __DebrisRectTransform;
  engine::Ref<engine::Animator> __DebrisAnimator;
  engine::Ref<engine::Transform> __DebrisTextTransform;
  engine::Ref<engine::RectTransform> __DebrisTextRectTransform;
  engine::Ref<engine::Text> __DebrisTextTextMesh;
  engine::Ref<engine::Transform> InformationButtonTransform;
  engine::Ref<engine::Button> InformationButtonButton;
  engine::Ref<engine::Transform> __PuzzleDebrisTransform;
  engine::Ref<engine::RectTransform> __PuzzleDebrisRectTransform;
  engine::Ref<engine::Animator> __PuzzleDebrisAnimator;
  engine::Ref<engine::Transform> __PuzzleDebrisTextTransform;
  engine::Ref<engine::RectTransform> __PuzzleDebrisTextRectTransform;
  engine::Ref<engine::Text> __PuzzleDebrisTextTextMesh;
  engine::Ref<engine::Transform> InformationButtonTransform1;
  engine::Ref<engine::Button> InformationButtonButton1;
  engine::Ref<engine::Transform> __DiamondsTransform;
  engine::Ref<engine::RectTransform> __DiamondsRectTransform;
  engine::Ref<engine::Animator> __DiamondsAnimator;
  engine::Ref<engine::Transform> __DiamondsIconTransform;
  engine::Ref<engine::RectTransform> __DiamondsIconRectTransform;
  engine::Ref<engine::Image> __DiamondsIconImage;
  engine::Ref<engine::Transform> __DiamondTextTransform;
  engine::Ref<engine::RectTransform> __DiamondTextRectTransform;
  engine::Ref<engine::Text> __DiamondTextTextMesh;
  engine::Ref<engine::Transform> InformationButtonTransform2;
  engine::Ref<engine::Button> InformationButtonButton2;
  GalleryTopUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GalleryUIWorldSelectToggleView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryUIWorldSelectToggle";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryUIWorldSelectToggle";
  // One icon group and its title.
  struct Group {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Transform> __TitleTextTransform;
    engine::Ref<engine::RectTransform> __TitleTextRectTransform;
    engine::Ref<engine::Text> __TitleTextTextMesh;
  };
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Button> RootButton;
  Group __NormalIconGroup, __SelectIconGroup, __DisableIconGroup, __DisableSeletIconGroup;
  engine::Ref<engine::Transform> __RedPointTransform;
  engine::Ref<engine::RectTransform> __RedPointRectTransform;
  GalleryUIWorldSelectToggleView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 private:
  void BindGroup(const std::string& path, Group& group);
};

// One binding serves every world's toggle layout ("World{n}SelectToggle").
class World1SelectToggleView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryCardPackage/World1SelectToggle";
  static constexpr const char* AssetPath4Component = "UI/GalleryCardPackage/World1SelectToggle";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Toggle> Toggle;
  World1SelectToggleView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class WorldCommingSoonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryCardPackage/WorldCommingSoon";
  static constexpr const char* AssetPath4Component = "UI/GalleryCardPackage/WorldCommingSoon";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Toggle> Toggle;
  WorldCommingSoonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The reward tip of an album window's reward schedule: a plain binding.
class GalleryTipRewardView {
 public:
  engine::Ref<engine::GameObject> tf_rewards;
  engine::Ref<engine::Image> _img_rewards;
  GalleryTipRewardView();
  ~GalleryTipRewardView();
  GalleryTipRewardView(const GalleryTipRewardView&) = delete;
  GalleryTipRewardView& operator=(const GalleryTipRewardView&) = delete;
  // Always moves the given object to its local zero first.
  bool FindChildren(engine::Transform* root);
  const std::vector<std::string>& MissingPaths() const;

 private:
  class Lookups;
  std::unique_ptr<Lookups> lookups_;
};

// The gallery window: its album tabs and their lists, the world strip, the
// card-pack and close buttons and its own copy of the top bar.
class GalleryUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryUI";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryUI";
  // One album list: "ROOT/__ScrollView<Kind>" with its viewport and content.
  struct List {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<engine::Transform> ScrollRectViewport;
    engine::Ref<engine::Transform> ScrollRectContent;
  };
  // One album tab: "ROOT/ToggleGroup/__Toggle<Kind>", its icons and red point.
  struct Tab {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Toggle> Toggle;
    engine::Ref<engine::Transform> CheckmarkIconTransform;
    engine::Ref<engine::RectTransform> CheckmarkIconRectTransform;
    engine::Ref<engine::Image> CheckmarkIconImage;
    // Not bound on the NPC tab, which has no background icon.
    engine::Ref<engine::Transform> BackgroundIconTransform;
    engine::Ref<engine::RectTransform> BackgroundIconRectTransform;
    engine::Ref<engine::Image> BackgroundIconImage;
    engine::Ref<engine::Transform> RedPointTransform;
    engine::Ref<engine::RectTransform> RedPointRectTransform;
  };
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  List __ScrollViewRestaurants, __ScrollViewNPC, __ScrollViewPuzzle, __ScrollViewAchievement, __ScrollViewHoliday;
  engine::Ref<engine::Transform> __cardPackageBtnTransform;
  engine::Ref<engine::RectTransform> __cardPackageBtnRectTransform;
  engine::Ref<engine::Button> __cardPackageBtnButton;
  engine::Ref<engine::Image> __cardPackageBtnImage;
  engine::Ref<engine::Animator> __cardPackageBtnAnimator;
  Tab __ToggleRestaurants, __ToggleNPC, __TogglePuzzle, __ToggleAchievement, __ToggleHoliday;
  engine::Ref<engine::Transform> __WorldSelectToggleGroupTransform;
  engine::Ref<engine::RectTransform> __WorldSelectToggleGroupRectTransform;
  engine::Ref<engine::Transform> ScrollViewTransform;
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::Transform> ScrollViewScrollRectViewport;
  engine::Ref<engine::Transform> ScrollViewScrollRectContent;
  engine::Ref<engine::Button> LeftButtonButton;
  engine::Ref<engine::Button> RightButtonButton;
  engine::Ref<engine::Transform> __closeBtnTransform;
  engine::Ref<engine::RectTransform> __closeBtnRectTransform;
  engine::Ref<engine::Button> __closeBtnButton;
  engine::Ref<engine::Image> __closeBtnImage;
  engine::Ref<engine::Transform> __GalleryTopUITransform;
  engine::Ref<engine::RectTransform> __GalleryTopUIRectTransform;
  engine::Ref<engine::Canvas> __GalleryTopUICanvas;
  // The window's copy of the top bar (its controller binds the bar's own view over it).
  engine::Ref<engine::Transform> __CoinTransform, __CoinIconTransform, __CoinTextTransform;
  engine::Ref<engine::Transform> __DebrisTransform, __DebrisTextTransform, InformationButtonTransform;
  engine::Ref<engine::Transform> __PuzzleDebrisTransform, __PuzzleDebrisTextTransform, InformationButtonTransform1;
  engine::Ref<engine::Transform> __DiamondsTransform, __DiamondsIconTransform, __DiamondTextTransform,
      InformationButtonTransform2;
  GalleryUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 private:
  void BindList(const std::string& path, List& list);
  void BindTab(const std::string& path, const std::string& redPoint, bool backgroundIcon, Tab& tab);
};

}  // namespace Corvane
