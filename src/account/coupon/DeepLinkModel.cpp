/*
 * Takes a coupon id from a link to a server claim and on to a window. OnWorking or the stored
 * query supplies the id, TryClaimCoupon sends it, and OnClaimReply or OnClaimError turns the
 * answer into an entry of CouponList. GiveCoupon shows one entry per call, at once when the player
 * is in the world and otherwise when the lobby check runs. couponId is the id still to be claimed,
 * inFlight_ the one being asked for, and couponIdBI the copy kept for analytics.
 */
#include "account/coupon/DeepLinkModel.h"

#include <memory>
#include <utility>

#include "account/AccountManager.h"
#include "account/coupon/CouponController.h"
#include "account/mail/MailModel.h"
#include "analytics/RMBI.h"
#include "app/DelayAction.h"
#include "config/LocalizationManager.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "protocol/Protocol.h"
#include "sdk/SDKEvents.h"
#include "sdk/Utils.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;

namespace {

// One server refusal that ends a claim for good: its code, the name sent to analytics and the text
// key, to which GiveCoupon adds the "&key." prefix.
struct Refusal {
  int code;
  const char* name;
  const char* key;
};
constexpr Refusal kRefusals[] = {
    {96, "CouponNotExistsError", "UI_errmsg_coupon_not_exists_error"},
    {97, "CouponAlreadyClaimedError", "UI_errmsg_coupon_already_claimed_error"},
    {98, "CouponExpireError", "UI_errmsg_coupon_expire_error"},
    {99, "CouponNoMoreError", "UI_errmsg_coupon_no_more_error"},
};

void SendCouponEvent(const std::string& couponIdBI, const std::string& status) {
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_COUPON, couponIdBI, {}, {}, status);
}

// HasInstance is asked first, so Instance is reached only when a manager exists.
bool InTheWorld() { return ClientMgr::HasInstance() && ClientMgr::Instance()->IsInTheWorld; }

}  // namespace

// The instance is created with new and never deleted, so it can still be used by callbacks that
// run late in the shutdown.
DeepLinkModel& DeepLinkModel::Instance() {
  static std::mutex guard;
  std::lock_guard lock(guard);
  static DeepLinkModel* instance = new DeepLinkModel();
  return *instance;
}

// The lobby check is registered on each call, while the flag keeps a repeated call from adding a
// second reset hook.
void DeepLinkModel::Install() {
  LobbyFeatureChecks::Register("CheckCouponList", [] { return Instance().GiveCoupon(); });
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::World::AddResetHook([] { Instance().Reset(); });
  }
}

void DeepLinkModel::Reset() {
  CouponList.clear();
  couponId.clear();
  couponIdBI.clear();
  inFlight_.clear();
}

void DeepLinkModel::OnWorking(CorvaneKit::DeepLinkEvent& deepLinkEvent) {
  if (deepLinkEvent.route == "coupon") {
    const std::string id = deepLinkEvent.rawData.Get("couponId").value_or("");
    // The same link delivered again while its claim is on its way is dropped,
    // so one id never gets two claims (the second would come back as
    // "already claimed" after the first was granted).
    if (!id.empty() && id != inFlight_) {
      couponId = id;
      couponIdBI = id;
      DelayAction::Throttle(id, 1, [] { Instance().TryClaimCoupon(); });
    }
  }
  // A coupon id taken from the link is held in couponId by now. The stored query is removed for
  // every link, whatever its route.
  engine::Preferences::DeleteKey(kRawQueryKey);
}

