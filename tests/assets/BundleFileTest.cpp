// The bundle file layout and the bundles built from resources/ at build time.
#include "engine/BuildPaths.h"
#include "assets/AssetBundleFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include "assets/AssetBundle.h"
#include "assets/AssetUtils.h"
#include "assets/LoadedAsset.h"
#include "assets/VersionInfo.h"
#include "bundle_tool/BundleBuilder.h"

namespace {

using namespace CorvaneKit::Asset;
namespace fs = std::filesystem;

// Takes text, so a test can write an entry's content as a literal. The bytes are the string's
// characters with no terminator, so the text {} becomes two bytes and an empty text an entry of
// size zero.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
// Reads in binary mode so that bundle bytes come through unchanged; the same helper serves version
// texts and bundles. A file that cannot be opened gives an empty string, which is why the callers
// check the content or parse it before relying on it.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Round trip through Build and Read. The second entry is empty on purpose: a size of zero is valid
// and must come back as an entry, not be dropped or taken for damage. Entries are expected in the
// order they were given.
TEST(BundleFile, EntriesComeBackAsBuilt) {
  std::string error;
  auto file = AssetBundleFile::Build({{"UI/a.json", Bytes("{}")}, {"UI/b.txt", Bytes("")}}, error);
  ASSERT_TRUE(file) << error;
  auto entries = AssetBundleFile::Read(*file, error);
  ASSERT_TRUE(entries) << error;
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].name, "UI/a.json");
  EXPECT_EQ((*entries)[0].bytes, Bytes("{}"));
  EXPECT_TRUE((*entries)[1].bytes.empty());
}

// Each scene load opens its bundles again: a layout read before is handed out
// as kept, a changed one (a hot update's new bundle) is read afresh, and a
// text that is not a layout is still refused.
TEST(BundleFile, ALayoutIsReadOnceAcrossOpensAndAChangedOneAgain) {
  std::string error;
  // Packs one layout under a fixed entry name and opens it from memory, so two calls differ in the
  // text alone. The check inside is an EXPECT because gtest's ASSERT macros return without a
  // value, which a lambda that returns a bundle cannot do; a failed build goes on as an empty byte
  // vector.
  auto bundleOf = [&](const std::string& layout) {
    auto file = AssetBundleFile::Build({{"UI/KeptPanel.json", Bytes(layout)}}, error);
    EXPECT_TRUE(file) << error;
    return AssetBundle::LoadFromMemory(file.value_or(std::vector<std::uint8_t>{}), "ui.ab");
  };
  const std::string first = R"({"name":"KeptPanelFirst","children":[{"name":"Child"}]})";
  // The counter is static and other tests in the same process may have moved it, so the checks
  // below compare with this starting value and not with fixed numbers.
  const std::size_t before = AssetBundle::LayoutTextsRead();
  auto a = bundleOf(first), b = bundleOf(first);
  ASSERT_TRUE(a && b);
  // The two loads spell the name differently, keptpanel and KeptPanel, and must both find
  // UI/KeptPanel.json. Lookup therefore ignores case and needs neither the folder nor the
  // extension.
  auto one = std::dynamic_pointer_cast<LayoutAsset>(a->LoadAsset("keptpanel", AssetType::Template));
  auto two = std::dynamic_pointer_cast<LayoutAsset>(b->LoadAsset("KeptPanel", AssetType::Template));
  ASSERT_TRUE(one && two);
  // Two bundles were opened and two assets loaded, yet the count rises by one: the second load
  // finds the kept layout by its equal text. The next two checks set the limit of the sharing:
  // equal layouts, separate asset objects.
  EXPECT_EQ(AssetBundle::LayoutTextsRead(), before + 1);
  EXPECT_EQ(one->layout, two->layout);
  EXPECT_NE(one, two) << "each load has its own asset; a closed bundle's asset dies alone";
  // Unloading with true kills the assets loaded from this bundle. The other bundle's asset must
  // stay alive although both came from the same kept layout, so the life of an asset may not be
  // tied to the layout it shares.
  a->Unload(true);
  EXPECT_FALSE(one->IsAlive());
  EXPECT_TRUE(two->IsAlive());

  // Same bundle name and same entry name, but another text. A cache keyed by name alone would hand
  // out the first layout here; the count must instead reach before + 2 and the description must
  // show the new name.
  auto changed = bundleOf(R"({"name":"KeptPanelSecond","children":[]})");
  ASSERT_TRUE(changed);
  auto three = std::dynamic_pointer_cast<LayoutAsset>(changed->LoadAsset("KeptPanel", AssetType::Template));
  ASSERT_TRUE(three);
  EXPECT_EQ(AssetBundle::LayoutTextsRead(), before + 2);
  EXPECT_EQ(three->Description().value("name", ""), "KeptPanelSecond");
  // The asset loaded earlier keeps its own description. Reading the changed layout must not write
  // over the kept one that live assets still use.
  EXPECT_EQ(two->Description().value("name", ""), "KeptPanelFirst");

  // The first text is valid JSON but an array where a layout is an object; the second is not JSON
  // at all. In both cases the bundle itself opens, since its bytes are intact, and it is the load
  // of the asset that gives null.
  for (const char* bad : {"[1,2]", "{ not json"}) {
    auto refused = bundleOf(bad);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->LoadAsset("KeptPanel", AssetType::Template)) << bad;
  }
}

