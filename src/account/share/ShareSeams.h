#pragma once
// What sharing asks of services built later: the Facebook sign-in service's
// Messenger share and share-link dialog, and the ad rules' one-shot flag that
// holds back the next interstitial while the player is away in another app.
// ShareServices hands out the installed provider, or a default that logs one
// warning the first time it is asked and answers "no such service" (no
// Messenger, no Facebook dialog: the share sheet takes the share). Main
// thread only.
#include <string>

namespace Corvane {

class IShareFacebook {
 public:
  virtual ~IShareFacebook() = default;
  // Messenger's share of a link with its picture, page and texts; false when
  // Messenger cannot take it.
  virtual bool MessangerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                              const std::string& title, const std::string& subTitle,
                              const std::string& buttonText) = 0;
  // The social network's share-link dialog; false when there is no such service.
  virtual bool FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                         const std::string& linkDescription, const std::string& picture,
                         const std::string& mediaSource) = 0;
};

class IShareAdRules {
 public:
  virtual ~IShareAdRules() = default;
  // The next interstitial check fails once.
  virtual void SetSpecialOrder() = 0;
};

// Set* keeps the pointer (not owned; null restores the default).
struct ShareServices {
  static IShareFacebook& Facebook();
  static IShareAdRules& AdRules();
  static void SetFacebook(IShareFacebook* facebook);
  static void SetAdRules(IShareAdRules* adRules);
};

}  // namespace Corvane
