#include "storage/StorageBase.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "engine/Log.h"
#include "storage/JsonReader.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Storage {
namespace {
// Storage warnings are for development builds only; they carry no data.
void StorageWarning(const std::string&) {}
}  // namespace

StorageMember::StorageMember(StorageBase* owner, const char* key) : key_(key) {
  if (owner) owner->members_.push_back(this);
}

void StorageBase::Clear() {
  for (StorageMember* m : members_) m->Reset();
}

void StorageBase::WriteText(detail::TextWriter& out, bool writeNulls) const {
  out.BeginObject();
  for (const StorageMember* m : members_) {
    const bool absent = m->IsAbsent();
    if (absent && !writeNulls) continue;
    out.Name(m->Key());
    if (absent) out.Null();
    else m->WriteText(out, writeNulls);
  }
  out.EndObject();
}

std::string StorageBase::ToText(bool writeNulls) const {
  std::string text;
  detail::TextWriter out(text);
  WriteText(out, writeNulls);
  return text;
}

// The document is read back from the text, so that it is the one a save holds.
Json StorageBase::ToJson(bool writeNulls) const {
  Json doc;
  std::string error;
  if (!ParseJson(ToText(writeNulls), doc, error))
    CorvaneKit::GameLog::LogError("[storage] a record wrote text that does not read back (" + error + ")");
  return doc;
}

void StorageBase::FromJson(const Json& object) {
  if (!object.is_object()) return;
  // A save written by this code holds the members in declaration order, so the
  // next member in the text is tried before the (linear) search by name.
  auto next = object.begin();
  for (StorageMember* m : members_) {
    auto it = next != object.end() && next.key() == m->Key() ? next : object.find(m->Key());
    if (it == object.end()) continue;
    next = std::next(it);
    if (it->is_null()) continue;
    m->ReadJson(*it);
  }
}

void StringField::Set(std::optional<std::string> value) {
  if (value_ == value) return;  // an absent text differs from the empty one
  value_ = std::move(value);
  ReportStorageChange(forces_, false);
}

void StringField::ReadJson(const Json& value) {
  if (value.is_string()) value_ = value.get<std::string>();
  else detail::LogMismatch(Key(), value);
}

const std::string& StringField::Empty() {
  static const std::string kEmpty;
  return kEmpty;
}

namespace detail {

TextWriter::TextWriter(std::string& out) : out_(out) {}
TextWriter::~TextWriter() = default;

void TextWriter::Float(float value) {
  if (!std::isfinite(value)) return Null();
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  double shortest = 0;
  std::from_chars(buf, end, shortest);
  Double(shortest);
}

void TextWriter::Double(double value) {
  if (!std::isfinite(value)) return Null();  // as the dump writes NaN and the infinities
  char buf[64];
  char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, value);
  Literal(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void TextWriter::Quoted(std::string_view text) {
  // Most save text is printable ASCII with nothing to escape: copied as it is.
  bool plain = true;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
      plain = false;
      break;
    }
  }
  if (plain) {
    out_.push_back('"');
    out_.append(text);
    out_.push_back('"');
    return;
  }
  // Escapes, other scripts and invalid UTF-8 go through the dump's own writer.
  if (!escaper_)
    escaper_ = std::make_unique<nlohmann::detail::serializer<Json>>(
        nlohmann::detail::output_adapter<char, std::string>(out_), ' ', Json::error_handler_t::replace);
  escaper_->dump(Json(std::string(text)), false, false, 0);
}

template <class T>
static bool ReadInteger(const Json& j, T& out) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(v);
      return true;
    }
    auto v = j.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0) return false;
      if (static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    } else {
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return false;
    }
    out = static_cast<T>(v);
    return true;
  }
  // A whole number written as a float (1.0) is accepted. The bounds are powers
  // of two and exact as doubles: T's maximum is not (2^63 - 1 rounds up to
  // 2^63), so the upper bound is exclusive.
  if (j.is_number_float()) {
    double d = j.get<double>();
    constexpr int kBits = std::numeric_limits<T>::digits;  // value bits, without the sign
    const double upper = std::ldexp(1.0, kBits);
    const double lower = std::is_signed_v<T> ? -upper : 0.0;
    if (!(d >= lower && d < upper) || std::trunc(d) != d) return false;  // NaN fails the first test
    out = static_cast<T>(d);
    return true;
  }
  return false;
}

bool ReadNumber(const Json& j, int32_t& out) { return ReadInteger(j, out); }
bool ReadNumber(const Json& j, uint32_t& out) { return ReadInteger(j, out); }
bool ReadNumber(const Json& j, int64_t& out) { return ReadInteger(j, out); }
bool ReadNumber(const Json& j, uint64_t& out) { return ReadInteger(j, out); }
bool ReadNumber(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}
// Values beyond the largest float that still round to it (the shortest form of
// FLT_MAX, 3.4028235e38, is one of them) read as that float; larger ones would
// round to infinity and are refused.
bool ReadNumber(const Json& j, float& out) {
  double d = 0;
  if (!ReadNumber(j, d)) return false;
  constexpr double kMax = std::numeric_limits<float>::max();
  // Halfway between FLT_MAX and 2^128: the first value that rounds to infinity.
  const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  if (std::fabs(d) >= overflow) return false;
  if (std::fabs(d) > kMax) d = std::copysign(kMax, d);
  out = static_cast<float>(d);
  return true;
}
bool ReadNumber(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

void LogMismatch(const char* key, const Json& value) {
  StorageWarning(std::string("[storage] ignored a value of the wrong type for '") + key + "': " +
                        std::string(value.type_name()));
}

void LogRefusedNumber(const char* key, const char* typeName) {
  CorvaneKit::GameLog::LogWarning(std::string("[storage] a number for '") + key + "' is beyond the range of " + typeName +
                            " or not a whole number; it was not read and the value in place is kept");
}

void WarnDeleting() {
  StorageWarning(
      "You are deleting some of the contents of the storage, please double check if you really want to do this");
}
void WarnReordering() {
  StorageWarning(
      "You are changing some structures of the storage, please double check if you really want to do this");
}

}  // namespace detail
}  // namespace CorvaneKit::Storage
