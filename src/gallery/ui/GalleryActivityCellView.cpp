#include "gallery/ui/GalleryActivityCellView.h"

#include <string>

namespace Corvane {

GalleryActivityCellView::GalleryActivityCellView() {
  const std::string plus = "__NewCardState/__PlusNumberText";
  const std::string slider = "__RewardState/__Slider";
  const std::string reward = "__RewardState/__RewardBtn";
  const std::string progress = "__RewardState/__RewardProgressTxt";
  const std::string completed = "__CompletedState/__CompletedStateText";
  const std::string lock = "__LoadingStateGroup/__LockState";
  const std::string download = "__LoadingStateGroup/__DownloadState";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("__Image", __ImageTransform);
  Bind("__Image", __ImageRectTransform);
  Bind("__Image", __ImageButton);
  Bind("__Image", __ImageImage);
  Bind("__TextName", __TextNameTransform);
  Bind("__TextName", __TextNameRectTransform);
  Bind("__TextName", __TextNameTextMesh);
  Bind("__NewCardState", __NewCardStateTransform);
  Bind("__NewCardState", __NewCardStateRectTransform);
  Bind(plus, __PlusNumberTextTransform);
  Bind(plus, __PlusNumberTextRectTransform);
  Bind(plus, __PlusNumberTextTextMesh);
  Bind("__RewardState", __RewardStateTransform);
  Bind("__RewardState", __RewardStateRectTransform);
  Bind(slider, __SliderTransform);
  Bind(slider, __SliderRectTransform);
  Bind(slider, __SliderSlider);
  Bind(reward, __RewardBtnTransform);
  Bind(reward, __RewardBtnRectTransform);
  Bind(reward, __RewardBtnButton);
  Bind(reward, __RewardBtnImage);
  Bind(reward, __RewardBtnAnimator);
  Bind(progress, __RewardProgressTxtTransform);
  Bind(progress, __RewardProgressTxtRectTransform);
  Bind(progress, __RewardProgressTxtTextMesh);
  Bind("__CompletedState", __CompletedStateTransform);
  Bind("__CompletedState", __CompletedStateRectTransform);
  Bind("__CompletedState", __CompletedStateImage);
  Bind(completed, __CompletedStateTextTransform);
  Bind(completed, __CompletedStateTextRectTransform);
  Bind(completed, __CompletedStateTextTextMesh);
  Bind("__RedPoint", __RedPointTransform);
  Bind("__RedPoint", __RedPointRectTransform);
  Bind("__RedPoint", __RedPointAnimator);
  Bind("__LoadingStateGroup", __LoadingStateGroupTransform);
  Bind("__LoadingStateGroup", __LoadingStateGroupRectTransform);
  Bind(lock, __LockStateTransform);
  Bind(lock, __LockStateRectTransform);
  Bind(lock, __LockStateImage);
  Bind(download, __DownloadStateTransform);
  Bind(download, __DownloadStateRectTransform);
  Bind(download, __DownloadStateButton);
  Bind(download + "/__Image", __ImageTransform_b718c4e5);
  Bind(download + "/__Image", __ImageRectTransform_b718c4e5);
  Bind(download + "/__Image", __ImageImage_b718c4e5);
  Bind(download + "/__TextProgress", __TextProgressTransform);
  Bind(download + "/__TextProgress", __TextProgressRectTransform);
  Bind(download + "/__TextProgress", __TextProgressTextMesh);
  Bind(download + "/__DownLoadButton", __DownLoadButtonTransform);
  Bind(download + "/__DownLoadButton", __DownLoadButtonRectTransform);
}

bool GalleryActivityCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
