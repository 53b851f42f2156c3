/*
 * Drives the two sign-in buttons of one window for two situations. After Open, the caller picks
 * the mode with InitFromLogin or InitInGame, and each click handler branches on it. Both modes go
 * through AccountManager's BindFacebook or BindApple; they differ in what follows success, since
 * login continues into the game while binding closes this window. Each flow opens the waiting
 * window before the request, and the callbacks close it. The callbacks hold a Ref to the window
 * and test it, because an answer can arrive after the window is gone.
 */
#include "account/AppleLoginController.h"

#include <memory>
#include <string>

#include "account/AccountManager.h"
#include "account/LoginController.h"
#include "account/social/AppleLoginManager.h"
#include "account/social/FBModel.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "config/PlayerPropertiesManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "plugins/adaptra/IDataStatProvider.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(AppleLoginController);

namespace {

using CorvaneKit::Account::AccountManager;
using RM9 = RMBI::BiEventRM9;

void ShowFailure(const char* key) {
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString(key);
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

void ClearFirstBindPop() {
  FBModel* model = FBModel::Instance();
  if (model->IsFirstBindPop) model->IsFirstBindPop = false;
}

void InitPlayerProperties() { CorvaneKit::Network::PlayerProperties::PlayerPropertiesManager::Instance()->Init(); }

}  // namespace

// These paths must match the prefab's hierarchy. They are only registered here; the objects are
// looked up when FindChildren runs BindAll on the window's root.
AppleLoginView::AppleLoginView() {
  Bind("Root", Root);
  Bind("Root/TitleGroup/close", closeButton);
  Bind("Root/ButtonGroup/AppleButton", AppleButtonButton);
  Bind("Root/ButtonGroup/FBButton", FBButtonButton);
}

bool AppleLoginView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

// The result can be null, and it has no mode yet: call InitFromLogin or InitInGame on it before
// the player can press a button.
AppleLoginController* AppleLoginController::Open() {
  return UIManager::Instance()->OpenWindow<AppleLoginController>(AppleLoginView::kPath, UIWindowType::PopupTip);
}

// Handlers are attached here rather than in OnOpenWindow, so opening the same instance again does
// not stack a second one on a button. A button missing from the prefab is skipped.
void AppleLoginController::PrivateAwake() {
  _view.FindChildren(gameObject()->transform(), false);
  if (_view.closeButton) _view.closeButton->onClick.Add([this] { CloseStep(); });
  if (_view.FBButtonButton) _view.FBButtonButton->onClick.Add([this] { OnClickFacebook(); });
  if (_view.AppleButtonButton) _view.AppleButtonButton->onClick.Add([this] { OnClickApple(); });
}

void AppleLoginController::OnOpenWindow(const Args&) {
  // Without this reset, a window instance that was closed and opened again would ignore its close
  // button.
  closing_ = false;
  if (_view.Root) CommonUtils::TweenOpen(_view.Root->transform());
  RefreshButtons();
}

void AppleLoginController::RefreshButtons() {
  if (_view.FBButtonButton)
    _view.FBButtonButton->gameObject()->SetActive(!AccountManager::Instance()->HasBindFacebook());
  if (_view.AppleButtonButton)
    _view.AppleButtonButton->gameObject()->SetActive(
        CorvaneKit::Account::AppleLoginManager::Instance()->CanShowAppleLogin());
}

// Reached from the close button and from a successful binding. The flag is set first, so a second
// call during the tween neither reports the close event twice nor starts another tween. A binding
// that succeeds while the window is already closing therefore changes nothing here.
void AppleLoginController::CloseStep() {
  if (closing_) return;
  closing_ = true;
  RMBI::SendGameEvent(_closeEvent);
  // The tween ends later, when the window may already be destroyed, so the closure keeps a
  // testable Ref instead of a bare pointer.
  engine::Ref<AppleLoginController> self(this);
  auto close = [self] {
    if (self) self->CloseWindowWithinUIMgr(true);
  };
  if (_view.Root) CommonUtils::TweenClose(_view.Root->transform(), close);
  else close();
}

void AppleLoginController::InitFromLogin() {
  mode_ = Mode::Login;
  RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_SAVE_PROGRESS);
  _closeEvent = RM9::GAME_EVENT_LOGIN_SAVE_PROGRESS_CLOSE;
}

// The close event has to be switched together with the mode: its initial value is the login one,
// which would otherwise be reported for a window opened from the settings.
void AppleLoginController::InitInGame() {
  mode_ = Mode::Binding;
  RMBI::SendGameEvent(RM9::GAME_EVENT_SETTING_SAVE_PROGRESS);
  _closeEvent = RM9::GAME_EVENT_SETTING_SAVE_PROGRESS_CLOSE;
}

// Sent by the two login flows, not by the binding ones. Without a statistics provider the event is
// dropped.
void AppleLoginController::SendLoginEvent() {
  if (auto* stats = Adaptra::SDK::GetInstance().dataProvider()) stats->TrackEvent("social_login", 0, "{}");
}

// Last step of both login flows. The binding flows refresh only the player properties, without
// asking for a new store test.
void AppleLoginController::ActionAfterLogin() {
  InitPlayerProperties();
  StoreUIModel::Instance()->TryGetNewStoreTest();
}

