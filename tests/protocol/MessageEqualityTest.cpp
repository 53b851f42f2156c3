// Value equality and hashing of protocol messages: what a caller comparing two
// replies or keeping messages in a hashed set relies on.
#include <gtest/gtest.h>

#include <string>

#include "protocol/MessageEquality.h"
#include "protocol/Protocol.h"

namespace CorvaneKit::Network::API::Protocol {
namespace {

TEST(ProtocolMessageEquality, ComparesEveryFieldThenTheUnknownFields) {
  SLogin a;
  SLogin b;
  EXPECT_TRUE(MessageEquals(a, b));
  EXPECT_TRUE(MessageEquals(a, a));
  EXPECT_FALSE(MessageEquals(&a, nullptr));
  EXPECT_FALSE(MessageEquals(nullptr, &a));
  CLogin other;
  EXPECT_FALSE(MessageEquals(a, other)) << "another class is unequal, even empty";

  a.set_group_id("g");
  EXPECT_FALSE(MessageEquals(a, b));
  b.set_group_id("g");
  EXPECT_TRUE(MessageEquals(a, b));

  // A present sub-message, even empty, differs from an absent one.
  a.mutable_region();
  EXPECT_FALSE(MessageEquals(a, b));
  b.mutable_region()->set_city("x");
  EXPECT_FALSE(MessageEquals(a, b));
  a.mutable_region()->set_city("x");
  EXPECT_TRUE(MessageEquals(a, b));

  // Map entries compare by key, whatever order they were put in.
  (*a.mutable_abtests())["k1"] = "1";
  (*a.mutable_abtests())["k2"] = "2";
  (*b.mutable_abtests())["k2"] = "2";
  EXPECT_FALSE(MessageEquals(a, b));
  (*b.mutable_abtests())["k1"] = "1";
  EXPECT_TRUE(MessageEquals(a, b));
  (*b.mutable_abtests())["k1"] = "other";
  EXPECT_FALSE(MessageEquals(a, b));
  (*b.mutable_abtests())["k1"] = "1";

  // Only an unknown field tells these two apart.
  SLogin parsed;
  std::string wire = a.SerializeAsString();
  wire += std::string("\xF8\x06\x05", 3);  // field 111, varint 5
  ASSERT_TRUE(parsed.ParseFromString(wire));
  EXPECT_FALSE(MessageEquals(parsed, b));
  EXPECT_NE(MessageHash(parsed), MessageHash(b));
  EXPECT_TRUE(parsed.SerializeAsString().ends_with(std::string("\xF8\x06\x05", 3)))
      << "the unknown field is written back unchanged, last";
}

TEST(ProtocolMessageEquality, FloatsCompareByTheirBits) {
  Personas a;
  Personas b;
  a.set_marketing_cpi(0.0f);
  b.set_marketing_cpi(-0.0f);
  EXPECT_FALSE(MessageEquals(a, b));
  a.set_marketing_cpi(1.5f);
  b.set_marketing_cpi(1.5f);
  EXPECT_TRUE(MessageEquals(a, b));
  EXPECT_EQ(MessageHash(a), MessageHash(b));
}

TEST(ProtocolMessageHash, StartsAtOneAndComesBackWhenAFieldIsCleared) {
  CLogin login;
  EXPECT_EQ(MessageHash(login), 1u);
  login.set_platform(static_cast<Platform>(3));
  login.set_device_id("d");
  EXPECT_NE(MessageHash(login), 1u);
  login.set_platform(static_cast<Platform>(0));
  login.set_device_id("");
  EXPECT_EQ(MessageHash(login), 1u);

  // Equal messages hash alike, map order notwithstanding.
  SLogin a;
  SLogin b;
  (*a.mutable_abtests())["x"] = "1";
  (*a.mutable_abtests())["y"] = "2";
  (*b.mutable_abtests())["y"] = "2";
  (*b.mutable_abtests())["x"] = "1";
  a.mutable_region();
  b.mutable_region();
  EXPECT_EQ(MessageHash(a), MessageHash(b));
  SLogin noRegion;
  (*noRegion.mutable_abtests()) = a.abtests();
  EXPECT_NE(MessageHash(a), MessageHash(noRegion)) << "a present sub-message counts";
}

TEST(ProtocolMessageHash, AOneOfCountsItsMemberAndItsCase) {
  BiEventCommon a;
  BiEventCommon b;
  a.mutable_session_event();
  b.mutable_error_event();
  EXPECT_NE(MessageHash(a), 1u);
  EXPECT_FALSE(MessageEquals(a, b));
  EXPECT_NE(MessageHash(a), MessageHash(b)) << "two empty members differ by their case";
  a.clear_payload();
  EXPECT_EQ(MessageHash(a), 1u);
}

}  // namespace
}  // namespace CorvaneKit::Network::API::Protocol
