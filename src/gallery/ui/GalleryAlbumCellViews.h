#pragma once
// The view bindings of the album cells of the gallery list. A child the
// layout lacks fails the binding with a logged error naming the layout and
// the path.
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryViewBinding.h"

namespace Corvane {

// The children an album cell and the event-album cell share: cover, name,
// new cards, reward progress, completion, red point, lock and download
// state. An edition names its text component and binds the groups in its
// layout's order, with its own extra children.
template <class TextT>
class GalleryAlbumCellParts : public GalleryCodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  // The cover, which opens the album.
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Button> __ImageButton;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __TextNameTransform;
  engine::Ref<engine::RectTransform> __TextNameRectTransform;
  engine::Ref<TextT> __TextNameTextMesh;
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
  engine::Ref<TextT> __RewardProgressTxtTextMesh;
  engine::Ref<engine::Transform> __CompletedStateTransform;
  engine::Ref<engine::RectTransform> __CompletedStateRectTransform;
  engine::Ref<engine::Image> __CompletedStateImage;
  engine::Ref<engine::Transform> __CompletedStateTextTransform;
  engine::Ref<engine::RectTransform> __CompletedStateTextRectTransform;
  engine::Ref<TextT> __CompletedStateTextTextMesh;
  engine::Ref<engine::Transform> __RedPointTransform;
  engine::Ref<engine::RectTransform> __RedPointRectTransform;
  engine::Ref<engine::Animator> __RedPointAnimator;
  engine::Ref<engine::Transform> __NewCardStateTransform;
  engine::Ref<engine::RectTransform> __NewCardStateRectTransform;
  engine::Ref<engine::Transform> __PlusNumberTextTransform;
  engine::Ref<engine::RectTransform> __PlusNumberTextRectTransform;
  engine::Ref<TextT> __PlusNumberTextTextMesh;
  engine::Ref<engine::Transform> __LoadingStateGroupTransform;
  engine::Ref<engine::RectTransform> __LoadingStateGroupRectTransform;
  engine::Ref<engine::Transform> __LockStateTransform;
  engine::Ref<engine::RectTransform> __LockStateRectTransform;
  engine::Ref<engine::Image> __LockStateImage;
  engine::Ref<engine::Transform> __DownloadStateTransform;
  engine::Ref<engine::RectTransform> __DownloadStateRectTransform;
  engine::Ref<engine::Button> __DownloadStateButton;

 protected:
  static constexpr const char* kDownload = "__LoadingStateGroup/__DownloadState";

  // The cover and the album's name.
  void BindCover() {
    this->BindAt("__Image", __ImageTransform, __ImageRectTransform, __ImageButton, __ImageImage);
    this->BindAt("__TextName", __TextNameTransform, __TextNameRectTransform, __TextNameTextMesh);
  }
  // The count of new cards.
  void BindNewCards() {
    this->BindAt("__NewCardState", __NewCardStateTransform, __NewCardStateRectTransform);
    this->BindAt("__NewCardState/__PlusNumberText", __PlusNumberTextTransform, __PlusNumberTextRectTransform,
                 __PlusNumberTextTextMesh);
  }
  // The reward progress, the completed mark and the red point.
  void BindRewards() {
    const std::string reward = "__RewardState";
    const std::string done = "__CompletedState";
    this->BindAt(reward, __RewardStateTransform, __RewardStateRectTransform);
    this->BindAt(reward + "/__Slider", __SliderTransform, __SliderRectTransform, __SliderSlider);
    this->BindAt(reward + "/__RewardBtn", __RewardBtnTransform, __RewardBtnRectTransform, __RewardBtnButton,
                 __RewardBtnImage, __RewardBtnAnimator);
    this->BindAt(reward + "/__RewardProgressTxt", __RewardProgressTxtTransform, __RewardProgressTxtRectTransform,
                 __RewardProgressTxtTextMesh);
    this->BindAt(done, __CompletedStateTransform, __CompletedStateRectTransform, __CompletedStateImage);
    this->BindAt(done + "/__CompletedStateText", __CompletedStateTextTransform, __CompletedStateTextRectTransform,
                 __CompletedStateTextTextMesh);
    this->BindAt("__RedPoint", __RedPointTransform, __RedPointRectTransform, __RedPointAnimator);
  }
  // The lock and the download state.
  void BindLoading() {
    const std::string loading = "__LoadingStateGroup";
    this->BindAt(loading, __LoadingStateGroupTransform, __LoadingStateGroupRectTransform);
    this->BindAt(loading + "/__LockState", __LockStateTransform, __LockStateRectTransform, __LockStateImage);
    this->BindAt(kDownload, __DownloadStateTransform, __DownloadStateRectTransform, __DownloadStateButton);
  }
};

// The restaurant and achievement album cells: one set of children, the
// achievement cell's without the fragment mark.
class GalleryAlbumCellViewBase : public GalleryAlbumCellParts<engine::Text> {
 public:
  engine::Ref<engine::Animator> Animation;
  // Bound by the restaurant cell's view only.
  engine::Ref<engine::Transform> __RedPointDebrisTransform;
  engine::Ref<engine::RectTransform> __RedPointDebrisRectTransform;
  engine::Ref<engine::Animator> __RedPointDebrisAnimator;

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
