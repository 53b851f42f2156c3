// The text lookup over language tables written to a downloaded resource root.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "ConfigTestSupport.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/ReplaceLocalConfigManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace configtest {
namespace {

using Corvane::LocalizationManager;
using Corvane::Config::LocaleConfigManager;
using CorvaneKit::FormatArg;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Json = nlohmann::json;

// Lookups are tested end to end: JSON language tables are written under two separate roots, one
// for downloaded files and one for files shipped with the game, and the texts are read back
// through LocalizationManager. LoadBakLocale makes the loading-screen texts available and
// InitConfigs adds the main tables. A table must be on disk before the step that reads it, which
// for a further language is its first lookup. Remote values, event strings and the saved language
// are layered on top by single tests, and the expected text shows which source answered.
class LocalizationTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    // The roots are sibling directories, so the same relative path can hold a different text in
    // each. Neither is created here; WriteText makes the folders it needs.
    root = engine::Application::PersistentDataPath() / "downloaded";
    builtIn = engine::Application::PersistentDataPath() / "builtin";
    engine::Resources::SetDownloadedRoot(root);
    engine::Resources::SetBuiltInRoot(builtIn);
  }

  // Rows come from a map, so a table written this way has no repeated key. Tests that need
  // duplicate rows, odd field names or broken JSON call WriteText directly.
  void WriteTable(const std::string& path, const std::map<std::string, std::string>& texts, bool shipped = false) {
    Json rows = Json::array();
    for (const auto& [key, value] : texts) rows.push_back({{"Key", key}, {"Value", value}});
    WriteText(path, rows.dump(), shipped);
  }
  // `path` has no extension: "Configs/LocaleConfig/locale_en" becomes "locale_en.json" in that
  // folder. An existing file is overwritten, and the temporary stream closes at the end of its
  // statement, so a load right afterwards sees the whole text.
  void WriteText(const std::string& path, const std::string& text, bool shipped = false) {
    const auto file = (shipped ? builtIn : root) / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void WriteMain(const std::string& code, const std::map<std::string, std::string>& texts) {
    WriteTable("Configs/LocaleConfig/locale_" + code, texts);
  }
  // Loading-screen tables ship with the game: they are read from the built-in root only.
  void WriteLoading(const std::string& code, const std::map<std::string, std::string>& texts) {
    WriteTable("Export/Configs/LocaleConfig/locale_loading_" + code, texts, true);
  }
  static LocalizationManager& L() { return LocalizationManager::Instance(); }
  static LocaleConfigManager& Tables() { return *LocaleConfigManager::Instance(); }

  std::filesystem::path root, builtIn;
};

TEST_F(LocalizationTest, LookupsResolvePrefixesPlaceholdersAndNames) {
  // GREETING uses the form without braces, once with the ASCII percent sign and once with the
  // full-width one (the bytes EF BC 85); both take the text of NAME. LOOP1 expands to "1 " plus
  // LOOP2, which gives "2 " plus LOOP1 again; that key is still being expanded, so its bare name
  // ends the chain.
  std::map<std::string, std::string> texts = {
      {"HELLO", "Hello"},
      {"EMPTY", ""},
      {"OUTER", "a %{MIDDLE}"},
      {"MIDDLE", "b %{INNER}"},
      {"INNER", "c"},
      {"TWICE", "%{INNER}-%{INNER}"},
      {"MISSING_PLACEHOLDER", "x %{NOWHERE}"},
      {"GREETING", "hi %NAME, bye \xEF\xBC\x85NAME"},
      {"NAME", "Chef"},
      {"NOT_A_PLACEHOLDER", "%{}} and %{a\nb}"},
      {"LOOP1", "1 %{LOOP2}"},
      {"LOOP2", "2 %{LOOP1}"},
      {"SELF", "%{SELF}!"},
  };
  WriteMain("en", texts);
  Tables().InitConfigs();
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {"&key.HELLO", "Hello"},
      {"HELLO", "Hello"},
      {"  &key.HELLO \t", "Hello"},         // trimmed before the prefix is taken
      {"&key.NOPE", "NOPE"},                // unknown: the key without its prefix
      {"Plain window text", "Plain window text"},
      {"", ""},
      {"&key.EMPTY", ""},                   // found but empty
      {"OUTER", "a b c"},                   // two levels of placeholders
      {"TWICE", "c-c"},
      {"MISSING_PLACEHOLDER", "x NOWHERE"},  // a placeholder nobody holds: the bare name
      {"GREETING", "hi Chef, bye Chef"},
      {"NOT_A_PLACEHOLDER", "} and %{a\nb}"},  // "%{}}" names "}", a line feed ends no name
      {"LOOP1", "1 2 LOOP1"},               // a cycle stops at the key being expanded
      {"SELF", "SELF!"},
  };
  for (const Case& c : cases) EXPECT_EQ(L().GetLocalizedString(c.key), c.expected) << "key: " << c.key;
}

