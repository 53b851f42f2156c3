// Settings objects: loading field by field from a resource, release/beta
// selection, fallbacks for missing or malformed settings, secrets kept out of
// the log, the shipped settings, and the atlas table with its list builder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

#include "engine/BuildPaths.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "sdk/settings/AtlasConfigController.h"
#include "sdk/settings/ConfigurationController.h"
#include "support/engine/WorldTest.h"

namespace settings_test {

namespace {

// Fixture for tests that write a settings file first and call Instance() afterwards. That order
// matters because settings load on first access and are then kept, so a test that needs a second
// load goes through Reload().
class SettingsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    // The base must set up first, because UseFreshRoot() asks the engine for the world's data
    // path.
    WorldTest::SetUp();
    UseFreshRoot();
  }
  void TearDown() override {
    // The log handler and the environment variable both outlive the test object. A GAME_SECRETS
    // left set would override fields in whichever test loads settings next.
    engine::Debug::SetHandler(nullptr);
    unsetenv("GAME_SECRETS");
    WorldTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the cached assets are dropped. It creates no folders and relies on the Settings
    // folder from UseFreshRoot().
    std::ofstream(root / "Settings" / (name + ".json")) << text;
    engine::Resources::UnloadUnusedAssets();
  }
  // A fresh load, as the next test would see it.
  void Reload() {
    // The reset comes first, since the resource root is derived from the world's data path and
    // must be worked out again for the new world. The log object itself stays the same, so earlier
    // entries remain in it unless a test clears them.
    engine::World::Reset();
    UseFreshRoot();
  }
  // Settings resources in the world's own data folder.
  void UseFreshRoot() {
    root = engine::Application::PersistentDataPath() / "res";
    std::filesystem::create_directories(root / "Settings");
    engine::Resources::SetBuiltInRoot(root);
    engine::Debug::SetHandler(log);
  }
  std::filesystem::path root;
  std::shared_ptr<testsupport::CapturingLogHandler> log = std::make_shared<testsupport::CapturingLogHandler>();
};

// Development-style values of the right lengths (Base64 of 32 and 16 bytes).
constexpr const char* kKeyBase64 = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
constexpr const char* kIvBase64 = "dGVzdC1pdi0xNi1ieXRlcw==";

TEST_F(SettingsTest, FieldsOverrideTheDefaultsOneByOne) {
  Write("ConfigurationController", R"({"API_Server_URL_Beta": "http://beta", "Socket_IO_Enabled": true,
    "kUserPermissionPublish": true, "API_Config_Class_Name": "APIConfigExt", "UPDATE_URL": "https://u"})");
  const auto& c = ConfigurationController::Instance();
  // The file gives no version, so the DEBUG default applies. That is why the accessors below
  // return the Beta fields.
  EXPECT_EQ(c.version, VersionStatus::DEBUG);
  EXPECT_EQ(c.APIServerURL(), "http://beta");
  EXPECT_EQ(c.APIConfigClassName(), "APIConfigExt");
  EXPECT_TRUE(c.SocketIOEnabled());
  EXPECT_FALSE(c.ServerNotificationEnabled());
  EXPECT_EQ(c.UPDATE_URL, "https://u");
  // Untouched fields keep the code's defaults.
  EXPECT_EQ(c.APIServerTimeout(), 15);
  // The accessor above reads the Beta timeout under DEBUG, so the release default has to be
  // checked on the field itself.
  EXPECT_EQ(c.API_Server_Timeout_Release, 15);
  EXPECT_EQ(c.APIServerSecret(), "");
  EXPECT_TRUE(c.kUserPermissionLoginToken);
  EXPECT_TRUE(c.kUserPermissionBasicInfo);
  EXPECT_TRUE(c.kUserPermissionPublish);
  EXPECT_TRUE(c.kUserPermissionFriendList);
  EXPECT_FALSE(c.BuildAppBundle());
  // Loaded once and kept: a changed file is not seen until the next load.
  Write("ConfigurationController", R"({"API_Server_URL_Beta": "http://other"})");
  // The same address shows that no second load took place, even though Write() also dropped the
  // cached assets.
  EXPECT_EQ(&ConfigurationController::Instance(), &c);
  EXPECT_EQ(ConfigurationController::Instance().APIServerURL(), "http://beta");
}

