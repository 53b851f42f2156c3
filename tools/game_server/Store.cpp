/*
 * Keeps the server's accounts, sessions, profiles, events, purchases, mail, coupons, gifts and
 * bindings in one SQLite database. Open prepares the connection and its tables and returns a Store
 * that owns them. A call then holds the lock, binds its values into a Statement, steps it and
 * copies the columns out, so no result points into SQLite. Steps that belong together run in a
 * Transaction, which rolls back on an early return or an exception. A failing SQLite call throws
 * StoreError, while an expected miss is an empty optional, false or an enum value. The current
 * time comes from the caller.
 */
#include "game_server/Store.h"

#include <sqlite3.h>

namespace Loopback {
namespace {

// Open writes this number into the file's user_version and refuses a file that carries a higher
// one. A new database reads 0 and passes.
constexpr int kSchemaVersion = 2;

// IF NOT EXISTS leaves an existing table as it stands, so editing a column here reaches new
// databases only. AUTOINCREMENT hands out player ids from 1 and does not reuse them, which leaves
// 0 free to mean every player in mails. A column with REFERENCES accepts just the players found in
// accounts, because Open turns foreign keys on.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  player_id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL UNIQUE,
  created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
  token_digest TEXT PRIMARY KEY,
  refresh_digest TEXT NOT NULL UNIQUE,
  player_id INTEGER NOT NULL REFERENCES accounts(player_id),
  token_expires_at INTEGER NOT NULL,
  refresh_expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS profiles (
  player_id INTEGER PRIMARY KEY REFERENCES accounts(player_id),
  json TEXT NOT NULL,
  version INTEGER NOT NULL,
  updated_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS event_batches (
  batch_id INTEGER PRIMARY KEY AUTOINCREMENT,
  sent_at INTEGER NOT NULL,
  received_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS events (
  batch_id INTEGER NOT NULL REFERENCES event_batches(batch_id),
  position INTEGER NOT NULL,
  payload_type TEXT NOT NULL,
  envelope BLOB NOT NULL,
  PRIMARY KEY (batch_id, position));
CREATE TABLE IF NOT EXISTS segment_configs (
  module TEXT NOT NULL,
  group_id INTEGER NOT NULL,
  android_version INTEGER NOT NULL,
  ios_version INTEGER NOT NULL,
  json TEXT NOT NULL,
  PRIMARY KEY (module, group_id));
CREATE TABLE IF NOT EXISTS player_groups (
  player_id INTEGER NOT NULL REFERENCES accounts(player_id),
  module TEXT NOT NULL,
  group_id INTEGER NOT NULL,
  PRIMARY KEY (player_id, module));
CREATE TABLE IF NOT EXISTS personas (
  player_id INTEGER PRIMARY KEY REFERENCES accounts(player_id),
  wire BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS client_configs (
  route TEXT PRIMARY KEY,
  json TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS test_groups (
  player_id INTEGER PRIMARY KEY REFERENCES accounts(player_id),
  group_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS activities (
  activity_id TEXT PRIMARY KEY,
  position INTEGER NOT NULL,
  wire BLOB NOT NULL,
  enabled INTEGER NOT NULL);
)sql";

// In-app purchase orders: prepared by a client, fulfilled once.
constexpr const char* kPaymentSchema = R"sql(
CREATE TABLE IF NOT EXISTS payments (
  payment_id TEXT PRIMARY KEY,
  player_id INTEGER NOT NULL REFERENCES accounts(player_id),
  product_id TEXT NOT NULL,
  status INTEGER NOT NULL,
  prepared_at INTEGER NOT NULL,
  fulfilled_at INTEGER);
)sql";

// Each player's device messaging token (the latest one reported).
constexpr const char* kFirebaseSchema = R"sql(
CREATE TABLE IF NOT EXISTS firebase_tokens (
  player_id INTEGER PRIMARY KEY REFERENCES accounts(player_id),
  token TEXT NOT NULL,
  bound_at INTEGER NOT NULL);
)sql";

// Mail for players (player 0: every player) and which player claimed which.
// A replaced list keeps the claims, so a mail sent again is not claimed twice.
constexpr const char* kMailSchema = R"sql(
CREATE TABLE IF NOT EXISTS mails (
  mail_id TEXT PRIMARY KEY,
  position INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  expire INTEGER NOT NULL,
  wire BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS mail_claims (
  mail_id TEXT NOT NULL,
  player_id INTEGER NOT NULL,
  claimed_at INTEGER NOT NULL,
  PRIMARY KEY (mail_id, player_id));
)sql";

// Coupons and which player redeemed which; a coupon put again keeps its claims.
constexpr const char* kCouponSchema = R"sql(
CREATE TABLE IF NOT EXISTS coupons (
  coupon_id TEXT PRIMARY KEY,
  expire INTEGER NOT NULL,
  max_claims INTEGER NOT NULL,
  wire BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS coupon_claims (
  coupon_id TEXT NOT NULL,
  player_id INTEGER NOT NULL,
  claimed_at INTEGER NOT NULL,
  PRIMARY KEY (coupon_id, player_id));
)sql";

// Gifts and gift requests between players, keyed by the players' Facebook ids.
constexpr const char* kGiftSchema = R"sql(
CREATE TABLE IF NOT EXISTS gifts (
  gift_id TEXT PRIMARY KEY,
  position INTEGER NOT NULL,
  sender_facebook_id TEXT NOT NULL,
  receiver_facebook_id TEXT NOT NULL,
  status INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  expire INTEGER NOT NULL,
  closed_at INTEGER);
CREATE INDEX IF NOT EXISTS gifts_by_sender ON gifts(sender_facebook_id);
CREATE INDEX IF NOT EXISTS gifts_by_receiver ON gifts(receiver_facebook_id);
)sql";

// Outside accounts the server can check tokens against, the players' bound
// accounts (one of each kind per player, each owned by one player) and the
// e-mail codes sent.
constexpr const char* kOutsideAccountSchema = R"sql(
CREATE TABLE IF NOT EXISTS outside_accounts (
  kind TEXT NOT NULL,
  token_digest TEXT NOT NULL,
  outside_id TEXT NOT NULL,
  name TEXT NOT NULL,
  email TEXT NOT NULL,
  PRIMARY KEY (kind, token_digest));
CREATE TABLE IF NOT EXISTS bindings (
  kind TEXT NOT NULL,
  outside_id TEXT NOT NULL,
  player_id INTEGER NOT NULL REFERENCES accounts(player_id),
  name TEXT NOT NULL,
  email TEXT NOT NULL,
  bound_at INTEGER NOT NULL,
  PRIMARY KEY (kind, outside_id),
  UNIQUE (player_id, kind));
CREATE TABLE IF NOT EXISTS email_codes (
  player_id INTEGER NOT NULL REFERENCES accounts(player_id),
  email TEXT NOT NULL,
  code TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  PRIMARY KEY (player_id, email));
)sql";

// Unsigned 64-bit values (versions, time stamps) keep their bits in SQLite's
// signed integers.
sqlite3_int64 ToSql(std::uint64_t value) { return static_cast<sqlite3_int64>(value); }
// The two casts undo each other: 18446744073709551615 is stored as -1 and comes back whole. SQL
// compares the signed form, so only values below 2^63 keep their order there.
std::uint64_t FromSql(sqlite3_int64 value) { return static_cast<std::uint64_t>(value); }

// ROW and DONE pass because sqlite3_step reports them as normal results. The message is fetched at
// once, since a later call on the connection may overwrite it.
void Check(sqlite3* db, int rc, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
    throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db));
}

