// Schema of the account, profile, AB-test, persona and segmentation messages:
// hand-written wire bytes from the field numbers, gaps, nesting and round trips.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.pb.h>

#include "protocol/MessageRegistry.h"
#include "protocol/Protocol.h"
#include "protocol/WireOrder.h"
#include "SchemaTestSupport.h"

namespace CorvaneKit::Network::API::Protocol {
namespace {

using schematest::Hex;
using schematest::kUnknownField;
using schematest::ParseAs;

using namespace std::string_literals;

// Returns the top-level messages in declaration order, so comparing the list catches an insertion,
// a removal or a swap.
std::vector<std::string> MessageNames(const google::protobuf::FileDescriptor* file) {
  std::vector<std::string> names;
  for (int i = 0; i < file->message_type_count(); ++i) names.push_back(file->message_type(i)->name());
  return names;
}

TEST(ProtocolLoginMessages, EncodeFromTheirFieldNumbers) {
  CLogin login;
  EXPECT_EQ(login.SerializeAsString(), "");
  login.set_platform(PLATFORM_GOOGLE);
  // Field 16 as a varint has the tag 16 * 8 + 0 = 128, which needs the two bytes 80 01. The value
  // 3 follows.
  EXPECT_EQ(Hex(login.SerializeAsString()), "80 01 03");  // 16 and above: two-byte tags

  login.set_device_id("d");
  login.set_old_device_id("o");
  login.set_is_facebook_limited_mode(true);
  login.set_verify("v");
  login.set_mac("");  // empty text is the default: not written
  // Output goes by field number, not by the order of the setters: device_id (1) and old_device_id
  // (7) come before platform, although platform was set first. d8 01 is 216 = 27 * 8, and e2 01 is
  // 226 = 28 * 8 + 2.
  EXPECT_EQ(Hex(login.SerializeAsString()), "0a 01 64 3a 01 6f 80 01 03 d8 01 01 e2 01 01 76");

  SLogin reply;
  reply.set_group_id("a");
  // 82 01 is 130 = 16 * 8 + 2: field 16, length-delimited.
  EXPECT_EQ(Hex(reply.SerializeAsString()), "82 01 01 61");

  // Clear drops group_id, so the bytes below hold only what is set after it.
  reply.Clear();
  reply.set_player_id(5);
  (*reply.mutable_abtests())["t"] = "b";
  reply.mutable_region()->set_country_code("US");
  // The map entry is a small message of its own: 3a 06 is field 7 with six bytes, holding the key
  // as its field 1 and the value as its field 2. The region follows as field 10 (52) with four
  // bytes.
  EXPECT_EQ(Hex(reply.SerializeAsString()), "08 05 3a 06 0a 01 74 12 01 62 52 04 0a 02 55 53");

  SLogin parsed = ParseAs<SLogin>(reply.SerializeAsString());
  EXPECT_EQ(parsed.region().country_code(), "US");
  EXPECT_EQ(parsed.abtests().at("t"), "b");
  // Submessages carry presence, so a reply with only a player id can be told apart from one with
  // an empty region.
  EXPECT_FALSE(ParseAs<SLogin>("\x08\x05"s).has_region());

  SBindApple apple;
  apple.set_apple_account_id("x");
  EXPECT_EQ(Hex(apple.SerializeAsString()), "8a 01 01 78");  // number 17, not 1
}

TEST(ProtocolAccountFile, MessagesStandInSchemaOrder) {
  // The position in this list is the index that file-level descriptor lookups use, so a new
  // message belongs at the place where the schema declares it.
  const std::vector<std::string> expected = {
      "CLogin", "SLogin", "CBindFacebook", "SBindFacebook", "CUnbindFacebook", "SUnbindFacebook",
      "CBindEmail", "SBindEmail", "CBindEmailVerify", "SBindEmailVerify", "CUnbindEmailVerify",
      "SUnbindEmailVerify", "CSendEmailVerify", "SSendEmailVerify", "CUnbindEmail", "SUnbindEmail",
      "CBindApple", "SBindApple", "CUnbindApple", "SUnbindApple", "CInviteFinished", "SInviteFinished",
      "CListInvited", "SListInvited", "CBindFirebase", "SBindFirebase", "PlayerProperties",
      "CGetPlayerProperties", "SGetPlayerProperties", "CGetTestGroups", "SGetTestGroups",
      "CCheckDeleteAccount", "SCheckDeleteAccount", "CDeleteAccount", "SDeleteAccount"};
  EXPECT_EQ(MessageNames(CLogin::descriptor()->file()), expected);

  // The entry type of the `abtests` map is nested type 0, Region nested type 1.
  const google::protobuf::Descriptor* login = SLogin::descriptor();
  ASSERT_EQ(login->nested_type_count(), 2);
  EXPECT_TRUE(login->nested_type(0)->options().map_entry());
  EXPECT_EQ(login->nested_type(1), SLogin::Region::descriptor());
  EXPECT_EQ(SLogin::ServerStatus_descriptor()->FindValueByNumber(2)->name(), "MAINTAINING");
}

TEST(ProtocolAccountMessages, NumberingGapsKeepFieldsUnknown) {
  // SGetPlayerProperties carries its record as number 2; under number 1 it stays unknown.
  const std::string asTwo = "\x12\x03\x0A\x01\x70"s;  // player_properties{player_id "p"}
  EXPECT_EQ(ParseAs<SGetPlayerProperties>(asTwo).player_properties().player_id(), "p");
  auto asOne = ParseAs<SGetPlayerProperties>("\x0A\x03\x0A\x01\x70"s);
  // The parser accepts the wrongly numbered record but keeps it among the unknown fields. Writing
  // the message again returns the same bytes, so nothing is lost on the way through.
  EXPECT_FALSE(asOne.has_player_properties());
  EXPECT_EQ(Hex(asOne.SerializeAsString()), "0a 03 0a 01 70");

  CDeleteAccount decline;
  decline.set_confirm(false);
  // False is the default and leaves no bytes, so on the wire an explicit refusal looks the same as
  // a field never set.
  EXPECT_EQ(decline.SerializeAsString(), "");
  decline.set_confirm(true);
  EXPECT_EQ(Hex(decline.SerializeAsString()), "08 01");

  struct Field {
    const char* name;
    int number;
    google::protobuf::FieldDescriptor::Type type;
  };
  using FD = google::protobuf::FieldDescriptor;
  // A sample of rows rather than the full record. The field count below catches additions and
  // removals, and the rows catch a changed number or type.
  const Field properties[] = {{"player_id", 1, FD::TYPE_STRING},
                              {"player_type", 2, FD::TYPE_UINT32},
                              {"recent_pay_product_id", 29, FD::TYPE_STRING},
                              {"last_interstitial_ads_date", 30, FD::TYPE_UINT64},
                              {"most_reward_video_placement", 37, FD::TYPE_STRING},
                              {"max_level_id", 43, FD::TYPE_UINT64}};
  const google::protobuf::Descriptor* record = PlayerProperties::descriptor();
  EXPECT_EQ(record->field_count(), 43);
  for (const Field& field : properties) {
    const FD* found = record->FindFieldByName(field.name);
    // Stops before the pointer is used: a renamed field gives null here.
    ASSERT_NE(found, nullptr) << field.name;
    EXPECT_EQ(found->number(), field.number) << field.name;
    EXPECT_EQ(found->type(), field.type) << field.name;
  }
}

TEST(ProtocolProfileMessages, VersionsStartAtTwoAndTheUpdateReplyUsesTwo) {
  CGetProfile get;
  get.set_old_version(0);
  EXPECT_EQ(get.SerializeAsString(), "");
  get.set_old_version(5);
  // 10 is 2 * 8 + 0, so old_version is field 2. Number 1 is not used by this setter.
  EXPECT_EQ(Hex(get.SerializeAsString()), "10 05");

  Profile profile;
  profile.set_json("{}");
  EXPECT_EQ(Hex(profile.SerializeAsString()), "0a 02 7b 7d");

  SGetProfile reply;
  *reply.mutable_profile() = profile;
  // The assignment above copied the profile, so the version and the force flag go into the reply
  // only.
  reply.mutable_profile()->set_version(3);
  reply.mutable_profile()->set_force(true);
  // The outer length 08 counts the inner bytes: four for the text, two for version 3 and two for
  // the force flag.
  EXPECT_EQ(Hex(reply.SerializeAsString()), "0a 08 0a 02 7b 7d 10 03 18 01");

  // SUpdateProfile: number 2 is the profile, number 1 is unknown to it.
  EXPECT_EQ(ParseAs<SUpdateProfile>("\x12\x02\x10\x09"s).profile().version(), 9u);
  auto misplaced = ParseAs<SUpdateProfile>("\x0A\x02\x10\x09"s);
  // The same four bytes under number 1 are well formed but do not belong to the profile field, so
  // they survive only as unknown data.
  EXPECT_FALSE(misplaced.has_profile());
  EXPECT_EQ(Hex(misplaced.SerializeAsString()), "0a 02 10 09");

  // 18 is 3 * 8 + 0: field 3 as a varint with the value 4.
  auto update = ParseAs<CUpdateProfile>("\x18\x04"s);  // old_version_syn = 4
  EXPECT_EQ(update.old_version_syn(), 4u);

  EXPECT_EQ(MessageNames(Profile::descriptor()->file()),
            (std::vector<std::string>{"Profile", "CGetProfile", "SGetProfile", "CCreateProfile", "SCreateProfile",
                                      "CUpdateProfile", "SUpdateProfile", "CListProfiles", "SListProfiles",
                                      "OperationInfo", "CGetProfileFixList", "SGetProfileFixList",
                                      "CDeleteProfileFix", "SDeleteProfileFix"}));
  EXPECT_EQ(ProfileFixType_descriptor()->FindValueByNumber(4)->name(), "FIX_TYPE_SET_TO_MIN");
  EXPECT_EQ(FixObjectType_descriptor()->FindValueByNumber(1)->name(), "OB_TYPE_PASS");
}

TEST(ProtocolAbTestMessages, MapsEnumsAndSignedIds) {
  EXPECT_EQ(CGetABTestConfig().SerializeAsString(), "");

  // abtest_config entries {"k": {group "a"}} then {"k": {group "b"}}: the later wins.
  const std::string first = "\x0A\x08\x0A\x01k\x12\x03\x0A\x01\x61"s;
  const std::string second = "\x0A\x08\x0A\x01k\x12\x03\x0A\x01\x62"s;
  auto config = ParseAs<SGetABTestConfig>(first + second);
  ASSERT_EQ(config.abtest_config().size(), 1u);
  EXPECT_EQ(config.abtest_config().at("k").group(), "b");

  ABTestItem item;
  // Unset enum fields report the value numbered 0 and are not written, so these checks fix which
  // meaning an absent field has for a reader.
  EXPECT_EQ(item.status(), UNKNOW);
  ExperimentItem experiment;
  EXPECT_EQ(experiment.type(), EXPERIMENT);
  ABTestFilter filter;
  // The accessor ends in an underscore because `operator` is a C++ keyword.
  EXPECT_EQ(filter.operator_(), EQUAL);
  EXPECT_EQ(filter.value_type(), INT);
  filter.set_operator_(NOT_IN);
  filter.add_values("x");
  // Only what differs from the defaults appears: field 2 with 7 for NOT_IN, then field 5 with "x".
  EXPECT_EQ(Hex(filter.SerializeAsString()), "10 07 2a 01 78");

  experiment.set_id(-1);  // int32: a negative id takes ten bytes
  // A negative int32 is widened to 64 bits before encoding. At 7 bits a byte, 64 bits need ten
  // bytes: nine ff and a closing 01.
  EXPECT_EQ(Hex(experiment.SerializeAsString()), "08 ff ff ff ff ff ff ff ff ff 01");
  EXPECT_EQ(ABTestItem::descriptor()->FindFieldByNumber(13)->type(), google::protobuf::FieldDescriptor::TYPE_UINT32);
  EXPECT_EQ(MessageNames(ABTestItem::descriptor()->file()),
            (std::vector<std::string>{"ABTestFilter", "ABTestAllMatch", "ExperimentItem", "ABTestItem", "ABTestData"}));
}

TEST(ProtocolPersonaMessages, TagsOfFloatsAndMapsAndTheUnusedRange) {
  Personas personas;
  personas.set_player_id(1);
  personas.set_platform("android");
  (*personas.mutable_extras())["k"] = "v";
  // extras = 47: tag 378 (0xFA 0x02), entry key tag 10, value tag 18.
  EXPECT_EQ(Hex(personas.SerializeAsString()), "08 01 2a 07 61 6e 64 72 6f 69 64 fa 02 06 0a 01 6b 12 01 76");

  personas.Clear();
  personas.set_marketing_cpi(1.0f);  // 45, wire type 5: tag 365
  (*personas.mutable_abtest_config())["t"].set_group_id(2);  // 48: tag 386
  // ed 02 is 365 = 45 * 8 + 5, a fixed four-byte value, and 1.0f is 3f800000 stored with the low
  // byte first. 82 03 is 386 = 48 * 8 + 2, and its entry holds the key "t" and a message with
  // group_id 2.
  EXPECT_EQ(Hex(personas.SerializeAsString()), "ed 02 00 00 80 3f 82 03 07 0a 01 74 12 02 08 02");

  const google::protobuf::Descriptor* record = Personas::descriptor();
  EXPECT_EQ(record->field_count(), 40);
  // A field given one of the numbers 30 to 37 would fail here. It would also change how the stored
  // bytes of the case below are read.
  for (int unused = 30; unused <= 37; ++unused) EXPECT_EQ(record->FindFieldByNumber(unused), nullptr) << unused;
  EXPECT_EQ(record->FindFieldByName("player_id")->type(), google::protobuf::FieldDescriptor::TYPE_UINT64);

  // A persona arriving with a field of the unused range keeps it as unknown.
  auto withAdStats = ParseAs<Personas>("\xF0\x01\x05"s);  // field 30 = 5
  EXPECT_EQ(withAdStats.GetReflection()->GetUnknownFields(withAdStats).field_count(), 1);
}

TEST(ProtocolSegmentationMessages, MapTagsFollowTheirNumbers) {
  CGetSegmentationConfig request;
  request.add_config_key("m");
  (*request.mutable_config_group_id())["m"] = 3;
  // A repeated string is written as plain text under its tag (0a 01 6d), while a map is written as
  // one nested entry for each key (12 05 ...).
  EXPECT_EQ(Hex(request.SerializeAsString()), "0a 01 6d 12 05 0a 01 6d 10 03");

  SGetSegmentationConfig reply;
  (*reply.mutable_config_data())["m"] = "{}";
  (*reply.mutable_group_id_data())["m"] = 2;
  (*reply.mutable_version_code())["m"].set_ios_version(4);
  reply.set_campaign_type_code(1);
  // Each map holds a single entry on purpose of comparison: protobuf does not fix the order of map
  // entries, so exact bytes can only be expected with one.
  EXPECT_EQ(Hex(reply.SerializeAsString()),
            "0a 07 0a 01 6d 12 02 7b 7d 12 05 0a 01 6d 10 02 1a 07 0a 01 6d 12 02 10 04 20 01");
}

// One length-delimited record: tag byte, length (under 128), bytes.
std::string Record(char tag, const std::string& bytes) { return std::string(1, tag) + char(bytes.size()) + bytes; }
// A group_id_data entry (field 2) with key field 1 and value field 2.
std::string GroupEntry(const std::string& key, char group) {
  // GroupEntry("b", 1) gives 12 05 0a 01 62 10 01. The group is one char, so it must stay under
  // 128 to be a complete varint.
  return Record('\x12', Record('\x0a', key) + "\x10"s + group);
}

// The map's keys in the order of the bytes; for bytes the parser takes, exactly
// the parsed map's keys, and for bytes it refuses, nothing.
TEST(ProtocolSegmentationMessages, TheGroupsMapsOrderIsReadFromItsBytes) {
  using Keys = std::vector<std::string>;
  // `keys` has three readings: a list of keys, an empty list for valid bytes without entries, and
  // no value for bytes that must be refused.
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<Keys> keys;
  };
  // Three rows must be refused. GroupEntry("abc", 1) cut to five bytes announces 7 bytes and has 3
  // left; the key claiming 9 bytes sits in an entry of 4; and the last length 0x40 asks for 64
  // bytes where 3 follow. Among the accepted rows, 10 05 uses field 2 with the varint wire type,
  // so it is skipped, and of two keys inside one entry the later counts.
  const std::vector<Case> cases = {
      {"nothing", "", Keys{}},
      {"neither sorted nor the hash's order",
       GroupEntry("zeta", 4) + GroupEntry("alpha", 0) + GroupEntry("mid", 9) + GroupEntry("beta10", 2) +
           GroupEntry("beta9", 3),
       Keys{"zeta", "alpha", "mid", "beta10", "beta9"}},
      {"a key sent twice stands where it came first", GroupEntry("b", 1) + GroupEntry("a", 2) + GroupEntry("b", 3),
       Keys{"b", "a"}},
      {"other fields around the entries",
       Record('\x0a', Record('\x0a', "x") + Record('\x12', "{}")) + GroupEntry("y", 1) + "\x20\x07"s +
           GroupEntry("x", 2),
       Keys{"y", "x"}},
      {"value first, an unknown field, the key twice in one entry",
       Record('\x12', "\x10\x05\x18\x01"s + Record('\x0a', "old") + Record('\x0a', "new")), Keys{"new"}},
      {"an entry without key, and one whose key is a number", Record('\x12', "\x10\x05"s) +
                                                                  Record('\x12', "\x08\x01\x10\x06"s),
       Keys{""}},
      {"the field as a number is no entry", "\x10\x05"s + GroupEntry("z", 1), Keys{"z"}},
      {"an entry cut short", GroupEntry("abc", 1).substr(0, 5), std::nullopt},
      {"a key longer than its entry", Record('\x12', "\x0a\x09"s + "ab"), std::nullopt},
      {"a length beyond the bytes", "\x12\x40\x0a\x01\x61"s, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MapKeysInWireOrder(c.bytes, SGetSegmentationConfig::kGroupIdDataFieldNumber), c.keys) << Hex(c.bytes);
    SGetSegmentationConfig parsed;
    // The real parser runs on the same bytes, so the table and the order reader are both held to
    // what protobuf itself accepts.
    const bool parses = parsed.ParseFromString(c.bytes);
    EXPECT_EQ(parses, c.keys.has_value());
    if (parses && c.keys) {
      // Sets are compared because the parsed map has no dependable iteration order. The order
      // itself is checked above, against the table.
      std::set<std::string> mapKeys;
      for (const auto& [key, group] : parsed.group_id_data()) mapKeys.insert(key);
      EXPECT_EQ(mapKeys, std::set<std::string>(c.keys->begin(), c.keys->end()));
    }
  }
  // A key sent twice keeps the later group in the map.
  SGetSegmentationConfig twice;
  ASSERT_TRUE(twice.ParseFromString(GroupEntry("b", 1) + GroupEntry("a", 2) + GroupEntry("b", 3)));
  // Position and value follow different rules for a repeated key: "b" stands first because of its
  // first entry, but its group is 3 from its last one.
  EXPECT_EQ(twice.group_id_data().at("b"), 3u);
}

// Each schema file of this group: a filled message survives a round trip, and a
// field its type does not declare is written back after the known ones.
TEST(ProtocolAccountProfileSchemas, RoundTripWithUnknownFieldPerFile) {
  SLogin login;
  login.set_player_id(42);
  login.set_token("t");
  (*login.mutable_abtests())["exp"] = "B";
  login.mutable_config()->set_json("{}");
  login.set_server_status(SLogin::PREPARE_MAINTAINING);
  login.mutable_region()->set_time_zone("UTC");
  login.set_expire(3600000);
  login.set_email("e@example.invalid");

  CUpdateProfile update;
  update.mutable_profile()->set_json("{\"a\":1}");
  update.mutable_profile()->set_version(12);
  update.set_old_version(11);

  ABTestItem item;
  item.set_id("test");
  // Each add_ call appends an element and returns a pointer to it, owned by the item, so the chain
  // fills a filter two levels down.
  item.add_any_matches()->add_filters()->set_key("country");
  item.add_experiment_items()->set_type(OBSERVATION);
  item.set_status(PUBLISHED);
  // 4000000000 is above the signed 32-bit limit of 2147483647, so the value survives only in an
  // unsigned or wider field.
  item.set_updated_at(4000000000u);

  SGetABTestConfig config;
  (*config.mutable_abtest_config())["k"].set_payload("{}");

  Personas personas;
  personas.set_player_id(7);
  // Milliseconds of this size need more than 32 bits; a narrowed field would not bring the value
  // back.
  personas.set_last_login_date(1700000000000);
  personas.set_revenue_ads_total(1.5f);
  (*personas.mutable_abtest_config())["t"].set_user_hash(99);

  CUpdatePersonas upload;
  *upload.mutable_personas() = personas;

  SGetSegmentationConfig segmentation;
  (*segmentation.mutable_version_code())["m"].set_android_version(3);
  // A negative value sends the ten-byte form of a varint through the round trip as well.
  segmentation.set_campaign_type_code(-2);

  // The vector holds plain pointers to the locals above, which outlive the call that uses them. A
  // message added to this group needs an entry here to be covered.
  const std::vector<const google::protobuf::Message*> messages = {&login,    &update, &item,        &config,
                                                                   &personas, &upload, &segmentation};
  schematest::ExpectRoundTripsKeepingUnknownFields(messages);
}

}  // namespace
}  // namespace CorvaneKit::Network::API::Protocol
