/*
 * Builds download jobs in three ways that differ in how the server address is formed. Each
 * constructor ends in SetPaths, which derives the local paths from fileName, so the name has to be
 * set by then.
 */
#include "assets/DownloadInfo.h"

#include <string>
#include <vector>

#include "assets/FilePathTools.h"
#include "assets/VersionManager.h"
#include "sdk/DebugUtil.h"

namespace CorvaneKit::Asset {

DownloadInfo::DownloadInfo(std::string filename, std::string md5, CompleteCallback complete)
    : fileName(std::move(filename)), fileMd5(std::move(md5)), onComplete(std::move(complete)) {
  // A name the version manager has no address for leaves the url empty.
  url = VersionManager::Instance()->GetRemoteAssetBundleUrl(fileName).value_or("");
  SetPaths();
}

DownloadInfo::DownloadInfo(const std::string& directoryName, std::string filename, std::string md5,
                           CompleteCallback complete, ProgressCallback progress)
    : fileName(std::move(filename)),
      fileMd5(std::move(md5)),
      onComplete(std::move(complete)),
      onProgressChange(std::move(progress)) {
  std::string base = FilePathTools::AssetBundleDownloadPath();
  if (!directoryName.empty()) base += "/" + directoryName;
  url = base + "/" + fileName;
  SetPaths();
}

DownloadInfo::DownloadInfo(const std::string& directoryName, const std::string& fileNameWithMd5,
                           ActivityResType resType, CompleteCallback complete)
    : onComplete(std::move(complete)) {
  // The address keeps the full name with its md5, while the local file is saved under the
  // split-out path.
  ParseNameWithMd5(fileNameWithMd5, fileName, fileMd5);
  const std::string base = FilePathTools::AssetBundleDownloadPath();
  if (resType == ActivityResType::Bundle)
    url = base + "/bundles/" + directoryName + "/" + fileNameWithMd5;
  else if (resType == ActivityResType::Activity)
    url = base + "/activities/" + directoryName + "/" + fileNameWithMd5;
  else
    DebugUtil::LogError("DownloadInfo Error:{0}", resType == ActivityResType::Non
                                                      ? std::string("Non")
                                                      : std::to_string(static_cast<int>(resType)));
  SetPaths();
}

void DownloadInfo::ParseNameWithMd5(const std::string& name, std::string& file, std::string& md5) {
  // Cuts three characters, the length of ".ab", without looking at them. "ui_home_v2_0f3a.ab"
  // splits into ui, home, v2 and 0f3a: the md5 is "0f3a", "v2" is dropped and the file is
  // "ui/home.ab".
  const std::string stem = name.size() >= 3 ? name.substr(0, name.size() - 3) : std::string();
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const auto at = stem.find('_', start);
    pieces.push_back(stem.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  file.clear();
  // There is at least one piece even for an empty stem, so back() is valid.
  md5 = pieces.back();
  // All pieces but the last two: none for "tag_md5.ab", which names ".ab".
  for (std::size_t i = 0; i + 2 < pieces.size(); ++i) {
    if (i) file += "/";
    file += pieces[i];
  }
  file += ".ab";
}

void DownloadInfo::SetPaths() {
  const std::string folder = FilePathTools::persistentRootPath_Platform();
  savePath = folder + "/" + fileName;
  // The temporary file lies beside the final one, so finishing a download is a rename within one
  // folder.
  tempPath = folder + "/" + fileName + ".temp";
}

void DownloadInfo::OnProgressChange() {
  if (onProgressChange) onProgressChange(downloadedSize, downloadSize);
}

}  // namespace CorvaneKit::Asset
