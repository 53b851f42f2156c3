// The shipped English texts against the shipped configuration data.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/BuildPaths.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "support/engine/WorldTest.h"

namespace {

using Json = nlohmann::json;

// Text keys in configuration rows are upper-case words joined by "_" to a
// lower-case rest ("BOOST_supercook_name"); level names are not texts.
void CollectKeys(const Json& value, std::set<std::string>& keys) {
  static const std::regex key("^[A-Z][A-Z0-9]*_[A-Za-z0-9_]+$");
  if (value.is_object()) {
    // An "EventKey" names a game event of the bus, not a text.
    for (auto it = value.begin(); it != value.end(); ++it)
      if (it.key() != "EventKey") CollectKeys(*it, keys);
  } else if (value.is_array()) {
    for (const auto& item : value) CollectKeys(item, keys);
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (std::regex_match(text, key) && !text.starts_with("Level_")) keys.insert(text);
  }
}

class LocaleResourcesTest : public testsupport::WorldTest {};

// Adds each "&key.<name>" term of a text. A plain scan, not std::regex: the
// sanitizer build's regex takes minutes over the whole source tree.
void CollectTerms(const std::string& text, std::set<std::string>& keys) {
  static const std::string marker = "&key.";
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    at += marker.size();
    size_t end = at;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    if (end > at) keys.insert(text.substr(at, end - at));
  }
}

TEST_F(LocaleResourcesTest, EveryTextKeyOfTheSampleDataHasAnEnglishText) {
  const std::filesystem::path configs = std::filesystem::path(build_paths::ResourcesDir()) / "Configs";
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(configs)) {
    if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "LocaleConfig") continue;
    std::ifstream in(entry.path());
    Json doc = Json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << entry.path();
    CollectKeys(doc, keys);
  }
  ASSERT_FALSE(keys.empty());
  Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
  auto& l = Corvane::LocalizationManager::Instance();
  for (const std::string& k : keys) {
    const std::string text = l.GetLocalizedString(k);
    EXPECT_NE(text, k) << "no English text for " << k;
    EXPECT_FALSE(text.empty()) << k;
  }
  EXPECT_EQ(l.GetLocalizedString("&key.NOTIFY_come_back_1"), "Your restaurant misses you, Chef!");
}

// Every "&key." term a window layout or the code names has a main-table text.
TEST_F(LocaleResourcesTest, EveryTermOfTheWindowLayoutsAndTheCodeHasAnEnglishText) {
  std::set<std::string> keys;
  const std::filesystem::path root(build_paths::ResourcesDir());
  for (const auto& folder : {root / "UI", root / ".." / "src"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".json" && ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      CollectTerms(text, keys);
    }
  }
  // The loading tips are named by number in the code.
  for (int i = 1; i <= 12; ++i) keys.insert("UI_tips_text" + std::to_string(i));
  keys.erase("UI_tips_text");
  ASSERT_FALSE(keys.empty());
  Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
  auto& l = Corvane::LocalizationManager::Instance();
  for (const std::string& k : keys) EXPECT_NE(l.GetLocalizedString(k), k) << "no English text for " << k;
  Corvane::Config::LocaleConfigManager::Instance()->LoadBakLocale();
  EXPECT_EQ(l.GetLocalizedString("LOADING_loading"), "Loading the kitchen...");
}

// The loading screen and the consent window show before the game's tables
// load: their texts come from the loading-screen table, as the main table has them.
TEST_F(LocaleResourcesTest, TheLoadingScreenAndTheConsentWindowHaveTheirTextsBeforeTheTables) {
  const std::filesystem::path root(build_paths::ResourcesDir());
  std::set<std::string> keys{"UI_loading_progress_text"};
  for (const auto& file : {root / "UI" / "Common" / "PrivacyPolicy.json", root / ".." / "src" / "boot" / "LoadingController.cpp"}) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << file;
    CollectTerms(text, keys);
  }
  for (int i = 1; i <= 12; ++i) keys.insert("UI_tips_text" + std::to_string(i));
  auto* tables = Corvane::Config::LocaleConfigManager::Instance();
  auto& l = Corvane::LocalizationManager::Instance();
  tables->LoadBakLocale();
  std::map<std::string, std::string> early;
  for (const std::string& k : keys) early[k] = l.GetLocalizedString(k);
  tables->InitConfigs();
  for (const std::string& k : keys) {
    EXPECT_NE(early[k], k) << "no loading-screen text for " << k;
    EXPECT_EQ(early[k], l.GetLocalizedString(k)) << k;
  }
}

// A key listed twice leaves one text to chance (whichever row loads last wins).
TEST_F(LocaleResourcesTest, EachShippedTableNamesEachKeyOnce) {
  const std::filesystem::path folder = std::filesystem::path(build_paths::ResourcesDir()) / "Configs" / "LocaleConfig";
  int tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const Json table = Json::parse(in, nullptr, false);
    if (!table.is_array()) continue;
    ++tables;
    std::set<std::string> seen;
    for (const Json& row : table) {
      if (!row.is_object() || !row.contains("Key") || !row["Key"].is_string()) continue;
      const std::string key = row["Key"].get<std::string>();
      EXPECT_TRUE(seen.insert(key).second) << entry.path().filename() << " lists " << key << " twice";
    }
  }
  EXPECT_GT(tables, 0);
}

}  // namespace
