/*
 * Decides each sign-in or credential check at the moment of the call, from the answers set on the
 * platform object, and queues a closure that delivers it. Nothing reaches a caller until Update
 * runs the queue. The manager reads and fills the platform's private fields directly, as its
 * friend.
 */
#include "platform/signin/AppleSignIn.h"

#include "engine/Singleton.h"

namespace CorvaneKit::SignIn {

// The nickname is left out. Empty parts add no blank, so given "Ann" and family "Lee" with no
// middle name give "Ann Lee"; with no parts the text is empty.
std::string PersonName::Formatted() const {
  std::string text;
  for (const std::string* part : {&namePrefix, &givenName, &middleName, &familyName, &nameSuffix}) {
    if (part->empty()) continue;
    if (!text.empty()) text += ' ';
    text += *part;
  }
  return text;
}

AppleSignInPlatform& AppleSignInPlatform::Instance() { return Singleton<AppleSignInPlatform>::Instance(); }

bool AppleAuthManager::IsCurrentPlatformSupported() { return AppleSignInPlatform::Instance().Supported(); }

void AppleAuthManager::LoginWithAppleId(const LoginArgs& args, SuccessCallback onSuccess, ErrorCallback onError) {
  AppleSignInPlatform& platform = AppleSignInPlatform::Instance();
  platform.requests.push_back(args);
  std::variant<Credential, SignInError> answer = SignInError{1001, "The user canceled the authorization attempt."};
  if (!platform.answers.empty()) {
    answer = std::move(platform.answers.front());
    platform.answers.pop_front();
  }
  // The platform answers only with what was asked for.
  if (auto* credential = std::get_if<Credential>(&answer)) {
    // The options are bit flags: with options 1 the email stays and the full name is dropped, even
    // if the queued credential had both.
    if (!(args.options & kIncludeEmail)) credential->email.reset();
    if (!(args.options & kIncludeFullName)) credential->fullName.reset();
  }
  pending.push_back([answer = std::move(answer), onSuccess = std::move(onSuccess), onError = std::move(onError)] {
    if (auto* credential = std::get_if<Credential>(&answer)) {
      if (onSuccess) onSuccess(*credential);
    } else if (onError) {
      onError(std::get<SignInError>(answer));
    }
  });
}

void AppleAuthManager::GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                                          ErrorCallback onError) {
  AppleSignInPlatform& platform = AppleSignInPlatform::Instance();
  platform.checks.push_back(userId);
  // The error is copied and stays set, so later checks get it too, and it takes precedence over
  // any state stored for the user.
  if (platform.checkError) {
    pending.push_back([error = *platform.checkError, onError = std::move(onError)] {
      if (onError) onError(error);
    });
    return;
  }
  auto found = platform.states.find(userId);
  // The state is fixed here; changing it before the next Update does not alter this answer.
  const CredentialState state = found == platform.states.end() ? CredentialState::NotFound : found->second;
  pending.push_back([state, onState = std::move(onState)] {
    if (onState) onState(state);
  });
}

void AppleAuthManager::SetCredentialsRevokedCallback(std::function<void(const std::string&)> onRevoked) {
  revoked = std::move(onRevoked);
}

void AppleAuthManager::Update() {
  // Answers queued by a callback wait for the next call.
  std::deque<std::function<void()>> now;
  // Swapping the queue out first also protects the loop: a callback that starts another request
  // appends to pending, which would invalidate the iterators if the loop ran over it.
  now.swap(pending);
  for (auto& answer : now) answer();
}

}  // namespace CorvaneKit::SignIn
