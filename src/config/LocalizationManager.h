#pragma once
// The player's language and the text lookup every window and model uses.
//
// A key ("&key.<KEY>" or bare, white space around it ignored) gives the
// current language's text, with its "%{other}" placeholders expanded and
// "%NAME" filled; a key that no table holds comes back as itself, without the
// prefix. Formatting numbers the "%s" markers ("{0}", "{1}", ...) and fills
// them with the arguments. Main thread only.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Singleton.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

// One supported language.
struct Language {
  std::string LKey;    // the game's code ("en", "jp", "zht")
  std::string DisStr;  // its name in itself
  bool IsEnabled = false;
};

class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  LocalizationManager();

  static LocalizationManager& Instance() { return Singleton<LocalizationManager>::Instance(); }

  std::string GetLocalizedString(std::string_view key) const;
  std::string GetLocalizedString(std::string_view key, std::string_view code) const;
  std::string GetLocalizedStringWithFormats(std::string_view key, std::span<const CorvaneKit::FormatArg> arguments) const;
  template <class T>
  std::string GetLocalizedStringWithFormat(std::string_view key, const T& argument) const {
    const CorvaneKit::FormatArg arg = CorvaneKit::FormatArg::From(argument);
    return GetLocalizedStringWithFormats(key, std::span<const CorvaneKit::FormatArg>(&arg, 1));
  }
  // Convenience for call sites with several arguments of mixed types.
  template <class... Args>
  std::string Format(std::string_view key, const Args&... arguments) const {
    const std::vector<CorvaneKit::FormatArg> list{CorvaneKit::FormatArg::From(arguments)...};
    return GetLocalizedStringWithFormats(key, list);
  }

  const std::string& GetCurrentLocale() const { return current_locale; }
  // False, and nothing changes, for an empty, unsupported or current code.
  bool SetCurrentLocale(std::string_view code);
  bool IsSupported(std::string_view code) const;
  // Start-up choice: the saved language when supported, else the device's
  // (English when unsupported), then saved as the language and the original one.
  void MatchLanguage();
  // The game's code for a device language name ("Japanese" -> "jp"); "en" for
  // names it does not know. The code may be one the game does not support.
  static std::string DeviceLanguageCode(std::string_view systemLanguage);

  // The resource path of the current language's font ("Export/Fonts/En/
  // LocaleFont_En SDF") or font material ("... SDF Outline"), when the built-in
  // resources hold it. Each name is looked for once per process.
  std::optional<std::string> GetLocaleFont();
  std::optional<std::string> GetLocaleMaterial(std::string_view suffix);

  // Debug switch: from now on every lookup gives the key.
  void ForceShowKey() { isForceShowKey = true; }

  const std::vector<std::string>& SupportedLocale() const { return supportedLocale; }
  std::map<std::string, Language, std::less<>>& LanguageCfg() { return languageCfg; }

 private:
  std::string LanguagePart() const;
  std::optional<std::string> LoadFontAsset(std::map<std::string, std::optional<std::string>, std::less<>>& cache,
                                           const std::string& name);

  std::string current_locale = "en";
  std::vector<std::string> supportedLocale;
  std::map<std::string, Language, std::less<>> languageCfg;
  std::map<std::string, std::optional<std::string>, std::less<>> m_CacheFont, m_CacheMaterial;
  bool isForceShowKey = false;
};

}  // namespace Corvane
