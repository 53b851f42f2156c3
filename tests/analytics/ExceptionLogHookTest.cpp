// Exception-level log records reach analytics as error events, once each,
// while every record still reaches the handler that was there before.
#include "analytics/ExceptionLogHook.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AnalyticsTest.h"
#include "engine/Log.h"

namespace exception_log_hook_test {
namespace {

using namespace analyticstest;
using CorvaneKit::ExceptionLogHook;

// The handler below the hook: what reached it, one line a record.
struct Recorder : engine::LogHandler {
  std::vector<std::string> lines;
  // Writes the level as its enum number, then a colon and the text. Plain records and exception
  // records get different prefixes, so a test can tell which of the two methods was called.
  void LogFormat(engine::LogType type, std::string_view message) override {
    lines.push_back(std::to_string(static_cast<int>(type)) + ":" + std::string(message));
  }
  void LogException(const std::exception& ex, std::string_view context) override {
    lines.push_back("exception:" + std::string(ex.what()) + "@" + std::string(context));
  }
};

// Places a recorder as the log handler before each test. Tests then call Install themselves, so
// the hook goes in front of the recorder and both ends can be checked: the queued error events and
// the lines passed on.
class ExceptionLogHookTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    SessionUnderWay();
    engine::Debug::SetEnabled(true);
    recorder = std::make_shared<Recorder>();
    engine::Debug::SetHandler(recorder);
  }
  void TearDown() override {
    // Takes this test's recorder, and whatever hook or filter was put in front of it, out of the
    // global log before the next test sets its own.
    engine::Debug::SetHandler(nullptr);
    AnalyticsTest::TearDown();
  }
  // The error events queued so far.
  static std::vector<BiEventCommon::ErrorEvent> Errors() {
    std::vector<BiEventCommon::ErrorEvent> errors;
    for (const BiEvent& e : Pending()) {
      // The type name is checked before decoding because the payload is parsed as whichever type
      // is asked for. A common event without an error part is skipped as well.
      if (e.payload_type() != "BiEventCommon") continue;
      auto common = Payload<BiEventCommon>(e);
      if (common.has_error_event()) errors.push_back(common.error_event());
    }
    return errors;
  }
  // Copies the repeated field into a vector so that a whole trace can be compared in one step.
  static std::vector<std::string> Stacks(const BiEventCommon::ErrorEvent& e) {
    return {e.stacks().begin(), e.stacks().end()};
  }

  std::shared_ptr<Recorder> recorder;
};

TEST_F(ExceptionLogHookTest, AnExceptionRecordIsSentWithItsMessageAndItsTraceCutAtEveryLineFeed) {
  ExceptionLogHook::Install();
  // The trace has three line feeds and so gives four entries: "Update", an empty one, "Oven.Tick"
  // and an empty one after the last line feed.
  engine::Debug::LogException(std::runtime_error("cake burnt"), "Update\n\nOven.Tick\n");
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(GetErrno(errors[0]), "") << "log records carry no error class";
  EXPECT_EQ(errors[0].errmsg(), "cake burnt");
  EXPECT_EQ(errors[0].log_type(), "Exception");
  EXPECT_EQ(Stacks(errors[0]), (std::vector<std::string>{"Update", "", "Oven.Tick", ""})) << "empty lines kept";
  EXPECT_EQ(errors[0].stack(), "");
  EXPECT_EQ(errors[0].protocol(), "");
  EXPECT_EQ(recorder->lines, (std::vector<std::string>{"exception:cake burnt@Update\n\nOven.Tick\n"}))
      << "the record goes on unchanged";
}

TEST_F(ExceptionLogHookTest, OnlyRecordsOfLevelExceptionAreSent) {
  ExceptionLogHook::Install();
  engine::Debug::Log("served");
  engine::Debug::LogWarning("slow");
  engine::Debug::LogError("dropped plate");
  EXPECT_TRUE(Errors().empty());
  // An entry of level Exception without an exception object: its text, no trace.
  engine::Debug::Handler()->LogFormat(engine::LogType::Exception, "oven gone");
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].errmsg(), "oven gone");
  EXPECT_EQ(errors[0].log_type(), "Exception");
  EXPECT_TRUE(errors[0].stacks().empty());
  // Three plain records and the one of level Exception make four. Filtering by level affects what
  // is sent to analytics, not what is passed on.
  EXPECT_EQ(recorder->lines.size(), 4u) << "every record reaches the handler below";
}

TEST_F(ExceptionLogHookTest, ARecordIsSentOnceHoweverOftenTheHookIsInstalled) {
  ExceptionLogHook::Install();
  ExceptionLogHook::Install();
  // Another filter put in front later, then the hook installed again over it.
  struct Filter : engine::LogHandler {
    // Set while the filter is being constructed, which happens before SetHandler puts it in front.
    // It therefore holds the hooked handler; read any later, it would point at the filter itself
    // and the calls would recurse.
    std::shared_ptr<engine::LogHandler> next = engine::Debug::Handler();
    void LogFormat(engine::LogType type, std::string_view message) override { next->LogFormat(type, message); }
    void LogException(const std::exception& ex, std::string_view context) override {
      next->LogException(ex, context);
    }
  };
  engine::Debug::SetHandler(std::make_shared<Filter>());
  // The front handler is now the filter, not the hook, so a check of the front handler alone would
  // not notice the hook further down. One record must still give one event and one recorded line.
  ExceptionLogHook::Install();
  engine::Debug::LogException(std::logic_error("twice?"), "");
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  // Cutting at line feeds alone would turn an empty trace into one empty entry, so an empty trace
  // has to be its own case.
  EXPECT_TRUE(errors[0].stacks().empty()) << "no trace, no entries";
  EXPECT_EQ(recorder->lines.size(), 1u);
}

TEST_F(ExceptionLogHookTest, ExceptionRecordsPassTheErrorLimitOfElevenPerSlot) {
  ExceptionLogHook::Install();
  for (int attempt = 0; attempt < 3; ++attempt) {  // again if the run straddled a slot boundary
    Restart();
    SessionUnderWay();
    // Slots are 10 s wide, counted from the clock's zero: milliseconds 9,999 and 10,000 fall into
    // slots 0 and 1. The slot is read before and after the burst, because a burst across a border
    // would be measured against two limits.
    const std::uint64_t slot = CorvaneKit::DeviceHelper::CurrentTimeMillis() / 10'000;
    for (int i = 0; i < 12; ++i) engine::Debug::LogException(std::runtime_error("storm"), "");
    if (CorvaneKit::DeviceHelper::CurrentTimeMillis() / 10'000 != slot) continue;
    // Twelve records are logged and eleven pass. The count holds because Restart comes before each
    // attempt, so events of a discarded attempt are not included.
    EXPECT_EQ(Errors().size(), 11u);
    // The recorder is not replaced between attempts, so its lines add up: 12 after the first, 24
    // after the second.
    EXPECT_EQ(recorder->lines.size(), 12u * static_cast<std::size_t>(attempt + 1)) << "all are still logged";
    return;
  }
  FAIL() << "never stayed inside one slot";
}

}  // namespace
}  // namespace exception_log_hook_test
