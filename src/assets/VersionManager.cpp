/*
 * Keeps a local and a remote version record and works out from their differences which bundles to
 * fetch. LoadVersionFile fills the local record and then the remote one in a single routine, and
 * the built-in file stands in for either when it can't be read. The update queries compare hashes,
 * and RefreshRemoteToLocal then copies remote entries into the local record and writes it to disk.
 * Parsed texts sit in a small store shared by the whole process, from which changeable copies are
 * made. Protect and offline mode put built-in data in place of the server's.
 */
#include "assets/VersionManager.h"

#include "assets/AssetUtils.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/FilePathTools.h"
#include "assets/SafeNames.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "net/APIManager.h"
#include "platform/HttpClient.h"
#include "sdk/DebugUtil.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace CorvaneKit::Asset {
namespace fs = std::filesystem;

namespace {

// 16 * 1048576 = 16777216 bytes, the most that RequestVersionFile lets a reply body hold.
constexpr std::size_t kMaxVersionFileBytes = 16u << 20;

// A static inside a function is made on first use, so the source can be set during the start-up of
// other files. The reference lets the setter and the reader share one object.
std::function<std::string()>& VersionCodeSource() {
  static std::function<std::string()> source;
  return source;
}

float GameTime() { return static_cast<float>(engine::Time::GameTime()); }

// A null hash counts as empty text, so two null hashes match. With `trim`, "ab12\n" equals "ab12";
// without it they differ.
bool SameHash(const AssetBundleInfo& a, const AssetBundleInfo& b, bool trim) {
  const std::string ha = a.HashString.value_or(""), hb = b.HashString.value_or("");
  return trim ? TrimText(ha) == TrimText(hb) : ha == hb;
}

}  // namespace

void VersionManager::SetVersionCodeSource(std::function<std::string()> source) {
  VersionCodeSource() = std::move(source);
}

std::string VersionManager::VersionCodeText() {
  if (VersionCodeSource()) return VersionCodeSource()();
  engine::WarnSeamUnfilled("VersionManager::SetVersionCodeSource", "version code \"0\"");
  return "0";
}

// With no source set the code is "0" and the name "Version.0.txt".
std::string VersionManager::RemoteVersionFileName() const { return "Version." + VersionCodeText() + ".txt"; }

std::string VersionManager::LocalFilePath() {
  return FilePathTools::persistentRootPath_Platform() + "/" + versionFileName;
}

namespace {

// The records of the last texts read, by their whole text: every scene load
// reads the built-in, local and remote files again, mostly unchanged. A
// changed file is a new text and is read afresh.
struct ParsedText {
  // The full text is the key, so two different files can't be mistaken for one another, at the
  // price of keeping the text in memory.
  std::string text;
  // Shared with callers of ViewText, so a record they hold outlives its removal from the store.
  std::shared_ptr<const VersionInfo> record;
};
// A fifth text pushes out the one that was used longest ago.
constexpr std::size_t kKeptTexts = 4;

std::deque<ParsedText>& KeptTexts() {
  static std::deque<ParsedText> kept;
  return kept;
}

// Counts the texts that had to be parsed, failed ones included; a hit in the store leaves it
// alone.
std::size_t& TextsRead() {
  static std::size_t n = 0;
  return n;
}

// A copy that shares nothing with `from` (callers change their groups).
std::shared_ptr<VersionInfo> OwnCopy(const VersionInfo& from) {
  auto copy = std::make_shared<VersionInfo>();
  copy->Version = from.Version;
  copy->UniqueID = from.UniqueID;
  copy->EngineVersion = from.EngineVersion;
  copy->ResPublicLibraryCommits = from.ResPublicLibraryCommits;
  // Constness of the record doesn't reach through its shared_ptr to the groups. Were they shared,
  // as Clone does, an edit to the copy would alter the stored record, and the next read of the
  // same text would return the edited data.
  for (const auto& [name, group] : from.ResGroups)
    copy->Add(name, group ? std::make_shared<VersionItemInfo>(*group) : nullptr);
  return copy;
}

}  // namespace

