#pragma once
// The account and device record, first root record of the save: account ids,
// device and attribution data (refreshed by the save manager), purchase and
// advert counters, language, and caches of segmentation and configuration data.
// JSON keys are the field names as the save format has them, misspellings
// included ("naviveVersion").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/Subject.h"
#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit {

// Raised by the device-data refresh when the app's native version code differs
// from the stored one.
class NativeVersionChanged : public Subject<NativeVersionChanged> {
 public:
  NativeVersionChanged& Data(std::string oldVersion, std::string newVersion) {
    OldVersion = std::move(oldVersion);
    NewVersion = std::move(newVersion);
    return *this;
  }
  std::string OldVersion;
  std::string NewVersion;
};

}  // namespace CorvaneKit

namespace CorvaneKit::Storage {

// A text field that reads as a fallback while empty (the stored value stays empty).
class FallbackStringField : public StringField {
 public:
  FallbackStringField(StorageBase* owner, const char* key, const char* whenEmpty)
      : StringField(owner, key), whenEmpty_(whenEmpty) {}
  const std::string& Get() const { return StringField::Get().empty() ? whenEmpty_ : StringField::Get(); }
  const std::string& operator()() const { return Get(); }
  using StringField::operator=;

 private:
  std::string whenEmpty_;
};

// Activity days.
class StorageActiveData : public StorageBase {
 public:
  Field<uint64_t> LastActiveTime{this, "lastActiveTime"};  // seconds since the epoch
  Field<uint32_t> TotalActiveDays{this, "totalActiveDays"};
  Field<uint32_t> ContinuousActiveDays{this, "continuousActiveDays"};
  Field<uint64_t> ActiveRevenueUSDCents{this, "activeRevenueUSDCents"};
};

// Install attribution.
class StorageMarketing : public StorageBase {
 public:
  StringField Tracker{this, "tracker"};
  StringField Network{this, "network"};
  StringField Campaign{this, "campaign"};
  StringField AdGroup{this, "adGroup"};
  StringField Creative{this, "creative"};
  StringField ClickLabel{this, "clickLabel"};
};

// Cache metadata of one configuration module.
class StorageConfigHub : public StorageBase {
 public:
  StringField Module{this, "module"};
  Field<int32_t> VersionIOS{this, "versionIOS"};
  Field<int32_t> VersionAndroid{this, "versionAndroid"};
  Field<int32_t> UserGroup{this, "userGroup"};
  Field<int64_t> CreateTime{this, "createTime"};  // milliseconds since the epoch
  Field<int64_t> Duration{this, "duration"};      // milliseconds; below 1: no expiry
};

class StorageCommon : public StorageBase {
 public:
  // Out of line: the members' templates are instantiated once, in the .cpp,
  // not in every file that makes a record.
  StorageCommon();
  ~StorageCommon() override;

  Field<uint64_t> PlayerId{this, "playerId", 0, Forces::Local};
  StringField DeviceId{this, "deviceId", {}, Forces::Local};
  StringField Email{this, "email", {}, Forces::Local};
  StringField FacebookId{this, "facebookId", {}, Forces::Local};
  StringField FacebookName{this, "facebookName"};
  StringField FacebookEmail{this, "facebookEmail"};
  StringField Name{this, "name"};
  Field<uint32_t> RevenueCount{this, "revenueCount", 0, Forces::Local};
  Field<uint64_t> RevenueUSDCents{this, "revenueUSDCents", 0, Forces::Local};
  Field<uint64_t> LastRevenueTime{this, "lastRevenueTime", 0, Forces::Local};  // ms since the epoch
  Field<uint64_t> InstalledAt{this, "installedAt"};                           // ms since the epoch
  Field<uint64_t> UpdatedAt{this, "updatedAt"};                               // last local save, ms
  StringField AdjustId{this, "adjustId", {}, Forces::Local};
  StringField Adid{this, "adid"};
  StringField Idfa{this, "idfa"};
  StringField Idfv{this, "idfv"};
  StringField Gaid{this, "gaid"};
  Field<int32_t> Platform{this, "platform"};
  StringField Locale{this, "locale"};
  FallbackStringField OrigLocale{this, "origLocale", "en"};
  StringField Country{this, "country"};
  StringField Region{this, "region"};
  StringField TimeZone{this, "timeZone"};
  StringField ResVersion{this, "resVersion"};
  StringField NaviveVersion{this, "naviveVersion"};  // native version code, decimal text
  StringField DeviceModel{this, "deviceModel"};
  StringField DeviceType{this, "deviceType"};
  StringField DeviceMemory{this, "deviceMemory"};  // megabytes, decimal text
  StringField InviteCode{this, "inviteCode"};
  StorageDictionary<std::string, std::string> Abtests{this, "abtests"};
  StringField FirebaseInstanceId{this, "firebaseInstanceId"};  // kept when a server copy is taken
  StringField AppleAccountId{this, "appleAccountId"};
  Field<int32_t> AdsPredictUserGroup{this, "adsPredictUserGroup"};
  Nested<StorageMarketing> Marketing{this, "marketing"};
  Field<bool> AdsUserGroupMarketingOverride{this, "adsUserGroupMarketingOverride"};
  Nested<StorageActiveData> ActiveData{this, "activeData"};
  Field<int64_t> AdCountResetTime{this, "adCountResetTime"};  // seconds since the epoch
  Field<int32_t> AdCountStageState{this, "adCountStageState"};
  Field<int32_t> AdRewardWatchedCount{this, "adRewardWatchedCount"};
  StorageDictionary<std::string, uint32_t> RemoteGroupIdDatas{this, "remoteGroupIdDatas"};
  StorageRecordDictionary<std::string, StorageConfigHub> ConfigHub{this, "configHub"};
  Field<int32_t> CampaignTypeCode{this, "campaignTypeCode"};
  // A change asks for an immediate local save and upload.
  StorageDictionary<std::string, std::string> Extensions{this, "extensions", true, true};
};

// The install attribution as the attribution plug-in reports it; a value may be absent.
struct InstallAttribution {
  std::optional<std::string> trackerName;
  std::optional<std::string> network;
  std::optional<std::string> campaign;
  std::optional<std::string> adgroup;
  std::optional<std::string> creative;
  std::optional<std::string> clickLabel;
};

// What the device-data refresh asks of the attribution plug-in. The plug-in
// layer registers its own; the default answers empty and takes nothing.
class AttributionSource {
 public:
  virtual ~AttributionSource() = default;
  virtual std::string GetTrackeeID() { return {}; }
  virtual std::string GetInviteCode() { return {}; }
  virtual std::string GetIdfa() { return {}; }
  virtual void SetSessionParameter(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void SetPushToken(const std::string& /*token*/) {}
  virtual std::optional<InstallAttribution> GetAdjustAttribution() { return std::nullopt; }

  // nullptr restores the default.
  static void Set(std::shared_ptr<AttributionSource> source);
  static AttributionSource& Current();
};

}  // namespace CorvaneKit::Storage
