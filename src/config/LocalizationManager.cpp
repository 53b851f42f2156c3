/*
 * Turns text keys into the player's words and decides which language they appear in. A lookup
 * trims the key, drops its prefix, asks LocaleConfigManager for the expanded text, passes that
 * through the album filter and fills "%NAME" last; the formatting variant then works on the
 * finished text. The current language is set by MatchLanguage or SetCurrentLocale, and both accept
 * only codes found in languageCfg, which the constructor fills. Font and material paths derive
 * from the same current language and are cached by asset name.
 */
#include "config/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "config/LocaleConfigManager.h"
#include "config/LocalizationHooks.h"
#include "engine/Application.h"
#include "engine/BuiltInResources.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

// The order here becomes the order of SupportedLocale(). Each code also names the language's
// tables ("locale_jp") and is the value saved in storage, so changing one cuts it off from both.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"}, {"pt", "Português"},
    {"jp", "日本語"},   {"kr", "한국어"},   {"zh", "简体中文"}, {"zht", "繁體中文"},
    {"es", "Español"}, {"it", "Italiano"}, {"id", "Bahasa Indonesia"}, {"nl", "Nederlands"},
    {"ru", "Русский"}, {"vi", "Tiếng Việt"}, {"tr", "Türkçe"}, {"th", "ภาษาไทย"},
};

// The engine's device language names and the game's codes for them.
constexpr std::pair<const char*, const char*> kDeviceLanguages[] = {
    {"Afrikaans", "af"},  {"Arabic", "ar"},     {"Basque", "eu"},     {"Belarusian", "be"},
    {"Bulgarian", "bg"},  {"Catalan", "ca"},    {"Chinese", "zh"},    {"ChineseSimplified", "zh"},
    {"ChineseTraditional", "zht"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"},
    {"Estonian", "et"},   {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},
    {"German", "de"},     {"Greek", "el"},      {"Hebrew", "he"},     {"Hungarian", "hu"},
    {"Icelandic", "is"},  {"Indonesian", "id"}, {"Italian", "it"},    {"Japanese", "jp"},
    {"Korean", "kr"},     {"Latvian", "lv"},    {"Lithuanian", "lt"}, {"Norwegian", "no"},
    {"Polish", "pl"},     {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},
    {"SerboCroatian", "hr"}, {"Slovak", "sk"},  {"Slovenian", "sl"},  {"Spanish", "es"},
    {"Swedish", "sv"},    {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
};

// The result is a view into the caller's buffer, which must outlive it. Text made only of white
// space becomes empty.
std::string_view Trim(std::string_view text) {
  // The cast is needed because std::isspace is undefined for negative values, and the bytes of
  // non-ASCII UTF-8 text are negative where char is signed.
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern is found at every position, so the loop below would never end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that itself contains the pattern
  // is not expanded again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// A function-local static exists from the first call on, even when that call comes while other
// globals are still being built.
LocalizedTextFilter& GalleryFilter() {
  static LocalizedTextFilter filter;
  return filter;
}

// The gallery events' names in a text, through the album feature's filter.
std::string ReplaceGalleryActivityString(std::string text, std::string_view code) {
  // Once set, the filter runs on every looked-up text, not just on those with a placeholder.
  if (GalleryFilter()) return GalleryFilter()(text, code);
  if (text.find("{GalleryActivity") != std::string::npos)
    engine::WarnSeamUnfilled("SetGalleryActivityTextFilter", "album placeholders stay as written");
  return text;
}

}  // namespace

void SetGalleryActivityTextFilter(LocalizedTextFilter filter) { GalleryFilter() = std::move(filter); }

// supportedLocale keeps the table's order, while languageCfg sorts by code. IsEnabled starts false
// for all of them and has no effect on IsSupported.
LocalizationManager::LocalizationManager() {
  for (auto [code, name] : kLanguages) {
    supportedLocale.emplace_back(code);
    languageCfg.emplace(code, Language{code, name, false});
  }
}

// Asks languageCfg, which LanguageCfg() hands out for writing: an entry added or erased there
// changes this answer but not SupportedLocale().
bool LocalizationManager::IsSupported(std::string_view code) const { return languageCfg.contains(code); }

bool LocalizationManager::SetCurrentLocale(std::string_view code) {
  if (code.empty() || code == current_locale || !IsSupported(code)) return false;
  current_locale = std::string(code);
  return true;
}

std::string LocalizationManager::DeviceLanguageCode(std::string_view systemLanguage) {
  for (auto [name, code] : kDeviceLanguages)
    if (systemLanguage == name) return code;
  return "en";
}

void LocalizationManager::MatchLanguage() {
  StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  // A supported saved language wins, and this path writes nothing back to storage.
  if (common && !common->Locale().empty() && IsSupported(common->Locale())) {
    SetCurrentLocale(common->Locale());
    return;
  }
  std::string code = DeviceLanguageCode(engine::Application::SystemLanguage());
  // The device table knows more languages than the game: "Polish" gives "pl", which is not in
  // kLanguages, so the choice becomes "en".
  if (!IsSupported(code)) code = "en";
  // Without loaded storage the choice is still applied below, just not saved.
  if (common) {
    common->Locale = code;
    common->OrigLocale = code;
  }
  SetCurrentLocale(code);
}

std::string LocalizationManager::GetLocalizedString(std::string_view key) const {
  return GetLocalizedString(key, current_locale);
}

std::string LocalizationManager::GetLocalizedString(std::string_view rawKey, std::string_view code) const {
  std::string_view key = Trim(rawKey);
  if (key.empty()) return {};
  // Five characters go, "&key" and the one after it, so "&key.SHOP" becomes "SHOP". The min covers
  // a bare "&key", where removing five would run past the end.
  if (key.starts_with("&key")) key.remove_prefix(std::min<std::size_t>(5, key.size()));
  if (isForceShowKey) return std::string(key);
  auto* tables = Config::LocaleConfigManager::Instance();
  std::string text = tables->GetLocalString(key, code);
  text = ReplaceGalleryActivityString(std::move(text), code);
  // The escapes are the UTF-8 bytes of the full-width percent sign. A hex escape runs on through
  // hex digits, so it ends properly here only because "N" is not one.
  if (text.find("%NAME") != std::string::npos || text.find("\xEF\xBC\x85NAME") != std::string::npos) {
    // "NAME" is looked up like any other key, so in a language without it "Hi %NAME" reads "Hi
    // NAME".
    const std::string name = tables->GetLocalString("NAME", code);
    ReplaceAll(text, "%NAME", name);
    ReplaceAll(text, "\xEF\xBC\x85NAME", name);  // full-width percent sign
  }
  return text;
}

std::string LocalizationManager::GetLocalizedStringWithFormats(std::string_view key,
                                                               std::span<const CorvaneKit::FormatArg> arguments) const {
  std::string text = GetLocalizedString(key);
  if (text.empty() || text == key) return text;
  // All spellings become "%s" before numbering, so one counter follows the order in the text: "%S
  // of %s" turns into "{0} of {1}".
  ReplaceAll(text, "%S", "%s");
  ReplaceAll(text, "\xEF\xBC\x85S", "%s");
  ReplaceAll(text, "\xEF\xBC\x85s", "%s");
  int n = 0;
  for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at)) {
    const std::string marker = "{" + std::to_string(n++) + "}";
    text.replace(at, 2, marker);
    at += marker.size();
  }
  return CorvaneKit::FormatComposite(text, arguments);
}