// One prepared statement; values are only ever bound, never spliced into SQL.
class Statement {
 public:
  // A failed prepare throws out of the constructor, so the destructor does not run; SQLite has set
  // stmt to null by then and nothing is left to finalize. The SQL doubles as the label of the
  // error. SQLite keeps its own copy of it, so callers may pass the c_str() of a temporary string.
  Statement(sqlite3* db, const char* sql) : db(db) { Check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), sql); }
  // Also ends a query that still has rows, so a method may return after reading the first one.
  ~Statement() { sqlite3_finalize(stmt); }
  // A copy would finalize the same handle twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Indexes count from 1 and match ?1, ?2 in the SQL. Returning *this lets a statement be
  // prepared, bound and stepped in one expression.
  Statement& Bind(int index, sqlite3_int64 value) {
    Check(db, sqlite3_bind_int64(stmt, index, value), "bind");
    return *this;
  }
  Statement& Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the viewed text may go away
    // before Step. The length is passed because a view need not end in a zero byte.
    Check(db, sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8), "bind");
    return *this;
  }
  Statement& BindBlob(int index, std::string_view bytes) {
    // A zero-length blob still binds as a blob, not as NULL.
    Check(db, sqlite3_bind_blob64(stmt, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_TRANSIENT),
          "bind");
    return *this;
  }
  // True while a row is there.
  bool Step() {
    int rc = sqlite3_step(stmt);
    // A plain write reports DONE, so Step returns false for an INSERT that worked; a broken
    // constraint throws here.
    Check(db, rc, "step");
    return rc == SQLITE_ROW;
  }
  // A stepped statement has to be reset before it can be bound again. The old values stay bound,
  // so the loops rebind all of their parameters.
  void Reset() { sqlite3_reset(stmt); }
  // Columns count from 0, unlike bind indexes, and NULL reads as 0.
  sqlite3_int64 Int(int column) const { return sqlite3_column_int64(stmt, column); }
  std::string Text(int column) const {
    // Reading as a blob serves TEXT and BLOB columns alike and keeps embedded zero bytes. The
    // pointer is asked for before the size, the order SQLite recommends. It is null for NULL and
    // for a zero-length blob, and both become an empty string.
    const void* data = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
  }

 private:
  sqlite3* db;
  sqlite3_stmt* stmt = nullptr;
};

// Runs SQL without bound values, several statements in one string included, and stops at the first
// that fails. The message is copied and freed before the throw, which would otherwise leak it.
void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  std::string text = message ? message : "";
  sqlite3_free(message);
  if (rc != SQLITE_OK) throw StoreError(text.empty() ? sqlite3_errstr(rc) : text);
}

// Rolls back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock up front. After a plain BEGIN another connection could write
  // between this one's read and its write, and the later step up to a write lock could then fail.
  // If BEGIN itself throws, the destructor does not run, so nothing is rolled back that was not
  // begun.
  explicit Transaction(sqlite3* db) : db(db) { Exec(db, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // The result is ignored because a destructor must not throw, least of all while another
    // exception is unwinding.
    if (!done) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    Exec(db, "COMMIT");
    // Reached only when COMMIT worked; if it throws, the destructor still rolls back.
    done = true;
  }

 private:
  sqlite3* db;
  bool done = false;
};

}  // namespace

// Accounts marked for deletion by a support request, and when each was closed.
constexpr const char* kDeletionSchema = R"sql(
CREATE TABLE IF NOT EXISTS account_deletions (
  player_id INTEGER PRIMARY KEY REFERENCES accounts(player_id),
  marked_at INTEGER NOT NULL,
  closed_at INTEGER);
)sql";

// Returns null with the reason in `error` when the file cannot be opened or prepared, and closes
// the handle itself in both cases. An existing database runs through the same steps as a new one:
// they create what is absent and keep the rows that are there.
std::unique_ptr<Store> Store::Open(const std::string& path, std::string& error) {
  sqlite3* db = nullptr;
  // FULLMUTEX guards single SQLite calls against other threads. The Store's own lock is still
  // needed, because sqlite3_changes and sqlite3_last_insert_rowid speak of the latest write on the
  // whole connection.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    // SQLite mostly hands back a handle even when opening fails; it carries the message and must
    // be closed. Without one the text comes from the result code, and closing null does nothing.
    error = "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    return nullptr;
  }
  try {
    // A database locked by another connection is waited for up to 5000 ms before the call fails as
    // busy.
    sqlite3_busy_timeout(db, 5000);
    // WAL lets readers go on while one connection writes. With synchronous=NORMAL a power cut may
    // cost the latest commits but leaves the database consistent. foreign_keys holds for this
    // connection and is not stored in the file, so it has to be set at every opening.
    Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    Statement version(db, "PRAGMA user_version");
    version.Step();
    const auto found = version.Int(0);
    // Checked before the schema steps, so a refused file keeps its tables as they are.
    if (found > kSchemaVersion) throw StoreError("database has a newer schema (" + std::to_string(found) + ")");
    Exec(db, kSchema);
    Exec(db, kPaymentSchema);
    Exec(db, kFirebaseSchema);
    Exec(db, kMailSchema);
    Exec(db, kCouponSchema);
    Exec(db, kDeletionSchema);
    Exec(db, kGiftSchema);
    Exec(db, kOutsideAccountSchema);
    Exec(db, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
  } catch (const StoreError& e) {
    error = "cannot prepare database " + path + ": " + e.what();
    sqlite3_close_v2(db);
    return nullptr;
  }
  return std::unique_ptr<Store>(new Store(db));
}

// Takes over the handle; from here on the destructor closes it.
Store::Store(sqlite3* db) : db(db) {}
Store::~Store() { sqlite3_close_v2(db); }

