// The analytics manager's queue, batches, uploads, common block and senders.
// Sessions, the local backup and outside tracking are in BIManagerLocal.cpp.
#include "analytics/BIManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "analytics/GameTrackingTable.h"
#include "engine/MainThreadStart.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "net/AccountLink.h"
#include "net/AnalyticsLink.h"
#include "protocol/EnumText.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "sdk/ManagerBehaviour.h"
#include "sdk/NativeBridge.h"
#include "sdk/TimerManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace CorvaneKit {

using Network::API::APIManager;
using Storage::StorageCommon;
using Storage::StorageManager;
namespace Protocol = Network::API::Protocol;
using Protocol::BiEvent;
using Protocol::BiEventCommon;
using Protocol::CSendEvents;

namespace {

// The transport and the save report through these. Filled as this unit
// loads, so their first report starts the manager as a direct call would.
[[maybe_unused]] const bool kAnalyticsLinkFilled = [] {
  // The hooks look the manager up on each call instead of holding a pointer. After a world reset
  // has deleted the manager, the next report therefore creates a new one.
  Network::API::AnalyticsLink::SetHooks({
      .sendCommonGameEvent =
          [](BiEventCommon::CommonGameEventType type, const std::vector<std::string>& args) {
            BIManager::Instance().SendCommonGameEvent(type, args);
          },
      .sendException =
          [](const std::exception& error, std::string_view where) {
            BIManager::Instance().SendException(error, 0, where);
          },
  });
  return true;
}();

struct SourcesSlot {
  std::mutex lock;
  BIManager::CommonBlockSources sources;
};
// A function-local static is built on first use, so sources can be set while other units are still
// loading and before any manager exists.
SourcesSlot& Sources() {
  static SourcesSlot slot;
  return slot;
}

bool IsTargetPlayer() {
  std::function<bool()> source;
  {
    std::lock_guard guard(Sources().lock);
    // The function is copied under the lock and called after it is released. The mutex is not
    // recursive, so a source that itself called SetCommonBlockSources would deadlock if it ran
    // inside the lock. The two getters below follow the same pattern.
    source = Sources().sources.isTargetPlayer;
  }
  if (source) return source();
  engine::WarnSeamUnfilled("BIManager.SetCommonBlockSources (isTargetPlayer)", "no player is a test target");
  return false;
}
std::string GetGroups() {
  std::function<std::string()> source;
  {
    std::lock_guard guard(Sources().lock);
    source = Sources().sources.getGroups;
  }
  if (source) return source();
  engine::WarnSeamUnfilled("BIManager.SetCommonBlockSources (getGroups)", "no test groups are reported");
  return std::string();
}
// getCommon asks this only while no dictionary has been given through SetUserGroupDic.
std::map<std::string, std::string> StatusInfo() {
  std::function<std::map<std::string, std::string>()> source;
  {
    std::lock_guard guard(Sources().lock);
    source = Sources().sources.statusInfo;
  }
  if (source) return source();
  engine::WarnSeamUnfilled("BIManager.SetCommonBlockSources (statusInfo)", "no user groups are reported");
  return std::map<std::string, std::string>();
}

// The full type name of an exception's dynamic type ("std::runtime_error");
// the wrapper that std::throw_with_nested adds is looked through.
std::string ExceptionTypeName(const std::exception& e) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it is released with free below, which also
  // accepts the null left by a failure. On failure the raw type name is used.
  char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(e).name();
  std::free(demangled);
  constexpr std::string_view wrapper = "std::_Nested_exception<";
  // "std::_Nested_exception<std::runtime_error>" has 42 characters; dropping the 23 of the prefix
  // and the closing bracket leaves the 18 of "std::runtime_error".
  if (name.starts_with(wrapper) && name.ends_with('>')) name = name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
  return name;
}

// The local zone's standard offset from UTC in hours, shortest text ("8", "-5", "5.5").
std::string StandardOffsetHours() {
  // tzset fills the global timezone, which counts seconds west of UTC, hence the minus sign. A
  // zone at UTC+5:30 holds -19800, which becomes 5.5. Daylight saving is not included in that
  // value.
  tzset();
  const double hours = -static_cast<double>(::timezone) / 3600.0;
  // Zero needs its own case: negating 0.0 gives negative zero, which to_chars would write as "-0".
  if (hours == 0) return "0";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, hours);
  // to_chars writes no terminator, so the string is built from the range it returns.
  return std::string(text, result.ptr);
}

