/*
 * Adapts the Facebook and Apple login managers to the interfaces the account and sharing code
 * calls. The wrappers keep no state: each call goes to the manager's singleton, and each result is
 * translated from the plugin's user record and error into the optional pair the account callbacks
 * take. InstallSignInServices creates the wrappers and registers them.
 */
#include "account/social/SignInInstall.h"

#include <memory>
#include <optional>
#include <string>

#include "account/SignInServices.h"
#include "account/share/ShareSeams.h"
#include "account/social/AppleLoginManager.h"
#include "account/social/FacebookManager.h"

namespace CorvaneKit::Account {
namespace {

using Adaptra::SDKError;
using Adaptra::UserInfo;

// Error code 0 means success and becomes an empty optional, so callers can test the result itself
// to tell whether the request failed.
std::optional<SignInError> ErrorOf(const SDKError& error) {
  if (error.err == 0) return std::nullopt;
  return SignInError{error.err, error.errmsg};
}

// An absent record stays absent, so a signed-out user never turns into a User with empty fields.
std::optional<FacebookSignIn::User> FacebookUserOf(const std::optional<UserInfo>& info) {
  if (!info) return std::nullopt;
  return FacebookSignIn::User{info->userToken, info->facebookMode};
}

std::optional<AppleSignIn::User> AppleUserOf(const std::optional<UserInfo>& info) {
  if (!info) return std::nullopt;
  return AppleSignIn::User{info->appleIdentityToken, info->appleAuthorizationCode};
}

// The Facebook service as the account manager sees it.
class FacebookService final : public FacebookSignIn {
 public:
  bool IsLoggedIn() override { return FacebookManager::Instance()->IsLoggedIn(); }
  std::optional<User> GetUserInfo() override { return FacebookUserOf(FacebookManager::Instance()->GetUserInfo()); }
  void Login(Callback callback) override {
    // Adapt receives a copy of the callback, which leaves the original usable for the direct call
    // below.
    auto user = FacebookManager::Instance()->Login(Adapt(callback));
    // Already signed in: the record comes back at once and no result follows.
    if (user) callback(FacebookUserOf(user), std::nullopt);
  }
  void ReauthFacebookToken(Callback callback) override { FacebookManager::Instance()->ReauthFacebookToken(Adapt(callback)); }
  void LogOut(Callback callback) override {
    // The user record is dropped on sign-out; the receiver learns the outcome from the error
    // alone, empty on success.
    FacebookManager::Instance()->LogOut([callback](const std::string&, const std::optional<UserInfo>&,
                                                   const SDKError& error) { callback(std::nullopt, ErrorOf(error)); });
  }

 private:
  // On failure the user is withheld even if the service sent one. On success the user can still be
  // empty, when the service sent none, so receivers have to check both values.
  static FacebookManager::Callback Adapt(Callback callback) {
    return [callback](const std::string&, const std::optional<UserInfo>& info, const SDKError& error) {
      if (auto failed = ErrorOf(error)) callback(std::nullopt, failed);
      else callback(FacebookUserOf(info), std::nullopt);
    };
  }
};

// Follows the same result rules as the Facebook wrapper: a failure carries no user, and sign-out
// reports only an error.
class AppleService final : public AppleSignIn {
 public:
  bool IsCurrentPlatformSupported() override { return AppleLoginManager::Instance()->IsCurrentPlatformSupported(); }
  bool IsLoggedIn() override { return AppleLoginManager::Instance()->IsLoggedIn(); }
  std::optional<User> GetUserInfo() override { return AppleUserOf(AppleLoginManager::Instance()->GetUserInfo()); }
  void Login(Callback callback) override {
    auto user = AppleLoginManager::Instance()->Login(
        [callback](const std::string&, const std::optional<UserInfo>& info, const SDKError& error) {
          if (auto failed = ErrorOf(error)) callback(std::nullopt, failed);
          else callback(AppleUserOf(info), std::nullopt);
        });
    // A record returned here means the user was already signed in, so the receiver is answered
    // directly.
    if (user) callback(AppleUserOf(user), std::nullopt);
  }
  void LogOut(Callback callback) override {
    AppleLoginManager::Instance()->LogOut([callback](const std::string&, const std::optional<UserInfo>&,
                                                     const SDKError& error) { callback(std::nullopt, ErrorOf(error)); });
  }
};

class FacebookShares final : public Corvane::IShareFacebook {
 public:
  bool MessangerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                      const std::string& title, const std::string& subTitle, const std::string& buttonText) override {
    return FacebookManager::Instance()->MessangerShare(linkUrl, imageUrl, pageId, title, subTitle, buttonText);
  }
  bool FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                 const std::string& linkDescription, const std::string& picture,
                 const std::string& mediaSource) override {
    return FacebookManager::Instance()->FeedShare(link, linkName, linkCaption, linkDescription, picture, mediaSource);
  }
};

}  // namespace

void InstallSignInServices() {
  SignInServices::SetFacebook(std::make_shared<FacebookService>());
  SignInServices::SetApple(std::make_shared<AppleService>());
  // The share registry is handed a plain pointer, unlike the shared pointers above, so static
  // storage keeps the object valid after this function returns.
  static FacebookShares shares;
  Corvane::ShareServices::SetFacebook(&shares);
}

}  // namespace CorvaneKit::Account