// Gives a device the same player on every call and creates the account at first sight. For a known
// device the insert is ignored, which keeps the old created_at. The id is then read with a SELECT,
// because sqlite3_last_insert_rowid tells nothing about an ignored insert. CloseAccount renames
// the stored device id, so the device of a closed account gets a new player here.
std::uint64_t Store::AccountForDevice(std::string_view deviceId, std::int64_t now) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement(db, "INSERT OR IGNORE INTO accounts (device_id, created_at) VALUES (?1, ?2)")
      .Bind(1, deviceId)
      .Bind(2, now)
      .Step();
  Statement find(db, "SELECT player_id FROM accounts WHERE device_id = ?1");
  find.Bind(1, deviceId);
  if (!find.Step()) throw StoreError("account row missing after insert");
  const auto playerId = FromSql(find.Int(0));
  tx.Commit();
  return playerId;
}

void Store::AddSession(std::uint64_t playerId, const SessionKeys& keys, std::int64_t now) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  // Clears the dead sessions of all players, so that the table does not keep them for good. The
  // refresh expiry decides, not the token's: a row whose token has run out must stay for
  // RenewSession. If the insert below throws, this cleanup is rolled back with it.
  Statement(db, "DELETE FROM sessions WHERE refresh_expires_at <= ?1").Bind(1, now).Step();
  Statement(db,
            "INSERT INTO sessions (token_digest, refresh_digest, player_id, token_expires_at, refresh_expires_at) "
            "VALUES (?1, ?2, ?3, ?4, ?5)")
      .Bind(1, keys.tokenDigest)
      .Bind(2, keys.refreshDigest)
      .Bind(3, ToSql(playerId))
      .Bind(4, keys.tokenExpiresAt)
      .Bind(5, keys.refreshExpiresAt)
      .Step();
  tx.Commit();
}

// The expiry is exclusive: a token that expires at 1000 is accepted at 999 and refused at 1000.
// Unknown and expired tokens both give no value.
std::optional<std::uint64_t> Store::PlayerForToken(std::string_view tokenDigest, std::int64_t now) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT player_id FROM sessions WHERE token_digest = ?1 AND token_expires_at > ?2");
  find.Bind(1, tokenDigest).Bind(2, now);
  if (!find.Step()) return std::nullopt;
  return FromSql(find.Int(0));
}

// Trades a refresh digest for the new pair in `keys` and returns the session's player. The row is
// overwritten in place, so once the digests differ the old token and the old refresh digest both
// stop working. An unknown or expired digest gives no value and changes nothing.
std::optional<std::uint64_t> Store::RenewSession(std::string_view refreshDigest, const SessionKeys& keys,
                                                 std::int64_t now) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement find(db, "SELECT player_id FROM sessions WHERE refresh_digest = ?1 AND refresh_expires_at > ?2");
  find.Bind(1, refreshDigest).Bind(2, now);
  if (!find.Step()) return std::nullopt;
  const auto playerId = FromSql(find.Int(0));
  Statement(db,
            "UPDATE sessions SET token_digest = ?1, refresh_digest = ?2, token_expires_at = ?3, "
            "refresh_expires_at = ?4 WHERE refresh_digest = ?5")
      .Bind(1, keys.tokenDigest)
      .Bind(2, keys.refreshDigest)
      .Bind(3, keys.tokenExpiresAt)
      .Bind(4, keys.refreshExpiresAt)
      .Bind(5, refreshDigest)
      .Step();
  tx.Commit();
  return playerId;
}

// Takes no lock itself: GetProfile, CreateProfile and UpdateProfile call it while holding it. In
// the latter two it also runs inside the transaction, so the profile cannot change between this
// read and their write.
std::optional<Store::Profile> Store::ReadProfile(std::uint64_t playerId) {
  Statement find(db, "SELECT json, version FROM profiles WHERE player_id = ?1");
  find.Bind(1, ToSql(playerId));
  if (!find.Step()) return std::nullopt;
  return Profile{find.Text(0), FromSql(find.Int(1))};
}

std::optional<Store::Profile> Store::GetProfile(std::uint64_t playerId) {
  std::lock_guard guard(lock);
  return ReadProfile(playerId);
}

// Returns false and leaves the stored profile alone when the player already has one. The version
// is stored as given, not started here.
bool Store::CreateProfile(std::uint64_t playerId, const Profile& profile, std::int64_t now) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  if (ReadProfile(playerId)) return false;
  Statement(db, "INSERT INTO profiles (player_id, json, version, updated_at) VALUES (?1, ?2, ?3, ?4)")
      .Bind(1, ToSql(playerId))
      .Bind(2, profile.json)
      .Bind(3, ToSql(profile.version))
      .Bind(4, now)
      .Step();
  tx.Commit();
  return true;
}

// Writes only if the caller worked from the stored version, so two devices cannot silently
// overwrite each other. With version 5 stored, baseVersion 4 is a Conflict, while baseVersion 5
// stores the new JSON under profile.version. That number is the caller's choice; nothing here
// checks that it grows. `current` holds the stored profile after Conflict, the new one after
// Updated, and is left untouched for NotExists.
Store::UpdateResult Store::UpdateProfile(std::uint64_t playerId, std::uint64_t baseVersion, const Profile& profile,
                                         std::int64_t now, Profile& current) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  auto stored = ReadProfile(playerId);
  if (!stored) return UpdateResult::NotExists;
  if (stored->version != baseVersion) {
    // Hands back what is stored, from which the caller can merge and try again.
    current = std::move(*stored);
    return UpdateResult::Conflict;
  }
  Statement(db, "UPDATE profiles SET json = ?1, version = ?2, updated_at = ?3 WHERE player_id = ?4")
      .Bind(1, profile.json)
      .Bind(2, ToSql(profile.version))
      .Bind(3, now)
      .Bind(4, ToSql(playerId))
      .Step();
  tx.Commit();
  current = profile;
  return UpdateResult::Updated;
}

// Stores a batch and its events as one unit: if one event fails, neither the batch nor the events
// before it remain. An empty list still leaves a batch row and returns its id.
std::int64_t Store::AddEventBatch(std::uint64_t sentAt, std::int64_t now,
                                  const std::vector<std::pair<std::string, std::string>>& events) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement(db, "INSERT INTO event_batches (sent_at, received_at) VALUES (?1, ?2)")
      .Bind(1, ToSql(sentAt))
      .Bind(2, now)
      .Step();
  // Has to be read before the loop, because the inserts into events change the last row id as
  // well.
  const auto batch = sqlite3_last_insert_rowid(db);
  Statement insert(db, "INSERT INTO events (batch_id, position, payload_type, envelope) VALUES (?1, ?2, ?3, ?4)");
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Positions count from 0 and keep the order in which the client sent the events.
    insert.Bind(1, batch).Bind(2, static_cast<sqlite3_int64>(i)).Bind(3, events[i].first).BindBlob(4, events[i].second);
    insert.Step();
    insert.Reset();
  }
  tx.Commit();
  return batch;
}

