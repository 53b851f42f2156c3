#include "engine/Preferences.h"

#include <sqlite3.h>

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

// Opens the file, checks it and loads every row. Returns an SQLite result code;
// on failure `db` is closed and `error` says why.
int OpenAndLoad(const fs::path& file, sqlite3*& db, std::map<std::string, Value>& values, std::string& error) {
  values.clear();
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    error = DbError(db, code);
    sqlite3_close_v2(db);
    db = nullptr;
    values.clear();
    return code;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db, 1000);
  // WAL with full syncs: a commit is durable once Save returns, and a killed
  // process leaves either the old or the new state.
  if ((rc = Exec(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
  if ((rc = Exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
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
  rc = Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
  if (rc != SQLITE_OK) return fail(rc);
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
  s.open = true;
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string error;
  int rc = OpenAndLoad(file, s.db, s.values, error);
  if (rc != SQLITE_OK && IsCorruption(rc)) {
    Debug::LogError("preferences: " + file.string() + " is damaged (" + error + ")");
    if (MoveAside(file)) rc = OpenAndLoad(file, s.db, s.values, error);
  }
  if (rc != SQLITE_OK) {
    Debug::LogError("preferences: cannot open " + file.string() + " (" + error + "); values are kept in memory only");
  }
}

bool SaveLocked(Store& s) {
  if (!s.clearAll && s.dirty.empty()) return true;
  if (!s.db) {
    Debug::LogError("preferences: no store open, changes not saved");
    return false;
  }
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
  s.values.clear();
  s.dirty.clear();
  s.clearAll = false;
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
  void Set(const std::string& key, Value value) {
    s.values[key] = std::move(value);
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
