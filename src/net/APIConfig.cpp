/*
 * Builds the endpoint table that requests are looked up in. Static rows are copied table by table
 * into one process-wide map, with a set of table names ensuring that no table is added twice. The
 * first read loads the base rows and the extensions chosen by the settings; each read then also
 * picks up extensions whose protobuf schema has been built since. Find goes through that same
 * read, so a lookup sees the current table.
 */
#include "net/APIConfig.h"

#include <array>
#include <set>
#include <span>

#include <google/protobuf/descriptor.h>

#include "engine/Log.h"
#include "sdk/settings/ConfigurationController.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::API {
namespace {

// The rows fill this struct by position, so reordering its fields changes the meaning of all the
// tables below. The views point at string literals, which lets the tables be constexpr.
struct Row {
  std::string_view name, uri, method, scheme;
  std::int32_t timeout;
  bool gzip, ignoreAuth;
};

// Both columns are plain bools, so swapping the two names in a row would still compile. The order
// is compression first, login rule second.
constexpr bool Zip = true, Plain = false;      // gzip
constexpr bool NoLogin = true, Login = false;  // ignoreAuth

// The first column must equal the message's descriptor name, because that is what requests are
// looked up by. A path may repeat with another method: "/api/profile" has GET, POST and PUT rows,
// told apart by the method value.
constexpr Row kBaseRows[] = {
    {"CHeartBeat", "/api/heart_beat", "GET", "https", 10, Plain, Login},
    {"CGetConfig", "/client_config", "GET", "http", 10, Plain, NoLogin},
    {"CSendEvents", "/bi", "POST", "https", 10, Zip, NoLogin},
    {"CLogin", "/api/account/login", "POST", "https", 20, Plain, NoLogin},
    {"CBindFacebook", "/api/account/facebook", "POST", "https", 20, Plain, Login},
    {"CUnbindFacebook", "/api/account/facebook/logout", "POST", "https", 10, Plain, Login},
    {"CBindEmail", "/api/account/email", "POST", "https", 10, Plain, Login},
    {"CUnbindEmail", "/api/account/email/logout", "POST", "https", 10, Plain, Login},
    {"CBindEmailVerify", "/api/account/email_verify", "POST", "https", 10, Plain, Login},
    {"CUnbindEmailVerify", "/api/account/email_verify/logout", "POST", "https", 10, Plain, Login},
    {"CSendEmailVerify", "/api/account/send_email_verify", "POST", "https", 10, Plain, Login},
    {"CBindApple", "/api/account/apple", "POST", "https", 10, Plain, Login},
    {"CUnbindApple", "/api/account/apple/logout", "POST", "https", 10, Plain, Login},
    {"CInviteFinished", "/api/account/invite_finished", "POST", "https", 10, Plain, Login},
    {"CListInvited", "/api/account/list_invited", "GET", "https", 10, Plain, Login},
    {"CBindFirebase", "/api/account/bind_firebase", "POST", "https", 10, Plain, Login},
    {"CGetPlayerProperties", "/api/account/player_properties", "GET", "https", 10, Plain, Login},
    {"CCheckDeleteAccount", "/api/account/check_delete", "GET", "https", 10, Plain, Login},
    {"CDeleteAccount", "/api/account/confirm_delete", "POST", "https", 10, Plain, Login},
    {"CGetProfile", "/api/profile", "GET", "https", 10, Plain, Login},
    {"CCreateProfile", "/api/profile", "POST", "https", 20, Zip, Login},
    {"CUpdateProfile", "/api/profile", "PUT", "https", 60, Zip, Login},
    {"CPreparePayment", "/api/payment/prepare", "POST", "https", 20, Plain, Login},
    {"CFulfillPayment", "/api/payment/fulfill", "POST", "https", 20, Plain, Login},
    {"CListUnfulfilledPayments", "/api/payment/list_unfulfilled", "POST", "https", 20, Plain, Login},
    {"CSendUserComplainMessage", "/api/user_complain", "POST", "https", 10, Plain, Login},
    {"CListUserComplainMessage", "/api/user_complain", "GET", "https", 10, Plain, Login},
    {"CCheckUserComplainMessage", "/api/user_complain/check", "GET", "https", 10, Plain, Login},
    {"CAutoSendUserComplainMessage", "/api/user_complain/auto", "POST", "https", 10, Plain, Login},
    {"CListMail", "/api/mail", "GET", "https", 10, Plain, Login},
    {"CClaimMail", "/api/mail/claim", "POST", "https", 10, Plain, Login},
    {"CCheckClaimMail", "/api/mail/check_claim", "POST", "https", 10, Plain, Login},
    {"CCheckClaimMails", "/api/mail/mul_check_claim", "POST", "https", 10, Plain, Login},
    {"CListGifts", "/api/gift", "GET", "https", 10, Plain, Login},
    {"CSendGifts", "/api/gift/send", "POST", "https", 10, Plain, Login},
    {"CClaimGifts", "/api/gift/claim", "POST", "https", 10, Plain, Login},
    {"CAskGifts", "/api/gift/ask", "POST", "https", 10, Plain, Login},
    {"CReplyGifts", "/api/gift/reply", "POST", "https", 10, Plain, Login},
    {"CClaimCoupon", "/api/coupon/claim", "POST", "https", 10, Plain, Login},
    {"CGetAdMediationConfigs", "/api/ad_mediation", "GET", "https", 10, Plain, Login},
    {"CGetActivities", "/api/activity", "GET", "https", 10, Plain, Login},
    {"CGetResActivities", "/api/activity/res_activity", "GET", "https", 10, Plain, Login},
    {"CGetActivityTimes", "/api/activity/time_activity", "GET", "https", 10, Plain, Login},
    {"CListAnnouncements", "/announcement", "GET", "https", 10, Plain, NoLogin},
    {"CUploadFile", "/api/helpers/upload_file", "POST", "https", 30, Zip, Login},
    {"CGetBundles", "/api/bundle_activity", "GET", "https", 10, Plain, Login},
    {"CGetResBundles", "/api/bundle_activity/res_bundles", "GET", "https", 10, Plain, Login},
    {"CGetNewResBundles", "/api/bundle_activity/new_res_bundles", "GET", "https", 10, Plain, Login},
    {"CGetShopConfig", "/api/shop", "GET", "https", 10, Plain, Login},
    {"CGetTestGroups", "/api/account/test_groups", "GET", "https", 60, Plain, Login},
    {"CGetSegmentationConfig", "/api/segmentation_config", "GET", "https", 10, Plain, Login},
    {"CGetProfileFixList", "/api/profile/fix", "POST", "https", 10, Plain, Login},
    {"CDeleteProfileFix", "/api/profile/fix", "DELETE", "https", 10, Plain, Login},
};

// Extension rows are kept out of the base table because they join only when the settings choose
// them, a Load asks for them, or their schema has been built.
constexpr Row kAbtestRows[] = {
    {"CGetABTestConfig", "/api/abtest", "GET", "https", 10, Plain, Login},
};

constexpr Row kLeaderboardRows[] = {
    {"CListLeaderboard", "/api/leaderboard", "GET", "https", 10, Plain, Login},
    {"CListLeaderboardFriends", "/api/leaderboard/friends", "GET", "https", 10, Plain, Login},
    {"CUpdateLeaderboard", "/api/leaderboard", "POST", "https", 10, Plain, Login},
    {"CListMultipleLeaderboards", "/api/leaderboard/mul", "GET", "https", 10, Plain, Login},
    {"CUpdateMultipleLeaderboards", "/api/leaderboard/mul", "POST", "https", 10, Plain, Login},
    {"CGetMultipleLeaderboardsMeInfo", "/api/leaderboard/mul_me", "GET", "https", 10, Plain, Login},
    {"CQuitMultipleLeaderboards", "/api/leaderboard/mul_quit", "POST", "https", 10, Plain, Login},
};

constexpr Row kNotificationRows[] = {
    {"CJoinNotificationChannel", "/api/notification/join", "POST", "https", 10, Plain, Login},
    {"CLeaveNotificationChannel", "/api/notification/leave", "POST", "https", 10, Plain, Login},
};

constexpr Row kPersonasRows[] = {
    {"CGetPersonas", "/api/personas", "GET", "https", 10, Plain, Login},
    {"CUpdatePersonas", "/api/personas", "POST", "https", 10, Plain, Login},
};

// The class name does two jobs: it is what the settings select by and the key that marks the table
// as loaded. It must therefore be unique, and not empty, since the empty key belongs to the base
// table.
struct Extension {
  std::string_view className;
  const char* schemaFile;  // whose first descriptor build adds the rows
  std::span<const Row> rows;
};

// In the order the build knows them; LoadAll runs them in this order.
constexpr std::array<Extension, 5> kExtensions{{
    {"AbtestAPIConfig", "abtest_api.proto", kAbtestRows},
    {"LeaderboardAPIConfig", "leaderboard_api.proto", kLeaderboardRows},
    {"NotificationAPIConfig", "notification_api.proto", kNotificationRows},
    {"PersonasAPIConfig", "personas_api.proto", kPersonasRows},
    {"Rm9APIConfig", "rm9_bi.proto", {}},
}};

// The set stores views, not copies, so table names must outlive the process state; the callers
// here pass literals or names from kExtensions.
struct State {
  APIConfig::EntryMap entries;
  std::set<std::string_view> loadedTables;  // "" is the base table
  bool built = false;
};

// Created on first use, so the table can be used before main without depending on the order of
// static initialisation.
State& TheState() {
  static State state;
  return state;
}

// Adds one table's rows unless that table was added before.
void AddTable(std::string_view tableName, std::span<const Row> rows) {
  State& state = TheState();
  // The insert is test and mark in one: its second value is false when the name was already there.
  // A table with no rows is marked too, so it is not looked at again.
  if (!state.loadedTables.insert(tableName).second) return;
  for (const Row& r : rows) {
    // The views become owned strings here, and all six fields are set, so the defaults of APIEntry
    // do not show in table rows.
    APIEntry entry;
    entry.uri = r.uri;
    entry.method = r.method;
    entry.scheme = r.scheme;
    entry.timeout = r.timeout;
    entry.gzip = r.gzip;
    entry.ignoreAuth = r.ignoreAuth;
    // A repeated name is a programming error; the first entry stays.
    if (!state.entries.emplace(std::string(r.name), std::move(entry)).second)
      CorvaneKit::GameLog::LogError("APIConfig: endpoint added twice: " + std::string(r.name));
  }
}

// A schema file's registration: once its descriptor has been built (for
// whatever reason: a message asked for it, the message registry, a table's
// Load), its rows belong to the table. Only the table reads them, so adding
// them at the next read is the same as at the moment of the build.
void AddRowsOfBuiltSchemaFiles() {
  const google::protobuf::DescriptorPool* pool = google::protobuf::DescriptorPool::generated_pool();
  // The set is asked first, so a table already added costs one lookup per read. The pool question
  // only tests whether the file has been built and does not build it, so reading the table does
  // not pull in further schemas.
  for (const Extension& ext : kExtensions)
    if (!TheState().loadedTables.contains(ext.className) && pool->InternalIsFileLoaded(ext.schemaFile))
      AddTable(ext.className, ext.rows);
}

}  // namespace