// Replaces the row of the same module and group whole, so both versions and the JSON change
// together. Players' assignments are kept in player_groups and stay as they are.
void Store::PutSegmentConfig(const SegmentConfig& config) {
  std::lock_guard guard(lock);
  Statement(db,
            "INSERT OR REPLACE INTO segment_configs (module, group_id, android_version, ios_version, json) "
            "VALUES (?1, ?2, ?3, ?4, ?5)")
      .Bind(1, config.module)
      .Bind(2, static_cast<sqlite3_int64>(config.group))
      .Bind(3, static_cast<sqlite3_int64>(config.androidVersion))
      .Bind(4, static_cast<sqlite3_int64>(config.iosVersion))
      .Bind(5, config.json)
      .Step();
}

std::optional<Store::SegmentConfig> Store::FindSegmentConfig(std::string_view module, std::uint32_t group) {
  std::lock_guard guard(lock);
  Statement find(db,
                 "SELECT android_version, ios_version, json FROM segment_configs WHERE module = ?1 AND group_id = ?2");
  find.Bind(1, module).Bind(2, static_cast<sqlite3_int64>(group));
  if (!find.Step()) return std::nullopt;
  return SegmentConfig{std::string(module), group, static_cast<std::uint32_t>(find.Int(0)),
                       static_cast<std::uint32_t>(find.Int(1)), find.Text(2)};
}

// Returns the player's group for the module and fixes it at the first call. With groups 3 and 5
// configured a new player gets 3 and keeps it, even if group 1 is added later. The transaction
// holds the lookup and the insert together, so two callers cannot both find the player unassigned.
std::optional<std::uint32_t> Store::GroupFor(std::uint64_t playerId, std::string_view module) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement assigned(db, "SELECT group_id FROM player_groups WHERE player_id = ?1 AND module = ?2");
  assigned.Bind(1, ToSql(playerId)).Bind(2, module);
  if (assigned.Step()) return static_cast<std::uint32_t>(assigned.Int(0));
  // A player new to the module gets its lowest group that has data.
  Statement lowest(db, "SELECT group_id FROM segment_configs WHERE module = ?1 ORDER BY group_id LIMIT 1");
  lowest.Bind(1, module);
  // A module without data assigns nothing, so a later call tries again.
  if (!lowest.Step()) return std::nullopt;
  const auto group = static_cast<std::uint32_t>(lowest.Int(0));
  Statement(db, "INSERT INTO player_groups (player_id, module, group_id) VALUES (?1, ?2, ?3)")
      .Bind(1, ToSql(playerId))
      .Bind(2, module)
      .Bind(3, static_cast<sqlite3_int64>(group))
      .Step();
  tx.Commit();
  return group;
}

// Overrides an earlier assignment, also one that GroupFor made. The group is not compared with
// segment_configs, and FindSegmentConfig gives no value for a group without data.
void Store::AssignGroup(std::uint64_t playerId, std::string_view module, std::uint32_t group) {
  std::lock_guard guard(lock);
  Statement(db, "INSERT OR REPLACE INTO player_groups (player_id, module, group_id) VALUES (?1, ?2, ?3)")
      .Bind(1, ToSql(playerId))
      .Bind(2, module)
      .Bind(3, static_cast<sqlite3_int64>(group))
      .Step();
}

std::optional<std::string> Store::GetPersona(std::uint64_t playerId) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT wire FROM personas WHERE player_id = ?1");
  find.Bind(1, ToSql(playerId));
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

// Keeps one persona per player as raw bytes; the new one replaces the old without being parsed.
void Store::PutPersona(std::uint64_t playerId, std::string_view wire) {
  std::lock_guard guard(lock);
  Statement(db, "INSERT OR REPLACE INTO personas (player_id, wire) VALUES (?1, ?2)")
      .Bind(1, ToSql(playerId))
      .BindBlob(2, wire)
      .Step();
}

// No value means an unknown route, as opposed to a route stored with an empty text.
std::optional<std::string> Store::ClientConfig(std::string_view route) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT json FROM client_configs WHERE route = ?1");
  find.Bind(1, route);
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

void Store::PutClientConfig(std::string_view route, std::string_view json) {
  std::lock_guard guard(lock);
  Statement(db, "INSERT OR REPLACE INTO client_configs (route, json) VALUES (?1, ?2)").Bind(1, route).Bind(2, json).Step();
}

// A text, one per player, kept apart from the numbered groups that GroupFor gives per module.
// Reading does not assign one.
std::optional<std::string> Store::TestGroup(std::uint64_t playerId) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT group_id FROM test_groups WHERE player_id = ?1");
  find.Bind(1, ToSql(playerId));
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

void Store::SetTestGroup(std::uint64_t playerId, std::string_view group) {
  std::lock_guard guard(lock);
  Statement(db, "INSERT OR REPLACE INTO test_groups (player_id, group_id) VALUES (?1, ?2)")
      .Bind(1, ToSql(playerId))
      .Bind(2, group)
      .Step();
}

std::vector<Store::Event> Store::Events() {
  std::lock_guard guard(lock);
  // Batches come in the order they were stored and events in their order within the batch. The
  // join yields a row per event, so a batch without events does not show up.
  Statement rows(db,
                 "SELECT e.batch_id, e.position, b.sent_at, e.payload_type, e.envelope FROM events e "
                 "JOIN event_batches b ON b.batch_id = e.batch_id ORDER BY e.batch_id, e.position");
  std::vector<Event> events;
  while (rows.Step())
    events.push_back({rows.Int(0), static_cast<std::int32_t>(rows.Int(1)), FromSql(rows.Int(2)), rows.Text(3),
                      rows.Text(4)});
  return events;
}

// ---- live events ----

void Store::PutActivity(const Activity& activity) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  // A new activity goes to the end: with positions 1 to 3 taken it gets 4, and in an empty table
  // COALESCE makes it 1. A known id keeps its position and has its bytes and flag replaced.
  Statement(db,
            "INSERT INTO activities (activity_id, position, wire, enabled) "
            "VALUES (?1, (SELECT COALESCE(MAX(position), 0) + 1 FROM activities), ?2, ?3) "
            "ON CONFLICT(activity_id) DO UPDATE SET wire = excluded.wire, enabled = excluded.enabled")
      .Bind(1, activity.id)
      .BindBlob(2, activity.wire)
      .Bind(3, activity.enabled ? 1 : 0)
      .Step();
  tx.Commit();
}

