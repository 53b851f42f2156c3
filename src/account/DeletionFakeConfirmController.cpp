/*
 * Runs the first window of an account deletion, where both buttons close the window and only the
 * confirming one also sends a support question. Nothing here touches the save or the account;
 * SendWantDelete hands the request to ContactUsModel and keeps no state.
 */
#include "account/DeletionFakeConfirmController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/ContactUsModel.h"
#include "ui/UIManager.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(DeletionFakeConfirmController);

DeletionFakeConfirmView::DeletionFakeConfirmView() {
  Bind("Root/Button/ConfirmButton", ConfirmButtonButton);
  Bind("Root/Button/CancleButton", CancleButtonButton);
}

bool DeletionFakeConfirmView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

DeletionFakeConfirmController* DeletionFakeConfirmController::Open(bool isAuto) {
  // The flag travels as the window's only argument, and this class does not read it.
  return UIManager::Instance()->OpenWindow<DeletionFakeConfirmController>(DeletionFakeConfirmView::kPath,
                                                                          UIWindowType::Normal, {isAuto});
}

void DeletionFakeConfirmController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), false);
  if (_view.ConfirmButtonButton) _view.ConfirmButtonButton->onClick.Add([this] { OnClickYes(); });
  if (_view.CancleButtonButton) _view.CancleButtonButton->onClick.Add([this] { OnClickNo(); });
}

void DeletionFakeConfirmController::OnClickYes() {
  // Closing first is fine because SendWantDelete is static and uses no member of the window.
  CloseWindowWithinUIMgr(true);
  SendWantDelete();
}

// The reply's id is looked up in the support questions; a successor is shown
// by the contact-us window ("FAQ_QUESTION_SERVER_BACK"), an unknown id ends here.
void DeletionFakeConfirmController::SendWantDelete() {
  // The second argument is fixed at "en", whatever language the game is shown in.
  ContactUsModel::Instance()->AutoSendFaq(kDeletionQuestionId, "en");
}

void DeletionFakeConfirmController::OnClickNo() { CloseWindowWithinUIMgr(true); }

void DeletionFakeConfirmController::OnCloseClick() { CloseWindowWithinUIMgr(true); }

}  // namespace Corvane
