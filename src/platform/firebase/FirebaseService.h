#pragma once
// The analytics, crash-report, messaging and dynamic-link service of this
// build. There is no outside service on a desktop: the service answers as the
// real one would and keeps what it would have sent (events with their typed
// parameters, user ids) so tests and tools can read it back. A test or a
// person drives it: the dependency check's answer, a messaging token, a push
// message, a dynamic link.
//
// The dependency check's continuation and every token, message and link
// handler run on the service's own thread (ServiceThread), never on the main
// thread; callers hand what they need to the main thread themselves.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace CorvaneKit::Firebase {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// An analytics parameter: text, 64-bit integer or double.
using ParameterValue = std::variant<std::string, std::int64_t, double>;
struct Parameter {
  std::string name;
  ParameterValue value;
  bool operator==(const Parameter&) const = default;
};
struct LoggedEvent {
  std::string name;
  std::vector<Parameter> parameters;  // in the order given
};

// A push message; `data` is absent when the message carries no data map.
struct MessagingMessage {
  std::string messageId;
  std::optional<std::map<std::string, std::string>> data;
};

struct DynamicLink {
  std::string url;
};

class FirebaseService {
 public:
  using DependencyContinuation = std::function<void(DependencyStatus)>;
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const MessagingMessage&)>;
  using LinkHandler = std::function<void(const DynamicLink&)>;

  // ---- what the game calls ----

  // Checks the service's dependencies; the continuation runs on the service thread.
  static void CheckAndFixDependenciesAsync(DependencyContinuation continuation);
  // The default app exists after a successful dependency check.
  static bool HasDefaultApp();
  static void LogEvent(const std::string& name, std::vector<Parameter> parameters = {});
  static void SetAnalyticsUserId(const std::string& userId);
  static void SetCrashReportUserId(const std::string& userId);
  // A caught exception for the crash reports.
  static void RecordException(const std::string& typeName, const std::string& message);
  // Subscriptions answer a token for the matching Remove.
  static int AddTokenReceived(TokenHandler handler);
  static int AddMessageReceived(MessageHandler handler);
  static int AddDynamicLinkReceived(LinkHandler handler);
  static void RemoveTokenReceived(int token);
  static void RemoveMessageReceived(int token);
  static void RemoveDynamicLinkReceived(int token);

  // ---- the service's side (tests, tools) ----

  // The answer of later dependency checks (Available at start).
  static void SetDependencyStatus(DependencyStatus status);
  // Deliver on the service thread to every subscribed handler.
  static void DeliverToken(std::string token);
  static void DeliverMessage(MessagingMessage message);
  static void DeliverDynamicLink(DynamicLink link);
  // Everything posted to the service thread so far has run.
  static bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(30));
  static bool OnServiceThread();

  // Logged events since the last take, in order; the list is emptied.
  static std::vector<LoggedEvent> TakeEvents();
  // Recorded exceptions (type, message) since the last take.
  static std::vector<std::pair<std::string, std::string>> TakeExceptions();
  static std::optional<std::string> AnalyticsUserId();
  static std::optional<std::string> CrashReportUserId();
  static int DependencyChecks();
  // Back to a fresh service (also on a world reset); waits for the thread first.
  static void Reset();
};

}  // namespace CorvaneKit::Firebase