bool Store::SetActivityEnabled(std::string_view id, bool enabled) {
  std::lock_guard guard(lock);
  Statement(db, "UPDATE activities SET enabled = ?2 WHERE activity_id = ?1").Bind(1, id).Bind(2, enabled ? 1 : 0).Step();
  // SQLite counts the rows the UPDATE matched, even when the value stays the same. So true means
  // that the id exists, and false that it does not.
  return sqlite3_changes(db) > 0;
}

// Swaps the whole list in one transaction, with positions counted from 1 in the order given. An id
// that occurs twice breaks the primary key and throws, and the rollback brings the old list back.
// An empty list clears the table.
void Store::ReplaceActivities(const std::vector<Activity>& activities) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Exec(db, "DELETE FROM activities");
  Statement insert(db, "INSERT INTO activities (activity_id, position, wire, enabled) VALUES (?1, ?2, ?3, ?4)");
  sqlite3_int64 position = 0;
  for (const Activity& a : activities) {
    insert.Bind(1, a.id).Bind(2, ++position).BindBlob(3, a.wire).Bind(4, a.enabled ? 1 : 0).Step();
    insert.Reset();
  }
  tx.Commit();
}

// Lists disabled activities too; the caller has to look at the flag.
std::vector<Store::Activity> Store::Activities() {
  std::lock_guard guard(lock);
  Statement rows(db, "SELECT activity_id, wire, enabled FROM activities ORDER BY position");
  std::vector<Activity> list;
  while (rows.Step()) list.push_back({rows.Text(0), rows.Text(1), rows.Int(2) != 0});
  return list;
}

// ---- payments ----

Store::Payment Store::PreparePayment(std::uint64_t playerId, std::string_view productId, std::string_view paymentId,
                                     std::int64_t now) {
  std::lock_guard guard(lock);
  // Status 0 is Prepared, and fulfilled_at stays NULL until FulfillPayment sets it. A payment id
  // that is already stored throws rather than touching the earlier order.
  Statement(db,
            "INSERT INTO payments (payment_id, player_id, product_id, status, prepared_at) VALUES (?1, ?2, ?3, 0, ?4)")
      .Bind(1, paymentId)
      .Bind(2, ToSql(playerId))
      .Bind(3, productId)
      .Bind(4, now)
      .Step();
  return {std::string(paymentId), playerId, std::string(productId), PaymentStatus::Prepared, now, 0};
}

namespace {

// Reads by position, so the order here and in kPaymentColumns must change together.
Store::Payment ReadPayment(const Statement& row) {
  return {row.Text(0), FromSql(row.Int(1)), row.Text(2), static_cast<Store::PaymentStatus>(row.Int(3)), row.Int(4),
          row.Int(5)};
}

// Ends in a space so that a WHERE or ORDER BY can be appended. COALESCE reports an unfulfilled
// order with time 0, the value PreparePayment returns too.
constexpr const char* kPaymentColumns =
    "SELECT payment_id, player_id, product_id, status, prepared_at, COALESCE(fulfilled_at, 0) FROM payments ";

}  // namespace

// Closes an order once. Only the call that returns Fulfilled has changed the row, so goods granted
// on that result alone are granted once; a repeated call gets AlreadyFulfilled with the first
// fulfilment time in `payment`. The check and the update share a transaction, which keeps two
// calls from both finding the order open.
Store::FulfilResult Store::FulfillPayment(std::uint64_t playerId, std::string_view paymentId, std::int64_t now,
                                          Payment& payment) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement find(db, (std::string(kPaymentColumns) + "WHERE payment_id = ?1").c_str());
  find.Bind(1, paymentId);
  // Another player's order is not this player's to close: it does not exist for them.
  if (!find.Step()) return FulfilResult::NotExists;
  payment = ReadPayment(find);
  if (payment.playerId != playerId) return FulfilResult::NotExists;
  if (payment.status == PaymentStatus::Fulfilled) return FulfilResult::AlreadyFulfilled;
  // The 2 in the SQL is PaymentStatus::Fulfilled as ReadPayment casts it back; the two must stay
  // equal.
  Statement(db, "UPDATE payments SET status = 2, fulfilled_at = ?2 WHERE payment_id = ?1")
      .Bind(1, paymentId)
      .Bind(2, now)
      .Step();
  tx.Commit();
  // The row was read before the update, so the caller's copy is brought up to date by hand.
  payment.status = PaymentStatus::Fulfilled;
  payment.fulfilledAt = now;
  return FulfilResult::Fulfilled;
}

std::vector<Store::Payment> Store::Payments(std::uint64_t playerId, bool unfulfilledOnly) {
  std::lock_guard guard(lock);
  // ?2 is a switch: 0 makes the bracket true for all of the player's orders, 1 leaves those with
  // status 0. Orders prepared at the same moment are told apart by rowid, which follows the order
  // of insertion.
  Statement rows(db, (std::string(kPaymentColumns) + "WHERE player_id = ?1 AND (?2 = 0 OR status = 0) "
                                                      "ORDER BY prepared_at, rowid")
                         .c_str());
  rows.Bind(1, ToSql(playerId)).Bind(2, unfulfilledOnly ? 1 : 0);
  std::vector<Payment> out;
  while (rows.Step()) out.push_back(ReadPayment(rows));
  return out;
}

std::vector<Store::Payment> Store::AllPayments() {
  std::lock_guard guard(lock);
  Statement rows(db, (std::string(kPaymentColumns) + "ORDER BY prepared_at, rowid").c_str());
  std::vector<Payment> out;
  while (rows.Step()) out.push_back(ReadPayment(rows));
  return out;
}

// Keeps one token per player; a newly reported one replaces the old.
void Store::PutFirebaseToken(std::uint64_t playerId, std::string_view token, std::int64_t now) {
  std::lock_guard guard(lock);
  Statement(db, "INSERT OR REPLACE INTO firebase_tokens (player_id, token, bound_at) VALUES (?1, ?2, ?3)")
      .Bind(1, ToSql(playerId))
      .Bind(2, token)
      .Bind(3, static_cast<sqlite3_int64>(now))
      .Step();
}

std::optional<std::string> Store::FirebaseToken(std::uint64_t playerId) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT token FROM firebase_tokens WHERE player_id = ?1");
  find.Bind(1, ToSql(playerId));
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

// ---- mail ----

void Store::PutMail(const MailEntry& mail) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  // A new mail goes to the end of the list. A known id keeps its position and its claims while
  // receiver, expiry and bytes are replaced, so players who claimed it do not see the changed mail
  // again.
  Statement(db,
            "INSERT INTO mails (mail_id, position, player_id, expire, wire) "
            "VALUES (?1, (SELECT COALESCE(MAX(position), 0) + 1 FROM mails), ?2, ?3, ?4) "
            "ON CONFLICT(mail_id) DO UPDATE SET player_id = excluded.player_id, expire = excluded.expire, "
            "wire = excluded.wire")
      .Bind(1, mail.id)
      .Bind(2, ToSql(mail.playerId))
      .Bind(3, ToSql(mail.expire))
      .BindBlob(4, mail.wire)
      .Step();
  tx.Commit();
}