// An entry checked once from a file is not hashed again while the file is
// unchanged; a file written again (same size, one entry byte damaged) is
// checked again and the damage refused.
TEST(BundleFile, AnEntryOfAnUnchangedFileIsHashedOnce) {
  std::string error;
  const auto built = AssetBundleFile::Build({{"Text/Note.txt", Bytes("first note")}}, error);
  ASSERT_TRUE(built) << error;
  // The process id in the folder name keeps test processes that run at the same time from writing
  // over each other's files.
  const fs::path dir = fs::temp_directory_path() / ("bundle_md5_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "text.ab";
  // The stream is a temporary, so it is flushed and closed at the end of the statement. The open
  // that follows therefore sees the complete file.
  auto write = [&](const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  // Opens the file anew on each call, so the calls share nothing except what AssetBundle keeps
  // between opens. A null result means that the entry was refused; a bundle that fails to open is
  // reported separately by the EXPECT.
  auto load = [&] {
    auto bundle = AssetBundle::LoadFromFile(file.string(), "text.ab");
    EXPECT_TRUE(bundle);
    return bundle ? std::dynamic_pointer_cast<TextAsset>(bundle->LoadAsset("note", AssetType::TextAsset)) : nullptr;
  };
  write(*built);
  const std::size_t before = AssetBundle::EntriesHashed();
  for (int open = 0; open < 3; ++open) {
    auto text = load();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "first note");
  }
  // Three opens and three loads, one hash: the first load checks the entry, and the later two rely
  // on that result because the file has not changed.
  EXPECT_EQ(AssetBundle::EntriesHashed(), before + 1);

  // Size and entry name stay as they were, so a cache that compared just path and size would miss
  // this damage. The load has to notice the rewrite, hash again and find that the bytes no longer
  // match the recorded md5.
  auto damaged = *built;
  damaged.back() ^= 1;  // the entry's last byte; its recorded md5 stays
  write(damaged);
  EXPECT_FALSE(load()) << "a file written again is checked again";
  EXPECT_EQ(AssetBundle::EntriesHashed(), before + 2);

  // A bundle from memory has no file to vouch for it: hashed every time.
  for (int open = 0; open < 2; ++open) {
    auto bundle = AssetBundle::LoadFromMemory(*built, "text.ab");
    ASSERT_TRUE(bundle && bundle->LoadAsset("note", AssetType::TextAsset));
  }
  // The running total is one hash for the unchanged file, one for the rewritten file and two for
  // the two memory opens, which makes before + 4. A refused entry counts as hashed too.
  EXPECT_EQ(AssetBundle::EntriesHashed(), before + 4);
  fs::remove_all(dir);
}

TEST(BundleFile, DamagedOrHostileFilesAreRefused) {
  std::string error;
  // Build already refuses what Read must refuse: a name that climbs out of its folder, and two
  // entries with the same name, where a lookup could not tell which one is meant.
  EXPECT_FALSE(AssetBundleFile::Build({{"../x", Bytes("a")}}, error));
  EXPECT_FALSE(AssetBundleFile::Build({{"a", Bytes("a")}, {"a", Bytes("b")}}, error));
  auto file = *AssetBundleFile::Build({{"a/b.txt", Bytes("hello")}}, error);
  // Every truncation is refused, never read past the end.
  for (std::size_t n = 0; n < file.size(); ++n)
    EXPECT_FALSE(AssetBundleFile::Read(std::span(file).first(n), error)) << n;
  // The last byte of the file belongs to the entry's data, so hello turns into helln (0x6f becomes
  // 0x6e). The structure is still well formed, and it is the content check that has to catch it.
  auto flipped = file;
  flipped.back() ^= 1;
  EXPECT_FALSE(AssetBundleFile::Read(flipped, error));
  // Build will not produce such a name, so the bytes are patched by hand. The single entry's name
  // starts at byte 14, and three characters are enough to turn it into a path that leaves the
  // folder.
  auto renamed = file;
  renamed[14] = '.', renamed[15] = '.', renamed[16] = '/';  // "a/b.txt" -> "../.txt"
  EXPECT_FALSE(AssetBundleFile::Read(renamed, error));
  auto huge = file;
  // The index is counted from the layout: the name starts at 14 and is 7 characters long, and the
  // size field is reached 8 bytes after its end, at byte 29. A change to the header or to the
  // entry record moves these offsets, and this test must then move with it.
  huge[14 + 7 + 8] = 0xff;  // the entry's size runs past the data
  EXPECT_FALSE(AssetBundleFile::Read(huge, error));
}

TEST(BundleFile, AnEncipheredBundleOpensOnlyWithItsKeyAndAPlainOneAlways) {
  std::string error;
  const auto plain = *AssetBundleFile::Build({{"Sec/T.txt", Bytes("secret text")}}, error);
  const auto sealed = AssetBundleFile::Encipher(plain, "bundle-key-1", error);
  ASSERT_TRUE(sealed) << error;
  EXPECT_TRUE(AssetBundleFile::IsEnciphered(*sealed));
  EXPECT_FALSE(AssetBundleFile::IsEnciphered(plain));
  // The search looks for the tail of the plain file from byte 20 on. With the name starting at
  // byte 14, that tail begins inside Sec/T.txt and runs through the text, so it holds part of the
  // name as well as the whole content.
  EXPECT_EQ(std::search(sealed->begin(), sealed->end(), plain.begin() + 20, plain.end()), sealed->end())
      << "the entries are not readable in the file";
  EXPECT_FALSE(AssetBundleFile::Encipher(plain, "", error)) << "no key, no enciphered file";

  struct Case {
    const char* key;
    bool opens;
  };
  // The right key, a wrong key and no key, in that order. The plain bundle is opened under each of
  // them too, so a key that is set must not make plain bundles fail.
  for (const Case c : {Case{"bundle-key-1", true}, Case{"another-key", false}, Case{"", false}}) {
    SCOPED_TRACE(c.key);
    // The key is static state of AssetBundle and not an argument of the load, so it must be set
    // before the bundle is opened.
    AssetBundle::SetDecryptionKey(c.key);
    auto bundle = AssetBundle::LoadFromMemory(*sealed, "sec.ab");
    EXPECT_EQ(bundle != nullptr, c.opens);
    if (bundle) {
      auto text = std::dynamic_pointer_cast<TextAsset>(bundle->LoadAsset("t", AssetType::TextAsset));
      ASSERT_TRUE(text);
      EXPECT_EQ(text->text, "secret text");
    }
    EXPECT_TRUE(AssetBundle::LoadFromMemory(plain, "plain.ab")) << "plain bundles open with or without a key";
  }
  // A damaged enciphered file does not open, whatever the key.
  auto damaged = *sealed;
  damaged.back() ^= 1;
  AssetBundle::SetDecryptionKey("bundle-key-1");
  EXPECT_FALSE(AssetBundle::LoadFromMemory(damaged, "sec.ab"));
  // Cuts at 3 bytes, at 20 bytes and one byte short of the end, each given with the right key.
  // Deciphering must refuse them by itself, before any reader of the entries sees the result.
  for (std::size_t n : {std::size_t{3}, std::size_t{20}, sealed->size() - 1})
    EXPECT_FALSE(AssetBundleFile::Decipher(std::span(*sealed).first(n), "bundle-key-1", error)) << n;
  EXPECT_EQ(error.find("bundle-key-1"), std::string::npos) << "errors never carry the key";
  // The key outlives the test because it is static. It is cleared so that later tests in the
  // process start without one.
  AssetBundle::SetDecryptionKey("");
}

TEST(BundleFile, TheBuildPacksResourcesAndListsThemWithTheirMd5s) {
  const fs::path platform = fs::path(build_paths::BundlesDir()) / "android";
  const std::string text = ReadText(platform / "Version.1.txt");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  std::string error;
  auto version = VersionInfo::Parse(text, error);
  ASSERT_TRUE(version) << error;
  // The version is optional in the parsed file, and it names the folder that holds the bundles, so
  // it is checked here before the path below is built from it.
  ASSERT_TRUE(version->Version);
  const auto settings = version->GetVersionItemInfo("Settings");
  ASSERT_TRUE(settings);
  const AssetBundleInfo* info = settings->AssetBundles.Find("settings.ab");
  ASSERT_NE(info, nullptr);
  const fs::path bundle = platform / *version->Version / "settings.ab";
  // Ties the two outputs of the build together: the md5 listed in the version file must be that of
  // the bundle file on disk, or a downloaded bundle would not match its listing.
  EXPECT_EQ(AssetUtils::BuildFileMd5(bundle.string()), info->Md5.value_or(""));
  const std::string bytes = ReadText(bundle);
  auto entries = AssetBundleFile::Read(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
  ASSERT_TRUE(entries) << error;
  bool found = false;
  for (const auto& e : *entries) found |= e.name == "Settings/ConfigurationController.json";
  EXPECT_TRUE(found);
}

// A bundle's group does not simply follow its top folder. UI/Map2 goes to MapRes while UI/Common
// stays in UI, and the key of each case is its folder in lower case with .ab added.
TEST(BundleFile, TheGallerysOnDemandBundlesFormGroupsOfTheirOwn) {
  struct Case {
    const char* folder;
    const char* key;
    const char* group;
  };
  // Near misses stand next to the matches. Map2AchievementAtlas belongs to MapRes but MapKeyAtlas
  // does not; GalleryPuzzle1024Atlas has a group of its own but GalleryPuzzleMainAtlas stays with
  // SpriteAtlas. A looser name match would move the second of each pair.
  for (const Case& c : {Case{"UI/GalleryGoldCoinGame", "ui/gallerygoldcoingame.ab", "GalleryGameRes"},
                        Case{"SpriteAtlas/ExcavateAtlas", "spriteatlas/excavateatlas.ab", "GalleryGameRes"},
                        Case{"SpriteAtlas/GalleryPuzzle1024Atlas", "spriteatlas/gallerypuzzle1024atlas.ab", "GalleryPuzzleRes"},
                        Case{"SpriteAtlas/GalleryActivityThanksgivingAtlas",
                             "spriteatlas/galleryactivitythanksgivingatlas.ab", "GalleryActivityRes"},
                        Case{"SpriteAtlas/GalleryPuzzleMainAtlas", "spriteatlas/gallerypuzzlemainatlas.ab", "SpriteAtlas"},
                        Case{"UI/Common", "ui/common.ab", "UI"},
                        Case{"UI/Map2", "ui/map2.ab", "MapRes"},
                        Case{"SpriteAtlas/Map3GameAtlas", "spriteatlas/map3gameatlas.ab", "MapRes"},
                        Case{"SpriteAtlas/Map2AchievementAtlas", "spriteatlas/map2achievementatlas.ab", "MapRes"},
                        Case{"SpriteAtlas/UIGamePictureAtlas", "spriteatlas/uigamepictureatlas.ab", "MapRes"},
                        Case{"SpriteAtlas/MapKeyAtlas", "spriteatlas/mapkeyatlas.ab", "SpriteAtlas"},
                        Case{"Audios/BGM/bgm_map2", "audios/bgm/bgm_map2.ab", "MapRes"},
                        Case{"Audios/BGM/bgm_easter", "audios/bgm/bgm_easter.ab", "Audios"},
                        Case{"Audios/BGM/world2", "audios/bgm/world2.ab", "Audios"}})
    EXPECT_EQ(BundleTool::GroupOf(c.folder, c.key), c.group) << c.key;
  // The built version file lists the shipped mini-game layouts in their group.
  std::string error;
  auto version = VersionInfo::Parse(ReadText(fs::path(build_paths::BundlesDir()) / "android" / "Version.1.txt"), error);
  ASSERT_TRUE(version) << error;
  const auto games = version->GetVersionItemInfo("GalleryGameRes");
  ASSERT_TRUE(games);
  EXPECT_NE(games->AssetBundles.Find("ui/gallerygoldcoingame.ab"), nullptr);
  // The layout must also be absent from UI. Listed in both groups, it would be fetched with the
  // general UI bundles and no longer on demand.
  EXPECT_EQ(version->GetVersionItemInfo("UI")->AssetBundles.Find("ui/gallerygoldcoingame.ab"), nullptr);
}

TEST(BundleFile, PaintedAtlasesArePackedAndReplaceTheResourcesListOfTheSameAtlas) {
  const fs::path dir = fs::temp_directory_path() / ("bundle_pictures_test_" + std::to_string(::getpid()));
  // Clears what an earlier run under the same process id may have left, since a stray file would
  // be packed and change the list of keys.
  fs::remove_all(dir);
  fs::create_directories(dir / "res" / "SpriteAtlas" / "StoreAtlas");
  fs::create_directories(dir / "pictures" / "SpriteAtlas" / "StoreAtlas");
  fs::create_directories(dir / "pictures" / "SpriteAtlas" / "Map2GameAtlas");
  fs::create_directories(dir / "pictures" / "Map2GameAtlas");
  std::ofstream(dir / "res" / "SpriteAtlas" / "StoreAtlas" / "StoreAtlas.json") << "list";
  std::ofstream(dir / "pictures" / "SpriteAtlas" / "StoreAtlas" / "StoreAtlas.json") << "painted";
  std::ofstream(dir / "pictures" / "SpriteAtlas" / "Map2GameAtlas" / "Map2GameAtlas.json") << "map";
  // An atlas folder directly under the pictures root, outside SpriteAtlas. It must not add a
  // bundle of its own.
  std::ofstream(dir / "pictures" / "Map2GameAtlas" / "Map2GameAtlas.json") << "the engine's copy";
  BundleTool::Options o;
  o.resourcesDir = (dir / "res").string();
  o.picturesDir = (dir / "pictures").string();
  o.outDir = (dir / "out").string();
  auto r = BundleTool::Build(o);
  ASSERT_TRUE(r.ok) << r.error;
  // The whole list is compared, so an extra bundle fails as well as a missing one. The keys come
  // back sorted: map2gameatlas before storeatlas.
  EXPECT_EQ(r.bundleKeys, (std::vector<std::string>{"spriteatlas/map2gameatlas.ab", "spriteatlas/storeatlas.ab"}))
      << "only the pictures' atlas folder is packed";
  const std::string bytes = ReadText(dir / "out" / "android" / "1_0_0" / "spriteatlas/storeatlas.ab");
  std::string error;
  auto entries = AssetBundleFile::Read(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
  ASSERT_TRUE(entries) << error;
  // One entry, holding the painted text: the picture folder's list takes the place of the
  // resources' list and is not packed beside it.
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ(std::string((*entries)[0].bytes.begin(), (*entries)[0].bytes.end()), "painted");
  auto version = VersionInfo::Parse(ReadText(r.versionFilePath), error);
  ASSERT_TRUE(version) << error;
  EXPECT_NE(version->GetVersionItemInfo("MapRes")->AssetBundles.Find("spriteatlas/map2gameatlas.ab"), nullptr);
  fs::remove_all(dir);
}

// The music clips the tone tool made: one bundle a music folder, in the
// bundle layout the resources manager reads ("Audios/BGM/<folder>/<name>.wav"
// in "audios/bgm/<folder>.ab"); the sounds stay loose clips.
TEST(BundleFile, EachMusicFolderOfTheClipsIsPackedAsItsOwnBundle) {
  const fs::path dir = fs::temp_directory_path() / ("bundle_sounds_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "res" / "UI" / "Map2");
  std::ofstream(dir / "res" / "UI" / "Map2" / "Desk.json") << "{}";
  for (const char* folder : {"Audios/BGM/bgm_map2", "Audios/BGM/christmas", "Audios/Sound"})
    fs::create_directories(dir / "sounds" / folder);
  std::ofstream(dir / "sounds" / "Audios/BGM/bgm_map2/bgm_map2.wav") << "map";
  std::ofstream(dir / "sounds" / "Audios/BGM/christmas/christmas.wav") << "tree";
  std::ofstream(dir / "sounds" / "Audios/BGM/christmas/christmaswin.wav") << "win";
  std::ofstream(dir / "sounds" / "Audios/Sound/sfx_click.wav") << "click";
  // A file at the root of the sounds folder, in no music folder. Like the click sound above, it
  // must leave no trace in the bundle keys.
  std::ofstream(dir / "sounds" / "made.txt") << "stamp";
  BundleTool::Options o;
  o.resourcesDir = (dir / "res").string();
  o.soundsDir = (dir / "sounds").string();
  o.outDir = (dir / "out").string();
  auto r = BundleTool::Build(o);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.bundleKeys, (std::vector<std::string>{"audios/bgm/bgm_map2.ab", "audios/bgm/christmas.ab", "ui/map2.ab"}));
  std::string error;
  const std::string bytes = ReadText(dir / "out" / "android" / "1_0_0" / "audios/bgm/christmas.ab");
  auto entries = AssetBundleFile::Read(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), error);
  ASSERT_TRUE(entries) << error;
  // Both clips of the folder share one bundle. christmas.wav comes first because the dot sorts
  // before the w of christmaswin.wav.
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].name, "Audios/BGM/christmas/christmas.wav");
  auto version = VersionInfo::Parse(ReadText(r.versionFilePath), error);
  ASSERT_TRUE(version) << error;
  EXPECT_NE(version->GetVersionItemInfo("MapRes")->AssetBundles.Find("audios/bgm/bgm_map2.ab"), nullptr);
  EXPECT_NE(version->GetVersionItemInfo("Audios")->AssetBundles.Find("audios/bgm/christmas.ab"), nullptr);
  fs::remove_all(dir);
}

