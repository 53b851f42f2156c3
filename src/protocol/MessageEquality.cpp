/*
 * Compares and hashes messages through protobuf reflection, so no code per message class is
 * needed. MessageEquals walks the fields of the shared descriptor; FieldEquals settles size,
 * presence and map order, and ElementEquals compares single values, going back to MessageEquals
 * for sub-messages. MessageHash walks the same fields with ElementHash, which recurses in the same
 * way. The two sides must change together: whatever compares equal has to hash alike.
 */
#include "protocol/MessageEquality.h"

#include <bit>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

namespace CorvaneKit::Network::API::Protocol {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// The unknown fields as their wire bytes: they are kept and written back
// byte for byte, so two sets are equal when their bytes are.
std::string UnknownBytes(const Message& m) {
  std::string out;
  const auto& unknown = m.GetReflection()->GetUnknownFields(m);
  if (!unknown.empty()) {
    unknown.SerializeToString(&out);
  }
  return out;
}

// Compares one value of field `f`, which must belong to the class of both messages. `i` is the
// index into a repeated field and is ignored for a singular one, for which callers pass 0.
// Reflection has separate getters for the two kinds, and calling the wrong one is a fatal error,
// hence the choice by `rep` in each case.
bool ElementEquals(const Message& a, const Message& b, const FieldDescriptor* f, int i) {
  const Reflection* ra = a.GetReflection();
  const Reflection* rb = b.GetReflection();
  const bool rep = f->is_repeated();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return (rep ? ra->GetRepeatedInt32(a, f, i) : ra->GetInt32(a, f)) ==
             (rep ? rb->GetRepeatedInt32(b, f, i) : rb->GetInt32(b, f));
    case FieldDescriptor::CPPTYPE_INT64:
      return (rep ? ra->GetRepeatedInt64(a, f, i) : ra->GetInt64(a, f)) ==
             (rep ? rb->GetRepeatedInt64(b, f, i) : rb->GetInt64(b, f));
    case FieldDescriptor::CPPTYPE_UINT32:
      return (rep ? ra->GetRepeatedUInt32(a, f, i) : ra->GetUInt32(a, f)) ==
             (rep ? rb->GetRepeatedUInt32(b, f, i) : rb->GetUInt32(b, f));
    case FieldDescriptor::CPPTYPE_UINT64:
      return (rep ? ra->GetRepeatedUInt64(a, f, i) : ra->GetUInt64(a, f)) ==
             (rep ? rb->GetRepeatedUInt64(b, f, i) : rb->GetUInt64(b, f));
    // Comparing bits makes a NaN equal to a NaN of the same bits, so a message holding one still
    // equals its copy; 0.0 and -0.0 differ.
    case FieldDescriptor::CPPTYPE_FLOAT:
      return std::bit_cast<std::uint32_t>(rep ? ra->GetRepeatedFloat(a, f, i) : ra->GetFloat(a, f)) ==
             std::bit_cast<std::uint32_t>(rep ? rb->GetRepeatedFloat(b, f, i) : rb->GetFloat(b, f));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return std::bit_cast<std::uint64_t>(rep ? ra->GetRepeatedDouble(a, f, i) : ra->GetDouble(a, f)) ==
             std::bit_cast<std::uint64_t>(rep ? rb->GetRepeatedDouble(b, f, i) : rb->GetDouble(b, f));
    case FieldDescriptor::CPPTYPE_BOOL:
      return (rep ? ra->GetRepeatedBool(a, f, i) : ra->GetBool(a, f)) ==
             (rep ? rb->GetRepeatedBool(b, f, i) : rb->GetBool(b, f));
    // Read as a number, so a value the enumeration does not declare can be compared too.
    case FieldDescriptor::CPPTYPE_ENUM:
      return (rep ? ra->GetRepeatedEnumValue(a, f, i) : ra->GetEnumValue(a, f)) ==
             (rep ? rb->GetRepeatedEnumValue(b, f, i) : rb->GetEnumValue(b, f));
    case FieldDescriptor::CPPTYPE_STRING:
      return (rep ? ra->GetRepeatedString(a, f, i) : ra->GetString(a, f)) ==
             (rep ? rb->GetRepeatedString(b, f, i) : rb->GetString(b, f));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return MessageEquals(rep ? ra->GetRepeatedMessage(a, f, i) : ra->GetMessage(a, f),
                           rep ? rb->GetRepeatedMessage(b, f, i) : rb->GetMessage(b, f));
  }
  return false;
}

