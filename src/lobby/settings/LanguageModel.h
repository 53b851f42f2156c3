#pragma once
// The player's language choice, kept in the shared save record ("locale" and
// "origLocale") and offered from the localizer's language table in the order
// the language list shows it. Main thread only.
//
//   LanguageModel::Init();                        // once, at the first configuration load
//   for (Language* entry : LanguageModel::GetCfg()) ...
#include <string>
#include <string_view>
#include <vector>

#include "engine/Singleton.h"
#include "storage/StorageManager.h"

namespace CorvaneKit::Storage {
class StorageCommon;
}

namespace Corvane {

struct Language;

class LanguageModel : public Manager<LanguageModel> {
 public:
  // The codes of the language list, in the order it shows them.
  static const std::vector<std::string>& TableOrder();

  // Takes the shared save record (logged when the save is not loaded yet:
  // the language then reads "en" until it is).
  static void Init();
  // Marks every supported code's entry enabled and returns the localizer's
  // entries in list order (entries the localizer lacks are left out).
  static std::vector<Language*> GetCfg();
  // The saved language; an empty one is first saved as "en" for both the
  // language and the original language.
  static std::string GetLocale();
  static void SetLocale(std::string_view language);
  // The saved original language; an empty one is first saved as "en".
  static std::string GetOrigLLocale();

  // The shared save record taken by Init; taken again when the save's
  // records were registered anew.
  CorvaneKit::Storage::RecordHandle<CorvaneKit::Storage::StorageCommon> storageCommon;

 protected:
  void InitImmediately() override;

 private:
  // The record, or null (logged) while the save is not loaded.
  CorvaneKit::Storage::StorageCommon* Common();
};

}  // namespace Corvane
