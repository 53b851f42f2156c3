#include "gallery/ui/GalleryHelpWindows.h"

#include "engine/Transform.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {
constexpr const char* kTapToContinue = "GalleryHelp/BottomGroup/__TapToContinueState";
constexpr const char* kGoTo = "GalleryHelp/BottomGroup/__GoToState";
constexpr const char* kGoToButton = "GalleryHelp/BottomGroup/__GoToState/GoToButton";
}  // namespace

GalleryHelpController* GalleryHelpController::Open() {
  return UIManager::Instance()->OpenWindow<GalleryHelpController>(kPath, UIWindowType::PopupTip);
}

void GalleryHelpController::PrivateAwake() {
  transform()->SetLocalPosition({0, 0, 0});
  engine::Ref<GalleryHelpController> self(this);
  GalleryUi::OnClick(transform(), "", [self] {
    if (auto* w = self.Get()) w->Close();
  });
  GalleryUi::OnClick(transform(), kGoToButton, [self] {
    if (auto* w = self.Get()) w->CloseAndToCardStore();
  });
}

void GalleryHelpController::OnOpenWindow(const Args&) {
  const bool open = GalleryModelManager::Instance()->ShouldShowIcon();
  GalleryUi::SetActive(transform(), kGoTo, open);
  GalleryUi::SetActive(transform(), kTapToContinue, !open);
}

void GalleryHelpController::Close() { CloseWindowWithinUIMgr(true, false); }

void GalleryHelpController::CloseAndToCardStore() {
  Close();
  GalleryUtils::OpengGalleryFunctionListPanel(-1, ClientMgr::Instance()->CurrWorldId, false);
}

GalleryDebrisHelpController* GalleryDebrisHelpController::Open() {
  return UIManager::Instance()->OpenWindow<GalleryDebrisHelpController>(kPath, UIWindowType::PopupTip);
}

void GalleryDebrisHelpController::PrivateAwake() {
  engine::Ref<GalleryDebrisHelpController> self(this);
  GalleryUi::OnClick(transform(), "", [self] {
    if (auto* w = self.Get()) w->Close();
  });
}

void GalleryDebrisHelpController::Close() { CloseWindowWithinUIMgr(true, false); }

}  // namespace Corvane
