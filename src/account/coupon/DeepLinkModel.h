#pragma once
// Coupons handed out by links: a link of route "coupon" names a coupon id,
// which is claimed from the game server once the player is logged in; the
// outcome (rewards or a refusal message) waits until the lobby shows it.
// Nothing is saved except what the platform keeps under
// "DeepLinkRawQueryString". Main thread only (the instance is created under
// a lock).
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "ui/UIWindow.h"

namespace CorvaneKit {
class DeepLinkEvent;
}
// Protocol messages, declared at the top level (no schema package).
class SClaimCoupon;
namespace CorvaneKit::Network::API::Protocol {
using ::SClaimCoupon;
}  // namespace CorvaneKit::Network::API::Protocol

namespace Corvane {

struct CouponData {
  bool IsError = false;
  std::string title;
  std::string desc;  // server message; for a refusal the localization key
  std::map<int, int> Items;  // reward-table position -> amount
};

class DeepLinkModel {
 public:
  static constexpr const char* kRawQueryKey = "DeepLinkRawQueryString";

  static DeepLinkModel& Instance();

  // Registers the lobby check "CheckCouponList" (links arrive through the SDK event handler).
  static void Install();

  void OnWorking(CorvaneKit::DeepLinkEvent& deepLinkEvent);
  void TryClaimCoupon();
  // Shows the oldest waiting outcome; true only when the reward window opened.
  bool GiveCoupon(const UIWindow::Args& args = {});

  // Reply handling, public for the request's callbacks.
  void OnClaimReply(const CorvaneKit::Network::API::Protocol::SClaimCoupon& reply);
  void OnClaimError(int code, const std::string& message);

  std::deque<CouponData> CouponList;
  std::string couponId;
  std::string couponIdBI;

  // Forgets every waiting id and outcome (a new world in tests).
  void Reset();

 private:
  DeepLinkModel() = default;
  std::string inFlight_;  // the id of the claim waiting for its answer
};

}  // namespace Corvane