// Can be called at any time, since it returns without a request when there is no id, no login or
// the same claim is under way. An id already in memory wins over the stored query. With couponId
// empty, a stored "couponId=abc" yields "abc" for both the claim and the analytics copy.
void DeepLinkModel::TryClaimCoupon() {
  if (engine::Preferences::HasKey(kRawQueryKey)) {
    const std::string raw = engine::Preferences::GetString(kRawQueryKey);
    if (raw.empty() && couponId.empty()) return;
    if (couponId.empty()) {
      couponId = CorvaneKit::Utils::ParseQueryString(raw).Get("couponId").value_or("");
      couponIdBI = couponId;
    }
  }
  if (couponId.empty()) return;
  // Without a login the id stays in couponId, so a later call can still claim it.
  if (!CorvaneKit::Account::AccountManager::HasInstance() || !CorvaneKit::Account::AccountManager::Instance()->HasLogin()) return;
  if (inFlight_ == couponId) return;  // one claim of an id at a time
  // Set before Send, so an answer that arrives during the call finds the mark and clears it
  // instead of leaving it set.
  inFlight_ = couponId;
  P::CClaimCoupon request;
  request.set_coupon_id(couponId);
  APIManager::Instance()->Send<P::CClaimCoupon, P::SClaimCoupon>(
      request, [](const P::SClaimCoupon& reply) { Instance().OnClaimReply(reply); },
      [](P::ErrorCode code, const std::string& text, const P::SClaimCoupon*) {
        Instance().OnClaimError(static_cast<int>(code), text);
      });
}

void DeepLinkModel::OnClaimReply(const P::SClaimCoupon& reply) {
  // Cleared before the early return below, because a mark left behind would block further claims
  // of this id.
  inFlight_.clear();
  // One amount per kind: a later reward of a kind replaces an earlier one.
  std::map<int, int> items;
  for (const auto& reward : reply.coupon().rewards()) {
    const int position = MailModel::ParseRewardId(reward.reward_type());
    if (position < 0) {
      engine::Debug::LogWarning("coupon reward of unknown kind skipped: " + reward.reward_type());
      continue;
    }
    items[position] = static_cast<int>(reward.reward_value());
  }
  if (items.empty()) {
    engine::Debug::LogWarning("coupon " + couponId + " names no known reward; it stays waiting");
    return;
  }
  CouponList.push_back({false, reply.coupon().title(), reply.coupon().message(), std::move(items)});
  SendCouponEvent(couponIdBI, "Success");
  // couponIdBI keeps its value here, since GiveCoupon still puts it into the change reason when
  // the window opens.
  couponId.clear();
  engine::Preferences::DeleteKey(kRawQueryKey);
  // Outside the world the entry waits in CouponList until the lobby check asks for it.
  if (InTheWorld()) GiveCoupon();
}

void DeepLinkModel::OnClaimError(int code, const std::string& message) {
  inFlight_.clear();
  // Only the codes in the table are final. Code 98 sends "CouponExpireError" to analytics, queues
  // "UI_errmsg_coupon_expire_error" and forgets the id. Any other code falls through to the
  // warning and keeps couponId, so a later TryClaimCoupon can ask again.
  for (const Refusal& refusal : kRefusals) {
    if (refusal.code != code) continue;
    SendCouponEvent(couponIdBI, refusal.name);
    couponId.clear();
    CouponList.push_back({true, {}, refusal.key, {}});
    if (InTheWorld()) GiveCoupon();
    engine::Preferences::DeleteKey(kRawQueryKey);
    return;
  }
  engine::Debug::LogWarning("coupon claim failed (" + P::EnumValueText(P::ErrorCode_descriptor(), code) +
                            "): " + message);
}

bool DeepLinkModel::GiveCoupon(const UIWindow::Args& args) {
  if (CouponList.empty()) return false;
  // The entry leaves the queue before any window opens, so a nested call cannot show it twice.
  // Outcomes come out in the order they were queued, and the ones behind it wait for the next
  // call.
  CouponData entry = std::move(CouponList.front());
  CouponList.pop_front();
  if (!entry.IsError) {
    auto* window = UIManager::Instance()->OpenWindow<CouponController>(CouponController::kPath,
                                                                        UIWindowType::PopupTip, args);
    if (!window) {
      // Keeps the rewards for the next show rather than losing them.
      CouponList.push_front(std::move(entry));
      return false;
    }
    RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_COUPON);
    reason.data1 = couponIdBI;
    // The titles come from fixed keys; the title and message sent by the server stay in the entry
    // and are not shown here.
    window->SetData(entry.Items, reason, UIRoot::LocalizePlainText("&key.UI_title_take_reward"),
                    UIRoot::LocalizePlainText("&key.UI_take_your_reward_text"));
    return true;
  }
  NoticeUIData data;
  data.DescString = UIRoot::LocalizePlainText("&key." + entry.desc);
  data.HasCloseButton = false;
  NoticeController::OpenCommonConfirmWindow(std::move(data));
  return false;
}

}  // namespace Corvane
