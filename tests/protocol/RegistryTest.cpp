// The registry from bare type name to message type, over all schema files.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include "protocol/MessageRegistry.h"
#include "protocol/Protocol.h"

namespace CorvaneKit::Network::API::Protocol {
namespace {

using namespace std::string_literals;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

const MessageRegistry& Registry() { return MessageRegistry::Instance(); }

// Tells requests, replies and pushes from other types by name alone: the role letter, then an
// upper-case letter, and no dot. "CLogin" passes for 'C', "Coupon" fails on its second letter, and
// "SLogin.Region" fails for 'S' as a nested type. The cast is needed because isupper is undefined
// for negative char values.
bool IsRole(const std::string& name, char role) {
  return name.size() >= 2 && name[0] == role && name.find('.') == std::string::npos &&
         std::isupper(static_cast<unsigned char>(name[1]));
}

TEST(ProtocolRegistry, CoversEverySchemaFileWithoutConflicts) {
  // The count is fixed on purpose: a schema file added to or lost from the registry shows up here
  // first.
  EXPECT_EQ(Registry().Files().size(), 27u);
  EXPECT_TRUE(Registry().Problems().empty()) << ::testing::PrintToString(Registry().Problems());
  // Schema files import only each other: no well-known types such as Any.
  const std::set<std::string> files(Registry().Files().begin(), Registry().Files().end());
  for (const std::string& name : files) {
    const auto* file = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name);
    for (int i = 0; i < file->dependency_count(); ++i) {
      EXPECT_TRUE(files.count(file->dependency(i)->name())) << name << " imports " << file->dependency(i)->name();
    }
  }
  for (const char* name : {"Request", "Response", "WebsocketMessage", "ClientConfig", "File", "Announcement",
                           "PNotificationMessage", "BiEventRM9", "SLogin.Region", "BiEvent.Common",
                           "BiEventRM9.Common", "BiEventCommon.ErrorEvent", "SListInvited.Invited"}) {
    EXPECT_NE(FindPrototype(name), nullptr) << name;
  }
  // Map entries are not types of their own; full and package-qualified names are not keys.
  EXPECT_EQ(FindPrototype("SLogin.AbtestsEntry"), nullptr);
  // Lookup takes the bare name only. Prefixing the C++ namespace or the schema package gives no
  // match, and neither does the empty name; each yields a null pointer.
  EXPECT_EQ(FindPrototype("CorvaneKit.Network.API.Protocol.CLogin"), nullptr);
  EXPECT_EQ(FindPrototype("rm9_bi.BiEventRM9"), nullptr);
  EXPECT_EQ(FindPrototype(""), nullptr);

  const Message* login = FindPrototype("CLogin");
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->GetDescriptor(), CLogin::descriptor());
  // The prototype is the shared default instance of the generated class, not a fresh object.
  // Callers that want to fill a message must create one from it with New.
  EXPECT_EQ(login, &CLogin::default_instance());
}

// Names are sorted by role, then checked both ways: each request must find its reply, and each
// reply must lead back to a request. One direction alone would miss a leftover on the other side.
TEST(ProtocolRegistry, EveryRequestHasExactlyOneReplyAndBack) {
  std::set<std::string> requests;
  std::set<std::string> replies;
  std::set<std::string> pushes;
  for (const std::string& name : Registry().Names()) {
    if (IsRole(name, 'C')) requests.insert(name);
    if (IsRole(name, 'S')) replies.insert(name);
    if (IsRole(name, 'P')) pushes.insert(name);
  }
  // A role letter is followed by an upper-case one: records such as "Coupon" or
  // "ClientConfig" are no requests.
  for (const std::string& request : requests) {
    const std::string reply = ReplyNameFor(request);
    EXPECT_TRUE(replies.count(reply)) << request << " has no " << reply;
    EXPECT_TRUE(IsRequestReplyPair(request, reply));
    EXPECT_NE(FindPrototype(reply), nullptr);
  }
  for (const std::string& reply : replies) {
    EXPECT_TRUE(requests.count("C" + reply.substr(1))) << reply << " answers no request";
  }
  // 32 pairs in the common, account, profile, AB-test, persona, segmentation and
  // analytics files, 34 in the commerce, social and live-operations files.
  EXPECT_EQ(requests.size(), 66u);
  EXPECT_EQ(replies.size(), 66u);
  EXPECT_EQ(pushes, std::set<std::string>{"PNotificationMessage"});
}

