// Schema of the analytics messages: envelope, batch, the common payload and the
// game's own event with its enumerations.
#include <gtest/gtest.h>

#include <string>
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

TEST(ProtocolAnalyticsEnvelope, CommonBlockComesFirstOnceTaken) {
  BiEventCommon payload;
  // The smallest payload with content: it becomes 42 02 08 01, which is field 8 with two bytes,
  // the start time 1 among them.
  payload.mutable_session_event()->set_session_start_time(1);
  BiEvent event;
  event.set_payload_type("BiEventCommon");
  // The envelope holds the payload as finished bytes with the type name beside it, so a reader
  // picks the message type by name and changes made to `payload` after this line would not reach
  // the event.
  event.set_payload(payload.SerializeAsString());
  // payload_type (2), then payload (3) = session_event (8) {session_start_time 1}.
  EXPECT_EQ(Hex(event.SerializeAsString()),
            "12 0d " + Hex("BiEventCommon") + " 1a 04 42 02 08 01");

  // Taking the mutable block is what makes it present. It has field number 1, so it moves ahead of
  // the type name and payload that were set earlier.
  event.mutable_common()->set_platform(PLATFORM_GOOGLE);
  event.mutable_common()->set_adjust_id("a");  // 32: two-byte tag
  // 23 characters are eight bytes in hex: 8 * 2 digits and 7 spaces. Inside the block, 40 03 is
  // platform (field 8), and 82 02 is 258 = 32 * 8 + 2 for adjust_id.
  EXPECT_EQ(Hex(event.SerializeAsString()).substr(0, 23), "0a 06 40 03 82 02 01 61");

  const google::protobuf::Descriptor* common = BiEvent::Common::descriptor();
  // A field placed in the gap from 18 to 31 fails here. The count below fits it: 61 less these 14
  // numbers is 47.
  for (int unassigned = 18; unassigned <= 31; ++unassigned) EXPECT_EQ(common->FindFieldByNumber(unassigned), nullptr);
  EXPECT_EQ(common->FindFieldByNumber(61)->name(), "abtest_map");
  EXPECT_EQ(common->field_count(), 47);
}

TEST(ProtocolAnalyticsEnvelope, BatchListsEventsThenSendTime) {
  CSendEvents batch;
  for (int i = 0; i < 128; ++i) batch.add_bi_events()->set_payload_type("x");
  const std::string backup = batch.SerializeAsString();
  // 128 events of 5 bytes make 640 bytes; a batch without a send time has nothing before or after
  // its events.
  EXPECT_EQ(backup.size(), 128u * 5u);  // 0a 03 12 01 78 each; no sent_at in a backup
  batch.set_sent_at(1);
  // sent_at is field 2 and follows the events, so the earlier bytes stay as a prefix and cutting
  // them off leaves just 10 01.
  EXPECT_EQ(Hex(batch.SerializeAsString().substr(backup.size())), "10 01");
  EXPECT_EQ(ParseAs<SSendEvents>("").ByteSizeLong(), 0u);

  const google::protobuf::FileDescriptor* file = BiEvent::descriptor()->file();
  // Asserted before the indexed lookups below, which need the file to hold four messages.
  ASSERT_EQ(file->message_type_count(), 4);
  EXPECT_EQ(file->message_type(0), BiEvent::descriptor());
  EXPECT_EQ(BiEvent::descriptor()->nested_type(0), BiEvent::Common::descriptor());
  EXPECT_EQ(file->message_type(1), BiEventCommon::descriptor());
  EXPECT_EQ(file->message_type(2), CSendEvents::descriptor());
  EXPECT_EQ(file->message_type(3), SSendEvents::descriptor());
}

