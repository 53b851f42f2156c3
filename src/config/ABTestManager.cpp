/*
 * Looks up a text by its prefixed key and deciphers it, with empty text standing for every kind of
 * failure.
 */
#include "config/ABTestManager.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "sdk/Utils.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Network::ABTest {

std::string ABTestManager::GetConfig(const std::string& key) const {
  if (key.empty()) return {};
  const std::string stored = ABTEST_CONFIG_PREFIX + key;
  // Absent and empty entries leave here, so the warning below concerns stored text alone.
  if (engine::Preferences::GetString(stored).empty()) return {};
  auto value = Utils::ReadFromLocal(stored, {});
  if (!value) {
    CorvaneKit::GameLog::LogWarning("[abtest] the value stored for \"" + stored + "\" does not decipher; ignored");
    return {};
  }
  return *value;
}

}  // namespace CorvaneKit::Network::ABTest
