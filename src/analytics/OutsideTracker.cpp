/*
 * Turns each forwarded call into one OutsideTrackCall and appends it to a bounded queue that Take
 * drains. Record and Take hold the same mutex, so calls may arrive on one thread while another
 * empties the queue.
 */
#include "analytics/OutsideTracker.h"

#include <iterator>
#include <utility>

namespace CorvaneKit {

void RecordingOutsideTracker::FirebaseTrackEvent(const std::string& eventName,
                                                 const std::optional<TrackParameters>& parameters) {
  Record({OutsideTrackCall::Service::Firebase, eventName, parameters, {}, 0, std::nullopt});
}

void RecordingOutsideTracker::AdjustTrackEvent(const std::string& eventName, std::uint64_t secondsInUTC,
                                               const std::string& info) {
  // The time is stored as given: 0 stays 0 and is not replaced by the current time.
  Record({OutsideTrackCall::Service::Adjust, eventName, std::nullopt, info, secondsInUTC, std::nullopt});
}

void RecordingOutsideTracker::FacebookLogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                                                  const std::optional<TrackParameters>& parameters) {
  Record({OutsideTrackCall::Service::Facebook, eventName, parameters, {}, 0, valueToSum});
}

void RecordingOutsideTracker::ReportException(const std::string& typeName, const std::string& message) {
  Record({OutsideTrackCall::Service::Crash, typeName, std::nullopt, message, 0, std::nullopt});
}

std::vector<OutsideTrackCall> RecordingOutsideTracker::Take() {
  std::lock_guard guard(lock);
  // Moving leaves hollow elements in the deque, so clear() has to follow under the same lock.
  std::vector<OutsideTrackCall> taken(std::make_move_iterator(calls.begin()), std::make_move_iterator(calls.end()));
  calls.clear();
  return taken;
}

void RecordingOutsideTracker::Record(OutsideTrackCall call) {
  std::lock_guard guard(lock);
  // With 1000 calls queued, the oldest goes before the next is added.
  if (calls.size() >= kMaxCalls) calls.pop_front();
  calls.push_back(std::move(call));
}

}  // namespace CorvaneKit
