#include "engine/Preferences.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <variant>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The variant index is the type code stored in the "type" column.
using Value = std::variant<int32_t, float, std::string>;

struct Store {
  std::mutex mutex;
  bool open = false;
  sqlite3* db = nullptr;  // null when the file could not be opened: values then live in memory only
  fs::path file;
  std::map<std::string, Value> values;
  std::set<std::string> dirty;  // keys set or deleted since the last Save
  bool clearAll = false;        // DeleteAll since the last Save
  // False while the file is open read-only or not at all. The values then
  // started from `baseline` (what the file held, or nothing), and each Save
  // first tries to open the file for writing again.
  bool writable = false;
  std::map<std::string, Value> baseline;
  std::string problem;       // why saving is not possible; empty when writable
  std::string loggedRetry;   // the last retry failure logged, so it is logged once
  int failWritableOpens = 0;  // test seam: read-write opens fail with this code
  bool movedDamagedAside = false;  // the last Open found the file damaged and started empty

  ~Store() {
    if (db) sqlite3_close_v2(db);
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

// Finalizes on scope exit.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int PrepareResult() const { return rc_; }
  sqlite3_stmt* operator*() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

bool IsCorruption(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

std::string DbError(sqlite3* db, int rc) {
  return db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(rc));
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Reads one row; false for a row this code cannot understand (skipped, not fatal).
bool ReadRow(sqlite3_stmt* stmt, std::string& key, Value& value) {
  if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return false;
  key = ColumnText(stmt, 0);
  int valueType = sqlite3_column_type(stmt, 2);
  switch (sqlite3_column_int(stmt, 1)) {
    case 0: {
      if (valueType != SQLITE_INTEGER) return false;
      sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
      value = static_cast<int32_t>(v);
      return true;
    }
    case 1:
      // SQLite stores a NaN as NULL.
      if (valueType == SQLITE_NULL) value = std::numeric_limits<float>::quiet_NaN();
      else if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) value = static_cast<float>(sqlite3_column_double(stmt, 2));
      else return false;
      return true;
    case 2:
      if (valueType != SQLITE_TEXT) return false;
      value = ColumnText(stmt, 2);
      return true;
    default:
      return false;
  }
}

bool MoveAside(const fs::path& file);

// A file: URI for `file`, for the read-only opens.
std::string FileUri(const fs::path& file, const char* query) {
  static const char* kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + query;
}

// How a store is opened: for writing, or read-only (through the shared-memory
// index of its write-ahead log, or as an immutable file when even that cannot
// be set up, as in a read-only folder).
enum class OpenMode { Writable, ReadOnly, Immutable };

// Opens the file, checks it and loads every row. Returns an SQLite result code;
// on failure `db` is closed and `error` says why. A writable open that SQLite
// could only grant read-only fails with SQLITE_READONLY.
int OpenAndLoad(const fs::path& file, OpenMode mode, int injectedFailure, sqlite3*& db,
                std::map<std::string, Value>& values, std::string& error) {
  values.clear();
  db = nullptr;
  if (mode == OpenMode::Writable && injectedFailure != 0) {
    error = sqlite3_errstr(injectedFailure);
    return injectedFailure;
  }
  int rc = mode == OpenMode::Writable
               ? sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
               : sqlite3_open_v2(FileUri(file, mode == OpenMode::ReadOnly ? "mode=ro" : "immutable=1").c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  auto fail = [&](int code) {
    error = DbError(db, code);
    sqlite3_close_v2(db);
    db = nullptr;
    values.clear();
    return code;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db, 1000);
  if (mode == OpenMode::Writable) {
    if (sqlite3_db_readonly(db, "main") == 1) {
      error = "the file can only be read";
      sqlite3_close_v2(db);
      db = nullptr;
      return SQLITE_READONLY;
    }
    // WAL with full syncs: a commit is durable once Save returns, and a killed
    // process leaves either the old or the new state.
    if ((rc = Exec(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
    if ((rc = Exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
  }
  {
    Statement check(db, "PRAGMA quick_check");
    if ((rc = check.PrepareResult()) != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(*check);
    if (rc != SQLITE_ROW) return fail(rc);
    if (ColumnText(*check, 0) != "ok") {
      error = "integrity check failed: " + ColumnText(*check, 0);
      sqlite3_close_v2(db);
      db = nullptr;
      return SQLITE_CORRUPT;
    }
  }
  if (mode == OpenMode::Writable) {
    rc = Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(rc);
  } else {
    // A file without the table (never written, or made empty) holds no values.
    Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if ((rc = table.PrepareResult()) != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(*table);
    if (rc == SQLITE_DONE) return SQLITE_OK;
    if (rc != SQLITE_ROW) return fail(rc);
  }
  Statement select(db, "SELECT key, type, value FROM prefs");
  if ((rc = select.PrepareResult()) != SQLITE_OK) return fail(rc);
  int skipped = 0;
  while ((rc = sqlite3_step(*select)) == SQLITE_ROW) {
    std::string key;
    Value value;
    if (ReadRow(*select, key, value)) values[std::move(key)] = std::move(value);
    else ++skipped;
  }
  if (rc != SQLITE_DONE) return fail(rc);
  if (skipped) Debug::LogWarning("preferences: skipped " + std::to_string(skipped) + " unreadable rows in " + file.string());
  return SQLITE_OK;
}

// Opens the file for writing; a damaged file is moved aside first.
int OpenWritable(const fs::path& file, int injectedFailure, sqlite3*& db, std::map<std::string, Value>& values,
                 std::string& error) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  int rc = OpenAndLoad(file, OpenMode::Writable, injectedFailure, db, values, error);
  if (rc != SQLITE_OK && IsCorruption(rc)) {
    Debug::LogError("preferences: " + file.string() + " is damaged (" + error + ")");
    if (MoveAside(file)) {
      TheStore().movedDamagedAside = true;
      rc = OpenAndLoad(file, OpenMode::Writable, injectedFailure, db, values, error);
    }
  }
  return rc;
}

// Moves a damaged store and its write-ahead log aside, so that they can still
// be inspected, and makes room for a fresh one.
bool MoveAside(const fs::path& file) {
  std::error_code ec;
  fs::path aside = file.string() + ".corrupt";
  fs::rename(file, aside, ec);
  if (ec && fs::exists(file)) {
    Debug::LogError("preferences: cannot move " + file.string() + " aside: " + ec.message());
    return false;
  }
  fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ec)) fs::rename(wal, aside.string() + "-wal", ec);
  fs::remove(file.string() + "-shm", ec);
  Debug::LogError("preferences: moved the damaged store to " + aside.string() + "; starting empty");
  return true;
}

void OpenLocked(Store& s, const fs::path& file) {
  s.file = file;
  s.values.clear();
  s.dirty.clear();
  s.clearAll = false;
  s.baseline.clear();
  s.loggedRetry.clear();
  s.movedDamagedAside = false;
  s.open = true;
  std::error_code ec;
  const bool existed = fs::exists(file, ec);
  std::string error;
  int rc = OpenWritable(file, s.failWritableOpens, s.db, s.values, error);
  s.writable = rc == SQLITE_OK;
  if (s.writable) {
    s.problem.clear();
    return;
  }
  // The file cannot be written (a read-only folder or file, a full disk): play
  // goes on from what it holds, and saving waits until it can be written.
  s.problem = "the store " + file.string() + " cannot be written (" + error + ")";
  if (existed) {
    std::string readError;
    rc = OpenAndLoad(file, OpenMode::ReadOnly, 0, s.db, s.values, readError);
    if (rc != SQLITE_OK && !IsCorruption(rc)) rc = OpenAndLoad(file, OpenMode::Immutable, 0, s.db, s.values, readError);
    if (rc == SQLITE_OK) {
      Debug::LogError("preferences: " + s.problem + "; its values were read and changes are kept in memory until it can");
    } else {
      Debug::LogError("preferences: " + s.problem + " nor read (" + readError + "); values are kept in memory only");
      s.problem += "; it cannot be read either (" + readError + ")";
    }
  } else {
    Debug::LogError("preferences: " + s.problem + "; values are kept in memory until it can");
  }
  s.baseline = s.values;
}

// Tries again to open a store that could not be written. The file is taken
// only while it holds what the values in memory started from; otherwise
// writing the changes would replace what this process never read.
bool RetryWritableLocked(Store& s) {
  sqlite3* db = nullptr;
  std::map<std::string, Value> onDisk;
  std::string error;
  int rc = OpenWritable(s.file, s.failWritableOpens, db, onDisk, error);
  std::string failure;
  if (rc != SQLITE_OK) failure = "still cannot be written (" + error + ")";
  else if (onDisk != s.baseline) failure = "holds values this process did not read; it is left as it is";
  if (!failure.empty()) {
    if (db) sqlite3_close_v2(db);
    if (failure != s.loggedRetry) Debug::LogError("preferences: " + s.file.string() + " " + failure + "; changes stay pending");
    s.loggedRetry = failure;
    return false;
  }
  if (s.db) sqlite3_close_v2(s.db);
  s.db = db;
  s.writable = true;
  s.baseline.clear();
  s.problem.clear();
  s.loggedRetry.clear();
  Debug::Log("preferences: " + s.file.string() + " can be written again");
  return true;
}

bool SaveLocked(Store& s) {
  if (!s.clearAll && s.dirty.empty()) return true;
  if (!s.writable && !RetryWritableLocked(s)) return false;
  int rc = Exec(s.db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK && s.clearAll) rc = Exec(s.db, "DELETE FROM prefs");
  if (rc == SQLITE_OK) {
    Statement upsert(s.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    Statement remove(s.db, "DELETE FROM prefs WHERE key = ?1");
    if ((rc = upsert.PrepareResult()) == SQLITE_OK) rc = remove.PrepareResult();
    for (auto it = s.dirty.begin(); rc == SQLITE_OK && it != s.dirty.end(); ++it) {
      auto found = s.values.find(*it);
      sqlite3_stmt* stmt = found != s.values.end() ? *upsert : *remove;
      if (found == s.values.end() && s.clearAll) continue;  // already gone
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
      rc = BindText(stmt, 1, *it);
      if (rc == SQLITE_OK && found != s.values.end()) {
        const Value& v = found->second;
        rc = sqlite3_bind_int(stmt, 2, static_cast<int>(v.index()));
        if (rc == SQLITE_OK) {
          if (auto* i = std::get_if<int32_t>(&v)) rc = sqlite3_bind_int64(stmt, 3, *i);
          else if (auto* f = std::get_if<float>(&v)) rc = sqlite3_bind_double(stmt, 3, *f);
          else rc = BindText(stmt, 3, std::get<std::string>(v));
        }
      }
      if (rc == SQLITE_OK) rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(s.db);
    }
  }
  if (rc == SQLITE_OK) rc = Exec(s.db, "COMMIT");
  if (rc != SQLITE_OK) {
    std::string error = DbError(s.db, rc);
    if (!sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK");
    Debug::LogError("preferences: saving " + s.file.string() + " failed (" + error + "); changes stay pending");
    return false;
  }
  s.dirty.clear();
  s.clearAll = false;
  return true;
}

void CloseLocked(Store& s, bool save) {
  if (!s.open) return;
  if (save) SaveLocked(s);
  if (s.db) sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.open = false;
  s.writable = false;
  s.values.clear();
  s.dirty.clear();
  s.clearAll = false;
  s.baseline.clear();
  s.problem.clear();
}

// Locks the facade and opens the default store on first use.
struct Access {
  Store& s = TheStore();
  std::lock_guard<std::mutex> lock{s.mutex};
  Access() {
    if (!s.open) OpenLocked(s, Preferences::DefaultPath());
  }
  template <class T>
  const T* Find(const std::string& key) const {
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
  }
  // Setting the value a key already holds leaves nothing to write.
  void Set(const std::string& key, Value value) {
    auto [it, added] = s.values.try_emplace(key, std::move(value));
    if (!added) {
      if (it->second == value) return;
      it->second = std::move(value);
    }
    s.dirty.insert(key);
  }
};

}  // namespace

void Preferences::Open(const fs::path& file) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  CloseLocked(s, true);
  OpenLocked(s, file);
}

void Preferences::Close() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  CloseLocked(s, true);
}

bool Preferences::IsOpen() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.open;
}

bool Preferences::CanSave() {
  Access a;
  return a.s.writable;
}

std::string Preferences::SaveProblem() {
  Access a;
  return a.s.problem;
}

void Preferences::FailWritableOpensForTests(OpenFault fault) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.failWritableOpens = fault == OpenFault::ReadOnly ? SQLITE_READONLY : fault == OpenFault::DiskFull ? SQLITE_FULL : 0;
}

fs::path Preferences::File() {
  Access a;
  return a.s.file;
}

bool Preferences::OpenedDamagedFile() {
  Access a;
  return a.s.movedDamagedAside;
}

fs::path Preferences::DefaultPath() {
  const char* dataDir = std::getenv("GAME_DATA_DIR");
  if (dataDir && *dataDir) return fs::path(dataDir) / "preferences.sqlite";
  const char* home = std::getenv("HOME");
  fs::path base = home && *home ? fs::path(home) / ".local" / "share" : fs::temp_directory_path();
  return base / "restaurant_game" / "preferences.sqlite";
}

bool Preferences::HasKey(const std::string& key) {
  Access a;
  return a.s.values.count(key) != 0;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  Access a;
  const std::string* v = a.Find<std::string>(key);
  return v ? *v : defaultValue;
}

int32_t Preferences::GetInt(const std::string& key, int32_t defaultValue) {
  Access a;
  const int32_t* v = a.Find<int32_t>(key);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
  Access a;
  const float* v = a.Find<float>(key);
  return v ? *v : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) { Access().Set(key, value); }
void Preferences::SetInt(const std::string& key, int32_t value) { Access().Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Access().Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
  Access a;
  if (a.s.values.erase(key)) a.s.dirty.insert(key);
}

void Preferences::DeleteAll() {
  Access a;
  a.s.values.clear();
  a.s.dirty.clear();
  a.s.clearAll = true;
}

bool Preferences::Save() {
  Access a;
  return SaveLocked(a.s);
}

void Preferences::ResetForTests(const fs::path& file) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  CloseLocked(s, false);
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix, ec);
  OpenLocked(s, file);
}

}  // namespace engine
