/*
 * Links an e-mail address to the account and unlinks it, one server request at a time. Each step
 * checks its input, sets busy_, opens the waiting window and calls AccountManager; the answer
 * closes the waiting window, clears busy_ and writes the status line. Whether an address is bound
 * is not kept here: Refresh reads it from the save record each time. Answers can arrive after the
 * window is gone, so the callbacks hold a Ref and test it before touching the window.
 */
#include "account/EmailBindController.h"

#include <memory>
#include <string>

#include "account/AccountManager.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"
#include "protocol/Protocol.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(EmailBindController);

namespace {

using CorvaneKit::Account::AccountManager;
namespace Protocol = CorvaneKit::Network::API::Protocol;
constexpr const char* kClick = "sfx_button_s";

// Keys given here carry the "&key." prefix, while the GetLocalizedStringWithFormat calls in this
// file pass theirs without it.
std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

void SetShown(engine::GameObject* go, bool shown) {
  if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// An empty result means unbound, and it is also the answer while the common storage is not loaded.
std::string BoundAddress() {
  using CorvaneKit::Storage::StorageCommon;
  const StorageCommon* common = CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCommon>();
  return common ? common->Email() : std::string();
}

void AnnounceBindingChange() {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("LOGIN_STATE_CHANGED"));
}

}  // namespace

EmailBindView::EmailBindView() {
  Bind("Root", Root);
  Bind("Root/TitleGroup/close", closeButton);
  Bind("Root/BindGroup", BindGroup);
  Bind("Root/BindGroup/AddressInput", AddressInput);
  Bind("Root/BindGroup/SendButton", SendButton);
  Bind("Root/BindGroup/CodeInput", CodeInput);
  Bind("Root/BindGroup/BindButton", BindButton);
  Bind("Root/BoundGroup", BoundGroup);
  Bind("Root/BoundGroup/AddressText", AddressText);
  Bind("Root/BoundGroup/UnbindButton", UnbindButton);
  Bind("Root/StatusText", StatusText);
}

bool EmailBindView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

EmailBindController* EmailBindController::Open() {
  return UIManager::Instance()->OpenWindow<EmailBindController>(EmailBindView::kPath, UIWindowType::PopupTip);
}

void EmailBindController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), false);
  // The listeners look the window up through the Ref at each click, so a click after its
  // destruction does nothing.
  engine::Ref<EmailBindController> self(this);
  auto bind = [self](engine::Button* button, void (EmailBindController::*handler)()) {
    if (button)
      button->onClick.Add([self, handler] {
        if (EmailBindController* w = self.Get()) (w->*handler)();
      });
  };
  bind(_view.closeButton.Get(), &EmailBindController::CloseStep);
  bind(_view.SendButton.Get(), &EmailBindController::OnClickSend);
  bind(_view.BindButton.Get(), &EmailBindController::OnClickBind);
  bind(_view.UnbindButton.Get(), &EmailBindController::OnClickUnbind);
}

void EmailBindController::OnOpenWindow(const Args&) {
  // Without this reset, an instance opened again after a close would ignore its close button. A
  // request still out keeps busy_ set until its answer.
  closing_ = false;
  if (_view.Root) CommonUtils::TweenOpen(_view.Root->transform());
  SetStatus({});
  Refresh();
}

// Exactly one of the two groups is shown, chosen by whether the address is empty. The address text
// is written only when there is one to show.
void EmailBindController::Refresh() {
  const std::string bound = BoundAddress();
  SetShown(_view.BindGroup.Get(), bound.empty());
  SetShown(_view.BoundGroup.Get(), !bound.empty());
  if (_view.AddressText && !bound.empty())
    _view.AddressText->SetText(LocalizationManager::Instance().GetLocalizedStringWithFormat(
        "UI_email_bind_bound", bound));
}

void EmailBindController::SetStatus(const std::string& text) {
  if (_view.StatusText) _view.StatusText->SetText(text);
}

std::string EmailBindController::Status() const { return _view.StatusText ? _view.StatusText->text() : std::string(); }

std::string EmailBindController::Address() const {
  return _view.AddressInput ? Trimmed(_view.AddressInput->text()) : std::string();
}

