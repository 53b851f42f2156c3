#pragma once
// Helpers shared by the schema tests: hand-written byte strings, deterministic
// encodings, filling every field of a message by reflection, unknown-field tails.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "protocol/MessageRegistry.h"

namespace schematest {

namespace pb = google::protobuf;
using pb::FieldDescriptor;
using pb::util::MessageDifferencer;

// Hexadecimal bytes separated by spaces ("0a 01 64").
inline std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Parses `bytes` as `T`, expecting success.
template <typename T>
T ParseAs(const std::string& bytes) {
  T message;
  EXPECT_TRUE(message.ParseFromString(bytes)) << Hex(bytes);
  return message;
}

// Field 1000 as a varint 42: no message of the protocol declares it.
inline const std::string kUnknownField = std::string("\xC0\x3E\x2A", 3);

// Each message, parsed by its bare name with an unknown field after it, writes
// the unknown field back; without it, the bytes are the message's own.
inline void ExpectRoundTripsKeepingUnknownFields(const std::vector<const pb::Message*>& messages) {
  for (const pb::Message* message : messages) {
    SCOPED_TRACE(message->GetDescriptor()->full_name());
    const std::string bytes = message->SerializeAsString();
    std::string error;
    auto parsed = CorvaneKit::Network::API::Protocol::Parse(message->GetDescriptor()->name(), bytes + kUnknownField, &error);
    ASSERT_NE(parsed, nullptr) << error;
    EXPECT_EQ(parsed->SerializeAsString(), bytes + kUnknownField);
    parsed->DiscardUnknownFields();
    EXPECT_EQ(parsed->SerializeAsString(), bytes);
  }
}

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// Map entries sorted by key, so byte comparisons are stable.
inline std::string Wire(const pb::Message& m) {
  std::string out;
  {
    pb::io::StringOutputStream stream(&out);
    pb::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    m.SerializeToCodedStream(&coded);
  }
  return out;
}

inline void Fill(pb::Message& m, int depth = 0);

// Sets (or adds, for repeated fields) one non-default value; k tells elements apart.
inline void SetOne(pb::Message& m, const FieldDescriptor* f, int k, int depth) {
  const pb::Reflection* r = m.GetReflection();
  const bool rep = f->is_repeated();
  const int v = f->number() * 10 + k + 1;
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: rep ? r->AddInt32(&m, f, -v) : r->SetInt32(&m, f, -v); break;
    case FieldDescriptor::CPPTYPE_INT64: {
      const int64_t x = -int64_t{v} * 1000000007;
      rep ? r->AddInt64(&m, f, x) : r->SetInt64(&m, f, x);
      break;
    }
    case FieldDescriptor::CPPTYPE_UINT32: rep ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v); break;
    case FieldDescriptor::CPPTYPE_UINT64: {
      const uint64_t x = (uint64_t{1} << 63) + v;  // ten-byte varint
      rep ? r->AddUInt64(&m, f, x) : r->SetUInt64(&m, f, x);
      break;
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: rep ? r->AddDouble(&m, f, v + 0.5) : r->SetDouble(&m, f, v + 0.5); break;
    case FieldDescriptor::CPPTYPE_FLOAT: rep ? r->AddFloat(&m, f, v + 0.5f) : r->SetFloat(&m, f, v + 0.5f); break;
    case FieldDescriptor::CPPTYPE_BOOL: rep ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true); break;
    case FieldDescriptor::CPPTYPE_ENUM: {
      const pb::EnumDescriptor* e = f->enum_type();
      const int x = e->value(e->value_count() - 1)->number();
      rep ? r->AddEnumValue(&m, f, x) : r->SetEnumValue(&m, f, x);
      break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
      std::string s = f->type() == FieldDescriptor::TYPE_BYTES ? std::string("\0\xff", 2) : "t";
      s += std::to_string(v);
      rep ? r->AddString(&m, f, s) : r->SetString(&m, f, s);
      break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
      pb::Message* sub = rep ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
      if (f->is_map()) {
        SetOne(*sub, f->message_type()->map_key(), k, depth);
        SetOne(*sub, f->message_type()->map_value(), 0, depth + 1);
      } else if (depth < 3) {
        Fill(*sub, depth + 1);
      }
      break;
    }
  }
}

// Every field set: two elements per repeated field and map, nested messages filled.
inline void Fill(pb::Message& m, int depth) {
  const pb::Descriptor* d = m.GetDescriptor();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    if (f->containing_oneof() && f->index_in_oneof() != 0) continue;  // one member per one-of
    for (int k = 0; k < (f->is_repeated() ? 2 : 1); ++k) SetOne(m, f, k, depth);
  }
}

inline void ExpectEveryFieldPresent(const pb::Message& m) {
  const pb::Descriptor* d = m.GetDescriptor();
  const pb::Reflection* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    if (f->containing_oneof() && f->index_in_oneof() != 0) continue;
    if (f->is_repeated()) {
      EXPECT_EQ(r->FieldSize(m, f), 2) << f->full_name();
    } else {
      EXPECT_TRUE(r->HasField(m, f)) << f->full_name();
    }
  }
}

inline std::string UnknownTail() {
  pb::UnknownFieldSet extra;
  extra.AddVarint(1000, 150);
  extra.AddLengthDelimited(1001, "later server");
  extra.AddFixed32(1002, 0xdeadbeef);
  extra.AddFixed64(1003, 0x0123456789abcdefULL);
  std::string out;
  extra.SerializeToString(&out);
  return out;
}

// The message types that a schema file declares, map entries left out (they travel inside their maps).
inline std::vector<const pb::Descriptor*> MessagesOf(const pb::FileDescriptor* file) {
  std::vector<const pb::Descriptor*> out;
  std::vector<const pb::Descriptor*> todo;
  for (int i = 0; i < file->message_type_count(); ++i) todo.push_back(file->message_type(i));
  while (!todo.empty()) {
    const pb::Descriptor* d = todo.back();
    todo.pop_back();
    if (d->map_key() != nullptr) continue;
    out.push_back(d);
    for (int i = 0; i < d->nested_type_count(); ++i) todo.push_back(d->nested_type(i));
  }
  return out;
}

inline std::unique_ptr<pb::Message> NewOf(const pb::Descriptor* d) {
  return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(d)->New());
}

inline bool IsCall(const std::string& name, char prefix) {
  return name.size() > 1 && name[0] == prefix && name[1] >= 'A' && name[1] <= 'Z';
}


}  // namespace schematest