// Looks the text up among the kept ones and parses it only on a miss. Text that can't be parsed is
// not kept, so it is parsed and logged again on every call. `what` serves the log alone: a hit may
// stem from a file of another name with equal text.
std::shared_ptr<const VersionInfo> VersionManager::ViewText(const std::string& text, const std::string& what) {
  auto& kept = KeptTexts();
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->text != text) continue;
    // Moves the hit to the front and the ones before it back by one: A, B, C with a hit on C
    // becomes C, A, B. This keeps the least recently used text last, where pop_back takes it.
    if (it != kept.begin()) std::rotate(kept.begin(), it, std::next(it));
    return kept.front().record;
  }
  ++TextsRead();
  std::string error;
  auto parsed = VersionInfo::Parse(text, error);
  if (!parsed) {
    DebugUtil::LogError("unreadable version file " + what + ": " + error);
    return nullptr;
  }
  kept.push_front(ParsedText{text, std::make_shared<const VersionInfo>(std::move(*parsed))});
  if (kept.size() > kKeptTexts) kept.pop_back();
  return kept.front().record;
}

// For callers that will change the record; ViewText does without the copy for those that just
// read.
std::shared_ptr<VersionInfo> VersionManager::ParseText(const std::string& text, const std::string& what) {
  const std::shared_ptr<const VersionInfo> record = ViewText(text, what);
  return record ? OwnCopy(*record) : nullptr;
}

std::size_t VersionManager::VersionTextsRead() { return TextsRead(); }

// Gives a local record at once, without looking in the download folder. The remote record is left
// as it is.
void VersionManager::InitImmediately() { localVersionFile = ParseBuiltIn(); }

std::string VersionManager::GetLocalVersionFileFromResources() const {
  // The app package's version file: the one packed with its bundles when the
  // build named it, else the built-in resource.
  if (const auto& packed = FilePathTools::PackedVersionFile(); !packed.empty())
    return AssetUtils::ReadText(packed.string()).value_or("");
  return engine::Resources::LoadText("versionfile/Version").value_or("");
}

std::shared_ptr<VersionInfo> VersionManager::ParseBuiltIn() const {
  const std::shared_ptr<const VersionInfo> record = ViewBuiltIn();
  return OwnCopy(*record);
}

// Doesn't return null: a missing or unparsable built-in file gives an empty record, so
// ParseBuiltIn can dereference the result unchecked.
std::shared_ptr<const VersionInfo> VersionManager::ViewBuiltIn() const {
  const std::string text = GetLocalVersionFileFromResources();
  if (text.empty()) DebugUtil::LogError("the built-in version file is missing");
  auto parsed = text.empty() ? nullptr : ViewText(text, "versionfile/Version");
  return parsed ? parsed : std::make_shared<const VersionInfo>();
}

// With valid records the callback runs before this returns; otherwise it runs from the routine.
// Callers must cope with both.
void VersionManager::LoadVersionFile(std::function<void(bool)> onComplete) {
  if (IsVersionInfoValid()) {
    if (onComplete) onComplete(true);
    return;
  }
  // The routines run on this object; the callback lives in the routine's frame.
  StartRoutine([](VersionManager* self, std::function<void(bool)> done) -> engine::Routine {
    // The local load gets no callback, so `done` runs once, after both records are set. The lambda
    // takes its values as parameters because a coroutine frame keeps those, but not the captures
    // of a temporary lambda.
    co_await self->LoadLocalVersionFile(nullptr);
    co_await self->LoadRemoteVersionFile(std::move(done));
  }(this, std::move(onComplete)));
}

bool VersionManager::IsVersionInfoValid() const {
  // A time of zero or below counts as no fetch, which is how the -86400 of EndProtect forces a new
  // one. The 900 of StartProtect passes even early on: at game time 100 the difference is -800,
  // below any positive limit.
  return localVersionFile && remoteVersionFile && lastDownloadRemoteVersionTime > 0 &&
         GameTime() - lastDownloadRemoteVersionTime < downloadRemoteVersionCD;
}

