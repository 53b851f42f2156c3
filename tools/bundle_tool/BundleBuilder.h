#pragma once
// Builds the game's bundles from a resource folder and the version file that
// lists them. Each folder that holds files becomes one bundle, keyed by its
// path in lower case plus ".ab" ("UI/Common" -> "ui/common.ab"); the bundle's
// entries keep their paths relative to the resource folder. A bundle belongs
// to the group named by its top folder ("UI"), except the gallery's on-demand
// bundles: the mini-games' ("ui/gallerygoldcoingame.ab", ...) form the group
// "GalleryGameRes" and the puzzle albums' atlases
// ("spriteatlas/gallerypuzzle<n>atlas.ab") "GalleryPuzzleRes", updated as a
// whole. A map's bundles ("ui/map<n>.ab", "spriteatlas/map<n>...atlas.ab",
// its music "audios/bgm/bgm_map<n>.ab") and the shared level pictures
// ("spriteatlas/uigamepictureatlas.ab") form the group "MapRes", which the
// map downloads read; the other music bundles ("audios/bgm/world2.ab") belong
// to "Audios". Files directly in the resource folder belong to no bundle and are
// left out, and so is the folder "Android": the files the app package carries
// as they are (the asset check's scene bundle, "Android/AssetCheck.bytes").
//
// The asset check's scene bundle is packed from tools/bundle_tool/assetcheck:
//   bundle_tool --pack-folder tools/bundle_tool/assetcheck --bundle-file resources/Android/AssetCheck.bytes
// (a test checks that the shipped file is what the folder packs into).
//
// Output below `outDir`:
//   android/<version>/<bundle key>     the bundles (the server's layout)
//   android/Version.<versionCode>.txt  the version file
#include <string>
#include <vector>

namespace BundleTool {

struct Options {
  std::string resourcesDir;
  // The build's painted atlases (empty: none): their SpriteAtlas/ folder is
  // packed with the resources' own, a file of the same path replacing the
  // resources' list.
  std::string picturesDir;
  // The build's sound and music clips (empty: none): each music folder below
  // its Audios/BGM/ becomes a bundle ("Audios/BGM/bgm_map2" ->
  // "audios/bgm/bgm_map2.ab"), which the audio manager reads in bundle mode.
  std::string soundsDir;
  std::string outDir;
  std::string version = "1_0_0";   // one name: the server folder of the bundles
  std::string versionCode = "1";
  std::string engineVersion = "2020.3.34f1";
  std::string uniqueId;           // empty: derived from the bundles' md5s
};

struct Result {
  bool ok = false;
  std::string error;
  std::vector<std::string> bundleKeys;  // in the order written
  std::string versionFilePath;
};

// The group of a bundle, by its folder and key.
std::string GroupOf(const std::string& folder, const std::string& key);

Result Build(const Options& options);

// Packs every file below `folder` (names relative to it, "/"-separated, in
// sorted order) into one bundle file at `bundleFile`; false with `error`
// when the folder is missing or empty, a name is unsafe, or a file cannot be
// read or written.
bool PackFolder(const std::string& folder, const std::string& bundleFile, std::string& error);

}  // namespace BundleTool
