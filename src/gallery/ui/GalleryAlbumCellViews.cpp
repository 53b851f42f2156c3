#include "gallery/ui/GalleryAlbumCellViews.h"

#include <string>

namespace Corvane {

GalleryAlbumCellViewBase::GalleryAlbumCellViewBase(bool debrisMark) {
  const std::string reward = "__RewardState";
  const std::string done = "__CompletedState";
  const std::string fresh = "__NewCardState";
  const std::string loading = "__LoadingStateGroup";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animation);
  Bind("__Image", __ImageTransform);
  Bind("__Image", __ImageRectTransform);
  Bind("__Image", __ImageButton);
  Bind("__Image", __ImageImage);
  Bind("__TextName", __TextNameTransform);
  Bind("__TextName", __TextNameRectTransform);
  Bind("__TextName", __TextNameTextMesh);
  Bind(reward, __RewardStateTransform);
  Bind(reward, __RewardStateRectTransform);
  Bind(reward + "/__Slider", __SliderTransform);
  Bind(reward + "/__Slider", __SliderRectTransform);
  Bind(reward + "/__Slider", __SliderSlider);
  Bind(reward + "/__RewardBtn", __RewardBtnTransform);
  Bind(reward + "/__RewardBtn", __RewardBtnRectTransform);
  Bind(reward + "/__RewardBtn", __RewardBtnButton);
  Bind(reward + "/__RewardBtn", __RewardBtnImage);
  Bind(reward + "/__RewardBtn", __RewardBtnAnimator);
  Bind(reward + "/__RewardProgressTxt", __RewardProgressTxtTransform);
  Bind(reward + "/__RewardProgressTxt", __RewardProgressTxtRectTransform);
  Bind(reward + "/__RewardProgressTxt", __RewardProgressTxtTextMesh);
  Bind(done, __CompletedStateTransform);
  Bind(done, __CompletedStateRectTransform);
  Bind(done, __CompletedStateImage);
  Bind(done + "/__CompletedStateText", __CompletedStateTextTransform);
  Bind(done + "/__CompletedStateText", __CompletedStateTextRectTransform);
  Bind(done + "/__CompletedStateText", __CompletedStateTextTextMesh);
  Bind("__RedPoint", __RedPointTransform);
  Bind("__RedPoint", __RedPointRectTransform);
  Bind("__RedPoint", __RedPointAnimator);
  if (debrisMark) {
    Bind("__RedPointDebris", __RedPointDebrisTransform);
    Bind("__RedPointDebris", __RedPointDebrisRectTransform);
    Bind("__RedPointDebris", __RedPointDebrisAnimator);
  }
  Bind(fresh, __NewCardStateTransform);
  Bind(fresh, __NewCardStateRectTransform);
  Bind(fresh + "/__PlusNumberText", __PlusNumberTextTransform);
  Bind(fresh + "/__PlusNumberText", __PlusNumberTextRectTransform);
  Bind(fresh + "/__PlusNumberText", __PlusNumberTextTextMesh);
  Bind(loading, __LoadingStateGroupTransform);
  Bind(loading, __LoadingStateGroupRectTransform);
  Bind(loading + "/__LockState", __LockStateTransform);
  Bind(loading + "/__LockState", __LockStateRectTransform);
  Bind(loading + "/__LockState", __LockStateImage);
  Bind(loading + "/__DownloadState", __DownloadStateTransform);
  Bind(loading + "/__DownloadState", __DownloadStateRectTransform);
  Bind(loading + "/__DownloadState", __DownloadStateButton);
}

bool GalleryAlbumCellViewBase::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