const char* NetworkTypeName(DeviceHelper::NetworkStatus status) {
  switch (status) {
    case DeviceHelper::NetworkStatus::NoNetwork: return "NoNetwork";
    case DeviceHelper::NetworkStatus::Cellular: return "Cellular";
    case DeviceHelper::NetworkStatus::Wifi: return "Wifi";
    default: return "Unknown";
  }
}

// HasInstance is asked first so that a mere readiness check does not create the save manager.
// NetworkReady does the same for the API manager.
bool SaveInited() { return StorageManager::HasInstance() && StorageManager::Instance()->Inited(); }

bool NetworkReady() {
  if (!APIManager::HasInstance()) return false;
  APIManager* api = APIManager::Instance();
  return api->HasNetwork() && api->Inited();
}

// The account record, when the save manager holds one.
StorageCommon* AccountRecord() {
  if (!SaveInited()) return nullptr;
  try {
    return &StorageManager::Instance()->GetStorage<StorageCommon>();
  } catch (const std::out_of_range&) {
    // The storage lookup throws when there is no such record. Callers get null instead and treat
    // it as "not ready yet".
    return nullptr;
  }
}

void CopyParams(const std::vector<std::string>& args, google::protobuf::RepeatedPtrField<std::string>* params) {
  for (const std::string& arg : args) params->Add(std::string(arg));
}

// Places a payload into its one-of member of BiEventCommon.
template <class T>
void WrapAndSend(BIManager& manager, const T& message, T* (BiEventCommon::*member)()) {
  // The mutable accessor passed in both selects the one-of case and returns the place to copy
  // into. What gets queued is the wrapper, so all common events share the payload type
  // "BiEventCommon" and differ only in the member that is set.
  BiEventCommon wrapper;
  *(wrapper.*member)() = message;
  manager.SendEvent(wrapper);
}

}  // namespace

std::atomic<BIManager*> BIManager::instance{nullptr};
std::mutex BIManager::syslock;

void BIManager::SetCommonBlockSources(CommonBlockSources sources) {
  // The whole set is replaced at once, so a source left empty in the new set goes back to its
  // fallback answer.
  std::lock_guard guard(Sources().lock);
  Sources().sources = std::move(sources);
}

// ---- Instance and start ----

BIManager& BIManager::Instance() {
  // The atomic load keeps the usual call free of the lock. The second look under syslock is needed
  // because another thread may have created the manager while this one waited. The returned
  // reference lasts only until a world reset, so callers should ask again instead of storing it.
  if (BIManager* current = instance.load()) return *current;
  std::unique_lock guard(syslock);
  if (BIManager* current = instance.load()) return *current;
  auto* created = new BIManager();
  // Published before Start has run, so a nested or concurrent call finds this object instead of
  // creating a second one. Events can therefore be queued while the start is still waiting for the
  // main thread.
  instance = created;
  guard.unlock();  // the start may come back here (the restored session's event)
  // Engine objects are made on the main thread; a first use from a worker
  // thread hands the start over to it. The start registers the world-reset
  // hook that drops the manager; a reset that comes first drops the manager
  // with the queued start.
  engine::StartOnMainThread(
      [created] {
        // A reset may have dropped this manager before the queued start ran. Comparing the pointer
        // first keeps Start from being called on a deleted object.
        if (instance.load() == created) created->Start();
      },
      engine::DeleteIfStillKept(instance, syslock, created));
  return *created;
}

void BIManager::Start() {
  TimerManager::Instance()->AddDelegate([this](float delta) { Update(delta); });
  ManagerBehaviour* behaviour = ManagerBehaviour::Instance();
  behaviour->AddApplicationFocusDelegate([this](bool focus) { OnApplicationFocus(focus); });
  behaviour->AddApplicationPauseDelegate([this](bool pause) { OnApplicationPause(pause); });
  // Exceptions caught by the network layer become analytics exception events.
  APIManager::SetExceptionReporter([](const std::exception& error, std::string_view protocol) {
    BIManager::Instance().SendException(error, 0, protocol);
  });
  // Tests start from a fresh world; the manager goes with it.
  engine::World::AddResetHook([] {
    // Deletion takes the same lock as creation, and the exchange clears the pointer first, so
    // later calls to Instance create a new manager.
    std::lock_guard guard(syslock);
    delete instance.exchange(nullptr);
  });
  RegisterGameTrackingTable(*this);
  // The restore may send events of its own, so it comes after the delegates, the exception
  // reporter and the tracking table are in place.
  StartupRestore();
}

