#pragma once
// Sign in with Apple as this build's platform offers it: the sign-in package's
// manager (`AppleAuthManager`) and the platform side a test drives
// (`AppleSignInPlatform`: whether the platform supports it, how the next
// sign-ins end, the credential state of each user id; it records every
// request).
//
// As with the real package, answers are held until the owner lets the manager
// deliver them: `AppleAuthManager::Update` (called from a per-frame step) runs
// every pending callback on the calling thread. This build poses as Android,
// so the platform does not support it unless a test says so.
// A world reset restores everything. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace CorvaneKit::SignIn {

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

struct PersonName {
  std::string namePrefix, givenName, middleName, familyName, nameSuffix, nickname;
  // The platform's default localized style (here: the parts present, in
  // prefix, given, middle, family, suffix order, separated by blanks).
  std::string Formatted() const;
};

struct Credential {
  std::string user;
  bool isAppleIdCredential = true;  // false: a password credential
  std::optional<PersonName> fullName;
  std::optional<std::string> email;
  std::optional<std::vector<std::uint8_t>> identityToken;
  std::optional<std::vector<std::uint8_t>> authorizationCode;
};

struct SignInError {
  int code = 0;  // 1001: the user cancelled
  std::string text;
};

enum LoginOptions : int { kNone = 0, kIncludeEmail = 1, kIncludeFullName = 2 };

struct LoginArgs {
  int options = kNone;
  std::optional<std::string> nonce;
  std::optional<std::string> state;
};

class AppleAuthManager {
 public:
  using SuccessCallback = std::function<void(const Credential&)>;
  using ErrorCallback = std::function<void(const SignInError&)>;

  static bool IsCurrentPlatformSupported();

  void LoginWithAppleId(const LoginArgs& args, SuccessCallback onSuccess, ErrorCallback onError);
  void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                          ErrorCallback onError);
  void SetCredentialsRevokedCallback(std::function<void(const std::string&)> onRevoked);
  // Runs the answers that arrived since the last call, in order.
  void Update();

 private:
  std::deque<std::function<void()>> pending;
  std::function<void(const std::string&)> revoked;
};

class AppleSignInPlatform {
 public:
  static AppleSignInPlatform& Instance();

  // ---- control ----
  void SetSupported(bool supported) { this->supported = supported; }
  bool Supported() const { return supported; }
  // How the next sign-ins end, in order; then a cancel (code 1001).
  void QueueSignIn(std::variant<Credential, SignInError> answer) { answers.push_back(std::move(answer)); }
  // The state the platform answers for a user id (NotFound when not set);
  // an error instead when given one.
  void SetCredentialState(const std::string& userId, CredentialState state) { states[userId] = state; }
  void FailCredentialCheck(SignInError error) { checkError = std::move(error); }

  // ---- what a test reads ----
  const std::vector<LoginArgs>& SignInRequests() const { return requests; }
  const std::vector<std::string>& CredentialChecks() const { return checks; }

 private:
  friend class AppleAuthManager;
  bool supported = false;
  std::deque<std::variant<Credential, SignInError>> answers;
  std::map<std::string, CredentialState> states;
  std::optional<SignInError> checkError;
  std::vector<LoginArgs> requests;
  std::vector<std::string> checks;
};

}  // namespace CorvaneKit::SignIn