TEST_F(LocalizationTest, RunawayGrowthIsCutOffAndKeepsTheUnexpandedText) {
  // Each level doubles the text: 2^24 copies if nothing stopped it.
  std::map<std::string, std::string> texts;
  // BOMB0 is "%{BOMB1}%{BOMB1}" and so on up to BOMB23, which names BOMB24 twice.
  for (int i = 0; i < 24; ++i)
    texts["BOMB" + std::to_string(i)] = "%{BOMB" + std::to_string(i + 1) + "}%{BOMB" + std::to_string(i + 1) + "}";
  // With 64 characters at the bottom, a full expansion of BOMB0 would be 16,777,216 * 64 =
  // 1,073,741,824 characters.
  texts["BOMB24"] = std::string(64, 'x');
  texts["SAFE"] = "ok %{BOMB0}";
  WriteMain("en", texts);
  Tables().InitConfigs();
  const std::string bomb = L().GetLocalizedString("BOMB0");
  EXPECT_LE(bomb.size(), LocaleConfigManager::kMaxExpandedLength);
  // The cut-off yields the stored text "%{BOMB1}%{BOMB1}" itself, not a partly expanded or
  // truncated one. For SAFE just the length bound is checked.
  EXPECT_EQ(bomb, texts["BOMB0"]);
  EXPECT_LE(L().GetLocalizedString("SAFE").size(), LocaleConfigManager::kMaxExpandedLength);
  // Nesting alone (no growth) stops at the depth limit.
  std::map<std::string, std::string> deep;
  // D0 has 40 placeholders to follow before "end", D30 has 10. The two checks below therefore
  // place the depth limit between those figures without fixing its exact value.
  for (int i = 0; i < 40; ++i) deep["D" + std::to_string(i)] = "%{D" + std::to_string(i + 1) + "}";
  deep["D40"] = "end";
  // French is written after InitConfigs and still found, because its table is read at the first
  // lookup in that language.
  WriteMain("fr", deep);
  EXPECT_NE(L().GetLocalizedString("D0", "fr"), "end");
  EXPECT_EQ(L().GetLocalizedString("D30", "fr"), "end");
}

// Both %s and %S count as the next argument from left to right, while "{1}" names its argument by
// a zero-based index. In MIXED, "{1}" takes "second" and the lone %s, being the first unnumbered
// marker, takes "first".
TEST_F(LocalizationTest, FormattingNumbersMarkersInOrder) {
  WriteMain("en", {{"TWO", "%s and %S"},
                   {"MIXED", "{1} then %s"},
                   {"WIDE", "\xEF\xBC\x85s/\xEF\xBC\x85S"},
                   {"NONE", "no markers"},
                   {"SHORT", "%s, %s"}});
  Tables().InitConfigs();
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {"&key.TWO", "first and second"},
      {"MIXED", "second then first"},
      {"WIDE", "first/second"},
      {"NONE", "no markers"},
      {"SHORT", "first, second"},
      {"&key.ABSENT", "ABSENT"},  // not found: the key without its prefix
      {"ABSENT %s", "ABSENT %s"},  // passed without the prefix: exactly as passed, unformatted
  };
  for (const Case& c : cases)
    EXPECT_EQ(L().Format(c.key, "first", "second"), c.expected) << "key: " << c.key;
  // "%s, %s" is numbered to "{0}, {1}" before the arguments go in. With 7 as the sole argument,
  // "{0}" is filled and "{1}" remains visible.
  EXPECT_EQ(L().GetLocalizedStringWithFormat("SHORT", 7), "7, {1}") << "a marker without argument stays";
}

