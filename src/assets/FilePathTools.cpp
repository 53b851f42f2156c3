/*
 * Builds the paths of the download, packed and built-in folders, finds bundles in them, and offers
 * text and file helpers for paths. ResolveBundleFile tries the download folder, then the packed
 * one, and remembers names found in neither. Those misses hold for one generation number, which
 * the copy helpers raise after writing through NoteBundleFoldersChanged; other code that adds a
 * file to either folder has to call it too. The packed folders and the bundle switch are
 * process-wide settings, consulted at each call.
 */
#include "assets/FilePathTools.h"

#include <sys/stat.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <regex>
#include <set>
#include <system_error>
#include <thread>

#include "assets/SafeNames.h"
#include "engine/Application.h"
#include "engine/EveryReset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "sdk/settings/ConfigurationController.h"

namespace CorvaneKit::Asset {
namespace fs = std::filesystem;

// Ends in a slash, unlike persistentRootPath_Platform, which ends in the target name; code that
// appends to the latter adds its own slash.
std::string FilePathTools::downLoadPath() {
  return engine::Application::PersistentDataPath().generic_string() + "/DownLoad/";
}
std::string FilePathTools::persistentRootPath_Platform() { return downLoadPath() + targetName; }
std::string FilePathTools::persistentRootPath_Platform_ForUrlLoad() {
  return "file:///" + persistentRootPath_Platform();
}
namespace {
struct PackedAssets {
  std::filesystem::path bundles;
  std::filesystem::path versionFile;
};
// A function-local static is built at first use, so it can be set or read during the start-up of
// other static objects.
PackedAssets& Packed() {
  static PackedAssets packed;
  return packed;
}
}  // namespace

// The pair is replaced without a lock, so call this while no other thread is resolving bundles.
// Kept misses need no extra notice, since Follow compares the packed folder at each look.
void FilePathTools::SetPackedAssets(std::filesystem::path bundlesFolder, std::filesystem::path versionFile) {
  Packed() = {std::move(bundlesFolder), std::move(versionFile)};
}
const std::filesystem::path& FilePathTools::PackedVersionFile() { return Packed().versionFile; }

std::string FilePathTools::packedAssetsPath_Platform() {
  // With no packed folder set, the target's folder under the built-in root is used.
  if (!Packed().bundles.empty()) return Packed().bundles.generic_string();
  return engine::Resources::BuiltInRoot().generic_string() + "/" + targetName;
}
std::string FilePathTools::packedAssetsPath_Platform_ForUrlLoad() { return packedAssetsPath_Platform(); }
std::string FilePathTools::AssetBundleDownloadPath() {
  // Joined without a separator, so the server address has to bring its own trailing slash.
  return ConfigurationController::Instance().ResServerURL() + targetName;
}

namespace {
std::function<bool()>& UseAssetBundleSource() {
  static std::function<bool()> source;
  return source;
}
}  // namespace

void FilePathTools::SetUseAssetBundleSource(std::function<bool()> source) {
  UseAssetBundleSource() = std::move(source);
}
// False while no source is set, which agrees with AssetBundleLoadPath, where bundles are then
// assumed. With a source set, this is the opposite of its answer.
bool FilePathTools::ReadsBuiltInFiles() { return UseAssetBundleSource() && !UseAssetBundleSource()(); }

std::string FilePathTools::AssetBundleLoadPath() {
  bool useBundles = true;
  if (UseAssetBundleSource())
    useBundles = UseAssetBundleSource()();
  else
    engine::WarnSeamUnfilled("FilePathTools::SetUseAssetBundleSource", "bundles are used");
  return useBundles ? persistentRootPath_Platform_ForUrlLoad() : engine::Resources::BuiltInRoot().generic_string();
}

std::string FilePathTools::GetBundleLoadPath(std::string_view relativePath) {
  return persistentRootPath_Platform() + "/" + std::string(relativePath);
}
namespace {
// One status read of a path given as text, following links as the
// filesystem library does, with no path object split into parts: a sound
// looks for its folder's bundle at each play.
bool IsRegularFileAt(const std::string& path) {
  // A failed status read, as for a path that does not exist or cannot be reached, counts as no
  // file, and so does a folder.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
}  // namespace
// Looks in the download folder only; a bundle present just in the packed folder gives false here
// although ResolveBundleFile finds it.
bool FilePathTools::IsFileExists(std::string_view path) { return IsRegularFileAt(GetBundleLoadPath(path)); }

namespace {
// The misses of ResolveBundleFile: a sound looks for its folder's bundle at
// each play, and most sound folders have none. Misses are kept by name for
// the data folder, packed folder and built-in root they were found under
// (other folders drop them) and for the folders' generation they were found
// in: every writer of either folder bumps it. Gone at each world reset.
struct KeptMisses {
  static constexpr std::size_t kLimit = 512;
  std::mutex guard;
  std::uint64_t generation = 0;
  std::string dataFolder, packedFolder, builtInRoot;
  // The transparent comparison lets a string_view be looked up without building a string first.
  std::set<std::string, std::less<>> names;

