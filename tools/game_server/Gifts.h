#pragma once
// Energy gifts between players who are Facebook friends (CListGifts,
// CSendGifts, CAskGifts, CClaimGifts, CReplyGifts). The store keeps them by
// the players' Facebook ids; a player's own id is the one bound to the
// account. A person or a test puts gifts or asks in through the store
// (Store::PutGifts) or the gift file:
//
//   {"gifts": [
//     {"giftId": "from-ann-1", "senderFacebookId": "fb-ann", "receiverFacebookId": "fb-bob",
//      "giftStatus": "SENT", "expire": "0", "createdAt": 1900000000000}
//   ]}
//
// Each entry is a Gift in the protocol's JSON form without "isToday", plus
// "createdAt" (ms; none: when the server first reads it). "giftStatus" SENT
// is a gift, ASKED a request. The file is re-read on every gift request; a
// gift id the store already has keeps its state, so a claimed gift stays
// claimed. A gift counts as today's when it was made on the server's
// current UTC day.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_server/Store.h"

namespace Loopback {

// The file's gifts; no value with the reason in `error` when the text is not
// such a list (an unknown key, a wrong type, an entry without id or either
// Facebook id, an id listed twice, an "isToday").
std::optional<std::vector<Store::GiftEntry>> ParseGifts(std::string_view jsonText, std::int64_t now,
                                                        std::string& error);
std::optional<std::vector<Store::GiftEntry>> LoadGifts(const std::string& path, std::int64_t now, std::string& error);

// The Facebook id bound to the player; empty when none is.
std::string PlayerFacebookId(Store& store, std::uint64_t playerId);
// Where PlayerFacebookId looks (null: the account bindings).
using FacebookIdSource = std::function<std::string(Store&, std::uint64_t playerId)>;
void SetFacebookIdSource(FacebookIdSource source);

}  // namespace Loopback
