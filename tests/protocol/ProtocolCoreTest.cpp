// Envelopes, error codes, the common/helper/other/web-socket messages, the text
// form of enumeration values and the wire rules shared by every message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/EnumText.h"
#include "protocol/MessageRegistry.h"
#include "protocol/Protocol.h"
#include "SchemaTestSupport.h"

namespace CorvaneKit::Network::API::Protocol {
namespace {

using schematest::Hex;
using schematest::kUnknownField;
using schematest::ParseAs;

using namespace std::string_literals;

// The table pins each listed schema's syntax, package and direct imports. Imports are compared as
// an ordered list, so reordering the import lines of a schema fails here just as adding or
// dropping one does.
TEST(ProtocolFiles, SyntaxPackageAndImports) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"common.proto", {}},
      {"error_code.proto", {}},
      {"helpers.proto", {}},
      {"websocket.proto", {}},
      {"others.proto", {"common.proto"}},
      {"root.proto",
       {"common.proto", "error_code.proto", "account.proto", "profile.proto", "payment.proto", "mail.proto",
        "bi.proto", "user_complain.proto", "gift.proto", "coupon.proto", "others.proto", "ad_mediation.proto",
        "activity.proto"}},
      {"account.proto", {"common.proto"}},
      {"profile.proto", {}},
      {"abtest_common.proto", {}},
      {"abtest_api.proto", {"abtest_common.proto"}},
      {"personas_common.proto", {}},
      {"personas_api.proto", {"personas_common.proto"}},
      {"remote_config.proto", {}},
      {"bi.proto", {"common.proto"}},
      {"rm9_bi.proto", {}},
  };
  MessageRegistry::Instance();  // makes sure every file is linked in
  // The generated pool holds the descriptors of the schemas compiled into the program. A file that
  // is not linked in is simply not found, which is why the registry is touched before the first
  // lookup.
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  for (const auto& [name, imports] : cases) {
    SCOPED_TRACE(name);
    const google::protobuf::FileDescriptor* file = pool->FindFileByName(name);
    // The lines below dereference the file, so a missing one has to end the test here. The
    // remaining rows are then not checked in that run.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(file->package(), name == "rm9_bi.proto" ? "rm9_bi" : "");
    std::vector<std::string> actual;
    for (int i = 0; i < file->dependency_count(); ++i) actual.push_back(file->dependency(i)->name());
    EXPECT_EQ(actual, imports);
  }
}

// The schemas declare no package (but rm9_bi): full names are bare, and the
// classes are reached in the protocol namespace all the same.
TEST(ProtocolNamespace, EveryTypeIsReachableInTheProtocolNamespace) {
  // These checks run at compile time: a name missing from the protocol namespace, or one that
  // denotes a different type there, stops the build instead of failing a test.
  static_assert(std::is_same_v<BiEventRM9, ::rm9_bi::BiEventRM9>);
  static_assert(std::is_same_v<BiEventRM9::GameEventType, ::rm9_bi::BiEventRM9_GameEventType>);
  static_assert(std::is_same_v<CLogin, ::CLogin>);
  static_assert(std::is_same_v<ErrorCode, ::ErrorCode>);
  static_assert(TOKEN_EXPIRE_ERROR == ::TOKEN_EXPIRE_ERROR);
  static_assert(Platform_MAX == ::Platform_MAX);
  EXPECT_EQ(CLogin::descriptor()->full_name(), "CLogin");
  EXPECT_EQ(BiEventRM9::descriptor()->full_name(), "rm9_bi.BiEventRM9");
  // A nested type is joined to its parent with a dot in descriptor names. The generated C++ name
  // uses an underscore instead, as in BiEventRM9_GameEventType above.
  EXPECT_EQ(SLogin::Region::descriptor()->full_name(), "SLogin.Region");
  EXPECT_EQ(ErrorCode_descriptor()->full_name(), "ErrorCode");
  EXPECT_TRUE(GiftStatus_IsValid(0));
}

