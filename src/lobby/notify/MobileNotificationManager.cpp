/*
 * Gives the game one interface for scheduling notifications and hearing about them, on top of
 * LocalNotificationService. Init has to succeed first: it starts the service, registers the
 * default channel, reports the notification that opened the app and connects OnReceived.
 * Subscribers sit in two lists, one for notifications arriving while the app runs and one for the
 * notification it was opened from. RefreshData serves the second list and keeps the last opening
 * notification, which the GetLastResponded calls fall back on.
 */
#include "lobby/notify/MobileNotificationManager.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "config/CommonUtilsTime.h"
#include "engine/EveryReset.h"
#include "lobby/notify/LocalNotificationService.h"
#include "sdk/DebugUtil.h"
#include "sdk/NativeBridge.h"

namespace Adaptra {

namespace {

using CorvaneKit::DebugUtil;

constexpr const char* kSmallIcon = "notify_icon_small";

struct State {
  bool inited = false;
  // Makes a nested Init call return at once while the service is starting.
  bool initing = false;
  // Keeps the last opening notification available after the service stops reporting one.
  std::optional<LocalNotification> lastNotificationData;
};

// Subscribers are held under a lock so that subscribing from another thread
// never loses a handler; they are called from a copy, outside the lock.
template <class F>
class Handlers {
 public:
  // Tokens start at 1 and keep rising, even across Clear, so an old token cannot remove a newer
  // handler. The map is sorted by token, so handlers run in the order they subscribed.
  int Add(F f) {
    std::lock_guard lock(mutex_);
    handlers_.emplace(++next_, std::move(f));
    return next_;
  }
  void Remove(int token) {
    std::lock_guard lock(mutex_);
    handlers_.erase(token);
  }
  // A handler removed during a round is still in that round's copy and may be called once more.
  std::map<int, F> Snapshot() const {
    std::lock_guard lock(mutex_);
    return handlers_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::map<int, F> handlers_;
  int next_ = 0;
};

Handlers<MobileNotificationManager::NotificationReceivedCallback>& Received() {
  static Handlers<MobileNotificationManager::NotificationReceivedCallback> handlers;
  return handlers;
}
Handlers<MobileNotificationManager::NotificationRespondedCallback>& Responded() {
  static Handlers<MobileNotificationManager::NotificationRespondedCallback> handlers;
  return handlers;
}

State& S() {
  static State state;
  static const bool resets [[maybe_unused]] = (engine::AddEveryResetHook([] { MobileNotificationManager::Reset(); }), true);
  return state;
}

// The notification the app was opened from: the service's current one, else
// the one kept from an earlier refresh.
std::optional<LocalNotification> Opening() {
  if (auto current = LocalNotificationService::LastOpenedFrom()) return current;
  return S().lastNotificationData;
}

void OnReceived(const LocalNotification& n) {
  auto handlers = Received().Snapshot();
  if (handlers.empty()) return;
  // Filled by position, so the order must follow the fields of MobileNotification; the channel
  // comes after the text here, while LocalNotification has it before the title. The intentData is
  // the userData given to SendNotification.
  MobileNotification notification{n.id, n.title, n.text, n.channel, n.intentData};
  for (auto& [token, handler] : handlers) handler(notification);
}

}  // namespace

int MobileNotificationManager::AddNotificationReceived(NotificationReceivedCallback callback) {
  return Received().Add(std::move(callback));
}
void MobileNotificationManager::RemoveNotificationReceived(int token) { Received().Remove(token); }
int MobileNotificationManager::AddNotificationResponded(NotificationRespondedCallback callback) {
  return Responded().Add(std::move(callback));
}
void MobileNotificationManager::RemoveNotificationResponded(int token) { Responded().Remove(token); }

void MobileNotificationManager::Init(bool clearFlag) {
  State& s = S();
  // Only a successful start sets inited, so a failed one can be tried again. Once started, a
  // further call does nothing, not even the clearing.
  if (s.inited || s.initing) return;
  s.initing = true;
  // Must be set before the default channel is created, because CreateChannel returns early while
  // inited is false.
  s.inited = LocalNotificationService::Initialize();
  if (s.inited) {
    CreateChannel("default", "Default", "Default channel", MobileNotificationImportance::Default, true, true, {},
                  false);
    RefreshData(false);
    LocalNotificationService::SetReceivedHandler(&OnReceived);
  } else {
    DebugUtil::LogWarning("[notify] the local-notification service did not start");
  }
  s.initing = false;
  // Runs after a failed start too, and only after RefreshData has noted the opening notification.
  if (clearFlag) {
    ClearDisplayedNotifications();
    ClearScheduledNotifications();
  }
}

// The flag matters only if this call has to do the first start; a running service is refreshed
// without clearing anything.
void MobileNotificationManager::Refresh(bool clearFlag) {
  if (S().inited) RefreshData(false);
  else Init(clearFlag);
}

// With false, handlers are called only if the service reports an opening notification. With true
// they are called anyway, with the kept notification or with 0 and an empty text. While the
// service goes on reporting the same one, each refresh announces it again, so handlers must cope
// with repeats.
void MobileNotificationManager::RefreshData(bool refreshFlag) {
  auto opening = LocalNotificationService::LastOpenedFrom();
  if (opening) S().lastNotificationData = std::move(opening);
  else if (!refreshFlag) return;
  auto handlers = Responded().Snapshot();
  if (handlers.empty()) return;
  // Read once before the loop, so that each handler gets the same values even if one of them
  // triggers a refresh or a reset.
  const int id = GetLastRespondedNotificationId();
  const std::string data = GetLastRespondedNotificationData();
  for (auto& [token, handler] : handlers) handler(id, data);
}

void MobileNotificationManager::CreateChannel(const std::string& id, const std::string& name,
                                              const std::string& description, MobileNotificationImportance importance,
                                              bool enableLights, bool vibration,
                                              const std::vector<int64_t>& vibrationPattern, bool canBypassDnd) {
  // A channel requested before a successful Init is dropped, not queued, so the caller must create
  // it again afterwards.
  if (!S().inited) return;
  LocalNotificationChannel channel;
  channel.id = id;
  channel.name = name;
  channel.description = description;
  channel.importance = static_cast<int>(importance);
  channel.canBypassDnd = canBypassDnd;
  channel.canShowBadge = false;
  channel.enableLights = enableLights;
  channel.enableVibration = vibration;
  channel.vibrationPattern = vibrationPattern;
  channel.lockScreenVisibility = 0;
  LocalNotificationService::RegisterChannel(channel);
}

int MobileNotificationManager::SendNotification(int id, int64_t delayMs, const std::string& title,
                                                const std::string& message, Color32 color,
                                                const std::string& userData, const std::string& largeIcon,
                                                bool repeats, const std::string& channel, bool inForeground) {
  (void)inForeground;  // has no effect on this platform
  // 0 means nothing was scheduled, so a notification sent with id 0 cannot be told from a failure
  // by the result.
  if (!S().inited) return 0;
  LocalNotification n;
  n.id = id;
  n.channel = channel;
  n.title = title;
  n.text = message;
  n.smallIcon = kSmallIcon;
  n.largeIcon = largeIcon;
  n.intentData = userData;
  n.delayMs = delayMs;
  // A delay of 60,000 asked for at time 1,000,000 fires at 1,060,000.
  n.fireTimeMs = CommonUtils::GetTimeStamp() + delayMs;
  // The first delay doubles as the interval: 86,400,000 ms with repeats set means once a day. A
  // repeating notification with delay 0 gets interval 0, which means it fires once.
  n.repeatIntervalMs = repeats ? delayMs : 0;
  n.autoCancel = true;
  n.showTimestamp = true;
  // Scales each channel from 0..255 to 0..1, so 255 becomes 1 and 51 becomes 0.2; the float
  // divisor avoids integer division.
  n.color = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
  LocalNotificationService::Schedule(n);
  return id;
}

int MobileNotificationManager::GetLastRespondedNotificationId() {
  auto opening = Opening();
  return opening ? opening->id : 0;
}

// Empty both when there is no opening notification and when it carries no data; the id helps to
// tell the two apart.
std::string MobileNotificationManager::GetLastRespondedNotificationData() {
  auto opening = Opening();
  return opening ? opening->intentData : std::string();
}

void MobileNotificationManager::CancelScheduledNotification(int id) { LocalNotificationService::Cancel(id); }

// Notifications must be allowed for the app as a whole and for the channel. A channel that is not
// registered gives false, which includes "default" before Init.
bool MobileNotificationManager::GetAuthorizationStatus(const std::string& channel) {
  if (!CorvaneKit::CorvaneNativeBridge::IsUserNotificationEnabled()) return false;
  return LocalNotificationService::IsChannelEnabled(channel);
}

void MobileNotificationManager::OpenNotificationSettings(const std::string& channel) {
  // A channel's page is opened only while the app as a whole may notify; otherwise the general
  // setting comes first, since it overrules the channels in GetAuthorizationStatus.
  if (CorvaneKit::CorvaneNativeBridge::IsUserNotificationEnabled()) LocalNotificationService::OpenChannelSettings(channel);
  else CorvaneKit::CorvaneNativeBridge::OpenNotifycationSetting();
}

void MobileNotificationManager::AddAttachment(int, const std::string&) {}

void MobileNotificationManager::ClearScheduledNotifications() { LocalNotificationService::CancelAll(); }
void MobileNotificationManager::ClearDisplayedNotifications() { LocalNotificationService::ClearDisplayed(); }

bool MobileNotificationManager::Inited() { return S().inited; }

// Returns to the state before Init and forgets all subscribers, so they have to subscribe again
// and Init has to run again. The handler lists live outside State and are therefore cleared
// separately.
void MobileNotificationManager::Reset() {
  S() = State{};
  Received().Clear();
  Responded().Clear();
}

}  // namespace Adaptra