// Swaps the whole list in one transaction and numbers it from 1. mail_claims is left alone on
// purpose of the rule above kMailSchema. An id that occurs twice throws, and the old list stays.
void Store::ReplaceMails(const std::vector<MailEntry>& mails) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Exec(db, "DELETE FROM mails");
  Statement insert(db, "INSERT INTO mails (mail_id, position, player_id, expire, wire) VALUES (?1, ?2, ?3, ?4, ?5)");
  sqlite3_int64 position = 0;
  for (const MailEntry& m : mails) {
    insert.Bind(1, m.id).Bind(2, ++position).Bind(3, ToSql(m.playerId)).Bind(4, ToSql(m.expire)).BindBlob(5, m.wire);
    insert.Step();
    insert.Reset();
  }
  tx.Commit();
}

namespace {

// What a player can still claim: mail to them or to player 0, not expired (0: no expiry) and not
// claimed by them. A mail to player 0 that player 7 has claimed is gone for 7 and still open for
// 8. ?1 is the player and ?2 the time; ClaimMail appends ?3 for the mail id.
constexpr const char* kOpenMails =
    "SELECT m.mail_id, m.player_id, m.expire, m.wire FROM mails m "
    "WHERE (m.player_id = 0 OR m.player_id = ?1) AND (m.expire = 0 OR m.expire > ?2) "
    "AND NOT EXISTS (SELECT 1 FROM mail_claims c WHERE c.mail_id = m.mail_id AND c.player_id = ?1) ";

}  // namespace

std::vector<Store::MailEntry> Store::OpenMails(std::uint64_t playerId, std::int64_t now) {
  std::lock_guard guard(lock);
  Statement rows(db, (std::string(kOpenMails) + "ORDER BY m.position").c_str());
  rows.Bind(1, ToSql(playerId)).Bind(2, now);
  std::vector<MailEntry> list;
  while (rows.Step()) list.push_back({rows.Text(0), FromSql(rows.Int(1)), FromSql(rows.Int(2)), rows.Text(3)});
  return list;
}

Store::MailClaimResult Store::ClaimMail(std::uint64_t playerId, std::string_view mailId, std::int64_t now,
                                        MailEntry& mail) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  // Looked up first because kOpenMails leaves claimed mail out, which would turn a repeated claim
  // into NotExists. The claim is found even if the mail itself has expired or left the list since.
  Statement claimed(db, "SELECT 1 FROM mail_claims WHERE mail_id = ?1 AND player_id = ?2");
  claimed.Bind(1, mailId).Bind(2, ToSql(playerId));
  if (claimed.Step()) return MailClaimResult::AlreadyClaimed;
  Statement find(db, (std::string(kOpenMails) + "AND m.mail_id = ?3").c_str());
  find.Bind(1, ToSql(playerId)).Bind(2, now).Bind(3, mailId);
  // Covers an unknown id, an expired mail and a mail for another player alike; `mail` is not
  // written in these cases.
  if (!find.Step()) return MailClaimResult::NotExists;
  mail = {find.Text(0), FromSql(find.Int(1)), FromSql(find.Int(2)), find.Text(3)};
  Statement(db, "INSERT INTO mail_claims (mail_id, player_id, claimed_at) VALUES (?1, ?2, ?3)")
      .Bind(1, mailId)
      .Bind(2, ToSql(playerId))
      .Bind(3, now)
      .Step();
  tx.Commit();
  return MailClaimResult::Claimed;
}

// ---- coupons ----

void Store::PutCoupon(const CouponEntry& coupon) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  // Putting a coupon again replaces its limit but not its claims. With 3 claims stored, a new
  // limit of 5 leaves 2 more.
  Statement(db,
            "INSERT INTO coupons (coupon_id, expire, max_claims, wire) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT(coupon_id) DO UPDATE SET expire = excluded.expire, max_claims = excluded.max_claims, "
            "wire = excluded.wire")
      .Bind(1, coupon.id)
      .Bind(2, ToSql(coupon.expire))
      .Bind(3, static_cast<sqlite3_int64>(coupon.maxClaims))
      .BindBlob(4, coupon.wire)
      .Step();
  tx.Commit();
}

// Tells why a coupon is refused, in a fixed order: unknown, already claimed by this player,
// expired, used up. A player who has redeemed it thus gets AlreadyClaimed even after it expired.
// `coupon` is filled in for every result but NotExists. Count and insert share a transaction, so
// two players cannot both take the last claim.
Store::CouponClaimResult Store::ClaimCoupon(std::uint64_t playerId, std::string_view couponId, std::int64_t now,
                                            CouponEntry& coupon) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement find(db, "SELECT coupon_id, expire, max_claims, wire FROM coupons WHERE coupon_id = ?1");
  find.Bind(1, couponId);
  if (!find.Step()) return CouponClaimResult::NotExists;
  coupon = {find.Text(0), FromSql(find.Int(1)), find.Int(2), find.Text(3)};
  Statement claimed(db, "SELECT 1 FROM coupon_claims WHERE coupon_id = ?1 AND player_id = ?2");
  claimed.Bind(1, couponId).Bind(2, ToSql(playerId));
  if (claimed.Step()) return CouponClaimResult::AlreadyClaimed;
  // 0 means no expiry. A coupon that expires at 1000 is still good at 999 and refused at 1000.
  if (coupon.expire != 0 && static_cast<std::int64_t>(coupon.expire) <= now) return CouponClaimResult::Expired;
  // A negative limit means none. With a limit of 2 the counts 0 and 1 pass and 2 gives NoMore; a
  // limit of 0 refuses everyone.
  if (coupon.maxClaims >= 0) {
    Statement count(db, "SELECT COUNT(*) FROM coupon_claims WHERE coupon_id = ?1");
    count.Bind(1, couponId);
    if (count.Step() && count.Int(0) >= coupon.maxClaims) return CouponClaimResult::NoMore;
  }
  Statement(db, "INSERT INTO coupon_claims (coupon_id, player_id, claimed_at) VALUES (?1, ?2, ?3)")
      .Bind(1, couponId)
      .Bind(2, ToSql(playerId))
      .Bind(3, now)
      .Step();
  tx.Commit();
  return CouponClaimResult::Claimed;
}

// ---- gifts ----

