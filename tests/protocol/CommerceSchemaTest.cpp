// Wire-contract tests of the commerce and social schema files: payment, shop,
// coupon, gift, mail and user_complain.
#include "protocol/coupon.proto.h"
#include "protocol/gift.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/payment.proto.h"
#include "protocol/shop.proto.h"
#include "protocol/user_complain.proto.h"

#include <google/protobuf/descriptor.h>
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

// Pins the wire format of six schema files from two sides. The list returned here feeds the
// CommerceSchemaFiles tests that walk descriptors and build messages by reflection through the
// NewOf, Fill and Wire helpers, so a new request message in one of these files is picked up by the
// pairing loop. The CommerceSchemaGolden tests use the generated setters instead and compare the
// output with bytes written out by hand. Both sides are needed: a round trip still passes after a
// field is renumbered, while the golden bytes do not. The tests share no mutable state and can run
// in any order.
const std::vector<const pb::FileDescriptor*>& CommerceFiles() {
  // Built on the first call and reused afterwards. One message of a schema file is enough to reach
  // its FileDescriptor; the generated descriptor pool owns the pointers, so they must not be
  // deleted. The order is part of the contract, because the table in NamesPackageAndImports picks
  // files by index.
  static const std::vector<const pb::FileDescriptor*> files = {
      P::CPreparePayment::descriptor()->file(), P::CGetShopConfig::descriptor()->file(),
      P::CClaimCoupon::descriptor()->file(),    P::CListGifts::descriptor()->file(),
      P::CListMail::descriptor()->file(),       P::CSendUserComplainMessage::descriptor()->file(),
  };
  return files;
}

