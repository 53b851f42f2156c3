#pragma once
// Save records. A record derives from StorageBase and declares each persisted
// field once, as a member object that carries its JSON key, type, default and
// forcing flag:
//
//   class StorageExample : public StorageBase {
//    public:
//     Field<int> Energy{this, "energy", 0, Forces::Local};
//     StringField Name{this, "name"};
//     StorageList<int> Levels{this, "levels"};
//     Nested<StorageOther> Other{this, "other"};
//   };
//
// The member is the record's property: `record.Energy.Get()`,
// `record.Energy.Set(5)` or `record.Energy = 5`. A setter that changes the
// value raises the save's local version by one (and asks for a local save on
// the next frame when the field forces); reading a save fills records in place
// and raises nothing. Fields register with their record in declaration order,
// which is the order of the JSON members and of Clear.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace CorvaneKit::Storage {

using Json = nlohmann::ordered_json;

// Raises the save's local version by one and, when asked, requests an
// immediate local save or upload. Defined by the save manager.
void ReportStorageChange(bool syncForce, bool syncForceRemote);

enum class Forces { No, Local };

class StorageBase;

namespace detail {

// Writes the save's JSON text straight from the records, without building a
// document first. The bytes are those of the document's compact dump (members
// in order, shortest round-trip numbers, invalid UTF-8 replaced by U+FFFD), so
// saves written either way read the same.
class TextWriter {
 public:
  explicit TextWriter(std::string& out);
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // A member's name; its value follows.
  void Name(std::string_view name) {
    Separate();
    Quoted(name);
    out_.push_back(':');
    needComma_ = false;
  }
  void String(std::string_view text) {
    Separate();
    Quoted(text);
    needComma_ = true;
  }
  void Null() { Literal("null"); }
  template <class T>
  void Number(T value) {
    static_assert(std::is_arithmetic_v<T>);
    if constexpr (std::is_same_v<T, bool>) {
      Literal(value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, float>) {
      Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      Double(static_cast<double>(value));
    } else {
      char buf[24];
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
      Literal(std::string_view(buf, static_cast<std::size_t>(end - buf)));
    }
  }

 private:
  void Separate() {
    if (needComma_) out_.push_back(',');
  }
  void Open(char c) {
    Separate();
    out_.push_back(c);
    needComma_ = false;
  }
  void Close(char c) {
    out_.push_back(c);
    needComma_ = true;
  }
  void Literal(std::string_view text) {
    Separate();
    out_.append(text);
    needComma_ = true;
  }
  // A float is written as the double of its shortest decimal form ("0.1").
  void Float(float value);
  void Double(double value);
  // Text in quotes, escaped as the document's dump escapes it.
  void Quoted(std::string_view text);

  std::string& out_;
  bool needComma_ = false;
  std::unique_ptr<nlohmann::detail::serializer<Json>> escaper_;  // made for the first text that needs escaping
};

}  // namespace detail

// One persisted member of a record: a field, a nested record or a container.
class StorageMember {
 public:
  StorageMember(StorageBase* owner, const char* key);
  StorageMember(const StorageMember&) = delete;
  StorageMember& operator=(const StorageMember&) = delete;
  virtual ~StorageMember() = default;

  const char* Key() const { return key_; }
  // True when the member has no value (a null string): it is written as null,
  // or left out of a save without nulls.
  virtual bool IsAbsent() const { return false; }
  // Writes the member's JSON value (not called when it is absent).
  virtual void WriteText(detail::TextWriter& out, bool writeNulls) const = 0;
  // Fills the member from a non-null JSON value without reporting a change.
  virtual void ReadJson(const Json& value) = 0;
  // The reset of Clear: zero through the setter, or the nested Clear.
  virtual void Reset() = 0;

 private:
  const char* key_;
};

class StorageBase {
 public:
  StorageBase() = default;
  StorageBase(const StorageBase&) = delete;
  StorageBase& operator=(const StorageBase&) = delete;
  virtual ~StorageBase() = default;

  // Resets every member in declaration order: strings to "", numbers to 0 and
  // flags to false through their setters, nested records and containers
  // through their own Clear (each container reports one change). Nested
  // objects are emptied in place, never replaced.
  void Clear();

  // The record's JSON object. With writeNulls an absent string is written as
  // null, otherwise it is left out.
  Json ToJson(bool writeNulls) const;
  // The same object as compact JSON text, written without a document.
  std::string ToText(bool writeNulls) const;
  void WriteText(detail::TextWriter& out, bool writeNulls) const;
  // Fills the record in place: named members overwrite their fields; missing
  // and null members, and names the record does not have, are ignored.
  // Reports no change.
  void FromJson(const Json& object);

  const std::vector<StorageMember*>& Members() const { return members_; }

