#pragma once
// Configuration records, declared one column per member:
//
//   class FoodConfig : public ConfigRecord<FoodConfig> {
//    public:
//     Column<int> Id{this, "Id"};
//     Column<std::string> Name{this, "Name"};
//     Column<std::vector<int>> Ingredients{this, "Ingredients"};
//   };
//
// The member is the record's property: `row.Id()`, `row.Id.Get()` or `row.Id = 5`.
// The record class's schema (JSON key, offset and reader of each column) is
// built once from a probe record, so a column holds only its value and a
// record copies as plain data: a copy is a deep copy, nested records and
// lists included.
//
// Reading (`ReadRecords`, `ReadRecord`) follows the tables' rules: absent and
// null keys keep the declared default, unknown keys are ignored, keys match
// exactly (or ignoring case for tables that say so). A value of the wrong type
// keeps the default and is reported as a `ConfigIssue` naming the table and
// column; a table that is not an array of objects is reported and gives no list.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Corvane::Config {

using Json = nlohmann::json;

// One problem found while reading configuration text.
struct ConfigIssue {
  std::string source;  // file key or table name
  std::string message;
};

// Collects the problems of every read (also sent to the engine's error log).
class ConfigIssues {
 public:
  static void Report(std::string source, std::string message);
  // Every issue since the last Take, in order; the list is emptied.
  static std::vector<ConfigIssue> Take();
  static std::size_t Count();
  // Every issue reported on the calling thread since it started, never reset:
  // a reader that must fail on any issue compares the count before and after.
  static std::size_t ReportedOnThisThread();
};

namespace detail {

using ReadFn = void (*)(void* column, const Json& value, const char* key, std::string_view table);

struct ColumnSlot {
  const char* key;
  std::ptrdiff_t offset;
  ReadFn read;
};

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class RecordSchema {
 public:
  void Register(const char* key, std::ptrdiff_t offset, ReadFn read);
  // Builds the name indexes once every column is registered.
  void Seal();
  const ColumnSlot* Find(std::string_view name, bool ignoreCase) const;
  const std::vector<ColumnSlot>& Slots() const { return slots_; }

 private:
  std::vector<ColumnSlot> slots_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> exact_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> folded_;
};

// The schema being built on this thread, and for which record class: only
// that class's columns register (nested records build their own).
struct SchemaBuild {
  const void* type = nullptr;
  RecordSchema* schema = nullptr;
};
inline thread_local SchemaBuild tSchemaBuild;

template <class R>
const void* TypeTag() {
  static const char tag = 0;
  return &tag;
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

struct RecordTag {};

bool ReadScalar(const Json& j, int32_t& out);
bool ReadScalar(const Json& j, int64_t& out);
bool ReadScalar(const Json& j, float& out);
bool ReadScalar(const Json& j, double& out);
bool ReadScalar(const Json& j, bool& out);
bool ReadScalar(const Json& j, std::string& out);
void ReportMismatch(std::string_view table, const char* key, const Json& value);

template <class T>
bool ReadValue(const Json& j, T& out, std::string_view table);

}  // namespace detail

// Base of every record class R (CRTP).
template <class R>
class ConfigRecord : public detail::RecordTag {
 public:
  // Built once, thread-safely, from a probe record whose columns register
  // their keys and offsets; every record of the class shares it.
  static const detail::RecordSchema& Schema() {
    static const detail::RecordSchema schema = BuildSchema();
    return schema;
  }
  // Fills the record from a JSON object; `table` names it in reports.
  void FromJson(const Json& object, std::string_view table = {}, bool ignoreCase = false) {
    const detail::RecordSchema& schema = Schema();
    char* base = reinterpret_cast<char*>(static_cast<R*>(this));
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (it->is_null()) continue;
      const detail::ColumnSlot* slot = schema.Find(it.key(), ignoreCase);
      if (slot) slot->read(base + slot->offset, *it, slot->key, table);
    }
  }

 private:
  static detail::RecordSchema BuildSchema() {
    detail::RecordSchema schema;
    const detail::SchemaBuild saved = detail::tSchemaBuild;
    detail::tSchemaBuild = {detail::TypeTag<R>(), &schema};
    { R probe; }
    detail::tSchemaBuild = saved;
    schema.Seal();
    return schema;
  }
};

