/*
 * Answers the game's protocol requests. Handle looks the message name up in kHandlers and runs the
 * member found there, which casts the message to its own type, works on the store and returns an
 * Outcome of code, text and optional reply. Login turns one of several credentials into a player
 * and a new session, and Authenticate later maps that session's token back to the player id.
 * Lasting state lives in the store; configured files for activities, mail, coupons and outside
 * accounts are read again on the requests that use them and copied into the store first.
 */
#include "game_server/Handlers.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game_server/Accounts.h"
#include "game_server/Activities.h"
#include "game_server/Coupons.h"
#include "game_server/Mails.h"
#include "game_server/ShopOffers.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"

namespace Loopback {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using google::protobuf::Message;
using CorvaneKit::AsBytes;
using CorvaneKit::Hash;

// T can't be deduced and has to be named by the caller. The result refers into the message, so it
// must not outlive the request.
template <class T>
const T& As(const Message& message) {
  const T* typed = google::protobuf::DynamicCastToGenerated<T>(&message);
  if (!typed) throw std::logic_error("request of an unexpected type: " + message.GetTypeName());
  return *typed;
}

// A refusal may still carry a reply: version conflicts and payments already fulfilled send the
// stored state along with the error code.
Handlers::Outcome Fail(P::ErrorCode code, std::string text, std::unique_ptr<Message> reply = nullptr) {
  return {code, std::move(text), std::move(reply)};
}

template <class T>
Handlers::Outcome Ok(std::unique_ptr<T> reply) {
  return {P::SUCCESS, {}, std::move(reply)};
}

// Tokens are random; the store keeps only their SHA-256, so a copy of the
// database does not hand out live sessions.
std::string Digest(std::string_view token) {
  // The buffer has room for the largest digest OpenSSL makes; size says how much was written, 32
  // bytes for SHA-256, so the result has 64 hex digits.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  return Hash::ToHex(CorvaneKit::ByteView(digest, size));
}

// 32 random bytes as 64 hex digits. Besides session tokens it supplies payment ids and the device
// keys of players made by an outside login, so its results must stay unguessable and unique.
std::string NewToken() {
  auto bytes = CorvaneKit::RandomBytes(32);
  if (!bytes) throw std::runtime_error("random source failed");
  return Hash::ToHex(*bytes);
}

// The save map is a JSON object; any other text would break every device
// that takes the server copy.
bool IsSaveMap(const std::string& json) {
  // Unparsable text comes back as a discarded value, which is no object either, so one test covers
  // both cases: {} passes, while [1] and an empty text don't.
  return nlohmann::json::parse(json, nullptr, false).is_object();
}

void Fill(P::Profile& target, const Store::Profile& source) {
  target.set_json(source.json);
  target.set_version(source.version);
}

}  // namespace

// Keys must match the protocol's message names exactly, case included. A new request needs a
// member with the common signature and an entry here; without the entry Handle answers
// API_NOT_EXISTS_ERROR. The transparent std::less<> lets find take a string_view without building
// a string.
const std::map<std::string, Handlers::Handler, std::less<>> Handlers::kHandlers = {
    {"CLogin", &Handlers::Login},
    {"CGetProfile", &Handlers::GetProfile},
    {"CCreateProfile", &Handlers::CreateProfile},
    {"CUpdateProfile", &Handlers::UpdateProfile},
    {"CHeartBeat", &Handlers::HeartBeat},
    {"CSendEvents", &Handlers::SendEvents},
    {"CGetSegmentationConfig", &Handlers::GetSegmentationConfig},
    {"CGetPersonas", &Handlers::GetPersonas},
    {"CUpdatePersonas", &Handlers::UpdatePersonas},
    {"CGetConfig", &Handlers::GetConfig},
    {"CGetTestGroups", &Handlers::GetTestGroups},
    {"CGetResActivities", &Handlers::GetResActivities},
    {"CPreparePayment", &Handlers::PreparePayment},
    {"CFulfillPayment", &Handlers::FulfillPayment},
    {"CListUnfulfilledPayments", &Handlers::ListUnfulfilledPayments},
    {"CBindFirebase", &Handlers::BindFirebase},
    {"CListMail", &Handlers::ListMail},
    {"CClaimMail", &Handlers::ClaimMail},
    {"CClaimCoupon", &Handlers::ClaimCoupon},
    {"CCheckDeleteAccount", &Handlers::CheckDeleteAccount},
    {"CDeleteAccount", &Handlers::DeleteAccount},
    {"CAutoSendUserComplainMessage", &Handlers::AutoSendUserComplainMessage},
    {"CListGifts", &Handlers::ListGifts},
    {"CSendGifts", &Handlers::SendGifts},
    {"CAskGifts", &Handlers::AskGifts},
    {"CClaimGifts", &Handlers::ClaimGifts},
    {"CReplyGifts", &Handlers::ReplyGifts},
    {"CBindFacebook", &Handlers::BindFacebook},
    {"CUnbindFacebook", &Handlers::UnbindFacebook},
    {"CBindApple", &Handlers::BindApple},
    {"CUnbindApple", &Handlers::UnbindApple},
    {"CSendEmailVerify", &Handlers::SendEmailVerify},
    {"CBindEmailVerify", &Handlers::BindEmailVerify},
    {"CUnbindEmailVerify", &Handlers::UnbindEmailVerify},
    {"CBindEmail", &Handlers::BindEmail},
    {"CUnbindEmail", &Handlers::UnbindEmail},
    {"CUploadFile", &Handlers::UploadFile},
    {"CListLeaderboard", &Handlers::ListLeaderboard},
    {"CUpdateLeaderboard", &Handlers::UpdateLeaderboard},
    {"CGetShopConfig", &Handlers::GetShopConfig},
    {"CGetNewResBundles", &Handlers::GetNewResBundles},
};

