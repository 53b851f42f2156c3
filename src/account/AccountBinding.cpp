// Binding and unbinding of outside accounts (Facebook, Sign in with Apple,
// e-mail): members of AccountManager kept apart from the login code.
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/SignInServices.h"
#include "engine/Log.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace CorvaneKit::Account {
namespace {

namespace Protocol = Network::API::Protocol;
using Network::API::APIManager;
using Network::API::ErrorCode;

// An empty std::function throws std::bad_function_call when invoked, so callers in this unit that
// pass no callback rely on this check.
void Call(const AccountManager::Callback& callback, bool result) {
  if (callback) callback(result);
}

// The overload for the e-mail steps, whose callers also receive an error code.
void Call(const AccountManager::CodeCallback& callback, bool result, int code) {
  if (callback) callback(result, code);
}

// Fills `field` from `value` only while the field is empty and the value is not.
void FillEmpty(Storage::StringField& field, const std::string& value) {
  // Example: a kept name "Ann" survives a reply naming "Bob", while an empty field takes "Bob".
  // UpdateStorageAfterLogin differs here, since its Facebook and e-mail fields are overwritten by
  // any non-empty value.
  if (field().empty() && !value.empty()) field = value;
}

// The profile step that follows every successful bind.
void FetchProfile(const AccountManager::Callback& callback) {
  // The callback receives the result of the profile fetch, not of the bind. It can therefore
  // report false although the server has accepted the binding.
  Storage::StorageManager::Instance()->GetOrCreateProfile([callback](bool result) { Call(callback, result); });
}

}  // namespace

// ---- Facebook and Apple ----

void AccountManager::BindFacebook(Callback callback, CancelCallback cancelCallback) {
  // An account already recorded as bound counts as success without opening the sign-in or sending
  // a request.
  if (HasBindFacebook()) {
    Call(callback, true);
    return;
  }
  // The sign-in reports failure as an empty token. A cancelled sign-in goes to cancelCallback
  // instead, and then callback is not called at all; without a cancelCallback, a cancel arrives
  // here as an empty token and ends in false.
  GetFacebookToken(
      [this, callback](const std::string& facebookToken, int mode) {
        if (facebookToken.empty()) {
          Call(callback, false);
          return;
        }
        // Binding adds the Facebook account to the current session. Without a session the same
        // token is used to log in, and UpdateStorageAfterLogin then records the Facebook id from
        // the login reply.
        if (HasLogin()) BindFacebookWithServer(facebookToken, mode, callback);
        else LoginWithFacebook(facebookToken, mode, callback);
      },
      std::move(cancelCallback));
}

void AccountManager::BindApple(Callback callback, CancelCallback cancelCallback) {
  // HasBindApple is also false where the platform does not support Apple sign-in, so a stored
  // Apple id alone does not end the call here.
  if (HasBindApple()) {
    Call(callback, true);
    return;
  }
  GetAppleToken(
      [this, callback](const std::string& identityToken, const std::string& authorizationCode) {
        // The request carries both the identity token and the authorization code, so either one
        // missing counts as a failed sign-in.
        if (identityToken.empty() || authorizationCode.empty()) {
          Call(callback, false);
          return;
        }
        if (HasLogin()) BindAppleWithServer(identityToken, authorizationCode, callback);
        else LoginWithApple(identityToken, authorizationCode, callback);
      },
      std::move(cancelCallback));
}

// Sends the bind request and ends in one of three ways: the binding is recorded and the profile
// fetched, the device switches to the player who already owns the Facebook account, or the
// callback gets false with lastErrorMessage set.
void AccountManager::BindFacebookWithServer(const std::string& facebookToken, int facebookMode, Callback callback) {
  Protocol::CBindFacebook request;
  request.set_facebook_token(facebookToken);
  // Mode 1 is the limited login; any other mode is sent as a normal one. The login request below
  // must use the same test, because it carries the same token.
  request.set_is_facebook_limited_mode(facebookMode == 1);
  APIManager::Instance()->Send<Protocol::CBindFacebook, SBindFacebook>(
      request,
      [this, callback](const SBindFacebook& reply) {
        // The id is recorded before the profile fetch starts, so HasBindFacebook already answers
        // true when the callback runs, provided there is a save record.
        UpdateStorageAfterBindFacebook(reply);
        FetchProfile(callback);
      },
      [this, callback, facebookToken, facebookMode](ErrorCode code, const std::string& message, const SBindFacebook*) {
        // This error is not passed on as a failure. The token captured by the lambda is reused for
        // a login, so the player is not asked to sign in a second time.
        if (code == Protocol::FACEBOOK_ALREADY_BINDED_ERROR) {
          engine::Debug::Log("[account] the Facebook account belongs to another player; logging in as that player");
          CLogin login;
          login.set_facebook_token(facebookToken);
          login.set_is_facebook_limited_mode(facebookMode == 1);
          LoginAsOwnerOfBinding(std::move(login), callback);
          return;
        }
        engine::Debug::LogWarning("[account] Facebook binding failed: " + Protocol::EnumValueText(code) + " " + message);
        lastErrorMessage = message;
        Call(callback, false);
      });
}

