#include "storage/StorageCommon.h"

#include <charconv>
#include <string>

#include "engine/Application.h"
#include "sdk/EventManager.h"
#include "storage/StorageManager.h"

namespace CorvaneKit::Storage {
namespace {

std::shared_ptr<AttributionSource>& Source() {
  static std::shared_ptr<AttributionSource> source = std::make_shared<AttributionSource>();
  return source;
}

// Device facts, read from the engine.
bool IsHandheld() {
  auto p = engine::Application::Platform();
  return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

// The protocol's platform code of this build: PLATFORM_GOOGLE (3), the build
// this one stands in for, whatever machine it runs on.
int32_t PlatformCode() { return 3; }

std::string DeviceTypeText() { return IsHandheld() ? "Handheld" : "Desktop"; }

std::string DeviceModelText() { return engine::SystemInfo::DeviceModel(); }

std::string TotalMemoryText() { return std::to_string(engine::SystemInfo::SystemMemorySize()); }

// The native version code: the version text "major.minor.patch" packed as
// major * 10000 + minor * 100 + patch (missing or unreadable parts count 0).
std::string NativeVersionCodeText() {
  const std::string& text = engine::Application::Version();
  int64_t parts[3] = {0, 0, 0};
  const char* p = text.data();
  const char* end = p + text.size();
  for (int i = 0; i < 3 && p < end; ++i) {
    auto [next, ec] = std::from_chars(p, end, parts[i]);
    if (ec != std::errc()) break;
    p = next;
    if (p < end && *p == '.') ++p;
    else break;
  }
  return std::to_string(parts[0] * 10000 + parts[1] * 100 + parts[2]);
}

// Fills an empty text field with a value taken as it is (absent included).
void FillWhenEmpty(StringField& field, const std::optional<std::string>& value) {
  if (field.Get().empty()) field.Set(value);
}

}  // namespace

void AttributionSource::Set(std::shared_ptr<AttributionSource> source) {
  Source() = source ? std::move(source) : std::make_shared<AttributionSource>();
}

AttributionSource& AttributionSource::Current() { return *Source(); }

void StorageManager::UpdateStorageCommon() {
  StorageCommon& common = GetStorage<StorageCommon>();
  common.Platform = PlatformCode();

  AttributionSource& attribution = AttributionSource::Current();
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
  if (!common.NaviveVersion().empty() && common.NaviveVersion() != version) {
    std::string old = common.NaviveVersion();
    EventManager::Instance().Trigger<NativeVersionChanged>()->Data(old, version).Trigger();
    // The analytics event NATIVE_VERSION_CHANGED (old, new) is sent here once
    // the analytics manager exists.
  }
  common.NaviveVersion = version;
}

}  // namespace CorvaneKit::Storage
