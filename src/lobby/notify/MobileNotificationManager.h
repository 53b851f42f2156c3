#pragma once
// The game's wrapper of the local-notification service: initialisation with
// one default channel, scheduling, clearing, and two events for a
// notification that arrives while the app runs and for the one the app was
// opened from. Scheduling needs a successful initialisation (it answers 0
// otherwise); clearing always reaches the service. Main thread only; the
// events may be subscribed from any thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Adaptra {

struct MobileNotification {
  int id = 0;
  std::string title, message, channel, userData;
};

enum class MobileNotificationImportance : int { None = 0, Low = 2, Default = 3, High = 4 };

// Colour bytes: red, green, blue, alpha.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

class MobileNotificationManager {
 public:
  using NotificationReceivedCallback = std::function<void(const MobileNotification&)>;
  using NotificationRespondedCallback = std::function<void(int id, const std::string& userData)>;

  // Subscriptions answer a token for the matching Remove.
  static int AddNotificationReceived(NotificationReceivedCallback callback);
  static void RemoveNotificationReceived(int token);
  static int AddNotificationResponded(NotificationRespondedCallback callback);
  static void RemoveNotificationResponded(int token);

  // Does nothing while initialised or initialising; otherwise initialises the
  // service, creates the channel "default" and reports the opening
  // notification; then, with `clearFlag`, removes every shown and scheduled
  // notification (also when initialisation failed).
  static void Init(bool clearFlag);
  // Initialised: reports the opening notification again; otherwise Init.
  static void Refresh(bool clearFlag);
  static void RefreshData(bool refreshFlag);
  static void CreateChannel(const std::string& id, const std::string& name, const std::string& description,
                            MobileNotificationImportance importance, bool enableLights, bool vibration,
                            const std::vector<int64_t>& vibrationPattern, bool canBypassDnd);
  // Schedules notification `id` `delayMs` from now on `channel`; answers `id`,
  // or 0 (nothing scheduled) before a successful initialisation.
  static int SendNotification(int id, int64_t delayMs, const std::string& title, const std::string& message,
                              Color32 color, const std::string& userData, const std::string& largeIcon, bool repeats,
                              const std::string& channel, bool inForeground);
  static int GetLastRespondedNotificationId();
  static std::string GetLastRespondedNotificationData();
  static void CancelScheduledNotification(int id);
  static void ClearScheduledNotifications();
  static void ClearDisplayedNotifications();
  // Whether the user allows the app's notifications and the channel is on.
  static bool GetAuthorizationStatus(const std::string& channel);
  // The channel's settings page when notifications are allowed, else the
  // app's notification settings.
  static void OpenNotificationSettings(const std::string& channel);
  // Attachments are not offered on this platform: does nothing.
  static void AddAttachment(int id, const std::string& url);

  static bool Inited();
  // Forgets the state and every subscription (world reset, tests).
  static void Reset();
};

}  // namespace Adaptra
