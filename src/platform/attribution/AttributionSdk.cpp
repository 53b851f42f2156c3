/*
 * Records what the game reports to the attribution service and delivers its callbacks one at a
 * time on a worker thread. Two locks split the state: lock guards the configuration, ids and
 * records, queueLock guards the work queue and the worker. Methods copy a handler under lock,
 * release it and then queue the call, so the two are never held together. Attribution reports that
 * arrive before Start are kept and delivered by it.
 */
#include "platform/attribution/AttributionSdk.h"

#include "engine/World.h"

namespace CorvaneKit::Attribution {

namespace {

std::unique_ptr<AttributionSdk>& Slot() {
  static std::unique_ptr<AttributionSdk> slot;
  return slot;
}
std::mutex& SlotLock() {
  static std::mutex m;
  return m;
}

}  // namespace

AttributionSdk& AttributionSdk::Instance() {
  std::lock_guard guard(SlotLock());
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<AttributionSdk>();
    engine::World::AddResetHook([] {
      // The instance leaves the slot under the lock, so a later Instance call creates a new one
      // and registers a hook for it.
      std::unique_ptr<AttributionSdk> old;
      {
        std::lock_guard relock(SlotLock());
        old = std::move(Slot());
      }
      // Joins the service threads outside the slot lock.
      old.reset();
    });
  }
  return *slot;
}

AttributionSdk::~AttributionSdk() {
  // Work already queued still runs to its end before the worker is told to stop.
  WaitForCallbacks();
  std::thread stopped;
  {
    std::lock_guard guard(queueLock);
    stopping = true;
    // The join below must run without queueLock, because the worker needs that lock to see
    // stopping and return.
    stopped = std::move(worker);
  }
  queueChanged.notify_all();
  // Not joinable when no callback was ever queued, as the worker starts with the first one.
  if (stopped.joinable()) stopped.join();
}

void AttributionSdk::OnServiceThread(std::function<void()> work) {
  std::lock_guard guard(queueLock);
  queue.push_back(std::move(work));
  // Checked under queueLock, so two callers cannot both start a worker.
  if (!worker.joinable()) worker = std::thread([this] { ServiceLoop(); });
  queueChanged.notify_all();
}

void AttributionSdk::ServiceLoop() {
  std::unique_lock guard(queueLock);
  for (;;) {
    queueChanged.wait(guard, [this] { return stopping || !queue.empty(); });
    if (queue.empty()) return;  // stopping with nothing left
    std::function<void()> work = std::move(queue.front());
    queue.pop_front();
    // Set before the lock is released: the queue may already be empty while the work still runs,
    // and WaitForCallbacks must not take that for idle.
    running = true;
    // The work runs unlocked so that a callback can itself queue more work.
    guard.unlock();
    work();
    guard.lock();
    running = false;
    // The same condition wakes the worker and those waiting for idle, hence notify_all.
    queueChanged.notify_all();
  }
}

void AttributionSdk::WaitForCallbacks() {
  std::unique_lock guard(queueLock);
  // Called from a callback itself it would wait for its own end.
  if (worker.joinable() && std::this_thread::get_id() == worker.get_id()) return;
  queueChanged.wait(guard, [this] { return queue.empty() && !running; });
}

void AttributionSdk::Start(Config started) {
  std::vector<AttributionData> waiting;
  std::function<void()> session;
  std::function<void(const AttributionData&)> changed;
  {
    std::lock_guard guard(lock);
    // A later call changes nothing, and its configuration is dropped.
    if (config) return;  // the service starts once
    config = std::move(started);
    // Taken under the same lock that sets config, so a concurrent report either lands in this
    // batch or sees the configuration; none falls between. With two reports waiting, the queue
    // receives the session callback, then the first report, then the second.
    waiting.swap(waitingReports);
    session = config->sessionSuccess;
    changed = config->attributionChanged;
  }
  if (session) OnServiceThread(session);
  for (AttributionData& report : waiting)
    if (changed) OnServiceThread([changed, report] { changed(report); });
}

bool AttributionSdk::Started() const {
  std::lock_guard guard(lock);
  return config.has_value();
}

void AttributionSdk::TrackEvent(const Event& event) {
  std::function<void(const std::string&)> success;
  {
    std::lock_guard guard(lock);
    events.push_back(event);
    // Events tracked before Start are recorded too, but get no success callback, not even later.
    if (config) success = config->eventSuccess;
  }
  if (success) OnServiceThread([success, token = event.token] { success(token); });
}

void AttributionSdk::TrackAdRevenue(const AdRevenue& revenue) {
  std::lock_guard guard(lock);
  adRevenues.push_back(revenue);
}

void AttributionSdk::AddSessionPartnerParameter(const std::string& key, const std::string& value) {
  std::lock_guard guard(lock);
  partner[key] = value;
}

void AttributionSdk::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
  std::lock_guard guard(lock);
  callback[key] = value;
}

void AttributionSdk::SetDeviceToken(const std::string& token) {
  std::lock_guard guard(lock);
  pushToken = token;
}

std::string AttributionSdk::GetAdid() const {
  std::lock_guard guard(lock);
  return adid;
}

std::string AttributionSdk::GetIdfa() const {
  std::lock_guard guard(lock);
  return idfa;
}

void AttributionSdk::SetAdid(std::string id) {
  std::lock_guard guard(lock);
  adid = std::move(id);
}

void AttributionSdk::SetIdfa(std::string id) {
  std::lock_guard guard(lock);
  idfa = std::move(id);
}

void AttributionSdk::ReportAttribution(AttributionData attribution) {
  std::function<void(const AttributionData&)> changed;
  {
    std::lock_guard guard(lock);
    // The id is updated even before Start, so GetAdid returns it at once; a report with an empty
    // id keeps the previous one.
    if (!attribution.adid.empty()) adid = attribution.adid;
    if (!config) {
      waitingReports.push_back(std::move(attribution));
      return;
    }
    changed = config->attributionChanged;
  }
  if (changed) OnServiceThread([changed, attribution = std::move(attribution)] { changed(attribution); });
}

// Empty until Start; like the other readers below, it returns a copy taken under the lock, which
// later calls do not change.
std::optional<Config> AttributionSdk::StartedConfig() const {
  std::lock_guard guard(lock);
  return config;
}

std::vector<Event> AttributionSdk::Events() const {
  std::lock_guard guard(lock);
  return events;
}

std::vector<AdRevenue> AttributionSdk::AdRevenues() const {
  std::lock_guard guard(lock);
  return adRevenues;
}

std::map<std::string, std::string> AttributionSdk::SessionPartnerParameters() const {
  std::lock_guard guard(lock);
  return partner;
}

std::map<std::string, std::string> AttributionSdk::SessionCallbackParameters() const {
  std::lock_guard guard(lock);
  return callback;
}

std::string AttributionSdk::PushToken() const {
  std::lock_guard guard(lock);
  return pushToken;
}

}  // namespace CorvaneKit::Attribution
