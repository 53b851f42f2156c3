#pragma once
// The way out to the outside analytics, attribution and app-event services.
// The analytics manager decides what is forwarded; the plug-in layer carries
// it out through an IOutsideTracker it installs. Until it does, the default
// RecordingOutsideTracker answers that every service is present and keeps the
// forwarded calls in a queue (tests read it; nothing leaves the process). The
// queue keeps the newest 1000 calls, so an untaken default stays small.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace CorvaneKit {

// A parameter value of an outside event: a number or a text.
using TrackValue = std::variant<double, std::int64_t, std::string>;
using TrackParameters = std::map<std::string, TrackValue>;

class IOutsideTracker {
 public:
  virtual ~IOutsideTracker() = default;

  // Which services the plug-in layer has ready.
  virtual bool HasFirebase() const = 0;             // the analytics plug-in exists
  virtual bool HasAdjust() const = 0;               // the attribution plug-in exists
  virtual bool FacebookAppEventsReady() const = 0;  // the app-event log is initialised
  virtual bool FirebaseInitialized() const = 0;     // the analytics service (and its crash reporter) is up

  // Analytics service: an event by name, with its parameters when there are any.
  virtual void FirebaseTrackEvent(const std::string& eventName, const std::optional<TrackParameters>& parameters) = 0;
  // Attribution service: an event by name at a time (0: now) with its parameters as JSON object text.
  virtual void AdjustTrackEvent(const std::string& eventName, std::uint64_t secondsInUTC, const std::string& info) = 0;
  // App events: with a value to sum and parameters, or by name only (no value, no parameters).
  virtual void FacebookLogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                                   const std::optional<TrackParameters>& parameters) = 0;
  // The analytics service's crash reporter.
  virtual void ReportException(const std::string& typeName, const std::string& message) = 0;
};

// One forwarded call as the default tracker keeps it.
struct OutsideTrackCall {
  enum class Service { Firebase, Adjust, Facebook, Crash };
  Service service = Service::Firebase;
  std::string eventName;  // the exception's type name for Crash
  std::optional<TrackParameters> parameters;
  std::string info;  // Adjust: the JSON text; Crash: the message
  std::uint64_t secondsInUTC = 0;
  std::optional<double> valueToSum;
};

class RecordingOutsideTracker : public IOutsideTracker {
 public:
  bool HasFirebase() const override { return hasFirebase; }
  bool HasAdjust() const override { return hasAdjust; }
  bool FacebookAppEventsReady() const override { return facebookReady; }
  bool FirebaseInitialized() const override { return firebaseInitialized; }

  void FirebaseTrackEvent(const std::string& eventName, const std::optional<TrackParameters>& parameters) override;
  void AdjustTrackEvent(const std::string& eventName, std::uint64_t secondsInUTC, const std::string& info) override;
  void FacebookLogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                           const std::optional<TrackParameters>& parameters) override;
  void ReportException(const std::string& typeName, const std::string& message) override;

  static constexpr std::size_t kMaxCalls = 1000;

  // Every call since the last Take (the newest kMaxCalls), in order; the queue is emptied.
  std::vector<OutsideTrackCall> Take();

  // What the tracker answers about the services (all present by default).
  bool hasFirebase = true;
  bool hasAdjust = true;
  bool facebookReady = true;
  bool firebaseInitialized = true;

 private:
  void Record(OutsideTrackCall call);
  std::mutex lock;
  std::deque<OutsideTrackCall> calls;
};

}  // namespace CorvaneKit
