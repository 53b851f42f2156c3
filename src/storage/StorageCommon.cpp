/*
 * Keeps the account and device record of the save current and holds the attribution source that
 * supplies part of it. A refresh takes the record from the save manager, pulls ids and install
 * data from the current source, and pushes the player id and push token back to it. Device facts
 * then fill gaps, and the native version is compared with the stored one before replacing it.
 * Writes go through the field setters, so a refresh that finds nothing new raises no save version.
 */
#include "storage/StorageCommon.h"

#include "sdk/DeviceHelper.h"
#include "sdk/NativeBridge.h"

#include <charconv>
#include <string>

#include "engine/Seam.h"
#include "net/AnalyticsLink.h"
#include "sdk/EventManager.h"
#include "storage/StorageManager.h"

namespace CorvaneKit::Storage {

StorageCommon::StorageCommon() = default;
StorageCommon::~StorageCommon() = default;
namespace {

// Never holds null: it starts with a default source, and Set swaps null for a new default.
std::shared_ptr<AttributionSource>& Source() {
  static std::shared_ptr<AttributionSource> source = std::make_shared<AttributionSource>();
  return source;
}
// Kept apart from the pointer, which is non-null even when only the default answers.
bool gAttributionConnected = false;

// Device facts come from the SDK's device helper and the native bridge, the
// same source the transport and analytics read.
int32_t PlatformCode() { return static_cast<int32_t>(DeviceHelper::GetPlatform()); }
std::string DeviceTypeText() { return DeviceHelper::GetDeviceType(); }
std::string DeviceModelText() { return DeviceHelper::GetDeviceModel(); }
std::string TotalMemoryText() { return std::to_string(DeviceHelper::GetTotalMemory()); }
// The version code the native side reported at start-up, as the request
// headers and analytics give it.
std::string NativeVersionCodeText() { return std::to_string(CorvaneNativeBridge::GetVersionCode()); }

// Fills an empty text field with a value taken as it is (absent included).
void FillWhenEmpty(StringField& field, const std::optional<std::string>& value) {
  // Get reads an absent text as "", so null and "" are both filled, while earlier attribution
  // stays.
  if (field.Get().empty()) field.Set(value);
}

}  // namespace

void AttributionSource::Set(std::shared_ptr<AttributionSource> source) {
  // Must precede the next line, which moves from source and leaves it null.
  gAttributionConnected = source != nullptr;
  Source() = source ? std::move(source) : std::make_shared<AttributionSource>();
}

AttributionSource& AttributionSource::Current() {
  if (!gAttributionConnected)
    engine::WarnSeamUnfilled("AttributionSource.Set", "no attribution ids, install attribution or push token");
  return *Source();
}

void StorageManager::UpdateStorageCommon() {
  StorageCommon& common = GetStorage<StorageCommon>();
  common.Platform = PlatformCode();

  AttributionSource& attribution = AttributionSource::Current();
  // An empty answer is not stored, so the next refresh asks again.
  if (common.AdjustId().empty())
    if (std::string id = attribution.GetTrackeeID(); !id.empty()) common.AdjustId = id;
  if (common.InviteCode().empty())
    if (std::string code = attribution.GetInviteCode(); !code.empty()) common.InviteCode = code;
  if (common.Idfa().empty())
    if (std::string idfa = attribution.GetIdfa(); !idfa.empty()) common.Idfa = idfa;
  if (common.PlayerId() != 0) attribution.SetSessionParameter("playerId", std::to_string(common.PlayerId()));
  if (!common.FirebaseInstanceId().empty()) attribution.SetPushToken(common.FirebaseInstanceId());
  if (auto install = attribution.GetAdjustAttribution()) {
    StorageMarketing& m = common.Marketing.Get();
    FillWhenEmpty(m.Tracker, install->trackerName);
    FillWhenEmpty(m.Network, install->network);
    FillWhenEmpty(m.Campaign, install->campaign);
    FillWhenEmpty(m.AdGroup, install->adgroup);
    FillWhenEmpty(m.Creative, install->creative);
    FillWhenEmpty(m.ClickLabel, install->clickLabel);
  }

  if (common.DeviceType().empty()) common.DeviceType = DeviceTypeText();
  if (common.DeviceModel().empty()) common.DeviceModel = DeviceModelText();
  if (common.DeviceMemory().empty()) common.DeviceMemory = TotalMemoryText();

  std::string version = NativeVersionCodeText();
  // An empty stored version means nothing to compare, so no event. With "120" stored and 121
  // reported, handlers get ("120", "121").
  if (!common.NaviveVersion().empty() && common.NaviveVersion() != version) {
    std::string old = common.NaviveVersion();
    EventManager::Instance().Trigger<NativeVersionChanged>()->Data(old, version).Trigger();
    Network::API::AnalyticsLink::SendCommonGameEvent(
        Network::API::Protocol::BiEventCommon::COMMON_GAME_EVENT_TYPE_NATIVE_VERSION_CHANGED, {old, version});
  }
  // Stored last, so handlers still find the old version in the record.
  common.NaviveVersion = version;
}

}  // namespace CorvaneKit::Storage
