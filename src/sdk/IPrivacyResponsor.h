#pragma once
// The side of the SDK's privacy notice that an app's entry object implements:
// the SDK reports the player's consent through it.
#include <string>

namespace CorvaneKit {

class IPrivacyResponsor {
 public:
  virtual ~IPrivacyResponsor() = default;
  // The player has accepted the privacy notice; `message` is the SDK's text.
  virtual void OnPrivacyAccepted(const std::string& message) = 0;
};

}  // namespace CorvaneKit