engine::Routine VersionManager::LoadLocalVersionFile(std::function<void()> onComplete) {
  const std::string path = LocalFilePath();
  std::error_code ec;
  std::shared_ptr<VersionInfo> loaded;
  // The form with an error code gives false where the other would throw, so a path that can't be
  // examined also ends at the built-in record.
  if (fs::is_regular_file(path, ec)) {
    if (auto text = AssetUtils::ReadText(path))
      loaded = ParseText(*text, path);
    else
      DebugUtil::LogError("cannot read " + path);
  }
  // A missing, unreadable or unparsable local file: the built-in record.
  localVersionFile = loaded ? loaded : ParseBuiltIn();
  if (onComplete) onComplete();
  co_return;
}

std::shared_ptr<Network::HttpTransfer> VersionManager::RequestVersionFile(const std::string& url) {
  Network::HttpRequest request;
  request.url = url;
  // Asks caches on the way to check with the server first, so a newly published file isn't hidden
  // by an old stored reply.
  request.headers = {{"Cache-Control", "no-cache"}};
  request.connectTimeout = std::chrono::seconds(5);
  request.timeout = std::chrono::seconds(10);
  request.maxBodyBytes = kMaxVersionFileBytes;
  return Network::HttpClient::Shared().Send(std::move(request));
}

// Sets the remote record on every way out. Success stores the fetched one and the fetch time;
// offline mode reports true and a failure false, both with the built-in record and the old fetch
// time. As neither renews that time, neither counts as a fresh fetch in IsVersionInfoValid.
engine::Routine VersionManager::LoadRemoteVersionFile(std::function<void(bool)> onComplete) {
  if (offlineMode) {
    remoteVersionFile = ParseBuiltIn();
    if (onComplete) onComplete(true);
    co_return;
  }
  const std::string url = FilePathTools::AssetBundleDownloadPath() + "/" + RemoteVersionFileName();
  std::shared_ptr<VersionInfo> fetched;
  // The version code comes from a function set elsewhere, so the name is checked as well: code
  // "1/2" would make "Version.1/2.txt", which names another folder and is refused.
  if (!IsBareName(RemoteVersionFileName()) || !IsAllowedResourceUrl(url)) {
    DebugUtil::LogError("refused version file address " + url);
  } else {
    std::shared_ptr<Network::HttpTransfer> transfer = RequestVersionFile(url);
    // The wait condition holds a plain pointer; `transfer` lives in the routine's frame and keeps
    // the object alive until the wait is over.
    Network::HttpTransfer* watched = transfer.get();
    co_await engine::WaitUntil{[watched] { return !watched->IsPending(); }};
    const Network::HttpResponse* reply = transfer->Response();
    if (!reply) {
      DebugUtil::LogError("Response null. Server unreachable? Try again later. {0}", url);
    } else if (reply->status < 200 || reply->status > 299) {
      DebugUtil::LogError("Unexpected response from server: {0}, StatusCode = {1}", url, reply->status);
    } else {
      fetched = ParseText(std::string(reply->body.begin(), reply->body.end()), url);
    }
  }
  if (!fetched) {
    // Unreachable, refused or unreadable: the failed-fetch path.
    remoteVersionFile = ParseBuiltIn();
    if (onComplete) onComplete(false);
    co_return;
  }
  remoteVersionFile = fetched;
  // Without a loaded storage the version is simply not recorded, and the load still succeeds.
  if (auto* common = Storage::StorageManager::LoadedStorage<Storage::StorageCommon>())
    common->ResVersion.Set(remoteVersionFile->Version);
  // Set before the callback, so a LoadVersionFile call made from within it sees the new time.
  lastDownloadRemoteVersionTime = GameTime();
  if (onComplete) onComplete(true);
}

std::string VersionManager::GetResRootVersion() const {
  return remoteVersionFile ? remoteVersionFile->Version.value_or("") : std::string();
}