TEST_F(LocalizationTest, SourcesBeforeAndAfterConfigurationLoading) {
  // BOTH has a different text in each table, so the result tells which one answered; the two other
  // keys show whether a table is consulted at all.
  WriteMain("en", {{"BOTH", "main"}, {"MAIN_ONLY", "main only"}});
  WriteLoading("en", {{"BOTH", "loading"}, {"LOADING_ONLY", "loading only"}});
  Tables().LoadBakLocale();
  EXPECT_EQ(L().GetLocalizedString("MAIN_ONLY"), "MAIN_ONLY") << "main tables wait for configuration loading";
  EXPECT_EQ(L().GetLocalizedString("BOTH"), "loading");
  Tables().InitConfigs();
  EXPECT_EQ(L().GetLocalizedString("BOTH"), "main");
  EXPECT_EQ(L().GetLocalizedString("LOADING_ONLY"), "loading only");
  // Each table has two rows and they share one key. The count stays at 2, so it is neither the
  // four rows together nor the three distinct keys.
  EXPECT_EQ(Tables().LoadedTextCount(), 2u);
  // Event strings come first, in every phase.
  Corvane::Config::AddedI18nConfig row;
  // The French column stays empty, so the French lookup below passes over this row. With no French
  // table written either, it ends at the key.
  row.Key = "BOTH";
  row.En = "event";
  // The event string takes effect at the next lookup, without another InitConfigs.
  Corvane::ReplaceLocalConfigManager::Instance().AddedI18nConfigs({row});
  EXPECT_EQ(L().GetLocalizedString("BOTH"), "event");
  EXPECT_EQ(L().GetLocalizedString("BOTH", "fr"), "BOTH") << "only the columns a row fills";
  // Another language loads at its first lookup, and keeps its own texts.
  WriteMain("de", {{"BOTH", "Haupt"}});
  EXPECT_EQ(L().GetLocalizedString("BOTH", "de"), "Haupt");
  // English holds this key, but a lookup in German does not fall back to it.
  EXPECT_EQ(L().GetLocalizedString("MAIN_ONLY", "de"), "MAIN_ONLY");
}

TEST_F(LocalizationTest, ADownloadedLoadingTableIsNeverRead) {
  // The main table is found like any resource, the downloaded copy first; the
  // loading-screen table only where the game ships it.
  WriteTable("Configs/LocaleConfig/locale_en", {{"MAIN", "shipped main"}}, true);
  WriteMain("en", {{"MAIN", "downloaded main"}});
  // Same relative path as the shipped table written below, so the root alone decides which text is
  // read. French gets a downloaded copy and no shipped one.
  WriteTable("Export/Configs/LocaleConfig/locale_loading_en", {{"WAIT", "downloaded wait"}});
  WriteTable("Export/Configs/LocaleConfig/locale_loading_fr", {{"WAIT", "Patientez (downloaded)"}});
  WriteLoading("en", {{"WAIT", "shipped wait"}});
  Tables().LoadBakLocale();
  Tables().InitConfigs();
  EXPECT_EQ(L().GetLocalizedString("MAIN"), "downloaded main");
  EXPECT_EQ(L().GetLocalizedString("WAIT"), "shipped wait");
  EXPECT_EQ(L().GetLocalizedString("WAIT", "fr"), "WAIT") << "no shipped table: the downloaded one is not a stand-in";
}

