#pragma once
// One descriptor holder per schema file, named after the file's stem in
// capitalised words and "Reflection" (abtest_api.proto: AbtestApiReflection).
// Descriptor() is the file's descriptor in the generated pool, built on first
// use after the files it imports, and the same object from then on. Building
// the descriptor of abtest_api, leaderboard_api, notification_api or
// personas_api is what puts that file's endpoints into the endpoint table
// (net/APIConfig.h), whoever asks first.

namespace google::protobuf {
class FileDescriptor;
}

namespace CorvaneKit::Network::API::Protocol {

struct CommonReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct ErrorCodeReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct HelpersReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct OthersReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct RootReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct WebsocketReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct AccountReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct ProfileReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct AbtestCommonReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct AbtestApiReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct PersonasCommonReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct PersonasApiReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct RemoteConfigReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct BiReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct Rm9BiReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct PaymentReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct ShopReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct CouponReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct GiftReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct MailReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct LeaderboardCommonReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct LeaderboardApiReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct NotificationApiReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct UserComplainReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct ActivityReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct BundleActivityReflection { static const google::protobuf::FileDescriptor* Descriptor(); };
struct AdMediationReflection { static const google::protobuf::FileDescriptor* Descriptor(); };

}  // namespace CorvaneKit::Network::API::Protocol
