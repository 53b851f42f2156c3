// The descriptor holders, one per schema file, and the bare names that every
// name used outside the process takes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <google/protobuf/descriptor.h>

#include "protocol/MessageRegistry.h"
#include "protocol/Protocol.h"
#include "protocol/Reflection.h"

namespace CorvaneKit::Network::API::Protocol {
namespace {

using google::protobuf::FileDescriptor;

// Every holder is called through a plain function pointer, so one loop can check them all. A new
// schema file needs a holder and a row here, or the comparison with the registry at the end fails.
TEST(ProtocolReflection, EachFileHasAHolderGivingItsDescriptor) {
  // firstType has three states: a name is compared with message 0, an empty string demands a file
  // without messages, and a null pointer leaves the messages unchecked.
  struct Case {
    const FileDescriptor* (*descriptor)();
    const char* file;
    const char* firstType;  // message 0, or "" for a file of enumerations
  };
  const Case cases[] = {
      {&CommonReflection::Descriptor, "common.proto", "ClientConfig"},
      {&ErrorCodeReflection::Descriptor, "error_code.proto", ""},
      {&HelpersReflection::Descriptor, "helpers.proto", "File"},
      {&OthersReflection::Descriptor, "others.proto", nullptr},
      {&RootReflection::Descriptor, "root.proto", "Request"},
      {&WebsocketReflection::Descriptor, "websocket.proto", "WebsocketMessage"},
      {&AccountReflection::Descriptor, "account.proto", "CLogin"},
      {&ProfileReflection::Descriptor, "profile.proto", "Profile"},
      {&AbtestCommonReflection::Descriptor, "abtest_common.proto", "ABTestFilter"},
      {&AbtestApiReflection::Descriptor, "abtest_api.proto", "CGetABTestConfig"},
      {&PersonasCommonReflection::Descriptor, "personas_common.proto", "PersonasABTestPayload"},
      {&PersonasApiReflection::Descriptor, "personas_api.proto", "CGetPersonas"},
      {&RemoteConfigReflection::Descriptor, "remote_config.proto", "ConfigVersionCode"},
      {&BiReflection::Descriptor, "bi.proto", "BiEvent"},
      {&Rm9BiReflection::Descriptor, "rm9_bi.proto", "BiEventRM9"},
      {&PaymentReflection::Descriptor, "payment.proto", nullptr},
      {&ShopReflection::Descriptor, "shop.proto", nullptr},
      {&CouponReflection::Descriptor, "coupon.proto", nullptr},
      {&GiftReflection::Descriptor, "gift.proto", nullptr},
      {&MailReflection::Descriptor, "mail.proto", nullptr},
      {&LeaderboardCommonReflection::Descriptor, "leaderboard_common.proto", nullptr},
      {&LeaderboardApiReflection::Descriptor, "leaderboard_api.proto", nullptr},
      {&NotificationApiReflection::Descriptor, "notification_api.proto", nullptr},
      {&UserComplainReflection::Descriptor, "user_complain.proto", nullptr},
      {&ActivityReflection::Descriptor, "activity.proto", nullptr},
      {&BundleActivityReflection::Descriptor, "bundle_activity.proto", nullptr},
      {&AdMediationReflection::Descriptor, "ad_mediation.proto", nullptr},
  };
  std::set<std::string> files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const FileDescriptor* file = c.descriptor();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->name(), c.file);
    // The second call must return the same pointer, not merely an equal descriptor: descriptors
    // are compared by address, as the pointer checks at the end of this test do.
    EXPECT_EQ(c.descriptor(), file) << "built once, the same from then on";
    EXPECT_EQ(file->pool(), google::protobuf::DescriptorPool::generated_pool());
    // The null test has to come before the pointer is dereferenced. Asserting a positive count
    // first keeps message_type(0) within range.
    if (c.firstType != nullptr && *c.firstType != '\0') {
      ASSERT_GT(file->message_type_count(), 0);
      EXPECT_EQ(file->message_type(0)->name(), c.firstType);
    } else if (c.firstType != nullptr) {
      EXPECT_EQ(file->message_type_count(), 0);
    }
    files.insert(file->name());
  }
  // One holder for each file the registry knows, and no more.
  const auto& known = MessageRegistry::Instance().Files();
  // Comparing whole sets works in both directions: a file known to the registry without a holder
  // fails, and so does a holder for a file the registry does not know.
  EXPECT_EQ(files, std::set<std::string>(known.begin(), known.end()));
  // A message's descriptor is the entry of its file's list at its position.
  EXPECT_EQ(AccountReflection::Descriptor()->message_type(1), SLogin::descriptor());
  // Positions count from 0 in declaration order, so inserting a message ahead of these in the
  // schema shifts them and fails here.
  EXPECT_EQ(BiReflection::Descriptor()->message_type(2), CSendEvents::descriptor());
}

// Only the package goes; the names of enclosing types stay. Thus rm9_bi.BiEventRM9 becomes
// BiEventRM9, while SLogin.Region keeps its dot. Cutting at the last dot would be wrong for nested
// types.
TEST(ProtocolReflection, TheBareNameDropsThePackageOnly) {
  EXPECT_EQ(BareName(*CLogin::descriptor()), "CLogin");
  EXPECT_EQ(BareName(*SLogin::Region::descriptor()), "SLogin.Region");
  EXPECT_EQ(BareName(*BiEventRM9::descriptor()), "BiEventRM9");
  EXPECT_EQ(BareName(*BiEventRM9::GameEvent::descriptor()), "BiEventRM9.GameEvent");
  EXPECT_EQ(BareName(*BiEventCommon::ErrorEvent::descriptor()), "BiEventCommon.ErrorEvent");
  // Every registry key is a type's bare name, and finds that type.
  for (const std::string& name : MessageRegistry::Instance().Names()) {
    // Closes the circle: a registry key leads to a prototype, whose descriptor gives back the same
    // key. A key built by any other rule than BareName would break this.
    const auto* prototype = FindPrototype(name);
    ASSERT_NE(prototype, nullptr) << name;
    EXPECT_EQ(BareName(*prototype->GetDescriptor()), name);
  }
}

}  // namespace
}  // namespace CorvaneKit::Network::API::Protocol