TEST_F(SettingsTest, VersionSelectsReleaseOrBetaValues) {
  struct Case {
    const char* version;
    bool release;
  };
  // The text goes into the JSON unchanged, so names carry their own quotes while numbers stand
  // bare. RELEASE and 0 select the release values; DEBUG, LOCAL, 1 and 2 all select the beta ones.
  const Case cases[] = {{"\"RELEASE\"", true}, {"\"DEBUG\"", false}, {"\"LOCAL\"", false},
                        {"0", true},           {"1", false},         {"2", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.version);
    // Instance() keeps what it loaded, so without a reload every later case would still see the
    // first version.
    Reload();
    Write("ConfigurationController", std::string(R"({"version": )") + k.version + R"(,
      "API_Server_URL_Release": "https://rel", "API_Server_URL_Beta": "https://beta",
      "API_Server_Secret_Release": "rel-secret", "API_Server_Secret_Beta": "beta-secret",
      "API_Server_Timeout_Release": 20, "API_Server_Timeout_Beta": 30,
      "Res_Server_URL_Release": "https://res-rel/", "Res_Server_URL_Beta": "https://res-beta/",
      "Chat_App_Id_Release": "chat-rel", "Chat_App_Id_Beta": "chat-beta",
      "ReleaseBuildAppBundle": true, "DebugBuildAppBundle": false})");
    const auto& c = ConfigurationController::Instance();
    EXPECT_EQ(c.APIServerURL(), k.release ? "https://rel" : "https://beta");
    EXPECT_EQ(c.APIServerSecret(), k.release ? "rel-secret" : "beta-secret");
    EXPECT_EQ(c.APIServerTimeout(), k.release ? 20 : 30);
    EXPECT_EQ(c.ResServerURL(), k.release ? "https://res-rel/" : "https://res-beta/");
    EXPECT_EQ(c.ChatAppId(), k.release ? "chat-rel" : "chat-beta");
    // The file sets the release flag to true and the debug flag to false, so the expected result
    // equals k.release.
    EXPECT_EQ(c.BuildAppBundle(), k.release);
  }
}

