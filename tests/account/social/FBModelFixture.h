/*
 * Drives the friends and gifts model through a real request path: the handlers set up here answer
 * from serverGifts, claimAnswer and replyAnswer at the moment a request arrives. A test therefore
 * sets those first, calls the model, then calls Settle, and only afterwards reads the model, the
 * save or the recorded vectors. Friends joins the delivery of a friend list and the settling in
 * one call. The lock guards what handlers and ServeGifts share, and the clock reads the member
 * now, so a test moves time by assigning it.
 */
#pragma once
// The friends and gifts model against a scripted API server: the game's
// tables and save, a logged-in account bound to the Facebook id "me", a
// device clock the test sets, and a server whose gift list and claim and
// answer replies each test chooses. The model's bus events are recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "account/AccountManager.h"
#include "account/social/FBModel.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/EnergyModel.h"
#include "engine/Resources.h"
#include "protocol/gift.proto.h"
#include "net/APIManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/ClientSettings.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

namespace fbtest {

namespace P = CorvaneKit::Network::API::Protocol;
using Corvane::FBModel;
using testsupport::ApiCall;
using testsupport::ApiReply;

// In milliseconds, 24 x 3,600,000, the unit of the test clock and of the times the tests write
// into the save.
constexpr int64_t kDay = 86'400'000;
// A UTC midnight.
constexpr int64_t kMidnight = 20'450LL * kDay;

// The today flag is the caller's choice and is not worked out from the clock, so moving now does
// not change it.
inline P::Gift MakeGift(const std::string& id, const std::string& sender, const std::string& receiver,
                        P::GiftStatus status, bool today = true) {
  P::Gift gift;
  gift.set_gift_id(id);
  gift.set_sender_facebook_id(sender);
  gift.set_receiver_facebook_id(receiver);
  gift.set_gift_status(status);
  gift.set_is_today(today);
  return gift;
}

class FBModelFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    testsupport::PointClientAtServer(server.Port(), "secret");
    testsupport::BootLevelServices(0);
    P::SLogin login;
    login.set_token("token");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
    Bind("me");
    // The lambda reads now on each call, so an assignment in a test takes effect at the model's
    // next look at the clock.
    FBModel::SetClock([this] { return now; });
    server.On("CListGifts", [this](const ApiCall&) {
      // Keeps a reply from copying the list while ServeGifts replaces it.
      std::lock_guard guard(lock);
      P::SListGifts reply;
      for (const auto& gift : serverGifts) *reply.add_gifts() = gift;
      return ApiReply::With(reply);
    });
    // Without a claimAnswer the reply grants each id the request asked for. A claimAnswer runs
    // with the lock held, so it must not call ServeGifts, which would wait on the same
    // non-recursive mutex.
    server.On("CClaimGifts", [this](const ApiCall& call) {
      const auto& request = dynamic_cast<const P::CClaimGifts&>(*call.message);
      std::lock_guard guard(lock);
      if (claimAnswer) return claimAnswer(request);
      P::SClaimGifts reply;
      *reply.mutable_gift_ids() = request.gift_ids();
      return ApiReply::With(reply);
    });
    server.On("CReplyGifts", [this](const ApiCall& call) {
      const auto& request = dynamic_cast<const P::CReplyGifts&>(*call.message);
      std::lock_guard guard(lock);
      if (replyAnswer) return replyAnswer(request);
      P::SReplyGifts reply;
      *reply.mutable_gift_ids() = request.gift_ids();
      return ApiReply::With(reply);
    });
    for (const char* name : {"REFRESH_MAILBOX_VISIBLE", "REFRESH_FRIEND_MAIL", "REFRESH_FACEBOOK_FRIENDS",
                             "SENTTO_FRIEND_GIFT", "ASKEDFOR_FRIEND_GIFT", "CLAIMED_FRIEND_GIFT",
                             "REPLIED_FRIEND_GIFT"})
      EventDispatcher::Instance()->AddEventListener(name, [this](BaseEvent& e) {
        // The type is recorded for each event in order of delivery, while the casts fill at most
        // the one list that fits. The REFRESH events carry no ids the tests read, so they appear
        // in events alone.
        events.push_back(e.type);
        if (auto* sent = dynamic_cast<SenttoFriendGiftEvent*>(&e)) sentTo.push_back(sent->FacebookIds);
        if (auto* asked = dynamic_cast<AskedforFriendGiftEvent*>(&e)) askedFor.push_back(asked->FacebookIds);
        if (auto* claimed = dynamic_cast<ClaimedFriendGiftEvent*>(&e)) claimedIds.push_back(claimed->GiftId);
        if (auto* replied = dynamic_cast<RepliedFriendGiftEvent*>(&e)) repliedIds.push_back(replied->GiftId);
      });
  }

  static FBModel& M() { return *FBModel::Instance(); }
  static CorvaneKit::Storage::StorageCook& Cook() {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  }
  // An empty id stands for a player who is not bound.
  static void Bind(const std::string& facebookId) {
    CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCommon>().FacebookId =
        facebookId;
  }
  static int Energy() { return Corvane::EnergyModel::Instance()->EnergyNumber(); }

  // Replaces the whole list, and the model sees it only with its next CListGifts request.
  void ServeGifts(std::vector<P::Gift> gifts) {
    std::lock_guard guard(lock);
    serverGifts = std::move(gifts);
  }
  // Every request carried through and its events delivered.
  static void Settle() {
    // A failed assertion leaves this function only, so the calling test goes on, without the two
    // frames below.
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(2, 0);
  }
  // The friend list arrives (ids in order, named after themselves) and its gift list is carried through.
  void Friends(const std::vector<std::string>& ids) {
    std::vector<FBModel::FriendInfo> list;
    for (const std::string& id : ids) list.push_back({id, "name of " + id, "https://example.org/" + id + ".png"});
    M().OnFacebookFriendsList(list);
    Settle();
  }
  // The requests of that name the server received, parsed.
  template <class T>
  std::vector<T> Requests(const std::string& name) const {
    std::vector<T> out;
    // Calls without a parsed message are skipped. The cast is to a reference, so a T that does not
    // match the name throws instead of yielding an empty result.
    for (const ApiCall& call : server.Calls())
      if (call.requestName == name && call.message) out.push_back(dynamic_cast<const T&>(*call.message));
    return out;
  }
  static std::vector<std::string> Keys(const FBModel::FriendMap& map) {
    std::vector<std::string> keys;
    for (const auto& [id, entry] : map) keys.push_back(id);
    return keys;
  }
  static std::vector<std::string> GiftKeys() {
    std::vector<std::string> keys;
    for (const auto& [id, entry] : M().FBGifts()) keys.push_back(id);
    return keys;
  }

  // The same secret is handed to the client in SetUp.
  testsupport::LoopbackApiServer server{"secret"};
  std::mutex lock;
  std::vector<P::Gift> serverGifts;
  // While empty, the default handler reply is used; the same holds for replyAnswer.
  std::function<ApiReply(const P::CClaimGifts&)> claimAnswer;
  std::function<ApiReply(const P::CReplyGifts&)> replyAnswer;
  // Far enough from both midnights that a time one hour back, as the cap tests use, is still the
  // same UTC day.
  int64_t now = kMidnight + 12 * 3'600'000;  // noon
  std::vector<std::string> events, claimedIds, repliedIds;
  // One inner list for each event, so a test can tell one event with three ids from three events
  // with one.
  std::vector<std::vector<std::string>> sentTo, askedFor;
};

}  // namespace fbtest
