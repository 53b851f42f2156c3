#pragma once
// SDK bus events raised by the account manager.
#include "sdk/Subject.h"

namespace CorvaneKit {

// The refresh token was refused because the account logged in on another
// device; the account manager has already dropped it and logged out.
class AccountLoginOtherDeviceEvent : public Subject<AccountLoginOtherDeviceEvent> {
 public:
  AccountLoginOtherDeviceEvent& Data() { return *this; }
};

// A login succeeded; the new tokens and the account data are adopted.
class LoginEvent : public Subject<LoginEvent> {
 public:
  LoginEvent& Data() { return *this; }
};

// The Facebook re-authorisation before a login: asked, refused, granted.
class ReauthFacebookAccessTokenPopEvent : public Subject<ReauthFacebookAccessTokenPopEvent> {
 public:
  ReauthFacebookAccessTokenPopEvent& Data() { return *this; }
};
class ReauthFacebookAccessTokenFailureEvent : public Subject<ReauthFacebookAccessTokenFailureEvent> {
 public:
  ReauthFacebookAccessTokenFailureEvent& Data() { return *this; }
};
class ReauthFacebookAccessTokenSuccessEvent : public Subject<ReauthFacebookAccessTokenSuccessEvent> {
 public:
  ReauthFacebookAccessTokenSuccessEvent& Data() { return *this; }
};

}  // namespace CorvaneKit
