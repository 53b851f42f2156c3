/*
 * Answers bid requests locally: RequestBid records the request, settles the outcome at once and
 * posts one of the caller's two handlers to the callback thread. Settings, queued answers and
 * recorded requests share mutex_. The instance is created on first use and deleted by a world
 * reset, so the next Instance call starts with fresh state.
 */
#include "platform/ads/PrebidService.h"

#include <atomic>
#include <utility>

#include "engine/World.h"
#include "platform/ads/CallbackThread.h"

namespace CorvaneKit::Ads {

namespace {
std::atomic<PrebidService*> g_instance{nullptr};
std::mutex g_instanceLock;
}  // namespace

PrebidService& PrebidService::Instance() {
  if (PrebidService* current = g_instance.load()) return *current;
  std::lock_guard guard(g_instanceLock);
  // Another thread may have created the service while this one waited for the lock; without the
  // second look there would be two.
  if (PrebidService* current = g_instance.load()) return *current;
  auto* created = new PrebidService();
  g_instance = created;
  // References obtained earlier dangle after this hook. The exchange clears the pointer, so a
  // repeated run would only delete null.
  engine::World::AddResetHook([] {
    std::lock_guard lock(g_instanceLock);
    delete g_instance.exchange(nullptr);
  });
  return *created;
}

PrebidService::PrebidService() : thread_(std::make_unique<CallbackThread>("pre-bid")) {}

PrebidService::~PrebidService() { thread_.reset(); }

void PrebidService::Initialize(std::string appId) {
  std::lock_guard lock(mutex_);
  appId_ = std::move(appId);
  // An empty id also undoes an earlier successful call.
  initialized_ = !appId_.empty();
}

void PrebidService::SetTestMode(bool testMode) {
  std::lock_guard lock(mutex_);
  testMode_ = testMode;
}

void PrebidService::EnableLogging(bool logging) {
  std::lock_guard lock(mutex_);
  logging_ = logging;
}

void PrebidService::SetMediationNetwork(std::string network) {
  std::lock_guard lock(mutex_);
  network_ = std::move(network);
}

bool PrebidService::IsTestMode() const {
  std::lock_guard lock(mutex_);
  return testMode_;
}

void PrebidService::RequestBid(SlotKind kind, const std::string& slotId, int width, int height,
                               SuccessHandler onSuccess, FailureHandler onFailure) {
  std::lock_guard lock(mutex_);
  requests_.push_back({kind, slotId, width, height});
  bool success = initialized_ && !slotId.empty();
  // A queued answer can turn a success into a failure but never the reverse, and it is used up
  // even when the request fails anyway.
  if (!answers_.empty()) {
    success = success && answers_.front();
    answers_.pop_front();
  }
  if (success) {
    // Only successes advance the number: success, failure, success on slot "a" gives "bid-1@a", an
    // error, then "bid-2@a".
    std::string response = "bid-" + std::to_string(nextBid_++) + "@" + slotId;
    thread_->Post([onSuccess = std::move(onSuccess), response = std::move(response)] {
      if (onSuccess) onSuccess(response);
    });
  } else {
    std::string error = initialized_ ? "no bid for slot " + slotId : "pre-bid service not initialised";
    thread_->Post([onFailure = std::move(onFailure), error = std::move(error)] {
      if (onFailure) onFailure(error);
    });
  }
}

void PrebidService::QueueAnswer(bool success) {
  std::lock_guard lock(mutex_);
  answers_.push_back(success);
}

std::vector<PrebidService::Request> PrebidService::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

bool PrebidService::Initialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

std::string PrebidService::AppId() const {
  std::lock_guard lock(mutex_);
  return appId_;
}

std::string PrebidService::MediationNetwork() const {
  std::lock_guard lock(mutex_);
  return network_;
}

bool PrebidService::LoggingEnabled() const {
  std::lock_guard lock(mutex_);
  return logging_;
}

bool PrebidService::WaitIdle(std::chrono::milliseconds timeout) { return thread_->WaitIdle(timeout); }

}  // namespace CorvaneKit::Ads
