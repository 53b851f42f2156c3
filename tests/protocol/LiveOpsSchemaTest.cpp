// Wire-contract tests of the live-ops schema files: activity, bundle_activity,
// ad_mediation, leaderboard_common, leaderboard_api and notification_api.
#include "protocol/activity.proto.h"
#include "protocol/ad_mediation.proto.h"
#include "protocol/bundle_activity.proto.h"
#include "protocol/leaderboard_api.proto.h"
#include "protocol/leaderboard_common.proto.h"
#include "protocol/notification_api.proto.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "SchemaTestSupport.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace pb = google::protobuf;
namespace P = CorvaneKit::Network::API::Protocol;
using pb::FieldDescriptor;
using pb::util::MessageDifferencer;

using namespace schematest;

// Pins the wire format of the activity, bundle, ad mediation, leaderboard and notification
// schemas. The LiveOpsSchemaFiles tests mostly start from descriptors: they check names, imports,
// request and reply pairs and field numbers, and send reflectively filled messages over the wire
// and back. The LiveOpsSchemaGolden tests fix exact bytes for chosen messages, which catches a
// renumbered field that a round trip would miss. Data flows the same way in both: build or parse a
// message, write it with Wire, compare. The file list is constant, so no test depends on another
// having run.
const std::vector<const pb::FileDescriptor*>& LiveOpsFiles() {
  // Filled once, on the first call. The descriptors belong to the generated pool and stay valid
  // while the program runs. Keep the order: NamesPackageAndImports addresses the files by position
  // and reads the leaderboard records from index 3.
  static const std::vector<const pb::FileDescriptor*> files = {
      P::CGetResActivities::descriptor()->file(),      P::CGetNewResBundles::descriptor()->file(),
      P::CGetAdMediationConfigs::descriptor()->file(), P::LeaderboardEntry::descriptor()->file(),
      P::CListLeaderboard::descriptor()->file(),       P::PNotificationMessage::descriptor()->file(),
  };
  return files;
}

TEST(LiveOpsSchemaFiles, NamesPackageAndImports) {
  struct Row {
    const pb::FileDescriptor* file;
    const char* name;
    std::vector<std::string> imports;
  };
  const std::vector<Row> rows = {
      {LiveOpsFiles()[0], "activity.proto", {"common.proto"}},
      {LiveOpsFiles()[1], "bundle_activity.proto", {"common.proto"}},
      {LiveOpsFiles()[2], "ad_mediation.proto", {}},
      {LiveOpsFiles()[3], "leaderboard_common.proto", {}},
      {LiveOpsFiles()[4], "leaderboard_api.proto", {"leaderboard_common.proto"}},
      {LiveOpsFiles()[5], "notification_api.proto", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.file->name(), row.name);
    EXPECT_EQ(row.file->package(), "");
    EXPECT_EQ(row.file->syntax(), pb::FileDescriptor::SYNTAX_PROTO3);
    // Collected in the order of the import statements, so the comparison below also fails when
    // imports merely change places.
    std::vector<std::string> deps;
    for (int i = 0; i < row.file->dependency_count(); ++i) deps.push_back(row.file->dependency(i)->name());
    EXPECT_EQ(deps, row.imports);
  }

  // The seven leaderboard records, in declaration order.
  const std::vector<std::string> records = {"LeaderboardEntry",     "LeaderboardEntryList", "LeaderboardData",
                                            "LeaderboardInfo",      "LeaderboardQueryItem", "LeaderboardListItem",
                                            "LeaderboardMeInfoItem"};
  const pb::FileDescriptor* common = LiveOpsFiles()[3];
  // Must stop the test on a mismatch, because the loop below indexes records with the count taken
  // from the descriptor.
  ASSERT_EQ(common->message_type_count(), static_cast<int>(records.size()));
  for (int i = 0; i < common->message_type_count(); ++i) EXPECT_EQ(common->message_type(i)->name(), records[i]);
}