TEST_F(SettingsTest, MissingSettingsGiveDefaultsAndTheNextAccessTriesAgain) {
  // With no file, the caller still gets a usable object holding the defaults. It is read only
  // here, before the next Instance() call, which may load again.
  const auto& first = ConfigurationController::Instance();
  EXPECT_TRUE(log->Contains("Settings/ConfigurationController"));
  EXPECT_EQ(first.version, VersionStatus::DEBUG);
  EXPECT_EQ(first.APIServerTimeout(), 15);
  EXPECT_TRUE(first.RijndaelKey().empty());
  EXPECT_EQ(AtlasConfigController::Instance().GetAtlasPath("Any"), nullptr);

  // There is no Reload() here on purpose: a failed load must not be kept, so writing the file is
  // enough for the next access to find it.
  Write("ConfigurationController", R"({"API_Server_URL_Beta": "http://late"})");
  Write("AtlasConfigController", R"({"AtlasPathNodeList": [{"AtlasName": "Any", "HdPath": "UI/Any"}]})");
  EXPECT_EQ(ConfigurationController::Instance().APIServerURL(), "http://late");
  ASSERT_NE(AtlasConfigController::Instance().GetAtlasPath("Any"), nullptr);
}

TEST_F(SettingsTest, MalformedSettingsFallBackWithoutCrashing) {
  // The first and last texts do not parse at all. The two in the middle are valid JSON but not
  // objects, so they have no fields to read and must be turned down as well.
  for (const char* text : {"{ not json", "[1, 2]", "\"text\"", ""}) {
    SCOPED_TRACE(text);
    Reload();
    Write("ConfigurationController", text);
    Write("AtlasConfigController", text);
    // The log object survives Reload(), so without this the messages of an earlier pass would
    // satisfy the checks below.
    log->entries.clear();
    EXPECT_EQ(ConfigurationController::Instance().APIServerTimeout(), 15);
    EXPECT_EQ(AtlasConfigController::Instance().GetAtlasPath("A"), nullptr);
    // Neither class name is contained in the other, so each of these two checks needs a message of
    // its own.
    EXPECT_TRUE(log->Contains("ConfigurationController"));
    EXPECT_TRUE(log->Contains("AtlasConfigController"));
  }
}

TEST_F(SettingsTest, WrongFieldTypesKeepTheirValueAndNameTheFieldOnly) {
  // Each bad value fails differently: an unknown version name, a string for a number, a number
  // past the 32-bit limit of 2147483647, 1 for a bool, a number or a list for a string, null, and
  // a field that does not exist.
  Write("ConfigurationController", R"({"version": "BETA", "API_Server_Timeout_Beta": "ten",
    "API_Server_Timeout_Release": 99999999999, "Socket_IO_Enabled": 1, "API_Server_URL_Beta": 5,
    "API_Server_Secret_Beta": ["s3cr3t-in-a-list"], "Res_Server_URL_Beta": null, "Typo_Field": "x",
    "Chat_App_Id_Beta": "kept"})");
  const auto& c = ConfigurationController::Instance();
  EXPECT_EQ(c.version, VersionStatus::DEBUG);
  EXPECT_EQ(c.API_Server_Timeout_Beta, 15);
  // The oversized number leaves the default of 15 in place; it is neither cut down nor clamped.
  EXPECT_EQ(c.API_Server_Timeout_Release, 15);
  EXPECT_FALSE(c.Socket_IO_Enabled);
  EXPECT_EQ(c.API_Server_URL_Beta, "");
  EXPECT_EQ(c.API_Server_Secret_Beta, "");
  EXPECT_EQ(c.Res_Server_URL_Beta, "");
  // One correct field among the rejected ones still loads, so an error costs only the field it is
  // in.
  EXPECT_EQ(c.ChatAppId(), "kept");
  // The names are searched with their quotes, so a longer name that merely contains one does not
  // match. The null field is absent from this list: its value is checked above, but no message is
  // demanded for it.
  for (const char* field : {"\"version\"", "\"API_Server_Timeout_Beta\"", "\"API_Server_Timeout_Release\"",
                            "\"Socket_IO_Enabled\"", "\"API_Server_URL_Beta\"", "\"API_Server_Secret_Beta\"",
                            "\"Typo_Field\""})
    EXPECT_TRUE(log->Contains(field)) << field;
  // Messages name the field but must not print the rejected value, even when a secret arrives in
  // the wrong type.
  EXPECT_FALSE(log->Contains("s3cr3t"));
}

TEST_F(SettingsTest, CipherSettingsAreCheckedAndNeverLogged) {
  // Good secrets: decoded to the right lengths, nothing of them in the log.
  Write("ConfigurationController", std::string(R"({"API_Server_Secret_Beta": "beta-api-s3cret", "_AesKey": "aes-s3cret-16-ch",
    "Rijndael_Key": ")") + kKeyBase64 + R"(", "Rijndael_IV": ")" + kIvBase64 +
                                       R"(", "EncryptDecrypt_Key": "asset-s3cret-16c"})");
  const auto& good = ConfigurationController::Instance();
  EXPECT_EQ(good.RijndaelKey().size(), 32u);
  EXPECT_EQ(good.RijndaelIV().size(), 16u);
  EXPECT_EQ(good.EncryptDecryptKey(), "asset-s3cret-16c");
  EXPECT_EQ(good._AesKey, "aes-s3cret-16-ch");
  // A message about either field would mean its value was rejected, so silence here is part of the
  // success.
  EXPECT_FALSE(log->Contains("Rijndael_Key"));
  EXPECT_FALSE(log->Contains("Rijndael_IV"));

  // Wrong lengths or bad Base64: no key at all rather than a wrong one.
  Reload();
  // The key is given the 16-byte IV text, which is valid Base64 but decodes to half of the 32
  // bytes needed. "short-s3cret" has 12 characters where the accepted key above has 16.
  Write("ConfigurationController", std::string(R"({"Rijndael_Key": ")") + kIvBase64 +
                                       R"(", "Rijndael_IV": "@@not-base64@@", "EncryptDecrypt_Key": "short-s3cret"})");
  const auto& bad = ConfigurationController::Instance();
  EXPECT_TRUE(bad.RijndaelKey().empty());
  EXPECT_TRUE(bad.RijndaelIV().empty());
  EXPECT_TRUE(log->Contains("\"Rijndael_Key\""));
  EXPECT_TRUE(log->Contains("\"Rijndael_IV\""));
  EXPECT_TRUE(log->Contains("\"EncryptDecrypt_Key\""));
  EXPECT_TRUE(log->Contains("API secret"));
  // The log was not cleared at the reload, so this covers the messages of both loads, the accepted
  // secrets as well as the rejected ones.
  for (const auto& entry : log->entries) {
    EXPECT_EQ(entry.second.find("s3cret"), std::string::npos) << entry.second;
    EXPECT_EQ(entry.second.find(kIvBase64), std::string::npos) << entry.second;
  }
}