// ---- Enqueue ----

// At the cap the oldest envelope goes, and its storage (the envelope and its
// strings) takes the new one, so a full queue enqueues without allocating.
// The payload is written under the lock, in the envelope it ends up in.
template <class FillPayload>
void BIManager::Enqueue(const std::string& payloadType, FillPayload&& fillPayload) {
  std::lock_guard guard(queueLock);
  // With a cap of 3 and three events queued, the front is moved out, two remain, the trimming loop
  // has nothing to do, and the reused envelope brings the count back to 3. The loop matters only
  // if the queue was already longer than the cap.
  if (eventQueue.size() >= static_cast<std::size_t>(MAX_QUEUE_SIZE)) {
    BiEvent reused = std::move(eventQueue.front());
    eventQueue.pop_front();
    while (eventQueue.size() > static_cast<std::size_t>(MAX_QUEUE_SIZE - 1)) eventQueue.pop_front();
    DebugUtil::LogWarning("local bi queue full, removing old events");
    // The old content has to go, including any common block. TakeBatch keeps a block that is
    // already present, so a leftover one would describe the wrong event.
    reused.Clear();
    eventQueue.push_back(std::move(reused));
  } else {
    eventQueue.emplace_back();
  }
  BiEvent& envelope = eventQueue.back();
  envelope.set_payload_type(payloadType);
  fillPayload(*envelope.mutable_payload());
  // Set while the queue is still locked, after the payload is written. The release store pairs
  // with the acquire load in Update.
  eventQueueDirty.store(true, std::memory_order_release);
}

void BIManager::SendEvent(const Message& specificMsg) {
  // The type is the message's short descriptor name, without its package.
  Enqueue(specificMsg.GetDescriptor()->name(),
          [&specificMsg](std::string& payload) { specificMsg.SerializeToString(&payload); });
  // Listeners run after Enqueue has released the queue lock, so they may send events themselves.
  // The two overloads below take finished bytes and have no message to pass on, so they do not
  // notify listeners.
  onSendEvent(specificMsg);
}

void BIManager::SendEvent(const std::string& payloadType, ByteView payload) {
  Enqueue(payloadType, [payload](std::string& bytes) {
    bytes.assign(reinterpret_cast<const char*>(payload.data()), payload.size());
  });
}

void BIManager::SendEvent(const std::string& payloadType, std::string_view payload) {
  SendEvent(payloadType, AsBytes(payload));
}

std::size_t BIManager::QueuedEventCount() const {
  std::lock_guard guard(queueLock);
  return eventQueue.size();
}

// ---- Frame step ----

void BIManager::Update(float delta) {
  sessionTimer += delta;
  if (sessionTimer >= static_cast<float>(SESSION_CHECK_INTERVAL)) {
    sessionTimer = 0;
    sessionState.Tick();
  }

  // This timer is reset only when a save happens. Once past the interval, the check runs each
  // frame, so a change after a quiet spell is saved at the next frame, and the one after it waits
  // a full interval again.
  localBackupTimer += delta;
  if (localBackupTimer > LOCAL_BACKUP_INTERVAL) {
    bool changed = false;
    // Most frames nothing changed: that answer needs no lock.
    if (eventQueueDirty.load(std::memory_order_acquire)) {
      std::lock_guard guard(queueLock);
      // The flag is cleared under the queue lock, before the save. An event queued after this
      // point sets it again and is picked up by a later backup.
      changed = eventQueueDirty.exchange(false);
    }
    if (changed) {
      localBackupTimer = 0;
      SaveToLocal();
    }
  }

  // Like the backup timer, this one keeps growing while something is not ready, so the first frame
  // on which all conditions hold sends a batch without another wait.
  eventSendTimer += delta;
  // The lock-free readiness checks before the queue's count, which takes the lock.
  if (eventSendTimer > EVENT_SENT_INTERVAL && NetworkReady() && SaveInited() && UploadConsented() &&
      QueuedEventCount() > 0) {
    eventSendTimer = 0;
    TakeBatch();
  }
}