TEST(ProtocolCommonAnalyticsEvent, OneOfMembersAndTheirTags) {
  BiEventCommon event;
  EXPECT_EQ(event.payload_case(), BiEventCommon::PAYLOAD_NOT_SET);
  EXPECT_EQ(event.SerializeAsString(), "");

  // Selecting a oneof member is enough to write it: the member has no fields set, yet its tag and
  // a zero length appear.
  event.mutable_common_monetization_i_a_p_event();
  EXPECT_EQ(event.payload_case(), BiEventCommon::kCommonMonetizationIAPEvent);
  EXPECT_EQ(Hex(event.SerializeAsString()), "82 01 00");  // member 16: tag bytes 130, 1

  // Members stand in declaration order, because the loop compares by index. Number 10 is not among
  // them.
  const std::vector<std::pair<int, std::string>> members = {{8, "session_event"},
                                                            {9, "iap_detail"},
                                                            {11, "error_event"},
                                                            {12, "debug_event"},
                                                            {13, "common_game_event"},
                                                            {14, "common_ops_event"},
                                                            {15, "common_monetization_ad_event"},
                                                            {16, "common_monetization_i_a_p_event"}};
  const google::protobuf::OneofDescriptor* payload = BiEventCommon::descriptor()->FindOneofByName("payload");
  // A differing count must stop the test, since the loop uses the same index for the descriptor
  // and for `members`.
  ASSERT_EQ(payload->field_count(), static_cast<int>(members.size()));
  for (int i = 0; i < payload->field_count(); ++i) {
    EXPECT_EQ(payload->field(i)->number(), members[i].first);
    EXPECT_EQ(payload->field(i)->name(), members[i].second);
  }

  // Same member twice merges (later scalars win, lists append); two members keep the later.
  const std::string gameA = "\x6A\x05\x08\x01\x12\x01x"s;  // common_game_event{type 1, params "x"}
  const std::string gameB = "\x6A\x05\x08\x02\x12\x01y"s;
  // Both records carry tag 6a, 13 * 8 + 2, so the second merges into the first: type 2 replaces
  // type 1, and the params become "x" and "y".
  auto merged = ParseAs<BiEventCommon>(gameA + gameB);
  ASSERT_EQ(merged.payload_case(), BiEventCommon::kCommonGameEvent);
  EXPECT_EQ(merged.common_game_event().common_game_event_type(),
            BiEventCommon::COMMON_GAME_EVENT_TYPE_LOGIN_SUCCESS);
  EXPECT_EQ(merged.common_game_event().params_size(), 2);
  // 42 00 is an empty session_event. Though it carries no content, it comes later and so displaces
  // the whole game event.
  EXPECT_EQ(ParseAs<BiEventCommon>(gameA + "\x42\x00"s).payload_case(), BiEventCommon::kSessionEvent);

  // An undeclared event type survives as its number.
  auto odd = ParseAs<BiEventCommon>("\x6A\x02\x08\x63"s);  // type 99
  // Enum fields keep numbers they have no name for, so an event from a sender with more types
  // passes through unchanged.
  EXPECT_EQ(static_cast<int>(odd.common_game_event().common_game_event_type()), 99);
  EXPECT_EQ(Hex(odd.SerializeAsString()), "6a 02 08 63");
}