// Follows the same three outcomes as BindFacebookWithServer, with the identity token and
// authorization code taking the place of the token and mode.
void AccountManager::BindAppleWithServer(const std::string& appleToken, const std::string& code, Callback callback) {
  Protocol::CBindApple request;
  request.set_apple_identity_token(appleToken);
  request.set_apple_authorization_code(code);
  APIManager::Instance()->Send<Protocol::CBindApple, SBindApple>(
      request,
      [this, callback](const SBindApple& reply) {
        UpdateStorageAfterBindApple(reply);
        FetchProfile(callback);
      },
      [this, callback, appleToken, code](ErrorCode error, const std::string& message, const SBindApple*) {
        // Both credentials were captured by value because this handler runs after the method has
        // returned; they are sent again as a login.
        if (error == Protocol::APPLE_ID_ALREADY_BINDED_ERROR) {
          engine::Debug::Log("[account] the Apple account belongs to another player; logging in as that player");
          CLogin login;
          login.set_apple_identity_token(appleToken);
          login.set_apple_authorization_code(code);
          LoginAsOwnerOfBinding(std::move(login), callback);
          return;
        }
        engine::Debug::LogWarning("[account] Apple binding failed: " + Protocol::EnumValueText(error) + " " + message);
        lastErrorMessage = message;
        Call(callback, false);
      });
}

void AccountManager::LoginAsOwnerOfBinding(CLogin request, Callback callback) {
  // This device's session goes first; when the owner's login fails the player
  // stays logged out, and the automatic login (or the next Play) starts over.
  Clear();
  // Clear has left the status at LOGOUT, so this Login is not turned away by the check for a login
  // already under way.
  Login(std::move(request), [this, callback](bool result) {
    // The login has already written this data once, before its profile fetch. Writing it again
    // afterwards puts the reply's ids and names on top of whatever the fetch left in the record.
    if (loginResult) UpdateStorageAfterLogin(*loginResult);
    Call(callback, result);
  });
}

// Without a save record the binding exists only on the server: HasBindFacebook stays false on this
// device, yet the caller goes on to fetch the profile.
void AccountManager::UpdateStorageAfterBindFacebook(const SBindFacebook& reply) {
  Storage::StorageCommon* common = Common();
  if (!common) {
    engine::Debug::LogWarning("[account] no common save record; the Facebook binding is not kept");
    return;
  }
  FillEmpty(common->FacebookId, reply.facebook_id());
  FillEmpty(common->FacebookName, reply.facebook_name());
  FillEmpty(common->FacebookEmail, reply.facebook_email());
}

void AccountManager::UpdateStorageAfterBindApple(const SBindApple& reply) {
  Storage::StorageCommon* common = Common();
  if (!common) {
    engine::Debug::LogWarning("[account] no common save record; the Apple binding is not kept");
    return;
  }
  FillEmpty(common->AppleAccountId, reply.apple_account_id());
}

void AccountManager::UpdateStorageAfterBindEmailVerify(const SBindEmailVerify& reply) {
  Storage::StorageCommon* common = Common();
  if (!common) {
    engine::Debug::LogWarning("[account] no common save record; the e-mail binding is not kept");
    return;
  }
  FillEmpty(common->Email, reply.email());
}

// ---- e-mail ----

void AccountManager::EmailAccountC2SSendAddress(const std::string& emailAddress, CodeCallback callBack) {
  // Only asks for a code to be sent to the address. Nothing is stored until
  // EmailAccountBindEmailVerify succeeds with that code.
  Protocol::CSendEmailVerify request;
  request.set_email(emailAddress);
  APIManager::Instance()->Send<Protocol::CSendEmailVerify, Protocol::SSendEmailVerify>(
      request, [callBack](const Protocol::SSendEmailVerify&) { Call(callBack, true, 0); },
      [callBack](ErrorCode code, const std::string& message, const Protocol::SSendEmailVerify*) {
        engine::Debug::LogWarning("[account] e-mail code not sent: " + Protocol::EnumValueText(code) + " " + message);
        // The server's error code is handed over as a plain number, so the caller can tell the
        // reasons apart; success reports 0.
        Call(callBack, false, static_cast<int>(code));
      });
}