TEST_F(LocalizationTest, MalformedTablesAndRowsAreSkipped) {
  // A file that does not parse counts as an empty table: the lookup returns the key and loading
  // carries on.
  WriteText("Configs/LocaleConfig/locale_en", "{ not json");
  Tables().InitConfigs();
  EXPECT_EQ(L().GetLocalizedString("HELLO"), "HELLO");
  // One bad row does not spoil the rest. The array mixes a lower-case field name, an empty key, a
  // bare number, a value of the wrong type and a repeat of key A.
  WriteText("Configs/LocaleConfig/locale_fr",
            R"([{"key": "A", "value": "a"}, {"Key": "", "Value": "no key"}, 5, {"Key": "B", "Value": 3},
                {"Key": "A", "Value": "later"}])");
  EXPECT_EQ(L().GetLocalizedString("A", "fr"), "later") << "keys match ignoring case; a later row wins";
  // The empty result shows that the row was kept: a skipped row would have returned the key "B".
  EXPECT_EQ(L().GetLocalizedString("B", "fr"), "") << "a value of the wrong type keeps the empty default";
}

TEST_F(LocalizationTest, RemoteOverrideReplacesBothTablesAndABrokenOneKeepsTheLocalText) {
  WriteMain("fr", {{"HELLO", "Bonjour"}});
  WriteLoading("fr", {{"WAIT", "Patientez"}});
  // Remote values are keyed by table name and set before InitConfigs. All three languages also
  // have a local table with another text, so "Salut" can come from the remote value alone, and
  // "Hallo" and "Hello" from the local files alone.
  UseRemoteValues({{"locale_fr", R"([{"Key": "HELLO", "Value": "Salut"}])"},
                   {"locale_de", "[{broken"},
                   {"locale_en", ""}});
  WriteMain("de", {{"HELLO", "Hallo"}});
  WriteMain("en", {{"HELLO", "Hello"}});
  Tables().InitConfigs();
  EXPECT_EQ(L().GetLocalizedString("HELLO", "fr"), "Salut");
  EXPECT_EQ(L().GetLocalizedString("WAIT", "fr"), "WAIT") << "the remote text stands for the loading table too";
  EXPECT_EQ(L().GetLocalizedString("HELLO", "de"), "Hallo") << "a malformed remote text keeps the local one";
  EXPECT_EQ(L().GetLocalizedString("HELLO", "en"), "Hello") << "an empty remote value keeps the local one";
}

TEST_F(LocalizationTest, LanguageChoice) {
  // SetCurrentLocale returns true for an actual change: an unsupported code, the current code and
  // an empty one each return false.
  EXPECT_EQ(L().GetCurrentLocale(), "en");
  EXPECT_FALSE(L().SetCurrentLocale("ja")) << "Japanese is \"jp\" here";
  EXPECT_FALSE(L().SetCurrentLocale("en")) << "already current";
  EXPECT_FALSE(L().SetCurrentLocale(""));
  EXPECT_TRUE(L().SetCurrentLocale("zht"));
  EXPECT_EQ(L().GetCurrentLocale(), "zht");
  EXPECT_EQ(L().SupportedLocale().size(), 16u);

  // MatchLanguage works with the saved language in StorageCommon, so the storages are registered
  // before the cases run.
  StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  auto& common = StorageManager::Instance()->GetStorage<StorageCommon>();
  struct Case {
    const char* saved;
    const char* device;
    const char* expected;
  } cases[] = {
      {"", "Polish", "en"},    // not supported: English
      {"", "Japanese", "jp"},
      {"", "ChineseTraditional", "zht"},
      {"kr", "French", "kr"},  // the saved language wins
      {"xx", "German", "de"},  // a saved code that is not supported is replaced
  };
  // The current language carries over from one case to the next. The first starts from "zht", so
  // its "en" is a real switch and not a leftover.
  for (const Case& c : cases) {
    common.Locale = c.saved;
    // Cleared for each case, so a value from an earlier one cannot satisfy the check below. That
    // check runs when no language was saved; for the other cases OrigLocale is left open.
    common.OrigLocale = "";
    engine::Application::SetSystemLanguage(c.device);
    L().MatchLanguage();
    EXPECT_EQ(L().GetCurrentLocale(), c.expected) << c.device;
    EXPECT_EQ(common.Locale(), c.expected);
    if (std::string(c.saved).empty()) {
      EXPECT_EQ(common.OrigLocale(), c.expected);
    }
  }
}

}  // namespace
}  // namespace configtest