TEST(BundleFile, MapsTwoAndThreeShipTheirPictureAtlasBundles) {
  std::string error;
  auto version = VersionInfo::Parse(ReadText(fs::path(build_paths::BundlesDir()) / "android" / "Version.1.txt"), error);
  ASSERT_TRUE(version) << error;
  const auto maps = version->GetVersionItemInfo("MapRes");
  ASSERT_TRUE(maps);
  // Two maps with four kinds each give eight keys, such as spriteatlas/map2gameatlas.ab. The
  // picture atlas checked after the loop is shared and carries no map number.
  for (int map : {2, 3})
    for (const char* kind : {"gameatlas", "atlas", "achievementatlas", "cardshadowatlas"}) {
      const std::string key = "spriteatlas/map" + std::to_string(map) + kind + ".ab";
      EXPECT_NE(maps->AssetBundles.Find(key), nullptr) << key;
    }
  EXPECT_NE(maps->AssetBundles.Find("spriteatlas/uigamepictureatlas.ab"), nullptr);
}

// Every music bundle a map's, an event map's or a world's download names is
// packed and served: a missing one keeps that map "to download" for ever.
TEST(BundleFile, TheMusicBundlesTheDownloadListsNameArePacked) {
  std::string error;
  auto version = VersionInfo::Parse(ReadText(fs::path(build_paths::BundlesDir()) / "android" / "Version.1.txt"), error);
  ASSERT_TRUE(version) << error;
  struct Case {
    const char* group;
    const char* key;
  };
  for (const Case& c : {Case{"MapRes", "audios/bgm/bgm_map1.ab"}, Case{"MapRes", "audios/bgm/bgm_map2.ab"},
                        Case{"MapRes", "audios/bgm/bgm_map3.ab"}, Case{"MapRes", "audios/bgm/bgm_map96.ab"},
                        Case{"MapRes", "audios/bgm/bgm_map97.ab"}, Case{"Audios", "audios/bgm/bgm_easter.ab"},
                        Case{"Audios", "audios/bgm/bgm_burger.ab"}, Case{"Audios", "audios/bgm/world1.ab"},
                        Case{"Audios", "audios/bgm/world2.ab"}}) {
    const auto group = version->GetVersionItemInfo(c.group);
    ASSERT_TRUE(group) << c.group;
    EXPECT_NE(group->AssetBundles.Find(c.key), nullptr) << c.key;
    // Being listed is not enough: the file must also exist under the version's folder, or the
    // download would ask for something that is not there.
    EXPECT_TRUE(fs::is_regular_file(fs::path(build_paths::BundlesDir()) / "android" / "1_0_0" / c.key)) << c.key;
  }
}

