/*
 * Gives shared names to the plain integers, delimiter characters and strings that the plug-in
 * layer passes around. Each group is numbered on its own, so a number means nothing without its
 * group: 3 is kUserLoginService, kErrorUserCanceled and kLoginStatusUnknown. Being plain ints,
 * values from different groups compare without a compiler complaint. The meaning of zero also
 * differs: success for errors, not logged in for login status, unknown for networks.
 */
#pragma once
// The plug-in layer's shared vocabulary: service kinds, the error codes of
// SDKError, login states, permission numbers, message and ad types of the
// native message channel, and the plug-in names the configuration uses as
// keys. Compile-time values only.
#include <string_view>

namespace Adaptra {

struct Constants {
  // Service kinds.
  static constexpr int kUnknownService = 0;
  static constexpr int kOSUtilService = 1;
  static constexpr int kPayService = 2;
  static constexpr int kUserLoginService = 3;
  static constexpr int kAdsService = 4;
  static constexpr int kDataStatService = 5;
  static constexpr int kLogService = 6;

  // Error codes (SDKError::err).
  static constexpr int kErrorSuccess = 0;
  static constexpr int kErrorHasInProgress = 1;
  static constexpr int kErrorNetworkError = 2;
  static constexpr int kErrorUserCanceled = 3;
  static constexpr int kErrorParameterError = 4;
  // The unknown error sits in the middle of the range, with specific codes on both sides, so only
  // an equality test singles it out.
  static constexpr int kErrorUnknown = 5;
  static constexpr int kErrorPluginMalformed = 6;
  static constexpr int kErrorNotSupported = 7;
  static constexpr int kErrorChannelError = 8;
  static constexpr int kErrorNotInitialize = 9;
  static constexpr int kErrorNotLogin = 10;
  static constexpr int kErrorTokenExpired = 11;
  static constexpr int kErrorTargetNotFound = 12;
  static constexpr int kErrorDelayed = 13;
  static constexpr int kErrorNotReady = 14;
  static constexpr int kErrorAppleCredentialsRevoked = 15;

  // Login status (UserInfo::status).
  static constexpr int kLoginStatusNotLogin = 0;
  static constexpr int kLoginStatusGuestLogin = 1;
  static constexpr int kLoginStatusUserLogin = 2;
  // Unknown is the highest status, so a test such as `status > kLoginStatusNotLogin` would also
  // accept it; compare with the guest and user values instead.
  static constexpr int kLoginStatusUnknown = 3;

  // User permissions.
  static constexpr int kUserPermissionLoginToken = 1;
  // These are consecutive numbers, not bit flags: 1 | 2 gives 3, which is kUserPermissionPublish.
  static constexpr int kUserPermissionBasicInfo = 2;
  static constexpr int kUserPermissionPublish = 3;
  static constexpr int kUserPermissionFriendList = 4;

  // Product types.
  static constexpr int kProductTypeSubscript = 1;
  static constexpr int kProductTypeConsume = 2;
  static constexpr int kProductTypeUnknown = 3;

  // Delimiters of the native message channel.
  static constexpr char kStructDelimiter = '\x01';
  // Both delimiters are control characters, which printable text does not contain and which JSON
  // strings must escape.
  static constexpr char kEngineMessageDelimiter = '\x02';

  // Native message receiver.
  static constexpr std::string_view kMessageReceiverName = "__PLUGIN_RECEIVER__";
  static constexpr std::string_view kMessageReceiverMethod = "OnPluginMessage";

