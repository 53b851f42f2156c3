/*
 * Declares which layout paths feed which view fields. The constructors receive no layout object,
 * so they can only register the pairs; the lookup comes later. One path may fill several fields,
 * each taking a different component of the same object, and a renamed or moved layout child needs
 * its path changed here.
 */
#include "gallery/ui/GalleryShopPanelViews.h"

#include <string>

namespace Corvane {

namespace {
// The panel's parts sit below a child of this name, not directly under the root.
constexpr const char* kPanel = "GalleryFunctionsListPanel/";
}  // namespace

GalleryFunctionsListPanelView::GalleryFunctionsListPanelView() {
  const std::string scroll = std::string(kPanel) + "BGUI/__ScrollView";
  const std::string close = std::string(kPanel) + "__CloseButton";
  // The empty path stands for the layout's root. Inside the class these names mean the fields,
  // which hide the engine types of the same name.
  BindAt("", RectTransform, Image, Animator, Canvas);
  BindAt(scroll, __ScrollViewTransform, __ScrollViewRectTransform, __ScrollViewImage);
  BindAt(scroll + "/Viewport/__Content", __ContentTransform, __ContentRectTransform);
  BindAt(close, __CloseButtonTransform, __CloseButtonRectTransform, __CloseButtonButton, __CloseButtonImage);
}

GalleryFunctionsListPanelCellView::GalleryFunctionsListPanelCellView() {
  // The cell's paths start at its own root, without a prefix like the panel's.
  const std::string download = "__Spin/__DownloadState";
  BindAt("", RectTransform, Button, Image);
  BindAt("__Spin", __SpinTransform, __SpinRectTransform);
  BindAt("__Spin/TargetShowGroup/__NormalImage", __NormalImageTransform, __NormalImageRectTransform,
         __NormalImageImage);
  BindAt("__Spin/TargetShowGroup/__EnabledImage", __EnabledImageTransform, __EnabledImageRectTransform,
         __EnabledImageImage);
  BindAt("__Spin/TitleGroup/__TitleText", __TitleTextTransform, __TitleTextRectTransform, __TitleTextTextMesh);
  BindAt(download, __DownloadStateTransform, __DownloadStateRectTransform, __DownloadStateButton);
  BindAt(download + "/__ImageProgress", __ImageProgressTransform, __ImageProgressRectTransform, __ImageProgressImage);
  BindAt(download + "/__TextProgress", __TextProgressTransform, __TextProgressRectTransform, __TextProgressTextMesh);
  // Only transforms are bound here; the download area's Button component comes from
  // __DownloadState itself.
  BindAt(download + "/__Button", __ButtonTransform, __ButtonRectTransform);
}

GalleryFunctionInformationView::GalleryFunctionInformationView() {
  const std::string bgui = "GalleryFunctionInformation/BGUI/";
  const std::string buttons = bgui + "InformationGroup/ButtonGroup/";
  // The space in "Scroll View" is part of the child's name and has to match the layout.
  const std::string description =
      bgui + "InformationGroup/TargetInforGroup/Background/Scroll View/Viewport/Content/__DescriptionText";
  Bind("", _img, _anim);
  Bind(bgui + "__TitleText", tf_TitleText, _txt_TitleText);
  Bind(bgui + "__CloseButton", tf_CloseButton, _btn_CloseButton);
  Bind(bgui + "TargetShowGroup/__TargetIconImage", tf_TargetIconImage, _img_TargetIconImage);
  Bind(description, tf_DescriptionText, _txt_DescriptionText);
  Bind(buttons + "__CostButton", tf_CostButton, _btn_CostButton, _img_CostButton);
  // The field names differ from the child's name here; the path alone decides what is bound.
  Bind(buttons + "__CostButton/__ButtonText", tf_btnText, _txt_btnText);
  Bind(buttons + "__CostButton/__NumberText", tf_NumberText, _txt_NumberText);
  Bind(buttons + "__FreeButton", tf_FreeButton, _btn_FreeButton, _img_FreeButton);
}

}  // namespace Corvane
