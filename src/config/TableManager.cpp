/*
 * Finds the text of a table by name for the typed readers in the header. InitLocation() has to run
 * first, or names are looked up without a folder.
 */
#include "config/TableManager.h"

#include "config/ConfigText.h"

#include <fstream>
#include <sstream>

#include "engine/Application.h"

namespace CorvaneKit::Config {

void TableManager::InitLocation(const std::string& path) {
  _tableLocation = path;
  _testConfigPath = (engine::Application::PersistentDataPath() / "TestConfig").string();
}

bool TableManager::CheckDebugConfigDirExists() const {
  // The error_code overload reports a missing path as false instead of throwing.
  std::error_code ec;
  return !_testConfigPath.empty() && std::filesystem::is_directory(_testConfigPath, ec);
}

std::optional<std::string> TableManager::GetTextAssetByName(const std::string& name, const std::string& location,
                                                            const std::string& testPath) {
#ifndef NDEBUG
  // Replacement tables on the device exist for testers of debug builds only.
  std::error_code ec;
  if (!testPath.empty() && std::filesystem::is_directory(testPath, ec)) {
    std::ifstream file(std::filesystem::path(testPath) / (name + ".json"), std::ios::binary);
    // Once the test folder exists, a table missing from it counts as absent; the resources are not
    // tried.
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
#else
  (void)testPath;
#endif
  const std::string path = location.empty() ? name : location + "/" + name;
  return Corvane::Config::LoadConfigResource(path);
}

}  // namespace CorvaneKit::Config