std::string VersionManager::GetResDesplayVersion() const {
  // No record gives "v0.0.0", but a record with a null version gives empty text. "v1_0_3" is shown
  // as "v1.0.3".
  if (!remoteVersionFile) return "v0.0.0";
  std::string v = remoteVersionFile->Version.value_or("");
  for (char& c : v)
    if (c == '_') c = '.';
  return v;
}

int VersionManager::GetVersionCode() const {
  const std::string text = VersionCodeText();
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parser stops at the first character that doesn't fit, so "12a" yields 12 with `end` short
  // of the text's end and is refused. A number too large for int sets `ec`.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
    DebugUtil::LogWarning("version is not in proper format. err = {0}", "not a decimal integer: " + text);
    return 0;
  }
  return value;
}

std::shared_ptr<VersionItemInfo> VersionManager::GetGroupVersion(const std::string& groupName) const {
  if (groupName.empty() || !localVersionFile) return nullptr;
  return localVersionFile->GetVersionItemInfo(groupName);
}

std::vector<std::string> VersionManager::GetFilesInGroup(const std::string& groupName) {
  // Filling the record here on first use is why this method is not const, unlike GetGroupVersion,
  // which returns null in that case.
  if (!localVersionFile) localVersionFile = ParseBuiltIn();
  auto group = localVersionFile->GetVersionItemInfo(groupName);
  if (!group) {
    DebugUtil::LogError("grounName " + groupName + ", Not Exsits!");
    return {};
  }
  return localVersionFile->GetAssetBundlesByKey(groupName);
}

// Returns a copy from the first group that holds the name. An unknown name gives a default entry
// with null texts, not an error.
AssetBundleInfo VersionManager::GetAssetBundleInfo(const std::string& assetBundleName) const {
  if (localVersionFile)
    for (const auto& [name, group] : localVersionFile->ResGroups)
      if (group)
        if (const AssetBundleInfo* info = group->AssetBundles.Find(assetBundleName)) return *info;
  return {};
}

// An ordinary bundle lies under the download path in a folder named after the remote version; one
// with FromOutside set lies in the folder of the library whose CustomName matches. Nothing is
// returned if the entry or its library is unknown or a part of the address is refused.
std::optional<std::string> VersionManager::GetRemoteAssetBundleUrl(const std::string& abName) const {
  if (!remoteVersionFile) return std::nullopt;
  const AssetBundleInfo* entry = nullptr;
  // The assignment inside the condition leaves `entry` at the first hit; if no group has the key
  // it ends up null.
  for (const auto& [name, group] : remoteVersionFile->ResGroups)
    if (group && (entry = group->AssetBundles.Find(abName))) break;
  if (!entry) return std::nullopt;
  if (!entry->FromOutside) {
    const std::string version = remoteVersionFile->Version.value_or("");
    // The version must be a single name, while the key may hold folders: "v1_0" and "ui/main" give
    // ".../v1_0/ui/main". A null version reads as empty text and is refused.
    if (!IsBareName(version) || !IsSafeRelativePath(abName)) {
      DebugUtil::LogError("refused bundle address for " + abName + " in version " + version);
      return std::nullopt;
    }
    return FilePathTools::AssetBundleDownloadPath() + "/" + version + "/" + abName;
  }
  for (const auto& lib : remoteVersionFile->ResPublicLibraryCommits) {
    // The first library that matches decides: if its path or commit is refused, later ones are not
    // tried.
    if (lib.CustomName != entry->AssetBundleNameOutside) continue;
    const std::string path = entry->AssetBundlePathOutside.value_or("");
    if (!IsSafeRelativePath(path) || !IsSafeRelativePath(lib.Commit.value_or(""))) {
      DebugUtil::LogError("refused library bundle address for " + abName);
      return std::nullopt;
    }
    return lib.GetResServerURL(false) + "/" + path;
  }
  return std::nullopt;
}

