#pragma once
// The view bindings of the restaurant and achievement album cells: one set of
// children, the achievement cell's without the fragment mark. A child the
// layout lacks fails the binding with a logged error naming the layout and
// the path.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class GalleryAlbumCellViewBase : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animation;
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Button> __ImageButton;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __TextNameTransform;
  engine::Ref<engine::RectTransform> __TextNameRectTransform;
  engine::Ref<engine::Text> __TextNameTextMesh;
  engine::Ref<engine::Transform> __RewardStateTransform;
  engine::Ref<engine::RectTransform> __RewardStateRectTransform;
  engine::Ref<engine::Transform> __SliderTransform;
  engine::Ref<engine::RectTransform> __SliderRectTransform;
  engine::Ref<engine::Slider> __SliderSlider;
  engine::Ref<engine::Transform> __RewardBtnTransform;
  engine::Ref<engine::RectTransform> __RewardBtnRectTransform;
  engine::Ref<engine::Button> __RewardBtnButton;
  engine::Ref<engine::Image> __RewardBtnImage;
  engine::Ref<engine::Animator> __RewardBtnAnimator;
  engine::Ref<engine::Transform> __RewardProgressTxtTransform;
  engine::Ref<engine::RectTransform> __RewardProgressTxtRectTransform;
  engine::Ref<engine::Text> __RewardProgressTxtTextMesh;
  engine::Ref<engine::Transform> __CompletedStateTransform;
  engine::Ref<engine::RectTransform> __CompletedStateRectTransform;
  engine::Ref<engine::Image> __CompletedStateImage;
  engine::Ref<engine::Transform> __CompletedStateTextTransform;
  engine::Ref<engine::RectTransform> __CompletedStateTextRectTransform;
  engine::Ref<engine::Text> __CompletedStateTextTextMesh;
  engine::Ref<engine::Transform> __RedPointTransform;
  engine::Ref<engine::RectTransform> __RedPointRectTransform;
  engine::Ref<engine::Animator> __RedPointAnimator;
  // Bound by the restaurant cell's view only.
  engine::Ref<engine::Transform> __RedPointDebrisTransform;
  engine::Ref<engine::RectTransform> __RedPointDebrisRectTransform;
  engine::Ref<engine::Animator> __RedPointDebrisAnimator;
  engine::Ref<engine::Transform> __NewCardStateTransform;
  engine::Ref<engine::RectTransform> __NewCardStateRectTransform;
  engine::Ref<engine::Transform> __PlusNumberTextTransform;
  engine::Ref<engine::RectTransform> __PlusNumberTextRectTransform;
  engine::Ref<engine::Text> __PlusNumberTextTextMesh;
  engine::Ref<engine::Transform> __LoadingStateGroupTransform;
  engine::Ref<engine::RectTransform> __LoadingStateGroupRectTransform;
  engine::Ref<engine::Transform> __LockStateTransform;
  engine::Ref<engine::RectTransform> __LockStateRectTransform;
  engine::Ref<engine::Image> __LockStateImage;
  engine::Ref<engine::Transform> __DownloadStateTransform;
  engine::Ref<engine::RectTransform> __DownloadStateRectTransform;
  engine::Ref<engine::Button> __DownloadStateButton;

  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;

 protected:
  explicit GalleryAlbumCellViewBase(bool debrisMark);
};

class GalleryRestaurantCellView final : public GalleryAlbumCellViewBase {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryRestaurantCell";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryRestaurantCell";
  GalleryRestaurantCellView() : GalleryAlbumCellViewBase(true) {}
};

class GalleryAchievementCellView final : public GalleryAlbumCellViewBase {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryAchievementCell";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryAchievementCell";
  GalleryAchievementCellView() : GalleryAlbumCellViewBase(false) {}
};

}  // namespace Corvane