  // Drops the misses when a folder or the generation is not theirs (under the lock).
  void Follow(std::uint64_t now) {
    const std::string& data = engine::Application::PersistentDataPath().native();
    const std::string& packed = Packed().bundles.native();
    const std::string& builtIn = engine::Resources::BuiltInRoot().native();
    // While nothing changed this costs one number and three text comparisons; the copies below are
    // made only after a change.
    if (generation == now && dataFolder == data && packedFolder == packed && builtInRoot == builtIn) return;
    names.clear();
    generation = now;
    dataFolder = data;
    packedFolder = packed;
    builtInRoot = builtIn;
  }
};
std::atomic<std::uint64_t> gBundleFoldersGeneration{0};

KeptMisses& Misses() {
  static KeptMisses misses;
  // Initialised once, after `misses`, so the hook is added a single time and refers to an object
  // that already exists. It takes the same lock as the lookups, because a reset can meet a lookup
  // on another thread.
  static const bool resets [[maybe_unused]] = (engine::AddEveryResetHook([] {
                                                 const std::lock_guard<std::mutex> lock(misses.guard);
                                                 misses.names.clear();
                                               }),
                                               true);
  return misses;
}
}  // namespace

// Call it after the write, not before. A lookup running between an early call and the write would
// keep its miss under the new number, and the new file would stay hidden until the next change or
// reset.
void FilePathTools::NoteBundleFoldersChanged() { gBundleFoldersGeneration.fetch_add(1); }

std::string FilePathTools::ResolveBundleFile(std::string_view relativePath) {
  // Read before the look: a write meanwhile leaves this miss unkept.
  const std::uint64_t generation = gBundleFoldersGeneration.load();
  KeptMisses& misses = Misses();
  {
    const std::lock_guard<std::mutex> lock(misses.guard);
    misses.Follow(generation);
    // A kept miss saves both status reads. Hits are not kept, so a deleted file is noticed at the
    // next call and deletions need not raise the generation.
    if (misses.names.find(relativePath) != misses.names.end()) return {};
  }
  // The downloaded file wins over the packed one. The lock is released during the file reads, so a
  // slow disk does not hold up other threads.
  std::string downloaded = GetBundleLoadPath(relativePath);
  if (IsRegularFileAt(downloaded)) return downloaded;
  if (IsSafeRelativePath(std::string(relativePath))) {
    std::string packed = packedAssetsPath_Platform() + "/" + std::string(relativePath);
    if (IsRegularFileAt(packed)) return packed;
  }
  const std::lock_guard<std::mutex> lock(misses.guard);
  // Example: the look began at generation 7 and a writer raised it to 8 meanwhile. Follow moves
  // the set to 8, which is not 7, so this miss is not kept and the next call looks again.
  misses.Follow(gBundleFoldersGeneration.load());
  if (misses.generation == generation) {
    // At 512 names the whole set is emptied and starts over with this one; a forgotten miss only
    // costs another look.
    if (misses.names.size() >= KeptMisses::kLimit) misses.names.clear();
    misses.names.emplace(relativePath);
  }
  return {};
}
// Changes backslashes only; doubled slashes and ".." stay as they are.
std::string FilePathTools::NormalizePath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}
std::string FilePathTools::NormalizeDirectory(std::string_view path) {
  std::string out = NormalizePath(path);
  // Empty input stays empty, since adding a slash would turn it into the file system root.
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}
// Splits at the last '/', so paths with backslashes need NormalizePath first. "a/b/c.ab" gives
// "a/b", and a bare name gives an empty string.
std::string FilePathTools::GetDirectoryName(std::string_view path) {
  const auto at = path.rfind('/');
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at));
}
std::string FilePathTools::GetDirectoryPath(std::string_view path) {
  const auto at = path.rfind('/');
  // Unlike GetDirectoryName it keeps the slash: "a/b/c.ab" gives "a/b/", ready for a file name to
  // be appended.
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}
// A path ending in a slash gives an empty name, which is why SelectEntries trims trailing slashes
// first.
std::string FilePathTools::GetFileName(std::string_view path) {
  const auto at = path.rfind('/');
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}
// The result includes the dot, and only the last one counts: "x.tar.gz" gives ".gz". Pass a name
// rather than a path, because a dot in a folder counts too: "v1.2/file" gives ".2/file".
std::string FilePathTools::GetFileExtension(std::string_view name) {
  const auto at = name.rfind('.');
  return at == std::string_view::npos ? std::string() : std::string(name.substr(at));
}
std::string FilePathTools::GetAssetEditorPath(std::string_view path) { return "Assets/Export/" + std::string(path); }
std::string FilePathTools::GetRelativePath(std::string_view fullPath) {
  // With a root of "/app/Data", "/app/Data/x/y.ab" becomes "Assets/x/y.ab". A path that does not
  // contain the root comes back merely normalized.
  return ReplaceFirst(NormalizePath(fullPath), engine::Resources::BuiltInRoot().generic_string(), "Assets");
}
std::string FilePathTools::ReplaceFirst(std::string_view str, std::string_view oldValue, std::string_view newValue) {
  // An empty search text would be found at position 0 and put `newValue` in front, so it is
  // treated as no match.
  const auto at = oldValue.empty() ? std::string_view::npos : str.find(oldValue);
  if (at == std::string_view::npos) return std::string(str);
  std::string out(str.substr(0, at));
  out += newValue;
  out += str.substr(at + oldValue.size());
  return out;
}

