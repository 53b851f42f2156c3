#pragma once
// The server's answers to decoded requests: login by device id or refresh
// token, the save profile with its versions (a profile whose text is not a
// JSON object is refused), heartbeat and analytics batches, segmented
// configuration, personas, client configuration texts, AB-test groups and
// the live events, and in-app purchase orders (prepare, fulfil once, list the open ones).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_server/Settings.h"
#include "game_server/Store.h"

namespace google::protobuf {
class Message;
}

namespace Loopback {

class Handlers {
 public:
  // An error number ("x-errno", 0 on success), its text and the reply message
  // (none when there is nothing to send back).
  struct Outcome {
    std::int32_t code = 0;
    std::string message;
    std::unique_ptr<google::protobuf::Message> reply;
  };

  Handlers(Store& store, const Settings& settings);

  // The player of an access token that is live at `now`.
  std::optional<std::uint64_t> Authenticate(std::string_view token, std::int64_t now);
  // Serves one request; `playerId` is 0 for requests that need no login. A
  // request this server has no handler for gets ApiNotExistsError.
  Outcome Handle(std::string_view requestName, const google::protobuf::Message& request, std::uint64_t playerId,
                 std::int64_t now);

  // Lower-case hex SHA-1 of the device id followed by the secret: what a
  // device-id login must carry as its checksum.
  static std::string DeviceChecksum(std::string_view deviceId, std::string_view secret);

 private:
  using Handler = Outcome (Handlers::*)(const google::protobuf::Message&, std::uint64_t, std::int64_t);
  Outcome Login(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome GetProfile(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome CreateProfile(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome UpdateProfile(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome HeartBeat(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome SendEvents(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome GetSegmentationConfig(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome GetPersonas(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome UpdatePersonas(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome GetConfig(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome GetTestGroups(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  // The live events: the activities file's when one is set (it then replaces
  // the store's list), else the store's.
  Outcome GetResActivities(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome PreparePayment(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome FulfillPayment(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome ListUnfulfilledPayments(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  // Keeps the player's device messaging token (an empty one is refused).
  Outcome BindFirebase(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  // Mail: the mail file's list when one is set (it then replaces the
  // store's), else the store's; each player claims each mail once.
  Outcome ListMail(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome ClaimMail(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  // Reads the mail file into the store; false with the reason when it is broken.
  bool SyncMailFile(std::string& error);
  // Coupons: the coupon file's, put into the store, and the store's (Store::PutCoupon);
  // each player redeems each coupon once.
  Outcome ClaimCoupon(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  // Account deletion (Deletion.cpp): whether the player's account is marked,
  // the player's confirmation (closes the account) or decline (clears the
  // mark), and the automatic support message, whose deletion question marks it.
  Outcome CheckDeleteAccount(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome DeleteAccount(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome AutoSendUserComplainMessage(const google::protobuf::Message& request, std::uint64_t playerId,
                                      std::int64_t now);

  // A shared picture (Uploads.cpp): kept under a name of the server's own in
  // its upload folder; the reply carries the address it is published under.
  Outcome UploadFile(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);

  // Outside accounts: binding and unbinding Facebook, Apple and e-mail. A
  // token is checked against the outside-account table (accountsFile first);
  // an unknown one is refused. An account bound to another player answers
  // FacebookAlreadyBinded / AppleIdAlreadyBinded / EmailAlreadyBinded.
  Outcome BindFacebook(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome UnbindFacebook(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome BindApple(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome UnbindApple(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  // E-mail: a random code "sent" to the address (kept in the store, never
  // logged), then the address with that code binds it.
  Outcome SendEmailVerify(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome BindEmailVerify(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome UnbindEmailVerify(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  // E-mail with a password (Email.cpp): the password is kept only as a salted slow hash.
  Outcome BindEmail(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome UnbindEmail(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  // The player whose bound address has this password; none for an unknown
  // address, an address bound by code (it has no password) or a wrong password.
  std::optional<std::uint64_t> EmailPasswordPlayer(std::string_view email, std::string_view password);
  // The outside account of a token, or the failure to answer.
  std::optional<Store::OutsideAccount> CheckOutsideToken(std::string_view kind, std::string_view token,
                                                         Outcome& failure);
  // The player of a Facebook or Apple login: the account's bound player, or
  // a new player bound to it; no value with the failure to answer.
  std::optional<std::uint64_t> OutsideLoginPlayer(const google::protobuf::Message& login, std::int64_t now,
                                                  Outcome& failure);

  // Gifts between Facebook friends (Gifts.cpp): the player's gifts and asks,
  // sent and received; new ones only to the named ids; claims and answers
  // close only gifts addressed to the player with the right status, once,
  // and answer exactly the ids they closed.
  Outcome ListGifts(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome SendGifts(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome AskGifts(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome ClaimGifts(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome ReplyGifts(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome CreateGifts(const std::vector<std::string>& targets, int status, std::uint64_t playerId, std::int64_t now);
  Outcome CloseOwnGifts(const std::vector<std::string>& ids, int from, int to, std::uint64_t playerId,
                        std::int64_t now, std::vector<std::string>& closed);
  // Puts the gift file's new gifts into the store; false with the reason when it is broken.
  bool SyncGiftFile(std::int64_t now, std::string& error);

  // Event leaderboards (Leaderboards.cpp): the top entries and the player's own, and the player's score.
  Outcome ListLeaderboard(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome UpdateLeaderboard(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);

  // The store's offers (ShopOffers.cpp): the store sales and the special-offer
  // sales, from their files when set (else none).
  Outcome GetShopConfig(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);
  Outcome GetNewResBundles(const google::protobuf::Message& request, std::uint64_t playerId, std::int64_t now);

  Store& store;
  const Settings& settings;
  static const std::map<std::string, Handler, std::less<>> kHandlers;
};

}  // namespace Loopback
