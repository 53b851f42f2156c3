/*
 * Decides whether to ask for privacy consent and records the answer in two places, a device
 * preference and the save.
 */
#include "lobby/support/PrivacyModel.h"

#include "engine/Preferences.h"
#include "engine/Singleton.h"
#include "lobby/support/PrivacyPolicyController.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace Corvane {

namespace {
CorvaneKit::Storage::StorageCook* Cook() {
  return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}
}  // namespace

PrivacyModel& PrivacyModel::Instance() { return Singleton<PrivacyModel>::Instance(); }

bool PrivacyModel::ShouldShowPrivacy() const {
  if (engine::Preferences::HasKey(kPreferenceKey)) return false;
  // A save that is not loaded yet counts as not agreed, so the preference alone can answer early
  // on.
  const auto* cook = Cook();
  return !(cook && cook->Privacy_agreed());
}

// False means either that nothing needs asking or that the window did not open.
bool PrivacyModel::TryToShowPrivacy() {
  if (!ShouldShowPrivacy()) return false;
  return UIManager::Instance()->OpenWindow<PrivacyPolicyController>(kWindowPath, UIWindowType::Normal) != nullptr;
}

void PrivacyModel::SetPrivacyAgreed(bool agreed) {
  engine::Preferences::SetInt(kPreferenceKey, 1);
  engine::Preferences::Save();
  if (auto* cook = Cook()) cook->Privacy_agreed = agreed;
}

}  // namespace Corvane
