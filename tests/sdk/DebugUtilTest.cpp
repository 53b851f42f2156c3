/*
 * Checks that the logging calls stay silent, that composite formatting follows its placeholders,
 * and that the debug settings load from a JSON resource. The fixture captures the log and can
 * build a private resource root, which tests hand to the loader before asking for the settings
 * object. Log handler, LogEnable and world are shared state, so TearDown puts them back. To load
 * other settings within one test, the world is reset before the next root is set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "sdk/DebugUtil.h"
#include "support/engine/WorldTest.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

using namespace CorvaneKit;
namespace fs = std::filesystem;

class DebugUtilTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    capture = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(capture);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    // LogEnable is static and one test switches it off; without this line later tests would
    // inherit that.
    DebugUtil::LogEnable = true;
    WorldTest::TearDown();
    std::error_code ec;
    // root stays empty in tests that never call Root, so nothing is removed then. The error_code
    // form keeps a failed removal from throwing.
    if (!root.empty()) fs::remove_all(root, ec);
  }
  // A resource root of its own with the settings text (none for an empty one).
  fs::path Root(const std::string& settings) {
    // The process id and test name keep parallel runs apart. A second call in the same test
    // returns the same directory and overwrites the settings file.
    root = fs::temp_directory_path() / ("debugutil-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "Settings");
    if (!settings.empty()) std::ofstream(root / "Settings" / "DebugConfigController.json") << settings;
    return root;
  }
  std::shared_ptr<testsupport::CapturingLogHandler> capture;
  fs::path root;
};

TEST_F(DebugUtilTest, EveryLoggingOperationReturnsAndPrintsNothing) {
  const std::string token = "secret-token-123";
  DebugUtil::Log("login with {0}", token);
  DebugUtil::Log(std::runtime_error("boom"));
  DebugUtil::Log(42);
  DebugUtil::LogWarning("password {0} for {1}", "hunter2", 7);
  DebugUtil::LogError("key {0}", token);
  DebugUtil::LogError(std::string("plain"));
  // Despite its name the call must return normally, and the failed Assert below must not stop the
  // program either.
  EXPECT_NO_THROW(DebugUtil::ThrowException("fatal {0}", 1));
  EXPECT_NO_THROW(DebugUtil::Assert(false, "not reported"));
  DebugUtil::LogG("green");
  DebugUtil::LogP("pink", "Caller");
  DebugUtil::LogY("yellow");
  DebugUtil::LogPjTransTip("tip {0}", 3);
  DebugUtil::FixMaterialInEditor(nullptr);
  DebugUtil::LogEnable = false;
  DebugUtil::Log("after switching off");
  // One check at the end covers the calls made before LogEnable was cleared as well as the one
  // after.
  EXPECT_TRUE(capture->entries.empty());
}

TEST_F(DebugUtilTest, GetLogStringPutsTheLocalTimeBeforeTheFormattedMessage) {
  std::tm at{};
  at.tm_hour = 9, at.tm_min = 5, at.tm_sec = 3;
  const std::vector<FormatArg> args{FormatArg::From(3), FormatArg::From("ok")};
  // The milliseconds are passed separately and padded to three digits, so 42 prints as .042.
  EXPECT_EQ(DebugUtil::LogStringAt(at, 42, "{0} tries, {1}", args), "09:05:03.042 3 tries, ok");

  // The clock is live here, so only the shape of the time can be matched. D4 pads 12 to 0012, and
  // true prints as True.
  const std::string now = DebugUtil::GetLogString("level {0:D4} {1}", 12, true);
  EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d level 0012 True)"))) << now;
}

TEST_F(DebugUtilTest, CompositeFormattingFollowsThePlaceholders) {
  struct Case {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
  };
  auto A = [](auto v) { return FormatArg::From(v); };
  // D2 counts digits without the sign, so -3 becomes -03. A positive width aligns right and a
  // negative one left. A null C string formats as empty text.
  const Case cases[] = {
      {"{1}-{0}-{1}", {A(1), A("b")}, "b-1-b"},
      {"{0:D2}:{1:D2}", {A(5), A(-3)}, "05:-03"},
      {"{0:X} {0:x4}", {A(255)}, "FF 00ff"},
      {"{0:F1} {0:F0} {0}", {A(2.26)}, "2.3 2 2.26"},
      {"{0:N0} {1:N2}", {A(1234567), A(-9876.5)}, "1,234,567 -9,876.50"},
      {"[{0,5}] [{0,-5}]", {A("ab")}, "[   ab] [ab   ]"},
      {"{{literal}} {0}", {A('x')}, "{literal} x"},
      {"{3} {x} {0", {A(1)}, "{3} {x} {0"},  // kept as written
      {"{0} {1}", {A(std::string()), A(static_cast<const char*>(nullptr))}, " "},
      {"{0} {1}", {A(false), A(7u)}, "False 7"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatComposite(c.format, c.args), c.expected) << c.format;
}

TEST_F(DebugUtilTest, TheSettingsObjectLoadsFromResourcesAndOverridesDefaults) {
  // The shipped resource.
  ASSERT_NE(DebugConfigController::Instance(), nullptr);
  // Five is also the default, as the wrong-type cases further down show, so only the 9 below
  // proves that a file's value is used.
  EXPECT_EQ(DebugConfigController::Instance()->_maxEnergy, 5);
  EXPECT_EQ(DebugConfigController::DebugConfigControllerPath, "Settings/DebugConfigController");

  engine::World::Reset();
  engine::Resources::SetDownloadedRoot(Root(R"({"_maxEnergy": 9, "unknown": 1})"));
  ASSERT_NE(DebugConfigController::Instance(), nullptr);
  EXPECT_EQ(DebugConfigController::Instance()->_maxEnergy, 9);
}

TEST_F(DebugUtilTest, AMissingSettingsResourceGivesNothingAndIsTriedAgain) {
  engine::Resources::SetBuiltInRoot(Root(""));
  // The missing result must not be remembered, or the file written next would never be seen.
  EXPECT_EQ(DebugConfigController::Instance(), nullptr);
  std::ofstream(root / "Settings" / "DebugConfigController.json") << R"({"_maxEnergy": 3})";
  engine::Resources::UnloadUnusedAssets();
  ASSERT_NE(DebugConfigController::Instance(), nullptr);
  EXPECT_EQ(DebugConfigController::Instance()->_maxEnergy, 3);
}

TEST_F(DebugUtilTest, BadSettingsFallBackWithoutCrashing) {
  // The second text is valid JSON but not an object, so parsing alone is not enough to accept it.
  for (const char* text : {"not json", "[1, 2]"}) {
    engine::World::Reset();
    engine::Resources::SetBuiltInRoot(Root(text));
    EXPECT_EQ(DebugConfigController::Instance(), nullptr) << text;
  }
  // A field of the wrong type keeps its default.
  for (const char* text : {R"({"_maxEnergy": "lots"})", R"({"_maxEnergy": 1e12})", R"({"_maxEnergy": 99999999999})"}) {
    engine::World::Reset();
    engine::Resources::SetBuiltInRoot(Root(text));
    // One bad field must not cost the whole object: a string, 1e12 and an integer above the 32-bit
    // limit of 2147483647 each leave just that field at its default.
    ASSERT_NE(DebugConfigController::Instance(), nullptr) << text;
    EXPECT_EQ(DebugConfigController::Instance()->_maxEnergy, 5) << text;
  }
}

}  // namespace
