/*
 * Imitates the notification service with a single State in memory, reached through S(). Scheduling
 * and channel calls edit its lists, the inspection calls read them back, and the setters prepare
 * what the game will see next. Deliver passes a notification straight to the one received handler.
 * No timer runs here, so the passing of a fire time changes nothing.
 */
#include "lobby/notify/LocalNotificationService.h"

#include <algorithm>
#include <utility>

#include "engine/EveryReset.h"
#include "sdk/DebugUtil.h"

namespace Adaptra {

namespace {

using CorvaneKit::DebugUtil;

// The member defaults are the service's starting condition, because Reset assigns a fresh State.
struct State {
  bool initializeResult = true;
  int initializeCalls = 0;
  int clearDisplayedCalls = 0;
  std::vector<LocalNotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
  std::optional<LocalNotification> openedFrom;
  // Switched-off ids are kept apart from the channels, so registering a channel again does not
  // switch it back on.
  std::vector<std::string> disabledChannels, openedChannelSettings;
  std::function<void(const LocalNotification&)> received;
};

State& S() {
  static State state;
  // A static is initialised once, so the reset hook is added on first use and not again; the comma
  // expression only supplies a value for the bool.
  static const bool resets [[maybe_unused]] = (engine::AddEveryResetHook([] { LocalNotificationService::Reset(); }), true);
  return state;
}

}  // namespace

// Failure is only reported, not remembered: the other calls work regardless, so the caller has to
// hold back after false.
bool LocalNotificationService::Initialize() {
  ++S().initializeCalls;
  DebugUtil::Log("[notify] initialise: {0}", S().initializeResult);
  return S().initializeResult;
}

void LocalNotificationService::RegisterChannel(const LocalNotificationChannel& channel) {
  auto& channels = S().channels;
  // Keeps one entry per id. Registering "a" when the list is a, b leaves b, a with the new
  // settings.
  std::erase_if(channels, [&](const LocalNotificationChannel& c) { return c.id == channel.id; });
  channels.push_back(channel);
  DebugUtil::Log("[notify] channel {0}", channel.id);
}

// An entry stays listed until it is cancelled, replaced or reset, even after its fire time.
void LocalNotificationService::Schedule(const LocalNotification& notification) {
  auto& scheduled = S().scheduled;
  std::erase_if(scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
  scheduled.push_back(notification);
  DebugUtil::Log("[notify] scheduled {0} in {1} ms on {2}: {3} / {4}", notification.id, notification.delayMs,
                 notification.channel, notification.title, notification.text);
}

void LocalNotificationService::Cancel(int id) {
  std::erase_if(S().scheduled, [&](const LocalNotification& n) { return n.id == id; });
  DebugUtil::Log("[notify] cancelled {0}", id);
}

void LocalNotificationService::CancelAll() {
  S().scheduled.clear();
  DebugUtil::Log("[notify] cancelled all");
}

void LocalNotificationService::ClearDisplayed() {
  ++S().clearDisplayedCalls;
  DebugUtil::Log("[notify] cleared the shown notifications");
}

std::optional<LocalNotification> LocalNotificationService::LastOpenedFrom() { return S().openedFrom; }

// An id that was never registered counts as disabled, even if it was never switched off.
bool LocalNotificationService::IsChannelEnabled(const std::string& id) {
  const auto& s = S();
  const bool registered = std::any_of(s.channels.begin(), s.channels.end(),
                                      [&](const LocalNotificationChannel& c) { return c.id == id; });
  return registered && std::find(s.disabledChannels.begin(), s.disabledChannels.end(), id) == s.disabledChannels.end();
}

void LocalNotificationService::OpenChannelSettings(const std::string& id) {
  S().openedChannelSettings.push_back(id);
  DebugUtil::Log("[notify] settings of channel {0}", id);
}

void LocalNotificationService::SetChannelEnabled(const std::string& id, bool enabled) {
  auto& disabled = S().disabledChannels;
  // Removing the id first keeps it in the list at most once, so switching off twice and on once
  // leaves the channel enabled.
  std::erase(disabled, id);
  if (!enabled) disabled.push_back(id);
}

const std::vector<std::string>& LocalNotificationService::OpenedChannelSettings() {
  return S().openedChannelSettings;
}

// There is one handler slot: a new handler replaces the old one, and an empty function stops
// delivery.
void LocalNotificationService::SetReceivedHandler(std::function<void(const LocalNotification&)> handler) {
  S().received = std::move(handler);
}

// These are references to the live lists, so their contents change with later calls.
const std::vector<LocalNotification>& LocalNotificationService::Scheduled() { return S().scheduled; }
const std::vector<LocalNotificationChannel>& LocalNotificationService::Channels() { return S().channels; }
int LocalNotificationService::InitializeCalls() { return S().initializeCalls; }
int LocalNotificationService::ClearDisplayedCalls() { return S().clearDisplayedCalls; }
void LocalNotificationService::SetInitializeResult(bool ok) { S().initializeResult = ok; }
void LocalNotificationService::SetOpenedFrom(std::optional<LocalNotification> notification) {
  S().openedFrom = std::move(notification);
}

// Leaves the scheduled list and the opened-from notification untouched; without a handler nothing
// happens.
void LocalNotificationService::Deliver(const LocalNotification& notification) {
  // Copied first: the handler may replace itself.
  auto handler = S().received;
  if (handler) handler(notification);
}

// Also drops the received handler, so deliveries reach nobody until one is set again.
void LocalNotificationService::Reset() {
  State& s = S();
  s = State{};
}

}  // namespace Adaptra