// Mirrors ElementEquals case by case: floating-point values are hashed by their bits, enumerations
// by number and sub-messages through MessageHash.
std::uint64_t ElementHash(const Message& m, const FieldDescriptor* f, int i) {
  const Reflection* r = m.GetReflection();
  const bool rep = f->is_repeated();
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return std::hash<std::int32_t>{}(rep ? r->GetRepeatedInt32(m, f, i) : r->GetInt32(m, f));
    case FieldDescriptor::CPPTYPE_INT64:
      return std::hash<std::int64_t>{}(rep ? r->GetRepeatedInt64(m, f, i) : r->GetInt64(m, f));
    case FieldDescriptor::CPPTYPE_UINT32:
      return std::hash<std::uint32_t>{}(rep ? r->GetRepeatedUInt32(m, f, i) : r->GetUInt32(m, f));
    case FieldDescriptor::CPPTYPE_UINT64:
      return std::hash<std::uint64_t>{}(rep ? r->GetRepeatedUInt64(m, f, i) : r->GetUInt64(m, f));
    case FieldDescriptor::CPPTYPE_FLOAT:
      return std::bit_cast<std::uint32_t>(rep ? r->GetRepeatedFloat(m, f, i) : r->GetFloat(m, f));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return std::bit_cast<std::uint64_t>(rep ? r->GetRepeatedDouble(m, f, i) : r->GetDouble(m, f));
    case FieldDescriptor::CPPTYPE_BOOL:
      return (rep ? r->GetRepeatedBool(m, f, i) : r->GetBool(m, f)) ? 1231 : 1237;
    case FieldDescriptor::CPPTYPE_ENUM:
      return std::hash<int>{}(rep ? r->GetRepeatedEnumValue(m, f, i) : r->GetEnumValue(m, f));
    case FieldDescriptor::CPPTYPE_STRING:
      return std::hash<std::string>{}(rep ? r->GetRepeatedString(m, f, i) : r->GetString(m, f));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return MessageHash(rep ? r->GetRepeatedMessage(m, f, i) : r->GetMessage(m, f));
  }
  return 0;
}

// The entry of `map` in `other` whose key equals that of entry `i`, or -1.
int FindMapEntry(const Message& map, int i, const Message& other, const FieldDescriptor* f) {
  const Message& entry = map.GetReflection()->GetRepeatedMessage(map, f, i);
  // Reflection shows a map as a repeated field of entry messages, each with a key and a value
  // field. Both are singular, so ElementEquals gets index 0.
  const FieldDescriptor* key = f->message_type()->map_key();
  const int n = other.GetReflection()->FieldSize(other, f);
  for (int j = 0; j < n; ++j) {
    if (ElementEquals(entry, other.GetReflection()->GetRepeatedMessage(other, f, j), key, 0)) {
      return j;
    }
  }
  return -1;
}