TEST(ProtocolCommonAnalyticsEvent, EnumerationsKeepNumbersAndTextForms) {
  using E = BiEventCommon;
  // The value counts guard the size of each enumeration. The single checks below then pin numbers
  // whose shift would alter the meaning of stored events.
  EXPECT_EQ(E::CommonGameEventType_descriptor()->value_count(), 51);
  EXPECT_EQ(E::CommonOpsEventType_descriptor()->value_count(), 49);
  EXPECT_EQ(E::CommonMonetizationAdEventType_descriptor()->value_count(), 22);
  EXPECT_EQ(E::CommonMonetizationAdEventPlacement_descriptor()->value_count(), 105);
  EXPECT_EQ(E::CommonMonetizationAdEventFailedReason_descriptor()->value_count(), 13);
  // Declared out of number order: position 2 is SHOULD_NOT_DISPLAY = 3.
  EXPECT_EQ(E::CommonMonetizationAdEventType_descriptor()->value(2)->number(), 3);
  EXPECT_EQ(E::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_DISPLAY, 2);
  EXPECT_EQ(E::COMMON_MONETIZATION_EVENT_REWARD_VIDEO_USER_CANCELED, 21);
  EXPECT_EQ(E::MONETIZATION_AD_EVENT_PLACEMENT_I_BACKGROUND_BACK, 64);
  EXPECT_EQ(E::MONETIZATION_AD_EVENT_PLACEMENT_R_ASK_FOR_BOOST_CUBE, 171);
  EXPECT_EQ(E::CommonMonetizationAdEventPlacement_descriptor()->FindValueByNumber(50), nullptr);
  EXPECT_EQ(E::COMMON_GAME_EVENT_LAUNCH_APP, 46);

  // The text drops the enumeration's own prefix and joins the words in capitalized form:
  // COMMON_GAME_EVENT_TYPE_LOGIN_START becomes "LoginStart". LAUNCH_APP in the next check lacks
  // the TYPE_ part of the prefix, so its whole name is kept.
  EXPECT_EQ(EnumValueText(E::COMMON_GAME_EVENT_TYPE_LOGIN_START), "LoginStart");
  EXPECT_EQ(EnumValueText(E::COMMON_GAME_EVENT_LAUNCH_APP), "CommonGameEventLaunchApp");
  EXPECT_EQ(EnumValueText(E::MONETIZATION_AD_EVENT_PLACEMENT_R_MAIN_SCENE), "MonetizationAdEventPlacementRMainScene");
  EXPECT_EQ(EnumValueText(E::IAP_STEP_INITIALIZE_SUCCESS), "InitializeSuccess");
  EXPECT_EQ(EnumValueText(E::COMMON_OPS_EVENT_TYPE_XMAS_2019_1), "Xmas20191");
}

TEST(ProtocolGameAnalyticsEvent, CommonAndOneOfMembers) {
  BiEventRM9 event;
  // Calling the accessor without storing anything marks the block as present, which gives the 0a
  // 00 below.
  event.mutable_common();
  event.mutable_game_event()->set_game_event_type(BiEventRM9::GAME_EVENT_LAUNCH_APP);
  EXPECT_EQ(Hex(event.SerializeAsString()), "0a 00 5a 00");  // empty snapshot still written; type 0 is not

  event.mutable_common()->set_usergroupad(1);
  // Members of the oneof share one slot, so taking this one destroys the game event. A pointer to
  // the old member must not be used afterwards.
  event.mutable_monetization_i_a_p_event()->set_transction_id("t");  // replaces game_event
  EXPECT_EQ(event.payload_case(), BiEventRM9::kMonetizationIAPEvent);
  // The common block is now 80 01 01 (field 16), and 8a 01 is 138 = 17 * 8 + 2 for the purchase
  // event, whose field 7 holds "t".
  EXPECT_EQ(Hex(event.SerializeAsString()), "0a 03 80 01 01 8a 01 03 3a 01 74");
  // Switching members again removes the purchase event with its id. Only the empty ad event, field
  // 16, is left beside the common block.
  event.mutable_monetization_ad_event();
  EXPECT_EQ(Hex(event.SerializeAsString()), "0a 03 80 01 01 82 01 00");

  // Declaration order matters in both lists, since the loops below match them by index.
  const std::vector<std::string> nested = {"Common", "LevelInfo", "GameEvent", "ItemChange", "OpsEvent",
                                           "MonetizationAdEvent", "MonetizationIAPEvent"};
  const std::vector<std::string> enums = {"GameEventType", "Item", "OpsEventType", "OpsEventAction",
                                          "ItemChangeReason", "MonetizationAdEventType", "MonetizationAdEventReason",
                                          "MonetizationAdEventPlacement", "MonetizationIAPEventType",
                                          "MonetizationIAPEventReason", "MonetizationIAPEventPlacement"};
  const google::protobuf::Descriptor* descriptor = BiEventRM9::descriptor();
  EXPECT_EQ(descriptor->file()->message_type(0), descriptor);
  ASSERT_EQ(descriptor->nested_type_count(), static_cast<int>(nested.size()));
  for (int i = 0; i < descriptor->nested_type_count(); ++i) EXPECT_EQ(descriptor->nested_type(i)->name(), nested[i]);
  ASSERT_EQ(descriptor->enum_type_count(), static_cast<int>(enums.size()));
  for (int i = 0; i < descriptor->enum_type_count(); ++i) EXPECT_EQ(descriptor->enum_type(i)->name(), enums[i]);

  EXPECT_EQ(BiEventRM9::LevelInfo::descriptor()->field_count(), 58);
  // The field types are pinned as well as the numbers: changing float or int64 to another type
  // would change the wire form or the range of values.
  EXPECT_EQ(BiEventRM9::LevelInfo::descriptor()->FindFieldByNumber(48)->type(),
            google::protobuf::FieldDescriptor::TYPE_FLOAT);
  EXPECT_EQ(BiEventRM9::ItemChange::descriptor()->FindFieldByNumber(4)->type(),
            google::protobuf::FieldDescriptor::TYPE_INT64);
}

