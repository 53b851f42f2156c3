#pragma once
// The analytics manager: every analytics event of the game and the SDK passes
// through it. It wraps each payload message into an envelope (payload type
// name and serialised bytes), keeps the envelopes in one first-in-first-out
// queue of at most 4096 (the oldest go first), and every 16 s of game time
// takes up to 128 of them as one upload, filling each envelope's common block
// (player, device, versions, groups, sequence number) at that moment. A
// failed upload is retried after 2, 4, 8, 16 and 32 s and then dropped; while
// offline it waits without using up retries.
//
// It also keeps the session clock (a session event when play resumes after
// 30 min or after 6 h of play), backs the pending queue up to the preferences
// ("local_bi") and restores it when it starts, and forwards game events to the
// outside tracking services through the outside-tracking table.
//
// Enqueueing may happen on any thread (the queue has one lock); batches,
// uploads, sessions and callbacks run on the main thread. The common block
// never carries the account's tokens or any password.
#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/OutsideTracker.h"
#include "engine/Routine.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"

namespace CorvaneKit {

// One row of the outside-tracking table.
struct ThirdPartyTrackingConfig {
  std::string eventName;  // the name it was registered for (lookups use the table key)
  bool enableAdjust = false;
  bool enableFirebase = false;
  bool enableFacebook = false;
  std::string adjustEventToken;  // the attribution service needs it not empty
  std::string ToString() const;
};

class BIManager {
 public:
  using Message = google::protobuf::Message;
  using BiEvent = Network::API::Protocol::BiEvent;
  using BiEventCommon = Network::API::Protocol::BiEventCommon;
  using CSendEvents = Network::API::Protocol::CSendEvents;
  using ProtoMapFieldFillerFunc = std::function<void(google::protobuf::Map<std::string, std::string>&)>;

  static constexpr int BATCH_SIZE = 128;
  static constexpr int MAX_QUEUE_SIZE = 4096;
  static constexpr const char* LOCAL_BI_LOG_KEY = "local_bi";
  static constexpr float LOCAL_BACKUP_INTERVAL = 2.0f;
  static constexpr float EVENT_SENT_INTERVAL = 16.0f;
  static constexpr const char* SESSION_STATE_KEY = "session_state";
  static constexpr std::int64_t SESSION_CHECK_INTERVAL = 30;          // seconds
  static constexpr std::int64_t SESSION_INTERVAL = 1'800'000;         // ms of idle that end a session
  static constexpr std::int64_t MAX_SESSION_LENGTH = 21'600'000;      // ms of play that end a session
  static constexpr int SEND_MAX_RETRY = 5;
  static constexpr std::uint64_t ERROR_EVENT_SLIDE_WINDOW_SIZE = 10'000;  // ms
  static constexpr std::uint64_t ERROR_EVENT_MAX_COUNT_IN_WINDOW = 10;

  // The session clock, stored as {"sessionStartTime":..,"lastTickTime":..}.
  struct SessionState {
    std::uint64_t sessionStartTime = 0;  // ms since 1970, device clock
    std::uint64_t lastTickTime = 0;

    // The session check at the device time / at `now`: reports the session
    // that ended (idle more than 30 min, or longer than 6 h), then saves.
    void Tick();
    void Tick(std::uint64_t now);
    void Save() const;
    // Reads the stored state; a missing key leaves it, an unreadable one is
    // logged and leaves it as it was.
    void Load();
    void Init();  // Load, then Tick
    std::string ToJson() const;
  };

  // What the common block reads of the configuration side. Until it registers
  // its own, no player is a test target and no user groups are reported.
  struct CommonBlockSources {
    std::function<bool()> isTargetPlayer;                          // ChangeableConfig.IsTargetPlayer
    std::function<std::string()> getGroups;                        // ChangeableConfig.GetGroups
    std::function<std::map<std::string, std::string>()> statusInfo;  // ConfigHubManager.GetStatusInfo
  };
  // Kept across world resets; empty members fall back to the defaults.
  static void SetCommonBlockSources(CommonBlockSources sources);

  // Where forwarded events go; nullptr restores the process's recording
  // default. Kept across world resets.
  static void SetOutsideTracker(std::shared_ptr<IOutsideTracker> tracker);
  static std::shared_ptr<IOutsideTracker> OutsideTracker();

  // Created on first use (from any thread); a world reset drops it.
  static BIManager& Instance();

  // ---- Sending ----

  // Enqueues the message's envelope (type name, bytes taken now), then offers
  // it to the outside tracking.
  void SendEvent(const Message& specificMsg);
  void SendEvent(const std::string& payloadType, ByteView payload);
  void SendEvent(const std::string& payloadType, std::string_view payload);  // the text's UTF-8 bytes

  // Wraps one common payload into a BiEventCommon and sends it.
  void SendCommonEvent(const BiEventCommon::SessionEvent& message);
  void SendCommonEvent(const BiEventCommon::IapDetail& message);
  void SendCommonEvent(const BiEventCommon::ErrorEvent& message);
  void SendCommonEvent(const BiEventCommon::DebugEvent& message);
  void SendCommonEvent(const BiEventCommon::CommonGameEvent& message);
  void SendCommonEvent(const BiEventCommon::CommonOpsEvent& message);
  void SendCommonEvent(const BiEventCommon::CommonMonetizationAdEvent& message);
  void SendCommonEvent(const BiEventCommon::CommonMonetizationIAPEvent& message);

