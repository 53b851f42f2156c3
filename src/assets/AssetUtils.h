#pragma once
// Small file helpers of the asset code: md5 texts of files and bytes, and
// emptying a folder.
#include <cstdint>
#include <span>
#include <string>

namespace CorvaneKit::Asset {

class AssetUtils {
 public:
  // The md5 of the file as 32 lower-case hex digits; empty when it cannot be read.
  static std::string BuildFileMd5(const std::string& path);
  static std::string Md5Hex(std::span<const std::uint8_t> bytes);
  // Deletes everything inside the folder, keeping the folder.
  static void Empty(const std::string& directory);
};

}  // namespace CorvaneKit::Asset