TEST_F(SettingsTest, SecretsFileOverridesTheResource) {
  Write("ConfigurationController", R"({"API_Server_URL_Beta": "http://beta", "API_Server_Secret_Beta": "dev"})");
  auto secrets = root / "secrets.json";
  std::ofstream(secrets) << std::string(R"({"API_Server_Secret_Beta": "deployed", "Rijndael_Key": ")") + kKeyBase64 + "\"}";
  // The variable must be set before the first Instance() call, because the overrides are applied
  // during the load. The final 1 replaces any value already present.
  setenv("GAME_SECRETS", secrets.c_str(), 1);
  const auto& c = ConfigurationController::Instance();
  EXPECT_EQ(c.APIServerSecret(), "deployed");
  // The secrets file is laid over the resource field by field: the URL it does not mention stays,
  // and the key found only there is added.
  EXPECT_EQ(c.APIServerURL(), "http://beta");
  EXPECT_EQ(c.RijndaelKey().size(), 32u);

  // An unreadable secrets file is reported; the resource's values stand.
  Reload();
  Write("ConfigurationController", R"({"API_Server_Secret_Beta": "dev"})");
  // Reload() leaves the environment alone, so the variable has to be pointed elsewhere explicitly.
  // setenv copies the text, so the temporary path may go away afterwards.
  setenv("GAME_SECRETS", (root / "missing.json").c_str(), 1);
  EXPECT_EQ(ConfigurationController::Instance().APIServerSecret(), "dev");
  EXPECT_TRUE(log->Contains("GAME_SECRETS"));
}

TEST_F(SettingsTest, ShippedSettingsAreCompleteDevelopmentValues) {
  // This replaces the test's own folder with the shipped resources and has to happen before the
  // first Instance() call, or the load would look in the wrong place.
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  log->entries.clear();
  const auto& c = ConfigurationController::Instance();
  EXPECT_EQ(c.version, VersionStatus::DEBUG);
  EXPECT_FALSE(c.APIServerURL().empty());
  // The two addresses follow opposite rules: the API address has no trailing slash, while the
  // resource address ends with one.
  EXPECT_NE(c.APIServerURL().back(), '/');
  EXPECT_FALSE(c.ResServerURL().empty());
  EXPECT_EQ(c.ResServerURL().back(), '/');
  EXPECT_FALSE(c.APIServerSecret().empty());
  EXPECT_EQ(c.APIServerTimeout(), 15);
  EXPECT_EQ(c.RijndaelKey().size(), 32u);
  EXPECT_EQ(c.RijndaelIV().size(), 16u);
  EXPECT_EQ(c.EncryptDecryptKey().size(), 16u);
  EXPECT_EQ(c._AesKey.size(), 32u);
  // Development values only.
  EXPECT_NE(c.APIServerSecret().find("DEV-ONLY"), std::string::npos);
  EXPECT_NE(c.EncryptDecryptKey().find("DEV-ONLY"), std::string::npos);
  // The atlas table is loaded before the log is checked, so a complaint about either shipped file
  // fails the test.
  ASSERT_TRUE(AtlasConfigController::Instance().AtlasPathNodeList.has_value());
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log->entries.empty()) << log->entries.front().second;
}

