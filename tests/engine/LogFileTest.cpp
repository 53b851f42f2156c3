// The log file: one line per entry with time, level and unit, the bound with
// one older file, escaping, and the logger's switch to and from the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/Seam.h"
#include "support/engine/WorldTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads the file as it is on disk now. A missing file gives an empty list, and the newline at the
// end of the last entry adds no extra line.
std::vector<std::string> Lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LogFileTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dir = Application::PersistentDataPath() / "logs";
    path = dir / "game.log";
  }
  // The open log file and the handler are shared by the whole process, so both are put back before
  // the world goes; otherwise the next test would log into this one's file.
  void TearDown() override {
    LogFile::Close();
    Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  fs::path dir, path;
};

TEST_F(LogFileTest, EachEntryIsOneLineWithTimeLevelAndUnit) {
  auto log = FileLogHandler::Open(path, FileLogHandler::kDefaultMaxBytes, false);
  ASSERT_TRUE(log);
  log->LogFormat(LogType::Log, "[net] sent CLogin");
  log->LogFormat(LogType::Warning, "GameMainServices.InitSettings is not connected: skipped");
  // Control characters are written as visible escapes: newline as \n, tab as \t, the bell (code 7)
  // as \x07. Left raw, the newline would split this entry and break the count of four lines.
  log->LogFormat(LogType::Error, "two\nlines\tand a bell \a");
  log->LogException(std::runtime_error("boom"), "OnApplicationQuit");
  const auto lines = Lines(path);
  ASSERT_EQ(lines.size(), 4u);
  // The unit may not contain a space, which is what lets a reader split a line into date, time,
  // level, unit and message.
  const std::regex shape(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (INFO|WARN|ERROR|EXCEPTION) [^ ]+: .*$)");
  for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, shape)) << line;
  EXPECT_NE(lines[0].find(" INFO net: [net] sent CLogin"), std::string::npos) << lines[0];
  // The unit is taken from the text before the first dot, and the message keeps that text, so the
  // name appears twice.
  EXPECT_NE(lines[1].find(" WARN GameMainServices: GameMainServices.InitSettings"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(" ERROR game: two\\nlines\\tand a bell \\x07"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(" EXCEPTION OnApplicationQuit: boom in OnApplicationQuit"), std::string::npos) << lines[3];
}

TEST_F(LogFileTest, UnitComesFromTheMessagesLeadingName) {
  const std::pair<const char*, const char*> cases[] = {
      {"[account] login failed", "account"},
      {"[remote config] no service", "remote-config"},
      {"APIConfig: endpoint added twice", "APIConfig"},
      {"SDK::Plugins().facebook is not connected", "SDK"},
      {"ActivityUtils.PrepareActivity: no slot", "ActivityUtils"},
      {"Waiting Show", "game"},
      {"[] empty brackets", "game"},
      {"", "game"},
      {"[an unclosed bracket", "game"},
  };
  // A bracketed name loses its brackets and has spaces turned into hyphens; otherwise a leading
  // name ends at a colon or a dot. Plain words, an empty message, empty brackets or an unclosed
  // one fall back to "game".
  for (const auto& [message, unit] : cases) EXPECT_EQ(FileLogHandler::UnitOf(message), unit) << message;
}

TEST_F(LogFileTest, AtTheBoundTheFileBecomesTheOneOlderFile) {
  // An entry here takes 57 or 58 bytes with its newline, so ten fit in 600 and an eleventh does
  // not.
  constexpr std::uintmax_t kBound = 600;
  auto log = FileLogHandler::Open(path, kBound, false);
  ASSERT_TRUE(log);
  int written = 0;
  auto write = [&](int n) {
    for (int i = 0; i < n; ++i, ++written) log->LogFormat(LogType::Log, "[unit] entry number " + std::to_string(written));
  };
  // Five entries are about 285 bytes, well under the bound, so no older file may exist yet.
  write(5);
  EXPECT_FALSE(fs::exists(log->OlderPath()));
  write(40);  // several times the bound
  ASSERT_TRUE(fs::exists(log->OlderPath()));
  EXPECT_LE(fs::file_size(path), kBound);
  EXPECT_LE(fs::file_size(log->OlderPath()), kBound);
  // Exactly one older file, and no entry lost between the two: the older file
  // ends where the current one starts.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"game.log", "game.log.1"}));
  const auto older = Lines(log->OlderPath());
  const auto current = Lines(path);
  ASSERT_FALSE(older.empty());
  ASSERT_FALSE(current.empty());
  EXPECT_NE(current.back().find("entry number " + std::to_string(written - 1)), std::string::npos);
  // Entries are numbered from 0 and each takes one line. With 45 written and 5 in the current
  // file, that file starts at 45 - 5 = 40, so the older one must end with entry 39.
  const int firstCurrent = written - static_cast<int>(current.size());
  EXPECT_NE(older.back().find("entry number " + std::to_string(firstCurrent - 1)), std::string::npos) << older.back();
}

TEST_F(LogFileTest, ReopeningAppendsAndKeepsCountingTowardsTheBound) {
  constexpr std::uintmax_t kBound = 300;
  {
    // The inner scope destroys the first handler before the file is opened again.
    auto log = FileLogHandler::Open(path, kBound, false);
    ASSERT_TRUE(log);
    log->LogFormat(LogType::Log, std::string(200, 'a'));
  }
  auto log = FileLogHandler::Open(path, kBound, false);
  ASSERT_TRUE(log);
  log->LogFormat(LogType::Log, std::string(200, 'b'));
  // Each entry is over 200 bytes, so two cannot share 300. The second handler must count what the
  // file already holds; starting from zero, it would put both entries in one file and there would
  // be no older one.
  EXPECT_EQ(Lines(log->OlderPath()).size(), 1u);
  ASSERT_EQ(Lines(path).size(), 1u);
  EXPECT_NE(Lines(path)[0].find("bbbb"), std::string::npos);
}

TEST_F(LogFileTest, AnOverlongMessageIsCutAndNeverPassesTheBound) {
  constexpr std::uintmax_t kBound = 1000;
  auto log = FileLogHandler::Open(path, kBound, false);
  ASSERT_TRUE(log);
  log->LogFormat(LogType::Log, std::string(50'000, 'x'));
  // The first message, cut to fit, leaves no room for another, so this one pushes it into the
  // older file and both sizes can be checked.
  log->LogFormat(LogType::Log, std::string(50'000, 'y'));
  EXPECT_LE(fs::file_size(path), kBound);
  EXPECT_LE(fs::file_size(log->OlderPath()), kBound);
  // A bound of 0 means that the file may grow without limit, but a single message is still cut at
  // kMaxMessageBytes.
  auto unbounded = FileLogHandler::Open(dir / "big.log", 0, false);
  unbounded->LogFormat(LogType::Log, std::string(50'000, 'z'));
  const auto lines = Lines(dir / "big.log");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("... (50000 bytes)"), std::string::npos);
  // The 100 extra bytes leave room for the time, level and unit in front and for the note of the
  // original length at the end.
  EXPECT_LT(lines[0].size(), FileLogHandler::kMaxMessageBytes + 100);
}

TEST_F(LogFileTest, ErrorsAlsoGoToStandardErrorOthersDoNot) {
  auto log = FileLogHandler::Open(path);
  ASSERT_TRUE(log);
  // Capturing starts after the file is open, so the text holds just what these four entries print.
  testing::internal::CaptureStderr();
  log->LogFormat(LogType::Log, "quiet information");
  log->LogFormat(LogType::Warning, "quiet warning");
  log->LogFormat(LogType::Error, "[config] loud error");
  log->LogException(std::runtime_error("loud exception"), "Update");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("quiet"), std::string::npos) << err;
  EXPECT_NE(err.find("error: [config] loud error"), std::string::npos) << err;
  EXPECT_NE(err.find("exception: loud exception in Update"), std::string::npos) << err;
  // Standard error is an addition, not a replacement: all four entries are in the file too.
  EXPECT_EQ(Lines(path).size(), 4u);
}

TEST_F(LogFileTest, TheLoggerWritesToTheOpenFileUntilItCloses) {
  ASSERT_TRUE(LogFile::Open(path, 1 << 16));
  EXPECT_EQ(LogFile::Path(), path);
  Debug::LogWarning("[unit] to the file");
  // Takes the place's name and a detail and logs "name is not connected: detail" as a warning,
  // whose unit is cut at the "::".
  WarnSeamUnfilled("Sample::SetSource", "nothing");
  LogFile::Close();
  EXPECT_TRUE(LogFile::Path().empty());
  // Closing gives the logger its default handler back, so the capturing one has to be set after
  // Close to see the next warning.
  EXPECT_EQ(Debug::Handler(), Debug::DefaultHandler());
  auto capture = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(capture);
  Debug::LogWarning("[unit] after closing");
  const auto lines = Lines(path);
  // Still two lines: the warning logged after Close reached the capture and not the file.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("WARN unit: [unit] to the file"), std::string::npos);
  EXPECT_NE(lines[1].find("WARN Sample: Sample::SetSource is not connected: nothing"), std::string::npos) << lines[1];
  EXPECT_TRUE(capture->Contains("after closing"));
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedLeavesTheHandlerAndSaysWhy) {
  fs::create_directories(dir);
  const fs::path blocked = dir / "a-folder";
  // A folder standing where the file should be makes the open fail whatever the user's permissions
  // are.
  fs::create_directories(blocked);
  std::string why;
  const auto before = Debug::Handler();
  EXPECT_FALSE(LogFile::Open(blocked, 1 << 16, &why));
  EXPECT_NE(why.find("a-folder"), std::string::npos) << why;
  // A failed open leaves the logger as it was, so messages keep going where they went before.
  EXPECT_EQ(Debug::Handler(), before);
  EXPECT_TRUE(LogFile::Path().empty());
}

}  // namespace
}  // namespace engine