// Every request has its reply in the same file and back; the reply is found by its bare name.
TEST(LiveOpsSchemaFiles, EveryRequestPairsWithItsReply) {
  int requests = 0;
  // Gathers the one-way messages. They have neither request nor reply, so they are left out of the
  // pairing and compared as a list at the end.
  std::vector<std::string> pushed;
  for (const pb::FileDescriptor* file : LiveOpsFiles()) {
    for (int i = 0; i < file->message_type_count(); ++i) {
      const std::string& name = file->message_type(i)->name();
      SCOPED_TRACE(name);
      if (IsCall(name, 'P')) pushed.push_back(name);
      if (IsCall(name, 'C')) {
        ++requests;
        const pb::Descriptor* reply = file->FindMessageTypeByName("S" + name.substr(1));
        ASSERT_NE(reply, nullptr);
        // The pool expects a full name. The bare name is enough here because these files declare
        // no package.
        const pb::Descriptor* byName = pb::DescriptorPool::generated_pool()->FindMessageTypeByName("S" + name.substr(1));
        ASSERT_EQ(byName, reply);
        // A reply with no bytes at all must be acceptable: in proto3 every missing field simply
        // reads as its default.
        EXPECT_TRUE(NewOf(byName)->ParseFromString(""));
      } else if (IsCall(name, 'S')) {
        EXPECT_NE(file->FindMessageTypeByName("C" + name.substr(1)), nullptr);
      }
    }
  }
  // activity 3, bundle_activity 3, ad_mediation 1, leaderboard_api 7, notification_api 2
  EXPECT_EQ(requests, 16);
  // The whole list is compared, so a second pushed message in one of these files fails here until
  // it is named.
  EXPECT_EQ(pushed, std::vector<std::string>{"PNotificationMessage"});
}

// Every message of every file, filled completely, survives the wire; unknown fields ride along
// and are written back after the known ones, byte for byte.
TEST(LiveOpsSchemaFiles, EveryMessageRoundTripsWithUnknownFields) {
  for (const pb::FileDescriptor* file : LiveOpsFiles()) {
    for (const pb::Descriptor* d : MessagesOf(file)) {
      SCOPED_TRACE(d->full_name());
      auto full = NewOf(d);
      // Values at the proto3 default would not be written for plain scalars, so the fields need
      // other values for the round trip to say anything about them.
      Fill(*full);
      const std::string bytes = Wire(*full);
      auto back = NewOf(d);
      ASSERT_TRUE(back->ParseFromString(bytes));
      EXPECT_TRUE(MessageDifferencer::Equals(*full, *back));
      ExpectEveryFieldPresent(*back);
      // Comparing bytes after comparing messages also pins the field order and the choice of
      // encoding.
      EXPECT_EQ(Wire(*back), bytes);

      const std::string withUnknown = bytes + UnknownTail();
      auto carrier = NewOf(d);
      ASSERT_TRUE(carrier->ParseFromString(withUnknown));
      // Four is the number of fields in the tail. They stay unknown only while no message in the
      // list declares their numbers.
      EXPECT_EQ(carrier->GetReflection()->GetUnknownFields(*carrier).field_count(), 4);
      EXPECT_EQ(Wire(*carrier), withUnknown);
      EXPECT_FALSE(MessageDifferencer::Equals(*carrier, *back)) << "unknown fields take part in equality";
      auto copy = NewOf(d);
      // The copy is written out again to show that unknown fields belong to the message value and
      // are not tied to the object that was parsed.
      copy->CopyFrom(*carrier);
      EXPECT_EQ(Wire(*copy), withUnknown);
    }
  }
}

// Unknown fields inside a map value survive too.
TEST(LiveOpsSchemaFiles, UnknownFieldsInsideMapValuesSurvive) {
  // leaderboards {"w": LeaderboardListItem{current_leaderboard_id "c", field 9 = 1}}
  const std::string golden = Bytes({0x0A, 0x0A, 0x0A, 0x01, 'w', 0x12, 0x05, 0x22, 0x01, 'c', 0x48, 0x01});
  // Traced from the inside: 0x22 0x01 'c' and 0x48 0x01 make 5 bytes of item, 0x48 being 9 << 3.
  // With its tag and length and the 3 bytes of the key the map entry is 10 bytes, 0x0A.
  P::SListMultipleLeaderboards reply;
  ASSERT_TRUE(reply.ParseFromString(golden));
  const P::LeaderboardListItem& item = reply.leaderboards().at("w");
  EXPECT_EQ(item.current_leaderboard_id(), "c");
  // The unknown field is held by the item in the map, not by the reply around it, so it must be
  // looked up there.
  EXPECT_EQ(item.GetReflection()->GetUnknownFields(item).field_count(), 1);
  EXPECT_EQ(Wire(reply), golden);
}