TEST_F(SettingsTest, AtlasLookupByLastPathPart) {
  Write("AtlasConfigController", R"({"AtlasPathNodeList": [
    {"AtlasName": "Common", "HdPath": "UI/Common", "SdPath": "UI/Sd/Common"},
    {"AtlasName": "Shop", "HdPath": "UI/Shop", "SdPath": "UI/Shop"},
    {"AtlasName": "Shop", "HdPath": "Other/Shop", "SdPath": "Other/Shop"},
    "not a node",
    {"AtlasName": "Half", "HdPath": 3}]})");
  const auto& atlas = AtlasConfigController::Instance();
  struct Case {
    const char* name;
    const char* hdPath;  // null: not found
  };
  // Only the text after the last slash is compared, with case: "a/b/Shop" looks for "Shop" and
  // gets the first of the two nodes, while "Common/" looks for an empty name and finds none.
  const Case cases[] = {{"Common", "UI/Common"}, {"Atlas/Common", "UI/Common"}, {"a/b/Shop", "UI/Shop"},
                        {"Shop", "UI/Shop"},     {"common", nullptr},         {"Common/", nullptr},
                        {"", nullptr},           {"Half", ""},                {"Missing", nullptr}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const AtlasPathNode* node = atlas.GetAtlasPath(k.name);
    // Null and "" mean different things here: "Half" is found but its HdPath was rejected, so it
    // has a node with an empty path.
    if (!k.hdPath) {
      EXPECT_EQ(node, nullptr);
    } else {
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->HdPath, k.hdPath);
    }
  }
  // Of the five entries only the bare string is dropped. "Half" stays in spite of its bad field.
  EXPECT_EQ(atlas.AtlasPathNodeList->size(), 4u);
  EXPECT_TRUE(log->Contains("\"HdPath\""));

  // A table without a list finds nothing.
  AtlasConfigController noList;
  // An empty object is accepted. The list then has no value at all, which lookups must cope with
  // just as they do with an empty list.
  ASSERT_TRUE(noList.Apply(nlohmann::json::object(), "test"));
  EXPECT_FALSE(noList.AtlasPathNodeList.has_value());
  EXPECT_EQ(noList.GetAtlasPath("Common"), nullptr);
}

TEST_F(SettingsTest, AtlasListBuilderWalksTheExportFolder) {
  // An output stream does not create missing folders, so the parent path is made first.
  auto make = [&](const std::string& relative) {
    auto file = root / "Art" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "atlas";
  };
  make("Export/UI/Main.spriteatlas");
  make("Export/UI/Main.SD.spriteatlas");  // standard-definition copy: left out
  make("Export/UI/Sd/Main.spriteatlas");  // keeps the node as it was
  make("Export/UI/Sd/OnlySd.spriteatlas");
  make("Export/UI/Icons/Shop.spriteatlas");
  make("Export/UI/readme.txt");

  AtlasConfigController builder;
  builder.ParseAtlasPath("Art");
  // A folder that does not exist must leave the nodes collected so far untouched.
  builder.ParseAtlasPath("NoSuchFolder");
  ASSERT_TRUE(builder.AtlasPathNodeList.has_value());
  // Paths start after "Export/" and lose the extension, so Export/UI/Icons/Shop.spriteatlas
  // becomes UI/Icons/Shop. An atlas found only under Sd gets a node with both paths empty. Vector
  // equality also fixes the order of the nodes.
  const std::vector<AtlasPathNode> expected = {
      {"Main", "UI/Main", "UI/Main"}, {"Shop", "UI/Icons/Shop", "UI/Icons/Shop"}, {"OnlySd", "", ""}};
  EXPECT_EQ(*builder.AtlasPathNodeList, expected);
  EXPECT_TRUE(log->Contains("Main.spriteatlas"));

  // Refreshing an existing node replaces its paths; a path outside an export
  // folder is reported and skipped.
  builder.AddAtlasPathNode("Main.spriteatlas", "C:\\Game\\Export\\New\\Main.spriteatlas");
  // Backslashes are accepted and come out as forward slashes, and the refreshed node keeps its
  // place at index 0.
  EXPECT_EQ((*builder.AtlasPathNodeList)[0], (AtlasPathNode{"Main", "New/Main", "New/Main"}));
  builder.AddAtlasPathNode("Lost.spriteatlas", "/tmp/Lost.spriteatlas");
  EXPECT_EQ(builder.AtlasPathNodeList->size(), 3u);
  EXPECT_TRUE(log->Contains("Lost.spriteatlas"));
}

}  // namespace

}  // namespace settings_test