Handlers::Handlers(Store& store, const Settings& settings) : store(store), settings(settings) {}

// SHA-1 in hex over the device id followed directly by the secret. The order matters: a client
// that hashes the secret first gets another value, and Login refuses it.
std::string Handlers::DeviceChecksum(std::string_view deviceId, std::string_view secret) {
  std::string text(deviceId);
  text += secret;
  return Hash::ToHex(Hash::SHA1(AsBytes(text)));
}

std::optional<std::uint64_t> Handlers::Authenticate(std::string_view token, std::int64_t now) {
  // A missing token is no player, decided without asking the store.
  if (token.empty()) return std::nullopt;
  // Looks up by digest, since Login hands the store digests only. Both sides must go on using the
  // same Digest, or every existing session would stop matching.
  return store.PlayerForToken(Digest(token), now);
}

// The player id is passed on as it came. Handlers that need a logged-in player test for 0
// themselves and answer "login required".
Handlers::Outcome Handlers::Handle(std::string_view requestName, const Message& request, std::uint64_t playerId,
                                   std::int64_t now) {
  auto it = kHandlers.find(requestName);
  if (it == kHandlers.end()) return Fail(P::API_NOT_EXISTS_ERROR, "not served here: " + std::string(requestName));
  // The inner parentheses are needed because a call binds tighter than ->*.
  return (this->*(it->second))(request, playerId, now);
}

// The first kind of credential present decides, in the order refresh token, Facebook or Apple
// token, e-mail with password, device id. There is no falling back: a request with an expired
// refresh token and a good device id is refused, and the client has to log in again without the
// refresh token.
Handlers::Outcome Handlers::Login(const Message& message, std::uint64_t, std::int64_t now) {
  const auto& request = As<P::CLogin>(message);
  // Both tokens are made before the credentials are checked because each branch needs their
  // digests. On a refusal they are simply dropped, as nothing has been stored under them.
  const std::string token = NewToken(), refreshToken = NewToken();
  // The store gets absolute end times. With now = 1000 and a token lifetime of 500 the session
  // ends at 1500, while the reply's expire field carries the 500.
  const Store::SessionKeys keys{Digest(token), Digest(refreshToken), now + settings.tokenLifetimeMs,
                                now + settings.refreshTokenLifetimeMs};
  std::uint64_t playerId = 0;
  if (!request.refresh_token().empty()) {
    // The new keys go in with the old digest, so this branch makes no AddSession call of its own
    // as the others do.
    auto renewed = store.RenewSession(Digest(request.refresh_token()), keys, now);
    if (!renewed) return Fail(P::REFRESH_TOKEN_EXPIRE_ERROR, "refresh token expired");
    playerId = *renewed;
  } else if (!request.facebook_token().empty() || !request.apple_identity_token().empty()) {
    Outcome failure;
    // On no value, failure already holds the full answer, including which code and text to send.
    auto player = OutsideLoginPlayer(request, now, failure);
    if (!player) return failure;
    playerId = *player;
    store.AddSession(playerId, keys, now);
  } else if (!request.email().empty() && !request.password().empty()) {
    // One answer for every refusal, so that the reply does not tell which
    // addresses are bound.
    auto player = EmailPasswordPlayer(request.email(), request.password());
    if (!player) return Fail(P::EMAIL_VERIFY_ERROR, "wrong e-mail address or password");
    playerId = *player;
    store.AddSession(playerId, keys, now);
  } else if (!request.email().empty()) {
    // An address without a password is refused here rather than treated as a device login.
    return Fail(P::PARAMETER_ERROR, "login kind not served here");
  } else {
    if (request.device_id().empty()) return Fail(P::PARAMETER_ERROR, "device id missing");
    // The device id must come with the checksum that only a holder of the shared secret can
    // compute.
    const std::string expected = DeviceChecksum(request.device_id(), settings.apiSecret);
    const std::string& given = request.checksum();
    // Lengths are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides. It takes the same time wherever the first difference lies, unlike ==.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0)
      return Fail(P::CHECKSUM_ERROR, "checksum mismatch");
    // The account lookup comes after the checksum test, so a refused device id never reaches the
    // store.
    playerId = store.AccountForDevice(request.device_id(), now);
    store.AddSession(playerId, keys, now);
  }
  // From here on the player is known and the session stored; the rest only fills in the reply.
  auto reply = std::make_unique<P::SLogin>();
  reply->set_player_id(playerId);
  reply->set_token(token);
  reply->set_refresh_token(refreshToken);
  reply->set_timestamp(static_cast<std::uint64_t>(now));
  reply->set_expire(static_cast<std::uint64_t>(settings.tokenLifetimeMs));
  // The accounts bound to the player, so a device that logs in learns them.
  if (auto facebook = store.BindingOf(playerId, kFacebookKind)) {
    reply->set_facebook_id(facebook->outsideId);
    reply->set_facebook_name(facebook->name);
    reply->set_facebook_email(facebook->email);
  }
  if (auto apple = store.BindingOf(playerId, kAppleKind)) reply->set_apple_account_id(apple->outsideId);
  if (auto email = store.BindingOf(playerId, kEmailKind)) reply->set_email(email->outsideId);
  // The player's AB-test group: the one kept, else the one the device sends (then kept).
  auto group = store.TestGroup(playerId);
  if (!group && !request.group_id().empty()) {
    store.SetTestGroup(playerId, request.group_id());
    group = request.group_id();
  }
  if (group) reply->set_group_id(*group);
  return Ok(std::move(reply));
}

