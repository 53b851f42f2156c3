#pragma once
// Facts about the device and the app: model, memory, processor, operating
// system, language, app version, screen; the persistent device id, the
// platform value, the network status, the user-agent text and the UTC
// millisecond clock.
//
// The facts are read from the engine once, on first use, and kept (a later
// change of language or resolution is not seen); a world reset drops them so
// tests can pose as another device. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/common.proto.h"

namespace CorvaneKit {

class DeviceHelper {
 public:
  using Platform = CorvaneKit::Network::API::Protocol::Platform;
  enum class NetworkStatus { Unknown = 0, NoNetwork = 1, Cellular = 2, Wifi = 3 };

  // The app's product name, first part of the user-agent text. The engine
  // carries no product name, so it is this build's constant.
  static constexpr const char* kProductName = "RestaurantRush";

  // The device id: the one in the save's common record; before the save is
  // loaded, the platform's unique identifier (not stored); while the record
  // has none, the platform's identifier, stored there first.
  static std::string GetDeviceId();

  // Where the device id is kept: the save's common record, which the save
  // manager registers with its records. `load` answers nothing while the
  // record is not loaded; unset, the id is never stored.
  struct DeviceIdStore {
    std::function<std::optional<std::string>()> load;
    std::function<void(const std::string&)> store;
  };
  static void SetDeviceIdStore(DeviceIdStore store);

  static const std::string& GetAppVersion();
  static std::int64_t GetTotalMemory();  // megabytes
  static const std::string& GetDeviceModel();
  static const std::string& GetRegion();    // the device language
  static const std::string& GetCountry();   // the device language
  static const std::string& GetLanguage();  // e.g. "English"
  static const std::string& GetOSName();
  static const std::string& GetOSVersion();  // the whole operating-system text
  static const std::string& GetCPU();
  static const std::string& GetResolution();  // "<width> x <height>"
  static std::string GetDeviceType();         // the native side's device type
  static Platform GetPlatform();              // Google on this build
  static std::string GetPlatformString();     // "Google"
  static NetworkStatus GetNetworkStatus();
  // Product name, "/", platform name, "/", app version ("RestaurantRush/Google/1.0.0").
  static std::string GetUserAgent();
  // Milliseconds since 1970-01-01 00:00 UTC.
  static std::uint64_t CurrentTimeMillis();
  // The standard name of the local time zone, "UNKNOWN" when there is none.
  static std::string GetTimezone();
  static std::string GetLocalIp() { return "0.0.0.0"; }
  static std::string GetSchemeParams() { return {}; }
  static bool IsNative() { return true; }
  static bool IsIOSOrAndroid() { return true; }
  // False on this build; a test may pose as a notched full-screen iPhone
  // (the pose ends with the next world reset).
  static bool IsFullScreenIOS();
  static void SetFullScreenIOSForTesting(bool fullScreen);
  static bool IsFullScreenIOS_Portrait() { return false; }
  // Width / height of the screen in pixels.
  static float GetScreenWHRate();
  static bool IsWideScreenDevice();  // GetScreenWHRate() <= 1.5

  // Operating-system version numbers parsed from the OS text at capture (on
  // Android the API level after "API-", secondary 0); 0 when not found.
  static std::int32_t s_mainOSVersion();
  static void SetMainOSVersion(std::int32_t version);
  static std::int32_t s_secondaryOSVersion();
  static void SetSecondaryOSVersion(std::int32_t version);

  // Local notifications through the current activity (Android only).
  static void ScheduleLocalNotification(std::int32_t id, const std::string& title, const std::string& message,
                                        std::int32_t seconds, const std::string& sound);
  static void CancelNotification(std::int32_t id);
  // Calls `methodName` of the current activity with `args`; a failure is
  // written as a warning and the caller goes on. Nothing happens off Android.
  static void CallActivityFunction(const std::string& methodName, const std::vector<std::string>& args);

  // Reachability as the request layer last read it: 0 none, 1 carrier data,
  // 2 local network. The request layer registers its reading; until it does
  // (or after nullptr), the engine's current reachability is read.
  using ReachabilitySource = std::function<int()>;
  static void SetReachabilitySource(ReachabilitySource source);
  // 0 gives NoNetwork, 1 Cellular, 2 Wifi, anything else Unknown.
  static NetworkStatus ToNetworkStatus(int reachability);
};

}  // namespace CorvaneKit