 private:
  friend class StorageMember;
  std::vector<StorageMember*> members_;
};

// ---- value helpers shared by fields and containers ----

namespace detail {

// The ordered object's members: a vector of pairs with a const name, which a
// growing vector copies (subtree and all) instead of moving. Readers reserve
// the count they know before appending.
inline std::vector<Json::object_t::value_type>& ObjectMembers(Json& object) {
  return static_cast<std::vector<Json::object_t::value_type>&>(object.get_ref<Json::object_t&>());
}

template <class T>
struct IsRecordPtr : std::false_type {};
template <class R>
struct IsRecordPtr<std::shared_ptr<R>> : std::is_base_of<StorageBase, R> {};

// Float equality of the save: any NaN equals any NaN, 0 equals -0.
inline bool SameFloat(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) return SameFloat(a, b);
  else return a == b;  // records compare by identity (shared_ptr ==)
}

// Converts a JSON value to T; false (and the target untouched) on a type mismatch.
bool ReadNumber(const Json& j, int32_t& out);
bool ReadNumber(const Json& j, uint32_t& out);
bool ReadNumber(const Json& j, int64_t& out);
bool ReadNumber(const Json& j, uint64_t& out);
bool ReadNumber(const Json& j, float& out);
bool ReadNumber(const Json& j, double& out);
bool ReadNumber(const Json& j, bool& out);
void LogMismatch(const char* key, const Json& value);
// Logs a number refused because it is beyond the range of `typeName` (or not
// whole for an integer type); what it would have replaced is kept.
void LogRefusedNumber(const char* key, const char* typeName);

template <class T>
constexpr const char* NumberTypeName() {
  if constexpr (std::is_same_v<T, int32_t>) return "int32";
  else if constexpr (std::is_same_v<T, uint32_t>) return "uint32";
  else if constexpr (std::is_same_v<T, int64_t>) return "int64";
  else if constexpr (std::is_same_v<T, uint64_t>) return "uint64";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else return nullptr;
}

// Logs why a value was not read into a T.
template <class T>
void LogUnread(const char* key, const Json& value) {
  if constexpr (NumberTypeName<T>() != nullptr) {
    if (value.is_number()) return LogRefusedNumber(key, NumberTypeName<T>());
  }
  LogMismatch(key, value);
}

// Writes one container element or value.
template <class T>
void WriteValue(TextWriter& out, const T& v, bool writeNulls) {
  if constexpr (IsRecordPtr<T>::value) {
    if (v) v->WriteText(out, writeNulls);
    else out.Null();
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(v);
  } else {
    out.Number(v);
  }
}

// Reads one container element or value; false when it does not fit T.
template <class T>
bool ValueFromJson(const Json& j, T& out) {
  if constexpr (IsRecordPtr<T>::value) {
    if (!j.is_object()) return false;
    out = std::make_shared<typename T::element_type>();
    out->FromJson(j);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  } else {
    return ReadNumber(j, out);
  }
}

}  // namespace detail

// A number or flag field.
template <class T>
class Field : public StorageMember {
  static_assert(std::is_arithmetic_v<T>, "Field holds numbers and flags; use StringField for text");

 public:
  Field(StorageBase* owner, const char* key, T initial = T{}, Forces forces = Forces::No)
      : StorageMember(owner, key), value_(initial), forces_(forces == Forces::Local) {}

  T Get() const { return value_; }
  T operator()() const { return value_; }
  void Set(T value) {
    if (detail::SameValue(value_, value)) return;
    value_ = value;
    ReportStorageChange(forces_, false);
  }
  Field& operator=(T value) {
    Set(value);
    return *this;
  }

  void WriteText(detail::TextWriter& out, bool) const override { out.Number(value_); }
  void ReadJson(const Json& value) override {
    if (!detail::ReadNumber(value, value_)) detail::LogUnread<T>(Key(), value);
  }
  void Reset() override { Set(T{}); }

 private:
  T value_;
  bool forces_;
};

// A text field. An absent text (null) is distinct from the empty one.
class StringField : public StorageMember {
 public:
  StringField(StorageBase* owner, const char* key, std::string initial = {}, Forces forces = Forces::No)
      : StorageMember(owner, key), value_(std::move(initial)), forces_(forces == Forces::Local) {}

  // The text; the empty text when absent.
  const std::string& Get() const { return value_ ? *value_ : Empty(); }
  const std::string& operator()() const { return Get(); }
  bool IsNull() const { return !value_.has_value(); }
  void Set(std::optional<std::string> value);
  StringField& operator=(std::string value) {
    Set(std::move(value));
    return *this;
  }
  StringField& operator=(const char* value) {
    Set(std::string(value));
    return *this;
  }
  void SetNull() { Set(std::nullopt); }

  bool IsAbsent() const override { return !value_.has_value(); }
  void WriteText(detail::TextWriter& out, bool) const override { out.String(*value_); }
  void ReadJson(const Json& value) override;
  void Reset() override { Set(std::string()); }

 private:
  static const std::string& Empty();
  std::optional<std::string> value_;
  bool forces_;
};

// A nested record, created with its holder and never replaced.
template <class R>
class Nested : public StorageMember {
  static_assert(std::is_base_of_v<StorageBase, R>, "Nested holds a save record");

 public:
  Nested(StorageBase* owner, const char* key) : StorageMember(owner, key) {}

  R& Get() { return record_; }
  const R& Get() const { return record_; }
  R* operator->() { return &record_; }
  const R* operator->() const { return &record_; }
  R& operator*() { return record_; }

  void WriteText(detail::TextWriter& out, bool writeNulls) const override { record_.WriteText(out, writeNulls); }
  void ReadJson(const Json& value) override {
    if (value.is_object()) record_.FromJson(value);
    else detail::LogMismatch(Key(), value);
  }
  void Reset() override { record_.Clear(); }

 private:
  R record_;
};

}  // namespace CorvaneKit::Storage
