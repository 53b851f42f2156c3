#pragma once
// Writes bundle files into the download folder and lists them in a group of
// the local version file, as a finished download would leave them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "assets/AssetBundleFile.h"
#include "assets/FilePathTools.h"
#include "assets/VersionInfo.h"

namespace testsupport {

// The bundle `name` holding these files (path -> content), listed in `group`
// with its dependencies.
inline void WriteDownloadedBundle(CorvaneKit::Asset::VersionItemInfo& group, const std::string& name,
                                  const std::map<std::string, std::string>& files,
                                  std::vector<std::string> deps = {}) {
  using namespace CorvaneKit::Asset;
  std::vector<BundleEntry> entries;
  for (const auto& [path, text] : files) entries.push_back({path, std::vector<std::uint8_t>(text.begin(), text.end())});
  std::string error;
  auto bytes = AssetBundleFile::Build(entries, error);
  ASSERT_TRUE(bytes) << error;
  const std::filesystem::path file = FilePathTools::GetBundleLoadPath(name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  AssetBundleInfo info;
  info.AssetBundleName = name;
  info.DependenciesBundleNames = std::move(deps);
  group.Refresh(name, info);
}

}  // namespace testsupport
