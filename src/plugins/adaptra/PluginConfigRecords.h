/*
 * Plain data holders that are handled through a common base. Each concrete record fixes its
 * plug-in name in its default constructor and derives either from the plain base or from the ads
 * base, which adds weights and placement lists. MakePluginRecord turns a name into an empty
 * record, a RecordFields visitor then fills it or reads it out, and PluginConfigInfo holds records
 * in a map by string.
 */
#pragma once
// Configuration records of the plug-ins, one class per plug-in name, with
// public fields named as their JSON keys. Each record lists its fields once
// in Fields(), which serves both reading and writing. Account values (ids,
// keys, tokens, secrets) live only in the enciphered "PluginsConfig"
// resource and are never logged.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Adaptra {

// Used in vectors rather than a map, so the order of pairs and repeated keys are kept.
struct KVPair {
  std::string key;
  std::string value;
};

// Visits a record's fields by JSON key.
class RecordFields {
 public:
  virtual ~RecordFields() = default;
  // The overload is picked by the member's type, and the reference is mutable so that a reading
  // visitor can assign to it. The bool overload is required, because a bool member cannot bind to
  // int&. A member of a new type needs a new overload here and in every visitor.
  virtual void Field(std::string_view key, std::string& value) = 0;
  virtual void Field(std::string_view key, int& value) = 0;
  virtual void Field(std::string_view key, bool& value) = 0;
  virtual void Field(std::string_view key, std::vector<KVPair>& value) = 0;
};

// The protected constructor means that only derived records can be created, each with its own
// name.
struct PluginsInfoBase {
  virtual ~PluginsInfoBase() = default;
  // Not const, because a visitor may assign to the fields; a const record therefore cannot be
  // visited, even just to write it out.
  virtual void Fields(RecordFields& f) { f.Field("pluginName", pluginName); }
  // Starts as the constructor's name but is visited like any other field, so a visitor can
  // overwrite it.
  std::string pluginName;

 protected:
  explicit PluginsInfoBase(std::string_view name) : pluginName(name) {}
};

// Weights start at 0 and lists start empty; these values remain when a visitor assigns nothing.
struct AdsPluginInfoBase : PluginsInfoBase {
  void Fields(RecordFields& f) override;

  int adsWeight = 0;
  int interstitialWeight = 0;
  // Both halves of a pair are text, so a number held in one has to be parsed by its user.
  std::vector<KVPair> iOSInterstitialPlacementsWithEcpmFloor;
  std::vector<KVPair> AndroidInterstitialPlacementsWithEcpmFloor;
  std::vector<KVPair> iOSRewardedPlacementsWithEcpmFloor;
  std::vector<KVPair> AndroidRewardedPlacementsWithEcpmFloor;
  std::vector<KVPair> iOSOfferWallPlacements;
  std::vector<KVPair> AndroidOfferWallPlacements;
  std::vector<KVPair> iOSBannerPlacementsWithEcpmFloor;
  std::vector<KVPair> AndroidBannerPlacementsWithEcpmFloor;
  std::vector<KVPair> iOSMRECPlacementsWithEcpmFloor;
  std::vector<KVPair> AndroidMRECPlacementsWithEcpmFloor;

 protected:
  using PluginsInfoBase::PluginsInfoBase;
};

struct AdmobConfigInfo : AdsPluginInfoBase {
  AdmobConfigInfo() : AdsPluginInfoBase("Admob") {}
  void Fields(RecordFields& f) override;
  std::string iOSAppID, AndroidAppID;
};

struct AdjustConfigInfo : PluginsInfoBase {
  AdjustConfigInfo() : PluginsInfoBase("Adjust") {}
  void Fields(RecordFields& f) override;
  // Returns appToken, not appTokenAmazon. The reference is valid only while the record lives.
  const std::string& GetAppToken() const { return appToken; }
  // The token of the first event (tracker) pair with that exact name; empty when none.
  std::string GetValue(std::string_view key) const;
  std::string GetTrackerToken(std::string_view name) const;

  std::string appToken;
  std::vector<KVPair> events;
  std::vector<KVPair> trackers;
  std::string appTokenAmazon;
  std::vector<KVPair> eventsAmazon;
  std::vector<KVPair> trackersAmazon;
};

struct AdColonyConfigInfo : AdsPluginInfoBase {
  AdColonyConfigInfo() : AdsPluginInfoBase("AdColony") {}
  void Fields(RecordFields& f) override;
  std::string iOSAppID, iOSZoneID, AndroidAppID, AndroidZoneID;
};

