#pragma once
// The server's data in one SQLite file: accounts by device id, login sessions,
// one save profile per account, every analytics event received, segmented
// configuration with each player's groups, personas, client configuration
// texts, AB-test groups and in-app purchase orders. Thread-safe
// (one connection behind a lock); every change runs in a transaction, so a
// failed one leaves the data as it was. Tokens are kept only as digests.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Loopback {

// An SQLite failure; the operation that raised it changed nothing.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  struct Profile {
    std::string json;
    std::uint64_t version = 0;
  };
  // A new pair of tokens (as digests) and the instants, in ms, at which they expire.
  struct SessionKeys {
    std::string tokenDigest, refreshDigest;
    std::int64_t tokenExpiresAt = 0, refreshExpiresAt = 0;
  };
  struct Event {
    std::int64_t batch = 0;      // batches are numbered in arrival order
    std::int32_t position = 0;   // index inside its batch
    std::uint64_t sentAt = 0;    // the batch's `sent_at`
    std::string payloadType;
    std::string envelope;        // the whole event envelope as received, wire bytes
  };
  enum class UpdateResult { Updated, NotExists, Conflict };
  // One user group's data of a configuration module.
  struct SegmentConfig {
    std::string module;
    std::uint32_t group = 0;
    std::uint32_t androidVersion = 0, iosVersion = 0;
    std::string json;
  };

  // Opens or creates the database; null with the reason in `error` on failure.
  static std::unique_ptr<Store> Open(const std::string& path, std::string& error);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The player id of the device's account, creating the account on first use.
  std::uint64_t AccountForDevice(std::string_view deviceId, std::int64_t now);
  // Records a new session; sessions whose refresh token has expired are dropped.
  void AddSession(std::uint64_t playerId, const SessionKeys& keys, std::int64_t now);
  // The player of a live access token.
  std::optional<std::uint64_t> PlayerForToken(std::string_view tokenDigest, std::int64_t now);
  // Replaces the session of a live refresh token by `keys`; no value for an
  // unknown or expired refresh token.
  std::optional<std::uint64_t> RenewSession(std::string_view refreshDigest, const SessionKeys& keys,
                                            std::int64_t now);

  std::optional<Profile> GetProfile(std::uint64_t playerId);
  // False (and nothing stored) when the player already has a profile.
  bool CreateProfile(std::uint64_t playerId, const Profile& profile, std::int64_t now);
  // Stores `profile` when the stored version is `baseVersion`; `current` is the
  // stored profile afterwards (on a conflict: the one that stayed).
  UpdateResult UpdateProfile(std::uint64_t playerId, std::uint64_t baseVersion, const Profile& profile,
                             std::int64_t now, Profile& current);

  // Stores one batch of events (payload type and envelope bytes), in order, as
  // one unit; returns the batch number.
  std::int64_t AddEventBatch(std::uint64_t sentAt, std::int64_t now,
                             const std::vector<std::pair<std::string, std::string>>& events);
  // Every stored event, oldest batch first, each batch in its order.
  std::vector<Event> Events();

  // Segmented configuration: each module's data per group, and the group of
  // each player per module.
  void PutSegmentConfig(const SegmentConfig& config);
  std::optional<SegmentConfig> FindSegmentConfig(std::string_view module, std::uint32_t group);
  // The player's group of a module; a player without one gets (and keeps) the
  // module's lowest group that has data; none when the module has no data.
  std::optional<std::uint32_t> GroupFor(std::uint64_t playerId, std::string_view module);
  void AssignGroup(std::uint64_t playerId, std::string_view module, std::uint32_t group);

  // The player's persona, as protocol-buffer wire bytes.
  std::optional<std::string> GetPersona(std::uint64_t playerId);
  void PutPersona(std::uint64_t playerId, std::string_view wire);

  // Client configuration texts by route ("campaigns_group").
  std::optional<std::string> ClientConfig(std::string_view route);
  void PutClientConfig(std::string_view route, std::string_view json);

  // The AB-test group of a player.
  std::optional<std::string> TestGroup(std::uint64_t playerId);
  void SetTestGroup(std::uint64_t playerId, std::string_view group);

  // ---- live events (CGetResActivities), the same for every player ----
  struct Activity {
    std::string id;
    std::string wire;     // the ResActivity, protocol-buffer wire bytes
    bool enabled = true;  // switched off: announced as ended by hand
  };
  // Adds or replaces the event of that id; a new one goes after the others.
  void PutActivity(const Activity& activity);
  // False when there is no event of that id.
  bool SetActivityEnabled(std::string_view id, bool enabled);
  // The whole list, in this order, as one unit.
  void ReplaceActivities(const std::vector<Activity>& activities);
  std::vector<Activity> Activities();
  // In-app purchase orders: a client prepares one before the platform sells
  // and fulfils it once the product is delivered; each is fulfilled once.
  enum class PaymentStatus : int { Prepared = 0, Fulfilled = 2 };
  struct Payment {
    std::string paymentId;
    std::uint64_t playerId = 0;
    std::string productId;
    PaymentStatus status = PaymentStatus::Prepared;
    std::int64_t preparedAt = 0, fulfilledAt = 0;  // ms; 0: not fulfilled
  };
  enum class FulfilResult { Fulfilled, AlreadyFulfilled, NotExists };
  Payment PreparePayment(std::uint64_t playerId, std::string_view productId, std::string_view paymentId,
                         std::int64_t now);
  // `payment` is the stored order afterwards (when it exists for the player).
  FulfilResult FulfillPayment(std::uint64_t playerId, std::string_view paymentId, std::int64_t now, Payment& payment);
  // The player's orders, oldest first; only those never fulfilled when asked.
  std::vector<Payment> Payments(std::uint64_t playerId, bool unfulfilledOnly);
  std::vector<Payment> AllPayments();

  // The device messaging token a player reported last.
  void PutFirebaseToken(std::uint64_t playerId, std::string_view token, std::int64_t now);
  std::optional<std::string> FirebaseToken(std::uint64_t playerId);

  // ---- mail (CListMail, CClaimMail) ----
  struct MailEntry {
    std::string id;
    std::uint64_t playerId = 0;  // 0: every player
    std::uint64_t expire = 0;    // ms; 0: never
    std::string wire;            // the Mail, protocol-buffer wire bytes
  };
  enum class MailClaimResult { Claimed, AlreadyClaimed, NotExists };
  // Adds or replaces the mail of that id; a new one goes after the others.
  void PutMail(const MailEntry& mail);
  // The whole list, in this order, as one unit; claims are kept.
  void ReplaceMails(const std::vector<MailEntry>& mails);
  // The player's mails that are neither claimed by the player nor expired at `now`, in order.
  std::vector<MailEntry> OpenMails(std::uint64_t playerId, std::int64_t now);
  // Closes one open mail of the player, once; `mail` is the mail closed.
  MailClaimResult ClaimMail(std::uint64_t playerId, std::string_view mailId, std::int64_t now, MailEntry& mail);

  // ---- coupons (CClaimCoupon) ----
  struct CouponEntry {
    std::string id;
    std::uint64_t expire = 0;  // ms; 0: never
    std::int64_t maxClaims = -1;  // claims over all players; -1: no limit
    std::string wire;          // the Coupon, protocol-buffer wire bytes
  };
  enum class CouponClaimResult { Claimed, AlreadyClaimed, NotExists, Expired, NoMore };
  // Adds or replaces the coupon of that id; claims already made are kept.
  void PutCoupon(const CouponEntry& coupon);
  // Redeems the coupon for the player, once per player; `coupon` is the coupon redeemed.
  CouponClaimResult ClaimCoupon(std::uint64_t playerId, std::string_view couponId, std::int64_t now,
                                CouponEntry& coupon);

  // ---- gifts between players, by Facebook id (CListGifts, CSendGifts, CAskGifts, CClaimGifts, CReplyGifts) ----
  struct GiftEntry {
    std::string id;
    std::string senderFacebookId, receiverFacebookId;
    int status = 0;              // GiftStatus: 0 sent, 1 claimed, 2 asked, 3 helped
    std::int64_t createdAt = 0;  // ms
    std::uint64_t expire = 0;    // ms; kept for the client, not acted on
  };
  // Adds the gifts whose ids are new, in order, as one unit; a known id keeps
  // its state (a gift closed once is never reopened). The number added.
  int PutGifts(const std::vector<GiftEntry>& gifts);
  // Every gift sent or received by the Facebook id, oldest first.
  std::vector<GiftEntry> GiftsOf(std::string_view facebookId);
  std::optional<GiftEntry> FindGift(std::string_view giftId);
  // Moves each listed gift addressed to `receiverFacebookId` with status
  // `from` to `to`, as one unit; the ids moved, each once, in the list's order.
  std::vector<std::string> CloseGifts(std::string_view receiverFacebookId, const std::vector<std::string>& giftIds,
                                      int from, int to, std::int64_t now);
  // ---- account deletion (CCheckDeleteAccount, CDeleteAccount) ----
  // Marks the player's account for deletion (again after a decline); the
  // player confirms or declines on the next check. A closed account stays closed.
  void MarkForDeletion(std::uint64_t playerId, std::int64_t now);
  // Marked and not yet closed.
  bool IsMarkedForDeletion(std::uint64_t playerId);
  // Clears the mark; false when there was none.
  bool ClearDeletionMark(std::uint64_t playerId);
  // Closes a marked account in one unit: its profile, sessions, personas,
  // groups, messaging token and bindings are deleted and its device id is
  // released, so that the device's next login starts a new account. Orders and claims stay
  // on record. False (nothing changed) when the account is not marked.
  bool CloseAccount(std::uint64_t playerId, std::int64_t now);
  bool IsAccountClosed(std::uint64_t playerId);

  // ---- outside accounts (Facebook, Apple), bindings and e-mail codes ----
  // An account of an outside service as this server knows it: the service
  // cannot be asked, so its tokens are checked against this table (by digest).
  struct OutsideAccount {
    std::string kind;         // "facebook" or "apple"
    std::string tokenDigest;  // SHA-256 of the token, lower-case hex
    std::string outsideId;
    std::string name;
    std::string email;
  };
  // Adds or replaces the account of that kind and token digest.
  void PutOutsideAccount(const OutsideAccount& account);
  std::optional<OutsideAccount> FindOutsideAccount(std::string_view kind, std::string_view tokenDigest);
  // A player has at most one bound account of each kind ("facebook",
  // "apple", "email"), and each outside account belongs to one player.
  enum class BindResult { Bound, OtherPlayer, PlayerHasAnother };
  BindResult BindOutside(std::uint64_t playerId, std::string_view kind, std::string_view outsideId,
                         std::string_view name, std::string_view email, std::int64_t now);
  // The player an outside account is bound to.
  std::optional<std::uint64_t> PlayerForOutside(std::string_view kind, std::string_view outsideId);
  struct Binding {
    std::string outsideId, name, email;
  };
  std::optional<Binding> BindingOf(std::uint64_t playerId, std::string_view kind);
  // False when the player had none of that kind.
  bool UnbindOutside(std::uint64_t playerId, std::string_view kind);
  // A new player with no device (it is reached through its bound accounts).
  std::uint64_t NewOutsideAccountPlayer(std::string_view deviceKey, std::int64_t now);
  // The code last "mailed" to the address for the player (the loopback
  // server's outbox: tests read it here).
  void PutEmailCode(std::uint64_t playerId, std::string_view email, std::string_view code, std::int64_t expiresAt);
  std::optional<std::string> EmailCode(std::uint64_t playerId, std::string_view email, std::int64_t now);
  void DropEmailCode(std::uint64_t playerId, std::string_view email);

 private:
  explicit Store(sqlite3* db);
  std::optional<Profile> ReadProfile(std::uint64_t playerId);

  sqlite3* db;
  std::mutex lock;
};

}  // namespace Loopback