// Upper-cases the first byte only, as the font folders and asset names expect: "en" gives "En",
// "zht" gives "Zht".
std::string LocalizationManager::LanguagePart() const {
  std::string part = current_locale;
  if (!part.empty()) part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
  return part;
}

std::optional<std::string> LocalizationManager::LoadFontAsset(
    std::map<std::string, std::optional<std::string>, std::less<>>& cache, const std::string& name) {
  auto it = cache.find(name);
  // A stored nullopt is a hit too: an asset found missing once is not searched for again. The
  // names contain the language part, so a language switch cannot return the previous language's
  // asset.
  if (it != cache.end()) return it->second;
  const std::string path = "Export/Fonts/" + LanguagePart() + "/" + name;
  std::optional<std::string> asset;
  if (engine::LocateBuiltIn(path)) asset = path;
  cache.emplace(name, asset);
  return asset;
}

std::optional<std::string> LocalizationManager::GetLocaleFont() {
  return LoadFontAsset(m_CacheFont, "LocaleFont_" + LanguagePart() + " SDF");
}

std::optional<std::string> LocalizationManager::GetLocaleMaterial(std::string_view suffix) {
  return LoadFontAsset(m_CacheMaterial, "LocaleFont_" + LanguagePart() + " SDF " + std::string(suffix));
}

}  // namespace Corvane
