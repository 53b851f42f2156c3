/*
 * Turns a text key and a language code into the text to show. A lookup tries the event strings,
 * then the language's main table, then its loading-screen table, and Expand fills in "%{name}"
 * placeholders by looking the names up the same way. Tables load on first use and stay cached per
 * language. Main tables load only after InitConfigs has run; before that, lookups rest on the
 * other two sources.
 */
#include "config/LocaleConfigManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "config/ConfigText.h"
#include "config/LocalizationManager.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/BuiltInResources.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "sdk/GameLog.h"

namespace Corvane::Config {
namespace {

constexpr const char* kMainPath = "Configs/LocaleConfig/locale_";
constexpr const char* kLoadingPath = "Export/Configs/LocaleConfig/locale_loading_";

// The event strings of a language (the first source of every lookup).
const std::string* EventString(std::string_view code, std::string_view key) {
  const auto& store = ReplaceLocalConfigManager::Instance().GetLocaleConfigs();
  auto language = store.find(std::string(code));
  if (language == store.end()) return nullptr;
  auto text = language->second.find(std::string(key));
  return text == language->second.end() ? nullptr : &text->second;
}

// A "%{name}" placeholder as the pattern %{(.+?)} finds it: at least one
// character, none a line feed, up to the first "}" after the first character.
struct Placeholder {
  std::size_t begin, end;  // [begin, end) covers "%{name}"
  std::string_view name;
};

// The names are views into the given text, so that text must outlive the result and stay
// unchanged.
std::vector<Placeholder> Placeholders(std::string_view text) {
  std::vector<Placeholder> found;
  std::size_t i = 0;
  while ((i = text.find("%{", i)) != std::string_view::npos) {
    const std::size_t start = i + 2;
    // Searching from start + 1 forces a name of at least one character: "%{}" alone is no
    // placeholder, while "%{}}" has the name "}".
    const std::size_t close = start < text.size() ? text.find('}', start + 1) : std::string_view::npos;
    // With no "}" left in the text, no later "%{" can close either, so the scan ends.
    if (close == std::string_view::npos) break;
    const std::string_view name = text.substr(start, close - start);
    if (name.find('\n') != std::string_view::npos) {
      // Moves past the "%" alone, so a marker inside the rejected stretch is still found: in
      // "%{a", line feed, "%{b}", the second one counts.
      ++i;
      continue;
    }
    found.push_back({i, close + 1, name});
    i = close + 1;
  }
  return found;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains the marker itself
  // cannot loop forever. The marker must not be empty.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::optional<std::vector<LocaleItemConfig>> LocaleConfigManager::ParseTable(std::string_view text,
                                                                              std::string_view source) {
  // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    ConfigIssues::Report(std::string(source), "not valid JSON");
    return std::nullopt;
  }
  return ReadRecords<LocaleItemConfig>(&doc, source, true);
}

std::optional<LocaleTable> LocaleConfigManager::LoadTable(const std::string& path, const std::string& code,
                                                          bool loadingTable) {
  // The loading-screen tables ship with the game and are read before any
  // download is checked, so only the built-in copy counts.
  auto text = loadingTable ? engine::LoadBuiltInText(path) : Corvane::Config::LoadConfigResource(path);
  if (!text) return std::nullopt;
  const std::string key = "locale_" + code;
  // A remote text that does not parse is reported and the shipped one is
  // read; a shipped text that does not parse (or whose rows hold the wrong
  // types) is a broken installation, filed with its file and place.
  ConfigOrigin origin = ConfigOrigin::BuiltIn;
  std::optional<Json> doc = ParseConfigText(key, *text, path, JsonShape::Array, &origin);
  if (!doc) return std::nullopt;
  // The label depends on the origin ParseConfigText settled on, so it can be chosen only after
  // parsing.
  ConfigReadScope scope(origin, origin == ConfigOrigin::BuiltIn ? path : key);
  std::optional<std::vector<LocaleItemConfig>> rows =
      ReadRecords<LocaleItemConfig>(&*doc, origin == ConfigOrigin::BuiltIn ? path : key, true);
  // A table without rows counts as a failed load, so the callers cache nothing for it.
  if (!rows || rows->empty()) return std::nullopt;
  LocaleTable table;
  for (auto& row : *rows) {
    if (row.Key().empty()) {
      if (!loadingTable) CorvaneKit::GameLog::LogError("[locale] a row of \"" + path + "\" has no key; skipped");
      continue;
    }
    // For a repeated key the last row wins.
    table.insert_or_assign(row.Key(), row.Value());
  }
  return table;
}

void LocaleConfigManager::InitLocaleConfig(const std::string& code) {
  // A load that fails leaves no cache entry, so the next lookup of that language tries again.
  if (!_initLocale || _localeConfigs.contains(code)) return;
  if (auto table = LoadTable(kMainPath + code, code, false)) _localeConfigs.emplace(code, std::move(*table));
}

void LocaleConfigManager::InitBakLocaleConfig(const std::string& code) {
  if (_bakLocaleConfigs.contains(code)) return;
  if (auto table = LoadTable(kLoadingPath + code, code, true)) _bakLocaleConfigs.emplace(code, std::move(*table));
}

// The pointer leads into the cache, which InitConfigs clears; don't keep it across that call.
const LocaleTable* LocaleConfigManager::GetLocaleConfig(std::string_view code) {
  InitLocaleConfig(std::string(code));
  auto it = _localeConfigs.find(code);
  return it == _localeConfigs.end() ? nullptr : &it->second;
}

const LocaleTable* LocaleConfigManager::GetBakLocaleConfigs(std::string_view code) {
  InitBakLocaleConfig(std::string(code));
  auto it = _bakLocaleConfigs.find(code);
  return it == _bakLocaleConfigs.end() ? nullptr : &it->second;
}

void LocaleConfigManager::InitConfigs() {
  _localeConfigs.clear();
  // Must be set before InitLocaleConfig, which otherwise returns without loading.
  _initLocale = true;
  const std::string& current = LocalizationManager::Instance().GetCurrentLocale();
  InitLocaleConfig(current);
  // The other languages' shipped tables load when the player picks one; a
  // broken one is a broken installation, found now rather than mid-game.
  for (const std::string& code : LocalizationManager::Instance().SupportedLocale()) {
    if (code == current) continue;
    const std::string path = kMainPath + code;
    // The parsed result is dropped: this pass checks the text and caches nothing.
    if (std::optional<std::string> text = LoadConfigResource(path)) ParseBuiltInText(*text, path, JsonShape::Array);
  }
}

void LocaleConfigManager::LoadBakLocale() {
  if (_initBakLocale) return;
  _bakLocaleConfigs.clear();
  InitBakLocaleConfig(LocalizationManager::Instance().GetCurrentLocale());
  // Set even when the load failed; GetBakLocaleConfigs still retries on a later lookup.
  _initBakLocale = true;
}

std::size_t LocaleConfigManager::LoadedTextCount() const {
  std::size_t count = 0;
  for (const auto& [code, table] : _localeConfigs) count += table.size();
  return count;
}

const std::string* LocaleConfigManager::Find(std::string_view key, std::string_view code) {
  if (const std::string* value = EventString(code, key)) return value;
  // Both calls run before the loop starts, so the loading-screen table is loaded even when the
  // main table has the key.
  for (const LocaleTable* table : {GetLocaleConfig(code), GetBakLocaleConfigs(code)}) {
    if (!table) continue;
    auto it = table->find(key);
    if (it != table->end()) return &it->second;
  }
  return nullptr;
}

std::string LocaleConfigManager::GetLocalString(std::string_view key, std::string_view code) {
  std::vector<std::string> stack;
  std::size_t budget = kMaxExpandedLength;
  return Expand(key, code, stack, budget);
}

// The stack holds the keys being expanded, outermost first, and the budget is shared by all levels
// of one GetLocalString call. An unknown key is returned as its own text, but a known key with an
// empty text gives an empty string.
std::string LocaleConfigManager::Expand(std::string_view key, std::string_view code, std::vector<std::string>& stack,
                                        std::size_t& budget) {
  const std::string* found = Find(key, code);
  if (!found) return std::string(key);
  if (found->empty()) return {};
  const std::string value = *found;  // the table may grow while placeholders load other tables
  const auto placeholders = Placeholders(value);
  if (placeholders.empty()) return value;
  // Texts without placeholders have already returned, so a plain text at the deepest level still
  // resolves.
  if (static_cast<int>(stack.size()) >= kMaxExpansionDepth) {
    if (!warnedDepth) {
      warnedDepth = true;
      CorvaneKit::GameLog::LogWarning("[locale] placeholders of \"" + std::string(key) + "\" nest deeper than " +
                                std::to_string(kMaxExpansionDepth) + "; left unexpanded");
    }
    return value;
  }
  // Pushed before the placeholders are expanded, so that a text naming its own key is caught; each
  // return below has to pop it again.
  stack.emplace_back(key);
  std::string text = value;
  for (const auto& placeholder : placeholders) {
    const std::string marker = "%{" + std::string(placeholder.name) + "}";
    // ReplaceAll handles every copy of a marker at once, so the second entry of "%{a} and %{a}"
    // usually finds nothing left to do.
    if (text.find(marker) == std::string::npos) continue;
    std::string inner;
    if (std::find(stack.begin(), stack.end(), placeholder.name) != stack.end()) {
      if (!warnedCycle) {
        warnedCycle = true;
        CorvaneKit::GameLog::LogWarning("[locale] \"" + std::string(placeholder.name) +
                                  "\" reaches itself through its placeholders; shown as its key");
      }
      // Using the key ends the recursion: if a is "x %{b}" and b is "%{a}!", then b becomes "a!"
      // and a becomes "x a!".
      inner = std::string(placeholder.name);
    } else {
      inner = Expand(placeholder.name, code, stack, budget);
    }
    ReplaceAll(text, marker, inner);
    if (text.size() > budget) {
      if (!warnedLength) {
        warnedLength = true;
        CorvaneKit::GameLog::LogWarning("[locale] the text of \"" + std::string(key) + "\" grows past " +
                                  std::to_string(kMaxExpandedLength) + " characters; left unexpanded");
      }
      // A zero budget makes each enclosing level fail the same size test after its replacement, so
      // the outermost text also comes back with its placeholders unexpanded.
      budget = 0;
      stack.pop_back();
      return value;
    }
  }
  stack.pop_back();
  return text;
}

}  // namespace Corvane::Config
