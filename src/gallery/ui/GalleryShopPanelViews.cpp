#include "gallery/ui/GalleryShopPanelViews.h"

#include <string>

namespace Corvane {

namespace {
constexpr const char* kPanel = "GalleryFunctionsListPanel/";
}  // namespace

GalleryFunctionsListPanelView::GalleryFunctionsListPanelView() {
  const std::string scroll = std::string(kPanel) + "BGUI/__ScrollView";
  const std::string close = std::string(kPanel) + "__CloseButton";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind(scroll, __ScrollViewTransform);
  Bind(scroll, __ScrollViewRectTransform);
  Bind(scroll, __ScrollViewImage);
  Bind(scroll + "/Viewport/__Content", __ContentTransform);
  Bind(scroll + "/Viewport/__Content", __ContentRectTransform);
  Bind(close, __CloseButtonTransform);
  Bind(close, __CloseButtonRectTransform);
  Bind(close, __CloseButtonButton);
  Bind(close, __CloseButtonImage);
}

bool GalleryFunctionsListPanelView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryFunctionsListPanelCellView::GalleryFunctionsListPanelCellView() {
  const std::string normal = "__Spin/TargetShowGroup/__NormalImage";
  const std::string enabled = "__Spin/TargetShowGroup/__EnabledImage";
  const std::string title = "__Spin/TitleGroup/__TitleText";
  const std::string download = "__Spin/__DownloadState";
  Bind("", RectTransform);
  Bind("", Button);
  Bind("", Image);
  Bind("__Spin", __SpinTransform);
  Bind("__Spin", __SpinRectTransform);
  Bind(normal, __NormalImageTransform);
  Bind(normal, __NormalImageRectTransform);
  Bind(normal, __NormalImageImage);
  Bind(enabled, __EnabledImageTransform);
  Bind(enabled, __EnabledImageRectTransform);
  Bind(enabled, __EnabledImageImage);
  Bind(title, __TitleTextTransform);
  Bind(title, __TitleTextRectTransform);
  Bind(title, __TitleTextTextMesh);
  Bind(download, __DownloadStateTransform);
  Bind(download, __DownloadStateRectTransform);
  Bind(download, __DownloadStateButton);
  Bind(download + "/__ImageProgress", __ImageProgressTransform);
  Bind(download + "/__ImageProgress", __ImageProgressRectTransform);
  Bind(download + "/__ImageProgress", __ImageProgressImage);
  Bind(download + "/__TextProgress", __TextProgressTransform);
  Bind(download + "/__TextProgress", __TextProgressRectTransform);
  Bind(download + "/__TextProgress", __TextProgressTextMesh);
  Bind(download + "/__Button", __ButtonTransform);
  Bind(download + "/__Button", __ButtonRectTransform);
}

bool GalleryFunctionsListPanelCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

GalleryFunctionInformationView::GalleryFunctionInformationView() {
  const std::string bgui = "GalleryFunctionInformation/BGUI/";
  const std::string buttons = bgui + "InformationGroup/ButtonGroup/";
  const std::string description =
      bgui + "InformationGroup/TargetInforGroup/Background/Scroll View/Viewport/Content/__DescriptionText";
  Bind("", _img, _anim);
  Bind(bgui + "__TitleText", tf_TitleText, _txt_TitleText);
  Bind(bgui + "__CloseButton", tf_CloseButton, _btn_CloseButton);
  Bind(bgui + "TargetShowGroup/__TargetIconImage", tf_TargetIconImage, _img_TargetIconImage);
  Bind(description, tf_DescriptionText, _txt_DescriptionText);
  Bind(buttons + "__CostButton", tf_CostButton, _btn_CostButton, _img_CostButton);
  Bind(buttons + "__CostButton/__ButtonText", tf_btnText, _txt_btnText);
  Bind(buttons + "__CostButton/__NumberText", tf_NumberText, _txt_NumberText);
  Bind(buttons + "__FreeButton", tf_FreeButton, _btn_FreeButton, _img_FreeButton);
}

}  // namespace Corvane
