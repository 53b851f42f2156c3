#pragma once
// Random loading tips in the current language, cached for one locale at a time.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Corvane {

class GameTextUtils {
 public:
  // What the tips use of the localization manager; the localization subsystem
  // connects it. Until then there is no locale and every tip is empty.
  struct Localization {
    std::function<std::string()> GetCurrentLocale;
    std::function<std::string(const std::string& key, const std::string& locale)> GetLocalizedString;
  };
  static void SetLocalization(Localization localization);

  // The tip keys "&key.UI_tips_text1" to "&key.UI_tips_text12", in order.
  static const std::vector<std::string> tips;
  // Locale -> its 12 tips; at most one locale at a time.
  static inline std::map<std::string, std::vector<std::string>> localTipsDict;

  // One tip of the current locale, picked uniformly; empty when the locale
  // has no tips.
  static std::string GetRandomTip();
  // Drops every cached locale and caches the tips of `locale`.
  static void PickupLocale(const std::string& locale);
};

}  // namespace Corvane
