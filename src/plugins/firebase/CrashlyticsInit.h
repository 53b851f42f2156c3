#pragma once
// Brings up the analytics service's parts once the analytics plug-in has
// started: checks the service's dependencies, subscribes to messaging tokens
// and messages and to dynamic links, marks the service ready, starts the
// remote-configuration fetch, tags analytics and crash reports with the
// player's id, and reports the messaging token to the game server.
//
// The service calls back on its own thread; the readiness flag is set there
// (one atomic write) and everything else is handed to the main thread. A
// push message opens the marketing address it carries; a dynamic link's
// query pairs, as they stand, become a deep-link event. A token that arrives
// before the save is loaded is kept and written into the save once it is (a
// report before that would send an empty id). The token is never written to
// the log.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace CorvaneKit::Firebase {
struct MessagingMessage;
struct DynamicLink;
}  // namespace CorvaneKit::Firebase

namespace Corvane {

class CrashlyticsInit : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "CrashlyticsInitializer";
  // Seconds before a failed token report may be sent again.
  static constexpr int kRetrySeconds = 10;

  ~CrashlyticsInit() override;

  void Start() override;
  void Update() override;

  // Waits `seconds` (scaled frame time) and then calls `cb` when it is set.
  engine::Routine waitAndRun(int seconds, std::function<void()> cb);

  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const CorvaneKit::Firebase::MessagingMessage& e);
  void OnDynamicLink(const CorvaneKit::Firebase::DynamicLink& args);

  bool userIdSet() const { return userIdSet_; }
  bool tokenUpdated() const { return tokenUpdated_; }

 private:
  void Subscribe();
  void ReportToken();

  // A token that came before the save was loaded; written into it once it is.
  std::optional<std::string> pendingToken_;
  bool userIdSet_ = false;
  bool tokenUpdated_ = false;
  int tokenSub_ = 0, messageSub_ = 0, linkSub_ = 0;
  // Cleared when this component goes, so late service callbacks reach nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvane
