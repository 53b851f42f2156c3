/*
 * Keeps the list of configuration issues and does the type-independent part of record reading:
 * column lookup and strict scalar conversion. A schema is filled by Register and then indexed by
 * Seal; before that, Find has nothing to search. A scalar that does not fit makes its reader
 * return false with the output untouched, and ReportMismatch turns that into an issue, which is
 * logged, offered to the built-in fault check and stored under a lock.
 */
#include "config/ConfigRecord.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "config/ConfigText.h"
#include "engine/Log.h"
#include "sdk/GameLog.h"

namespace Corvane::Config {

namespace {

struct IssueList {
  std::mutex lock;
  std::vector<ConfigIssue> issues;
};

thread_local std::size_t tReportedOnThisThread = 0;

IssueList& Issues() {
  static IssueList list;
  return list;
}

// Folds ASCII letters only; other bytes pass through unchanged.
std::string Fold(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

void ConfigIssues::Report(std::string source, std::string message) {
  ++tReportedOnThisThread;
  CorvaneKit::GameLog::LogError("[config] " + source + ": " + message);
  // Runs before the moves below empty the strings, and before the list lock is taken, so a fault
  // listener may call Take or Count without deadlock.
  NoteIssueOrigin(source, message);
  IssueList& list = Issues();
  std::lock_guard guard(list.lock);
  // Bounded, so a broken remote text cannot grow it without end.
  if (list.issues.size() < 1000) list.issues.push_back({std::move(source), std::move(message)});
}

std::vector<ConfigIssue> ConfigIssues::Take() {
  IssueList& list = Issues();
  std::lock_guard guard(list.lock);
  std::vector<ConfigIssue> out;
  out.swap(list.issues);
  return out;
}

// Keeps counting when the list is full or has been taken, so comparing it before and after a read
// still works then.
std::size_t ConfigIssues::ReportedOnThisThread() { return tReportedOnThisThread; }

std::size_t ConfigIssues::Count() {
  IssueList& list = Issues();
  std::lock_guard guard(list.lock);
  return list.issues.size();
}

namespace detail {

void RecordSchema::Register(const char* key, std::ptrdiff_t offset, ReadFn read) {
  slots_.push_back({key, offset, read});
}

void RecordSchema::Seal() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    exact_.emplace(slots_[i].key, i);
    folded_.emplace(Fold(slots_[i].key), i);  // the first column wins among case twins
  }
}

// The pointer goes into slots_, so it holds only while no further column is registered.
const ColumnSlot* RecordSchema::Find(std::string_view name, bool ignoreCase) const {
  if (!ignoreCase) {
    auto it = exact_.find(name);
    return it == exact_.end() ? nullptr : &slots_[it->second];
  }
  auto it = folded_.find(Fold(name));
  return it == folded_.end() ? nullptr : &slots_[it->second];
}

namespace {
template <class I>
bool ReadInteger(const Json& j, I& out) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      // Compared as unsigned before narrowing: 3000000000 for an int32_t exceeds 2147483647 and is
      // refused instead of wrapping.
      auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
      out = static_cast<I>(v);
      return true;
    }
    auto v = j.get<int64_t>();
    if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_float()) {
    // A whole number written with a fraction part ("3.0") reads as that number.
    double d = j.get<double>();
    // 3.5 fails the floor test; 1e3, which parses as a float, passes and gives 1000.
    if (!std::isfinite(d) || std::floor(d) != d || d < static_cast<double>(std::numeric_limits<I>::min()) ||
        d > static_cast<double>(std::numeric_limits<I>::max()))
      return false;
    out = static_cast<I>(d);
    return true;
  }
  return false;
}
}  // namespace

bool ReadScalar(const Json& j, int32_t& out) { return ReadInteger(j, out); }
bool ReadScalar(const Json& j, int64_t& out) { return ReadInteger(j, out); }
bool ReadScalar(const Json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return true;
}
bool ReadScalar(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}
// The numbers 0 and 1 are not taken for false and true.
bool ReadScalar(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool ReadScalar(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get_ref<const std::string&>();
  return true;
}

void ReportMismatch(std::string_view table, const char* key, const Json& value) {
  std::string shown = value.dump();
  // Keeps a large nested value from flooding the log.
  if (shown.size() > 60) shown = shown.substr(0, 60) + "...";
  ConfigIssues::Report(std::string(table.empty() ? "?" : table),
                       std::string("column \"") + key + "\" has a value of the wrong type: " + shown);
}

}  // namespace detail

}  // namespace Corvane::Config
