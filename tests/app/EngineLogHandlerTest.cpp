/*
 * Checks which messages the log handler installed by an RMLog component drops and which it passes
 * on. The fixture first sets a capturing handler, so the one added by Wake sits in front of it and
 * whatever gets through lands in original->entries. The tests then log through engine::Debug or
 * the component and compare the captured type and text pairs.
 */
#include "app/EngineLogHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/engine/WorldTest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine_log_handler_test {

namespace {

using engine::LogType;
using Entries = std::vector<std::pair<LogType, std::string>>;

class EngineLogHandlerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The handler and the enabled flag are global to engine::Debug, so both are saved before they
    // are replaced; otherwise later tests would log into this capture.
    previous = engine::Debug::Handler();
    wasEnabled = engine::Debug::IsEnabled();
    engine::Debug::SetEnabled(true);
    engine::Debug::SetHandler(original);
  }
  void TearDown() override {
    // This also takes the handlers added by Wake out of use, since they stay installed after their
    // objects are destroyed.
    engine::Debug::SetHandler(previous);
    engine::Debug::SetEnabled(wasEnabled);
    WorldTest::TearDown();
  }
  static RMLog* Wake(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<RMLog>(); }

  std::shared_ptr<testsupport::CapturingLogHandler> original = std::make_shared<testsupport::CapturingLogHandler>();
  std::shared_ptr<engine::LogHandler> previous;
  bool wasEnabled = true;
};

TEST_F(EngineLogHandlerTest, DropsOnlyTheExactStencilWarning) {
  Wake("RMLog");
  const std::string stencil = "Material Add doesn't have _Stencil property";
  struct Case {
    LogType type;
    std::string text;
    bool passes;
  };
  // The whole text decides, not the type: the same sentence logged as Log is dropped too, while a
  // prefix, a suffix or a missing last word lets it through.
  const Case cases[] = {
      {LogType::Warning, stencil, false},
      {LogType::Log, stencil, false},
      {LogType::Warning, "Shader: " + stencil, true},
      {LogType::Warning, stencil + " on UI/Default", true},
      {LogType::Warning, "Material Add doesn't have _Stencil", true},
      {LogType::Error, "something else", true},
      {LogType::Log, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    original->entries.clear();
    switch (c.type) {
      case LogType::Warning: engine::Debug::LogWarning(c.text); break;
      case LogType::Error: engine::Debug::LogError(c.text); break;
      default: engine::Debug::Log(c.text); break;
    }
    EXPECT_EQ(original->entries, (c.passes ? Entries{{c.type, c.text}} : Entries{}));
  }
  original->entries.clear();
  engine::Debug::LogException(std::runtime_error("boom"), "Update");
  EXPECT_EQ(original->entries, (Entries{{LogType::Exception, "boom in Update"}}));
}

TEST_F(EngineLogHandlerTest, OwnerTaggedCallsIgnoreTheOwner) {
  RMLog* log = Wake("RMLog");
  EXPECT_EQ(RMLog::Ins(), log);
  for (RMer owner : {RMer::admin, RMer::dev1, RMer::dev4}) {
    SCOPED_TRACE(static_cast<int>(owner));
    original->entries.clear();
    // Placeholders are filled by position, so {0} becomes 1011 and {1} becomes 42; the owner
    // leaves no trace in the text.
    log->Log(owner, "level {0} took {1} s", 1011, 42);
    log->LogError(owner, "no record");
    EXPECT_EQ(original->entries, (Entries{{LogType::Log, "level 1011 took 42 s"}, {LogType::Error, "no record"}}));
  }
}

TEST_F(EngineLogHandlerTest, ASecondHandlerChainsInFrontAndOutlivesItsObject) {
  RMLog* first = Wake("first");
  RMLog* second = Wake("second");
  EXPECT_EQ(RMLog::Ins(), second);
  engine::Debug::LogWarning("Material Add doesn't have _Stencil property");
  engine::Debug::LogWarning("kept");
  EXPECT_EQ(original->entries, (Entries{{LogType::Warning, "kept"}}));
  // Both stay installed once their objects are gone.
  engine::DestroyImmediate(second->gameObject());
  engine::DestroyImmediate(first->gameObject());
  EXPECT_EQ(RMLog::Ins(), nullptr);
  engine::Debug::LogError("still delivered");
  // Only the last entry is compared because "kept" is still in the list.
  EXPECT_EQ(original->entries.back(), (std::pair<LogType, std::string>{LogType::Error, "still delivered"}));
}

}  // namespace

}  // namespace engine_log_handler_test