TEST(CommerceSchemaFiles, NamesPackageAndImports) {
  struct Row {
    const pb::FileDescriptor* file;
    const char* name;
    std::vector<std::string> imports;
  };
  const std::vector<Row> rows = {
      {CommerceFiles()[0], "payment.proto", {"common.proto"}},
      {CommerceFiles()[1], "shop.proto", {"common.proto"}},
      {CommerceFiles()[2], "coupon.proto", {}},
      {CommerceFiles()[3], "gift.proto", {}},
      {CommerceFiles()[4], "mail.proto", {}},
      {CommerceFiles()[5], "user_complain.proto", {"common.proto"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The name is the path the schema was compiled under, so it has no directory even though the
    // header is included from protocol/. Imports refer to a file by this same string.
    EXPECT_EQ(row.file->name(), row.name);
    // The pairing test depends on the empty package: the pool looks types up by full name, and
    // only without a package is that the bare "S..." name.
    EXPECT_EQ(row.file->package(), "");
    EXPECT_EQ(row.file->syntax(), pb::FileDescriptor::SYNTAX_PROTO3);
    std::vector<std::string> deps;
    for (int i = 0; i < row.file->dependency_count(); ++i) deps.push_back(row.file->dependency(i)->name());
    // Compared as a whole list, so an added, dropped or reordered import fails. An empty row means
    // that the file must depend on nothing.
    EXPECT_EQ(deps, row.imports);
  }
}

// Every request has its reply in the same file and back; the reply is found by its bare name.
TEST(CommerceSchemaFiles, EveryRequestPairsWithItsReply) {
  int requests = 0;
  for (const pb::FileDescriptor* file : CommerceFiles()) {
    for (int i = 0; i < file->message_type_count(); ++i) {
      const std::string& name = file->message_type(i)->name();
      SCOPED_TRACE(name);
      EXPECT_FALSE(IsCall(name, 'P')) << "no pushed message lives in these files";
      // A test of the first letter alone would not do. Coupon also begins with C, and taking it
      // for a request would make the next step search for a reply named "Soupon" and fail.
      if (IsCall(name, 'C')) {
        ++requests;
        const pb::Descriptor* reply = file->FindMessageTypeByName("S" + name.substr(1));
        // ASSERT leaves the test at once; the lines below build a message from this descriptor and
        // cannot work with null.
        ASSERT_NE(reply, nullptr);
        const pb::Descriptor* byName = pb::DescriptorPool::generated_pool()->FindMessageTypeByName("S" + name.substr(1));
        // A pool holds one descriptor per type, so comparing pointers is enough to show that both
        // lookups reach the same message.
        ASSERT_EQ(byName, reply);
        // Proto3 has no required fields, so a body of zero bytes is a complete reply with its
        // fields at their defaults.
        EXPECT_TRUE(NewOf(byName)->ParseFromString(""));
      } else if (IsCall(name, 'S')) {
        EXPECT_NE(file->FindMessageTypeByName("C" + name.substr(1)), nullptr);
      }
    }
  }
  // payment 3, shop 1, coupon 1, gift 5, mail 4, user_complain 4
  EXPECT_EQ(requests, 18);
}

// Every message of every file, filled completely, survives the wire; unknown fields ride along
// and are written back after the known ones, byte for byte.
TEST(CommerceSchemaFiles, EveryMessageRoundTripsWithUnknownFields) {
  for (const pb::FileDescriptor* file : CommerceFiles()) {
    for (const pb::Descriptor* d : MessagesOf(file)) {
      SCOPED_TRACE(d->full_name());
      auto full = NewOf(d);
      // A plain proto3 scalar at its default is left off the wire, so the round trip exercises
      // such a field only if Fill gives it a non-default value.
      Fill(*full);
      const std::string bytes = Wire(*full);
      auto back = NewOf(d);
      ASSERT_TRUE(back->ParseFromString(bytes));
      EXPECT_TRUE(MessageDifferencer::Equals(*full, *back));
      ExpectEveryFieldPresent(*back);
      EXPECT_EQ(Wire(*back), bytes);

      const std::string withUnknown = bytes + UnknownTail();
      auto carrier = NewOf(d);
      ASSERT_TRUE(carrier->ParseFromString(withUnknown));
      // The four fields of the tail must use numbers that none of these messages declares. A
      // number taken by a known field of the same wire type would be read into that field, and the
      // count would drop below 4.
      EXPECT_EQ(carrier->GetReflection()->GetUnknownFields(*carrier).field_count(), 4);
      EXPECT_EQ(Wire(*carrier), withUnknown);
      EXPECT_FALSE(MessageDifferencer::Equals(*carrier, *back)) << "unknown fields take part in equality";
      auto copy = NewOf(d);
      // CopyFrom has to take the unknown fields along as well; a copy of the known fields alone
      // would write only the shorter bytes.
      copy->CopyFrom(*carrier);
      EXPECT_EQ(Wire(*copy), withUnknown);
    }
  }
}

// Numbers the schema leaves free parse as unknown fields and are written back unchanged.
TEST(CommerceSchemaFiles, NumberingGapsStayUnknown) {
  struct Row {
    const pb::Descriptor* type;
    std::vector<int> gaps;
  };
  const std::vector<Row> rows = {
      {P::Payment::descriptor(), {2, 13, 14, 15, 16, 18}},
      {P::Gift::descriptor(), {2}},
  };
  for (const Row& row : rows) {
    for (int gap : row.gaps) {
      SCOPED_TRACE(row.type->name() + " " + std::to_string(gap));
      // Fails as soon as somebody gives a free number to a new field.
      EXPECT_EQ(row.type->FindFieldByNumber(gap), nullptr);
      pb::UnknownFieldSet field;
      // UnknownFieldSet encodes the tag for whatever number is given. Gap 2 becomes 0x12 0x01 'x';
      // gap 18 needs a two-byte tag and becomes 0x92 0x01 0x01 'x'.
      field.AddLengthDelimited(gap, "x");
      std::string bytes;
      field.SerializeToString(&bytes);
      auto m = NewOf(row.type);
      ASSERT_TRUE(m->ParseFromString(bytes));
      EXPECT_EQ(m->GetReflection()->GetUnknownFields(*m).field_count(), 1);
      EXPECT_EQ(Wire(*m), bytes);
    }
  }
  // The 14 fields and the six gaps of the table add up to 20, the number of extra_info, so a new
  // Payment field has to change this count too.
  EXPECT_EQ(P::Payment::descriptor()->field_count(), 14);
  EXPECT_EQ(P::Payment::descriptor()->FindFieldByNumber(20)->name(), "extra_info");
}

TEST(CommerceSchemaFiles, EnumerationsKeepTheirNumbers) {
  // Only the number travels, so renumbering a value would change the meaning of bytes already
  // written while code using the names still compiled. The value 0 is also what an absent field
  // reads as.
  EXPECT_EQ(P::Payment::PREPARED, 0);
  EXPECT_EQ(P::Payment::FULFILLED, 2);
  EXPECT_EQ(P::Payment::COMPENSATED, 3);
  EXPECT_EQ(P::Payment::PaymentStatus_descriptor()->FindValueByNumber(1), nullptr);
  EXPECT_EQ(P::HELPED, 3);
  EXPECT_EQ(P::Mail::COUPON, 3);
  EXPECT_EQ(P::Mail::REWARDED, 2);
  EXPECT_EQ(P::UserComplainMessage::REPLY, 1);

  // An undeclared number is kept, not dropped: gift_status = 7.
  P::Gift gift;
  // 0x30 is 6 << 3 with wire type 0, so gift_status is field 6. Proto3 enums are open, which is
  // why 7 is stored in the field itself and not moved to the unknown fields.
  ASSERT_TRUE(gift.ParseFromString(Bytes({0x30, 0x07})));
  EXPECT_EQ(static_cast<int>(gift.gift_status()), 7);
  EXPECT_EQ(Wire(gift), Bytes({0x30, 0x07}));
}

TEST(CommerceSchemaGolden, PaymentWithTwoByteTags) {
  P::Payment payment;
  payment.set_payment_id("p1");
  payment.set_platform(P::PLATFORM_GOOGLE);
  payment.set_player_id(300);
  payment.set_price_u_s("0.99");
  payment.set_status(P::Payment::FULFILLED);
  payment.set_iso_currency_code("USD");
  payment.set_localized_price("$1");
  // Built with an explicit length, because the literal "\0" would convert to an empty string and
  // the field would then not be written.
  payment.set_extra_info(std::string(1, '\0'));
  // A tag is number << 3 | wire type, in groups of seven bits. Number 17 with type 2 gives 138,
  // which no longer fits one byte and becomes 0x8A 0x01; 15 is the last number with a one-byte
  // tag. The value 300 is 2 * 128 + 44, so it is written as 0xAC 0x02, low group first.
  const std::string golden = Bytes({0x0A, 0x02, 'p', '1',            // 1 payment_id
                                    0x18, 0x03,                        // 3 platform
                                    0x20, 0xAC, 0x02,                  // 4 player_id 300
                                    0x52, 0x04, '0', '.', '9', '9',    // 10 price_u_s
                                    0x60, 0x02,                        // 12 status
                                    0x8A, 0x01, 0x03, 'U', 'S', 'D',   // 17 iso_currency_code
                                    0x9A, 0x01, 0x02, '$', '1',        // 19 localized_price
                                    0xA2, 0x01, 0x01, 0x00});          // 20 extra_info
  EXPECT_EQ(Wire(payment), golden);

  P::SListUnfulfilledPayments list;
  list.add_payments()->set_payment_id("a");
  list.add_payments()->set_payment_id("b");
  // Each element of a repeated message field has its own tag and length: 0x0A 0x03 around the
  // three bytes of one payment.
  EXPECT_EQ(Wire(list), Bytes({0x0A, 0x03, 0x0A, 0x01, 'a', 0x0A, 0x03, 0x0A, 0x01, 'b'}));
  EXPECT_EQ(Wire(P::CListUnfulfilledPayments()), "");
}

// Negative int32 takes ten bytes; numbers 10 and 13 carry the lobby style and the JSON config.
TEST(CommerceSchemaGolden, ShopSaleConfig) {
  P::SGetShopConfig reply;
  reply.set_shop_base_configs("b");
  P::ShopSaleConfig* sale = reply.add_shop_sale_configs();
  sale->set_shop_item_id(7);
  // An int32 is widened to 64 bits before encoding. Sixty-four one bits split into nine full
  // groups of seven, written as 0xFF, and one last bit, written as 0x01.
  sale->set_shop_sale_data1(-1);
  sale->set_display_style(2);
  sale->set_config("{}");
  // 0x13 is the length of the sale record, 19 bytes: 2 for the item id, 11 for the negative number
  // with its tag, 2 for the style and 4 for the config.
  const std::string golden = Bytes({0x0A, 0x01, 'b', 0x12, 0x13,                                          //
                                    0x08, 0x07,                                                           //
                                    0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,     //
                                    0x50, 0x02,                                                           //
                                    0x6A, 0x02, '{', '}'});
  EXPECT_EQ(Wire(reply), golden);
  P::SGetShopConfig back;
  ASSERT_TRUE(back.ParseFromString(golden));
  EXPECT_EQ(back.shop_sale_configs(0).shop_sale_data1(), -1);

  P::CGetShopConfig request;
  request.set_platform(P::PLATFORM_GOOGLE);
  request.set_version(1234);
  // 1234 is 9 * 128 + 82, hence 0xD2 0x09.
  EXPECT_EQ(Wire(request), Bytes({0x08, 0x03, 0x10, 0xD2, 0x09}));
}

TEST(CommerceSchemaGolden, CouponWithNestedReward) {
  P::SClaimCoupon reply;
  P::Coupon::Reward* reward = reply.mutable_coupon()->add_rewards();
  reward->set_reward_type("gem");
  reward->set_reward_value(5);
  // Lengths count from the inside out. The reward takes 5 bytes for "gem" and 2 for the value, so
  // 0x07; its own tag and length make that 0x09 for the coupon.
  EXPECT_EQ(Wire(reply), Bytes({0x0A, 0x09, 0x22, 0x07, 0x0A, 0x03, 'g', 'e', 'm', 0x10, 0x05}));

  // A present but empty coupon is still written; an absent one is not.
  P::SClaimCoupon empty;
  EXPECT_EQ(Wire(empty), "");
  // Called only for its side effect: asking for the mutable submessage creates it, and from then
  // on has_coupon() is true.
  empty.mutable_coupon();
  EXPECT_EQ(Wire(empty), Bytes({0x0A, 0x00}));
  P::SClaimCoupon parsed;
  ASSERT_TRUE(parsed.ParseFromString(""));
  EXPECT_FALSE(parsed.has_coupon());
}

TEST(CommerceSchemaGolden, GiftRequestsCarryAnEmptyGiftInfo) {
  P::CSendGifts send;
  send.add_target_facebook_ids("a");
  send.add_target_facebook_ids("bc");
  send.mutable_gift_info();
  const std::string golden = Bytes({0x0A, 0x01, 'a', 0x0A, 0x02, 'b', 'c', 0x12, 0x00});
  EXPECT_EQ(Wire(send), golden);

  P::CAskGifts ask;
  // Nothing on the wire names the message type, so bytes of CSendGifts parse as CAskGifts as long
  // as numbers and wire types agree. The caller has to know which type to expect.
  ASSERT_TRUE(ask.ParseFromString(golden));  // same layout
  EXPECT_EQ(ask.target_facebook_ids_size(), 2);
  EXPECT_TRUE(ask.has_gift_info());
}

// Maps, a nested record, the two-byte tags of 16 and 17 and the camel-case validTime.
TEST(CommerceSchemaGolden, MailWithMapsAndHighNumbers) {
  P::Mail mail;
  mail.set_mail_id("x");
  mail.set_mail_type(P::Mail::QUESTIONNAIRE);
  (*mail.mutable_locale_mail_infos())["fr"].set_title("T");
  (*mail.mutable_locale_links())["en"] = "u";
  mail.mutable_extra_info()->set_type("t");
  mail.set_validtime(5);
  // A map entry travels as a small message with the key as field 1 and the value as field 2. The
  // "fr" entry has 4 bytes of key and 5 of value, which gives the length 0x09.
  const std::string golden = Bytes({0x0A, 0x01, 'x',                                            // 1
                                    0x18, 0x02,                                                 // 3
                                    0x42, 0x09, 0x0A, 0x02, 'f', 'r', 0x12, 0x03, 0x0A, 0x01, 'T',  // 8
                                    0x62, 0x07, 0x0A, 0x02, 'e', 'n', 0x12, 0x01, 'u',          // 12
                                    0x82, 0x01, 0x03, 0x0A, 0x01, 't',                          // 16
                                    0x88, 0x01, 0x05});                                         // 17
  EXPECT_EQ(Wire(mail), golden);
  P::Mail back;
  ASSERT_TRUE(back.ParseFromString(golden));
  EXPECT_TRUE(MessageDifferencer::Equals(mail, back));
  EXPECT_EQ(back.locale_mail_infos().at("fr").title(), "T");
  EXPECT_FALSE(back.has_mail_info());

  // The lookup takes the name as spelled in the schema, whereas the generated C++ setter above is
  // all lower case.
  const FieldDescriptor* validTime = P::Mail::descriptor()->FindFieldByName("validTime");
  ASSERT_NE(validTime, nullptr);
  EXPECT_EQ(validTime->number(), 17);
}

TEST(CommerceSchemaGolden, ClaimCheckMapOfBooleans) {
  // The keys go in as m2, then m1, so plain insertion order could not produce the bytes expected
  // below.
  P::SCheckClaimMails reply;
  (*reply.mutable_check_result())["m2"] = false;
  (*reply.mutable_check_result())["m1"] = true;
  // Entries sorted by key; a map entry writes its value even when it is false.
  const std::string golden = Bytes({0x0A, 0x06, 0x0A, 0x02, 'm', '1', 0x10, 0x01,  //
                                    0x0A, 0x06, 0x0A, 0x02, 'm', '2', 0x10, 0x00});
  EXPECT_EQ(Wire(reply), golden);

  // An entry without its value reads as false; a repeated key keeps the value read last.
  P::SCheckClaimMails parsed;
  ASSERT_TRUE(parsed.ParseFromString(Bytes({0x0A, 0x04, 0x0A, 0x02, 'm', '3',  //
                                            0x0A, 0x06, 0x0A, 0x02, 'm', '1', 0x10, 0x01,
                                            0x0A, 0x06, 0x0A, 0x02, 'm', '1', 0x10, 0x00})));
  // Three entries were read but m1 came twice, so two remain. The size is checked first because
  // at() needs the key to exist.
  ASSERT_EQ(parsed.check_result_size(), 2);
  EXPECT_FALSE(parsed.check_result().at("m3"));
  EXPECT_FALSE(parsed.check_result().at("m1"));
}

TEST(CommerceSchemaGolden, UserComplainMessages) {
  P::CSendUserComplainMessage send;
  P::UserComplainMessage* message = send.mutable_message();
  message->set_player_id(1);
  message->set_message("hi");
  message->set_message_type(P::UserComplainMessage::COMPLAIN);  // the default: not written
  message->set_last_level(12);
  message->set_platform(P::PLATFORM_GOOGLE);
  // The inner length 0x0A is 2 + 4 + 2 + 2 for player id, text, last level and platform; the
  // message type adds nothing.
  EXPECT_EQ(Wire(send), Bytes({0x0A, 0x0A, 0x08, 0x01, 0x12, 0x02, 'h', 'i', 0x38, 0x0C, 0x70, 0x03}));

  P::CAutoSendUserComplainMessage autoSend;
  autoSend.set_id(5);
  autoSend.set_locale("en");
  EXPECT_EQ(Wire(autoSend), Bytes({0x08, 0x05, 0x12, 0x02, 'e', 'n'}));

  P::SCheckUserComplainMessage check;
  ASSERT_TRUE(check.ParseFromString(Bytes({0x08, 0x01})));
  EXPECT_TRUE(check.result());
}

TEST(CommerceSchemaGolden, MalformedBytesFailToParse) {
  const std::vector<std::string> bad = {
      Bytes({0x0A, 0x05, 'a'}),  // length past the end
      Bytes({0x08}),             // varint cut off
      Bytes({0x0F, 0x00}),       // wire type 7 does not exist
  };
  // The three cases break the framing itself, so the result does not depend on what field 1 of
  // SListMail is. The first, for example, announces five bytes and brings one.
  for (const std::string& bytes : bad) {
    P::SListMail mail;
    EXPECT_FALSE(mail.ParseFromString(bytes));
  }
}

}  // namespace