// Maps bundle keys to the remote md5. The local group's UpdateWholeGroup chooses between all its
// bundles and the one named; the remote flag counts only when there is no local group. Entries
// come out sorted by key, and an empty map can mean up to date, unknown or an error, the last two
// not always logged.
std::map<std::string, std::string> VersionManager::GetUpdateFilesDict(const std::string& groupName,
                                                                       const std::string& assetbundleName) const {
  std::map<std::string, std::string> out;
  if (!localVersionFile || !remoteVersionFile) {
    DebugUtil::LogError("Version文件出错");
    return out;
  }
  auto add = [&out](const std::string& key, const AssetBundleInfo& remote) {
    // Checked before the key can be handed out as a file to download.
    if (!IsSafeRelativePath(key)) {
      DebugUtil::LogError("refused bundle key " + key);
      return;
    }
    out.emplace(key, remote.Md5.value_or(""));
  };
  auto local = localVersionFile->GetVersionItemInfo(groupName);
  auto remote = remoteVersionFile->GetVersionItemInfo(groupName);
  if (local) {
    if (local->UpdateWholeGroup) {
      if (!remote) return out;
      for (const auto& [key, info] : remote->AssetBundles) {
        const AssetBundleInfo* mine = local->AssetBundles.Find(key);
        // A bundle is skipped only if it is known locally, present on disk and equal in hash. A
        // deleted file is therefore listed again even when the hashes match. The key is checked
        // before a path is built from it.
        if (mine && IsSafeRelativePath(key) && fs::exists(FilePathTools::GetBundleLoadPath(key)) &&
            SameHash(*mine, info, true))
          continue;
        add(key, info);
      }
      return out;
    }
    if (assetbundleName.empty() || !remote) return out;
    // Also guards the next line: a non-empty name proves that the remote group has this entry, so
    // the Find there can't give null.
    if (remoteVersionFile->GetAssetBundleByKeyAndName(groupName, assetbundleName).empty()) return out;
    const AssetBundleInfo& theirs = *remote->AssetBundles.Find(assetbundleName);
    const AssetBundleInfo* mine = local->AssetBundles.Find(assetbundleName);
    if (mine && IsSafeRelativePath(assetbundleName) &&
        fs::exists(FilePathTools::GetBundleLoadPath(assetbundleName)) && SameHash(*mine, theirs, true))
      return out;
    add(assetbundleName, theirs);
    return out;
  }
  // With no local group there is nothing to compare, so the bundles are listed without a look at
  // hashes or the disk.
  if (remote) {
    if (remote->UpdateWholeGroup) {
      for (const auto& [key, info] : remote->AssetBundles) add(key, info);
    } else if (const AssetBundleInfo* info = remote->AssetBundles.Find(assetbundleName)) {
      add(assetbundleName, *info);
    }
    return out;
  }
  DebugUtil::LogError("远端和本地的version文件都不包含:" + groupName);
  return out;
}

// A whole local group is compared here, with hashes as they stand, untrimmed, and its keys keep
// the remote record's order. Other cases go through GetUpdateFilesDict and come out sorted.
std::vector<std::string> VersionManager::GetUpdateFiles(const std::string& groupName,
                                                        const std::string& assetbundleName) const {
  std::vector<std::string> out;
  if (!localVersionFile || !remoteVersionFile) {
    DebugUtil::LogError("remoteVersion文件出错");
    return out;
  }
  auto local = localVersionFile->GetVersionItemInfo(groupName);
  auto remote = remoteVersionFile->GetVersionItemInfo(groupName);
  if (local && local->UpdateWholeGroup) {
    if (!remote) return out;
    for (const auto& [key, info] : remote->AssetBundles) {
      const AssetBundleInfo* mine = local->AssetBundles.Find(key);
      if (mine && IsSafeRelativePath(key) && fs::exists(FilePathTools::GetBundleLoadPath(key)) &&
          SameHash(*mine, info, false))
        continue;
      if (IsSafeRelativePath(key)) out.push_back(key);
    }
    return out;
  }
  for (const auto& [key, md5] : GetUpdateFilesDict(groupName, assetbundleName)) out.push_back(key);
  return out;
}

