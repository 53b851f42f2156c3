#pragma once
// The view bindings of the gallery shop panel, of one of its tabs and of the
// shop item's information pop-up: each finds its layout's children by fixed
// paths and keeps their components; the controllers read only these fields. A
// path the layout lacks is logged with the layout and the path, and its
// fields stay empty.
#include <memory>
#include <string>
#include <vector>

#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/ui/GalleryViewBinding.h"

namespace Corvane {

// The panel window: its row of tabs and its close button.
class GalleryFunctionsListPanelView : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryFunctionsListPanel";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryFunctionsListPanel";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> __ScrollViewTransform;
  engine::Ref<engine::RectTransform> __ScrollViewRectTransform;
  engine::Ref<engine::Image> __ScrollViewImage;
  engine::Ref<engine::Transform> __ContentTransform;
  engine::Ref<engine::RectTransform> __ContentRectTransform;
  engine::Ref<engine::Transform> __CloseButtonTransform;
  engine::Ref<engine::RectTransform> __CloseButtonRectTransform;
  engine::Ref<engine::Button> __CloseButtonButton;
  engine::Ref<engine::Image> __CloseButtonImage;
  GalleryFunctionsListPanelView();
};

// One tab: its icons, title and download state.
class GalleryFunctionsListPanelCellView : public GalleryCodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Gallery/GalleryFunctionsListPanelCell";
  static constexpr const char* AssetPath4Component = "UI/Gallery/GalleryFunctionsListPanelCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Transform> __SpinTransform;
  engine::Ref<engine::RectTransform> __SpinRectTransform;
  engine::Ref<engine::Transform> __NormalImageTransform;
  engine::Ref<engine::RectTransform> __NormalImageRectTransform;
  engine::Ref<engine::Image> __NormalImageImage;
  engine::Ref<engine::Transform> __EnabledImageTransform;
  engine::Ref<engine::RectTransform> __EnabledImageRectTransform;
  engine::Ref<engine::Image> __EnabledImageImage;
  engine::Ref<engine::Transform> __TitleTextTransform;
  engine::Ref<engine::RectTransform> __TitleTextRectTransform;
  engine::Ref<LocalizeText> __TitleTextTextMesh;
  engine::Ref<engine::Transform> __DownloadStateTransform;
  engine::Ref<engine::RectTransform> __DownloadStateRectTransform;
  engine::Ref<engine::Button> __DownloadStateButton;
  engine::Ref<engine::Transform> __ImageProgressTransform;
  engine::Ref<engine::RectTransform> __ImageProgressRectTransform;
  engine::Ref<engine::Image> __ImageProgressImage;
  engine::Ref<engine::Transform> __TextProgressTransform;
  engine::Ref<engine::RectTransform> __TextProgressRectTransform;
  engine::Ref<LocalizeText> __TextProgressTextMesh;
  engine::Ref<engine::Transform> __ButtonTransform;
  engine::Ref<engine::RectTransform> __ButtonRectTransform;
  GalleryFunctionsListPanelCellView();
};

// The item information pop-up "Gallery/GalleryFunctionInformation": title,
// close button, picture, description, and the cost and free buttons. A plain
// binding: no asset paths; binding always moves the root to its local zero
// first.
class GalleryFunctionInformationView : public GalleryPlainView {
 public:
  engine::Ref<engine::Image> _img;
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::Transform> tf_TitleText;
  engine::Ref<LocalizeText> _txt_TitleText;
  engine::Ref<engine::Transform> tf_CloseButton;
  engine::Ref<engine::Button> _btn_CloseButton;
  engine::Ref<engine::Transform> tf_TargetIconImage;
  engine::Ref<engine::Image> _img_TargetIconImage;
  engine::Ref<engine::Transform> tf_DescriptionText;
  engine::Ref<LocalizeText> _txt_DescriptionText;
  engine::Ref<engine::Transform> tf_CostButton;
  engine::Ref<engine::Button> _btn_CostButton;
  engine::Ref<engine::Image> _img_CostButton;
  engine::Ref<engine::Transform> tf_btnText;
  engine::Ref<LocalizeText> _txt_btnText;
  engine::Ref<engine::Transform> tf_NumberText;
  engine::Ref<LocalizeText> _txt_NumberText;
  engine::Ref<engine::Transform> tf_FreeButton;
  engine::Ref<engine::Button> _btn_FreeButton;
  engine::Ref<engine::Image> _img_FreeButton;

  GalleryFunctionInformationView();
};

}  // namespace Corvane
