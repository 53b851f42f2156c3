/*
 * Answers questions about the device, its system, the network and the app, and passes notification
 * requests to the Android activity. Most getters go through F(), which reads the engine's values
 * together on first use and keeps them until a world reset; references they return point into that
 * record and end with it. The device id store and the reachability source are replaceable
 * functions, with the engine as the fallback. Notification calls all pass through
 * CallActivityFunction, which does nothing on other platforms.
 */
#include "sdk/DeviceHelper.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <regex>

#include "engine/Application.h"
#include "engine/World.h"
#include "protocol/EnumText.h"
#include "sdk/DebugUtil.h"
#include "sdk/NativeBridge.h"

namespace CorvaneKit {
namespace {

// One snapshot of the device. The two version numbers are parsed from osName and can be
// overwritten later through the setters.
struct Facts {
  std::string osName, resolution, systemLanguage, appVersion, deviceModel, processorType;
  std::int32_t systemMemorySize = 0;
  std::int32_t mainOSVersion = 0, secondaryOSVersion = 0;
};

// A version piece as a number; 0 for a piece that is not one (the pattern lets
// "|" through) or does not fit.
std::int32_t VersionPiece(const std::string& piece) {
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // The end check matters: for 1|2 the parser reads 1 and stops at the bar, and the piece must
  // count as 0, not 1.
  return ec == std::errc() && end == piece.data() + piece.size() ? value : 0;
}

// On Android the number after API- counts, so a name containing API-33 gives main 33 and secondary
// 0. Elsewhere the first run of digits and dots counts: iOS 16.4.1 gives 16 and 4. With no match
// both stay 0.
void ParseOSVersion(Facts& f, bool android) {
  static const std::regex androidPattern(R"(API-([\d|\.]*))", std::regex::icase);
  static const std::regex otherPattern(R"([^\d]*([\d|\.]*))", std::regex::icase);
  std::smatch match;
  if (!std::regex_search(f.osName, match, android ? androidPattern : otherPattern)) return;
  std::vector<std::string> pieces;
  std::string group = match[1].str(), piece;
  // The added dot flushes the last piece. Empty pieces are skipped, so doubled dots do not shift
  // the secondary number.
  for (char c : group + '.') {
    if (c != '.') {
      piece += c;
    } else if (!piece.empty()) {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  f.mainOSVersion = pieces.size() > 0 ? VersionPiece(pieces[0]) : 0;
  f.secondaryOSVersion = pieces.size() > 1 ? VersionPiece(pieces[1]) : 0;
}

// Kept apart from F() so that the reset hook can empty the record without triggering a new
// capture.
std::optional<Facts>& Captured() {
  static std::optional<Facts> facts;
  return facts;
}

// Captured on first use; a world reset drops them so the next use reads the
// (possibly posed) device again.
Facts& F() {
  auto& facts = Captured();
  if (!facts) {
    // Filled as a local and moved in at the end, so an exception on the way leaves nothing half
    // captured and the next call starts over.
    Facts f;
    f.osName = engine::SystemInfo::OperatingSystem();
    f.resolution = std::to_string(engine::Screen::Width()) + " x " + std::to_string(engine::Screen::Height());
    f.systemLanguage = engine::Application::SystemLanguage();
    f.appVersion = engine::Application::Version();
    f.systemMemorySize = engine::SystemInfo::SystemMemorySize();
    f.deviceModel = engine::SystemInfo::DeviceModel();
    f.processorType = engine::SystemInfo::ProcessorType();
    // Needs osName, so it must come after that field is read.
    ParseOSVersion(f, engine::Application::Platform() == engine::RuntimePlatform::Android);
    facts = std::move(f);
    engine::World::AddResetHook([] { Captured().reset(); });
  }
  return *facts;
}

bool& PosedFullScreenIOS() {
  static bool posed = false;
  return posed;
}

// Empty until SetReachabilitySource is called; GetNetworkStatus then asks the engine.
DeviceHelper::ReachabilitySource& Reachability() {
  static DeviceHelper::ReachabilitySource source;
  return source;
}

DeviceHelper::DeviceIdStore& IdStore() {
  static DeviceHelper::DeviceIdStore store;
  return store;
}

}  // namespace

// The loader's answer has three cases. No value means the engine's identifier is returned and
// nothing is saved; an empty string means it is returned and also saved; other text is returned as
// it is. With no loader set, the first case applies.
std::string DeviceHelper::GetDeviceId() {
  const DeviceIdStore& kept = IdStore();
  std::optional<std::string> stored = kept.load ? kept.load() : std::nullopt;
  if (!stored) return engine::SystemInfo::DeviceUniqueIdentifier();
  if (!stored->empty()) return *stored;
  std::string id = engine::SystemInfo::DeviceUniqueIdentifier();
  if (kept.store) kept.store(id);
  return id;
}

void DeviceHelper::SetDeviceIdStore(DeviceIdStore store) { IdStore() = std::move(store); }

const std::string& DeviceHelper::GetAppVersion() { return F().appVersion; }
std::int64_t DeviceHelper::GetTotalMemory() { return F().systemMemorySize; }
const std::string& DeviceHelper::GetDeviceModel() { return F().deviceModel; }
// Region, country and language all come from the one captured system language.
const std::string& DeviceHelper::GetRegion() { return F().systemLanguage; }
const std::string& DeviceHelper::GetCountry() { return F().systemLanguage; }
const std::string& DeviceHelper::GetLanguage() { return F().systemLanguage; }
const std::string& DeviceHelper::GetOSName() { return F().osName; }
// This is the full system name; the parsed numbers come from s_mainOSVersion and
// s_secondaryOSVersion.
const std::string& DeviceHelper::GetOSVersion() { return F().osName; }
const std::string& DeviceHelper::GetCPU() { return F().processorType; }
const std::string& DeviceHelper::GetResolution() { return F().resolution; }
// Asked of the native bridge on each call, not taken from the captured facts.
std::string DeviceHelper::GetDeviceType() { return CorvaneNativeBridge::getDeviceType(); }

DeviceHelper::Platform DeviceHelper::GetPlatform() { return Network::API::Protocol::PLATFORM_GOOGLE; }

std::string DeviceHelper::GetPlatformString() { return Network::API::Protocol::EnumValueText(GetPlatform()); }

// Takes a plain int so that a replaced source and the engine's enum share one mapping. Values
// outside 0 to 2 become Unknown.
DeviceHelper::NetworkStatus DeviceHelper::ToNetworkStatus(int reachability) {
  switch (reachability) {
    case 0: return NetworkStatus::NoNetwork;
    case 1: return NetworkStatus::Cellular;
    case 2: return NetworkStatus::Wifi;
    default: return NetworkStatus::Unknown;
  }
}

void DeviceHelper::SetReachabilitySource(ReachabilitySource source) { Reachability() = std::move(source); }

DeviceHelper::NetworkStatus DeviceHelper::GetNetworkStatus() {
  const auto& source = Reachability();
  return ToNetworkStatus(source ? source() : static_cast<int>(engine::Application::InternetReachability()));
}

std::string DeviceHelper::GetUserAgent() {
  return std::string(kProductName) + "/" + GetPlatformString() + "/" + GetAppVersion();
}

std::uint64_t DeviceHelper::CurrentTimeMillis() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // Wall-clock time, which can jump when the system clock is set, so differences are not reliable
  // durations.
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string DeviceHelper::GetTimezone() {
  tzset();
  // Entry 0 is the zone's standard-time name, so the result does not switch with daylight saving.
  const char* name = tzname[0];
  return name && *name ? std::string(name) : std::string("UNKNOWN");
}

float DeviceHelper::GetScreenWHRate() {
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

// True up to and including a width-to-height ratio of 1.5: 2048 by 1536 (about 1.33) qualifies,
// 1920 by 1080 (about 1.78) does not. Portrait sizes are below 1 and qualify as well.
bool DeviceHelper::IsWideScreenDevice() { return GetScreenWHRate() <= 1.5f; }

bool DeviceHelper::IsFullScreenIOS() { return PosedFullScreenIOS(); }

void DeviceHelper::SetFullScreenIOSForTesting(bool fullScreen) {
  // The hook is added only when the flag goes from false to true, so repeated calls with true do
  // not pile up hooks.
  if (fullScreen && !PosedFullScreenIOS()) engine::World::AddResetHook([] { PosedFullScreenIOS() = false; });
  PosedFullScreenIOS() = fullScreen;
}

std::int32_t DeviceHelper::s_mainOSVersion() { return F().mainOSVersion; }
// F() captures the facts first if needed, then this overwrites the parsed number. The override is
// lost at a world reset, when the facts are read anew.
void DeviceHelper::SetMainOSVersion(std::int32_t version) { F().mainOSVersion = version; }
std::int32_t DeviceHelper::s_secondaryOSVersion() { return F().secondaryOSVersion; }
void DeviceHelper::SetSecondaryOSVersion(std::int32_t version) { F().secondaryOSVersion = version; }

void DeviceHelper::ScheduleLocalNotification(std::int32_t id, const std::string& title, const std::string& message,
                                             std::int32_t seconds, const std::string& /*sound*/) {
  // Arguments travel as text in this order, numbers included; the sound is not passed on.
  CallActivityFunction("ScheduleLocalNotification", {std::to_string(id), title, message, std::to_string(seconds)});
}

void DeviceHelper::CancelNotification(std::int32_t id) { CallActivityFunction("CancelNotification", {std::to_string(id)}); }

void DeviceHelper::CallActivityFunction(const std::string& methodName, const std::vector<std::string>& args) {
  if (engine::Application::Platform() != engine::RuntimePlatform::Android) return;
  try {
    std::vector<NativeValue> values(args.begin(), args.end());
    // A std::exception thrown here goes no further than the handler below, so callers get no sign
    // that the call failed.
    AndroidNative::CallActivity(methodName, std::move(values));
  } catch (const std::exception& e) {
    DebugUtil::LogWarning(e.what());
  }
}

}  // namespace CorvaneKit