// Copies the remote entries of the listed keys into the local record, in each non-null remote
// group that holds the key. The local file is written once at the end, even if no key matched.
void VersionManager::RefreshRemoteToLocal(const std::vector<std::string>& files) {
  if (!localVersionFile || !remoteVersionFile) {
    DebugUtil::LogError("Version文件出错");
    return;
  }
  for (const auto& [groupName, group] : remoteVersionFile->ResGroups) {
    if (!group) continue;
    for (const auto& [key, info] : group->AssetBundles) {
      if (std::find(files.begin(), files.end(), key) == files.end()) continue;
      if (auto local = localVersionFile->GetVersionItemInfo(groupName)) {
        local->Refresh(key, info);
      } else {
        // A new group takes the remote version and flag, so later update queries treat it as the
        // server does. Further listed keys of the group then find it and take the branch above.
        auto made = std::make_shared<VersionItemInfo>();
        made->Version = group->Version;
        made->UpdateWholeGroup = group->UpdateWholeGroup;
        made->Refresh(key, info);
        localVersionFile->Add(groupName, made);
      }
    }
  }
  SaveVersionFile();
}

// Brings one group up to date, or one bundle of it, depending on the local flag. Unlike the
// overload with a list of files, it does not create a group that the local record lacks.
void VersionManager::RefreshRemoteToLocal(const std::string& groupName, const std::string& assetbundleName) {
  if (!localVersionFile || !remoteVersionFile) {
    DebugUtil::LogError("Version文件出错");
    return;
  }
  auto local = localVersionFile->GetVersionItemInfo(groupName);
  if (!local || groupName.empty()) return;
  auto remote = remoteVersionFile->GetVersionItemInfo(groupName);
  if (local->UpdateWholeGroup) {
    if (!remote) {
      DebugUtil::LogError("远端没有资源:" + groupName);
      return;
    }
    // Replaces all entries, so bundles that the server has dropped leave the local record as well.
    local->Refresh(remote->AssetBundles);
    SaveVersionFile();
    return;
  }
  // A missing remote group, an empty name and an unknown name all end in the same error branch,
  // with nothing saved.
  const AssetBundleInfo* info = remote && !assetbundleName.empty() ? remote->AssetBundles.Find(assetbundleName) : nullptr;
  if (!info) {
    DebugUtil::LogError("远端没有资源:" + assetbundleName);
    return;
  }
  local->Refresh(assetbundleName, *info);
  SaveVersionFile();
}

bool VersionManager::SaveVersionFile() {
  if (!localVersionFile) return false;
  return CreateFile(FilePathTools::persistentRootPath_Platform(), versionFileName, localVersionFile->ToJson());
}

bool VersionManager::CreateFile(const std::string& path, const std::string& filename, const std::string& info) {
  const std::string full = path + "/" + filename;
  try {
    FilePathTools::CreateFolder(path);
    // Written beside the file and moved over it, so a failed write never
    // leaves a half-written version file.
    const std::string temp = full + ".writing";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << info << '\n';
      // Writes are buffered, so a full disk may show up only at the flush; testing the stream
      // before it could miss that.
      out.flush();
      if (!out) throw std::runtime_error("cannot write " + temp);
    }
    // The inner block has closed the stream by now, which matters on systems that refuse to rename
    // an open file.
    fs::rename(temp, full);
    FilePathTools::NoteBundleFoldersChanged();
  } catch (const std::exception& e) {
    DebugUtil::LogError("write version failed: " + full + " " + e.what());
    return false;
  }
  DebugUtil::Log("write version:" + full);
  return true;
}

void VersionManager::SaveInitialVersionFileToDownloadPath() {
  localVersionFile = ParseBuiltIn();
  // The built-in text itself is written, not ToJson of the record, so keys that the reader ignores
  // are kept. Line ends are cut off first because CreateFile adds one.
  std::string text = GetLocalVersionFileFromResources();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  CreateFile(FilePathTools::persistentRootPath_Platform(), versionFileName, text);
}

