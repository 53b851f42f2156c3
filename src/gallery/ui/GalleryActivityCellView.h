#pragma once
// The view binding of the gallery list's event-album cell: cover, title, new
// cards, reward progress, completion, red point, lock and download state. The
// cell's controller reads its children only through these fields.
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class GalleryActivityCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GalleryActivity/Main/GalleryActivityCell";
  static constexpr const char* AssetPath4Component = "UI/GalleryActivity/Main/GalleryActivityCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  // The cover, which opens the album.
  engine::Ref<engine::Transform> __ImageTransform;
  engine::Ref<engine::RectTransform> __ImageRectTransform;
  engine::Ref<engine::Button> __ImageButton;
  engine::Ref<engine::Image> __ImageImage;
  engine::Ref<engine::Transform> __TextNameTransform;
  engine::Ref<engine::RectTransform> __TextNameRectTransform;
  engine::Ref<LocalizeText> __TextNameTextMesh;
  engine::Ref<engine::Transform> __NewCardStateTransform;
  engine::Ref<engine::RectTransform> __NewCardStateRectTransform;
  engine::Ref<engine::Transform> __PlusNumberTextTransform;
  engine::Ref<engine::RectTransform> __PlusNumberTextRectTransform;
  engine::Ref<LocalizeText> __PlusNumberTextTextMesh;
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
  engine::Ref<LocalizeText> __RewardProgressTxtTextMesh;
  engine::Ref<engine::Transform> __CompletedStateTransform;
  engine::Ref<engine::RectTransform> __CompletedStateRectTransform;
  engine::Ref<engine::Image> __CompletedStateImage;
  engine::Ref<engine::Transform> __CompletedStateTextTransform;
  engine::Ref<engine::RectTransform> __CompletedStateTextRectTransform;
  engine::Ref<LocalizeText> __CompletedStateTextTextMesh;
  engine::Ref<engine::Transform> __RedPointTransform;
  engine::Ref<engine::RectTransform> __RedPointRectTransform;
  engine::Ref<engine::Animator> __RedPointAnimator;
  engine::Ref<engine::Transform> __LoadingStateGroupTransform;
  engine::Ref<engine::RectTransform> __LoadingStateGroupRectTransform;
  engine::Ref<engine::Transform> __LockStateTransform;
  engine::Ref<engine::RectTransform> __LockStateRectTransform;
  engine::Ref<engine::Image> __LockStateImage;
  engine::Ref<engine::Transform> __DownloadStateTransform;
  engine::Ref<engine::RectTransform> __DownloadStateRectTransform;
  engine::Ref<engine::Button> __DownloadStateButton;
  // The download state's progress fill: a second "__Image", hence the generated suffix.
  engine::Ref<engine::Transform> __ImageTransform_b718c4e5;
  engine::Ref<engine::RectTransform> __ImageRectTransform_b718c4e5;
  engine::Ref<engine::Image> __ImageImage_b718c4e5;
  engine::Ref<engine::Transform> __TextProgressTransform;
  engine::Ref<engine::RectTransform> __TextProgressRectTransform;
  engine::Ref<LocalizeText> __TextProgressTextMesh;
  engine::Ref<engine::Transform> __DownLoadButtonTransform;
  engine::Ref<engine::RectTransform> __DownLoadButtonRectTransform;
  GalleryActivityCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
