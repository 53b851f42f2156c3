#pragma once
// The attribution SDK of this build: it takes the configuration, events with
// partner and callback parameters and revenue, ad revenue, session parameters
// and the push token the way the outside attribution service does, and
// RECORDS all of it (nothing leaves the process). A test drives what the
// service reports: the install's attribution id and advertising id, and
// attribution changes.
//
// Like the real service, its callbacks (attribution changed, session and event
// tracked) run on a thread of its own, one after another in the order they
// arose; callers that touch game state move the
// work to the main thread themselves. Every member is safe from any thread.
// A world reset waits for running callbacks and restores everything.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace CorvaneKit::Attribution {

struct AttributionData {
  std::string adid;
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
};

enum class Environment { Sandbox, Production };
enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct Config {
  std::string appToken;
  Environment environment = Environment::Sandbox;
  LogLevel logLevel = LogLevel::Info;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeeplink = true;
  double delayStartSeconds = 0;
  std::string callbackTarget;  // the object name the callbacks are registered for
  std::function<void(const std::string&)> logDelegate;
  std::function<void(const AttributionData&)> attributionChanged;
  std::function<void(const std::string& eventToken)> eventSuccess;
  std::function<void(const std::string& eventToken, const std::string& message)> eventFailure;
  std::function<void()> sessionSuccess;
  std::function<void(const std::string& message)> sessionFailure;
  std::function<void(const std::string& uri)> deferredDeeplink;
};

struct Event {
  std::string token;
  std::vector<std::pair<std::string, std::string>> partnerParameters;  // in the order added
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  std::optional<double> revenue;
  std::string currency;
  std::string transactionId;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  int impressionsCount = 0;
  std::optional<std::string> network, adUnit, placement;
};

class AttributionSdk {
 public:
  static AttributionSdk& Instance();
  ~AttributionSdk();

  // ---- what the game calls ----
  void Start(Config config);
  bool Started() const;
  void TrackEvent(const Event& event);
  void TrackAdRevenue(const AdRevenue& revenue);
  void AddSessionPartnerParameter(const std::string& key, const std::string& value);
  void AddSessionCallbackParameter(const std::string& key, const std::string& value);
  void SetDeviceToken(const std::string& token);
  // Empty until the service has assigned one.
  std::string GetAdid() const;
  std::string GetIdfa() const;

  // ---- control ----
  void SetAdid(std::string adid);
  void SetIdfa(std::string idfa);
  // The service reports a new attribution: the callback runs on the service's
  // thread (after start; before it, the report waits for the start).
  void ReportAttribution(AttributionData attribution);
  // Waits until every callback started so far has returned.
  void WaitForCallbacks();

  // ---- what a test reads ----
  std::optional<Config> StartedConfig() const;
  std::vector<Event> Events() const;
  std::vector<AdRevenue> AdRevenues() const;
  std::map<std::string, std::string> SessionPartnerParameters() const;
  std::map<std::string, std::string> SessionCallbackParameters() const;
  std::string PushToken() const;

 private:
  void OnServiceThread(std::function<void()> work);

  mutable std::mutex lock;
  std::optional<Config> config;
  std::vector<Event> events;
  std::vector<AdRevenue> adRevenues;
  std::map<std::string, std::string> partner, callback;
  std::string pushToken, adid, idfa;
  std::vector<AttributionData> waitingReports;
  // The service thread and its queue (started with the first callback).
  void ServiceLoop();
  std::mutex queueLock;
  std::condition_variable queueChanged;
  std::deque<std::function<void()>> queue;
  bool running = false;  // a callback is being run
  bool stopping = false;
  std::thread worker;
};

}  // namespace CorvaneKit::Attribution
