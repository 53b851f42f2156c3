// Signed hot patches: what the patch tool signs loads and changes its patch
// points; anything that does not verify is refused and changes nothing. The
// patches come through the resources manager (also from a downloaded bundle);
// the key only from the built-in settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/BuildPaths.h"
#include "assets/AssetBundleFile.h"
#include "assets/AssetConfigController.h"
#include "assets/FilePathTools.h"
#include "assets/PatchLoader.h"
#include "assets/PatchPoints.h"
#include "assets/PatchSignature.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "config/ChangeableConfig.h"
#include "config/ConfigLoader.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;
using CorvaneKit::Asset::ChangeableConfig;
using CorvaneKit::Asset::PatchLoader;
using CorvaneKit::Asset::PatchPoints;
using CorvaneKit::Asset::PatchSignature;

// Signs small JSON payloads, lists them in patchlist.txt, runs PatchLoader::Init and checks which
// patches count as loaded and what configuration text results. A payload travels from
// PatchSignature::Sign into a file, through the list to the loader, and from there to the patch
// point each change names; ReadConfig then shows the effect. Patches and their list lie under the
// downloaded root, while the public key lies under a separate built-in root. The key, the patch
// files and the list must all be written before Init runs.
std::string ConfigTextPayload(const std::string& key, const std::string& text) {
  nlohmann::json change = {{"point", "config.text"}, {"key", key}, {"text", text}};
  // The explicit array call keeps "changes" an array even with a single element.
  return nlohmann::json{{"changes", nlohmann::json::array({change})}}.dump();
}

