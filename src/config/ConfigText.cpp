/*
 * Loads configuration text, prefers a remote override to the shipped text when its shape fits, and
 * keeps a list of faults in shipped files. LoadConfigFile fetches the text and hands it to
 * ParseConfigText, which falls back to ParseBuiltInText. While a ConfigReadScope of built-in
 * origin is the innermost one on a thread, issues reported there are filed as faults of its file
 * too. The fault list and its listener share one lock and are dropped at a world reset, while the
 * text source stays.
 */
#include "config/ConfigText.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>

#include "config/ChangeableConfig.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "sdk/DebugUtil.h"
#include "sdk/GameLog.h"

namespace Corvane::Config {

namespace {
ConfigTextSource& TextSource() {
  static ConfigTextSource source;
  return source;
}
}  // namespace

void SetConfigTextSource(ConfigTextSource source) { TextSource() = std::move(source); }
bool HasConfigTextSource() { return static_cast<bool>(TextSource()); }

std::optional<std::string> LoadConfigResource(std::string_view path) {
  std::optional<std::string> text = TextSource() ? TextSource()(path) : engine::Resources::LoadText(path);
  // An empty file counts as a missing one.
  if (!text || text->empty()) return std::nullopt;
  return text;
}

namespace {

bool HasShape(const Json& j, JsonShape shape) { return shape == JsonShape::Object ? j.is_object() : j.is_array(); }
const char* ShapeName(JsonShape shape) { return shape == JsonShape::Object ? "a JSON object" : "a JSON array"; }

thread_local const ConfigReadScope* tScope = nullptr;

struct Faults {
  std::mutex lock;
  std::vector<BuiltInFault> list;
  BuiltInFaultListener listener;
  bool hooked = false;
};
Faults& TheFaults() {
  static Faults faults;
  return faults;
}

// Call with faults.lock held. The hook clears field by field because the mutex cannot be assigned.
void HookReset(Faults& faults) {
  if (faults.hooked) return;
  faults.hooked = true;
  // Reset hooks run once: the next use hooks again.
  engine::World::AddResetHook([] {
    std::lock_guard again(TheFaults().lock);
    TheFaults().list.clear();
    TheFaults().listener = nullptr;
    TheFaults().hooked = false;
  });
}

void AddFault(BuiltInFault fault) {
  Faults& faults = TheFaults();
  BuiltInFaultListener listener;
  {
    std::lock_guard guard(faults.lock);
    HookReset(faults);
    // A text checked again (or read by two loaders) is one fault.
    for (const BuiltInFault& known : faults.list)
      if (known.file == fault.file && known.where == fault.where && known.message == fault.message) return;
    // Bounded like the issue list; the first faults are the telling ones.
    if (faults.list.size() < 100) faults.list.push_back(fault);
    // Copied under the lock and called after its release, so the listener may itself call
    // BuiltInFaults. A fault that finds the list full is not stored but is still heard.
    listener = faults.listener;
  }
  if (listener) listener(fault);
  else engine::WarnSeamUnfilled("Config::SetBuiltInFaultListener", "a broken shipped table is only logged");
}

// Where a text stops parsing: "line L, column C" (both from 1), or why it
// has the wrong shape.
std::string ParseFailurePlace(const std::string& text, JsonShape shape) {
  try {
    const Json parsed = Json::parse(text);
    (void)parsed;
  } catch (const Json::parse_error& error) {
    std::size_t line = 1, column = 1;
    const std::size_t end = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
    for (std::size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') ++line, column = 1;
      else ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  } catch (const std::exception&) {
  }
  // Reached when the text parses but has the other shape, or when another exception ends the
  // parse.
  return std::string("the whole text (not ") + ShapeName(shape) + ")";
}

}  // namespace

// Scopes nest through outer_, so they must end in reverse order on the thread that made them, as
// locals do.
ConfigReadScope::ConfigReadScope(ConfigOrigin origin, std::string file)
    : origin_(origin), file_(std::move(file)), outer_(tScope) {
  tScope = this;
}
ConfigReadScope::~ConfigReadScope() { tScope = outer_; }

void NoteIssueOrigin(const std::string& source, const std::string& message) {
  const ConfigReadScope* scope = tScope;
  if (!scope || scope->origin_ != ConfigOrigin::BuiltIn) return;
  // An issue about the file itself gets an empty place; one from a table named Foods gets "table
  // Foods".
  AddFault({scope->file_, source == scope->file_ ? std::string() : "table " + source, message});
}

std::string BuiltInFault::Describe() const {
  return file + (where.empty() ? "" : ": " + where) + ": " + message;
}

std::vector<BuiltInFault> BuiltInFaults() {
  Faults& faults = TheFaults();
  std::lock_guard guard(faults.lock);
  return faults.list;
}

void SetBuiltInFaultListener(BuiltInFaultListener listener) {
  Faults& faults = TheFaults();
  std::lock_guard guard(faults.lock);
  HookReset(faults);
  // Faults filed earlier are not replayed to a new listener; BuiltInFaults returns them.
  faults.listener = std::move(listener);
}

bool CheckBuiltInText(std::string_view path) {
  std::optional<std::string> text = LoadConfigResource(path);
  // Missing or empty text passes, and so does valid JSON of another shape: only the syntax is
  // checked.
  if (!text || Json::accept(*text)) return true;
  CorvaneKit::GameLog::LogError("[config] " + std::string(path) + ": text does not parse");
  AddFault({std::string(path), ParseFailurePlace(*text, JsonShape::Object), "does not parse as a JSON object"});
  return false;
}

std::optional<Json> ParseConfigText(const std::string& key, const std::string& localText, std::string_view source,
                                    JsonShape shape, ConfigOrigin* origin) {
  std::optional<std::string> text;
  if (!key.empty()) text = CorvaneKit::Asset::ChangeableConfig::Instance().AddChangeableConfig(key, localText);
  if (!text) text = localText;
  if (*text != localText) {
    // With exceptions off, a failed parse gives a discarded value, neither object nor array, so
    // the shape test below catches bad syntax too.
    Json remote = Json::parse(*text, nullptr, false);
    if (HasShape(remote, shape)) {
      if (origin) *origin = ConfigOrigin::Remote;
      return remote;
    }
    // Under a caller's built-in scope this issue would be filed as a fault of the shipped file;
    // the inner remote scope prevents that.
    ConfigReadScope scope(ConfigOrigin::Remote, key);
    ConfigIssues::Report(key, std::string("remote override is not ") + ShapeName(shape) + "; the local text is used");
  }
  // Set before parsing, so it reads BuiltIn even when nothing is returned.
  if (origin) *origin = ConfigOrigin::BuiltIn;
  return ParseBuiltInText(localText, source, shape);
}

std::optional<Json> ParseBuiltInText(const std::string& localText, std::string_view source, JsonShape shape) {
  std::optional<Json> local = engine::ParseJsonText(localText);
  if (local && HasShape(*local, shape)) return local;
  // A shipped text that does not parse: reported with the place it breaks.
  const std::string file(source);
  const std::string place = ParseFailurePlace(localText, shape);
  AddFault({file, place, std::string("does not parse as ") + ShapeName(shape)});
  // Filed above already, so not again through the caller's read scope.
  const ConfigReadScope* outer = std::exchange(tScope, nullptr);
  ConfigIssues::Report(file, "text is not " + std::string(ShapeName(shape)) + " (" + place +
                                 "); the tables keep their previous contents");
  tScope = outer;
  return std::nullopt;
}

std::optional<Json> LoadConfigFile(std::string_view path, const std::string& key, std::string_view errorMessage,
                                   JsonShape shape, ConfigOrigin* origin) {
  std::optional<std::string> text = LoadConfigResource(path);
  // Without a shipped text no override is asked for, and origin is left as it was.
  if (!text) {
    CorvaneKit::DebugUtil::LogError(errorMessage);
    ConfigIssues::Report(std::string(path), std::string(errorMessage));
    return std::nullopt;
  }
  return ParseConfigText(key, *text, path, shape, origin);
}

}  // namespace Corvane::Config