TEST(LiveOpsSchemaFiles, NumberingAndFieldQuirks) {
  struct Gap {
    const pb::Descriptor* type;
    int number;
  };
  for (const Gap& gap : {Gap{P::BundleResActivity::descriptor(), 5}, Gap{P::BundleActivity::descriptor(), 5}}) {
    SCOPED_TRACE(gap.type->name());
    // Number 5 has to stay free in both records; a new field put there would take in the value
    // sent below and leave no unknown field.
    EXPECT_EQ(gap.type->FindFieldByNumber(gap.number), nullptr);
    auto m = NewOf(gap.type);
    ASSERT_TRUE(m->ParseFromString(Bytes({0x28, 0x07})));  // field 5, varint 7
    EXPECT_EQ(m->GetReflection()->GetUnknownFields(*m).field_count(), 1);
    EXPECT_EQ(Wire(*m), Bytes({0x28, 0x07}));
  }
  // The old records moved a field: img_url is 9 in BundleResActivity and 8 in BundleActivity,
  // activity_sub_type is 9 in ResActivity and 8 in Activity.
  EXPECT_EQ(P::BundleResActivity::descriptor()->FindFieldByName("img_url")->number(), 9);
  EXPECT_EQ(P::BundleActivity::descriptor()->FindFieldByName("img_url")->number(), 8);
  EXPECT_EQ(P::ResActivity::descriptor()->FindFieldByName("activity_sub_type")->number(), 9);
  EXPECT_EQ(P::Activity::descriptor()->FindFieldByName("activity_sub_type")->number(), 8);

  EXPECT_TRUE(P::CGetResActivities::descriptor()->FindFieldByName("version")->options().deprecated());
  // As the zero value this is the default, so a record in this mode does not write the field.
  EXPECT_EQ(P::OPERATING_MODE, 0);
  EXPECT_EQ(P::CUSTOM_MODE, 1);

  // The friends listing has the very fields of the plain listing.
  const pb::Descriptor* plain = P::CListLeaderboard::descriptor();
  const pb::Descriptor* friends = P::CListLeaderboardFriends::descriptor();
  ASSERT_EQ(plain->field_count(), friends->field_count());
  // field(i) follows declaration order. Swapping two declarations in one message would therefore
  // fail here although the wire format stays the same. The ASSERT above keeps i within both
  // messages.
  for (int i = 0; i < plain->field_count(); ++i) {
    EXPECT_EQ(plain->field(i)->name(), friends->field(i)->name());
    EXPECT_EQ(plain->field(i)->number(), friends->field(i)->number());
    EXPECT_EQ(plain->field(i)->type(), friends->field(i)->type());
  }
}

TEST(LiveOpsSchemaGolden, ActivityRequestWithMap) {
  // As the client sends it: platform and version only. version is deprecated, so set it by reflection.
  P::CGetResActivities request;
  request.set_platform(P::PLATFORM_GOOGLE);
  // Reflection setters are typed: SetUInt64 must match the declared type of version, and a
  // mismatch is a fatal error at run time, not a compile error.
  request.GetReflection()->SetUInt64(&request, P::CGetResActivities::descriptor()->FindFieldByName("version"), 7);
  EXPECT_EQ(Wire(request), Bytes({0x08, 0x03, 0x10, 0x07}));

  (*request.mutable_activity_types())["a"] = "b";
  // The request is extended, not rebuilt, so the four bytes checked above come first again. The
  // map entry follows as field 3 with a length of 6, then the days as field 4.
  request.set_advance_days(2);
  const std::string golden =
      Bytes({0x08, 0x03, 0x10, 0x07, 0x1A, 0x06, 0x0A, 0x01, 'a', 0x12, 0x01, 'b', 0x20, 0x02});
  EXPECT_EQ(Wire(request), golden);
  P::CGetResActivities back;
  ASSERT_TRUE(back.ParseFromString(golden));
  EXPECT_TRUE(MessageDifferencer::Equals(request, back));
}