// ---- Batches ----

void BIManager::TakeBatch() {
  StorageCommon* account = AccountRecord();
  // Checked before anything leaves the queue: without an account record no common block could be
  // built, and events already taken out would be lost.
  if (account == nullptr) return;
  std::vector<BiEvent> taken;
  {
    std::lock_guard guard(queueLock);
    // Takes the oldest events first, up to the batch size. If that were 20, a queue of 7 would be
    // emptied and a queue of 50 would keep 30 for later rounds.
    const std::size_t count = std::min<std::size_t>(BATCH_SIZE, eventQueue.size());
    taken.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      taken.push_back(std::move(eventQueue.front()));
      eventQueue.pop_front();
    }
  }
  // The common blocks describe the moment of upload; built outside the lock so
  // that nothing they read can block an enqueue.
  const bool target = IsTargetPlayer();
  // Groups are fetched once for the whole batch, and only for a target player.
  const std::string groups = target ? GetGroups() : std::string();
  auto batch = std::make_shared<CSendEvents>();
  for (BiEvent& envelope : taken) {
    if (!envelope.has_common())
      if (auto common = getCommon()) *envelope.mutable_common() = std::move(*common);
    if (envelope.has_common()) {
      // Written even when the envelope already had a common block, so that such an event goes out
      // under the account that is current at upload.
      envelope.mutable_common()->set_player_id(account->PlayerId());
      if (target) envelope.mutable_common()->set_abtests(groups);
    }
    // Swapping hands the content over without copying the payload; the local envelope is left
    // empty and goes away with the vector.
    batch->add_bi_events()->Swap(&envelope);
  }
  {
    std::lock_guard guard(queueLock);
    eventQueueDirty.store(true);  // the backup drops the taken envelopes at its next check
  }
  StartRetry(std::move(batch), 0);
}

