/*
 * Collects extra translated texts by language and key in a single store that is created on first
 * use. A world reset destroys the store, so a reference from Instance() must not be kept across
 * one; the next call builds an empty store.
 */
#include "config/ReplaceLocalConfigManager.h"

#include <memory>
#include <mutex>

#include "engine/World.h"

namespace Corvane::Config {

const std::vector<std::string>& GameLanguageCodes() {
  static const std::vector<std::string> codes{"en", "fr", "de", "pt", "jp", "kr", "zh", "zht",
                                              "es", "it", "id", "nl", "ru", "vi", "tr", "th"};
  return codes;
}

// An empty column is returned as it is, not replaced by English; the fallback serves "en" itself
// and unlisted codes.
const std::string& AddedI18nConfig::GetI18nString(const std::string& code) const {
  if (code == "de") return De();
  if (code == "fr") return Fr();
  if (code == "kr") return Kr();
  if (code == "jp") return Jp();
  if (code == "pt") return Pt();
  if (code == "es") return Es();
  if (code == "it") return It();
  if (code == "id") return Id();
  if (code == "ru") return Ru();
  if (code == "vi") return Vi();
  if (code == "tr") return Tr();
  if (code == "th") return Th();
  if (code == "nl") return Nl();
  if (code == "zh") return Zh();
  if (code == "zht") return Zht();
  return En();
}

}  // namespace Corvane::Config

namespace Corvane {

namespace {
std::unique_ptr<ReplaceLocalConfigManager>& Slot() {
  static std::unique_ptr<ReplaceLocalConfigManager> slot;
  return slot;
}
}  // namespace

ReplaceLocalConfigManager& ReplaceLocalConfigManager::Instance() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  if (!Slot()) {
    Slot().reset(new ReplaceLocalConfigManager());
    engine::World::AddResetHook([] { Slot().reset(); });
  }
  return *Slot();
}

void ReplaceLocalConfigManager::AddedI18nConfigs(const std::vector<Config::AddedI18nConfig>& rows) {
  for (const auto& row : rows) {
    for (const std::string& code : Config::GameLanguageCodes()) {
      // Creates the language's map even if no text follows.
      auto& texts = localeConfigs[code];
      const std::string& text = row.GetI18nString(code);
      // Skipping empty texts keeps an earlier row's translation from being blanked; a non-empty
      // one replaces it.
      if (text.empty()) continue;
      texts[row.Key()] = text;
    }
  }
}

}  // namespace Corvane