void FilePathTools::CreateFolder(const std::string& path) {
  // These calls throw on failure, as do the copy helpers below; DeleteDirectory reports through
  // its result instead.
  if (!fs::exists(path)) fs::create_directories(path);
}
void FilePathTools::CreateFolderByFilePath(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name has no parent, so there is nothing to create.
  if (!parent.empty() && !fs::exists(parent)) fs::create_directories(parent);
}
// Takes a file path and creates the folder around it: "a/b/c.ab" creates "a/b".
void FilePathTools::CreateDirectory(const std::string& filePath) {
  if (!filePath.empty()) CreateFolderByFilePath(filePath);
}
void FilePathTools::CopyFile(const std::string& fromFilePath, const std::string& toFilePath) {
  // copy_file does not create folders, so the target's parent has to exist first.
  CreateDirectory(toFilePath);
  fs::copy_file(fromFilePath, toFilePath, fs::copy_options::overwrite_existing);
  NoteBundleFoldersChanged();
}
// Does not create `targetDirectory` for files at its top level, so it has to exist beforehand;
// Copy creates its own. Deeper levels are covered, as each subfolder is created before the
// recursion enters it.
void FilePathTools::CopyDirectory(const std::string& sourceDirectory, const std::string& targetDirectory) {
  for (const auto& entry : fs::directory_iterator(sourceDirectory)) {
    const fs::path target = fs::path(targetDirectory) / entry.path().filename();
    if (entry.is_directory()) {
      if (!fs::exists(target)) fs::create_directories(target);
      CopyDirectory(entry.path().string(), target.string());
    } else {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
      // Raised after each file, so the files already copied are visible to lookups even if a later
      // one throws.
      NoteBundleFoldersChanged();
    }
  }
}
void FilePathTools::Copy(const std::string& sourceDirectory, const std::string& targetDirectory) {
  fs::create_directories(targetDirectory);
  // Subfolders are set aside until this folder's files are copied and its iterator is closed, so
  // the generation rises once per folder and no directory stays open during the recursion.
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(sourceDirectory)) {
    if (entry.is_directory())
      folders.push_back(entry.path());
    else
      fs::copy_file(entry.path(), fs::path(targetDirectory) / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
  NoteBundleFoldersChanged();
  for (const fs::path& folder : folders)
    Copy(folder.string(), (fs::path(targetDirectory) / folder.filename()).string());
}
bool FilePathTools::DeleteDirectory(const std::string& path, bool recursive) {
  std::error_code ec;
  // A folder that is not there is already deleted.
  if (!fs::is_directory(path, ec)) return true;
  // Without `recursive` only an empty folder can be removed; one with content sets the error, logs
  // the warning and returns false.
  if (recursive)
    fs::remove_all(path, ec);
  else
    fs::remove(path, ec);
  if (ec) {
    engine::Debug::LogWarning("Delete directory failed : " + path + "\n" + ec.message());
    return false;
  }
  // Blocks the calling thread for 200 ms after a real deletion; the early return for an absent
  // folder skips the wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return true;
}

namespace {

// False (with the warning) when the folder could not be read; what was read is kept.
bool CollectFiles(const fs::path& folder, std::vector<fs::path>& out) {
  std::error_code ec;
  std::vector<fs::path> files, folders;
  // The error_code forms report a failed read through `ec` instead of throwing, and the loop ends
  // at the first one.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError))
      folders.push_back(it->path());
    else if (it->path().extension() != ".meta")
      files.push_back(it->path());
  }
  if (ec) engine::Debug::LogWarning("Get files failed from : " + folder.generic_string() + "\n" + ec.message());
  // Subfolder files come before the folder's own: with x.ab here and y.ab in b, the order is
  // b/y.ab, x.ab. The nested result is dropped, so an unreadable subfolder logs its warning
  // without failing the outer call.
  for (const fs::path& sub : folders) CollectFiles(sub, out);
  out.insert(out.end(), files.begin(), files.end());
  return !ec;
}

template <class Iterator>
std::vector<std::string> ListEntries(const std::string& path, bool directories, std::error_code& ec) {
  std::vector<std::string> out;
  for (Iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;  // an entry that cannot be read is not listed
    const bool folder = it->is_directory(typeError);
    // `directories` picks one kind: true lists folders only, false lists everything else, ".meta"
    // files included, which CollectFiles leaves out.
    if (!typeError && folder == directories) out.push_back(FilePathTools::NormalizePath(it->path().generic_string()));
  }
  return out;
}

std::vector<std::string> List(const std::string& path, bool directories, SearchOption option, const char* what) {
  std::error_code ec;
  std::vector<std::string> out = option == SearchOption::AllDirectories
                                     ? ListEntries<fs::recursive_directory_iterator>(path, directories, ec)
                                     : ListEntries<fs::directory_iterator>(path, directories, ec);
  // A failed walk discards the partial list, so with AllDirectories one unreadable subfolder
  // empties the whole result.
  if (ec) {
    engine::Debug::LogWarning(std::string(what) + path + "\n" + ec.message());
    return {};
  }
  return out;
}

}  // namespace