class PatchLoaderTest : public ::testing::Test {
 protected:
  // The world is reset first and the two roots are set afterwards. Every test gets its own folder
  // and a new key pair, so no signature carries over from one test to another.
  void SetUp() override {
    engine::World::Reset();
    // mkdtemp writes the final name over the X characters, so it needs a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/patch_loader_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    builtIn = root / "built-in";
    fs::create_directories(root / "Patches");
    fs::create_directories(root / "Settings");
    fs::create_directories(builtIn / "Settings");
    // Kept so that TearDown can give the built-in root back to the tests that follow.
    previousBuiltIn = engine::Resources::BuiltInRoot();
    engine::Resources::SetBuiltInRoot(builtIn);
    engine::Resources::SetDownloadedRoot(root);
    auto pair = PatchSignature::GenerateKeyPair();
    ASSERT_TRUE(pair);
    keys = *pair;
    SetPublicKey(keys.publicKeyBase64);
    // The hot patches load first in the first configuration load, as the game wires them.
    PatchPoints::RegisterBuiltInPoints();
    // Only sets the hook; nothing loads until a test calls it or calls Init itself.
    Corvane::ConfigLoader::GetHooks().hotPatchList = [] { PatchLoader::Init(); };
  }
  void TearDown() override {
    // Undoes the applied patches first, before the world and the roots they were loaded with go
    // away.
    PatchLoader::Clear();
    engine::World::Reset();
    engine::Resources::SetDownloadedRoot({});
    engine::Resources::SetBuiltInRoot(previousBuiltIn);
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // Binary mode keeps the bytes exactly as signed. The parent folder must exist already; SetUp
  // makes Patches and Settings.
  void Write(const fs::path& relative, const std::string& bytes) {
    std::ofstream out(root / relative, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string Settings(const std::string& key) { return nlohmann::json{{"Patch_Public_Key", key}}.dump(); }
  // The key of the game's built-in settings.
  void SetPublicKey(const std::string& key) {
    std::ofstream(builtIn / "Settings/PatchSettings.json", std::ios::trunc) << Settings(key);
  }
  // A patch and the list as resource files of the downloaded root.
  void WritePatch(const std::string& name, const std::string& bytes) { Write("Patches/" + name + ".bytes", bytes); }
  void WriteList(const std::string& text) { Write("Patches/patchlist.txt", text); }
  // Without a private key argument it signs with the fixture's key, the one whose public half
  // SetUp put in the settings.
  void WriteSigned(const std::string& name, const std::string& payload, const std::string& privateKey = {}) {
    auto file = PatchSignature::Sign(payload, privateKey.empty() ? keys.privateKeyBase64 : privateKey);
    ASSERT_TRUE(file);
    WritePatch(name, *file);
  }
  std::string ReadConfig(const std::string& key) {
    return ChangeableConfig::Instance().AddChangeableConfig(key, "shipped").value_or("<none>");
  }

  fs::path root, builtIn, previousBuiltIn;
  CorvaneKit::Asset::PatchKeyPair keys;
};

TEST_F(PatchLoaderTest, ASignedPatchChangesTheConfigurationTextThroughTheFirstConfigLoad) {
  WriteSigned("GameConfig.patch", ConfigTextPayload("GameConfig", "patched"));
  WriteList("GameConfig.patch\n");
  // The first configuration load runs the patch step before any table.
  ASSERT_TRUE(Corvane::ConfigLoader::GetHooks().hotPatchList);
  // Goes through the hook and not directly to Init, so the wiring is tested as well as the loader.
  Corvane::ConfigLoader::GetHooks().hotPatchList();
  EXPECT_EQ(PatchLoader::LoadedPatches(), std::vector<std::string>{"GameConfig.patch"});
  EXPECT_EQ(ReadConfig("GameConfig"), "patched");
  EXPECT_EQ(ReadConfig("OtherConfig"), "shipped");
  // Clearing must bring back the shipped text, not just empty the list of loaded patches.
  PatchLoader::Clear();
  EXPECT_EQ(ReadConfig("GameConfig"), "shipped");
}

// The signing tool's own output: its key pair and signed file load as they are.
TEST_F(PatchLoaderTest, APatchMadeWithThePatchToolLoads) {
  // Goes up from the server program's folder to the one above and down again: x/server/server
  // leads to x/patch_tool/patch_tool.
  const fs::path tool = fs::path(build_paths::ServerExecutable()).parent_path().parent_path() / "patch_tool" / "patch_tool";
  if (!fs::exists(tool)) GTEST_SKIP() << "patch_tool is not built";
  Write("payload.json", ConfigTextPayload("GameConfig", "from the tool"));
  const std::string t = tool.string(), r = root.string();
  // Only standard output is discarded, so error messages of the tool still show; a nonzero exit
  // status ends the test.
  ASSERT_EQ(std::system((t + " genkey --public " + r + "/pub.txt --private " + r + "/priv.txt > /dev/null").c_str()), 0);
  ASSERT_EQ(std::system((t + " sign --key " + r + "/priv.txt --in " + r + "/payload.json --out " + r +
                         "/Patches/tool.patch.bytes > /dev/null").c_str()),
            0);
  std::ifstream pub(root / "pub.txt");
  std::string key;
  // getline drops the line end, which must not become part of the key text.
  std::getline(pub, key);
  SetPublicKey(key);
  WriteList("tool.patch\n");
  PatchLoader::Init();
  EXPECT_EQ(PatchLoader::LoadedPatches(), std::vector<std::string>{"tool.patch"});
  EXPECT_EQ(ReadConfig("GameConfig"), "from the tool");
}

TEST_F(PatchLoaderTest, PatchesThatDoNotVerifyAreRefusedAndTheOthersStillLoad) {
  // This patch is listed last, so it loads only if none of the refusals before it ends the run.
  WriteSigned("good.patch", ConfigTextPayload("Good", "patched"));
  // Tampered: a byte of the payload changed after signing.
  auto tampered = PatchSignature::Sign(ConfigTextPayload("Tampered", "patched"), keys.privateKeyBase64);
  ASSERT_TRUE(tampered);
  // The search starts at the first line end, past the header, so the change falls in the payload.
  // Both words have seven letters, so the length stays the same and only the content differs.
  tampered->replace(tampered->find("patched", tampered->find('\n')), 7, "PATCHED");
  WritePatch("tampered.patch", *tampered);
  // Signed by another key.
  auto other = PatchSignature::GenerateKeyPair();
  ASSERT_TRUE(other);
  // The signature is correct for this payload, but it belongs to a key pair whose public key is
  // not in the settings.
  WritePatch("wrongkey.patch", *PatchSignature::Sign(ConfigTextPayload("WrongKey", "patched"), other->privateKeyBase64));
  // A signature of the right length that is not the payload's.
  auto bad = PatchSignature::Parse(*PatchSignature::Sign(ConfigTextPayload("BadSig", "patched"), keys.privateKeyBase64));
  // Takes a genuine signature made with the right key over the payload "{}", so the refusal can
  // come only from comparing it with this payload.
  bad->signatureBase64 = PatchSignature::Parse(*PatchSignature::Sign("{}", keys.privateKeyBase64))->signatureBase64;
  WritePatch("badsig.patch", PatchSignature::Format(*bad));
  // No header at all: a bare payload.
  WritePatch("unsigned.patch", ConfigTextPayload("Unsigned", "patched"));
  // Two entries have no patch file of their own: missing.patch was never written, and the settings
  // path leads out of the Patches folder. Both must be passed over like the refused ones.
  WriteList("tampered.patch\nwrongkey.patch\nbadsig.patch\nunsigned.patch\nmissing.patch\n"
                             "../Settings/PatchSettings.json\ngood.patch\n");

  PatchLoader::Init();
  EXPECT_EQ(PatchLoader::LoadedPatches(), std::vector<std::string>{"good.patch"});
  EXPECT_EQ(ReadConfig("Good"), "patched");
  for (const char* key : {"Tampered", "WrongKey", "BadSig", "Unsigned"}) EXPECT_EQ(ReadConfig(key), "shipped") << key;
}

TEST_F(PatchLoaderTest, WithoutAValidKeyInTheSettingsNoPatchLoads) {
  WriteSigned("good.patch", ConfigTextPayload("Good", "patched"));
  WriteList("good.patch\n");
  // The patch and the list stay the same in every round, so the settings key alone accounts for
  // the result.
  for (const std::string& key : {std::string(), std::string("bm90IGEga2V5"), keys.privateKeyBase64 + "AAAA"}) {
    engine::World::Reset();
    engine::Resources::SetBuiltInRoot(builtIn);
    engine::Resources::SetDownloadedRoot(root);
    // Written before Init, which takes the key from the built-in settings when it runs.
    SetPublicKey(key);
    PatchLoader::Init();
    EXPECT_TRUE(PatchLoader::LoadedPatches().empty()) << key;
    EXPECT_EQ(ReadConfig("Good"), "shipped") << key;
  }
}

TEST_F(PatchLoaderTest, APatchWithARefusedChangeUndoesItsOtherChanges) {
  // The refused change stands in the middle: "First" comes before it and must be undone if it was
  // applied, and "Third" comes after it and must not stay in effect either. A patch takes effect
  // as a whole or not at all.
  nlohmann::json changes = nlohmann::json::array(
      {{{"point", "config.text"}, {"key", "First"}, {"text", "patched"}},
       {{"point", "code.replace"}, {"method", "Anything"}},
       {{"point", "config.text"}, {"key", "Third"}, {"text", "patched"}}});
  WriteSigned("mixed.patch", nlohmann::json{{"changes", changes}}.dump());
  // Correctly signed, so it gets past the signature check and is refused for its content.
  WriteSigned("notjson.patch", "not json");
  WriteList("mixed.patch\nnotjson.patch\n");
  PatchLoader::Init();
  EXPECT_TRUE(PatchLoader::LoadedPatches().empty());
  EXPECT_EQ(ReadConfig("First"), "shipped");
  EXPECT_EQ(ReadConfig("Third"), "shipped");
}

TEST_F(PatchLoaderTest, BlankLinesAndASecondInitLoadEachPatchOnce) {
  int applied = 0, undone = 0;
  // The handler counts the applied changes and the function it returns counts the undone ones.
  // Both hold references to this test's local variables.
  PatchPoints::Register("test.counter", [&](const nlohmann::json&) -> std::optional<PatchPoints::Undo> {
    ++applied;
    return PatchPoints::Undo([&] { ++undone; });
  });
  WriteSigned("a.patch", R"({"changes":[{"point":"test.counter"}]})");
  WriteSigned("b.patch", R"({"changes":[{"point":"test.counter"}]})");
  // Mixes blank lines, a Windows line end, a repeated name and a last line without a line end. Two
  // patches remain: a.patch and b.patch.
  WriteList("\n\na.patch\r\n\n\nb.patch\na.patch");
  PatchLoader::Init();
  // The second Init first undoes what the first one loaded. Applied goes 2 then 4, undone goes 0
  // then 2, and Clear below brings undone to 4.
  PatchLoader::Init();
  EXPECT_EQ((std::vector<std::string>{"a.patch", "b.patch"}), PatchLoader::LoadedPatches());
  EXPECT_EQ(applied, 4);
  EXPECT_EQ(undone, 2);
  // The loaded patches are undone here, while the counters they write to are alive.
  PatchLoader::Clear();
  EXPECT_EQ(undone, 4);
  // The registry outlives this test, so a handler that refers to its local variables must not stay
  // in it.
  PatchPoints::Unregister("test.counter");
}

TEST_F(PatchLoaderTest, AnEmptyOrMissingListLoadsNothing) {
  // Here no list file exists at all; the second Init finds one made up of blank lines.
  PatchLoader::Init();
  EXPECT_TRUE(PatchLoader::LoadedPatches().empty());
  WriteList("\n\n");
  PatchLoader::Init();
  EXPECT_TRUE(PatchLoader::LoadedPatches().empty());
}

TEST_F(PatchLoaderTest, ADownloadedCopyOfTheSettingsBringsNoKey) {
  auto other = PatchSignature::GenerateKeyPair();
  ASSERT_TRUE(other);
  WriteSigned("own.patch", ConfigTextPayload("Own", "patched"));
  // The downloaded settings written below carry the public key that matches this patch. If they
  // were used, foreign.patch would load and own.patch would be refused.
  WriteSigned("foreign.patch", ConfigTextPayload("Foreign", "patched"), other->privateKeyBase64);
  WriteList("own.patch\nforeign.patch\n");
  // The downloaded root is searched first for every other resource.
  Write("Settings/PatchSettings.json", Settings(other->publicKeyBase64));

  PatchLoader::Init();
  EXPECT_EQ(PatchLoader::LoadedPatches(), std::vector<std::string>{"own.patch"});
  EXPECT_EQ(ReadConfig("Foreign"), "shipped");

  SetPublicKey("");
  // This run must also drop own.patch, which the first Init had loaded, so its text returns to
  // "shipped".
  PatchLoader::Init();
  EXPECT_TRUE(PatchLoader::LoadedPatches().empty()) << "no built-in key: the downloaded one does not stand in";
  EXPECT_EQ(ReadConfig("Own"), "shipped");
  EXPECT_EQ(ReadConfig("Foreign"), "shipped");
}

TEST_F(PatchLoaderTest, PatchesInADownloadedBundleLoad) {
  // The shipped asset settings, switched to reading bundles.
  fs::copy_file(fs::path(build_paths::ResourcesDir()) / "Settings" / "AssetConfigController.json",
                builtIn / "Settings" / "AssetConfigController.json", fs::copy_options::overwrite_existing);
  auto* assetSettings = CorvaneKit::Asset::AssetConfigController::Instance();
  ASSERT_NE(assetSettings, nullptr);
  // Changed on the loaded object only; the copied settings file stays as shipped.
  assetSettings->UseAssetBundle = true;
  auto version = std::make_shared<CorvaneKit::Asset::VersionInfo>();
  auto group = std::make_shared<CorvaneKit::Asset::VersionItemInfo>();
  // The version and this test share the group, so the bundle added to it further down is visible
  // through localVersionFile.
  version->Add("Main", group);
  CorvaneKit::Asset::VersionManager::Instance()->localVersionFile = version;

  auto file = PatchSignature::Sign(ConfigTextPayload("FromBundle", "patched"), keys.privateKeyBase64);
  ASSERT_TRUE(file);
  const std::string list = "bundled.patch\n";
  // The entries use the same paths the loose files would have. No loose patch or list is written
  // in this test, so what loads can only come from the bundle.
  std::vector<CorvaneKit::Asset::BundleEntry> entries = {
      {"Patches/patchlist.txt", std::vector<std::uint8_t>(list.begin(), list.end())},
      {"Patches/bundled.patch.bytes", std::vector<std::uint8_t>(file->begin(), file->end())},
  };
  std::string error;
  auto bytes = CorvaneKit::Asset::AssetBundleFile::Build(entries, error);
  ASSERT_TRUE(bytes) << error;
  const fs::path path = CorvaneKit::Asset::FilePathTools::GetBundleLoadPath("patches.ab");
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the bundle is complete on disk
  // before Init opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  CorvaneKit::Asset::AssetBundleInfo info;
  info.AssetBundleName = "patches.ab";
  // Enters the bundle in the version data under its file name; the file alone would not make it a
  // known bundle.
  group->Refresh("patches.ab", info);

  PatchLoader::Init();
  EXPECT_EQ(PatchLoader::LoadedPatches(), std::vector<std::string>{"bundled.patch"});
  EXPECT_EQ(ReadConfig("FromBundle"), "patched");
  std::error_code ec;
  // TearDown removes just the test's own root, so the bundle in the download folder is deleted
  // here.
  fs::remove(path, ec);
}

}  // namespace