// Walks the one-of through its states: nothing set, one member, another member in its place,
// cleared. A request with no member set serializes to no bytes at all.
TEST(ProtocolEnvelope, RequestCarriesOneMemberUnderItsNumber) {
  Request request;
  EXPECT_EQ(request.payload_case(), Request::PAYLOAD_NOT_SET);
  EXPECT_EQ(request.SerializeAsString(), "");

  request.mutable_c_login()->set_platform(PLATFORM_GOOGLE);
  // c_login = 8 (tag 0x42), length 3, CLogin.platform = 16 (two-byte tag 0x80 0x01) = 3.
  EXPECT_EQ(Hex(request.SerializeAsString()), "42 03 80 01 03");

  // The tag is 64 * 8 + 2 = 514, written as the varint 82 04 (2 + 4 * 128). The zero length still
  // goes out, because the presence of an empty member is what tells the receiver which request
  // this is.
  request.mutable_c_heart_beat();  // setting another member replaces the first
  EXPECT_EQ(request.payload_case(), Request::kCHeartBeat);
  EXPECT_EQ(Hex(request.SerializeAsString()), "82 04 00");  // number 64: two-byte tag, empty body

  request.clear_payload();
  EXPECT_EQ(request.payload_case(), Request::PAYLOAD_NOT_SET);
}

TEST(ProtocolEnvelope, ParsingKeepsTheLaterMemberAndMergesARepeatedOne) {
  // c_login{device_id "a"}, then c_get_profile{old_version 7}: the later member wins.
  auto request = ParseAs<Request>("\x42\x03\x0A\x01\x61"s + "\x82\x01\x02\x10\x07"s);
  // The case is asserted before the member is read: reading a member that is not set returns its
  // default instance, which would hide which one the parser had kept.
  ASSERT_EQ(request.payload_case(), Request::kCGetProfile);
  EXPECT_EQ(request.c_get_profile().old_version(), 7u);

  // c_login{device_id "a"} twice with different fields: one merged member.
  request = ParseAs<Request>("\x42\x03\x0A\x01\x61"s + "\x42\x03\x80\x01\x03"s);
  // Merging happens only when the same member number comes again. Both fields survive because each
  // occurrence sets a different one; had both carried device_id, the later value would have
  // replaced the earlier.
  ASSERT_EQ(request.payload_case(), Request::kCLogin);
  EXPECT_EQ(request.c_login().device_id(), "a");
  EXPECT_EQ(request.c_login().platform(), PLATFORM_GOOGLE);
}

TEST(ProtocolEnvelope, ResponseWritesOnlyWhatDiffersFromDefaults) {
  Response response;
  // Setting a field to its default is the same as never setting it, so a successful reply without
  // text takes no bytes. A reader cannot tell an explicit SUCCESS from an absent code.
  SetErrno(response, SUCCESS);
  response.set_errmsg("");
  response.set_stack("");
  EXPECT_EQ(response.SerializeAsString(), "");

  SetErrno(response, PROFILE_VERSION_CONFLICTION_ERROR);
  response.mutable_s_get_profile()->mutable_profile()->set_version(7);
  // errno = 50; s_get_profile = 16 (tag 0x82 0x01) holding profile{version 7}.
  EXPECT_EQ(Hex(response.SerializeAsString()), "08 32 82 01 04 0a 02 10 07");

  // An undeclared code stays that number and is written back unchanged.
  const std::string undeclared = "\x08\xE8\x07"s;  // errno = 1000
  // E8 07 decodes as 104 + 7 * 128 = 1000. Enumerations of proto3 are open, so the parser stores a
  // number it has no name for in the field itself, and code that switches over ErrorCode must
  // expect such values.
  Response parsed = ParseAs<Response>(undeclared);
  EXPECT_EQ(static_cast<int>(GetErrno(parsed)), 1000);
  EXPECT_EQ(parsed.SerializeAsString(), undeclared);
}