TEST(BundleFile, AChangedResourceChangesOnlyItsBundlesHash) {
  const fs::path dir = fs::temp_directory_path() / ("bundle_tool_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "res" / "UI" / "Main");
  fs::create_directories(dir / "res" / "Configs");
  std::ofstream(dir / "res" / "UI" / "Main" / "a.json") << "1";
  std::ofstream(dir / "res" / "Configs" / "c.json") << "2";
  // Builds the same resources into a folder of its own per call, so the second build cannot touch
  // or reuse the first one's output.
  auto build = [&](const char* out) {
    BundleTool::Options o;
    o.resourcesDir = (dir / "res").string();
    o.outDir = (dir / out).string();
    auto r = BundleTool::Build(o);
    EXPECT_TRUE(r.ok) << r.error;
    std::string error;
    return *VersionInfo::Parse(ReadText(r.versionFilePath), error);
  };
  auto before = build("one");
  // Opening the stream truncates the file, so the old content is replaced and not added to.
  std::ofstream(dir / "res" / "UI" / "Main" / "a.json") << "changed";
  auto after = build("two");
  EXPECT_NE(before.GetAssetBundleHash("UI", "ui/main.ab"), after.GetAssetBundleHash("UI", "ui/main.ab"));
  // Configs was not touched, so its hash must be the same although it was packed again into
  // another folder. A hash that depended on time or output path would make players fetch unchanged
  // bundles.
  EXPECT_EQ(before.GetAssetBundleHash("Configs", "configs.ab"), after.GetAssetBundleHash("Configs", "configs.ab"));
  fs::remove_all(dir);
}

}  // namespace
