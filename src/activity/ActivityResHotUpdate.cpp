/*
 * Reads the server's bundle entries apart and tells from marker files on disk which bundles have
 * arrived. ActivityResEntry::Parse serves both sides: IsFileNeedDownload looks for the marker path
 * it yields, and DownLoadPost writes to that same path. CheckActivityResState turns these disk
 * lookups into the stored flags, which IsActivityResourcesDownloaded then returns without touching
 * the disk. It refreshes only ids already in m_ActivityResDownloadedDict, so an id must be entered
 * there first.
 */
#include "activity/ActivityResHotUpdate.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "assets/FilePathTools.h"
#include "assets/SafeNames.h"
#include "sdk/DebugUtil.h"

namespace Corvane {

using CorvaneKit::DebugUtil;
using CorvaneKit::Asset::FilePathTools;

namespace {

constexpr std::size_t kSuffixLength = 3;

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<ActivityResEntry> ActivityResEntry::Parse(std::string_view entry) {
  // A shorter entry would make the size subtraction below wrap around. The suffix is cut off by
  // length alone; its characters are not compared.
  if (entry.size() < kSuffixLength) return std::nullopt;
  const std::string_view stem = entry.substr(0, entry.size() - kSuffixLength);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto at = stem.find('_', start);
    parts.push_back(stem.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  if (parts.size() < 2) return std::nullopt;  // no "_" before the suffix

  ActivityResEntry out;
  // The last two parts are tag and md5, the rest form the path: "ui_main_v2_abcd.ab" gives
  // "ui/main.ab", "v2" and "abcd". Writing i + 2 on the left keeps the unsigned size from being
  // subtracted below zero.
  for (std::size_t i = 0; i + 2 < parts.size(); ++i) {
    if (i) out.bundlePath += "/";
    out.bundlePath += parts[i];
  }
  out.bundlePath += ".ab";
  out.tag = std::string(parts[parts.size() - 2]);
  out.md5 = std::string(parts.back());
  // The marker and the bundle must stay inside the download folder.
  using CorvaneKit::Asset::IsBareName;
  using CorvaneKit::Asset::IsSafeRelativePath;
  if (!IsSafeRelativePath(out.bundlePath) || !IsBareName(out.tag) || !IsSafeRelativePath(out.bundlePath + "." + out.tag))
    return std::nullopt;
  return out;
}

std::string ActivityResEntry::MarkerPath() const {
  return FilePathTools::persistentRootPath_Platform() + "/" + bundlePath + "." + tag;
}

bool ActivityResHotUpdate::IsFileNeedDownload(const std::string& fileNameWithMd5) const {
  const auto entry = ActivityResEntry::Parse(fileNameWithMd5);
  if (!entry) {
    DebugUtil::LogError("活动资源: 资源名称无效 {0}", fileNameWithMd5);
    return true;
  }
  if (Exists(entry->MarkerPath())) return false;
  DebugUtil::Log("活动资源:{0}需要下载", fileNameWithMd5);
  return true;
}

void ActivityResHotUpdate::DownLoadPost(const std::string& fileNameWithMd5) {
  const auto entry = ActivityResEntry::Parse(fileNameWithMd5);
  if (!entry) return;
  const std::string path = entry->MarkerPath();
  if (Exists(path)) return;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::ofstream marker(path, std::ios::binary | std::ios::trunc);
  // Closed before the test below, so that a failed open or close shows in the stream state. A
  // folder that could not be created surfaces there too, because the open then fails.
  marker.flush();
  marker.close();
  FilePathTools::NoteBundleFoldersChanged();
  if (!marker) {
    DebugUtil::LogError("ActivityResHotUpdate DownLoadPost failed : {0}", path);
    return;
  }
  DebugUtil::Log("ActivityResHotUpdate DownLoadPost : {0}", path);
}

bool ActivityResHotUpdate::IsActivityDownloadAllRes(const std::string& activityId) const {
  const auto flag = m_ActivityResDownloadedDict.find(activityId);
  const bool wasDownloaded = flag != m_ActivityResDownloadedDict.end() && flag->second;
  const auto list = m_ActivityResDict.find(activityId);
  if (list == m_ActivityResDict.end()) {
    if (wasDownloaded) DebugUtil::LogError("活动资源变更警告: 活动已关闭或结束{0}", activityId);
    return false;
  }
  for (const std::string& entry : list->second) {
    // The first missing bundle ends the loop, so later ones are neither tested nor logged.
    if (IsFileNeedDownload(entry)) {
      if (wasDownloaded) DebugUtil::LogError("活动资源变更警告: 发现活动资源发生变更,{0}", activityId);
      return false;
    }
  }
  return true;
}

void ActivityResHotUpdate::CheckActivityResState() {
  std::vector<std::string> ids;
  ids.reserve(m_ActivityResDownloadedDict.size());
  for (const auto& [id, flag] : m_ActivityResDownloadedDict) ids.push_back(id);
  // The old flag is still stored while the right side runs, so a bundle that went missing is
  // warned about once; the next run starts from false.
  for (const std::string& id : ids) m_ActivityResDownloadedDict[id] = IsActivityDownloadAllRes(id);
}

bool ActivityResHotUpdate::IsActivityResourcesDownloaded(const std::string& activityId) const {
  if (activityId.empty()) return false;
  const auto flag = m_ActivityResDownloadedDict.find(activityId);
  return flag != m_ActivityResDownloadedDict.end() && flag->second;
}

}  // namespace Corvane