TEST(ProtocolEnvelope, OneOfNumbersPairRequestsWithTheirReplies) {
  // One list serves both envelopes: a request member and its reply member share a number. Adding a
  // pair means extending this list at the same position in which the schemas declare it.
  const std::vector<int> expected = {8,  9,  10, 11, 12, 13, 16, 17, 18, 19, 24, 26, 27, 32, 33,
                                     40, 41, 42, 48, 49, 50, 51, 52, 56, 64, 65, 66, 67, 68};
  const google::protobuf::OneofDescriptor* requests = Request::descriptor()->FindOneofByName("payload");
  const google::protobuf::OneofDescriptor* replies = Response::descriptor()->FindOneofByName("payload");
  ASSERT_NE(requests, nullptr);
  ASSERT_NE(replies, nullptr);
  // Both counts must match before the loop starts, since it uses a single index for the list, the
  // request members and the reply members.
  ASSERT_EQ(requests->field_count(), static_cast<int>(expected.size()));
  ASSERT_EQ(replies->field_count(), static_cast<int>(expected.size()));
  for (int i = 0; i < requests->field_count(); ++i) {
    // Fields of a one-of are indexed in declaration order, not by number. Comparing with the
    // ascending list therefore also requires both schemas to declare their members in ascending
    // order and in step with each other.
    const auto* request = requests->field(i);
    const auto* reply = replies->field(i);
    EXPECT_EQ(request->number(), expected[i]);
    EXPECT_EQ(reply->number(), expected[i]);
    EXPECT_TRUE(IsRequestReplyPair(request->message_type()->name(), reply->message_type()->name()))
        << request->full_name();
    // Apart from the first letter the member names must agree, so c_login pairs with s_login. The
    // check above does the same for the type names.
    EXPECT_EQ("s" + request->name().substr(1), reply->name());
  }
  const auto* fields = Response::descriptor();
  EXPECT_EQ(fields->FindFieldByNumber(1)->name(), "errno");
  EXPECT_EQ(fields->FindFieldByNumber(1)->enum_type(), ErrorCode_descriptor());
  EXPECT_EQ(fields->FindFieldByNumber(2)->name(), "errmsg");
  EXPECT_EQ(fields->FindFieldByNumber(3)->name(), "stack");
}

TEST(ProtocolErrorCodes, BlocksKeepTheirNumbers) {
  const google::protobuf::EnumDescriptor* codes = ErrorCode_descriptor();
  // Adding or removing any code changes this total, so an edit to the enumeration is noticed even
  // when it touches none of the numbers sampled below.
  EXPECT_EQ(codes->value_count(), 126);
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "SUCCESS"},
      {9, "CONNECTION_CLOSED_ERROR"},
      {16, "TOKEN_EXPIRE_ERROR"},
      {21, "EMAIL_ALREADY_BINDED_ERROR"},
      {36, "EMAIL_COUNT_ERROR"},
      {50, "PROFILE_VERSION_CONFLICTION_ERROR"},
      {65, "PAYMENT_ALREADY_FULFILLED_ERROR"},
      {81, "GM_PASSWORD_MISMATCH_ERROR"},
      {99, "COUPON_NO_MORE_ERROR"},
      {125, "LEADERBOARD_WRITE_ERROR"},
      {141, "HOME_NO_BIND_FB_ERROR"},
      {148, "HOME_CANT_EXTRA_ERROR"},
      {189, "HOME_MASTER_SPIN_ERROR"},
      {214, "GUILD_NOT_SAME_GUILD_ERROR"},
      {223, "GUILD_MANAGER_COUNT_REACH_MAX_ERROR"},
      {253, "SIGN_IN_OPEN_GIFT_ALREADY_ERROR"},
      {262, "MISSION_STATUS_CAN_NOT_OPEN_GIFT_ERROR"},
      {272, "VIP_ALREADY_GET_PER_JOY_COIN_ERROR"},
      {281, "SUB_GAME_REWARD_LIMIT_ERROR"},
      {290, "SPIN_NO_ENOUGH_SPIN_COIN_ERROR"},
      {314, "TEAM_CONFIG_NOT_FOUNT_ERROR"},
      {322, "TEAM_PARTNER_INVITE_NOT_EXIST_ERROR"},
      {404, "CHAT_QUERY_PARAMS_ERROR"},
      {999, "COMMON_ERROR_CODE_MAX"},
  };
  for (const auto& [number, name] : cases) {
    const auto* value = codes->FindValueByNumber(number);
    ASSERT_NE(value, nullptr) << number;
    EXPECT_EQ(value->name(), name);
  }
  // These numbers name no value, and many sit right at the edge of a used range, such as 10 after
  // 9 or 22 after 21. A code added at one of them fails here.
  for (int gap : {10, 15, 22, 37, 51, 66, 82, 100, 124, 129, 149, 190, 215, 224, 254, 263, 273, 282, 291, 323,
                  405, 998, 1000}) {
    EXPECT_EQ(codes->FindValueByNumber(gap), nullptr) << gap;
  }
}

