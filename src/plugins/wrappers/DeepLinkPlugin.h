#pragma once
// Links that open the app: each link's query becomes the SDK's deep-link
// event, is kept for the coupon feature under "DeepLinkRawQueryString" and
// is reported to analytics ("DeepLink"). The query's pairs are taken as they
// stand (Utils::ParseQueryString: nothing is unescaped). The receiver calls
// back on its own thread; the link is handled on the main thread. A link
// without a query is only logged.
#include <atomic>
#include <mutex>

namespace CorvaneKit::DeepLink {
struct LinkActivation;
}

namespace Corvane {

class DeepLinkPlugin {
 public:
  static constexpr const char* kRawQueryKey = "DeepLinkRawQueryString";

  // Created on first use, under a lock (checked before and after locking).
  static DeepLinkPlugin& Instance();

  // Subscribes to the receiver's link-activated event (once).
  void Init();
  // One link, on the main thread.
  void Instance_LinkActivated(const CorvaneKit::DeepLink::LinkActivation& s);

 private:
  DeepLinkPlugin() = default;
  int subscription_ = 0;
  static std::atomic<DeepLinkPlugin*> instance;
  static std::mutex syslock;
};

}  // namespace Corvane