  // At most 11 error events pass per fixed 10-second slot of the device clock.
  void SendErrorEvent(const BiEventCommon::ErrorEvent& errorEvent);
  // One error event per level of the exception and up to four nested ones
  // (callers pass depth 0); nothing for the upload request itself.
  void SendException(const std::exception& e, int depth, std::string_view protocol);

  void SendCommonGameEvent(BiEventCommon::CommonGameEventType commonGameEventType,
                           const std::vector<std::string>& args = {});
  void SendCommonOpsEvent(const std::string& eventType, const std::string& eventId,
                          BiEventCommon::CommonOpsEventAction eventAction, const std::vector<std::string>& args = {});
  void SendCommonMonetizationAdEvent(BiEventCommon::CommonMonetizationAdEventType eventType,
                                     const std::string& placement,
                                     BiEventCommon::CommonMonetizationAdEventFailedReason reason,
                                     const std::vector<std::string>& args = {});
  void SendCommonMonetizationAdEvent(BiEventCommon::CommonMonetizationAdEventType eventType,
                                     BiEventCommon::CommonMonetizationAdEventPlacement placement,
                                     BiEventCommon::CommonMonetizationAdEventFailedReason reason,
                                     const std::vector<std::string>& args = {});
  void SendCommonMonetizationIAPEvent(BiEventCommon::CommonMonetizationIAPEventType eventType,
                                      const std::string& placement,
                                      BiEventCommon::CommonMonetizationIAPEventFailedReason reason,
                                      const std::string& productId, const std::string& transactionId,
                                      const std::vector<std::string>& args = {});
  void SendDebugEvent(const std::map<std::string, std::string>& infos);

  // Whether the player has agreed that analytics leave the device. While the
  // answer is no, events stay queued on the device (and in its backup) and no
  // batch is taken; the first frame after the answer turns yes that is due
  // for a batch takes one. Without an answer set, batches go. Main thread.
  void SetUploadConsent(std::function<bool()> consent) { uploadConsent = std::move(consent); }
  bool UploadConsented() const { return !uploadConsent || uploadConsent(); }

  // User groups reported instead of the configuration hub's from now on.
  void SetUserGroupDic(std::map<std::string, std::string> userGroup);
  // An empty filler leaves the one set before.
  void SetCommonExtraFiller(ProtoMapFieldFillerFunc filler);

  // ---- Frame and application notices (registered when the manager starts) ----

  void Update(float delta);
  void OnApplicationFocus(bool focus);
  void OnApplicationPause(bool pause);

  // ---- Local backup ----

  // Writes the pending queue to "local_bi" (deletes the key when it is empty).
  void SaveToLocal();
  void LocalBackupImmediately();
  // Appends the stored backup to the queue and deletes the key; an unreadable
  // backup is logged and dropped.
  void LoadFromLocal();

  // ---- Outside tracking ----

  // Files a row under the name without "_" and in lower case; false (and
  // nothing changed) when that key is taken. The configuration side fills the
  // table at start-up through this.
  bool AddThirdPartyTrackingConfig(const std::string& gameEvent, ThirdPartyTrackingConfig config);
  std::optional<ThirdPartyTrackingConfig> GetThirdPartyTrackingConfig(const std::string& gameEvent) const;
  void onThirdPartyTracking(const std::string& gameEventType);
  void ThirdPartyTrack(const std::string& eventName, const std::optional<TrackParameters>& parameters);
  // Forwards a lifetime-revenue milestone (cents) within `day` days of install.
  void TrackIAPLTV(const std::string& eventName, std::uint64_t revenue, std::uint64_t threshold, std::uint32_t day);

  // ---- State ----

  SessionState& GetSessionState() { return sessionState; }
  std::size_t QueuedEventCount() const;

 private:
  BIManager() = default;
  // Registrations with the frame services and the start-up restore; main thread.
  void Start();
  void StartupRestore();

  template <class FillPayload>
  void Enqueue(const std::string& payloadType, FillPayload&& fillPayload);
  void onSendEvent(const Message& message);
  void SendCommonPayload(const Message& payload);
  void TakeBatch();
  std::optional<BiEvent::Common> getCommon();
  engine::Routine sendEventsWithRetry(std::shared_ptr<CSendEvents> batch, int retryCount);
  void StartRetry(std::shared_ptr<CSendEvents> batch, int retryCount);

  static std::atomic<BIManager*> instance;
  static std::mutex syslock;

  std::deque<BiEvent> eventQueue;
  mutable std::mutex queueLock;  // guards eventQueue and the changes of eventQueueDirty
  // Written under the lock, read without it by the frame step's check.
  std::atomic<bool> eventQueueDirty{false};

  float sessionTimer = 0;
  float localBackupTimer = 0;
  std::uint64_t sequence = 0;
  float eventSendTimer = 0;
  std::function<bool()> uploadConsent;
  SessionState sessionState;
  mutable std::mutex tableLock;
  std::map<std::string, ThirdPartyTrackingConfig> thirdPartyTrackingConfigs;
  std::optional<std::map<std::string, std::string>> userGroupDic;
  ProtoMapFieldFillerFunc extraCommonFiller;
  std::atomic<std::uint64_t> errorEventSlidingWindow{0};
  std::atomic<std::uint64_t> errorEventCountInWindow{0};
};

}  // namespace CorvaneKit