namespace {

// ReadGift takes these columns by position, so both must change together.
constexpr const char* kGiftColumns =
    "SELECT gift_id, sender_facebook_id, receiver_facebook_id, status, created_at, expire FROM gifts ";

Store::GiftEntry ReadGift(const Statement& row) {
  return {row.Text(0), row.Text(1), row.Text(2), static_cast<int>(row.Int(3)), row.Int(4), FromSql(row.Int(5))};
}

}  // namespace

// Adds the gifts whose ids are not stored yet and returns how many those were. A stored gift is
// left as it is, so reading the same list again does not reopen one that CloseGifts has moved on.
int Store::PutGifts(const std::vector<GiftEntry>& gifts) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement insert(db,
                   "INSERT OR IGNORE INTO gifts (gift_id, position, sender_facebook_id, receiver_facebook_id, status, "
                   "created_at, expire) VALUES (?1, (SELECT COALESCE(MAX(position), 0) + 1 FROM gifts), ?2, ?3, ?4, "
                   "?5, ?6)");
  int added = 0;
  for (const GiftEntry& g : gifts) {
    insert.Bind(1, g.id)
        .Bind(2, g.senderFacebookId)
        .Bind(3, g.receiverFacebookId)
        .Bind(4, static_cast<sqlite3_int64>(g.status))
        .Bind(5, static_cast<sqlite3_int64>(g.createdAt))
        .Bind(6, ToSql(g.expire));
    insert.Step();
    // An ignored insert counts 0 changes, a stored one 1.
    added += sqlite3_changes(db);
    insert.Reset();
  }
  tx.Commit();
  return added;
}

// Lists gifts sent and received, whatever their status or expiry, so the caller has to filter. A
// gift from a player to themselves shows up once.
std::vector<Store::GiftEntry> Store::GiftsOf(std::string_view facebookId) {
  std::lock_guard guard(lock);
  Statement rows(db, (std::string(kGiftColumns) +
                      "WHERE sender_facebook_id = ?1 OR receiver_facebook_id = ?1 ORDER BY position")
                         .c_str());
  rows.Bind(1, facebookId);
  std::vector<GiftEntry> list;
  while (rows.Step()) list.push_back(ReadGift(rows));
  return list;
}

std::optional<Store::GiftEntry> Store::FindGift(std::string_view giftId) {
  std::lock_guard guard(lock);
  Statement find(db, (std::string(kGiftColumns) + "WHERE gift_id = ?1").c_str());
  find.Bind(1, giftId);
  if (!find.Step()) return std::nullopt;
  return ReadGift(find);
}

// Moves the receiver's gifts from status `from` to `to` and returns the ids that did move, in the
// order given. An id that is unknown, meant for another receiver or in another status is skipped
// without an error. `from` and `to` must differ, or a repeated id would match again and be
// returned twice. If a step throws, none of the gifts is moved.
std::vector<std::string> Store::CloseGifts(std::string_view receiverFacebookId, const std::vector<std::string>& giftIds,
                                           int from, int to, std::int64_t now) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement update(db,
                   "UPDATE gifts SET status = ?1, closed_at = ?2 "
                   "WHERE gift_id = ?3 AND receiver_facebook_id = ?4 AND status = ?5");
  std::vector<std::string> closed;
  for (const std::string& id : giftIds) {
    update.Bind(1, static_cast<sqlite3_int64>(to))
        .Bind(2, static_cast<sqlite3_int64>(now))
        .Bind(3, id)
        .Bind(4, receiverFacebookId)
        .Bind(5, static_cast<sqlite3_int64>(from));
    update.Step();
    // A repeated id finds its gift already moved and changes nothing.
    if (sqlite3_changes(db) > 0) closed.push_back(id);
    update.Reset();
  }
  tx.Commit();
  return closed;
}

// ---- outside accounts and bindings ----

void Store::PutOutsideAccount(const OutsideAccount& account) {
  std::lock_guard guard(lock);
  // One outside id may stand under several token digests; a known digest gets its account data
  // replaced.
  Statement(db,
            "INSERT INTO outside_accounts (kind, token_digest, outside_id, name, email) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT(kind, token_digest) DO UPDATE SET outside_id = excluded.outside_id, name = excluded.name, "
            "email = excluded.email")
      .Bind(1, account.kind)
      .Bind(2, account.tokenDigest)
      .Bind(3, account.outsideId)
      .Bind(4, account.name)
      .Bind(5, account.email)
      .Step();
}

std::optional<Store::OutsideAccount> Store::FindOutsideAccount(std::string_view kind, std::string_view tokenDigest) {
  std::lock_guard guard(lock);
  Statement find(db,
                 "SELECT kind, token_digest, outside_id, name, email FROM outside_accounts "
                 "WHERE kind = ?1 AND token_digest = ?2");
  find.Bind(1, kind).Bind(2, tokenDigest);
  if (!find.Step()) return std::nullopt;
  return OutsideAccount{find.Text(0), find.Text(1), find.Text(2), find.Text(3), find.Text(4)};
}

// Binds an outside account to a player, one of a kind on either side. The two lookups come before
// the insert so that a clash is answered with a result; left to the table's constraints it would
// throw.
Store::BindResult Store::BindOutside(std::uint64_t playerId, std::string_view kind, std::string_view outsideId,
                                     std::string_view name, std::string_view email, std::int64_t now) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement owner(db, "SELECT player_id FROM bindings WHERE kind = ?1 AND outside_id = ?2");
  owner.Bind(1, kind).Bind(2, outsideId);
  if (owner.Step()) {
    if (FromSql(owner.Int(0)) != playerId) return BindResult::OtherPlayer;
    // Binding the same account again succeeds, but the stored name, e-mail and time stay as they
    // were.
    return BindResult::Bound;
  }
  Statement other(db, "SELECT 1 FROM bindings WHERE player_id = ?1 AND kind = ?2");
  other.Bind(1, ToSql(playerId)).Bind(2, kind);
  // The player has to give up the old account through UnbindOutside before binding another of this
  // kind.
  if (other.Step()) return BindResult::PlayerHasAnother;
  Statement(db,
            "INSERT INTO bindings (kind, outside_id, player_id, name, email, bound_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
      .Bind(1, kind)
      .Bind(2, outsideId)
      .Bind(3, ToSql(playerId))
      // An empty view may carry no data pointer, which SQLite would take as NULL.
      .Bind(4, name.empty() ? std::string_view("") : name)
      .Bind(5, email.empty() ? std::string_view("") : email)
      .Bind(6, now)
      .Step();
  tx.Commit();
  return BindResult::Bound;
}

std::optional<std::uint64_t> Store::PlayerForOutside(std::string_view kind, std::string_view outsideId) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT player_id FROM bindings WHERE kind = ?1 AND outside_id = ?2");
  find.Bind(1, kind).Bind(2, outsideId);
  if (!find.Step()) return std::nullopt;
  return FromSql(find.Int(0));
}