// Builds the description of player, device and save that goes with an event. It returns nothing
// when there is no account record. Each block built uses up one sequence number, so within a batch
// the numbers follow queue order.
std::optional<BiEvent::Common> BIManager::getCommon() {
  StorageCommon* record = AccountRecord();
  if (record == nullptr) return std::nullopt;
  StorageManager* save = StorageManager::Instance();
  BiEvent::Common common;
  // An empty value leaves its field unset instead of set to an empty string.
  auto setWhenNotEmpty = [](const std::string& value, auto setter) {
    if (!value.empty()) setter(value);
  };
  common.set_player_id(record->PlayerId());
  // The first match decides: an account with both a Facebook id and an email counts as a Facebook
  // player, and one with neither is a guest.
  common.set_player_type(!record->FacebookId().empty() ? Protocol::PLAYER_TYPE_FACEBOOK
                         : !record->Email().empty()    ? Protocol::PLAYER_TYPE_EMAIL
                                                       : Protocol::PLAYER_TYPE_GUEST);
  setWhenNotEmpty(record->Name(), [&](const std::string& v) { common.set_player_name(v); });
  setWhenNotEmpty(record->Email(), [&](const std::string& v) { common.set_player_email(v); });
  setWhenNotEmpty(record->FacebookId(), [&](const std::string& v) { common.set_facebook_id(v); });
  setWhenNotEmpty(record->FacebookEmail(), [&](const std::string& v) { common.set_facebook_email(v); });
  setWhenNotEmpty(record->FacebookName(), [&](const std::string& v) { common.set_facebook_name(v); });
  common.set_platform(DeviceHelper::GetPlatform());
  common.set_revenue_usd_cents(record->RevenueUSDCents());
  common.set_member(false);
  common.set_member_age(0);
  common.set_member_time(0);
  common.set_environment("prod");
  common.set_client_version(std::to_string(CorvaneNativeBridge::GetVersionCode()));
  common.set_client_version_name(CorvaneNativeBridge::GetVersionName());
  setWhenNotEmpty(record->ResVersion(), [&](const std::string& v) { common.set_resource_version(v); });
  common.set_installed_at(record->InstalledAt());
  // This is the server time when the block is built, which for a batch is the upload and not the
  // moment the event happened.
  common.set_created_at(APIManager::Instance()->GetServerTime());
  setWhenNotEmpty(record->AdjustId(), [&](const std::string& v) { common.set_adjust_id(v); });
  setWhenNotEmpty(record->Adid(), [&](const std::string& v) { common.set_adid(v); });
  setWhenNotEmpty(record->Idfa(), [&](const std::string& v) { common.set_idfa(v); });
  setWhenNotEmpty(record->Country(), [&](const std::string& v) { common.set_device_country(v); });
  common.set_device_id(DeviceHelper::GetDeviceId());
  common.set_device_os_name(DeviceHelper::GetOSName());
  common.set_device_os_version(DeviceHelper::GetOSVersion());
  common.set_device_screen_resolution(DeviceHelper::GetResolution());
  common.set_device_language(DeviceHelper::GetLanguage());
  common.set_device_model(DeviceHelper::GetDeviceModel());
  common.set_device_type(DeviceHelper::GetDeviceType());
  common.set_ip(DeviceHelper::GetLocalIp());
  common.set_device_memory(std::to_string(DeviceHelper::GetTotalMemory()));
  common.set_device_timezone(StandardOffsetHours());
  common.set_network_type(NetworkTypeName(DeviceHelper::GetNetworkStatus()));
  common.set_local_version(save->LocalVersion());
  common.set_remote_version_ack(save->RemoteVersionACK());
  common.set_remote_version_local(save->RemoteVersionSYN());
  common.set_has_login(Network::API::AccountLink::HasLogin());
  common.set_has_network(APIManager::HasInstance() && APIManager::Instance()->HasNetwork());
  common.set_user_group_ad(static_cast<std::uint64_t>(record->AdsPredictUserGroup()));
  if (extraCommonFiller) extraCommonFiller(*common.mutable_common_extras());
  // A dictionary set through SetUserGroupDic replaces the status source completely. Even an empty
  // one counts as set, and then no groups are added here.
  for (const auto& [key, value] : userGroupDic ? *userGroupDic : StatusInfo()) (*common.mutable_user_groups())[key] = value;
  common.set_campaign_type_code(record->CampaignTypeCode());
  // Advanced only here, after the early return for a missing record, so a block that could not be
  // built leaves no gap.
  common.set_sequence(sequence++);
  return common;
}

void BIManager::StartRetry(std::shared_ptr<CSendEvents> batch, int retryCount) {
  ManagerBehaviour::Instance()->StartRoutine(sendEventsWithRetry(std::move(batch), retryCount));
}

// Parameters are taken by value because the routine outlives its caller: its frame keeps the batch
// alive across the waits.
engine::Routine BIManager::sendEventsWithRetry(std::shared_ptr<CSendEvents> batch, int retryCount) {
  // Offline, the batch waits its current backoff per check without using up retries.
  for (;;) {
    // The wait doubles with each retry: none for count 0, then 2, 4 and 8 seconds for counts 1, 2
    // and 3.
    if (retryCount >= 1) co_await engine::WaitForSeconds{std::ldexp(1.0, retryCount)};
    if (APIManager::HasInstance() && APIManager::Instance()->HasNetwork()) break;
    // A fresh batch has count 0 and would skip the wait above. Raising it to 1 makes the loop
    // suspend for 2 seconds between checks; left at 0 it would spin without giving the frame back.
    retryCount = std::max(retryCount, 1);
  }
  // Stamped after the waiting, so each attempt carries its own send time.
  batch->set_sent_at(DeviceHelper::CurrentTimeMillis());
  APIManager::Instance()->Send<CSendEvents, Protocol::SSendEvents>(
      *batch, [this](const Protocol::SSendEvents&) { LocalBackupImmediately(); },
      [this, batch, retryCount](Protocol::ErrorCode, const std::string&, const Protocol::SSendEvents*) {
        // The failure handler shares ownership of the batch, so the same events can go into a new
        // routine. With a maximum of 3, a batch failing from count 0 is sent four times, at counts
        // 0 to 3, and then given up.
        if (retryCount < SEND_MAX_RETRY) StartRetry(batch, retryCount + 1);
      });
}

// ---- Common events ----

