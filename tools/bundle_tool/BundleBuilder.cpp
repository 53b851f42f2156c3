/*
 * Turns folders of resource files into bundle archives and writes the version file that describes
 * them. Build first gathers files from up to three roots into one sorted map of folders, then
 * packs, writes and records each folder in turn, with GroupOf choosing the group a bundle is
 * recorded under. The version file comes last, so a build that fails before that step writes none,
 * though bundles already written stay on disk. PackFolder is a separate path that packs one folder
 * into one archive without any version record.
 */
#include "bundle_tool/BundleBuilder.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <memory>
#include <sstream>

#include "assets/AssetBundleFile.h"
#include "assets/AssetUtils.h"
#include "assets/SafeNames.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"

namespace BundleTool {
namespace fs = std::filesystem;
using namespace CorvaneKit::Asset;

namespace {

// Folds ASCII letters only and ignores the locale, so a key comes out the same on every machine
// and the bytes of other UTF-8 characters pass unchanged.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// An empty file counts as read and leaves out empty; a file that cannot be opened gives false.
bool ReadFile(const fs::path& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// An output stream creates a file but not its folders, so these are made first: the key
// "ui/common.ab" needs a "ui" folder below the version's. An existing file is overwritten.
bool WriteFile(const fs::path& path, const void* data, std::size_t size) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

// Below the resource folder: files the app package carries as they are.
constexpr const char* kAppPackageFolder = "Android/";

}  // namespace

// Expects the folder as it is spelled on disk and the key in lower case with its ".ab", as Build
// passes them. The special groups are tested first; a key that matches none of them falls through
// to the top folder.
std::string GroupOf(const std::string& folder, const std::string& key) {
  // The gallery's mini-game and puzzle-album bundles are fetched on demand, in groups of their own.
  static const std::set<std::string> kGalleryGame{
      "spriteatlas/gallerygoldcoingameatlas.ab", "ui/gallerygoldcoingame.ab", "spriteatlas/gallerysameconnectionatlas.ab",
      "ui/gallerysameconnection.ab",            "spriteatlas/excavateatlas.ab", "ui/excavate.ab"};
  if (kGalleryGame.contains(key)) return "GalleryGameRes";
  static const std::regex kPuzzle("spriteatlas/gallerypuzzle[0-9]+atlas\\.ab");
  if (std::regex_match(key, kPuzzle)) return "GalleryPuzzleRes";
  // Event-album pictures are fetched when the player opens the album.
  static const std::regex kEventAlbum("spriteatlas/galleryactivity[a-z0-9_]+atlas\\.ab");
  if (std::regex_match(key, kEventAlbum)) return "GalleryActivityRes";
  // The whole key has to match: "ui/map12.ab" is a map bundle, while "ui/map12extra.ab" is not and
  // ends up in "UI". Letters after the number are optional for atlases, so
  // "spriteatlas/map3atlas.ab" and "spriteatlas/map3batlas.ab" both match.
  static const std::regex kMap(
      "ui/map[0-9]+\\.ab|spriteatlas/map[0-9]+[a-z]*atlas\\.ab|spriteatlas/uigamepictureatlas\\.ab|"
      "audios/bgm/bgm_map[0-9]+\\.ab");
  if (std::regex_match(key, kMap)) return "MapRes";
  // Without a slash, find gives npos and substr keeps the whole name, so "Audios/BGM" gives
  // "Audios" and "UI" gives "UI".
  return folder.substr(0, folder.find('/'));
}

Result Build(const Options& options) {
  Result result;
  // Both texts become parts of output paths, so they are checked before anything is read or
  // written.
  if (!IsBareName(options.version) || !IsBareName("Version." + options.versionCode + ".txt")) {
    result.error = "the version name and code must be single names";
    return result;
  }
  std::error_code ec;
  if (!fs::is_directory(options.resourcesDir, ec)) {
    result.error = "no resource folder " + options.resourcesDir;
    return result;
  }
  // Folder (relative, "/") -> its files (relative path -> the file), sorted so a build is repeatable.
  std::map<std::string, std::map<std::string, fs::path>> folders;
  // Adds the files below root/below to folders. A missing subfolder is no error, it just adds
  // nothing; false means that result.error is set and Build must stop.
  auto collect = [&](const fs::path& root, const fs::path& below) {
    const fs::path top = root / below;
    if (!fs::is_directory(top, ec)) {
      ec.clear();
      return true;
    }
    for (auto it = fs::recursive_directory_iterator(top, ec); !ec && it != fs::end(it); it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      // Taken relative to root rather than top, so a picture keeps its "SpriteAtlas/" prefix and
      // meets the resources' file of the same path under one key.
      const std::string rel = fs::relative(it->path(), root).generic_string();
      const auto slash = rel.rfind('/');
      if (slash == std::string::npos) continue;
      // The app package's own files are shipped as they are, not as bundles.
      if (rel.rfind(kAppPackageFolder, 0) == 0) continue;
      if (!IsSafeRelativePath(rel)) {
        result.error = "unsafe resource path " + rel;
        return false;
      }
      // Splitting at the last slash makes a nested folder a bundle of its own:
      // "UI/Common/Icons/a.png" goes to "UI/Common/Icons", not to "UI/Common". The assignment
      // replaces a file collected earlier under the same path, so the order of the collect calls
      // decides which root wins.
      folders[rel.substr(0, slash)][rel] = it->path();
    }
    // A failed step also ends the loop, so only the error code tells a complete listing from a
    // broken one.
    if (ec) {
      result.error = "cannot list " + top.string() + ": " + ec.message();
      return false;
    }
    return true;
  };
  if (!collect(options.resourcesDir, {})) return result;
  if (!options.picturesDir.empty() && !collect(options.picturesDir, "SpriteAtlas")) return result;
  // Only the music: the sounds stay the build's loose clips.
  if (!options.soundsDir.empty() && !collect(options.soundsDir, "Audios/BGM")) return result;

  VersionInfo version;
  version.Version = options.version;
  version.EngineVersion = options.engineVersion;
  std::string allMd5s;
  const fs::path platform = fs::path(options.outDir) / "android";
  for (auto& [folder, files] : folders) {
    std::vector<BundleEntry> entries;
    for (const auto& [rel, file] : files) {
      BundleEntry entry{rel, {}};
      if (!ReadFile(file, entry.bytes)) {
        result.error = "cannot read " + rel;
        return result;
      }
      entries.push_back(std::move(entry));
    }
    std::string error;
    auto bytes = AssetBundleFile::Build(entries, error);
    if (!bytes) {
      result.error = error;
      return result;
    }
    const std::string key = Lower(folder) + ".ab";
    if (!WriteFile(platform / options.version / key, bytes->data(), bytes->size())) {
      result.error = "cannot write bundle " + key;
      return result;
    }
    AssetBundleInfo info;
    info.AssetBundleName = key;
    info.DependenciesBundleNames = std::vector<std::string>{};
    info.Md5 = AssetUtils::Md5Hex(*bytes);
    // The content hash: the md5 of the entries' names and bytes, independent of the layout.
    std::string content;
    for (const auto& e : entries) content += e.name + ":" + AssetUtils::Md5Hex(e.bytes) + ";";
    info.HashString = AssetUtils::Md5Hex({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
    info.Crc = static_cast<std::uint32_t>(crc32(0L, bytes->data(), static_cast<uInt>(bytes->size())));
    info.State = AssetState::NotExist;
    // Appended in the map's sorted order, so the id derived from it after the loop does not depend
    // on how the disk lists the folders.
    allMd5s += *info.Md5;
    const std::string group = GroupOf(folder, key);
    // The first bundle of a group creates the group's record; later ones find it here and join it.
    auto existing = version.GetVersionItemInfo(group);
    if (!existing) {
      existing = std::make_shared<VersionItemInfo>();
      existing->Version = options.version;
      // The puzzle albums' atlases are fetched as one group.
      existing->UpdateWholeGroup = group == "GalleryPuzzleRes";
      version.Add(group, existing);
    }
    existing->Add(key, info);
    result.bundleKeys.push_back(key);
  }
  version.UniqueID = options.uniqueId.empty()
                         ? AssetUtils::Md5Hex({reinterpret_cast<const std::uint8_t*>(allMd5s.data()), allMd5s.size()})
                         : options.uniqueId;
  const std::string name = "Version." + options.versionCode + ".txt";
  if (!VersionManager::CreateFile(platform.string(), name, version.ToJson())) {
    result.error = "cannot write " + name;
    return result;
  }
  result.versionFilePath = (platform / name).string();
  result.ok = true;
  return result;
}

// Unlike Build, this puts subfolders into the same bundle and names entries from the folder
// itself: packing "a" with the file "a/b/c.txt" gives the entry "b/c.txt".
bool PackFolder(const std::string& folder, const std::string& bundleFile, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = "no folder " + folder;
    return false;
  }
  std::vector<std::string> names;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it); it.increment(ec))
    if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).generic_string());
  if (ec) {
    error = "cannot list " + folder + ": " + ec.message();
    return false;
  }
  if (names.empty()) {
    error = "nothing to pack in " + folder;
    return false;
  }
  // Directory iteration has no fixed order, so without the sort the same files could be packed in
  // a different order on another machine.
  std::sort(names.begin(), names.end());
  std::vector<BundleEntry> entries;
  for (const std::string& name : names) {
    BundleEntry entry{name, {}};
    if (!ReadFile(fs::path(folder) / name, entry.bytes)) {
      error = "cannot read " + name;
      return false;
    }
    entries.push_back(std::move(entry));
  }
  auto bytes = AssetBundleFile::Build(entries, error);
  if (!bytes) return false;
  if (!WriteFile(bundleFile, bytes->data(), bytes->size())) {
    error = "cannot write " + bundleFile;
    return false;
  }
  return true;
}

}  // namespace BundleTool
