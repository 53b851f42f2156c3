#pragma once
// The device's local-notification service as the game sees it. This build
// runs on a desktop without one, so the service keeps what is scheduled in
// memory (tests and tools read it back) and writes each change to the log;
// nothing is ever shown. A test may pose as a device: make initialisation
// fail, pretend the app was opened from a notification, or deliver one while
// the app runs. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Adaptra {

struct LocalNotificationChannel {
  std::string id, name, description;
  int importance = 3;
  bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = false;
  std::vector<int64_t> vibrationPattern;
  int lockScreenVisibility = 0;
};

struct LocalNotificationColor {
  float r = 0, g = 0, b = 0, a = 0;
};

// One scheduled notification, as the platform would keep it.
struct LocalNotification {
  int id = 0;
  std::string channel;
  std::string title, text, smallIcon, largeIcon, intentData;
  // Device clock (local Unix ms) when it fires, and the delay it was asked with.
  int64_t fireTimeMs = 0;
  int64_t delayMs = 0;
  // 0: fires once.
  int64_t repeatIntervalMs = 0;
  bool autoCancel = true, showTimestamp = true;
  LocalNotificationColor color;
};

class LocalNotificationService {
 public:
  static bool Initialize();
  static void RegisterChannel(const LocalNotificationChannel& channel);
  // Replaces a scheduled notification with the same id.
  static void Schedule(const LocalNotification& notification);
  static void Cancel(int id);
  static void CancelAll();
  static void ClearDisplayed();
  // The notification the app was opened or resumed from, if any.
  static std::optional<LocalNotification> LastOpenedFrom();
  // A registered channel that the user has not switched off.
  static bool IsChannelEnabled(const std::string& id);
  // Shows the system settings page of a channel.
  static void OpenChannelSettings(const std::string& id);
  // Heard when a notification arrives while the app runs.
  static void SetReceivedHandler(std::function<void(const LocalNotification&)> handler);

  // ---- inspection and device stand-ins (tests, tools) ----
  static const std::vector<LocalNotification>& Scheduled();
  static const std::vector<LocalNotificationChannel>& Channels();
  static int InitializeCalls();
  static int ClearDisplayedCalls();
  static void SetInitializeResult(bool ok);
  static void SetChannelEnabled(const std::string& id, bool enabled);
  // Channel settings pages opened, in order.
  static const std::vector<std::string>& OpenedChannelSettings();
  static void SetOpenedFrom(std::optional<LocalNotification> notification);
  // Delivers `notification` as if it arrived now.
  static void Deliver(const LocalNotification& notification);
  // Back to an empty service that initialises (also on a world reset).
  static void Reset();
};

}  // namespace Adaptra