template <class T>
class Column {
 public:
  template <class R>
  Column(ConfigRecord<R>* owner, const char* key, T initial = T{}) : value_(std::move(initial)) {
    detail::SchemaBuild& build = detail::tSchemaBuild;
    if (build.type != detail::TypeTag<R>()) return;  // an ordinary record: the schema exists
    R* record = static_cast<R*>(owner);
    build.schema->Register(key, reinterpret_cast<char*>(this) - reinterpret_cast<char*>(record), &ReadInto);
  }

  const T& Get() const { return value_; }
  const T& operator()() const { return value_; }
  T& Mutable() { return value_; }
  void Set(T value) { value_ = std::move(value); }
  Column& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }

 private:
  static void ReadInto(void* column, const Json& value, const char* key, std::string_view table) {
    T parsed{};
    if (detail::ReadValue(value, parsed, table)) static_cast<Column*>(column)->value_ = std::move(parsed);
    else detail::ReportMismatch(table, key, value);
  }
  T value_;
};

namespace detail {

template <class T>
bool ReadValue(const Json& j, T& out, std::string_view table) {
  if constexpr (IsOptional<T>::value) {
    typename T::value_type inner{};
    if (!ReadValue(j, inner, table)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    out.clear();
    out.reserve(j.size());
    for (const Json& e : j) {
      typename T::value_type item{};
      if (!e.is_null() && !ReadValue(e, item, table)) return false;
      out.push_back(std::move(item));
    }
    return true;
  } else if constexpr (std::is_base_of_v<RecordTag, T>) {
    if (!j.is_object()) return false;
    out.FromJson(j, table);
    return true;
  } else {
    return ReadScalar(j, out);
  }
}

}  // namespace detail

// Reads a table (an array of objects) as a list of R. Nothing when the member
// is absent; a table that is not an array of objects is reported and gives nothing.
template <class R>
std::optional<std::vector<R>> ReadRecords(const Json* table, std::string_view name, bool ignoreCase = false) {
  if (!table || table->is_null()) return std::nullopt;
  if (!table->is_array()) {
    ConfigIssues::Report(std::string(name), "table is not an array");
    return std::nullopt;
  }
  std::vector<R> rows;
  rows.reserve(table->size());
  for (const Json& row : *table) {
    if (!row.is_object()) {
      ConfigIssues::Report(std::string(name), "row is not an object");
      continue;
    }
    rows.emplace_back().FromJson(row, name, ignoreCase);
  }
  return rows;
}

// The named member of a file object, or nullptr.
inline const Json* Member(const Json& file, std::string_view name) {
  if (!file.is_object()) return nullptr;
  auto it = file.find(name);
  return it == file.end() ? nullptr : &*it;
}

template <class R>
std::optional<std::vector<R>> ReadTable(const Json& file, std::string_view name, bool ignoreCase = false) {
  return ReadRecords<R>(Member(file, name), name, ignoreCase);
}

// Loaded tables share their rows: lookups and later readers hold the same
// records, and a reload makes new ones without touching those handed out.
template <class T>
using Rows = std::vector<std::shared_ptr<T>>;
// A table as a loader keeps it: nothing when the file has no such table.
template <class T>
using Table = std::optional<Rows<T>>;

template <class R>
Table<R> ReadSharedTable(const Json& file, std::string_view name, bool ignoreCase = false) {
  const Json* table = Member(file, name);
  if (!table || table->is_null()) return std::nullopt;
  if (!table->is_array()) {
    ConfigIssues::Report(std::string(name), "table is not an array");
    return std::nullopt;
  }
  Rows<R> rows;
  rows.reserve(table->size());
  for (const Json& row : *table) {
    if (!row.is_object()) {
      ConfigIssues::Report(std::string(name), "row is not an object");
      continue;
    }
    auto record = std::make_shared<R>();
    record->FromJson(row, name, ignoreCase);
    rows.push_back(std::move(record));
  }
  return rows;
}

// A deep copy of a table: new records with the same values.
template <class R>
Table<R> CloneTable(const Table<R>& table) {
  if (!table) return std::nullopt;
  Rows<R> rows;
  rows.reserve(table->size());
  for (const auto& row : *table) rows.push_back(row ? std::make_shared<R>(*row) : nullptr);
  return rows;
}

// The first row whose key equals the value, or nullptr.
template <class R, class Key, class V>
std::shared_ptr<R> FindFirst(const Table<R>& table, Key key, const V& value) {
  if (!table) return nullptr;
  for (const auto& row : *table)
    if (row && ((*row).*key)() == value) return row;
  return nullptr;
}

}  // namespace Corvane::Config
