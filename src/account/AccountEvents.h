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

}  // namespace CorvaneKit