  // Message types (MessageBase::msg).
  static constexpr int kMessageTypeLoginOver = 1;
  // Numbering starts at 1, so a zero message type matches no entry.
  static constexpr int kMessageTypeLogoutOver = 2;
  static constexpr int kMessageTypeRefreshUserInfoOver = 3;
  static constexpr int kMessageTypeChangePermissionOver = 4;
  static constexpr int kMessageTypePayOver = 5;
  static constexpr int kMessageTypeRestoreOver = 6;
  static constexpr int kMessageTypeConsumeOver = 7;
  static constexpr int kMessageTypeGetUnfinishedOver = 8;
  static constexpr int kMessageTypeGetProductListOver = 9;
  // Types 10 to 13 correspond by name to four events of AdsEventDispatcher; its impression and
  // click events have no number in this list.
  static constexpr int kMessageTypeAdsLoaded = 10;
  static constexpr int kMessageTypeAdsWatched = 11;
  static constexpr int kMessageTypeAdsPlayFinished = 12;
  static constexpr int kMessageTypeAdsAvailabilityChanged = 13;
  static constexpr int kMessageTypeNetworkStatusChanged = 14;

  // Ad types of the native channel (AD_Type adds Mrec 6 and Count 7).
  static constexpr int kAdsTypeUnknown = 0;
  static constexpr int kAdsTypeInterstitial = 1;
  static constexpr int kAdsTypeRewardVideo = 2;
  static constexpr int kAdsTypeCrossPromotion = 3;
  static constexpr int kAdsTypeBanner = 4;
  static constexpr int kAdsTypeOfferWall = 5;
  // The count includes the unknown type, so a loop below it visits 0 to 5. The same number is Mrec
  // in AD_Type, so this value must not be cast to that enum as a count.
  static constexpr int kAdsTypeCount = 6;

  // Analytics event types.
  static constexpr std::string_view kEventTypePurchase = "inAppPurchase";
  // IDataStatProvider::TrackEvent takes a std::string, and a string_view does not convert to one
  // implicitly, so a caller has to construct it.
  static constexpr std::string_view kEventTypeLogin = "login";
  static constexpr std::string_view kEventTypeLaunch = "launchApp";

  // Error-report urgency.
  static constexpr int kUrgentLevelCrash = 1;
  // Lower numbers are more urgent: "error or worse" is `level <= kUrgentLevelError`.
  static constexpr int kUrgentLevelError = 2;
  static constexpr int kUrgentLevelWarning = 3;
  static constexpr int kUrgentLevelDefect = 4;

  // Network status.
  static constexpr int kNetworkStatusUnknown = 0;
  // Nonzero does not mean connected, since 1 is no network; cellular and Wi-Fi are the values from
  // 2 up.
  static constexpr int kNetworkStatusNoNetwork = 1;
  static constexpr int kNetworkStatusCellular = 2;
  static constexpr int kNetworkStatusWifi = 3;

  // Social privacy.
  static constexpr int kSocialPrivacyEveryone = 1;
  static constexpr int kSocialPrivacyFriendOnly = 2;
  static constexpr int kSocialPrivacyMeOnly = 3;

  // Plug-in names (configuration keys).
  static constexpr std::string_view Admob = "Admob";
  static constexpr std::string_view AdColony = "AdColony";
  // The text, not the identifier, is the key, and here they differ. AdConfig's tables compare
  // names by exact case, so "AudienceNetwork" would miss an entry stored under this spelling.
  // Their transparent comparator allows a lookup by string_view without building a std::string.
  static constexpr std::string_view Audience = "AudienceNetWork";
  static constexpr std::string_view Chartboost = "Chartboost";
  static constexpr std::string_view AppLovin = "AppLovin";
  static constexpr std::string_view Adjust = "Adjust";
  static constexpr std::string_view IronSource = "IronSource";
  static constexpr std::string_view VantorAds = "VantorAds";
  static constexpr std::string_view FaceBook = "FaceBook";
  static constexpr std::string_view FireBase = "FireBase";
  static constexpr std::string_view OneSignal = "OneSignal";
  static constexpr std::string_view MAX = "MAX";
  static constexpr std::string_view Apple = "Apple";
  static constexpr std::string_view Tapjoy = "Tapjoy";
  // Another identifier that differs from its text: a lookup for "APT" does not find an entry
  // stored under this value.
  static constexpr std::string_view APT = "AndroidPerformanceTuner";
  static constexpr std::string_view APS = "APS";

  // Seconds between two global ad requests.
  static constexpr float GLOBAL_AD_REQUEST_CD = 30.0f;
};

}  // namespace Adaptra