void AccountManager::EmailAccountBindEmailVerify(const std::string& emailAddress, const std::string& verifyCode,
                                                 CodeCallback callBack) {
  // Second step of the e-mail binding. Unlike Facebook and Apple, an address owned by another
  // player does not lead to a login as that player; every error goes back to the caller with its
  // code.
  Protocol::CBindEmailVerify request;
  request.set_email(emailAddress);
  request.set_verify(verifyCode);
  APIManager::Instance()->Send<Protocol::CBindEmailVerify, SBindEmailVerify>(
      request,
      [this, callBack](const SBindEmailVerify& reply) {
        UpdateStorageAfterBindEmailVerify(reply);
        // A result of false with code 0 means the binding was accepted but the profile fetch after
        // it failed.
        Storage::StorageManager::Instance()->GetOrCreateProfile([callBack](bool result) { Call(callBack, result, 0); });
      },
      [callBack](ErrorCode code, const std::string& message, const SBindEmailVerify*) {
        engine::Debug::LogWarning("[account] e-mail binding failed: " + Protocol::EnumValueText(code) + " " + message);
        Call(callBack, false, static_cast<int>(code));
      });
}

// ---- unbinding ----

void AccountManager::LogoutWithFacebook(Callback callback) {
  // Unbinding runs in a fixed order: the server, then the Facebook sign-in service, then the local
  // id. Each step starts only after the one before it succeeded, so a refusal by the server leaves
  // both the service and the record untouched.
  Protocol::CUnbindFacebook request;
  request.set_device_id(DeviceHelper::GetDeviceId());
  APIManager::Instance()->Send<Protocol::CUnbindFacebook, Protocol::SUnbindFacebook>(
      request,
      [callback](const Protocol::SUnbindFacebook&) {
        // While the service still reports a signed-in user, GetFacebookToken hands out that user's
        // token without asking, so the service session has to end as well.
        SignInServices::Facebook().LogOut(
            [callback](const std::optional<FacebookSignIn::User>&, const std::optional<SignInError>& error) {
              // An error object with code 0 counts as success. With any other code the local id
              // stays, and HasBindFacebook keeps answering true.
              if (error && error->code != 0) {
                engine::Debug::LogWarning("[account] Facebook sign-out failed: " + error->message);
                Call(callback, false);
                return;
              }
              // Name and e-mail stay: only the id says whether an account is bound.
              if (Storage::StorageCommon* common = Common()) common->FacebookId = std::string();
              Call(callback, true);
            });
      },
      [callback](ErrorCode code, const std::string& message, const Protocol::SUnbindFacebook*) {
        engine::Debug::LogWarning("[account] Facebook unbinding failed: " + Protocol::EnumValueText(code) + " " + message);
        Call(callback, false);
      });
}

void AccountManager::LogoutWithApple(Callback callback) {
  // Checked before anything is sent, so on an unsupported platform the server binding stays as it
  // is.
  if (!SignInServices::Apple().IsCurrentPlatformSupported()) {
    Call(callback, false);
    return;
  }
  Protocol::CUnbindApple request;
  request.set_device_id(DeviceHelper::GetDeviceId());
  APIManager::Instance()->Send<Protocol::CUnbindApple, Protocol::SUnbindApple>(
      request,
      [callback](const Protocol::SUnbindApple&) {
        SignInServices::Apple().LogOut(
            [callback](const std::optional<AppleSignIn::User>&, const std::optional<SignInError>& error) {
              if (error && error->code != 0) {
                engine::Debug::LogWarning("[account] Apple sign-out failed: " + error->message);
                Call(callback, false);
                return;
              }
              // Clearing the id is what makes HasBindApple false. It waits for the sign-out, as in
              // LogoutWithFacebook.
              if (Storage::StorageCommon* common = Common()) common->AppleAccountId = std::string();
              Call(callback, true);
            });
      },
      [callback](ErrorCode code, const std::string& message, const Protocol::SUnbindApple*) {
        engine::Debug::LogWarning("[account] Apple unbinding failed: " + Protocol::EnumValueText(code) + " " + message);
        Call(callback, false);
      });
}

void AccountManager::LogoutWithEmailAccount(Callback callBack) {
  Protocol::CUnbindEmailVerify request;
  request.set_device_id(DeviceHelper::GetDeviceId());
  APIManager::Instance()->Send<Protocol::CUnbindEmailVerify, Protocol::SUnbindEmailVerify>(
      request,
      [callBack](const Protocol::SUnbindEmailVerify&) {
        // E-mail has no sign-in service to leave, so the local address is cleared as soon as the
        // server agrees.
        if (Storage::StorageCommon* common = Common()) common->Email = std::string();
        Call(callBack, true);
      },
      [callBack](ErrorCode code, const std::string& message, const Protocol::SUnbindEmailVerify*) {
        engine::Debug::LogWarning("[account] e-mail unbinding failed: " + Protocol::EnumValueText(code) + " " + message);
        Call(callBack, false);
      });
}

}  // namespace CorvaneKit::Account