TEST(ProtocolGameAnalyticsEvent, EnumerationsKeepNumbersGapsAndTextForms) {
  using E = BiEventRM9;
  const google::protobuf::EnumDescriptor* types = E::GameEventType_descriptor();
  EXPECT_EQ(types->value_count(), 379);
  // Lookup by number returns null for a gap. A value that fills one of these numbers must come
  // with a change here.
  for (int gap : {8, 25, 178, 185, 212, 221, 239, 240, 417}) EXPECT_EQ(types->FindValueByNumber(gap), nullptr) << gap;
  EXPECT_EQ(E::Item_descriptor()->FindValueByNumber(11), nullptr);
  EXPECT_EQ(E::ITEM_EVENT_SNOW_FLAKE, 12);
  EXPECT_EQ(E::OpsEventType_descriptor()->value_count(), 46);
  EXPECT_EQ(E::OpsEventAction_descriptor()->value_count(), 99);
  EXPECT_EQ(E::ItemChangeReason_descriptor()->value_count(), 87);
  EXPECT_EQ(E::MonetizationAdEventPlacement_descriptor()->value_count(), 30);
  EXPECT_EQ(E::MonetizationIAPEventPlacement_descriptor()->value_count(), 60);
  EXPECT_EQ(E::GAME_ENEVT_WATCHADS_ICON_SHOW, 389);
  EXPECT_EQ(E::GAME_EVENT_WATCHADS_BONUS_CLAIM, 409);
  EXPECT_EQ(E::GAME_EVENT_REMOVE_ADS_BUYSUC, 416);
  EXPECT_EQ(E::OPS_EVENT_ACTION__UPGRADE_BUNDLE_PROGRESS, 96);
  EXPECT_EQ(E::PLACEMENT_REMOVE_ADS, 59);

  struct Case {
    const google::protobuf::EnumDescriptor* descriptor;
    int value;
    const char* text;
  };
  // The text follows the names exactly as spelled, so renaming a value changes its text.
  // Underscores vanish and the letter after a digit is capitalized: 1STAR gives "1Star",
  // TIER2_11_2 gives "Tier2112". The prefix goes only on a full match, so
  // ITEM_CHANGE_SIGNIN_CHALLENGE_SIGN keeps its start without REASON_. A number without a value,
  // such as 11, yields its digits.
  const Case cases[] = {
      {types, E::GAME_EVENT_ACHIEVEMENT_COMPLETE_1STAR, "GameEventAchievementComplete1Star"},
      {types, E::GAME_EVENT_FTE_TAP_TIER2_11_2, "GameEventFteTapTier2112"},
      {types, E::GAME_EVENT_PLAY_ENTRY_1061_0, "GameEventPlayEntry10610"},
      {types, E::GAME_EVENT_FTE_ENTER_LEVEL_1_1, "GameEventFteEnterLevel11"},
      {types, E::GAME_ENEVT_WATCHADS_ICON_SHOW, "GameEnevtWatchadsIconShow"},
      {types, E::GAME_EVENT_DAIY_BONUS_POP, "GameEventDaiyBonusPop"},
      {E::Item_descriptor(), E::ITEM_EVENT_PIGGY_BANK_DIAMOND, "EventPiggyBankDiamond"},
      {E::OpsEventType_descriptor(), E::OPS_EVENT_TYPE_XMAS_2019_1, "Xmas20191"},
      {E::OpsEventAction_descriptor(), E::OPS_EVENT_ACTION__UPGRADE_COMPLETED, "UpgradeCompleted"},
      {E::OpsEventAction_descriptor(), E::OPS_EVENT_ROGUELIKE_GUIDE, "OpsEventRoguelikeGuide"},
      {E::ItemChangeReason_descriptor(), E::ITEM_CHANGE_SIGNIN_CHALLENGE_SIGN, "ItemChangeSigninChallengeSign"},
      {E::ItemChangeReason_descriptor(), E::ITEM_CHANGE_REASON_ROUGUELIKE_STAGE_REWARD, "RouguelikeStageReward"},
      {E::MonetizationAdEventType_descriptor(), E::MONETIZATION_EVENT_REWARD_VIDEO_DID_REWARD,
       "MonetizationEventRewardVideoDidReward"},
      {E::MonetizationAdEventPlacement_descriptor(), E::PLACEMENT_RV_01, "PlacementRv01"},
      {E::MonetizationIAPEventPlacement_descriptor(), E::PLACEMENT_LOBBY_SHOP, "PlacementLobbyShop"},
      {E::Item_descriptor(), 11, "11"},
  };
  for (const Case& c : cases) EXPECT_EQ(EnumValueText(c.descriptor, c.value), c.text) << c.text;
}