TEST(LiveOpsSchemaGolden, ResActivityAndActivityTime) {
  P::SGetResActivities reply;
  P::ResActivity* entry = reply.add_activities();
  entry->set_activity_id("a");
  entry->add_resource_path("r1");
  entry->add_resource_path("r2");
  entry->set_activity_sub_type("s");
  entry->set_activity_mode(P::CUSTOM_MODE);
  entry->set_is_test(true);
  // Strings in a repeated field are never packed: r1 and r2 each carry the tag 0x42. The mode is
  // field 10 and the test flag field 12.
  const std::string inner = Bytes({0x0A, 0x01, 'a', 0x42, 0x02, 'r', '1', 0x42, 0x02, 'r', '2',  //
                                   0x4A, 0x01, 's', 0x50, 0x01, 0x60, 0x01});
  // The length of the nested record is computed, here 18. One byte is enough for it only below
  // 128; a longer record would need a two-byte length.
  EXPECT_EQ(Wire(reply), Bytes({0x0A, static_cast<int>(inner.size())}) + inner);

  // Signed times of the times-only record: -1 takes ten bytes.
  P::ActivityTime time;
  time.set_start_time(-1);
  // Ten bytes also show that the field is not zigzag encoded; a sint64 would write -1 as the
  // single byte 0x01.
  EXPECT_EQ(Wire(time), Bytes({0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
  EXPECT_EQ(Wire(P::SGetResActivities()), "");
}

TEST(LiveOpsSchemaGolden, BundlesAndAdMediation) {
  P::BundleResActivity sale;
  sale.set_bundle_id("b");
  sale.set_config("{}");
  sale.set_manual_end(true);
  sale.add_resource_path("r");
  sale.set_img_url("i");
  EXPECT_EQ(Wire(sale), Bytes({0x0A, 0x01, 'b', 0x32, 0x02, '{', '}', 0x38, 0x01, 0x42, 0x01, 'r', 0x4A, 0x01, 'i'}));

  P::CGetNewResBundles request;
  request.set_platform(P::PLATFORM_GOOGLE);
  request.set_version(1);
  EXPECT_EQ(Wire(request), Bytes({0x08, 0x03, 0x10, 0x01}));

  P::SGetAdMediationConfigs ad;
  ASSERT_TRUE(ad.ParseFromString(""));
  // A reply without the field and one with an empty text read the same, so a caller cannot tell
  // them apart through json().
  EXPECT_EQ(ad.json(), "");
  ad.set_json("{}");
  EXPECT_EQ(Wire(ad), Bytes({0x0A, 0x02, '{', '}'}));
}

TEST(LiveOpsSchemaGolden, LeaderboardMaps) {
  P::CListLeaderboard list;
  EXPECT_EQ(Wire(list), "");
  list.set_desc(true);
  // Written in decimal: 32 is 0x20, the tag of field 4 as a varint. The default false wrote
  // nothing above.
  EXPECT_EQ(Wire(list), Bytes({32, 1}));

  P::LeaderboardData data;
  data.set_leaderboard_type("t");
  (*data.mutable_unique_args())["k"] = "v";
  data.set_global_extra("g");
  EXPECT_EQ(Wire(data), Bytes({0x0A, 0x01, 't', 0x22, 0x06, 0x0A, 0x01, 'k', 0x12, 0x01, 'v', 0x2A, 0x01, 'g'}));

  P::SGetMultipleLeaderboardsMeInfo me;
  (*me.mutable_info_map())["w"].mutable_me()->set_rank(1);
  // Building the value takes two implicit steps: the map creates the entry for "w", and
  // mutable_me() creates the record inside it. On the wire that is rank as 0x18 0x01, wrapped as
  // me in 4 bytes, and with the key 9 bytes for the entry.
  EXPECT_EQ(Wire(me), Bytes({0x0A, 0x09, 0x0A, 0x01, 'w', 0x12, 0x04, 0x0A, 0x02, 0x18, 0x01}));

  P::SListLeaderboard single;
  ASSERT_TRUE(single.ParseFromString(Bytes({0x1A, 0x01, 'x'})));
  EXPECT_FALSE(single.has_me());
  EXPECT_EQ(single.leaderboard_info(), "x");

  // A key that occurs twice keeps the value read last.
  P::CQuitMultipleLeaderboards quit;
  ASSERT_TRUE(quit.ParseFromString(Bytes({0x0A, 0x01, 'a',                                      //
                                          0x12, 0x07, 0x0A, 0x01, 'a', 0x12, 0x02, 'i', 'd',    //
                                          0x12, 0x07, 0x0A, 0x01, 'a', 0x12, 0x02, 'j', 'k'})));
  ASSERT_EQ(quit.assign_leaderboard_ids_size(), 1);
  EXPECT_EQ(quit.assign_leaderboard_ids().at("a"), "jk");
  // Writing is not the inverse of parsing here. The two entries for "a" have collapsed into one,
  // so 21 bytes were read and 12 are written.
  EXPECT_EQ(Wire(quit), Bytes({0x0A, 0x01, 'a', 0x12, 0x07, 0x0A, 0x01, 'a', 0x12, 0x02, 'j', 'k'}));
}

TEST(LiveOpsSchemaGolden, NotificationKeepsItsPayloadUntouched) {
  P::PNotificationMessage push;
  push.set_notification_type("X");
  // These bytes could themselves be read as an encoded message, yet they must pass through as they
  // are. 0x96 alone is not valid UTF-8, so a proto3 string field would refuse them on parsing; the
  // field has to be of type bytes.
  push.set_notification_data(Bytes({0x08, 0x96, 0x01}));
  const std::string golden = Bytes({0x0A, 0x01, 'X', 0x12, 0x03, 0x08, 0x96, 0x01});
  EXPECT_EQ(Wire(push), golden);
  P::PNotificationMessage back;
  ASSERT_TRUE(back.ParseFromString(golden));
  EXPECT_EQ(back.notification_data(), Bytes({0x08, 0x96, 0x01}));

  P::CJoinNotificationChannel join;
  join.set_channel_id("c");
  EXPECT_EQ(Wire(join), Bytes({0x0A, 0x01, 'c'}));
  P::SLeaveNotificationChannel leave;
  EXPECT_TRUE(leave.ParseFromString(""));
}

}  // namespace