TEST(ProtocolEnumText, ValuesReadAsTheirProgramNames) {
  // The value is a plain int and the descriptor a pointer, so a row can also express a number
  // without a name, a negative number or a missing descriptor. All of these fall back to the
  // decimal text.
  struct Case {
    const google::protobuf::EnumDescriptor* descriptor;
    int value;
    const char* text;
  };
  const Case cases[] = {
      {Platform_descriptor(), PLATFORM_IOS, "Ios"},
      {Platform_descriptor(), PLATFORM_GOOGLE, "Google"},
      {Platform_descriptor(), PLATFORM_WP8, "Wp8"},
      {Platform_descriptor(), PLATFORM_ENGINE_EDITOR, "EngineEditor"},
      {PlayerType_descriptor(), PLAYER_TYPE_GUEST, "Guest"},
      {ErrorCode_descriptor(), SUCCESS, "Success"},
      {ErrorCode_descriptor(), TOKEN_EXPIRE_ERROR, "TokenExpireError"},
      {ErrorCode_descriptor(), APPLE_ID_ALREADY_BINDED_ERROR, "AppleIdAlreadyBindedError"},
      {ErrorCode_descriptor(), NESTVALE_NOT_COMPLETE_ERROR, "NestvaleNotCompleteError"},
      {ErrorCode_descriptor(), HOME_NO_BIND_FB_ERROR, "HomeNoBindFbError"},
      {ErrorCode_descriptor(), COMMON_ERROR_CODE_MAX, "CommonErrorCodeMax"},
      {Announcement::MsgType_descriptor(), Announcement::NEW_RESTAURANT, "NewRestaurant"},
      {SLogin::ServerStatus_descriptor(), SLogin::PREPARE_MAINTAINING, "PrepareMaintaining"},
      // A number that names no value reads as the number.
      {ErrorCode_descriptor(), 123, "123"},
      {ErrorCode_descriptor(), 1000, "1000"},
      {Platform_descriptor(), -7, "-7"},
      {nullptr, 5, "5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnumValueText(c.descriptor, c.value), c.text) << c.value;
  }
  // The one-argument form takes the descriptor from the enumeration's type, so it must give the
  // same text as the rows above, including the decimal fallback for an undeclared number.
  EXPECT_EQ(EnumValueText(PLATFORM_GOOGLE), "Google");
  EXPECT_EQ(EnumValueText(static_cast<ErrorCode>(123)), "123");
  // For an enumeration nested in a message, ITEM_ is dropped from the value's name and nothing of
  // the enclosing BiEventRM9 appears in the text.
  EXPECT_EQ(EnumValueText(BiEventRM9::ITEM_EVENT_TOKEN), "EventToken");
}

// The rule works on two strings alone: drop the enumeration's name from the front if all of it
// matches, then join the remaining words with a capital each. As underscores vanish, different
// schema names can give one text: TIER2_11_2 ends in Tier2112, just as TIER2_112 would.
TEST(ProtocolEnumText, ProgramNameRule) {
  struct Case {
    const char* enumName;
    const char* valueName;
    const char* programName;
  };
  const Case cases[] = {
      {"Platform", "PLATFORM_IOS", "Ios"},             // own name dropped
      {"ErrorCode", "TOKEN_EXPIRE_ERROR", "TokenExpireError"},  // nothing to drop
      {"OpsEventAction", "OPS_EVENT_ACTION__UPGRADE_COMPLETED", "UpgradeCompleted"},  // every underscore after it
      {"OpsEventAction", "OPS_EVENT_ROGUELIKE_GUIDE", "OpsEventRoguelikeGuide"},      // only part of the name
      {"ItemChangeReason", "ITEM_CHANGE_SIGNIN_CHALLENGE_SIGN", "ItemChangeSigninChallengeSign"},
      {"Status", "STATUS", "Status"},                  // nothing would remain: kept
      {"Status", "STATUS__", "Status"},
      // Digits: a letter right after a digit is upper case, digits stay.
      {"GameEventType", "GAME_EVENT_ACHIEVEMENT_COMPLETE_1STAR", "GameEventAchievementComplete1Star"},
      {"GameEventType", "GAME_EVENT_FTE_TAP_TIER2_11_2", "GameEventFteTapTier2112"},
      {"OpsEventType", "OPS_EVENT_TYPE_XMAS_2019_1", "Xmas20191"},
      {"MonetizationAdEventPlacement", "PLACEMENT_RV_01", "PlacementRv01"},
      {"Codes", "A2B_C3D4E", "A2BC3D4E"},
      {"Codes", "lower_case", "LowerCase"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnumProgramName(c.enumName, c.valueName), c.programName) << c.valueName;
  }
}

TEST(ProtocolCommonMessages, GapsAndOddNumbersStayUnknownFields) {
  // SGetConfig declares only number 8: a field 1 is kept as unknown, config absent.
  auto config = ParseAs<SGetConfig>("\x0A\x01\x78"s);
  // The bytes are field 1, length 1, "x". Since SGetConfig does not declare that number they are
  // stored aside, and parsing still succeeds.
  EXPECT_FALSE(config.has_config());
  EXPECT_EQ(Hex(config.SerializeAsString()), "0a 01 78");
  config.mutable_config()->set_json("x");
  // The sequence 0a 01 78 appears twice with different meanings: first as the json field inside
  // config, then as the kept unknown field. Known fields go first although the unknown one has the
  // lower number, and the copy carries the unknown field along.
  EXPECT_EQ(Hex(SGetConfig(config).SerializeAsString()), "42 03 0a 01 78 0a 01 78");

  // File declares 1 and 3: a field 2 is unknown, file_data stays empty.
  auto file = ParseAs<File>("\x0A\x03jpg"s + "\x12\x01\x41"s + "\x1A\x02\x01\x02"s);
  EXPECT_EQ(file.file_type(), "jpg");
  EXPECT_EQ(file.file_data(), "\x01\x02"s);
  EXPECT_EQ(file.GetReflection()->GetUnknownFields(file).field_count(), 1);

  EXPECT_EQ(ParseAs<SHeartBeat>("").timestamp(), 0u);
  EXPECT_EQ(ParseAs<SHeartBeat>("\x08\xE8\x07"s).timestamp(), 1000u);
}

TEST(ProtocolCommonMessages, AnnouncementMapsKeepTheLaterValueOfAKey) {
  // locale_msg_infos = 10 (tag 0x52): {"en": "a"}, then {"en": "b"}.
  const std::string first = "\x52\x07\x0A\x02" "en" "\x12\x01" "a"s;
  // The literal is split after each length byte because a hex escape takes in every hex digit that
  // follows: "\x02en" would be read as the escape \x02e. The entry is 7 bytes long, 4 for the key
  // field and 3 for the value field.
  const std::string second = "\x52\x07\x0A\x02" "en" "\x12\x01" "b"s;
  auto announcement = ParseAs<Announcement>(first + second);
  ASSERT_EQ(announcement.locale_msg_infos().size(), 1u);
  EXPECT_EQ(announcement.locale_msg_infos().at("en"), "b");

  announcement.set_msg_type(Announcement::NEW_FEATURE);
  announcement.set_cd_seconds(3600);
  // Fields come out by number, not in the order they were set: cd_seconds is field 4 (90 1c is 16
  // + 28 * 128 = 3600), then msg_type is field 8, then the map as field 10. Only the surviving
  // entry is written, so the earlier one leaves no trace.
  EXPECT_EQ(Hex(announcement.SerializeAsString()), "20 90 1c 40 03 " + Hex(second));
}

TEST(ProtocolWebsocketFrame, KeepsItsFieldsAndPayloadUntouched) {
  WebsocketMessage frame;
  EXPECT_EQ(frame.SerializeAsString(), "");
  EXPECT_EQ(frame.ByteSizeLong(), 0u);

  // Here errno is an unsigned 32-bit number, not an ErrorCode as in Response. The largest value
  // fits in a five-byte varint; a signed 32-bit field holding -1 would take ten.
  SetErrno(frame, std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(Hex(frame.SerializeAsString()), "30 ff ff ff ff 0f");
  CGetConfig carried;
  carried.set_route("reset_switch");
  // The payload is an already serialized message carried as opaque bytes. The frame does not say
  // how to parse it beyond its own fields, and the bytes must come back exactly as they went in.
  frame.set_message_payload(carried.SerializeAsString());
  WebsocketMessage parsed = ParseAs<WebsocketMessage>(frame.SerializeAsString());
  EXPECT_EQ(GetErrno(parsed), std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(parsed.message_payload(), carried.SerializeAsString());
}

// The helpers follow the type of the field in each message: an ErrorCode in Response, a number in
// WebsocketMessage and a string here. On the wire this one is field 2 with length 0x15, the 21
// characters of the text.
TEST(ProtocolErrnoFields, HelpersReachEveryFieldNamedErrno) {
  BiEventCommon::ErrorEvent error;
  SetErrno(error, "System.IO.IOException");
  EXPECT_EQ(GetErrno(error), "System.IO.IOException");
  EXPECT_EQ(error.SerializeAsString(), "\x12\x15System.IO.IOException"s);
}

// Each schema file of this group: a filled message survives a round trip, and a
// field its type does not declare is written back after the known ones.
TEST(ProtocolCommonMessages, RoundTripWithUnknownFieldPerFile) {
  ClientConfig clientConfig;
  clientConfig.set_json("{\"isOpen\":true}");

  CUploadFile upload;
  upload.mutable_file()->set_file_type("jpg");
  // The s suffix matters: it builds the string from the literal's full length, so the zero byte in
  // the middle is kept. A plain C string would end there and lose the last two bytes.
  upload.mutable_file()->set_file_data("\xFF\xD8\x00\x01"s);

  SListAnnouncements announcements;
  Announcement* announcement = announcements.add_announcement();
  announcement->set_announcement_id("a1");
  announcement->set_player_condition("{\"isPaid\":true}");
  announcement->set_msg_type(Announcement::NEW_EVENT);
  (*announcement->mutable_locale_msg_infos())["en"] = "Hello";
  announcement->set_link("https://example.invalid");

  Response response;
  SetErrno(response, TOKEN_EXPIRE_ERROR);
  response.set_errmsg("not login");
  // The value does not fit in 32 bits, so the round trip would expose a timestamp narrowed on the
  // way.
  response.mutable_s_heart_beat()->set_timestamp(1700000000000);

  WebsocketMessage frame;
  frame.set_uri("/api/profile");
  frame.set_uuid("u-1");
  SetErrno(frame, 7);

  // The list holds plain pointers to the locals above, which must stay alive and unchanged until
  // the check returns.
  const std::vector<const google::protobuf::Message*> messages = {&clientConfig, &upload, &announcements,
                                                                   &response, &frame};
  schematest::ExpectRoundTripsKeepingUnknownFields(messages);
}

TEST(ProtocolNegativeZero, AZeroOfEitherSignIsTheDefaultAndANaNIsWritten) {
  Personas personas;
  personas.set_revenue_ads_total(0.0f);
  EXPECT_EQ(personas.SerializeAsString(), "");  // the default is not written
  // Zero is judged by value, and -0.0f == 0.0f, so neither is written. MessageEquals compares bits
  // instead: two Personas that differ only in the sign of a zero are unequal there although both
  // serialize to nothing, and the sign does not survive a round trip.
  personas.set_revenue_ads_total(-0.0f);
  EXPECT_EQ(personas.SerializeAsString(), "") << "negative zero is the default too";
  // The computed size has to apply the same zero rule as the writer, because the output buffer is
  // sized from it.
  EXPECT_EQ(personas.ByteSizeLong(), 0u);
  personas.set_marketing_cpi(-0.0f);
  EXPECT_EQ(personas.SerializeAsString(), "");

  // NaN compares unequal to zero, so it counts as a set value and is written. It is also unequal
  // to itself, hence isnan further down in place of an equality check.
  personas.set_revenue_ads_total(std::numeric_limits<float>::quiet_NaN());
  // Field 44, wire type 5: tag 357 (0xE5 0x02), then the four bytes.
  const std::string nan = personas.SerializeAsString();
  ASSERT_EQ(nan.size(), 6u);
  EXPECT_EQ(Hex(nan.substr(0, 2)), "e5 02");
  EXPECT_TRUE(std::isnan(ParseAs<Personas>(nan).revenue_ads_total()));
  personas.set_revenue_ads_total(1.5f);
  // 1.5f is 0x3FC00000, and its four bytes go out lowest first.
  EXPECT_EQ(Hex(personas.SerializeAsString()), "e5 02 00 00 c0 3f");

  // A merged negative zero leaves the field as it was, like any default.
  Personas kept, zero;
  kept.set_revenue_ads_total(2.0f);
  zero.set_revenue_ads_total(-0.0f);
  // Merging copies only fields that count as set. If negative zero were tested by its bits, the
  // 2.0f would be overwritten here.
  kept.MergeFrom(zero);
  EXPECT_EQ(kept.revenue_ads_total(), 2.0f);

  // The same rule is checked on a nested message of the one schema that has a package, so it is
  // not tied to Personas.
  BiEventRM9::LevelInfo level;
  level.set_customer_patience(-0.0f);  // field 22
  EXPECT_EQ(level.SerializeAsString(), "");
}

}  // namespace
}  // namespace CorvaneKit::Network::API::Protocol
