#pragma once
// The receiver of links that open the app. On a desktop no link ever comes
// from outside: a test or a person activates one, and it is delivered to the
// subscribed handlers on the receiver's own thread, as a device would.
#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace CorvaneKit::DeepLink {

struct LinkActivation {
  std::string Uri;                                  // the whole link
  std::string RawQueryString;                       // as it came, still escaped
  std::map<std::string, std::string> QueryString;   // the receiver's own reading
};

class DeepLinkReceiver {
 public:
  using LinkActivatedHandler = std::function<void(const LinkActivation&)>;
  static int AddLinkActivated(LinkActivatedHandler handler);
  static void RemoveLinkActivated(int token);

  // ---- the platform's side (tests, tools) ----
  // Splits the query of `uri` the way a device receiver does (no unescaping).
  static LinkActivation FromUri(const std::string& uri);
  static void Activate(LinkActivation activation);
  static bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(30));
  static void Reset();
};

}  // namespace CorvaneKit::DeepLink
