/*
 * Answers dependency checks, records events, user ids and exceptions, and passes tokens, messages
 * and links to subscribers, all in memory. The game's calls write one shared State under one lock,
 * and the Take methods and getters read it back. Continuations and deliveries are posted to the
 * service thread, and their outcome is settled when the work runs, not when it was posted. Reset
 * waits for that thread before it clears the State.
 */
#include "platform/firebase/FirebaseService.h"

#include <mutex>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ServiceThread.h"

namespace CorvaneKit::Firebase {

namespace {

// One set of subscribers with its own counter. Tokens start at 1 in each list, so token 1 for
// messages and token 1 for links are different subscriptions, and a token must go to the matching
// Remove method.
template <class F>
struct HandlerList {
  std::map<int, F> handlers;
  int next = 0;
};

struct State {
  DependencyStatus status = DependencyStatus::Available;
  bool defaultApp = false;
  int dependencyChecks = 0;
  std::vector<LoggedEvent> events;
  std::vector<std::pair<std::string, std::string>> exceptions;
  std::optional<std::string> analyticsUserId, crashUserId;
  HandlerList<FirebaseService::TokenHandler> tokens;
  HandlerList<FirebaseService::MessageHandler> messages;
  HandlerList<FirebaseService::LinkHandler> links;
};

using Service = Platform::ServiceState<State, &FirebaseService::Reset>;
std::mutex& Lock() { return Service::Lock(); }
State& S() { return Service::Get(); }
Platform::ServiceThread& Thread() { return Service::Thread(); }

template <class F>
int Add(HandlerList<F>& list, F f) {
  std::lock_guard lock(Lock());
  list.handlers.emplace(++list.next, std::move(f));
  return list.next;
}

template <class F>
void Remove(HandlerList<F>& list, int token) {
  std::lock_guard lock(Lock());
  list.handlers.erase(token);
}

// Handlers run outside the lock, from a copy, so one may subscribe another.
template <class F, class Arg>
void Deliver(HandlerList<F> State::*list, Arg arg) {
  // The list is looked up when the work runs, so a handler added after the post but before the run
  // still gets the argument.
  Thread().Post([list, arg = std::move(arg)] {
    std::map<int, F> copy;
    {
      std::lock_guard lock(Lock());
      copy = (S().*list).handlers;
    }
    for (auto& [token, handler] : copy) handler(arg);
  });
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void FirebaseService::CheckAndFixDependenciesAsync(DependencyContinuation continuation) {
  {
    // The count rises at the call itself, so DependencyChecks includes a check whose continuation
    // has not run yet.
    std::lock_guard lock(Lock());
    ++S().dependencyChecks;
  }
  Thread().Post([continuation = std::move(continuation)] {
    DependencyStatus status;
    {
      std::lock_guard lock(Lock());
      // A SetDependencyStatus made after the call but before this point still decides the answer.
      // Available creates the default app before the continuation runs, and a later failing check
      // does not take it away.
      status = S().status;
      if (status == DependencyStatus::Available) S().defaultApp = true;
    }
    // The lock is released by now, so the continuation can log events or read the state without
    // blocking on it.
    if (continuation) continuation(status);
  });
}

bool FirebaseService::HasDefaultApp() {
  std::lock_guard lock(Lock());
  return S().defaultApp;
}

void FirebaseService::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
  std::lock_guard lock(Lock());
  S().events.push_back({name, std::move(parameters)});
}

void FirebaseService::SetAnalyticsUserId(const std::string& userId) {
  std::lock_guard lock(Lock());
  S().analyticsUserId = userId;
}

void FirebaseService::SetCrashReportUserId(const std::string& userId) {
  std::lock_guard lock(Lock());
  S().crashUserId = userId;
}

void FirebaseService::RecordException(const std::string& typeName, const std::string& message) {
  std::lock_guard lock(Lock());
  S().exceptions.emplace_back(typeName, message);
}

std::vector<std::pair<std::string, std::string>> FirebaseService::TakeExceptions() {
  std::lock_guard lock(Lock());
  // Swapping in an empty list under the lock puts an exception recorded by another thread in this
  // take or the next, never in both.
  return std::exchange(S().exceptions, {});
}

int FirebaseService::AddTokenReceived(TokenHandler handler) { return Add(S().tokens, std::move(handler)); }
int FirebaseService::AddMessageReceived(MessageHandler handler) { return Add(S().messages, std::move(handler)); }
int FirebaseService::AddDynamicLinkReceived(LinkHandler handler) { return Add(S().links, std::move(handler)); }
void FirebaseService::RemoveTokenReceived(int token) { Remove(S().tokens, token); }
void FirebaseService::RemoveMessageReceived(int token) { Remove(S().messages, token); }
void FirebaseService::RemoveDynamicLinkReceived(int token) { Remove(S().links, token); }

void FirebaseService::SetDependencyStatus(DependencyStatus status) {
  std::lock_guard lock(Lock());
  S().status = status;
}

void FirebaseService::DeliverToken(std::string token) { Deliver(&State::tokens, std::move(token)); }
void FirebaseService::DeliverMessage(MessagingMessage message) { Deliver(&State::messages, std::move(message)); }
void FirebaseService::DeliverDynamicLink(DynamicLink link) { Deliver(&State::links, std::move(link)); }

bool FirebaseService::WaitIdle(std::chrono::milliseconds limit) { return Thread().WaitIdle(limit); }
bool FirebaseService::OnServiceThread() { return Thread().OnThisThread(); }

std::vector<LoggedEvent> FirebaseService::TakeEvents() {
  std::lock_guard lock(Lock());
  return std::exchange(S().events, {});
}

std::optional<std::string> FirebaseService::AnalyticsUserId() {
  std::lock_guard lock(Lock());
  return S().analyticsUserId;
}

std::optional<std::string> FirebaseService::CrashReportUserId() {
  std::lock_guard lock(Lock());
  return S().crashUserId;
}

int FirebaseService::DependencyChecks() {
  std::lock_guard lock(Lock());
  return S().dependencyChecks;
}

void FirebaseService::Reset() {
  // The wait comes before the lock because posted work takes the same lock and could not finish
  // while it is held here. If the wait fails, that is logged and the state is cleared anyway.
  if (!Thread().WaitIdle()) engine::Debug::LogError("[firebase] the service thread did not settle before a reset");
  std::lock_guard lock(Lock());
  S() = State{};
}

}  // namespace CorvaneKit::Firebase
