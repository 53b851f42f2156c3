/*
 * Resolves each schema file's runtime descriptor from protobuf's generated pool. A first macro
 * pass over ProtocolFiles.inc declares the generated tables at global scope, and a second macro
 * then defines one Descriptor() per holder, which passes its file name and table to FileOf. No
 * pointer is kept here: the pool owns the descriptors, and callers must not delete them.
 */
#include "protocol/Reflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/generated_message_reflection.h>

// Each holder names its file's generated descriptor table, which keeps the file
// linked in (also from a static library) and so registered in the pool.
#define PROTOCOL_FILE(file, table) extern const ::google::protobuf::internal::DescriptorTable table;
#include "ProtocolFiles.inc"
#undef PROTOCOL_FILE

namespace CorvaneKit::Network::API::Protocol {
namespace {

// The pool builds a file once, with its imports first; a second lookup finds it.
const google::protobuf::FileDescriptor* FileOf(const char* name, const void* /*linked table*/) {
  // The lookup goes by name alone, and the name must match the one the file was registered under,
  // character for character. The pool returns null for a name it does not know. The table argument
  // is not read; taking its address at the call is what creates the link dependency.
  return google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name);
}

}  // namespace

// The leading :: matters because the macro expands inside the Protocol namespace while the tables
// are declared outside it. A holder declared in the header but not listed below compiles and fails
// at link time, once something calls it.
#define PROTOCOL_HOLDER(Holder, file, table) \
  const google::protobuf::FileDescriptor* Holder::Descriptor() { return FileOf(file, &::table); }

// Table names follow protoc's escaping: a character that is not a letter or digit becomes an
// underscore and its hex code. So '.' (0x2e) turns into _2e and '_' (0x5f) into _5f, and
// error_code.proto gives error_5fcode_2eproto.
PROTOCOL_HOLDER(CommonReflection, "common.proto", descriptor_table_common_2eproto)
PROTOCOL_HOLDER(ErrorCodeReflection, "error_code.proto", descriptor_table_error_5fcode_2eproto)
PROTOCOL_HOLDER(HelpersReflection, "helpers.proto", descriptor_table_helpers_2eproto)
PROTOCOL_HOLDER(OthersReflection, "others.proto", descriptor_table_others_2eproto)
PROTOCOL_HOLDER(RootReflection, "root.proto", descriptor_table_root_2eproto)
PROTOCOL_HOLDER(WebsocketReflection, "websocket.proto", descriptor_table_websocket_2eproto)
PROTOCOL_HOLDER(AccountReflection, "account.proto", descriptor_table_account_2eproto)
PROTOCOL_HOLDER(ProfileReflection, "profile.proto", descriptor_table_profile_2eproto)
PROTOCOL_HOLDER(AbtestCommonReflection, "abtest_common.proto", descriptor_table_abtest_5fcommon_2eproto)
PROTOCOL_HOLDER(AbtestApiReflection, "abtest_api.proto", descriptor_table_abtest_5fapi_2eproto)
PROTOCOL_HOLDER(PersonasCommonReflection, "personas_common.proto", descriptor_table_personas_5fcommon_2eproto)
PROTOCOL_HOLDER(PersonasApiReflection, "personas_api.proto", descriptor_table_personas_5fapi_2eproto)
PROTOCOL_HOLDER(RemoteConfigReflection, "remote_config.proto", descriptor_table_remote_5fconfig_2eproto)
PROTOCOL_HOLDER(BiReflection, "bi.proto", descriptor_table_bi_2eproto)
PROTOCOL_HOLDER(Rm9BiReflection, "rm9_bi.proto", descriptor_table_rm9_5fbi_2eproto)
PROTOCOL_HOLDER(PaymentReflection, "payment.proto", descriptor_table_payment_2eproto)
PROTOCOL_HOLDER(ShopReflection, "shop.proto", descriptor_table_shop_2eproto)
PROTOCOL_HOLDER(CouponReflection, "coupon.proto", descriptor_table_coupon_2eproto)
PROTOCOL_HOLDER(GiftReflection, "gift.proto", descriptor_table_gift_2eproto)
PROTOCOL_HOLDER(MailReflection, "mail.proto", descriptor_table_mail_2eproto)
PROTOCOL_HOLDER(LeaderboardCommonReflection, "leaderboard_common.proto",
                descriptor_table_leaderboard_5fcommon_2eproto)
PROTOCOL_HOLDER(LeaderboardApiReflection, "leaderboard_api.proto", descriptor_table_leaderboard_5fapi_2eproto)
PROTOCOL_HOLDER(NotificationApiReflection, "notification_api.proto", descriptor_table_notification_5fapi_2eproto)
PROTOCOL_HOLDER(UserComplainReflection, "user_complain.proto", descriptor_table_user_5fcomplain_2eproto)
PROTOCOL_HOLDER(ActivityReflection, "activity.proto", descriptor_table_activity_2eproto)
PROTOCOL_HOLDER(BundleActivityReflection, "bundle_activity.proto", descriptor_table_bundle_5factivity_2eproto)
PROTOCOL_HOLDER(AdMediationReflection, "ad_mediation.proto", descriptor_table_ad_5fmediation_2eproto)

#undef PROTOCOL_HOLDER

}  // namespace CorvaneKit::Network::API::Protocol
