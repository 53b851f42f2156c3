/*
 * Opens two pop-up help pages and wires their taps. The first binds its view and its two click
 * listeners when it wakes, then picks one of two footers on opening, by whether the gallery icon
 * should show. The second has no view and no footer, just a click on its root.
 */
#include "gallery/ui/GalleryHelpWindows.h"

#include <string>

#include "app/CommonUtilsUiRoot.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace Corvane {

GalleryHelpView::GalleryHelpView() {
  const std::string footer = "GalleryHelp/BottomGroup/";
  BindAt("", Button);
  BindAt(footer + "__TapToContinueState", __TapToContinueStateTransform);
  BindAt(footer + "__GoToState", __GoToStateTransform);
  BindAt(footer + "__GoToState/GoToButton", GoToButtonButton);
}

GalleryHelpController* GalleryHelpController::Open() {
  return UIManager::Instance()->OpenWindow<GalleryHelpController>(kPath, UIWindowType::PopupTip);
}

void GalleryHelpController::PrivateAwake() {
  _view.FindChildren(transform());
  // The listeners capture a checked reference instead of this, so a tap that arrives once the
  // window is gone does nothing.
  engine::Ref<GalleryHelpController> self(this);
  if (auto* button = _view.Button.Get())
    ::CommonUtils::AddClickListener(button, [self] {
      if (auto* w = self.Get()) w->Close();
    });
  if (auto* button = _view.GoToButtonButton.Get())
    ::CommonUtils::AddClickListener(button, [self] {
      if (auto* w = self.Get()) w->CloseAndToCardStore();
    });
}

void GalleryHelpController::OnOpenWindow(const Args&) {
  const bool open = GalleryModelManager::Instance()->ShouldShowIcon();
  // The footers exclude each other: when open is true the go-to group shows, otherwise the
  // tap-to-continue group does.
  if (auto* t = _view.__GoToStateTransform.Get()) t->gameObject()->SetActive(open);
  if (auto* t = _view.__TapToContinueStateTransform.Get()) t->gameObject()->SetActive(!open);
}

void GalleryHelpController::Close() { CloseWindowWithinUIMgr(true, false); }

void GalleryHelpController::CloseAndToCardStore() {
  // Nothing after this reads a member, so the shop still opens if closing ends this window.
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