std::shared_ptr<VersionInfo> VersionManager::LoadVersionFileInDownloadPath() const {
  const std::string path = LocalFilePath();
  DebugUtil::Log("LoadVersionFileInDownloadPath: " + path);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return nullptr;
  auto text = AssetUtils::ReadText(path);
  return text ? ParseText(*text, path) : nullptr;
}

// True if either file is missing or can't be parsed, or if the versions differ in either
// direction; an older built-in file counts as well. Neither stored record is touched.
bool VersionManager::IsNeedCopyFilesToDownloadPath() const {
  DebugUtil::Log("Start IsNeedCopyFilesToDownloadPath");
  auto local = LoadVersionFileInDownloadPath();
  const std::string builtInText = GetLocalVersionFileFromResources();
  if (!local || builtInText.empty()) return true;
  auto builtIn = ParseText(builtInText, "versionfile/Version");
  if (!builtIn) return true;
  return local->Version != builtIn->Version;
}

void VersionManager::StartProtect() {
  // Above zero, so IsVersionInfoValid holds and LoadVersionFile doesn't replace the records set
  // here until game time passes 900 plus the limit.
  lastCheckAppVersionTime = lastDownloadRemoteVersionTime = 900;
  localVersionFile = ParseBuiltIn();
  // Parsed a second time to get an object of its own, so that edits to the local record don't show
  // in the remote one.
  remoteVersionFile = ParseBuiltIn();
  SaveVersionFile();
  ProtectMode = true;
}

// Like StartProtect, but adds what `downloaded` has beyond the built-in file. For a key in both,
// the built-in entry wins.
void VersionManager::StartProtectAndMergeDownloadedVersions(const std::shared_ptr<VersionInfo>& downloaded) {
  lastCheckAppVersionTime = lastDownloadRemoteVersionTime = 900;
  localVersionFile = ParseBuiltIn();
  remoteVersionFile = ParseBuiltIn();
  if (downloaded) {
    for (const auto& [groupName, group] : downloaded->ResGroups) {
      if (!group) continue;
      if (auto local = localVersionFile->GetVersionItemInfo(groupName)) {
        auto remote = remoteVersionFile->GetVersionItemInfo(groupName);
        for (const auto& [key, info] : group->AssetBundles) {
          if (local->AssetBundles.Contains(key)) continue;
          DebugUtil::Log("StartProtectAndMergeDownloadedVersions AssetBundles " + key);
          local->Add(key, info);
          // Entered in both records with the same hash, so the merged bundle doesn't look outdated
          // in an update query.
          if (remote) remote->Add(key, info);
        }
      } else {
        DebugUtil::Log("StartProtectAndMergeDownloadedVersions ResGroups " + groupName);
        // Both records and `downloaded` then hold this same group object.
        localVersionFile->Add(groupName, group);
        remoteVersionFile->Add(groupName, group);
      }
    }
  }
  SaveVersionFile();
  ProtectMode = true;
}

void VersionManager::EndProtect() {
  // Below zero, so the next LoadVersionFile reads both files again. Until then the records from
  // protect mode stay in use.
  lastCheckAppVersionTime = lastDownloadRemoteVersionTime = -86400;
  offlineMode = false;
  ProtectMode = false;
}

void VersionManager::StartOfflineMode() {
  offlineMode = true;
  StartRoutine(ShouldQuiteOffline());
}

// Waits ten seconds, then looks once a second until there is a network. It clears the flag but
// fetches nothing itself; the server is asked at the next remote load.
engine::Routine VersionManager::ShouldQuiteOffline() {
  co_await engine::WaitForSeconds{10};
  while (true) {
    // HasInstance comes first, so Instance isn't called while there is no manager; that case
    // counts as no network.
    if (Network::API::APIManager::HasInstance() && Network::API::APIManager::Instance()->HasNetwork()) {
      offlineMode = false;
      co_return;
    }
    co_await engine::WaitForSeconds{1};
  }
}

}  // namespace CorvaneKit::Asset