// With version 7 stored, a request naming old version 7 succeeds and one naming 5 gets a conflict.
// Both replies carry the stored profile.
Handlers::Outcome Handlers::GetProfile(const Message& message, std::uint64_t playerId, std::int64_t) {
  const auto& request = As<P::CGetProfile>(message);
  auto stored = store.GetProfile(playerId);
  if (!stored) return Fail(P::PROFILE_NOT_EXISTS_ERROR, "profile not exists");
  auto reply = std::make_unique<P::SGetProfile>();
  // Filled in before the versions are compared, because the conflict answer needs the profile as
  // well.
  Fill(*reply->mutable_profile(), *stored);
  // The client takes a success as "nothing to reconcile", so a server copy at
  // another version than the one it knows goes back as a conflict.
  if (stored->version != request.old_version())
    return Fail(P::PROFILE_VERSION_CONFLICTION_ERROR, "profile version conflict", std::move(reply));
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::CreateProfile(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CCreateProfile>(message);
  if (!request.has_profile()) return Fail(P::PARAMETER_ERROR, "profile missing");
  if (!IsSaveMap(request.profile().json())) return Fail(P::PARAMETER_ERROR, "profile is not a JSON object");
  // The version is the client's own number, stored as sent. An existing profile is refused, not
  // overwritten; changes go through UpdateProfile.
  if (!store.CreateProfile(playerId, {request.profile().json(), request.profile().version()}, now))
    return Fail(P::PROFILE_EXISTS_ERROR, "profile exists");
  return Ok(std::make_unique<P::SCreateProfile>());
}

// The client names the version it started from, and the store decides whether that still holds.
// The check and the write are one store call, so no other update can be slipped in between by this
// code.
Handlers::Outcome Handlers::UpdateProfile(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CUpdateProfile>(message);
  if (!request.has_profile()) return Fail(P::PARAMETER_ERROR, "profile missing");
  if (!IsSaveMap(request.profile().json())) return Fail(P::PARAMETER_ERROR, "profile is not a JSON object");
  Store::Profile current;
  const auto result = store.UpdateProfile(playerId, request.old_version(),
                                          {request.profile().json(), request.profile().version()}, now, current);
  // Has to come before the reply is built, as there is no stored profile to put in it.
  if (result == Store::UpdateResult::NotExists) return Fail(P::PROFILE_NOT_EXISTS_ERROR, "profile not exists");
  auto reply = std::make_unique<P::SUpdateProfile>();
  // Success and conflict both return the profile the store handed back, so after a conflict the
  // client can reconcile without a further CGetProfile.
  Fill(*reply->mutable_profile(), current);
  if (result == Store::UpdateResult::Conflict)
    return Fail(P::PROFILE_VERSION_CONFLICTION_ERROR, "profile version conflict", std::move(reply));
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::HeartBeat(const Message&, std::uint64_t, std::int64_t now) {
  auto reply = std::make_unique<P::SHeartBeat>();
  reply->set_timestamp(static_cast<std::uint64_t>(now));
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::SendEvents(const Message& message, std::uint64_t, std::int64_t now) {
  const auto& request = As<P::CSendEvents>(message);
  std::vector<std::pair<std::string, std::string>> events;
  events.reserve(static_cast<std::size_t>(request.bi_events_size()));
  // The payload type is kept beside the serialized event, so events can be told apart without
  // parsing them.
  for (const auto& event : request.bi_events()) events.emplace_back(event.payload_type(), event.SerializeAsString());
  store.AddEventBatch(request.sent_at(), now, events);
  return Ok(std::make_unique<P::SSendEvents>());
}

// Answers several modules at once. For each, a group named in the request wins over the one the
// store gives for the player. A module without a group or a config is left out of all three reply
// maps and isn't an error, so a client must expect fewer entries than it asked for.
Handlers::Outcome Handlers::GetSegmentationConfig(const Message& message, std::uint64_t playerId, std::int64_t) {
  const auto& request = As<P::CGetSegmentationConfig>(message);
  auto reply = std::make_unique<P::SGetSegmentationConfig>();
  for (const std::string& module : request.config_key()) {
    std::optional<std::uint32_t> group;
    if (auto asked = request.config_group_id().find(module); asked != request.config_group_id().end())
      group = asked->second;
    else
      group = store.GroupFor(playerId, module);
    if (!group) continue;
    auto config = store.FindSegmentConfig(module, *group);
    if (!config) continue;
    (*reply->mutable_config_data())[module] = config->json;
    (*reply->mutable_group_id_data())[module] = config->group;
    // Indexing a protobuf map creates the entry, so this must stay behind the two skips above or
    // empty versions would be sent.
    auto& version = (*reply->mutable_version_code())[module];
    version.set_android_version(config->androidVersion);
    version.set_ios_version(config->iosVersion);
  }
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::GetPersonas(const Message&, std::uint64_t playerId, std::int64_t) {
  auto reply = std::make_unique<P::SGetPersonas>();
  P::Personas& persona = *reply->mutable_personas();
  // A player without a stored persona gets an empty one rather than an error; only stored bytes
  // that don't parse fail.
  if (auto wire = store.GetPersona(playerId); wire && !persona.ParseFromString(*wire))
    return Fail(P::UNKNOWN_ERROR, "stored persona unreadable");
  // Set after parsing, because ParseFromString clears the message first.
  persona.set_player_id(playerId);
  return Ok(std::move(reply));
}

// Reads the kept persona, merges the upload into it and writes the result back. Under protobuf's
// merge rules set single fields replace the old ones, while repeated fields are appended, so
// uploading the same list twice doubles it.
Handlers::Outcome Handlers::UpdatePersonas(const Message& message, std::uint64_t playerId, std::int64_t) {
  const auto& request = As<P::CUpdatePersonas>(message);
  if (!request.has_personas()) return Fail(P::PARAMETER_ERROR, "personas missing");
  P::Personas persona;
  if (auto wire = store.GetPersona(playerId); wire && !persona.ParseFromString(*wire))
    return Fail(P::UNKNOWN_ERROR, "stored persona unreadable");
  // The client's fields over the kept ones; the player is the one logged in,
  // whatever id the upload names.
  persona.MergeFrom(request.personas());
  persona.set_player_id(playerId);
  // Serialized before the reply takes the persona by move, which leaves it without dependable
  // content.
  store.PutPersona(playerId, persona.SerializeAsString());
  auto reply = std::make_unique<P::SUpdatePersonas>();
  *reply->mutable_personas() = std::move(persona);
  return Ok(std::move(reply));
}

// The file comes before the store. A route found in the file is answered from it, a route it lacks
// falls through to the store, and a route known to neither gives a success with no config set.
Handlers::Outcome Handlers::GetConfig(const Message& message, std::uint64_t, std::int64_t) {
  const auto& request = As<P::CGetConfig>(message);
  auto reply = std::make_unique<P::SGetConfig>();
  if (!settings.clientConfigsFile.empty()) {
    std::string error;
    auto json = LoadClientConfig(settings.clientConfigsFile, request.route(), error);
    // Three outcomes are told apart: an error text, a value, or neither. Testing json alone would
    // make a broken file look like an unknown route.
    if (!error.empty()) return Fail(P::UNKNOWN_ERROR, error);
    if (json) {
      reply->mutable_config()->set_json(*json);
      return Ok(std::move(reply));
    }
  }
  if (auto json = store.ClientConfig(request.route())) reply->mutable_config()->set_json(*json);
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::GetTestGroups(const Message& message, std::uint64_t playerId, std::int64_t) {
  const auto& request = As<P::CGetTestGroups>(message);
  auto reply = std::make_unique<P::SGetTestGroups>();
  auto group = store.TestGroup(playerId);
  // The first group stays, by the same rule as in Login: with "a" kept, a device that sends "b" is
  // still told "a". With nothing kept and nothing sent, the list is empty.
  if (!group && !request.group_id().empty()) {
    store.SetTestGroup(playerId, request.group_id());
    group = request.group_id();
  }
  if (group) reply->add_group_ids(*group);
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::GetResActivities(const Message& message, std::uint64_t, std::int64_t) {
  As<P::CGetResActivities>(message);
  if (!settings.activitiesFile.empty()) {
    std::string error;
    auto list = LoadActivities(settings.activitiesFile, error);
    // A file being edited may be half-written: say so rather than announce no events.
    if (!list) return Fail(P::UNKNOWN_ERROR, error);
    // The file's list replaces the store's before the store is read below. Without a configured
    // file, the activities already stored are announced.
    store.ReplaceActivities(*list);
  }
  auto reply = std::make_unique<P::SGetResActivities>();
  for (const Store::Activity& stored : store.Activities()) {
    P::ResActivity entry;
    // An entry that doesn't parse is skipped, so that it can't hide the others.
    if (!entry.ParseFromString(stored.wire)) continue;
    // A disabled activity is still sent, marked as ended by hand, so the client hears about the
    // end instead of merely missing the entry.
    if (!stored.enabled) entry.set_manual_end(true);
    *reply->add_activities() = std::move(entry);
  }
  return Ok(std::move(reply));
}

// ---- payments ----

namespace {

void FillPayment(P::Payment& target, const Store::Payment& source) {
  target.set_payment_id(source.paymentId);
  target.set_player_id(source.playerId);
  target.set_product_id(source.productId);
  // Every status other than Fulfilled is reported as PREPARED.
  target.set_status(source.status == Store::PaymentStatus::Fulfilled ? P::Payment::FULFILLED : P::Payment::PREPARED);
}

}  // namespace

Handlers::Outcome Handlers::PreparePayment(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CPreparePayment>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  if (request.product_id().empty()) return Fail(P::PARAMETER_ERROR, "product id missing");
  // A fresh random value goes in as the payment id. The reply is built from the payment the store
  // returns, so client and store agree on the id that CFulfillPayment must name later.
  const Store::Payment payment = store.PreparePayment(playerId, request.product_id(), NewToken(), now);
  auto reply = std::make_unique<P::SPreparePayment>();
  FillPayment(*reply->mutable_payment(), payment);
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::FulfillPayment(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CFulfillPayment>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  Store::Payment payment;
  // The player id goes in with the payment id, and payment is filled in for the outcomes that
  // report it. The case without a payment returns before using it.
  switch (store.FulfillPayment(playerId, request.payment_id(), now, payment)) {
    case Store::FulfilResult::NotExists:
      return Fail(P::PAYMENT_NOT_EXISTS_ERROR, "payment not exists");
    case Store::FulfilResult::AlreadyFulfilled: {
      auto reply = std::make_unique<P::SFulfillPayment>();
      FillPayment(*reply->mutable_payment(), payment);
      // A repeated request gets an error code, yet with the payment attached. A client whose first
      // answer was lost can thus see that it went through, and won't take it for a new fulfilment.
      return Fail(P::PAYMENT_ALREADY_FULFILLED_ERROR, "payment already fulfilled", std::move(reply));
    }
    case Store::FulfilResult::Fulfilled:
      break;
  }
  auto reply = std::make_unique<P::SFulfillPayment>();
  FillPayment(*reply->mutable_payment(), payment);
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::ListUnfulfilledPayments(const Message& message, std::uint64_t playerId, std::int64_t) {
  As<P::CListUnfulfilledPayments>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  auto reply = std::make_unique<P::SListUnfulfilledPayments>();
  for (const auto& payment : store.Payments(playerId, true)) FillPayment(*reply->add_payments(), payment);
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::BindFirebase(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CBindFirebase>(message);
  if (request.firebase_instance_id().empty()) return Fail(P::PARAMETER_ERROR, "messaging token missing");
  store.PutFirebaseToken(playerId, request.firebase_instance_id(), now);
  return Ok(std::make_unique<P::SBindFirebase>());
}

// ---- mail ----

bool Handlers::SyncMailFile(std::string& error) {
  // Without a configured file the store's mails stand as they are, and this counts as success.
  if (settings.mailsFile.empty()) return true;
  auto list = LoadMails(settings.mailsFile, error);
  if (!list) return false;
  // The list is handed over whole, and only after it has loaded, so a broken file leaves the
  // stored mails unchanged.
  store.ReplaceMails(*list);
  return true;
}

Handlers::Outcome Handlers::ListMail(const Message& message, std::uint64_t playerId, std::int64_t now) {
  As<P::CListMail>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  std::string error;
  // A file being edited may be half-written: say so rather than announce an empty mailbox.
  if (!SyncMailFile(error)) return Fail(P::UNKNOWN_ERROR, error);
  auto reply = std::make_unique<P::SListMail>();
  for (const Store::MailEntry& stored : store.OpenMails(playerId, now)) {
    P::Mail mail;
    // One unreadable mail is left out instead of failing the whole mailbox.
    if (!mail.ParseFromString(stored.wire)) continue;
    *reply->add_mails() = std::move(mail);
  }
  // Mail expiry is in milliseconds on this same clock, so a client can compare the two even when
  // its own clock is wrong.
  reply->set_server_time(static_cast<std::uint64_t>(now));
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::ClaimMail(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CClaimMail>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  std::string error;
  // Synced before the claim too, so a mail just added to the file can be claimed without listing
  // first.
  if (!SyncMailFile(error)) return Fail(P::UNKNOWN_ERROR, error);
  Store::MailEntry mail;
  // Both refusals use PARAMETER_ERROR; only the text tells an unknown mail from one already
  // claimed.
  switch (store.ClaimMail(playerId, request.mail_id(), now, mail)) {
    case Store::MailClaimResult::NotExists:
      return Fail(P::PARAMETER_ERROR, "mail not exists");
    case Store::MailClaimResult::AlreadyClaimed:
      return Fail(P::PARAMETER_ERROR, "mail already claimed");
    case Store::MailClaimResult::Claimed:
      break;
  }
  auto reply = std::make_unique<P::SClaimMail>();
  reply->set_mail_id(mail.id);
  return Ok(std::move(reply));
}

// ---- coupons ----

Handlers::Outcome Handlers::ClaimCoupon(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CClaimCoupon>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  if (!settings.couponsFile.empty()) {
    std::string error;
    auto list = LoadCoupons(settings.couponsFile, error);
    // A file being edited may be half-written: the client keeps the coupon and tries again later.
    if (!list) return Fail(P::UNKNOWN_ERROR, error);
    // Coupons are put one at a time rather than replaced as a list, which the store does offer for
    // mails and activities.
    for (const Store::CouponEntry& coupon : *list) store.PutCoupon(coupon);
  }
  Store::CouponEntry stored;
  // Each refusal has its own error code, unlike mail, so the client can tell a coupon that has run
  // out from one this player has used.
  switch (store.ClaimCoupon(playerId, request.coupon_id(), now, stored)) {
    case Store::CouponClaimResult::NotExists:
      return Fail(P::COUPON_NOT_EXISTS_ERROR, "coupon not exists");
    case Store::CouponClaimResult::AlreadyClaimed:
      return Fail(P::COUPON_ALREADY_CLAIMED_ERROR, "coupon already claimed");
    case Store::CouponClaimResult::Expired:
      return Fail(P::COUPON_EXPIRE_ERROR, "coupon expired");
    case Store::CouponClaimResult::NoMore:
      return Fail(P::COUPON_NO_MORE_ERROR, "coupon has no claims left");
    case Store::CouponClaimResult::Claimed:
      break;
  }
  auto reply = std::make_unique<P::SClaimCoupon>();
  if (!reply->mutable_coupon()->ParseFromString(stored.wire)) return Fail(P::UNKNOWN_ERROR, "stored coupon is broken");
  return Ok(std::move(reply));
}

// ---- outside accounts ----

namespace {

// How long an e-mail code stays good.
constexpr std::int64_t kEmailCodeLifetimeMs = 30LL * 60 * 1000;

// Unequal lengths are settled first, since CRYPTO_memcmp needs the same number of bytes on both
// sides. The comparison itself takes the same time wherever the texts differ.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// Turns a token into the outside account it stands for. On no value, failure holds the complete
// answer and callers return it as it is. It is shared by login and the two bind requests, so a
// token means the same in each.
std::optional<Store::OutsideAccount> Handlers::CheckOutsideToken(std::string_view kind, std::string_view token,
                                                                 Outcome& failure) {
  const bool facebook = kind == kFacebookKind;
  // The code for an unknown token depends on the kind. This server can't tell an expired token
  // from one it never knew, so both get the "expire" code.
  const auto expired = facebook ? P::FACEBOOK_AUTH_EXPIRE_ERROR : P::APPLE_ID_AUTH_EXPIRE_ERROR;
  if (token.empty()) {
    failure = Fail(P::PARAMETER_ERROR, facebook ? "Facebook token missing" : "Apple identity token missing");
    return std::nullopt;
  }
  if (!settings.accountsFile.empty()) {
    std::string error;
    auto list = LoadOutsideAccounts(settings.accountsFile, error);
    // A file being edited may be half-written: refused for now, not read as "unknown".
    if (!list) {
      failure = Fail(P::UNKNOWN_ERROR, error);
      return std::nullopt;
    }
    // Accounts go into the store only after the file has loaded as a whole.
    for (const Store::OutsideAccount& account : *list) store.PutOutsideAccount(account);
  }
  // The lookup goes by the token's digest, so what the store holds must have been made with the
  // same TokenDigest.
  auto account = store.FindOutsideAccount(kind, TokenDigest(token));
  if (!account) {
    failure = Fail(expired, facebook ? "unknown Facebook token" : "unknown Apple identity token");
    return std::nullopt;
  }
  return account;
}

// Finds the player an outside account belongs to, or makes one at the first login. Facebook wins
// when both tokens are present. It stores no session; Login does that with the id returned.
std::optional<std::uint64_t> Handlers::OutsideLoginPlayer(const Message& message, std::int64_t now,
                                                          Outcome& failure) {
  const auto& request = As<P::CLogin>(message);
  const bool facebook = !request.facebook_token().empty();
  const std::string_view kind = facebook ? kFacebookKind : kAppleKind;
  if (!facebook && request.apple_authorization_code().empty()) {
    failure = Fail(P::PARAMETER_ERROR, "Apple authorization code missing");
    return std::nullopt;
  }
  auto account = CheckOutsideToken(kind, facebook ? request.facebook_token() : request.apple_identity_token(), failure);
  if (!account) return std::nullopt;
  // The usual case: the account is bound already, so a login on a new device leads to the same
  // player.
  if (auto owner = store.PlayerForOutside(kind, account->outsideId)) return owner;
  // A new player, reached only through this account: its device key is random
  // so no device-id login can claim it.
  const std::string deviceKey = "outside:" + NewToken();
  const std::uint64_t playerId = store.NewOutsideAccountPlayer(deviceKey, now);
  // The earlier lookup and this bind are separate steps, so the result has to be checked. Two
  // first logins at once can both find no owner, yet only one of them binds.
  if (store.BindOutside(playerId, kind, account->outsideId, account->name, account->email, now) !=
      Store::BindResult::Bound) {
    // Bound meanwhile by a concurrent login: that player is the owner.
    if (auto owner = store.PlayerForOutside(kind, account->outsideId)) return owner;
    failure = Fail(P::UNKNOWN_ERROR, "outside account could not be bound");
    return std::nullopt;
  }
  return playerId;
}

Handlers::Outcome Handlers::BindFacebook(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CBindFacebook>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  Outcome failure;
  auto account = CheckOutsideToken(kFacebookKind, request.facebook_token(), failure);
  if (!account) return failure;
  // Two different refusals. If player 1 holds fb-a, player 2 presenting fb-a gets OtherPlayer, and
  // player 1 presenting fb-b gets PlayerHasAnother and has to unbind first.
  switch (store.BindOutside(playerId, kFacebookKind, account->outsideId, account->name, account->email, now)) {
    case Store::BindResult::OtherPlayer:
      return Fail(P::FACEBOOK_ALREADY_BINDED_ERROR, "Facebook account already bound to another player");
    case Store::BindResult::PlayerHasAnother:
      return Fail(P::PARAMETER_ERROR, "another Facebook account is bound to this player");
    case Store::BindResult::Bound:
      break;
  }
  auto reply = std::make_unique<P::SBindFacebook>();
  reply->set_facebook_id(account->outsideId);
  reply->set_facebook_name(account->name);
  reply->set_facebook_email(account->email);
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::UnbindFacebook(const Message&, std::uint64_t playerId, std::int64_t) {
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  // Unbinding what is not bound is already done.
  store.UnbindOutside(playerId, kFacebookKind);
  return Ok(std::make_unique<P::SUnbindFacebook>());
}

Handlers::Outcome Handlers::BindApple(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CBindApple>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  // Tested before the token, so a request lacking both hears about the code first.
  if (request.apple_authorization_code().empty()) return Fail(P::PARAMETER_ERROR, "Apple authorization code missing");
  Outcome failure;
  auto account = CheckOutsideToken(kAppleKind, request.apple_identity_token(), failure);
  if (!account) return failure;
  switch (store.BindOutside(playerId, kAppleKind, account->outsideId, account->name, account->email, now)) {
    case Store::BindResult::OtherPlayer:
      return Fail(P::APPLE_ID_ALREADY_BINDED_ERROR, "Apple account already bound to another player");
    case Store::BindResult::PlayerHasAnother:
      return Fail(P::PARAMETER_ERROR, "another Apple account is bound to this player");
    case Store::BindResult::Bound:
      break;
  }
  // Only the account id is returned; SBindFacebook also gives name and e-mail.
  auto reply = std::make_unique<P::SBindApple>();
  reply->set_apple_account_id(account->outsideId);
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::UnbindApple(const Message&, std::uint64_t playerId, std::int64_t) {
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  store.UnbindOutside(playerId, kAppleKind);
  return Ok(std::make_unique<P::SUnbindApple>());
}

Handlers::Outcome Handlers::SendEmailVerify(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CSendEmailVerify>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  if (!IsEmailAddress(request.email())) return Fail(P::EMAIL_FORMAT_ERROR, "not an e-mail address");
  // The player's own bound address passes, so asking again for it is no error. Only another owner
  // stops the request, before a code is made.
  if (auto owner = store.PlayerForOutside(kEmailKind, request.email()); owner && *owner != playerId)
    return Fail(P::EMAIL_ALREADY_BINDED_ERROR, "e-mail address already bound to another player");
  const std::string code = NewEmailCode();
  // An empty code means that none could be made. It must not be stored.
  if (code.empty()) return Fail(P::UNKNOWN_ERROR, "no code could be made");
  // Code and mail share one end time: with now = 1900000000000 both run out at 1900001800000,
  // which is 30 minutes later.
  store.PutEmailCode(playerId, request.email(), code, now + kEmailCodeLifetimeMs);
  // No mail service is reached from here: the code goes to the player's
  // in-game mailbox, and only for as long as it is good.
  P::Mail mail;
  mail.set_mail_id("email-code-" + std::to_string(playerId) + "-" + std::to_string(now) + "-" + code);
  mail.set_player_id(playerId);
  mail.set_mail_type(P::Mail::NORMAL);
  mail.set_expire(static_cast<std::uint64_t>(now + kEmailCodeLifetimeMs));
  mail.mutable_mail_info()->set_title("E-mail code");
  mail.mutable_mail_info()->set_message("Your code for " + request.email() + ": " + code +
                                        ". It is good for 30 minutes.");
  // Id, player and expiry are stored beside the serialized mail and must agree with the fields
  // inside it; they are taken from the same values here.
  store.PutMail({mail.mail_id(), playerId, mail.expire(), mail.SerializeAsString()});
  return Ok(std::make_unique<P::SSendEmailVerify>());
}

Handlers::Outcome Handlers::BindEmailVerify(const Message& message, std::uint64_t playerId, std::int64_t now) {
  const auto& request = As<P::CBindEmailVerify>(message);
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  // The code is looked up by player and address together, so a code sent for one address doesn't
  // confirm another.
  auto code = store.EmailCode(playerId, request.email(), now);
  // The missing code is tested first because *code needs a value. An empty entry is refused before
  // the comparison.
  if (!code || request.verify().empty() || !SameText(*code, request.verify()))
    return Fail(P::EMAIL_VERIFY_ERROR, "wrong or expired code");
  // The address serves as both the outside id and the e-mail, and the name stays empty. Login
  // reads the outside id back as the player's e-mail.
  switch (store.BindOutside(playerId, kEmailKind, request.email(), {}, request.email(), now)) {
    case Store::BindResult::OtherPlayer:
      return Fail(P::EMAIL_ALREADY_BINDED_ERROR, "e-mail address already bound to another player");
    case Store::BindResult::PlayerHasAnother:
      return Fail(P::PARAMETER_ERROR, "another e-mail address is bound to this player");
    case Store::BindResult::Bound:
      break;
  }
  // Dropped only after a successful bind, so the code can't be used twice. A refused bind returns
  // earlier and leaves it in place.
  store.DropEmailCode(playerId, request.email());
  auto reply = std::make_unique<P::SBindEmailVerify>();
  reply->set_email(request.email());
  return Ok(std::move(reply));
}

Handlers::Outcome Handlers::UnbindEmailVerify(const Message&, std::uint64_t playerId, std::int64_t) {
  if (playerId == 0) return Fail(P::PARAMETER_ERROR, "login required");
  // The store's answer isn't looked at: an address that wasn't bound gives the same success, so a
  // client may repeat the request.
  store.UnbindOutside(playerId, kEmailKind);
  return Ok(std::make_unique<P::SUnbindEmailVerify>());
}

}  // namespace Loopback
