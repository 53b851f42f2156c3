/*
 * Fans focus and pause notices out to registered callbacks, keeping a separate list for each kind
 * and calling each list in the order of registration.
 */
#include "sdk/ManagerBehaviour.h"

namespace CorvaneKit {

namespace {
// Calls a copy, so a callback may register another one meanwhile.
void CallAll(const std::vector<ManagerBehaviour::StateDelegate>& list, bool state) {
  if (list.empty()) return;
  // A callback registered during this round joins the member list but not the copy, so it first
  // runs at the next notice.
  const std::vector<ManagerBehaviour::StateDelegate> copy(list);
  for (const auto& callback : copy)
    if (callback) callback(state);
}
}  // namespace

void ManagerBehaviour::AddApplicationFocusDelegate(StateDelegate callback) {
  if (callback) applicationFocusDelegates.push_back(std::move(callback));
}

void ManagerBehaviour::AddApplicationPauseDelegate(StateDelegate callback) {
  if (callback) applicationPauseDelegates.push_back(std::move(callback));
}

void ManagerBehaviour::OnApplicationFocus(bool focused) { CallAll(applicationFocusDelegates, focused); }

void ManagerBehaviour::OnApplicationPause(bool paused) { CallAll(applicationPauseDelegates, paused); }

}  // namespace CorvaneKit
