/*
 * Reads and writes the language codes in the shared save record and puts the localizer's table
 * into display order. The locale accessors go through Common, which yields null while the save is
 * not loaded: the getters then answer kDefaultLocale without storing it, and SetLocale drops the
 * value. GetCfg needs only the localizer.
 */
#include "lobby/settings/LanguageModel.h"

#include "config/LocalizationManager.h"
#include "engine/Log.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;

constexpr const char* kDefaultLocale = "en";

}  // namespace

void LanguageModel::InitImmediately() {
  // Takes the record early if it can; a save that is not loaded is passed over without a log
  // entry, unlike in Init.
  if (StorageManager::LoadedStorage<StorageCommon>()) storageCommon.Get();
}

StorageCommon* LanguageModel::Common() {
  // The handle throws before the save is loaded: asked only once it is.
  if (!StorageManager::LoadedStorage<StorageCommon>()) {
    engine::Debug::LogWarning("LanguageModel: the save is not loaded; the language is not kept");
    return nullptr;
  }
  return &storageCommon.Get();
}

const std::vector<std::string>& LanguageModel::TableOrder() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::string> order{"en", "fr", "de", "pt", "es", "it", "nl", "id",
                                              "ru", "vi", "tr", "th", "jp", "kr", "zh", "zht"};
  return order;
}

void LanguageModel::Init() {
  LanguageModel* model = Instance();
  if (!StorageManager::LoadedStorage<StorageCommon>()) {
    engine::Debug::LogError("LanguageModel.Init: the save is not loaded yet; the language choice reads \"en\"");
    return;
  }
  // Called for its effect of taking the record; the result is not needed here.
  model->storageCommon.Get();
}

std::vector<Language*> LanguageModel::GetCfg() {
  LocalizationManager& localizer = LocalizationManager::Instance();
  auto& table = localizer.LanguageCfg();
  for (const std::string& code : localizer.SupportedLocale())
    if (auto it = table.find(code); it != table.end()) it->second.IsEnabled = true;
  std::vector<Language*> entries;
  // The pointers lead into the localizer's own table, so a change through them changes that table.
  // A code it lacks leaves no gap: without "nl", "it" is followed by "id".
  for (const std::string& code : TableOrder())
    if (auto it = table.find(code); it != table.end()) entries.push_back(&it->second);
  return entries;
}

std::string LanguageModel::GetLocale() {
  StorageCommon* common = Instance()->Common();
  if (!common) return kDefaultLocale;
  if (common->Locale().empty()) {
    common->Locale = kDefaultLocale;
    common->OrigLocale = kDefaultLocale;
  }
  return common->Locale();
}

void LanguageModel::SetLocale(std::string_view language) {
  // Leaves OrigLocale alone, so the original language survives later choices.
  if (StorageCommon* common = Instance()->Common()) common->Locale = std::string(language);
}

std::string LanguageModel::GetOrigLLocale() {
  StorageCommon* common = Instance()->Common();
  if (!common) return kDefaultLocale;
  // The field reads "en" while empty; the stored value is written as well.
  if (common->OrigLocale.StringField::Get().empty()) common->OrigLocale = kDefaultLocale;
  return common->OrigLocale();
}

}  // namespace Corvane