bool FieldEquals(const Message& a, const Message& b, const FieldDescriptor* f) {
  const Reflection* ra = a.GetReflection();
  const Reflection* rb = b.GetReflection();
  // Maps must be tested before repeated fields, since is_repeated() is true for them as well and
  // would compare the entries by position.
  if (f->is_map()) {
    const int n = ra->FieldSize(a, f);
    // With equal sizes and distinct keys, finding each entry of `a` in `b` is enough; no second
    // pass from `b` to `a` is needed. Each lookup scans `b`, so the cost grows with the square of
    // the size.
    if (n != rb->FieldSize(b, f)) {
      return false;
    }
    const FieldDescriptor* value = f->message_type()->map_value();
    for (int i = 0; i < n; ++i) {
      const int j = FindMapEntry(a, i, b, f);
      if (j < 0 ||
          !ElementEquals(ra->GetRepeatedMessage(a, f, i), rb->GetRepeatedMessage(b, f, j), value, 0)) {
        return false;
      }
    }
    return true;
  }
  if (f->is_repeated()) {
    const int n = ra->FieldSize(a, f);
    if (n != rb->FieldSize(b, f)) {
      return false;
    }
    for (int i = 0; i < n; ++i) {
      if (!ElementEquals(a, b, f, i)) {
        return false;
      }
    }
    return true;
  }
  // For an absent field the getters return the default, so without this test an absent sub-message
  // would equal a present empty one, and an unset one-of member would equal one set to 0.
  if (f->has_presence()) {
    const bool ha = ra->HasField(a, f);
    if (ha != rb->HasField(b, f)) {
      return false;
    }
    if (!ha) {
      return true;
    }
  }
  return ElementEquals(a, b, f, 0);
}

}  // namespace

bool MessageEquals(const Message* a, const Message* b) {
  if (a == nullptr || b == nullptr) {
    return false;
  }
  return MessageEquals(*a, *b);
}

bool MessageEquals(const Message& a, const Message& b) {
  if (&a == &b) {
    return true;
  }
  const auto* type = a.GetDescriptor();
  // Descriptors are compared by address. The field loop relies on this test, as reflection may
  // only be used with fields of the message's own class.
  if (type != b.GetDescriptor()) {
    return false;
  }
  for (int i = 0; i < type->field_count(); ++i) {
    if (!FieldEquals(a, b, type->field(i))) {
      return false;
    }
  }
  return UnknownBytes(a) == UnknownBytes(b);
}

// Combines the fields by exclusive or, starting from 1. An unset singular field adds nothing,
// while a present sub-message with no fields adds its own starting 1, giving 1 ^ 1 = 0 for an
// otherwise empty outer message.
std::uint64_t MessageHash(const Message& m) {
  std::uint64_t hash = 1;
  const auto* type = m.GetDescriptor();
  const Reflection* r = m.GetReflection();
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor* f = type->field(i);
    if (f->is_map()) {
      // Entries in any order hash alike, as they compare alike.
      std::uint64_t entries = 0;
      const auto* key = f->message_type()->map_key();
      const auto* value = f->message_type()->map_value();
      for (int e = 0; e < r->FieldSize(m, f); ++e) {
        const Message& entry = r->GetRepeatedMessage(m, f, e);
        // Multiplication binds first, then the exclusive or, so key and value are mixed within one
        // entry. The sum over entries does not depend on their order.
        entries += ElementHash(entry, key, 0) * 31 ^ ElementHash(entry, value, 0);
      }
      hash ^= entries;
    } else if (f->is_repeated()) {
      // Order counts here: the bools {true, false} give (17 * 31 + 1231) * 31 + 1237 = 55735,
      // {false, true} give 55915. An empty list still contributes 17.
      std::uint64_t list = 17;
      for (int e = 0; e < r->FieldSize(m, f); ++e) {
        list = list * 31 + ElementHash(m, f, e);
      }
      // This "real" variant leaves out the one-of that protobuf makes up for a proto3 optional
      // field; such a field falls to the last branch.
      hash ^= list;
    } else if (const auto* oneof = f->real_containing_oneof()) {
      if (r->HasField(m, f)) {
        hash ^= ElementHash(m, f, 0);
        // The case number tells apart two members of one type that hold the same value.
        hash ^= static_cast<std::uint64_t>(r->GetOneofFieldDescriptor(m, oneof)->number());
      }
    } else if (r->HasField(m, f)) {
      // A present sub-message; for a plain field, one that differs from its
      // default.
      hash ^= ElementHash(m, f, 0);
    }
  }
  const std::string unknown = UnknownBytes(m);
  if (!unknown.empty()) {
    hash ^= std::hash<std::string>{}(unknown);
  }
  return hash;
}

}  // namespace CorvaneKit::Network::API::Protocol
