#include "storage/SaveCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Storage {
namespace {

namespace fs = std::filesystem;

// Version 1 holds the four entries; version 2 adds a line of run-once marks.
constexpr std::string_view kHeaderV1 = "save-copy 1";
constexpr std::string_view kHeader = "save-copy 2";

std::function<bool(SaveCopy::Step)>& StepHook() {
  static std::function<bool(SaveCopy::Step)> hook;
  return hook;
}

bool Continue(SaveCopy::Step step) {
  const auto& hook = StepHook();
  return !hook || hook(step);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes a finished rename durable: the folder's entry is synced too.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void LogNotWritten(const fs::path& file, const std::string& why) {
  CorvaneKit::GameLog::LogError("[storage] the last good copy " + file.string() + " was not written (" + why +
                          "); the previous copy stays");
}

bool IsBase64Text(std::string_view text) {
  for (char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')) return false;
  return true;
}

bool IsMarkName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// The marks line: the names separated by spaces.
std::string MarksLine(const std::vector<std::string>& marks) {
  std::string line;
  for (const std::string& mark : marks) {
    if (!line.empty()) line += ' ';
    line += mark;
  }
  return line;
}

std::optional<std::vector<std::string>> ParseMarks(std::string_view line) {
  std::vector<std::string> marks;
  while (!line.empty()) {
    const size_t end = std::min(line.find(' '), line.size());
    if (!IsMarkName(line.substr(0, end))) return std::nullopt;
    marks.emplace_back(line.substr(0, end));
    line.remove_prefix(std::min(end + 1, line.size()));
  }
  return marks;
}

}  // namespace

fs::path SaveCopy::PathFor(const fs::path& storeFile) { return fs::path(storeFile.string() + ".lastgood"); }

bool SaveCopy::Write(const fs::path& file, const SaveEntries& entries) {
  for (const std::string* entry : {&entries.local, &entries.ack, &entries.syn, &entries.data}) {
    if (!IsBase64Text(*entry)) {
      LogNotWritten(file, "an entry is not Base64 text");
      return false;
    }
  }
  for (const std::string& mark : entries.marks) {
    if (!IsMarkName(mark)) {
      LogNotWritten(file, "a run-once mark is not a key name");
      return false;
    }
  }
  const std::string marks = MarksLine(entries.marks);
  std::string text;
  text.reserve(kHeader.size() + entries.data.size() + entries.local.size() + entries.ack.size() +
               entries.syn.size() + marks.size() + 6);
  text.append(kHeader).append("\n");
  for (const std::string* entry : {&entries.local, &entries.ack, &entries.syn, &entries.data})
    text.append(*entry).append("\n");
  text.append(marks).append("\n");

  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::path temp = file.string() + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogNotWritten(file, std::strerror(errno));
    return false;
  }
  std::string_view bytes = text;
  if (!Continue(Step::HalfWritten)) {
    (void)WriteAll(fd, bytes.substr(0, bytes.size() / 2));
    ::close(fd);
    return false;
  }
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  ::close(fd);
  if (!written) {
    fs::remove(temp, ec);
    LogNotWritten(file, std::strerror(writeErrno));
    return false;
  }
  if (!Continue(Step::BeforeRename)) return false;
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    LogNotWritten(file, ec.message());
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

std::optional<SaveEntries> SaveCopy::Read(const fs::path& file, std::string& problem) {
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    problem = "there is no last good copy";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "the last good copy cannot be opened";
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The header, four entries (and, from version 2 on, the marks), each ended
  // by a newline, and nothing after.
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
      problem = "the last good copy is cut short";
      return std::nullopt;
    }
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  const bool v2 = lines.size() == 6 && lines[0] == kHeader;
  if (!v2 && !(lines.size() == 5 && lines[0] == kHeaderV1)) {
    problem = "the last good copy is not a whole copy";
    return std::nullopt;
  }
  std::vector<std::string> marks;
  if (v2) {
    auto parsed = ParseMarks(lines[5]);
    if (!parsed) {
      problem = "the last good copy holds a run-once mark that is not a key name";
      return std::nullopt;
    }
    marks = std::move(*parsed);
  }
  for (size_t i = 1; i < 5; ++i) {
    if (!IsBase64Text(lines[i])) {
      problem = "the last good copy holds an entry that is not Base64 text";
      return std::nullopt;
    }
  }
  return SaveEntries{std::string(lines[4]), std::string(lines[1]), std::string(lines[2]), std::string(lines[3]),
                     std::move(marks)};
}

void SaveCopy::Remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  fs::remove(file.string() + ".tmp", ec);
}

void SaveCopy::SetStepHookForTests(std::function<bool(Step)> hook) { StepHook() = std::move(hook); }

}  // namespace CorvaneKit::Storage