const APIConfig::EntryMap& APIConfig::APIEntries() {
  // Only LoadAll sets the flag. A direct Load of one table beforehand does not count as the build,
  // and the first read still loads the base rows and the settings' choice.
  if (!TheState().built) LoadAll(ConfigurationController::Instance().APIConfigClassName());
  AddRowsOfBuiltSchemaFiles();
  // This is the live map, and later reads may add to it. Insertion into a std::map leaves existing
  // elements in place, so references and pointers to entries stay valid.
  return TheState().entries;
}

const APIEntry* APIConfig::Find(std::string_view requestName) {
  const EntryMap& entries = APIEntries();
  // The map's transparent comparator lets the view be searched for directly, without building a
  // temporary string.
  auto it = entries.find(requestName);
  return it == entries.end() ? nullptr : &it->second;
}

void APIConfig::Load() { AddTable("", kBaseRows); }

void APIConfig::LoadAll(std::string_view apiConfigClassName) {
  // Marks the choice of tables as made: after an explicit call, a later read no longer asks the
  // settings for a class name.
  TheState().built = true;
  Load();
  // An empty name lets all five extensions through; "PersonasAPIConfig" lets through that one, so
  // the table holds the base rows plus two. Other extensions can still join later through their
  // built schemas.
  for (const Extension& ext : kExtensions)
    if (apiConfigClassName.empty() || apiConfigClassName == ext.className) LoadExtension(ext.className);
}

void APIConfig::LoadExtension(std::string_view className) {
  for (const Extension& ext : kExtensions)
    if (ext.className == className) {
      // Building the file's descriptor is what registers its rows.
      google::protobuf::DescriptorPool::generated_pool()->FindFileByName(ext.schemaFile);
      // The file lookup above is made for its side effect and its result is ignored. Adding the
      // rows here makes them available at once, and the next read then finds the table marked and
      // skips it.
      AddTable(ext.className, ext.rows);
    }
}

// These static functions hide the base class's Load rather than override it, so the class named at
// the call decides. Each adds its own table only, not the base rows.
void AbtestAPIConfig::Load() { LoadExtension("AbtestAPIConfig"); }
void LeaderboardAPIConfig::Load() { LoadExtension("LeaderboardAPIConfig"); }
void NotificationAPIConfig::Load() { LoadExtension("NotificationAPIConfig"); }
void PersonasAPIConfig::Load() { LoadExtension("PersonasAPIConfig"); }
void Rm9APIConfig::Load() { LoadExtension("Rm9APIConfig"); }

}  // namespace CorvaneKit::Network::API
