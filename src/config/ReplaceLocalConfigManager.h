#pragma once
// Extra texts brought by event and sale configurations (their "i18n" table),
// kept by language and key for the life of the process. The text lookup reads
// this store before the language tables. Entries are only added or replaced.
#include <map>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane::Config {

// The game's language codes, in the order of the language list.
const std::vector<std::string>& GameLanguageCodes();

// One row of an "i18n" table: a text key and one column per language.
class AddedI18nConfig : public ConfigRecord<AddedI18nConfig> {
 public:
  Column<std::string> Key{this, "Key"};
  Column<std::string> En{this, "En"};
  Column<std::string> De{this, "De"};
  Column<std::string> Fr{this, "Fr"};
  Column<std::string> Kr{this, "Kr"};
  Column<std::string> Jp{this, "Jp"};
  Column<std::string> Pt{this, "Pt"};
  Column<std::string> Es{this, "Es"};
  Column<std::string> It{this, "It"};
  Column<std::string> Id{this, "Id"};
  Column<std::string> Ru{this, "Ru"};
  Column<std::string> Vi{this, "Vi"};
  Column<std::string> Tr{this, "Tr"};
  Column<std::string> Th{this, "Th"};
  Column<std::string> Nl{this, "Nl"};
  Column<std::string> Zh{this, "Zh"};
  Column<std::string> Zht{this, "Zht"};

  // The column of a language code; `En` for any other code.
  const std::string& GetI18nString(const std::string& code) const;
};

}  // namespace Corvane::Config

namespace Corvane {

class ReplaceLocalConfigManager {
 public:
  using Store = std::map<std::string, std::map<std::string, std::string>>;

  static ReplaceLocalConfigManager& Instance();
  void AddedI18nConfigs(const std::vector<Config::AddedI18nConfig>& rows);
  const Store& GetLocaleConfigs() const { return localeConfigs; }

 private:
  ReplaceLocalConfigManager() = default;
  Store localeConfigs;
};

}  // namespace Corvane