// Codes without a case of their own, 0 included, end in the general failure text.
std::string EmailBindController::FailureText(int errorCode) {
  switch (errorCode) {
    case Protocol::EMAIL_ALREADY_BINDED_ERROR: return Localized("&key.UI_email_bind_error_taken");
    case Protocol::EMAIL_FORMAT_ERROR: return Localized("&key.UI_email_bind_error_format");
    case Protocol::EMAIL_VERIFY_ERROR: return Localized("&key.UI_email_bind_error_code");
    case Protocol::EMAIL_COUNT_ERROR: return Localized("&key.UI_email_bind_error_count");
    default: return Localized("&key.UI_email_bind_error_failed");
  }
}

void EmailBindController::OnClickSend() {
  // The flag is shared by sending, binding and unbinding, so while one request is out the other
  // two buttons do nothing either.
  if (busy_) return;
  AudioManager::PlaySound(kClick);
  const std::string address = Address();
  if (address.empty()) {
    SetStatus(Localized("&key.UI_email_bind_need_address"));
    return;
  }
  // Set only after the input check, since an early return would otherwise leave the buttons
  // blocked, and before the request, so that an answer given at once still finds it set and clears
  // it.
  busy_ = true;
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  engine::Ref<EmailBindController> self(this);
  AccountManager::Instance()->EmailAccountC2SSendAddress(address, [self, address](bool sent, int code) {
    // The waiting window is separate from this one and has to go even when this window no longer
    // exists, hence its place before the check.
    WaitingManager::Instance()->CloseWindow();
    EmailBindController* w = self.Get();
    if (!w) return;
    w->busy_ = false;
    w->SetStatus(sent ? LocalizationManager::Instance().GetLocalizedStringWithFormat("UI_email_bind_code_sent",
                                                                                      address)
                      : FailureText(code));
  });
}

void EmailBindController::OnClickBind() {
  if (busy_) return;
  AudioManager::PlaySound(kClick);
  // The address is read again from the input field, so the code is sent with what stands there
  // now, which may differ from the address the code was sent to.
  const std::string address = Address();
  const std::string code = _view.CodeInput ? Trimmed(_view.CodeInput->text()) : std::string();
  if (address.empty()) {
    SetStatus(Localized("&key.UI_email_bind_need_address"));
    return;
  }
  if (code.empty()) {
    SetStatus(Localized("&key.UI_email_bind_need_code"));
    return;
  }
  busy_ = true;
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  engine::Ref<EmailBindController> self(this);
  AccountManager::Instance()->EmailAccountBindEmailVerify(address, code, [self](bool bound, int error) {
    WaitingManager::Instance()->CloseWindow();
    // The server took the address once the save record holds it, even when
    // the profile step after it failed.
    const bool linked = bound || AccountManager::Instance()->HasBindEmail();
    // Announced before the window check, so listeners hear of the new binding even if the player
    // has closed this window meanwhile.
    if (linked) AnnounceBindingChange();
    EmailBindController* w = self.Get();
    if (!w) return;
    w->busy_ = false;
    // A used code is cleared, while a refused one stays in the field to be corrected.
    if (linked && w->_view.CodeInput) w->_view.CodeInput->SetText({});
    // Refresh may swap the groups; the status text sits directly under the root, outside both, so
    // the message stays visible after the swap.
    w->Refresh();
    w->SetStatus(linked ? Localized("&key.UI_email_bind_done") : FailureText(error));
  });
}

void EmailBindController::OnClickUnbind() {
  if (busy_ || !AccountManager::Instance()->HasBindEmail()) return;
  AudioManager::PlaySound(kClick);
  busy_ = true;
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  engine::Ref<EmailBindController> self(this);
  AccountManager::Instance()->LogoutWithEmailAccount([self](bool unbound) {
    WaitingManager::Instance()->CloseWindow();
    if (unbound) AnnounceBindingChange();
    EmailBindController* w = self.Get();
    if (!w) return;
    w->busy_ = false;
    w->Refresh();
    // This answer carries no error code, so 0 selects the general failure text.
    w->SetStatus(unbound ? Localized("&key.UI_email_bind_unbound") : FailureText(0));
  });
}

// Does not wait for busy_: the window may close with a request out, and the answer then finds the
// Ref empty. closing_ keeps a second click from starting the closing animation again.
void EmailBindController::CloseStep() {
  if (closing_) return;
  closing_ = true;
  engine::Ref<EmailBindController> self(this);
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(true);
  };
  // With a root object the close is handed to the animation as its callback; without one it
  // happens at once.
  if (_view.Root) CommonUtils::TweenClose(_view.Root->transform(), close);
  else close();
}

}  // namespace Corvane