void BIManager::SendCommonEvent(const BiEventCommon::SessionEvent& message) {
  // The overloads differ only in which one-of member they fill. The argument's type picks the
  // member, so senders below just build their message and call SendCommonEvent.
  WrapAndSend(*this, message, &BiEventCommon::mutable_session_event);
}
void BIManager::SendCommonEvent(const BiEventCommon::IapDetail& message) {
  WrapAndSend(*this, message, &BiEventCommon::mutable_iap_detail);
}
void BIManager::SendCommonEvent(const BiEventCommon::ErrorEvent& message) {
  WrapAndSend(*this, message, &BiEventCommon::mutable_error_event);
}
void BIManager::SendCommonEvent(const BiEventCommon::DebugEvent& message) {
  WrapAndSend(*this, message, &BiEventCommon::mutable_debug_event);
}
void BIManager::SendCommonEvent(const BiEventCommon::CommonGameEvent& message) {
  WrapAndSend(*this, message, &BiEventCommon::mutable_common_game_event);
}
void BIManager::SendCommonEvent(const BiEventCommon::CommonOpsEvent& message) {
  WrapAndSend(*this, message, &BiEventCommon::mutable_common_ops_event);
}
void BIManager::SendCommonEvent(const BiEventCommon::CommonMonetizationAdEvent& message) {
  WrapAndSend(*this, message, &BiEventCommon::mutable_common_monetization_ad_event);
}
void BIManager::SendCommonEvent(const BiEventCommon::CommonMonetizationIAPEvent& message) {
  WrapAndSend(*this, message, &BiEventCommon::mutable_common_monetization_i_a_p_event);
}

void BIManager::SendErrorEvent(const BiEventCommon::ErrorEvent& errorEvent) {
  // Integer division numbers fixed stretches of time. If a window were 60000 ms, times from 120000
  // to 179999 would all fall into window 2, and 180000 would start window 3 with a new count.
  const std::uint64_t window = DeviceHelper::CurrentTimeMillis() / ERROR_EVENT_SLIDE_WINDOW_SIZE;
  if (window == errorEventSlidingWindow.load()) {
    // Past the limit the event is dropped silently until the window number changes.
    if (errorEventCountInWindow.load() > ERROR_EVENT_MAX_COUNT_IN_WINDOW) return;
    ++errorEventCountInWindow;
  } else {
    errorEventSlidingWindow = window;
    // The event that opens a window is itself counted, so the count starts at 1 and not 0.
    errorEventCountInWindow = 1;
  }
  SendCommonEvent(errorEvent);
}

// Reports an exception and then, one level at a time, the exceptions nested inside it. Each level
// goes to the log, to the rate-limited error event and to the outside tracker.
void BIManager::SendException(const std::exception& e, int depth, std::string_view protocol) {
  // Without this stop, a failing upload would queue an error event, whose own upload could fail
  // and queue another.
  if (protocol == "CSendEvents") return;  // an upload failure never reports itself
  const std::string type = ExceptionTypeName(e);
  const std::string message = e.what();
  BiEventCommon::ErrorEvent error;
  Protocol::SetErrno(error, type);
  error.set_log_type("Exception");
  if (!message.empty()) error.set_errmsg(message);
  if (!protocol.empty()) error.set_protocol(std::string(protocol));
  DebugUtil::LogError("Error Type: {0} , Msg : {1}\n Stack : {2}", type, message, "");
  SendErrorEvent(error);
  // Outside the rate limit of SendErrorEvent: the tracker still gets an exception whose analytics
  // event was dropped. The shared pointer in the condition keeps the tracker alive for the call.
  if (auto tracker = OutsideTracker(); tracker->FirebaseInitialized()) tracker->ReportException(type, message);
  // The check follows the report, so depths 0 to 4 are reported: a chain yields at most five
  // reports, however deep it goes.
  if (depth > 3) return;
  // Only a held inner exception is rethrown (rethrowing an empty one would end the process).
  const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
  if (nested == nullptr || !nested->nested_ptr()) return;
  try {
    // Rethrowing is the way to reach the object behind an exception_ptr. The catch below then has
    // it by reference with its dynamic type, which the type name needs.
    std::rethrow_exception(nested->nested_ptr());
  } catch (const std::exception& inner) {
    SendException(inner, depth + 1, protocol);
  } catch (...) {
    // an inner value that is no exception has nothing to report
  }
}

