/*
 * Turns the FAQ's JSON text into lookup tables and answers queries by entry id and language.
 * InitConfigs loads the local resource first and then asks the server; a non-empty reply passes
 * through the same parsing and checks before it replaces the tables. A text lookup goes from the
 * entry id to its text key and from there to the language, and a miss at any step gives an empty
 * string.
 */
#include "lobby/support/ContactUsConfigManager.h"

#include <set>

#include "config/ConfigText.h"
#include "config/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "net/APIManager.h"
#include "protocol/others.proto.h"

namespace Corvane::Config {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;

// These codes are what Text searches with the current locale, so a new language needs an entry
// here besides its column.
void ContactUsI18nConfig::InitI18n() {
  I18nDic = {{"en", En()}, {"fr", Fr()}, {"de", De()}, {"pt", Pt()}, {"jp", Jp()},   {"kr", Kr()},
             {"zh", Zh()}, {"zht", Zht()}, {"es", Es()}, {"it", It()}, {"id", Id()}, {"ru", Ru()},
             {"vi", Vi()}, {"tr", Tr()}, {"th", Th()}, {"nl", Nl()}};
}

ContactUsConfigManager& ContactUsConfigManager::Instance() { return Singleton<ContactUsConfigManager>::Instance(); }

void ContactUsConfigManager::InitConfigs() {
  const std::optional<std::string> text = LoadConfigResource(kPath);
  if (!text) {
    engine::Debug::LogError(std::string("[contact us] the FAQ resource is missing or empty: ") + kPath);
    return;
  }
  // The result is not checked: even when the local text is refused, the server is still asked and
  // its copy can fill the tables.
  InitConfigForString(*text);
  GetServerConfig();
}

// Everything is built in local tables and moved into the members only after the last check, so a
// refusal midway cannot leave lists and maps from different copies.
bool ContactUsConfigManager::InitConfigForString(const std::string& jsStr) {
  auto refuse = [](const std::string& why) {
    engine::Debug::LogError("[contact us] FAQ tables refused: " + why);
    return false;
  };
  // With exceptions turned off, malformed text gives a discarded value, which the object check
  // below rejects.
  const Json file = Json::parse(jsStr, nullptr, false);
  if (!file.is_object()) return refuse("not a JSON object");
  for (const char* name : {"faq", "i18n"}) {
    const Json* table = Member(file, name);
    if (!table || !table->is_array()) return refuse(std::string("no table \"") + name + "\"");
  }
  Table<ContactUsFaqConfig> faq = ReadSharedTable<ContactUsFaqConfig>(file, "faq");
  Table<ContactUsI18nConfig> i18n = ReadSharedTable<ContactUsI18nConfig>(file, "i18n");
  if (!faq || !i18n) return refuse("a table could not be read");
  std::map<int, std::shared_ptr<ContactUsFaqConfig>> faqDic;
  for (const auto& row : *faq)
    if (!faqDic.emplace(row->Id(), row).second) return refuse("entry " + std::to_string(row->Id()) + " repeats");
  std::map<std::string, std::shared_ptr<ContactUsI18nConfig>> i18nDic;
  for (const auto& row : *i18n) {
    // Must run for each row, because Text reads the row's map and not its columns.
    row->InitI18n();
    if (!i18nDic.emplace(row->Key(), row).second) return refuse("text key \"" + row->Key() + "\" repeats");
  }
  // List and map share the same row objects. Code that still holds a row of the former tables,
  // such as a question button, keeps it alive through its shared pointer.
  FaqList = std::move(*faq);
  FaqDic = std::move(faqDic);
  I18nList = std::move(*i18n);
  I18nDic = std::move(i18nDic);
  return true;
}

bool ContactUsConfigManager::LoadRemoteConfig(const std::string& jsStr) {
  if (jsStr.empty()) return false;
  return InitConfigForString(jsStr);
}

// Does not wait for the reply. A failed request or an empty reply leaves the current tables in use
// without a log entry here.
void ContactUsConfigManager::GetServerConfig() {
  P::CGetConfig request;
  request.set_route(kServerRoute);
  APIManager::Instance()->Send<P::CGetConfig, P::SGetConfig>(
      request,
      [](const P::SGetConfig& reply) {
        const std::string& json = reply.config().json();
        if (json.empty()) return;
        // A copy that fails to load leaves the tables in use (logged there).
        ContactUsConfigManager::Instance().LoadRemoteConfig(json);
      },
      [](CorvaneKit::Network::API::ErrorCode, const std::string&, const P::SGetConfig*) {});
}

std::shared_ptr<ContactUsFaqConfig> ContactUsConfigManager::GetFaq(int id) const {
  auto it = FaqDic.find(id);
  return it == FaqDic.end() ? nullptr : it->second;
}

// There is no fallback to another language: a key that has no text for `locale` gives an empty
// string.
std::string ContactUsConfigManager::Text(const std::string& key, const std::string& locale) const {
  auto it = I18nDic.find(key);
  if (it == I18nDic.end() || !it->second) return {};
  auto text = it->second->I18nDic.find(locale);
  return text == it->second->I18nDic.end() ? std::string() : text->second;
}

std::string ContactUsConfigManager::GetQuestion(int id) const {
  return GetQuestion(id, LocalizationManager::Instance().GetCurrentLocale());
}
std::string ContactUsConfigManager::GetAnswer(int id) const {
  return GetAnswer(id, LocalizationManager::Instance().GetCurrentLocale());
}
std::string ContactUsConfigManager::GetQuestion(int id, const std::string& locale) const {
  auto faq = GetFaq(id);
  return faq ? Text(faq->Question(), locale) : std::string();
}
std::string ContactUsConfigManager::GetAnswer(int id, const std::string& locale) const {
  auto faq = GetFaq(id);
  return faq ? Text(faq->Answer(), locale) : std::string();
}

Rows<ContactUsFaqConfig> ContactUsConfigManager::GetQuestions(int id) const {
  Rows<ContactUsFaqConfig> rows;
  auto faq = GetFaq(id);
  if (!faq) return rows;
  // A follow-up list of 3, 99, 5 with no entry 99 gives the rows 3 and 5; an id listed twice gives
  // its row twice.
  for (int next : faq->AndroidQuestionList())
    if (auto row = GetFaq(next)) rows.push_back(std::move(row));
  return rows;
}

}  // namespace Corvane::Config
