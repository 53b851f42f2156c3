#pragma once
// The common recipe of every configuration loader: load a file's text from
// the resources, pass it through the remote override gate under the file's
// key, and parse the text that comes back as one JSON object of named tables.
//
// A missing or empty resource logs the loader's message and gives nothing.
// A remote text that is not valid JSON is reported under its key and the
// local text is parsed instead; a local text that is not valid JSON is
// reported under its path and gives nothing, so the loader keeps its tables.
//
// A shipped text that does not parse, or whose rows hold a value of the wrong
// type, is a broken installation, not a bad day: such issues are kept apart
// as built-in faults (file and place), which the configuration step hands on
// so the boot can stop. Issues of a remote text stay ordinary issues. Loaders
// open a `ConfigReadScope` with the origin `ParseConfigText` reports while
// they read the tables of a file, so the rows' issues are judged by it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane::Config {

// The text of a resource; nothing when it is missing or empty. Read through
// the installed source when there is one, else from the engine's files.
std::optional<std::string> LoadConfigResource(std::string_view path);

// Where configuration texts come from while the game reads bundles: the
// resources manager, a layer above, installs it while it lives. Null: the
// engine's resource files (the plain mode of tests and tools).
using ConfigTextSource = std::function<std::optional<std::string>(std::string_view path)>;
void SetConfigTextSource(ConfigTextSource source);
bool HasConfigTextSource();

// What a file's text must parse to: one object of named tables, or a bare
// array of records (the locale tables).
enum class JsonShape { Object, Array };

// Where the text a loader reads came from.
enum class ConfigOrigin { BuiltIn, Remote };

// Override and parse. An empty key skips the override. `origin`, when given,
// tells which text came back.
std::optional<Json> ParseConfigText(const std::string& key, const std::string& localText, std::string_view source,
                                    JsonShape shape = JsonShape::Object, ConfigOrigin* origin = nullptr);

// Parses a shipped text; one that does not parse to `shape` is reported as a
// built-in fault with the place it breaks and gives nothing.
std::optional<Json> ParseBuiltInText(const std::string& localText, std::string_view source,
                                     JsonShape shape = JsonShape::Object);

// Both steps; `errorMessage` is logged when the resource is missing or empty.
std::optional<Json> LoadConfigFile(std::string_view path, const std::string& key, std::string_view errorMessage,
                                   JsonShape shape = JsonShape::Object, ConfigOrigin* origin = nullptr);

// While alive, issues reported on this thread belong to the text of `file`
// with that origin. Scopes nest; the innermost counts. Main thread use.
class ConfigReadScope {
 public:
  ConfigReadScope(ConfigOrigin origin, std::string file);
  ~ConfigReadScope();
  ConfigReadScope(const ConfigReadScope&) = delete;
  ConfigReadScope& operator=(const ConfigReadScope&) = delete;

 private:
  ConfigOrigin origin_;
  std::string file_;
  const ConfigReadScope* outer_;
  friend void NoteIssueOrigin(const std::string& source, const std::string& message);
};

// A shipped table that does not load: the file, the place in it ("line 3,
// column 14" or the table and column) and what is wrong.
struct BuiltInFault {
  std::string file;
  std::string where;
  std::string message;
  // "<file>: <where>: <message>".
  std::string Describe() const;
};

// The built-in faults found since the process started (a world reset
// forgets them), in order; `ConfigIssues::Take` leaves them.
std::vector<BuiltInFault> BuiltInFaults();

// Hears each built-in fault as it is found: the boot stops the game, since
// it would play on with empty tables. Unset, a fault is only logged (and one
// warning says nothing hears it). A world reset clears it.
using BuiltInFaultListener = std::function<void(const BuiltInFault&)>;
void SetBuiltInFaultListener(BuiltInFaultListener listener);

// Checks that the shipped text of `path`, read later on first use, parses;
// a missing text is not checked. False when it is a fault.
bool CheckBuiltInText(std::string_view path);

// Called by `ConfigIssues::Report`: files the issue as a built-in fault when
// the innermost read scope is a built-in text.
void NoteIssueOrigin(const std::string& source, const std::string& message);

}  // namespace Corvane::Config