TEST(ProtocolRegistry, ParsesByNameAndRejectsWhatItCannotParse) {
  std::string error;
  // An error string is passed but read only if parsing fails. Success is the non-null result.
  auto heartBeat = Parse("SHeartBeat", "", &error);  // an empty body is a message of defaults
  ASSERT_NE(heartBeat, nullptr) << error;
  // Casting to a reference throws if the object is of another class, so this also proves that
  // Parse creates the generated type and not a generic message.
  EXPECT_EQ(dynamic_cast<SHeartBeat&>(*heartBeat).timestamp(), 0u);

  // This is the path of a real exchange: the reply's type name is derived from the request's name,
  // then used to parse the bytes.
  auto reply = Parse(ReplyNameFor("CGetConfig"), "\x42\x03\x0A\x01\x78"s, &error);
  ASSERT_NE(reply, nullptr) << error;
  EXPECT_EQ(dynamic_cast<SGetConfig&>(*reply).config().json(), "x");

  struct Bad {
    // The bytes are a std::string, not a C string, because the row for field number 0 starts with
    // a zero byte.
    const char* type;
    std::string bytes;
  };
  const Bad malformed[] = {
      {"SLogin", "\x12\x05\x61"s},                 // string longer than the input
      {"SHeartBeat", "\x08\xFF\xFF"s},             // varint cut off
      {"SLogin", "\x0F\x01"s},                     // wire type 7 does not exist
      {"CLogin", "\x00\x01"s},                     // field number 0
      {"SGetProfile", "\x0A\x03\x0A\x09\x61"s},    // inner length beyond the outer one
      {"BiEventRM9", "\x0A"s},                     // tag without its value
      {"SGetConfig", "\x42\xFF\xFF\xFF\xFF\x0F"s}, // length larger than any input
  };
  for (const Bad& bad : malformed) {
    // Cleared for each row, so text left by the previous failure cannot satisfy the check that the
    // error names the type.
    error.clear();
    EXPECT_EQ(Parse(bad.type, bad.bytes, &error), nullptr) << bad.type;
    EXPECT_NE(error.find(bad.type), std::string::npos) << error;
  }

  // Unknown groups nest; nesting deeper than the parser allows fails instead of
  // exhausting the stack, while a shallow nest is kept as unknown data.
  auto nestedGroups = [](int depth) {
    std::string bytes;
    for (int i = 0; i < depth; ++i) bytes += "\xFB\x3E"s;  // field 1007, start group
    for (int i = 0; i < depth; ++i) bytes += "\xFC\x3E"s;  // field 1007, end group
    return bytes;
  };
  EXPECT_NE(Parse("CHeartBeat", nestedGroups(20), &error), nullptr) << error;
  error.clear();
  // The input is well formed, so only the parser's nesting limit can reject it. The protobuf
  // default is 100 levels, which 20 stays well under and 5000 far exceeds.
  EXPECT_EQ(Parse("CHeartBeat", nestedGroups(5000), &error), nullptr);
  EXPECT_FALSE(error.empty());

  error.clear();
  EXPECT_EQ(Parse("CNoSuchThing", "", &error), nullptr);
  EXPECT_NE(error.find("CNoSuchThing"), std::string::npos);
  EXPECT_EQ(Parse("CNoSuchThing", "", nullptr), nullptr);  // the reason is optional
}

