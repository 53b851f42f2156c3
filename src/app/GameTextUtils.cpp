/*
 * Gives out random loading tips: GetRandomTip draws an index, asks the connected localization for
 * the current locale and has PickupLocale translate the whole key list when that locale is not
 * cached yet. The translations keep the order of the keys, so an index drawn over tips fits them
 * too. After a language change the next tip replaces the cache.
 */
#include "app/GameTextUtils.h"

#include <random>

#include "engine/Seam.h"

namespace Corvane {

namespace {

GameTextUtils::Localization& Localizer() {
  static GameTextUtils::Localization localization;
  return localization;
}

std::vector<std::string> TipKeys() {
  std::vector<std::string> keys;
  for (int i = 1; i <= 12; ++i) keys.push_back("&key.UI_tips_text" + std::to_string(i));
  return keys;
}

}  // namespace

const std::vector<std::string> GameTextUtils::tips = TipKeys();

void GameTextUtils::SetLocalization(Localization localization) { Localizer() = std::move(localization); }

void GameTextUtils::PickupLocale(const std::string& locale) {
  localTipsDict.clear();
  if (!Localizer().GetLocalizedString) {
    engine::WarnSeamUnfilled("GameTextUtils.SetLocalization (GetLocalizedString)", "no localized tips");
    return;
  }
  std::vector<std::string> texts;
  for (const std::string& key : tips) texts.push_back(Localizer().GetLocalizedString(key, locale));
  localTipsDict[locale] = std::move(texts);
}

std::string GameTextUtils::GetRandomTip() {
  // A generator of its own, so the gameplay draws stay untouched.
  std::mt19937 generator{std::random_device{}()};
  // Both bounds are inclusive, hence the minus one: 12 keys give 0 to 11.
  const size_t index = std::uniform_int_distribution<size_t>(0, tips.size() - 1)(generator);
  if (!Localizer().GetCurrentLocale) {
    engine::WarnSeamUnfilled("GameTextUtils.SetLocalization (GetCurrentLocale)", "no tip is shown");
    return {};
  }
  const std::string locale = Localizer().GetCurrentLocale();
  if (!localTipsDict.count(locale)) PickupLocale(locale);
  auto it = localTipsDict.find(locale);
  // Without GetLocalizedString, PickupLocale leaves the cache empty and find gives end.
  return it == localTipsDict.end() || index >= it->second.size() ? std::string() : it->second[index];
}

}  // namespace Corvane