// Each schema file of this group: a filled message survives a round trip, and a
// field its type does not declare is written back after the known ones.
TEST(ProtocolAnalyticsSchemas, RoundTripWithUnknownFieldPerFile) {
  CSendEvents batch;
  BiEvent* event = batch.add_bi_events();
  event->set_payload_type("BiEventCommon");
  event->mutable_common()->set_player_type(PLAYER_TYPE_FACEBOOK);
  (*event->mutable_common()->mutable_user_groups())["reward_ad_config"] = "2";
  event->mutable_common()->set_sequence(9);
  BiEventCommon common;
  BiEventCommon::ErrorEvent* error = common.mutable_error_event();
  SetErrno(*error, "System.Exception");
  error->add_stacks("at A");
  error->add_stacks("");
  // Serialized only after the error event is filled, because the envelope keeps these bytes and
  // not a link to `common`.
  event->set_payload(common.SerializeAsString());
  batch.set_sent_at(1700000000000);

  BiEventRM9 game;
  game.mutable_common()->set_coin_1(500);
  BiEventRM9::LevelInfo* level = game.mutable_level_info();
  level->set_level_id(1011);
  // 0.75 has an exact binary form, so the float comes back without rounding.
  level->set_customer_patience(0.75f);
  level->set_level_result("pass");
  level->set_recommend_kitchenware(1);

  // `common` is listed on its own too: inside the batch it is only opaque bytes, so its fields
  // would not be examined there.
  const std::vector<const google::protobuf::Message*> messages = {&batch, &common, &game};
  schematest::ExpectRoundTripsKeepingUnknownFields(messages);
}

}  // namespace
}  // namespace CorvaneKit::Network::API::Protocol