// Has no Fields override, so the visitor gets just pluginName and the shared ads fields. The
// separate type exists to carry the name.
struct AudienceConfigInfo : AdsPluginInfoBase {
  AudienceConfigInfo() : AdsPluginInfoBase("AudienceNetWork") {}
};

// The only field visited here is pluginName, through the base.
struct FirebaseConfigInfo : PluginsInfoBase {
  FirebaseConfigInfo() : PluginsInfoBase("FireBase") {}
};

struct FacebookConfigInfo : PluginsInfoBase {
  FacebookConfigInfo() : PluginsInfoBase("FaceBook") {}
  void Fields(RecordFields& f) override;
  std::string AppID, ClientToken;
};

struct ChartboostConfigInfo : AdsPluginInfoBase {
  ChartboostConfigInfo() : AdsPluginInfoBase("Chartboost") {}
  void Fields(RecordFields& f) override;
  std::string iOSAppID, iOSAppSecret, AndroidAppID, AndroidAppSecret;
  bool supportRewardVideo = false;
  bool supportInterstitial = false;
};

struct IronSourceConfigInfo : AdsPluginInfoBase {
  IronSourceConfigInfo() : AdsPluginInfoBase("IronSource") {}
  void Fields(RecordFields& f) override;
  std::string iOSAppKey, AndroidAppKey;
  // Both flags are spelled like their JSON keys in Fields; the string there, not the member name,
  // decides what is read.
  bool ExclusivehMaxiOS = false;
  bool ExclusivehMaxAndroid = false;
};

struct VantorAdsConfigInfo : AdsPluginInfoBase {
  VantorAdsConfigInfo() : AdsPluginInfoBase("VantorAds") {}
  void Fields(RecordFields& f) override;
  std::string iOSAppID, AndroidAppID;
};

struct OneSignalConfigInfo : PluginsInfoBase {
  OneSignalConfigInfo() : PluginsInfoBase("OneSignal") {}
  void Fields(RecordFields& f) override;
  std::string appID;
};

struct AppLovinConfigInfo : AdsPluginInfoBase {
  AppLovinConfigInfo() : AdsPluginInfoBase("AppLovin") {}
  void Fields(RecordFields& f) override;
  std::string SDKKey;
};

struct MAXConfigInfo : AdsPluginInfoBase {
  MAXConfigInfo() : AdsPluginInfoBase("MAX") {}
  void Fields(RecordFields& f) override;
  std::string SDKKey;
};

struct TapjoyConfigInfo : AdsPluginInfoBase {
  TapjoyConfigInfo() : AdsPluginInfoBase("Tapjoy") {}
  void Fields(RecordFields& f) override;
  std::string iOSSDKKey, AndroidSDKKey;
};

struct APTPluginInfo : PluginsInfoBase {
  APTPluginInfo() : PluginsInfoBase("AndroidPerformanceTuner") {}
  void Fields(RecordFields& f) override;
  std::string APIKey;
};

// Derives from the plain base although it holds slot ids, so it has no weights or placement lists,
// and code working on AdsPluginInfoBase will not accept it.
struct APSConfigInfo : PluginsInfoBase {
  APSConfigInfo() : PluginsInfoBase("APS") {}
  void Fields(RecordFields& f) override;
  std::string iOSAppId, iOSInterstitialSlotId, iOSRewardedSlotId, iOSBannerSlotId;
  std::string GoogleAppId, GoogleInterstitialSlotId, GoogleRewardedSlotId, GoogleBannerSlotId;
  std::string AmazonAppId, AmazonInterstitialSlotId, AmazonRewardedSlotId, AmazonBannerSlotId;
};

struct PluginConfigInfo {
  // std::less<> allows a lookup by string_view without building a string. Copying the map shares
  // the records, so a change made through one copy shows in the other. Iteration follows key
  // order, not the order of PluginNames.
  std::map<std::string, std::shared_ptr<PluginsInfoBase>, std::less<>> m_Map;
};

// A new empty record of the class configured under `pluginName`, or null for
// a name that is not a plug-in name. The names in reading order.
std::shared_ptr<PluginsInfoBase> MakePluginRecord(std::string_view pluginName);
const std::vector<std::string_view>& PluginNames();

}  // namespace Adaptra