void AppleLoginController::OnClickFacebook() {
  switch (mode_) {
    case Mode::Login: FacebookLogin(); break;
    case Mode::Binding: FacebookBinding(); break;
    case Mode::None: engine::Debug::LogWarning("AppleLogin: the window was opened without a mode"); break;
  }
}

void AppleLoginController::OnClickApple() {
  switch (mode_) {
    case Mode::Login: AppleLogin(); break;
    case Mode::Binding: AppleBinding(); break;
    case Mode::None: engine::Debug::LogWarning("AppleLogin: the window was opened without a mode"); break;
  }
}

// Logs in through BindFacebook, which signs in with the Facebook account while the player is
// logged out and reports true at once when one is already bound.
void AppleLoginController::FacebookLogin() {
  // Opened before the request because the callback may run immediately; opened afterwards, the
  // waiting window would stay up with nothing left to close it.
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_FACEBOOK_START, "login");
  engine::Ref<AppleLoginController> self(this);
  AccountManager::Instance()->BindFacebook([self](bool ok) {
    WaitingManager::Instance()->CloseWindow();
    if (!ok) {
      RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_FACEBOOK_FAILURE, "login");
      ShowFailure("&key.UI_bind_fb_fail_authen_error_text");
      return;
    }
    SendLoginEvent();
    RMBI::SendGameEvent(RM9::GAME_EVENT_ENTER_GAME_LOADING_START);
    RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_FACEBOOK_FINISH, "login");
    // Only this step needs the window. The rest works through singletons and static functions, so
    // the player still enters the game if the window has gone meanwhile.
    if (self && self->_view.FBButtonButton) self->_view.FBButtonButton->gameObject()->SetActive(false);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("LOGIN_STATE_CHANGED"));
    LoginController::ContinueIntoGame(false);
    ActionAfterLogin();
  });
}

void AppleLoginController::AppleLogin() {
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_APPLE_START, "login");
  engine::Ref<AppleLoginController> self(this);
  AccountManager::Instance()->BindApple(
      [self](bool ok) {
        WaitingManager::Instance()->CloseWindow();
        if (!ok) {
          RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "login");
          ShowFailure("&key.UI_Apple_accesstoken_ru_pwchange_text");
          return;
        }
        SendLoginEvent();
        RMBI::SendGameEvent(RM9::GAME_EVENT_ENTER_GAME_LOADING_START);
        RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_APPLE_FINISH, "login");
        if (self && self->_view.AppleButtonButton) self->_view.AppleButtonButton->gameObject()->SetActive(false);
        EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("LOGIN_STATE_CHANGED"));
        LoginController::ContinueIntoGame(false);
        ActionAfterLogin();
      },
      [] {
        // A cancelled sign-in runs this callback instead of the first, so the waiting window has
        // to be closed here too. It is reported as a failure, but no notice is shown.
        WaitingManager::Instance()->CloseWindow();
        RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "login");
      });
}

void AppleLoginController::FacebookBinding() {
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_FACEBOOK_START, "setting");
  AdLogicManager::Instance()->specialOrder(true);
  engine::Ref<AppleLoginController> self(this);
  AccountManager::Instance()->BindFacebook([self](bool ok) {
    WaitingManager::Instance()->CloseWindow();
    // Runs before the result is checked, so a failed attempt clears the first-bind flag as well.
    ClearFirstBindPop();
    if (!ok) {
      RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_FACEBOOK_FAILURE, "setting");
      ShowFailure("&key.UI_bind_fb_fail_authen_error_text");
      return;
    }
    // CloseStep sends the settings close event at once, so that event precedes the finish event
    // below.
    if (self) self->CloseStep();
    RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_FACEBOOK_FINISH, "setting");
    // Takes the Facebook entry off the main screen's activity buttons, whether or not this window
    // still exists.
    EventDispatcher::Instance()->DispatchEvent(
        std::make_shared<RemoveButtonFromActivityListEvent>(
            static_cast<int>(MainUIActivityButtonListController::ButtonType::Facebook)));
    InitPlayerProperties();
  });
}

// Same request as AppleLogin, but the player is already in the game: success closes the window and
// refreshes the player properties, with no login event and no ContinueIntoGame.
void AppleLoginController::AppleBinding() {
  WaitingManager::Instance()->OpenWindow(kWaitingTimeOut, 0);
  RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_APPLE_START, "setting");
  AdLogicManager::Instance()->specialOrder(true);
  engine::Ref<AppleLoginController> self(this);
  AccountManager::Instance()->BindApple(
      [self](bool ok) {
        WaitingManager::Instance()->CloseWindow();
        if (!ok) {
          RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "setting");
          ShowFailure("&key.UI_bind_Apple_fail_authen_error_text");
          return;
        }
        if (self) self->CloseStep();
        RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_APPLE_FINISH, "setting");
        InitPlayerProperties();
      },
      [] {
        WaitingManager::Instance()->CloseWindow();
        RMBI::SendGameEvent(RM9::GAME_EVENT_LOGIN_APPLE_FAILURE, "setting");
      });
}

}  // namespace Corvane