std::vector<fs::path> FilePathTools::GetFiles(const std::string& path) {
  std::vector<fs::path> out;
  // Failure of the top folder itself gives an empty list, even if some files had been collected.
  if (!CollectFiles(path, out)) return {};
  return out;
}
std::vector<std::string> FilePathTools::GetFiles(const std::string& path, const std::string& regexPattern,
                                                 SearchOption searchOption) {
  return SelectEntries(List(path, false, searchOption, "Get files failed from : "), regexPattern);
}
std::vector<std::string> FilePathTools::GetDirectories(const std::string& path, const std::string& regexPattern,
                                                       SearchOption searchOption) {
  return SelectEntries(List(path, true, searchOption, "Get directories failed from : "), regexPattern);
}
std::vector<std::string> FilePathTools::GetDirectoriesEx(const std::string& path,
                                                         const std::string& regexPatternPath,
                                                         SearchOption searchOption) {
  return SelectEntriesEx(List(path, true, searchOption, "Get directories failed from : "), regexPatternPath);
}
std::vector<std::string> FilePathTools::SelectEntries(const std::vector<std::string>& entries,
                                                      const std::string& selectPattern) {
  // The pattern is searched for within the name, ignoring case, so "ab" also matches "Table.txt";
  // anchor it, as in "\.ab$", to test the ending. A malformed pattern throws std::regex_error.
  const std::regex pattern(selectPattern, std::regex::icase);
  std::vector<std::string> out;
  for (const std::string& entry : entries) {
    // Only the copy used for matching is trimmed: "a/b/" is tested as "b" but returned as "a/b/".
    std::string trimmed = entry;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    if (std::regex_search(GetFileName(trimmed), pattern)) out.push_back(entry);
  }
  return out;
}
// Tests the whole path rather than the last name, so a pattern may name folders: "room/.*\.ab$"
// matches "x\Room\a.ab" once its slashes are normalized. The entry is returned in its original
// form.
std::vector<std::string> FilePathTools::SelectEntriesEx(const std::vector<std::string>& entries,
                                                        const std::string& selectFullPattern) {
  const std::regex pattern(selectFullPattern, std::regex::icase);
  std::vector<std::string> out;
  for (const std::string& entry : entries)
    if (std::regex_search(NormalizePath(entry), pattern)) out.push_back(entry);
  return out;
}

}  // namespace CorvaneKit::Asset
