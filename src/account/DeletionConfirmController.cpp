#include "account/DeletionConfirmController.h"

#include <functional>
#include <memory>
#include <string>

#include "protocol/account.proto.h"
#include "account/AccountManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "world/ClientMgr.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(DeletionConfirmController);

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Account::AccountManager;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Network::API::ErrorCode;

// The requests of one confirmation; the last one to end finishes it, whether
// or not the window is still there.
struct Confirmation {
  int pending = 0;
  bool anyFailed = false;

  static std::function<void(bool)> Track(const std::shared_ptr<Confirmation>& self) {
    ++self->pending;
    return [self](bool failed) {
      self->anyFailed = self->anyFailed || failed;
      if (--self->pending == 0) self->Finish();
    };
  }
  void Finish() const {
    WaitingManager::Instance()->CloseWindow();
    if (!anyFailed) {
      DeletionConfirmController::WipeAndQuit();
      return;
    }
    // The player asked for the deletion: it goes on, after saying that the
    // server may not know yet (it asks again on the next lobby entry).
    NoticeUIData notice;
    notice.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_delete_account_request_failed");
    notice.HasCloseButton = false;
    notice.IsLockSystemBack = true;
    notice.IsHighSortingOrder = true;
    notice.OKCallback = [] { DeletionConfirmController::WipeAndQuit(); };
    NoticeController::OpenCommonConfirmWindow(std::move(notice));
  }
};

void SendDelete(bool yes, std::function<void(bool)> ended) {
  P::CDeleteAccount request;
  request.set_confirm(yes);
  APIManager::Instance()->Send<P::CDeleteAccount, P::SDeleteAccount>(
      request,
      [ended](const P::SDeleteAccount&) {
        if (ended) ended(false);
      },
      [ended](ErrorCode code, const std::string& message, const P::SDeleteAccount*) {
        engine::Debug::LogError("CDeleteAccount erro code = " + P::EnumValueText(code) + " message = " + message);
        if (ended) ended(true);
      });
}

}  // namespace

DeletionConfirmView::DeletionConfirmView() {
  Bind("Root/Button/ConfirmButton", ConfirmButtonButton);
  Bind("Root/Button/CancleButton", CancleButtonButton);
}

bool DeletionConfirmView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

DeletionConfirmController* DeletionConfirmController::Open(bool isAuto) {
  return UIManager::Instance()->OpenWindow<DeletionConfirmController>(DeletionConfirmView::kPath,
                                                                      UIWindowType::Normal, {isAuto});
}

void DeletionConfirmController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), false);
  if (_view.ConfirmButtonButton) _view.ConfirmButtonButton->onClick.Add([this] { OnClickYes(); });
  if (_view.CancleButtonButton) _view.CancleButtonButton->onClick.Add([this] { OnClickNo(); });
}

void DeletionConfirmController::SendConfirm(bool yes) { SendDelete(yes, {}); }

void DeletionConfirmController::OnClickYes() {
  if (confirming_) return;
  confirming_ = true;
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  AccountManager& account = *AccountManager::Instance();
  // An unbinding counts as failed only for an account that is bound (Apple
  // where the platform does not offer it answers false without a request).
  const bool facebookBound = account.HasBindFacebook();
  const bool appleBound = account.HasBindApple();
  auto confirmation = std::make_shared<Confirmation>();
  // Held until every request was sent, so that an answer given at once cannot
  // finish the confirmation early.
  auto sending = Confirmation::Track(confirmation);
  SendDelete(true, Confirmation::Track(confirmation));
  auto facebookEnded = Confirmation::Track(confirmation);
  account.LogoutWithFacebook([facebookEnded, facebookBound](bool ok) { facebookEnded(!ok && facebookBound); });
  auto appleEnded = Confirmation::Track(confirmation);
  account.LogoutWithApple([appleEnded, appleBound](bool ok) { appleEnded(!ok && appleBound); });
  // From now on a refused token (the unbinding's, say) is no login elsewhere.
  if (ClientMgr* client = ClientMgr::Instance()) client->IsDeletionConfirm = true;
  sending(false);
}

void DeletionConfirmController::WipeAndQuit() {
  if (ClientMgr* client = ClientMgr::Instance()) client->IsDeletionConfirm = true;
  CorvaneKit::Storage::StorageManager::Instance()->ClearAll();
  engine::Application::Quit();
}

void DeletionConfirmController::OnClickNo() {
  if (confirming_) return;
  SendConfirm(false);
  CloseWindowWithinUIMgr(true);
}

void DeletionConfirmController::OnCloseClick() {
  if (confirming_) return;
  CloseWindowWithinUIMgr(true);
}

}  // namespace Corvane
