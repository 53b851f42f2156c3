/*
 * Keeps link handlers in a map keyed by token and hands each activated link to them on the
 * receiver's own thread. FromUri turns a link into a LinkActivation, Activate posts it, and the
 * posted work copies the handlers under the lock and calls them with the lock free. Reset waits
 * for that thread before it replaces the state.
 */
#include "platform/deeplink/DeepLinkReceiver.h"

#include <mutex>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/ServiceThread.h"

namespace CorvaneKit::DeepLink {

namespace {

struct State {
  std::map<int, DeepLinkReceiver::LinkActivatedHandler> handlers;
  int next = 0;
};

using Service = Platform::ServiceState<State, &DeepLinkReceiver::Reset>;
std::mutex& Lock() { return Service::Lock(); }
State& S() { return Service::Get(); }
Platform::ServiceThread& Thread() { return Service::Thread(); }

}  // namespace

int DeepLinkReceiver::AddLinkActivated(LinkActivatedHandler handler) {
  State& s = S();
  std::lock_guard lock(Lock());
  s.handlers.emplace(++s.next, std::move(handler));
  return s.next;
}

void DeepLinkReceiver::RemoveLinkActivated(int token) {
  State& s = S();
  std::lock_guard lock(Lock());
  s.handlers.erase(token);
}

LinkActivation DeepLinkReceiver::FromUri(const std::string& uri) {
  LinkActivation link;
  link.Uri = uri;
  const auto mark = uri.find('?');
  if (mark == std::string::npos) return link;
  std::string query = uri.substr(mark + 1);
  if (auto hash = query.find('#'); hash != std::string::npos) query.resize(hash);
  link.RawQueryString = query;
  std::size_t start = 0;
  // For a=1&&b the pieces are a=1, an empty one that is skipped, and b, stored with an empty
  // value. emplace keeps the first value of a repeated key, so a=1&a=2 yields 1.
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    std::string piece = query.substr(start, end - start);
    if (!piece.empty()) {
      auto eq = piece.find('=');
      if (eq == std::string::npos) link.QueryString.emplace(piece, "");
      else link.QueryString.emplace(piece.substr(0, eq), piece.substr(eq + 1));
    }
    start = end + 1;
  }
  return link;
}

void DeepLinkReceiver::Activate(LinkActivation activation) {
  S();
  Thread().Post([activation = std::move(activation)] {
    std::map<int, LinkActivatedHandler> copy;
    {
      std::lock_guard lock(Lock());
      // The copy lets a handler subscribe or remove others while the links go out. One removed
      // during this round may still be called from the copy.
      copy = S().handlers;
    }
    for (auto& [token, handler] : copy) handler(activation);
  });
}

bool DeepLinkReceiver::WaitIdle(std::chrono::milliseconds limit) { return Thread().WaitIdle(limit); }

void DeepLinkReceiver::Reset() {
  if (!Thread().WaitIdle()) engine::Debug::LogError("[deeplink] the receiver thread did not settle before a reset");
  std::lock_guard lock(Lock());
  S() = State{};
}

}  // namespace CorvaneKit::DeepLink
