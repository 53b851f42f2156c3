/*
 * Keeps one consent decision and delivers it to the receivers that ask for it. A request records
 * the receiver, settles the status if it is still open, then posts the answer. SetAsksForTracking
 * has to come first, since requests are dropped until it is switched on.
 */
#include "platform/tracking/TrackingAuthorization.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Threads.h"
#include "platform/tracking/ATTResponsor.h"

namespace CorvaneKit::Tracking {

namespace {

constexpr std::int32_t kNotDetermined = 0;
constexpr std::int32_t kDenied = 2;
constexpr std::int32_t kAuthorized = 3;

// The answer goes to the receiver as it is found when the answer arrives; a
// receiver that is gone by then hears nothing.
void Answer(const std::string& receiverName, bool accepted) {
  // Captured by value, because the caller's string may be gone when this runs.
  engine::MainThreadDispatcher::Post([receiverName, accepted] {
    engine::GameObject* receiver = engine::GameObject::FindInScene(receiverName);
    if (!receiver) {
      engine::Debug::LogWarning("tracking authorization: no receiver named \"" + receiverName + "\"");
      return;
    }
    for (IATTResponsor* responsor : receiver->GetComponents<IATTResponsor>()) {
      if (accepted) responsor->OnATTAccepted("authorized");
      else responsor->OnATTRefused("denied");
    }
  });
}

}  // namespace

TrackingAuthorization& TrackingAuthorization::Instance() { return Singleton<TrackingAuthorization>::Instance(); }

void TrackingAuthorization::SetAsksForTracking(bool asksForTracking) {
  asks = asksForTracking;
  // Also discards an earlier decision, so a status posed with SetStatus must be set after this
  // call.
  status = asks ? kNotDetermined : -1;
}

void TrackingAuthorization::RequestTrackingAuthorization(const std::string& receiverName) {
  if (!asks) return;
  requests.push_back(receiverName);
  if (status == kNotDetermined) {
    ++questionsShown;
    status = playerAccepts ? kAuthorized : kDenied;
  }
  // Any status other than authorized counts as a refusal, including 1, restricted.
  Answer(receiverName, status == kAuthorized);
}

void TrackingAuthorization::OpenSettingIOS() {
  if (asks) ++settingsOpened;
}

}  // namespace CorvaneKit::Tracking
