/*
 * Serves the gift requests and keeps the store in step with the gift file. Each of the five
 * handlers first brings the file's gifts into the store through SyncGiftFile, then finds the
 * player's bound Facebook id, and only then lists, creates or closes gifts under that id.
 * SendGifts and AskGifts share CreateGifts, while ClaimGifts and ReplyGifts share CloseOwnGifts;
 * the pairs differ only in the statuses they pass and the reply they build. A file that can't be
 * read or parsed fails the request before any gift is touched.
 */
#include "game_server/Gifts.h"

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "game_server/Accounts.h"
#include "game_server/Handlers.h"
#include "protocol/gift.proto.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"

namespace Loopback {

namespace P = CorvaneKit::Network::API::Protocol;
using google::protobuf::Message;

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds down, not towards zero, so times before 1970 land on the right day: -1 gives (-1 -
// 86400000 + 1) / 86400000 = -1, where plain division would give 0 and merge two days.
// 1900000000000 gives day 21990.
std::int64_t UtcDay(std::int64_t ms) { return ms >= 0 ? ms / kMsPerDay : (ms - kMsPerDay + 1) / kMsPerDay; }

template <class T>
const T& As(const Message& message) {
  // The cast gives null for another message type. That means a request was routed to the wrong
  // handler, a programming error, so it throws instead of answering the client.
  const T* typed = google::protobuf::DynamicCastToGenerated<T>(&message);
  if (!typed) throw std::logic_error("request of an unexpected type: " + message.GetTypeName());
  return *typed;
}

Handlers::Outcome Fail(P::ErrorCode code, std::string text) { return {code, std::move(text), nullptr}; }

template <class T>
Handlers::Outcome Ok(std::unique_ptr<T> reply) {
  return {P::SUCCESS, {}, std::move(reply)};
}

// Twelve random bytes become 24 hex digits after the prefix. Without random bytes it throws,
// because a predictable or repeated id could collide with a gift the store already has.
std::string NewGiftId() {
  auto bytes = CorvaneKit::RandomBytes(12);
  if (!bytes) throw std::runtime_error("random source failed");
  return "gift-" + CorvaneKit::Hash::ToHex(*bytes);
}

}  // namespace

// ---- the gift file ----

std::optional<std::vector<Store::GiftEntry>> ParseGifts(std::string_view jsonText, std::int64_t now,
                                                        std::string& error) {
  // With exceptions turned off, broken JSON comes back as a discarded value. The tests below run
  // in this order because indexing a const object by a key it lacks is undefined.
  const auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("gifts") || !root["gifts"].is_array()) {
    error = "the gift file is not an object with a \"gifts\" list";
    return std::nullopt;
  }
  std::vector<Store::GiftEntry> list;
  std::set<std::string> ids;
  int index = 0;
  // The item is a copy, since root is const and createdAt is erased from it further down.
  for (auto item : root["gifts"]) {
    const std::string where = "gift " + std::to_string(index++);
    if (!item.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    // Both spellings are tested because protobuf's JSON parser accepts the camel-case name as well
    // as the field's own name.
    if (item.contains("isToday") || item.contains("is_today")) {
      error = where + ": \"isToday\" is the server's to say; give \"createdAt\" instead";
      return std::nullopt;
    }
    std::int64_t createdAt = now;
    if (item.contains("createdAt")) {
      // A fraction such as 1.5 or a quoted number is refused here; 0 is allowed.
      if (!item["createdAt"].is_number_integer() || item["createdAt"].get<std::int64_t>() < 0) {
        error = where + ": \"createdAt\" must be a whole number of ms";
        return std::nullopt;
      }
      createdAt = item["createdAt"].get<std::int64_t>();
      // Gift has no such field, and the protobuf parser refuses unknown keys by default, so
      // leaving it in would reject the entry.
      item.erase("createdAt");
    }
    P::Gift gift;
    const auto status = google::protobuf::util::JsonStringToMessage(item.dump(), &gift);
    if (!status.ok()) {
      error = where + ": " + std::string(status.message());
      return std::nullopt;
    }
    if (gift.gift_id().empty() || gift.sender_facebook_id().empty() || gift.receiver_facebook_id().empty()) {
      error = where + ": \"giftId\", \"senderFacebookId\" and \"receiverFacebookId\" are needed";
      return std::nullopt;
    }
    // The insert reports false for an id already in the set. One repeated id rejects the whole
    // list, so no caller gets a partial one.
    if (!ids.insert(gift.gift_id()).second) {
      error = where + ": \"giftId\" " + gift.gift_id() + " is listed twice";
      return std::nullopt;
    }
    // The status is kept as a plain int; ListGifts turns it back into the enum.
    list.push_back({gift.gift_id(), gift.sender_facebook_id(), gift.receiver_facebook_id(),
                    static_cast<int>(gift.gift_status()), createdAt, gift.expire()});
  }
  return list;
}

std::optional<std::vector<Store::GiftEntry>> LoadGifts(const std::string& path, std::int64_t now, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read gift file " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto list = ParseGifts(text.str(), now, error);
  if (!list) error = path + ": " + error;
  return list;
}

// ---- whose gifts ----

std::string PlayerFacebookId(Store& store, std::uint64_t playerId) {
  // An unbound player gives an empty string, which ListGifts answers with an empty list and the
  // creating and closing paths refuse.
  const auto binding = store.BindingOf(playerId, kFacebookKind);
  return binding ? binding->outsideId : std::string();
}

// ---- handlers ----

bool Handlers::SyncGiftFile(std::int64_t now, std::string& error) {
  // No configured file counts as success: the store's own gifts are then all there is.
  if (settings.giftsFile.empty()) return true;
  auto list = LoadGifts(settings.giftsFile, now, error);
  if (!list) return false;
  // Reached only once the whole file has parsed, so a bad entry at its end leaves the store as it
  // was.
  store.PutGifts(*list);
  return true;
}

Handlers::Outcome Handlers::ListGifts(const Message& message, std::uint64_t playerId, std::int64_t now) {
  // Called for its type check alone; the request's fields aren't used.
  As<P::CListGifts>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  std::string error;
  // A file being edited may be half-written: say so rather than announce no gifts.
  if (!SyncGiftFile(now, error)) return Fail(P::UNKNOWN_ERROR, error);
  auto reply = std::make_unique<P::SListGifts>();
  const std::string me = PlayerFacebookId(store, playerId);
  if (me.empty()) return Ok(std::move(reply));  // without Facebook nobody sends the player anything
  for (const Store::GiftEntry& stored : store.GiftsOf(me)) {
    P::Gift* gift = reply->add_gifts();
    gift->set_gift_id(stored.id);
    gift->set_sender_facebook_id(stored.senderFacebookId);
    gift->set_receiver_facebook_id(stored.receiverFacebookId);
    gift->set_expire(stored.expire);
    // A stored number that the enum doesn't know is announced as SENT.
    gift->set_gift_status(P::GiftStatus_IsValid(stored.status) ? static_cast<P::GiftStatus>(stored.status) : P::SENT);
    // Worked out anew for each listing and never stored. A gift made at 23:59:59.999 UTC stops
    // being today's one millisecond later.
    gift->set_is_today(UtcDay(stored.createdAt) == UtcDay(now));
  }
  return Ok(std::move(reply));
}

// Common part of SendGifts and AskGifts, told apart by status. The player is the sender in both,
// so for a request the sender is the one asking. The reply stays null on success and the caller
// fills it in.
Handlers::Outcome Handlers::CreateGifts(const std::vector<std::string>& targets, int status,
                                        std::uint64_t playerId, std::int64_t now) {
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  std::string error;
  if (!SyncGiftFile(now, error)) return Fail(P::UNKNOWN_ERROR, error);
  const std::string me = PlayerFacebookId(store, playerId);
  if (me.empty()) return Fail(P::PARAMETER_ERROR, "no Facebook account bound");
  if (targets.empty()) return Fail(P::PARAMETER_ERROR, "no friend named");
  std::vector<Store::GiftEntry> gifts;
  std::set<std::string> seen;
  for (const std::string& target : targets) {
    // One bad target refuses the whole request. Nothing has been stored yet, because the gifts are
    // only collected in this loop.
    if (target.empty() || target == me) return Fail(P::PARAMETER_ERROR, "a gift goes to another player's Facebook id");
    // Targets a, b, a therefore make two gifts.
    if (!seen.insert(target).second) continue;  // one gift per friend and request
    gifts.push_back({NewGiftId(), me, target, status, now, 0});
  }
  store.PutGifts(gifts);
  return {P::SUCCESS, {}, nullptr};
}

namespace {

std::vector<std::string> Ids(const google::protobuf::RepeatedPtrField<std::string>& ids) {
  return {ids.begin(), ids.end()};
}

}  // namespace

Handlers::Outcome Handlers::SendGifts(const Message& message, std::uint64_t playerId, std::int64_t now) {
  auto outcome = CreateGifts(Ids(As<P::CSendGifts>(message).target_facebook_ids()), P::SENT, playerId, now);
  // A refusal keeps its null reply.
  if (outcome.code == P::SUCCESS) outcome.reply = std::make_unique<P::SSendGifts>();
  return outcome;
}

Handlers::Outcome Handlers::AskGifts(const Message& message, std::uint64_t playerId, std::int64_t now) {
  auto outcome = CreateGifts(Ids(As<P::CAskGifts>(message).target_facebook_ids()), P::ASKED, playerId, now);
  if (outcome.code == P::SUCCESS) outcome.reply = std::make_unique<P::SAskGifts>();
  return outcome;
}

// Common part of ClaimGifts (SENT to CLAIMED) and ReplyGifts (ASKED to HELPED). The ids the store
// reports as closed come back through closed, which stays untouched on a refusal.
Handlers::Outcome Handlers::CloseOwnGifts(const std::vector<std::string>& ids, int from, int to,
                                          std::uint64_t playerId, std::int64_t now, std::vector<std::string>& closed) {
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  std::string error;
  if (!SyncGiftFile(now, error)) return Fail(P::UNKNOWN_ERROR, error);
  const std::string me = PlayerFacebookId(store, playerId);
  if (me.empty()) return Fail(P::PARAMETER_ERROR, "no Facebook account bound");
  if (ids.empty()) return Fail(P::PARAMETER_ERROR, "no gift named");
  closed = store.CloseGifts(me, ids, from, to, now);
  return {P::SUCCESS, {}, nullptr};
}

Handlers::Outcome Handlers::ClaimGifts(const Message& message, std::uint64_t playerId, std::int64_t now) {
  std::vector<std::string> closed;
  auto outcome = CloseOwnGifts(Ids(As<P::CClaimGifts>(message).gift_ids()), P::SENT, P::CLAIMED, playerId, now, closed);
  if (outcome.code != P::SUCCESS) return outcome;
  auto reply = std::make_unique<P::SClaimGifts>();
  // The reply lists what the store closed, not what the client asked for.
  for (const std::string& id : closed) reply->add_gift_ids(id);
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::ReplyGifts(const Message& message, std::uint64_t playerId, std::int64_t now) {
  std::vector<std::string> closed;
  auto outcome = CloseOwnGifts(Ids(As<P::CReplyGifts>(message).gift_ids()), P::ASKED, P::HELPED, playerId, now, closed);
  if (outcome.code != P::SUCCESS) return outcome;
  auto reply = std::make_unique<P::SReplyGifts>();
  for (const std::string& id : closed) reply->add_gift_ids(id);
  return Ok(std::move(reply));
}

}  // namespace Loopback