void BIManager::SendCommonGameEvent(BiEventCommon::CommonGameEventType commonGameEventType,
                                    const std::vector<std::string>& args) {
  BiEventCommon::CommonGameEvent event;
  event.set_common_game_event_type(commonGameEventType);
  CopyParams(args, event.mutable_params());
  SendCommonEvent(event);
}

void BIManager::SendCommonOpsEvent(const std::string& eventType, const std::string& eventId,
                                   BiEventCommon::CommonOpsEventAction eventAction,
                                   const std::vector<std::string>& args) {
  BiEventCommon::CommonOpsEvent event;
  event.set_event_type(eventType);
  event.set_event_id(eventId);
  event.set_event_action(eventAction);
  CopyParams(args, event.mutable_params());
  SendCommonEvent(event);
}

void BIManager::SendCommonMonetizationAdEvent(BiEventCommon::CommonMonetizationAdEventType eventType,
                                              const std::string& placement,
                                              BiEventCommon::CommonMonetizationAdEventFailedReason reason,
                                              const std::vector<std::string>& args) {
  BiEventCommon::CommonMonetizationAdEvent event;
  event.set_monetization_event_type(eventType);
  event.set_placement(placement);
  event.set_reason(reason);
  CopyParams(args, event.mutable_params());
  SendCommonEvent(event);
}

void BIManager::SendCommonMonetizationAdEvent(BiEventCommon::CommonMonetizationAdEventType eventType,
                                              BiEventCommon::CommonMonetizationAdEventPlacement placement,
                                              BiEventCommon::CommonMonetizationAdEventFailedReason reason,
                                              const std::vector<std::string>& args) {
  // The enum becomes its text here, so both overloads produce the same kind of event with a string
  // placement.
  SendCommonMonetizationAdEvent(eventType, Protocol::EnumValueText(placement), reason, args);
}

void BIManager::SendCommonMonetizationIAPEvent(BiEventCommon::CommonMonetizationIAPEventType eventType,
                                               const std::string& placement,
                                               BiEventCommon::CommonMonetizationIAPEventFailedReason reason,
                                               const std::string& productId, const std::string& transactionId,
                                               const std::vector<std::string>& args) {
  BiEventCommon::CommonMonetizationIAPEvent event;
  event.set_monetization_event_type(eventType);
  event.set_placement(placement);
  event.set_reason(reason);
  // Product and transaction ids are optional: an empty one leaves its field unset, as in
  // getCommon.
  if (!productId.empty()) event.set_product_id(productId);
  if (!transactionId.empty()) event.set_transction_id(transactionId);
  CopyParams(args, event.mutable_params());
  SendCommonEvent(event);
}

void BIManager::SendDebugEvent(const std::map<std::string, std::string>& infos) {
  BiEventCommon::DebugEvent event;
  for (const auto& [key, value] : infos) (*event.mutable_infos())[key] = value;
  SendCommonEvent(event);
}

// Runs on each focus change once Start has registered it. The extras map holds strings, so the
// flag is sent as the text "True" or "False"; the pause handler below does the same.
void BIManager::OnApplicationFocus(bool focus) {
  BiEventCommon::CommonGameEvent event;
  event.set_common_game_event_type(BiEventCommon::COMMON_GAME_EVENT_TYPE_APPLICATION_FOCUS);
  (*event.mutable_extras())["focus"] = focus ? "True" : "False";
  SendCommonEvent(event);
}

void BIManager::OnApplicationPause(bool pause) {
  BiEventCommon::CommonGameEvent event;
  event.set_common_game_event_type(BiEventCommon::COMMON_GAME_EVENT_TYPE_APPLICATION_PAUSE);
  (*event.mutable_extras())["pause"] = pause ? "True" : "False";
  SendCommonEvent(event);
}

// Replaces the earlier dictionary as a whole instead of merging into it. Blocks built from now on
// use it, including those for events already queued without one.
void BIManager::SetUserGroupDic(std::map<std::string, std::string> userGroup) { userGroupDic = std::move(userGroup); }

void BIManager::SetCommonExtraFiller(ProtoMapFieldFillerFunc filler) {
  // An empty filler is ignored, so a filler can be replaced through this call but not removed.
  if (filler) extraCommonFiller = std::move(filler);
}

}  // namespace CorvaneKit