std::optional<Store::Binding> Store::BindingOf(std::uint64_t playerId, std::string_view kind) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT outside_id, name, email FROM bindings WHERE player_id = ?1 AND kind = ?2");
  find.Bind(1, ToSql(playerId)).Bind(2, kind);
  if (!find.Step()) return std::nullopt;
  return Binding{find.Text(0), find.Text(1), find.Text(2)};
}

// Returns false when the player has no account of this kind. Afterwards the outside account can be
// bound by any player.
bool Store::UnbindOutside(std::uint64_t playerId, std::string_view kind) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement find(db, "SELECT 1 FROM bindings WHERE player_id = ?1 AND kind = ?2");
  find.Bind(1, ToSql(playerId)).Bind(2, kind);
  if (!find.Step()) return false;
  Statement(db, "DELETE FROM bindings WHERE player_id = ?1 AND kind = ?2").Bind(1, ToSql(playerId)).Bind(2, kind).Step();
  tx.Commit();
  return true;
}

// Always makes a new account: unlike AccountForDevice it has no OR IGNORE, so a key already in use
// throws. player_id is the table's row id, which is why sqlite3_last_insert_rowid gives the
// player; the lock keeps other inserts from coming between.
std::uint64_t Store::NewOutsideAccountPlayer(std::string_view deviceKey, std::int64_t now) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement(db, "INSERT INTO accounts (device_id, created_at) VALUES (?1, ?2)").Bind(1, deviceKey).Bind(2, now).Step();
  const auto playerId = FromSql(sqlite3_last_insert_rowid(db));
  tx.Commit();
  return playerId;
}

void Store::PutEmailCode(std::uint64_t playerId, std::string_view email, std::string_view code,
                         std::int64_t expiresAt) {
  std::lock_guard guard(lock);
  // One code per player and address: a new one replaces the old, which stops being valid at once.
  Statement(db,
            "INSERT INTO email_codes (player_id, email, code, expires_at) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT(player_id, email) DO UPDATE SET code = excluded.code, expires_at = excluded.expires_at")
      .Bind(1, ToSql(playerId))
      .Bind(2, email)
      .Bind(3, code)
      .Bind(4, expiresAt)
      .Step();
}

// Reading does not use the code up. It stays readable until it expires, is replaced or is removed
// by DropEmailCode or CloseAccount.
std::optional<std::string> Store::EmailCode(std::uint64_t playerId, std::string_view email, std::int64_t now) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT code FROM email_codes WHERE player_id = ?1 AND email = ?2 AND expires_at > ?3");
  find.Bind(1, ToSql(playerId)).Bind(2, email).Bind(3, now);
  if (!find.Step()) return std::nullopt;
  return find.Text(0);
}

// Does nothing when there is no such code.
void Store::DropEmailCode(std::uint64_t playerId, std::string_view email) {
  std::lock_guard guard(lock);
  Statement(db, "DELETE FROM email_codes WHERE player_id = ?1 AND email = ?2").Bind(1, ToSql(playerId)).Bind(2, email).Step();
}

// ---- account deletion ----

void Store::MarkForDeletion(std::uint64_t playerId, std::int64_t now) {
  std::lock_guard guard(lock);
  // The row has three states: absent (not marked), closed_at NULL (marked) and closed_at set
  // (closed). Marking again moves marked_at, but the WHERE leaves a closed account's row
  // unchanged, so closing is not undone here.
  Statement(db,
            "INSERT INTO account_deletions (player_id, marked_at, closed_at) VALUES (?1, ?2, NULL) "
            "ON CONFLICT(player_id) DO UPDATE SET marked_at = excluded.marked_at WHERE closed_at IS NULL")
      .Bind(1, ToSql(playerId))
      .Bind(2, now)
      .Step();
}

// False for a closed account as well; IsAccountClosed tells that case.
bool Store::IsMarkedForDeletion(std::uint64_t playerId) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT 1 FROM account_deletions WHERE player_id = ?1 AND closed_at IS NULL");
  find.Bind(1, ToSql(playerId));
  return find.Step();
}

// Takes back a mark while the account is still open. Returns false when there was none or the
// account is already closed.
bool Store::ClearDeletionMark(std::uint64_t playerId) {
  std::lock_guard guard(lock);
  Statement(db, "DELETE FROM account_deletions WHERE player_id = ?1 AND closed_at IS NULL")
      .Bind(1, ToSql(playerId))
      .Step();
  return sqlite3_changes(db) > 0;
}

// Closes a marked account in one transaction, so it cannot end up half deleted. Without an open
// mark it returns false and changes nothing, which also covers a second call. For player 7 the
// device id abc becomes closed:7:abc; the player id keeps the new name unique when the same device
// goes through several accounts.
bool Store::CloseAccount(std::uint64_t playerId, std::int64_t now) {
  std::lock_guard guard(lock);
  Transaction tx(db);
  Statement marked(db, "SELECT 1 FROM account_deletions WHERE player_id = ?1 AND closed_at IS NULL");
  marked.Bind(1, ToSql(playerId));
  if (!marked.Step()) return false;
  // A new table with data per player has to be added to this list, or its rows outlive the
  // account. Payments, mail claims and coupon claims are left in place.
  for (const char* sql : {"DELETE FROM profiles WHERE player_id = ?1", "DELETE FROM sessions WHERE player_id = ?1",
                          "DELETE FROM personas WHERE player_id = ?1", "DELETE FROM player_groups WHERE player_id = ?1",
                          "DELETE FROM test_groups WHERE player_id = ?1",
                          "DELETE FROM firebase_tokens WHERE player_id = ?1", "DELETE FROM bindings WHERE player_id = ?1",
                          "DELETE FROM email_codes WHERE player_id = ?1"})
    Statement(db, sql).Bind(1, ToSql(playerId)).Step();
  // The row stays (orders and claims refer to it); its device id no longer
  // names a device, and its outside accounts are free to bind again.
  Statement(db, "UPDATE accounts SET device_id = 'closed:' || player_id || ':' || device_id WHERE player_id = ?1")
      .Bind(1, ToSql(playerId))
      .Step();
  // Sets the state that IsAccountClosed looks for and that ends the mark.
  Statement(db, "UPDATE account_deletions SET closed_at = ?2 WHERE player_id = ?1")
      .Bind(1, ToSql(playerId))
      .Bind(2, now)
      .Step();
  tx.Commit();
  return true;
}

bool Store::IsAccountClosed(std::uint64_t playerId) {
  std::lock_guard guard(lock);
  Statement find(db, "SELECT 1 FROM account_deletions WHERE player_id = ?1 AND closed_at IS NOT NULL");
  find.Bind(1, ToSql(playerId));
  return find.Step();
}


}  // namespace Loopback