TEST(ProtocolRegistry, RequestAndReplyNamesPair) {
  EXPECT_EQ(ReplyNameFor("CLogin"), "SLogin");
  EXPECT_EQ(ReplyNameFor("CGetConfig"), "SGetConfig");
  // Anything that is not a request name gives an empty string: a reply's name, the role letter
  // alone, or nothing at all.
  EXPECT_EQ(ReplyNameFor("SLogin"), "");
  EXPECT_EQ(ReplyNameFor("C"), "");
  EXPECT_EQ(ReplyNameFor(""), "");

  struct Case {
    const char* request;
    const char* reply;
    bool pairs;
  };
  // A pair is ordered and exact: swapping the two, adding a suffix or changing the case of one
  // letter breaks it. The bare letters "C" and "S" do not pair, since a name must follow the role.
  const Case cases[] = {
      {"CLogin", "SLogin", true},        {"CLogin", "SGetProfile", false}, {"SLogin", "CLogin", false},
      {"CLogin", "SLogin2", false},      {"C", "S", false},                {"CLogin", "Slogin", false},
      {"CHeartBeat", "SHeartBeat", true}, {"", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRequestReplyPair(c.request, c.reply), c.pairs) << c.request << c.reply;
}

// Sets every field of `message` to a value that differs from its default, a few
// levels deep; for a one-of, the last member wins.
void Fill(Message& message, int depth) {
  const google::protobuf::Descriptor* descriptor = message.GetDescriptor();
  const google::protobuf::Reflection* reflection = message.GetReflection();
  for (int i = 0; i < descriptor->field_count(); ++i) {
    const FieldDescriptor* field = descriptor->field(i);
    const int n = field->number();
    // A map field also reports itself as repeated, so it must be caught first. It gets a single
    // entry whose key and value are filled like ordinary fields.
    if (field->is_map()) {
      Message* entry = reflection->AddMessage(&message, field);
      Fill(*entry, depth + 1);
      continue;
    }
    if (field->is_repeated()) {
      switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: reflection->AddInt32(&message, field, -n); break;
        case FieldDescriptor::CPPTYPE_INT64: reflection->AddInt64(&message, field, -n); break;
        case FieldDescriptor::CPPTYPE_UINT32: reflection->AddUInt32(&message, field, n); break;
        case FieldDescriptor::CPPTYPE_UINT64: reflection->AddUInt64(&message, field, n); break;
        case FieldDescriptor::CPPTYPE_FLOAT: reflection->AddFloat(&message, field, n + 0.5f); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: reflection->AddDouble(&message, field, n + 0.25); break;
        case FieldDescriptor::CPPTYPE_BOOL: reflection->AddBool(&message, field, true); break;
        case FieldDescriptor::CPPTYPE_ENUM: reflection->AddEnumValue(&message, field, 1); break;
        case FieldDescriptor::CPPTYPE_STRING: reflection->AddString(&message, field, "r" + std::to_string(n)); break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
          // At depth 3 a repeated message field stays empty, whereas a singular one is still
          // created without content.
          if (depth < 3) Fill(*reflection->AddMessage(&message, field), depth + 1);
          break;
      }
      continue;
    }
    switch (field->cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32: reflection->SetInt32(&message, field, -n); break;
      case FieldDescriptor::CPPTYPE_INT64: reflection->SetInt64(&message, field, -n); break;
      case FieldDescriptor::CPPTYPE_UINT32: reflection->SetUInt32(&message, field, n); break;
      // The offset pushes the value past 32 bits, so a 64-bit field truncated anywhere on the way
      // would not compare equal.
      case FieldDescriptor::CPPTYPE_UINT64: reflection->SetUInt64(&message, field, 1000000000000ull + n); break;
      case FieldDescriptor::CPPTYPE_FLOAT: reflection->SetFloat(&message, field, n + 0.5f); break;
      case FieldDescriptor::CPPTYPE_DOUBLE: reflection->SetDouble(&message, field, n + 0.25); break;
      case FieldDescriptor::CPPTYPE_BOOL: reflection->SetBool(&message, field, true); break;
      // The number 1 is set whether or not the enumeration declares it. Open enumerations keep it
      // either way.
      case FieldDescriptor::CPPTYPE_ENUM: reflection->SetEnumValue(&message, field, 1); break;
      case FieldDescriptor::CPPTYPE_STRING: reflection->SetString(&message, field, "s" + std::to_string(n)); break;
      case FieldDescriptor::CPPTYPE_MESSAGE:
        if (depth < 3) Fill(*reflection->MutableMessage(&message, field), depth + 1);
        else reflection->MutableMessage(&message, field);
        break;
    }
  }
}

// Types are taken from the registry, so new messages are covered without touching this test.
TEST(ProtocolRegistry, EveryTypeRoundTripsAFilledMessage) {
  for (const std::string& name : Registry().Names()) {
    SCOPED_TRACE(name);
    const Message* prototype = FindPrototype(name);
    // New returns an object the caller owns; the smart pointer frees it even when an assertion
    // leaves the test early.
    std::unique_ptr<Message> filled(prototype->New());
    Fill(*filled, 0);
    const std::string bytes = filled->SerializeAsString();
    EXPECT_EQ(bytes.size(), filled->ByteSizeLong());
    std::string error;
    auto parsed = Parse(name, bytes, &error);
    ASSERT_NE(parsed, nullptr) << error;
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*filled, *parsed));
    // Byte equality holds because Fill puts just one entry into each map. With several, the order
    // in which entries are written is not guaranteed to repeat.
    EXPECT_EQ(parsed->SerializeAsString(), bytes);
  }
}

}  // namespace
}  // namespace CorvaneKit::Network::API::Protocol
