/*
 * Binds the JSON keys to record members and the plug-in names to record classes. Each Fields
 * override passes the visitor its base's fields first and then its own, by reference, so the
 * visitor decides whether a member is read or filled. A static table pairs each plug-in name with
 * a factory. MakePluginRecord searches that table and PluginNames copies its names out, so adding
 * an entry there extends both.
 */
#include "plugins/adaptra/PluginConfigRecords.h"

#include <functional>

namespace Adaptra {

// The key strings are written separately from the members, so renaming a member leaves the JSON as
// it is, while changing a string changes which key is read and written.
void AdsPluginInfoBase::Fields(RecordFields& f) {
  PluginsInfoBase::Fields(f);
  f.Field("adsWeight", adsWeight);
  f.Field("interstitialWeight", interstitialWeight);
  f.Field("iOSInterstitialPlacementsWithEcpmFloor", iOSInterstitialPlacementsWithEcpmFloor);
  f.Field("AndroidInterstitialPlacementsWithEcpmFloor", AndroidInterstitialPlacementsWithEcpmFloor);
  f.Field("iOSRewardedPlacementsWithEcpmFloor", iOSRewardedPlacementsWithEcpmFloor);
  f.Field("AndroidRewardedPlacementsWithEcpmFloor", AndroidRewardedPlacementsWithEcpmFloor);
  f.Field("iOSOfferWallPlacements", iOSOfferWallPlacements);
  f.Field("AndroidOfferWallPlacements", AndroidOfferWallPlacements);
  f.Field("iOSBannerPlacementsWithEcpmFloor", iOSBannerPlacementsWithEcpmFloor);
  f.Field("AndroidBannerPlacementsWithEcpmFloor", AndroidBannerPlacementsWithEcpmFloor);
  f.Field("iOSMRECPlacementsWithEcpmFloor", iOSMRECPlacementsWithEcpmFloor);
  f.Field("AndroidMRECPlacementsWithEcpmFloor", AndroidMRECPlacementsWithEcpmFloor);
}

// The visitor sees pluginName, then the twelve shared ads fields, then these two ids. Without the
// base call the weights and placement lists would be silently missing from both reading and
// writing.
void AdmobConfigInfo::Fields(RecordFields& f) {
  AdsPluginInfoBase::Fields(f);
  f.Field("iOSAppID", iOSAppID);
  f.Field("AndroidAppID", AndroidAppID);
}

void AdjustConfigInfo::Fields(RecordFields& f) {
  PluginsInfoBase::Fields(f);
  f.Field("appToken", appToken);
  f.Field("events", events);
  f.Field("trackers", trackers);
  f.Field("appTokenAmazon", appTokenAmazon);
  f.Field("eventsAmazon", eventsAmazon);
  f.Field("trackersAmazon", trackersAmazon);
}

namespace {
// Scans in list order with an exact, case-sensitive match, so the first of two equal keys wins:
// with pairs a=1 and a=2, asking for "a" gives "1". The result is a copy and stays valid after the
// record is gone. A missing key and a key with an empty value both give an empty string.
std::string FirstValue(const std::vector<KVPair>& pairs, std::string_view key) {
  for (const KVPair& pair : pairs)
    if (pair.key == key) return pair.value;
  return {};
}
}  // namespace

// Looks in events only, as GetTrackerToken looks in trackers only; the Amazon lists are visited by
// Fields but not searched by either lookup.
std::string AdjustConfigInfo::GetValue(std::string_view key) const { return FirstValue(events, key); }
std::string AdjustConfigInfo::GetTrackerToken(std::string_view name) const { return FirstValue(trackers, name); }

void AdColonyConfigInfo::Fields(RecordFields& f) {
  AdsPluginInfoBase::Fields(f);
  f.Field("iOSAppID", iOSAppID);
  f.Field("iOSZoneID", iOSZoneID);
  f.Field("AndroidAppID", AndroidAppID);
  f.Field("AndroidZoneID", AndroidZoneID);
}

void FacebookConfigInfo::Fields(RecordFields& f) {
  PluginsInfoBase::Fields(f);
  f.Field("AppID", AppID);
  f.Field("ClientToken", ClientToken);
}

void ChartboostConfigInfo::Fields(RecordFields& f) {
  AdsPluginInfoBase::Fields(f);
  f.Field("iOSAppID", iOSAppID);
  f.Field("iOSAppSecret", iOSAppSecret);
  f.Field("AndroidAppID", AndroidAppID);
  f.Field("AndroidAppSecret", AndroidAppSecret);
  f.Field("supportRewardVideo", supportRewardVideo);
  f.Field("supportInterstitial", supportInterstitial);
}

void IronSourceConfigInfo::Fields(RecordFields& f) {
  AdsPluginInfoBase::Fields(f);
  f.Field("iOSAppKey", iOSAppKey);
  f.Field("AndroidAppKey", AndroidAppKey);
  f.Field("ExclusivehMaxiOS", ExclusivehMaxiOS);
  f.Field("ExclusivehMaxAndroid", ExclusivehMaxAndroid);
}

void VantorAdsConfigInfo::Fields(RecordFields& f) {
  AdsPluginInfoBase::Fields(f);
  f.Field("iOSAppID", iOSAppID);
  f.Field("AndroidAppID", AndroidAppID);
}

void OneSignalConfigInfo::Fields(RecordFields& f) {
  PluginsInfoBase::Fields(f);
  f.Field("appID", appID);
}

void AppLovinConfigInfo::Fields(RecordFields& f) {
  AdsPluginInfoBase::Fields(f);
  f.Field("SDKKey", SDKKey);
}

void MAXConfigInfo::Fields(RecordFields& f) {
  AdsPluginInfoBase::Fields(f);
  f.Field("SDKKey", SDKKey);
}

void TapjoyConfigInfo::Fields(RecordFields& f) {
  AdsPluginInfoBase::Fields(f);
  f.Field("iOSSDKKey", iOSSDKKey);
  f.Field("AndroidSDKKey", AndroidSDKKey);
}

void APTPluginInfo::Fields(RecordFields& f) {
  PluginsInfoBase::Fields(f);
  f.Field("APIKey", APIKey);
}

// Three groups of four (iOS, Google, Amazon), each with an app id and then the interstitial,
// rewarded and banner slots.
void APSConfigInfo::Fields(RecordFields& f) {
  PluginsInfoBase::Fields(f);
  f.Field("iOSAppId", iOSAppId);
  f.Field("iOSInterstitialSlotId", iOSInterstitialSlotId);
  f.Field("iOSRewardedSlotId", iOSRewardedSlotId);
  f.Field("iOSBannerSlotId", iOSBannerSlotId);
  f.Field("GoogleAppId", GoogleAppId);
  f.Field("GoogleInterstitialSlotId", GoogleInterstitialSlotId);
  f.Field("GoogleRewardedSlotId", GoogleRewardedSlotId);
  f.Field("GoogleBannerSlotId", GoogleBannerSlotId);
  f.Field("AmazonAppId", AmazonAppId);
  f.Field("AmazonInterstitialSlotId", AmazonInterstitialSlotId);
  f.Field("AmazonRewardedSlotId", AmazonRewardedSlotId);
  f.Field("AmazonBannerSlotId", AmazonBannerSlotId);
}

namespace {

// The name is a view and owns no text, so it must point at storage that outlives the table; the
// string literals used below do.
struct NamedRecord {
  std::string_view name;
  std::function<std::shared_ptr<PluginsInfoBase>()> make;
};

// The lambda captures nothing and makes a fresh T on every call, which then converts to a pointer
// to the base. T therefore needs a public default constructor.
template <class T>
NamedRecord Entry(std::string_view name) {
  return {name, [] { return std::make_shared<T>(); }};
}

// Built on the first call, so it is ready even when used during static initialization elsewhere.
// Each name must equal the one the record's constructor passes to its base, since the two are
// typed separately. The order here is the order PluginNames returns.
const std::vector<NamedRecord>& Table() {
  static const std::vector<NamedRecord> table = {
      Entry<AdmobConfigInfo>("Admob"),
      Entry<AdjustConfigInfo>("Adjust"),
      Entry<AdColonyConfigInfo>("AdColony"),
      Entry<AudienceConfigInfo>("AudienceNetWork"),
      Entry<FirebaseConfigInfo>("FireBase"),
      Entry<FacebookConfigInfo>("FaceBook"),
      Entry<ChartboostConfigInfo>("Chartboost"),
      Entry<IronSourceConfigInfo>("IronSource"),
      Entry<VantorAdsConfigInfo>("VantorAds"),
      Entry<OneSignalConfigInfo>("OneSignal"),
      Entry<AppLovinConfigInfo>("AppLovin"),
      Entry<MAXConfigInfo>("MAX"),
      Entry<TapjoyConfigInfo>("Tapjoy"),
      Entry<APTPluginInfo>("AndroidPerformanceTuner"),
      Entry<APSConfigInfo>("APS"),
  };
  return table;
}

}  // namespace

// The match is case-sensitive: "FaceBook" gives a record, "Facebook" gives null, so callers must
// check the result. Two calls with one name give two independent records.
std::shared_ptr<PluginsInfoBase> MakePluginRecord(std::string_view pluginName) {
  for (const NamedRecord& entry : Table())
    if (entry.name == pluginName) return entry.make();
  return nullptr;
}

// Filled once from Table. The views point at string literals, so callers may keep them, and the
// returned reference, without copying.
const std::vector<std::string_view>& PluginNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const NamedRecord& entry : Table()) out.push_back(entry.name);
    return out;
  }();
  return names;
}

}  // namespace Adaptra
