#pragma once
// Exception-level log records become analytics error events. The hook is a
// log handler put in front of the engine logger's current handler: it passes
// every record on unchanged, and for a record of level Exception (an exception
// the engine or the game logged, or an entry of that level) it also sends an
// error event through the analytics manager's error limit: `errno` empty,
// `errmsg` the record's message, `log_type` "Exception" and `stacks` the
// record's trace cut at every line feed, empty lines kept. An exception's
// message is its what(); its trace is the context the logger was given
// (where it was caught), since a C++ exception carries no stack trace.
//
// A record logged while the hook is sending one is passed on, not sent, so an
// analytics failure never feeds itself. Any thread.
#include <exception>
#include <memory>
#include <string_view>

#include "engine/Log.h"
#include "protocol/Protocol.h"

namespace CorvaneKit {

class ExceptionLogHook final : public engine::LogHandler {
 public:
  using ErrorEvent = Network::API::Protocol::BiEventCommon::ErrorEvent;

  // Puts a hook in front of the logger's handler, unless the newest hook is
  // that handler already. Only the newest hook sends (an older one left deeper
  // in the chain passes records on), so a record is sent once.
  static void Install();

  // The error event of one record.
  static ErrorEvent ErrorEventOf(std::string_view message, std::string_view stackTrace);

  explicit ExceptionLogHook(std::shared_ptr<engine::LogHandler> previous) : previous_(std::move(previous)) {}

  void LogFormat(engine::LogType type, std::string_view message) override;
  void LogException(const std::exception& ex, std::string_view context) override;

 private:
  void Report(std::string_view message, std::string_view stackTrace) const;

  std::shared_ptr<engine::LogHandler> previous_;
};

}  // namespace CorvaneKit
