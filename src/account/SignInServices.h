#pragma once
// What the account manager asks of the outside sign-in services (Facebook,
// Apple). The social-login layer registers its own services; until it does,
// the defaults answer "not signed in": no user, and a sign-in or sign-out
// request fails at once. Results must arrive on the main thread; a new
// request with a callback replaces a pending one. A sign-out answers with no
// error when it succeeded.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Seam.h"

namespace CorvaneKit::Account {

// The result code with which a service reports that the player cancelled.
constexpr int kSignInCancelledCode = 3;

struct SignInError {
  int code = 0;         // kSignInCancelledCode when the player cancelled
  std::string message;  // for LastErrorMessage
};

class FacebookSignIn {
 public:
  struct User {
    std::string token;  // the user access token
    int mode = 0;       // 1: limited login
  };
  // Exactly one of the two is set.
  using Callback = std::function<void(const std::optional<User>& user, const std::optional<SignInError>& error)>;

  virtual ~FacebookSignIn() = default;
  virtual bool IsLoggedIn() { return false; }
  virtual std::optional<User> GetUserInfo() { return std::nullopt; }
  virtual void Login(Callback callback) { callback(std::nullopt, SignInError{1, "Facebook sign-in is not available"}); }
  virtual void ReauthFacebookToken(Callback callback) {
    callback(std::nullopt, SignInError{1, "Facebook sign-in is not available"});
  }
  virtual void LogOut(Callback callback) { callback(std::nullopt, SignInError{1, "Facebook sign-in is not available"}); }
};

class AppleSignIn {
 public:
  struct User {
    std::string identityToken;
    std::string authorizationCode;
  };
  using Callback = std::function<void(const std::optional<User>& user, const std::optional<SignInError>& error)>;

  virtual ~AppleSignIn() = default;
  virtual bool IsCurrentPlatformSupported() { return false; }
  virtual bool IsLoggedIn() { return false; }
  virtual std::optional<User> GetUserInfo() { return std::nullopt; }
  virtual void Login(Callback callback) { callback(std::nullopt, SignInError{1, "Apple sign-in is not available"}); }
  virtual void LogOut(Callback callback) { callback(std::nullopt, SignInError{1, "Apple sign-in is not available"}); }
};

// The registered services; nullptr restores the default. Kept across world resets.
class SignInServices {
 public:
  static void SetFacebook(std::shared_ptr<FacebookSignIn> service) { FacebookSlot() = std::move(service); }
  static void SetApple(std::shared_ptr<AppleSignIn> service) { AppleSlot() = std::move(service); }
  // Until a service registers, its first use warns once and it answers "not signed in".
  static FacebookSignIn& Facebook() {
    static FacebookSignIn fallback;
    if (FacebookSlot()) return *FacebookSlot();
    engine::WarnSeamUnfilled("SignInServices.SetFacebook", "Facebook answers not signed in");
    return fallback;
  }
  static AppleSignIn& Apple() {
    static AppleSignIn fallback;
    if (AppleSlot()) return *AppleSlot();
    engine::WarnSeamUnfilled("SignInServices.SetApple", "Apple answers not signed in");
    return fallback;
  }

 private:
  static std::shared_ptr<FacebookSignIn>& FacebookSlot() {
    static std::shared_ptr<FacebookSignIn> slot;
    return slot;
  }
  static std::shared_ptr<AppleSignIn>& AppleSlot() {
    static std::shared_ptr<AppleSignIn> slot;
    return slot;
  }
};

}  // namespace CorvaneKit::Account
