#pragma once
// The scripted FAQ of the support chat: table "faq" (entries with their
// question and answer keys, follow-up entries and successor) and table
// "i18n" (each text in the sixteen game languages), loaded from
// "Configs/CommonConfig/contactus" and replaced by the server's copy of the
// route "config_faq" when one arrives. A copy that is not one whole object of
// both tables, with unique entry ids and text keys, is refused and the tables
// in use stay. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane::Config {

class ContactUsFaqConfig : public ConfigRecord<ContactUsFaqConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> AndroidQuestionList{this, "AndroidQuestionList"};  // follow-ups, every platform
  Column<std::vector<int>> IosQuestionList{this, "IosQuestionList"};          // not read
  Column<std::string> Question{this, "Question"};                             // key into "i18n"
  Column<std::string> Answer{this, "Answer"};                                 // key into "i18n"
  Column<int> YN{this, "YN"};                                                 // not read
  Column<int> Successor{this, "Successor"};                                   // shown after the server confirms; 0 none
  Column<int> SuccessorY{this, "SuccessorY"};                                 // not read
  Column<int> SuccessorN{this, "SuccessorN"};                                 // not read
};

class ContactUsI18nConfig : public ConfigRecord<ContactUsI18nConfig> {
 public:
  Column<std::string> Key{this, "Key"};
  Column<std::string> Zh{this, "Zh"};
  Column<std::string> En{this, "En"};
  Column<std::string> De{this, "De"};
  Column<std::string> Fr{this, "Fr"};
  Column<std::string> Kr{this, "Kr"};
  Column<std::string> Jp{this, "Jp"};
  Column<std::string> Zht{this, "Zht"};
  Column<std::string> Pt{this, "Pt"};
  Column<std::string> Es{this, "Es"};
  Column<std::string> Ru{this, "Ru"};
  Column<std::string> It{this, "It"};
  Column<std::string> Nl{this, "Nl"};
  Column<std::string> Tr{this, "Tr"};
  Column<std::string> Id{this, "Id"};
  Column<std::string> Th{this, "Th"};
  Column<std::string> Vi{this, "Vi"};

  // Language code ("en", "zht", ...) to text; built by InitI18n.
  std::map<std::string, std::string> I18nDic;
  void InitI18n();
};

class ContactUsConfigManager {
 public:
  static constexpr const char* kPath = "Configs/CommonConfig/contactus";
  static constexpr const char* kServerRoute = "config_faq";

  static ContactUsConfigManager& Instance();

  Rows<ContactUsFaqConfig> FaqList;  // file order
  std::map<int, std::shared_ptr<ContactUsFaqConfig>> FaqDic;
  Rows<ContactUsI18nConfig> I18nList;
  std::map<std::string, std::shared_ptr<ContactUsI18nConfig>> I18nDic;

  // The local resource, then the server's copy. A missing resource is logged
  // and asks for no copy.
  void InitConfigs();
  // Replaces all four collections from one JSON text; false (logged, nothing
  // replaced) when the text is not a whole, consistent copy.
  bool InitConfigForString(const std::string& jsStr);
  // InitConfigForString unless the text is empty.
  bool LoadRemoteConfig(const std::string& jsStr);
  void GetServerConfig();

  // The entry's texts in the current language (or `locale`); "" when the
  // entry, its key or the language's text is missing.
  std::string GetQuestion(int id) const;
  std::string GetAnswer(int id) const;
  std::string GetQuestion(int id, const std::string& locale) const;
  std::string GetAnswer(int id, const std::string& locale) const;
  // The follow-up entries of `id` in list order (unknown ids skipped).
  Rows<ContactUsFaqConfig> GetQuestions(int id) const;
  std::shared_ptr<ContactUsFaqConfig> GetFaq(int id) const;

 private:
  std::string Text(const std::string& key, const std::string& locale) const;
};

}  // namespace Corvane::Config
