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

// The lookups run through the shared binding machinery; the view itself keeps
// no base, so the pop-up's controller sees only the fields.
class GalleryFunctionInformationView::Lookups : public CodeGenView {
 public:
  using CodeGenView::Bind;
  bool FindChildren(engine::Transform* root, bool resetPosition) override { return BindAll(root, resetPosition); }
};

GalleryFunctionInformationView::GalleryFunctionInformationView() : lookups_(std::make_unique<Lookups>()) {
  const std::string bgui = "GalleryFunctionInformation/BGUI/";
  const std::string buttons = bgui + "InformationGroup/ButtonGroup/";
  const std::string description =
      bgui + "InformationGroup/TargetInforGroup/Background/Scroll View/Viewport/Content/__DescriptionText";
  Lookups& l = *lookups_;
  l.Bind("", _img);
  l.Bind("", _anim);
  l.Bind(bgui + "__TitleText", tf_TitleText);
  l.Bind(bgui + "__TitleText", _txt_TitleText);
  l.Bind(bgui + "__CloseButton", tf_CloseButton);
  l.Bind(bgui + "__CloseButton", _btn_CloseButton);
  l.Bind(bgui + "TargetShowGroup/__TargetIconImage", tf_TargetIconImage);
  l.Bind(bgui + "TargetShowGroup/__TargetIconImage", _img_TargetIconImage);
  l.Bind(description, tf_DescriptionText);
  l.Bind(description, _txt_DescriptionText);
  l.Bind(buttons + "__CostButton", tf_CostButton);
  l.Bind(buttons + "__CostButton", _btn_CostButton);
  l.Bind(buttons + "__CostButton", _img_CostButton);
  l.Bind(buttons + "__CostButton/__ButtonText", tf_btnText);
  l.Bind(buttons + "__CostButton/__ButtonText", _txt_btnText);
  l.Bind(buttons + "__CostButton/__NumberText", tf_NumberText);
  l.Bind(buttons + "__CostButton/__NumberText", _txt_NumberText);
  l.Bind(buttons + "__FreeButton", tf_FreeButton);
  l.Bind(buttons + "__FreeButton", _btn_FreeButton);
  l.Bind(buttons + "__FreeButton", _img_FreeButton);
}

GalleryFunctionInformationView::~GalleryFunctionInformationView() = default;

bool GalleryFunctionInformationView::FindChildren(engine::Transform* root) { return lookups_->FindChildren(root, true); }

const std::vector<std::string>& GalleryFunctionInformationView::BoundPaths() const { return lookups_->BoundPaths(); }

const std::vector<std::string>& GalleryFunctionInformationView::MissingPaths() const {
  return lookups_->MissingPaths();
}

}  // namespace Corvane
