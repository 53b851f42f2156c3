#pragma once
// The language tables: per language one main table ("Configs/LocaleConfig/
// locale_<code>", loaded once configuration loading has started) and one
// loading-screen table ("Export/Configs/LocaleConfig/locale_loading_<code>"),
// both JSON arrays of {"Key", "Value"} records that pass the remote override
// under "locale_<code>". Resolving a key asks the event strings first, then
// the main table, then the loading-screen table, and expands "%{key}"
// placeholders in the same language.
//
// A shipped table that does not parse, or whose rows hold values of the wrong
// type, is a built-in fault (file and place), like any other shipped table; a
// remote text that does not parse is reported and the shipped one is read.
//
// Expansion is guarded: a placeholder that leads back to a key being expanded
// becomes the bare key name, nesting stops at kMaxExpansionDepth, and a text
// that would grow past kMaxExpandedLength keeps its unexpanded form (remote
// texts can hold such loops). Each guard logs one warning per process.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"

namespace Corvane::Config {

// One row of a language table (member names match without regard to case).
class LocaleItemConfig : public ConfigRecord<LocaleItemConfig> {
 public:
  Column<std::string> Key{this, "Key"};
  Column<std::string> Value{this, "Value"};
};

using LocaleTable = std::map<std::string, std::string, std::less<>>;

class LocaleConfigManager : public Manager<LocaleConfigManager> {
 public:
  static constexpr int kMaxExpansionDepth = 16;
  static constexpr std::size_t kMaxExpandedLength = 64 * 1024;

  // The resolved and expanded text of `key` in `code`; `key` itself when no
  // source holds it.
  std::string GetLocalString(std::string_view key, std::string_view code);
  // The table of `code`, loading it first when needed; nullptr when absent.
  const LocaleTable* GetLocaleConfig(std::string_view code);
  const LocaleTable* GetBakLocaleConfigs(std::string_view code);
  // Called once by configuration loading: main tables may load from now on;
  // the current language's loads, the other shipped ones are checked to parse.
  void InitConfigs();
  // Called when the loading scene starts; only the first call loads.
  void LoadBakLocale();

  // Reads a language table text: the records in order; no value for a text
  // that is not a JSON array (reported under `source`).
  static std::optional<std::vector<LocaleItemConfig>> ParseTable(std::string_view text, std::string_view source);

  // Number of texts in the main tables now in memory (for the boot's status line).
  std::size_t LoadedTextCount() const;

 private:
  void InitLocaleConfig(const std::string& code);
  void InitBakLocaleConfig(const std::string& code);
  // The raw value of `key` in `code` from the first source that holds it.
  const std::string* Find(std::string_view key, std::string_view code);
  std::string Expand(std::string_view key, std::string_view code, std::vector<std::string>& stack,
                     std::size_t& budget);
  // Loads, gates and parses one table; nullopt when there is nothing to store.
  // A loading-screen table is read from the built-in resources only and skips
  // rows without a key silently.
  std::optional<LocaleTable> LoadTable(const std::string& path, const std::string& code, bool loadingTable);

  std::map<std::string, LocaleTable, std::less<>> _localeConfigs;
  std::map<std::string, LocaleTable, std::less<>> _bakLocaleConfigs;
  bool _initLocale = false;
  bool _initBakLocale = false;
  bool warnedCycle = false, warnedDepth = false, warnedLength = false;
};

}  // namespace Corvane::Config
